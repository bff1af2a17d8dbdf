/*
 * Runs the debug window: an Alt-click on a widget selects it, and the mover, the parameter editor
 * and an open widget editor then all show that widget. Clicks and deletions arrive through the
 * listener interface, both from the tool's own buttons and from the GUI being inspected. The
 * selected component is not owned: it is either released by ClearSelection, which undoes its
 * marks, or forgotten untouched when it is being deleted. RegisterDebugWindow hands the builder a
 * maker that creates the window and returns its controller as the listener.
 */
#include "jucevelmaralib/src/debug/DebugController.h"

#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/debug/DebugTools.h"
#include "jucevelmaralib/src/debug/LogLevelEditor.h"
#include "jucevelmaralib/src/debug/SmartComponentMover.h"
#include "jucevelmaralib/src/debug/SmartComponentParamEditor.h"
#include "jucevelmaralib/src/debug/WidgetEditorCatalogPanel.h"
#include "jucevelmaralib/src/debug/WidgetEditorWindow.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/platform/BuildLayout.h"
#include "basictools/system/Resources.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

constexpr int kReleaseDelayMs = 20;

// The view that holds the builder's GUI: its root or an ancestor of it.
DeclarativeUI::BaseView* FindView(DeclarativeUI::UIBuilder& builder)
{
    DeclarativeUI::SmartComponent* root = builder.GetRoot();
    if (root == nullptr)
        return nullptr;
    // The root is tested by itself first because JUCE's parent search starts at the parent and
    // would miss a root that is the view.
    if (auto* view = dynamic_cast<DeclarativeUI::BaseView*>(root))
        return view;
    return root->findParentComponentOfClass<DeclarativeUI::BaseView>();
}

// The folder of the program's resources that holds the widget editor's GUI: a device GUI that was
// built made its own folder the resources folder, so the search list is asked.
std::string ProgramResourcesFolder()
{
    std::string folder;
    if (Resources::GetInstance()->FindFile(WidgetEditorWindow::kGuiFile, folder, false, true))
        return folder;
    // When the search list doesn't have the editor's GUI file, the current resources folder stands
    // in.
    return Resources::GetInstance()->GetResourcesFolder();
}

// The program resources' GUI files, the builder's own first: the base GUI, then every model's.
WidgetEditorSources EditorSources(const std::string& builderFile)
{
    namespace fs = std::filesystem;
    WidgetEditorSources sources;
    sources.resources = ProgramResourcesFolder();
    sources.sourceResources = fs::path(Platform::SourceTreeFolder()) / "resources";
    std::vector<std::string> files{"gui_base.xml"};
    // With an error code, a missing devices folder gives an empty loop instead of an exception,
    // and the list then starts with the base GUI alone.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(sources.resources / "devices", error))
        if (fs::exists(entry.path() / "gui.xml", error))
            files.push_back("devices/" + entry.path().filename().string() + "/gui.xml");
    // Directory order is unspecified, so the models are sorted by path; starting at the second
    // element keeps the base GUI ahead of them.
    std::sort(files.begin() + 1, files.end());
    // With resources in /res, /res/devices/x/gui.xml becomes devices/x/gui.xml and goes to the
    // front. A file elsewhere, such as /tmp/gui.xml, becomes ../tmp/gui.xml and is left out.
    const std::string relative = fs::path(builderFile).lexically_relative(sources.resources).generic_string();
    if (!builderFile.empty() && !relative.starts_with(".."))
        files.insert(files.begin(), relative);
    sources.guiFiles = std::move(files);
    return sources;
}

}  // namespace

// Takes the path of the builder's current file here, since the widget editor is opened later and
// needs only that path. A null builder gives an empty path, and a null view turns the rebuild and
// repaint buttons into no-ops.
DebugController::DebugController(IPresetManager* presetManager, DeclarativeUI::BaseView* view,
                                 DeclarativeUI::UIBuilder* builder)
    : ISmartComponentListener("Debug Tool Listener"),
      SmartComponent("Debug Tool"),
      mView(view),
      mPresetManager(presetManager),
      mBuilderFile(builder ? builder->GetShared().currentFile : std::string())
{
    // The titles and labels take the menus' text colour, which a skin makes dark or light: they lie
    // on the skin's window colour, not on the window's own fixed dark one.
    SetFillColour(AColour::GetInstance()->GetColour("window-bg"));
    mRebuildButton = CreateDebugToolButton(*this, *this, "Rebuild_Button", "Rebuild");
    mRepaintButton = CreateDebugToolButton(*this, *this, "Debug Repaint", "Show Repaint Zones", true);
    mWidgetEditorButton = CreateDebugToolButton(*this, *this, "Widget Editor", "Widget Editor");
    mMover = std::make_unique<SmartComponentMover>("Component Mover");
    mParamEditor = std::make_unique<SmartComponentParamEditor>("Component Param Editor");
    mLogLevelEditor = std::make_unique<LogLevelEditor>("Log Level Editor");
    addAndMakeVisible(*mMover);
    addAndMakeVisible(*mParamEditor);
    addAndMakeVisible(*mLogLevelEditor);
}

DebugController::~DebugController()
{
    // Done while both editors still exist, as it makes them let go of the component, which would
    // otherwise keep its highlight and reserved Shift after the tool is gone.
    ClearSelection();
    stopTimer();
    mWidgetEditor.reset();
}

void DebugController::ComponentClicked(SmartComponent* component, const juce::MouseEvent& event)
{
    // The tool's own buttons are compared first, so an Alt-click on one of them runs its action
    // and never selects it. A click on another component counts only with Alt held.
    if (component == mRebuildButton.get())
        Rebuild();
    else if (component == mRepaintButton.get())
        SwitchRepaintZones();
    else if (component == mWidgetEditorButton.get())
        OpenWidgetEditor();
    else if (component != nullptr && event.mods.isAltDown())
        Select(*component);
}

void DebugController::ComponentDeleted(SmartComponent* component)
{
    if (component == nullptr || component != mSelected)
        return;
    // The component is going: the editors forget it without touching it.
    mParamEditor->ForgetEditedComponent();
    mMover->ForgetEditedComponent();
    // A release still waiting on the timer then finds nothing selected and does not touch the
    // deleted component.
    mSelected = nullptr;
}

void DebugController::LayoutOwnedChildren()
{
    ResizeDrawables();  // the background fill
    // The three panels stack to y 610 and the buttons sit below at 630. At a width of 500 the
    // buttons start at x 30, 180 and 330, each 140 wide, leaving gaps of 10.
    const int w = getWidth();
    mMover->setBounds(0, 0, w, 250);
    mParamEditor->setBounds(0, 250, w, 180);
    mLogLevelEditor->setBounds(0, 430, w, 180);
    mRebuildButton->setBounds(w / 5 - 70, 630, 140, 35);
    mRepaintButton->setBounds(w / 2 - 70, 630, 140, 35);
    mWidgetEditorButton->setBounds(4 * w / 5 - 70, 630, 140, 35);
    for (Button* button : {mRebuildButton.get(), mRepaintButton.get(), mWidgetEditorButton.get()})
        button->Text().SetFontSize(12.0f);
    // The panels are laid out only after their bounds are set, since their inner layout depends on
    // their own width.
    mMover->LayoutOwnedChildren();
    mParamEditor->LayoutOwnedChildren();
    mLogLevelEditor->LayoutOwnedChildren();
}

void DebugController::ClearSelection()
{
    // This makes the call harmless with nothing selected, as the destructor, the timer and each
    // new selection make it without checking.
    if (mSelected == nullptr)
        return;
    mSelected->SetShiftReserved(false);
    mSelected->SetHighlighted(false);
    mSelected->repaint();
    mParamEditor->SetEditedComponent(nullptr);
    mMover->SetEditedComponent(nullptr);
    mSelected = nullptr;
}

void DebugController::timerCallback()
{
    ClearSelection();
    // A JUCE timer repeats until stopped; one release is enough.
    stopTimer();
}

void DebugController::Select(SmartComponent& component)
{
    // Alt-clicking the selected component again deselects it.
    if (mSelected == &component) {
        // Let go from the timer: the editors stop listening to it outside its own notification.
        startTimer(kReleaseDelayMs);
        return;
    }
    // The previous component must be let go before the new one is set: an editor given a
    // replacement directly would stay registered as a listener of the old one.
    ClearSelection();
    mSelected = &component;
    component.SetShiftReserved(true);
    component.SetHighlighted(true);
    component.repaint();
    // Focus can settle on this component only if it accepts keyboard focus, so this comes before
    // the grab.
    setWantsKeyboardFocus(true);
    grabKeyboardFocus();
    mParamEditor->SetEditedComponent(&component);
    mMover->SetEditedComponent(&component);
    ShowInWidgetEditor(component);
}

void DebugController::OpenWidgetEditor()
{
    // One widget editor at a time: another click while it is open changes nothing.
    if (mWidgetEditor)
        return;
    mWidgetEditor = std::make_unique<WidgetEditorWindow>(true, mPresetManager, EditorSources(mBuilderFile));
    // Closing empties the pointer, which lets the next click open a new window.
    mWidgetEditor->SetCloseAction([this] { mWidgetEditor.reset(); });
    mWidgetEditor->setUsingNativeTitleBar(true);
}

void DebugController::ShowInWidgetEditor(SmartComponent& component)
{
    // The window may exist without an editor, so both are checked before the panel is used.
    WidgetEditor* editor = mWidgetEditor ? mWidgetEditor->GetEditor() : nullptr;
    if (editor == nullptr)
        return;
    WidgetEditorAdvancedPanel& panel = editor->GetAdvancedPanel();
    panel.Reset();
    // Only the component's name is passed on, so the panel looks it up by that name and gets no
    // pointer to the live widget.
    panel.LoadComponent(component.GetName());
    panel.ShowComponent();
    panel.UpdatePreview();
    panel.GetRoot().repaint();
}

void DebugController::Rebuild()
{
    if (mView != nullptr)
        mView->RequestRebuild();
}

void DebugController::SwitchRepaintZones()
{
    DeclarativeUI::ViewComp* viewComponent = mView ? mView->GetViewComponent() : nullptr;
    if (viewComponent == nullptr)
        return;
    // The old state has to be read before the setter overwrites it. Going from on to off asks for
    // one more repaint, which clears the zones still drawn; going from off to on needs none here.
    const bool wasOn = viewComponent->IsShowingRepaintZones();
    viewComponent->SetShowingRepaintZones(mRepaintButton->GetToggleState());
    if (wasOn && !mRepaintButton->GetToggleState())
        viewComponent->repaint();
}

DebugWindow::DebugWindow(IPresetManager* presetManager, DeclarativeUI::BaseView* view,
                         DeclarativeUI::UIBuilder* builder)
    : juce::DocumentWindow("Debug Tool Window", juce::Colour(0xFF1b1b20), juce::DocumentWindow::allButtons,
                           true),
      mController(std::make_unique<DebugController>(presetManager, view, builder))
{
    setOpaque(false);
    // The window shows the controller without owning it, and the false keeps the window from
    // taking its content's size; the bounds set below decide it.
    setContentNonOwned(mController.get(), false);
    setUsingNativeTitleBar(true);
    setBounds(100, 100, 500, 680);
    setVisible(true);
}

DebugWindow::~DebugWindow()
{
    // The content is detached before the controller is deleted, so the window never holds a
    // pointer to a destroyed child.
    clearContentComponent();
    mController.reset();
}

void DebugWindow::closeButtonPressed()
{
    // The action may delete this window: nothing may follow it.
    if (mCloseAction)
        mCloseAction();
}

void RegisterDebugWindow()
{
    DeclarativeUI::UIBuilder::SetDebugWindowMaker([](DeclarativeUI::UIBuilder& builder,
                                                     std::function<void()> close) {
        auto window = std::make_unique<DebugWindow>(builder.GetPresetManager(), FindView(builder), &builder);
        window->SetCloseAction(std::move(close));
        // The listener is taken before the window is moved into the result. Moving the unique_ptr
        // leaves the controller where it is, so the pointer stays valid for as long as the window
        // lives.
        DeclarativeUI::ISmartComponentListener* listener = &window->GetController();
        return DeclarativeUI::UIBuilder::DebugWindowParts{std::move(window), listener};
    });
}

}  // namespace Velmara::JuceVelmaraLib::Debug
