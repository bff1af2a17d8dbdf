/*
 * Puts the tutorial editor together from what a builder already holds and manages its single
 * window. Opening looks up the runner, the preset manager and the zone overlay, builds a
 * controller from them and hands it to the window; the builder is then told to report to that
 * controller. Closing undoes this in reverse, so the builder lets go of the controller before the
 * window is destroyed.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorLauncher.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/UIBuilder/DeveloperMode.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "declarativecore/SShared.h"

#include <utility>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

// The overlay the GUI built for the zones, or null.
TutoZoneSelection* FindZoneSelection(DeclarativeUI::SShared& shared)
{
    for (const auto& [name, registered] : shared.components)
        if (auto* overlay = dynamic_cast<TutoZoneSelection*>(registered.component))
            return overlay;
    return nullptr;
}

std::unique_ptr<TutoEditorController> MakeController(DeclarativeUI::UIBuilder& builder)
{
    // Null if there is no such listener or it has another type. The controller accepts that and
    // then works without a runner.
    auto* runner = dynamic_cast<TutorialAction*>(builder.FindComponentListener("Tutorial"));
    IPresetManager* presets = builder.GetPresetManager();
    TutoEditorPlaces places = TutoEditorPlaces::FromSystem();
    // The presets the GUI's manager browses, which need not be the user's own.
    if (presets != nullptr)
        places.presetsRootFolder = presets->GetUserPresetsFolder();
    auto controller = std::make_unique<TutoEditorController>(
        presets, runner, FindZoneSelection(builder.GetShared()), &builder.GetShared(),
        DeclarativeUI::IsDeveloperModeEnabled("debug"), std::move(places));
    // Needs a finished GUI, so the editor can only be opened once the builder has built its
    // components.
    controller->InitAfterAllGUILoaded(builder.GetShared());
    return controller;
}

void PlaceOnMainDisplay(juce::DocumentWindow& window)
{
    const juce::Displays::Display* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const juce::Rectangle<int> area = display != nullptr ? display->userArea
                                                         : juce::Rectangle<int>(1600, 1000);
    const int w = area.getWidth();
    const int h = area.getHeight();
    // With an area of 1600 by 1000 this gives x 800 - 600 = 200, y 500 - 437 = 63, width 1200 and
    // height 800. That is centred across, and a little above the middle.
    window.setBounds(w / 2 - 6 * w / 16, h / 2 - 7 * h / 16, 6 * w / 8, 4 * h / 5);
}

}  // namespace

TutoEditorLauncher::TutoEditorLauncher() = default;

TutoEditorLauncher::~TutoEditorLauncher()
{
    Close();
}

void TutoEditorLauncher::Open(DeclarativeUI::UIBuilder& builder)
{
    // An open window stays with the builder it was opened for; the argument is not used in this
    // case.
    if (mWindow) {
        mWindow->toFront(true);
        return;
    }
    mBuilder = &builder;
    mWindow = std::make_unique<TutoEditorWindow>("Tutorial Editor", MakeController(builder),
                                                 FindZoneSelection(builder.GetShared()));
    mWindow->SetCloseAction([this] { Close(); });
    PlaceOnMainDisplay(*mWindow);
    mWindow->setVisible(true);
    builder.SetTutorialEditorListener(&mWindow->GetController());
}

void TutoEditorLauncher::Close()
{
    if (!mWindow)
        return;
    // Has to come before the reset, or the builder would keep a pointer to a controller that is
    // gone.
    if (mBuilder != nullptr)
        mBuilder->SetTutorialEditorListener(nullptr);
    mWindow.reset();
    mBuilder = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
