#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class MultipleStepComponentAnimator;
namespace DeclarativeUI {
class ActionFactory;
struct SShared;
}  // namespace DeclarativeUI
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// The gallery's stand-in for a tutorial in progress (action "gallery-tutorial-flag"): the slot
// "SetRunning" (int) tells every multiple-step animator of the page that a tutorial runs (above 0)
// or has ended, as the tutorial runner does around a tour, and "Animate" (int direction) plays them
// as the tour's own request, the only one they follow while it runs. Message thread only.
class GalleryTutorialFlag : public JuceVelmaraLib::ActionRegistries,
                            public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    GalleryTutorialFlag(const std::string& title, JuceVelmaraLib::DeclarativeUI::SShared& shared);

    // The page's animators, once every action is built.
    void onAllGUILoaded() override;
    void SetRunning(bool running);
    void Animate(int direction);

private:
    JuceVelmaraLib::DeclarativeUI::SShared& mShared;
    std::vector<JuceVelmaraLib::MultipleStepComponentAnimator*> mAnimators;  // not owned
};

void RegisterGalleryTutorialFlag(JuceVelmaraLib::DeclarativeUI::ActionFactory& factory);

}  // namespace Velmara::Gallery
