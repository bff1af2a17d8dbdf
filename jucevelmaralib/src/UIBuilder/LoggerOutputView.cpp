#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

LoggerOutputView::LoggerOutputView(const std::string& name)
    : SmartComponent(name), mEditor(std::make_unique<juce::CodeEditorComponent>(mDocument, nullptr))
{
    mEditor->setReadOnly(true);
    mEditor->setLineNumbersShown(false);
    addAndMakeVisible(*mEditor);
}

LoggerOutputView::~LoggerOutputView()
{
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
    }
    triggerAsyncUpdate();
}

void LoggerOutputView::AppendQueuedLines()
{
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        lines.swap(mQueue);
    }
    for (const std::string& line : lines)
        mDocument.insertText(mDocument.getNumCharacters(), juce::String::fromUTF8(line.c_str()));
}

void LoggerOutputView::resized()
{
    SmartComponent::resized();
    mEditor->setBounds(getLocalBounds());
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
