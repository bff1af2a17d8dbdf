#pragma once

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class UIBuilder;
}

namespace Velmara::JuceVelmaraLib::TutoEditor {

class TutoEditorWindow;

// Opens the tutorial editor ("Tutorial Editor") over a builder's GUI and keeps it open: one
// window at a time. While it is open its controller hears every component the builder built;
// closing it (its close button, Close, or the launcher's end) clears the builder's editor
// listener. The builder must outlive the open window. Message thread only.
class TutoEditorLauncher {
public:
    TutoEditorLauncher();
    ~TutoEditorLauncher();
    TutoEditorLauncher(const TutoEditorLauncher&) = delete;
    TutoEditorLauncher& operator=(const TutoEditorLauncher&) = delete;

    // Opens the window over the builder's GUI, sized from the main display (3/4 of its width,
    // 4/5 of its height), or brings the open one to the front.
    void Open(DeclarativeUI::UIBuilder& builder);
    void Close();
    TutoEditorWindow* GetWindow() const { return mWindow.get(); }

private:
    DeclarativeUI::UIBuilder* mBuilder = nullptr;
    std::unique_ptr<TutoEditorWindow> mWindow;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
