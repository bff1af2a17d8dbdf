/*
 * Relays two integer slots to the MultipleStepComponentAnimator listeners found among the shared
 * listeners. The animators are gathered in onAllGUILoaded, so a slot called before that reaches
 * none of them. The factory registration at the end builds the object from the title and shared
 * state of the action being created.
 */
#include "gallery/src/GalleryTutorialFlag.h"

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"

#include "declarativecore/SShared.h"

#include <memory>

namespace Velmara::Gallery {

using namespace JuceVelmaraLib;

GalleryTutorialFlag::GalleryTutorialFlag(const std::string& title, DeclarativeUI::SShared& shared)
    : ActionRegistries(title), ISmartComponentListener(title), mShared(shared)
{
    RegisterSlot<void(int)>("SetRunning", [this](int running) { SetRunning(running > 0); });
    RegisterSlot<void(int)>("Animate", [this](int direction) { Animate(direction); });
}

void GalleryTutorialFlag::onAllGUILoaded()
{
    // Emptied first so that a repeated call doesn't list an animator twice. The pointers are
    // borrowed from the entries of mShared.listeners and must not be used after those entries
    // release them.
    mAnimators.clear();
    for (const auto& [name, entry] : mShared.listeners)
        if (auto* animator = dynamic_cast<MultipleStepComponentAnimator*>(entry.listener.get()))
            mAnimators.push_back(animator);
}

void GalleryTutorialFlag::SetRunning(bool running)
{
    for (MultipleStepComponentAnimator* animator : mAnimators)
        animator->SetTutorialRunning(running);
}

void GalleryTutorialFlag::Animate(int direction)
{
    for (MultipleStepComponentAnimator* animator : mAnimators)
        animator->Animate(direction, true);
}

void RegisterGalleryTutorialFlag(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("gallery-tutorial-flag", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(
            std::make_unique<GalleryTutorialFlag>(creation.title, creation.shared));
    });
}

}  // namespace Velmara::Gallery
