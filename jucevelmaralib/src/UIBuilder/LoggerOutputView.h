#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/log/CLog.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A read-only code editor that shows the log: installed as the log's custom output, it takes
// lines from any thread into a queue and appends them on the message thread. It leaves the log
// when destroyed (only when it is still the log's output).
class LoggerOutputView : public SmartComponent, private CLog::Output, private juce::AsyncUpdater {
public:
    explicit LoggerOutputView(const std::string& name);
    ~LoggerOutputView() override;

    void InstallAsLogOutput();
    // The text shown so far.
    juce::String GetLogText() const { return mDocument.getAllContent(); }
    // Appends the queued lines now (message thread).
    void AppendQueuedLines();

    void resized() override;

private:
    void output(const std::string& line) override;
    void handleAsyncUpdate() override { AppendQueuedLines(); }

    juce::CodeDocument mDocument;
    std::unique_ptr<juce::CodeEditorComponent> mEditor;
    std::mutex mQueueMutex;
    std::vector<std::string> mQueue;
    bool mInstalled = false;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
