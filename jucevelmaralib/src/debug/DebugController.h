#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class Button;
class IPresetManager;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class BaseView;
class UIBuilder;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::JuceVelmaraLib::Debug {

class LogLevelEditor;
class SmartComponentMover;
class SmartComponentParamEditor;
class WidgetEditorWindow;

// The content of the debug window, listening to every component of the GUI: an Alt-click picks a
// component (highlighted, Shift-drags kept for the mover) for the mover and the parameter editor; an
// Alt-click on the picked one lets it go 20 ms later; its deletion lets it go at once. "Rebuild"
// has the view rebuild its GUI; "Show Repaint Zones" toggles the view's repaint zones; "Widget
// Editor" opens one widget editor window, whose advanced panel then shows each picked component.
// It fills itself with the named colour "window-bg", behind its texts in "popupmenu-text".
class DebugController : public DeclarativeUI::ISmartComponentListener,
                        public DeclarativeUI::SmartComponent,
                        private juce::Timer {
public:
    // The preset manager and the view are not owned; the view may be null (no rebuild then). The
    // widget editor searches first the GUI file the builder built (none without a builder).
    DebugController(IPresetManager* presetManager, DeclarativeUI::BaseView* view,
                    DeclarativeUI::UIBuilder* builder = nullptr);
    ~DebugController() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void LayoutOwnedChildren() override;
    void resized() override { LayoutOwnedChildren(); }
    // Lets the picked component go: its marks cleared, the editors emptied.
    void ClearSelection();

    DeclarativeUI::SmartComponent* GetSelected() const { return mSelected; }
    SmartComponentMover& GetMover() { return *mMover; }
    SmartComponentParamEditor& GetParamEditor() { return *mParamEditor; }
    LogLevelEditor& GetLogLevelEditor() { return *mLogLevelEditor; }
    Button& GetRebuildButton() { return *mRebuildButton; }
    Button& GetRepaintButton() { return *mRepaintButton; }
    Button& GetWidgetEditorButton() { return *mWidgetEditorButton; }
    // Opens the widget editor window unless one exists (one that failed to build stays, hidden).
    void OpenWidgetEditor();
    WidgetEditorWindow* GetWidgetEditorWindow() const { return mWidgetEditor.get(); }

private:
    void timerCallback() override;
    void Select(DeclarativeUI::SmartComponent& component);
    void Rebuild();
    void SwitchRepaintZones();
    void ShowInWidgetEditor(DeclarativeUI::SmartComponent& component);

    // Null once the component is gone, also when the controller no longer hears it (a device GUI
    // unloaded first detaches its components).
    juce::Component::SafePointer<DeclarativeUI::SmartComponent> mSelected;
    DeclarativeUI::BaseView* mView;
    IPresetManager* mPresetManager;
    std::string mBuilderFile;
    std::unique_ptr<Button> mRebuildButton;
    std::unique_ptr<Button> mRepaintButton;
    std::unique_ptr<Button> mWidgetEditorButton;
    std::unique_ptr<WidgetEditorWindow> mWidgetEditor;
    std::unique_ptr<SmartComponentMover> mMover;
    std::unique_ptr<SmartComponentParamEditor> mParamEditor;
    std::unique_ptr<LogLevelEditor> mLogLevelEditor;
};

// The "Debug Tool Window": a desktop window whose content is the controller. Its close button runs
// the close action (which may delete the window) when one is set.
class DebugWindow : public juce::DocumentWindow {
public:
    DebugWindow(IPresetManager* presetManager, DeclarativeUI::BaseView* view,
                DeclarativeUI::UIBuilder* builder = nullptr);
    ~DebugWindow() override;

    void SetCloseAction(std::function<void()> action) { mCloseAction = std::move(action); }
    void closeButtonPressed() override;
    DebugController& GetController() { return *mController; }

private:
    std::function<void()> mCloseAction;
    std::unique_ptr<DebugController> mController;
};

// Has every UI builder open this window as its debug window (message thread).
void RegisterDebugWindow();

}  // namespace Velmara::JuceVelmaraLib::Debug
