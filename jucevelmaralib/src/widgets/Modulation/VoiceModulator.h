#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A row of voice lights (element "voicemodulator"): its owned children stand for voices and the
// one of an active voice takes "active-color" as its foreground colour for 300 ms. With a parameter
// list (multi mode) a parameter reaching 1.0 lights the child of its place in the list; with a
// single "param" its value picks the child round((n - 1) * v). Hidden, or without children, it
// ignores every change. All lit children get back the colour the last lit one had.
class VoiceModulator : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr int kLightMs = 300;

    VoiceModulator(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds, bool multiMode);
    ~VoiceModulator() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    bool IsMultiMode() const { return mMultiMode; }
    bool IsLit(std::size_t child) const { return child < mLit.size() && mLit[child]; }
    int GetCurrentChild() const { return mCurrentChild; }

private:
    void UpdateMulti(int paramId, std::size_t count);
    void UpdateSingle(int paramId, std::size_t count);
    void Light(std::size_t child);
    void Unlight(std::size_t child);
    void UnlightAll();
    float ValueOf(int paramId);

    juce::Colour mActiveColour;
    juce::Colour mSavedColour;
    int mFirstParamId = 0;
    bool mMultiMode;
    int mCurrentChild = -1;
    std::vector<bool> mLit;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

// The child a single-mode value v lights among n: round((n - 1) * v), halves away from zero,
// taken mod n; 0 when n is 0.
std::size_t VoiceChildOfValue(float value, std::size_t count);

}  // namespace Velmara::JuceVelmaraLib
