#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class ActionFactory;
struct ActionCreation;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::Gallery {

// What the gallery's preset manager answers when asked whether it holds the voice counts (the
// unison constrainer's question): held or not, as set. Message thread only.
class VoiceCountHold {
public:
    virtual ~VoiceCountHold() = default;
    void SetVoiceCountsHeld(bool held) { mHeld = held; }
    bool AreVoiceCountsHeld() const { return mHeld; }

private:
    bool mHeld = false;
};

// The gallery's stand-in for a product that holds its voice counts while it sets them (action
// "gallery-voice-hold"): while its parameter ("param") is above 0.5 the builder's preset manager,
// the gallery's, holds them; the page that goes lets them go. Message thread only.
class GalleryVoiceHold : public JuceVelmaraLib::ActionRegistries,
                         public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                         public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    GalleryVoiceHold(const std::string& title,
                     JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
                     VoiceCountHold& hold);
    ~GalleryVoiceHold() override;

    // A builder whose preset manager is not the gallery's, or a "param" of another count than one,
    // throws CException.
    static std::unique_ptr<GalleryVoiceHold> Create(
        const JuceVelmaraLib::DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

private:
    int mParamId;
    VoiceCountHold& mHold;
};

void RegisterGalleryVoiceHold(JuceVelmaraLib::DeclarativeUI::ActionFactory& factory);

}  // namespace Velmara::Gallery
