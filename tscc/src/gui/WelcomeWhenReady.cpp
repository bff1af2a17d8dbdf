/*
 * Shows, hides and brings back a popup as a readiness callback changes its answer. Update makes
 * each decision afresh, and mPutAside is the one thing it remembers between calls: that it hid the
 * popup itself.
 */
#include "tscc/src/gui/WelcomeWhenReady.h"

#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <utility>

namespace Velmara::Tessaro {

void WelcomeWhenReady::SetRunner(JuceVelmaraLib::TutorialAction* runner,
                                 JuceVelmaraLib::ATopLevelComponent* popup)
{
    mRunner = runner;
    mPopup = popup;
    mPutAside = false;
}

void WelcomeWhenReady::WatchPanel(juce::Component* panel)
{
    if (mPanel != nullptr)
        mPanel->removeComponentListener(this);
    mPanel = panel;
    if (mPanel != nullptr)
        mPanel->addComponentListener(this);
}

void WelcomeWhenReady::Update()
{
    if (!mReady()) {
        if (mPopup != nullptr && mPopup->isVisible()) {
            mPopup->Hide();
            mPutAside = true;
        }
        return;
    }
    // The exchange spends the flag, so one hiding leads to one Show and the next ready Update goes
    // on to the offer.
    if (std::exchange(mPutAside, false)) {
        if (mPopup != nullptr)
            mPopup->Show();
        return;
    }
    if (mRunner != nullptr)
        mRunner->OfferWelcome();
}

void WelcomeWhenReady::componentBeingDeleted(juce::Component& component)
{
    // Without this, a later WatchPanel would call removeComponentListener on a destroyed panel.
    if (&component == mPanel)
        mPanel = nullptr;
}

}  // namespace Velmara::Tessaro
