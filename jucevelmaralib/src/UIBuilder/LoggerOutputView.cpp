/*
 * Takes log lines from the threads that write them and shows them in a code editor on the message
 * thread. The two sides meet only in mQueue, guarded by mQueueMutex; the document is touched by
 * the message thread alone.
 */
#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

LoggerOutputView::LoggerOutputView(const std::string& name)
    : SmartComponent(name), mEditor(std::make_unique<juce::CodeEditorComponent>(mDocument, &mTokeniser))
{
    mDocument.setNewLineCharacters("\r\n");
    mEditor->setReadOnly(true);
    mEditor->setLineNumbersShown(false);
    addAndMakeVisible(*mEditor);
}

LoggerOutputView::~LoggerOutputView()
{
    // Leaving the log comes before the cancel, since a line arriving after it would trigger
    // another update.
    if (mInstalled)
        CLog::GetInstance()->RemoveCustomOutput(this);
    cancelPendingUpdate();
}

void LoggerOutputView::InstallAsLogOutput()
{
    CLog::GetInstance()->SetCustomOutput(this);
    mInstalled = true;
}

void LoggerOutputView::output(const std::string& line)
{
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mQueue.push_back(line);
        // Lines beyond what the view keeps would be dropped on appending anyway.
        if (mQueue.size() > static_cast<std::size_t>(kMaxLines))
            mQueue.pop_front();
    }
    // Triggers that come before the message thread runs merge into one update, which takes the
    // whole queue.
    triggerAsyncUpdate();
}

void LoggerOutputView::AppendQueuedLines()
{
    std::deque<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        // Swapping keeps the lock short: logging threads do not wait for the editor's insertions.
        lines.swap(mQueue);
    }
    if (lines.empty())
        return;
    for (const std::string& line : lines)
        mDocument.insertText(mDocument.getNumCharacters(), juce::String::fromUTF8(line.c_str()));
    // A line that ends with its break leaves an empty last line behind it.
    const int excess = mDocument.getNumLines() - 1 - kMaxLines;
    if (excess > 0)
        mDocument.deleteSection(0, juce::CodeDocument::Position(mDocument, excess, 0).getPosition());
    mDocument.clearUndoHistory();
}

void LoggerOutputView::resized()
{
    SmartComponent::resized();
    mEditor->setBounds(getLocalBounds());
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
