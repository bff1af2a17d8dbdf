#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/LogLevelTokeniser.h"

#include "basictools/log/CLog.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A read-only code editor that shows the log, its lines coloured by level: installed as the log's
// custom output, it takes lines from any thread into a queue and appends them on the message
// thread, keeping the last kMaxLines lines. It leaves the log when destroyed (only when it is
// still the log's output).
class LoggerOutputView : public SmartComponent, private CLog::Output, private juce::AsyncUpdater {
public:
    static constexpr int kMaxLines = 5000;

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
    LogLevelTokeniser mTokeniser;
    std::unique_ptr<juce::CodeEditorComponent> mEditor;
    std::mutex mQueueMutex;
    std::deque<std::string> mQueue;
    bool mInstalled = false;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
