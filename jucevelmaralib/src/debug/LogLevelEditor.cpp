/*
 * A small form of the debug window that changes a log category's level while the program runs. The
 * button reports its mouse-down to the editor, which reads both rows, parses the level, prints the
 * change and passes it to CLog.
 */
#include "jucevelmaralib/src/debug/LogLevelEditor.h"

#include "jucevelmaralib/src/debug/DebugTools.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/log/CLog.h"
#include "basictools/log/CLogConfig.h"

#include <array>
#include <iostream>
#include <mutex>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// The names stand in the order of ELogLevel's values, so value 1 is "info"; at() throws for a
// value beyond the table.
std::string_view LevelName(ELogLevel level)
{
    static constexpr std::array<std::string_view, 7> names = {"debug", "info",   "notice", "warning",
                                                              "error", "except", "assert"};
    return names.at(static_cast<std::size_t>(level));
}

// Console lines of the debug tools, so that writers on other threads do not interleave with them.
std::mutex& ConsoleMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

LogLevelEditor::LogLevelEditor(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name), mTitle(name + "_inTitle")
{
    SetDebugToolTitle(mTitle, *this, "Log Level Updater");
    addAndMakeVisible(mCategory);
    addAndMakeVisible(mLevel);
    mButton = CreateDebugToolButton(*this, *this, "UpdateButton", "Update log level");
}

LogLevelEditor::~LogLevelEditor()
{
    // The button is still alive here, as members are destroyed after this body.
    mButton->RemoveListener(this);
}

// The parts are stacked without gaps: each starts where the one above ends, at 50, 90 and 130.
void LogLevelEditor::LayoutOwnedChildren()
{
    const int w = getWidth();
    mTitle.setBounds(25, 0, w, 50);
    mCategory.setBounds(50, 50, w, 40);
    mLevel.setBounds(50, 90, w, 40);
    mButton->setBounds(150, 130, 250, 40);
}

void LogLevelEditor::MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mButton.get())
        ApplyLevel();
}

bool LogLevelEditor::ApplyLevel()
{
    const std::string category = mCategory.GetEntryText();
    const std::string levelText = mLevel.GetEntryText();
    if (category.empty() || levelText.empty())
        return false;
    // The parsed level is printed, not the typed text, so an unknown name such as "loud" shows up
    // as "error".
    const ELogLevel level = CLogConfig::ParseLevel(levelText);
    {
        // The lock covers the printing only and is released before CLog is called.
        const std::lock_guard lock(ConsoleMutex());
        std::cout << "[LOG] Setting category " << category << " to level " << LevelName(level) << "\n";
    }
    CLog::GetInstance()->SetCategoryLevel(category, level);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::Debug
