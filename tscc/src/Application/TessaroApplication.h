#pragma once

#include "basictools/core/ProgramVersion.h"
#include "tscc/src/Application/JuceFirmwarePrompts.h"
#include "tscc/src/Application/JuceUserPrompts.h"
#include "tscc/src/Controller/core/IMainWindow.h"
#include "tscc/src/platform/Processes.h"
#include "tscc/src/platform/TerminationSignals.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace Velmara::Tessaro {

class IPresetFilePresenter;
class TessaroController;
class TessaroPresetFileManager;
class TessaroView;
struct CommandLineOptions;

// What the application takes from its surroundings. The program leaves every member empty and gets
// its own (processes, modal JUCE prompts, the GUI's preset file messages); a test hands in doubles.
struct ApplicationSurroundings {
    Platform::IProcesses* processes = nullptr;
    IUserPrompts* prompts = nullptr;
    IFirmwarePrompts* firmwarePrompts = nullptr;
    std::function<std::unique_ptr<IPresetFilePresenter>(TessaroView&, TessaroController&)>
        presetFilePresenter;
    // The pauses of a preset import between the unit's writes; empty: real ones.
    std::function<void(std::chrono::milliseconds)> presetFilePause;
};

// The control center's application object and its main window in one.
class TessaroApplication : public juce::DocumentWindow, public juce::JUCEApplication, private IMainWindow {
public:
    explicit TessaroApplication(ApplicationSurroundings surroundings = {});
    ~TessaroApplication() override;

    const juce::String getApplicationName() override { return "TessaroCenter"; }
    const juce::String getApplicationVersion() override { return kProgramVersion; }
    // One instance per user is checked in main (JUCE's own lock is one per machine).
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String&) override {}
    void systemRequestedQuit() override { quit(); }
    void suspended() override {}
    void resumed() override {}
    void unhandledException(const std::exception*, const juce::String&, int) override {}
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void closeButtonPressed() override { systemRequestedQuit(); }
    // The window follows the view's size, during a rebuild only the size the view ends with: a
    // window manager that takes the position asked with a size for the client's (not the frame's)
    // moves the window by its frame at each resize.
    void childBoundsChanged(juce::Component* child) override;
    // The window takes no keyboard focus itself and hands it to the view: activated while a
    // component inside it holds the focus (a text box being edited), it leaves the focus there.
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

    // Null before initialise and after shutdown.
    TessaroController* Controller() const { return mController.get(); }
    TessaroView* View() const { return mView.get(); }
    TessaroPresetFileManager* PresetFiles() const { return mPresetFiles.get(); }

private:
    // Before the view attaches: the view's OpenGL context when the command line, the preferences
    // and the display allow it; otherwise the log says why the window paints in software.
    void AttachOpenGLWhenUsable(const CommandLineOptions& options);
    // The agent's window commands, from the IPC thread.
    bool IsShown() const override { return mShown; }
    void Raise() override;
    void Close() override;

    Platform::LinuxProcesses mOwnProcesses;
    JuceUserPrompts mOwnPrompts;
    JuceFirmwarePrompts mOwnFirmwarePrompts;
    Platform::IProcesses& mProcesses;
    IUserPrompts& mPrompts;
    IFirmwarePrompts& mFirmwarePrompts;
    std::function<std::unique_ptr<IPresetFilePresenter>(TessaroView&, TessaroController&)>
        mMakePresetFilePresenter;
    std::function<void(std::chrono::milliseconds)> mPresetFilePause;
    std::unique_ptr<Platform::TerminationSignalWatcher> mSignals;
    // Declared in this order so the preset files go before the view, the view before the controller.
    std::unique_ptr<TessaroController> mController;
    std::unique_ptr<TessaroView> mView;
    std::unique_ptr<IPresetFilePresenter> mPresetFilePresenter;
    std::unique_ptr<TessaroPresetFileManager> mPresetFiles;
    std::atomic<bool> mShown{false};
    bool mFitAfterRebuild = false;
};

}  // namespace Velmara::Tessaro
