#pragma once

// Test support of the undo history widgets: a builder given a preset manager whose undo system is
// a recorder with a history the test sets, the buttons, lists and undo widgets registered.

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class UndoHistoryTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    UndoHistoryTest() { presets.undoRecorder = &recorder; }
    ~UndoHistoryTest() override { DestroyComponents(); }

    // Builds the components with the manager's undo system, or with none.
    ::testing::AssertionResult BuildComponents(const std::string& components, bool withUndoSystem = true)
    {
        presets.undoRecorder = withUndoSystem ? &recorder : nullptr;
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
                newRoot, &presets, BasicMidiAssignmentManager::GetInstance());
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterListsComponents(fresh->GetFactory());
            RegisterSampleWidgetsComponents(fresh->GetFactory());
            return fresh;
        });
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }

    // Steps named "Step 0" to "Step <last>".
    void SetSteps(int last, int current)
    {
        std::vector<std::string> names;
        for (int step = 0; step <= last; ++step)
            names.push_back("Step " + std::to_string(step));
        recorder.SetHistory(names, current);
    }

    RecordingUndoRecorder recorder;
    TestPresetManager presets;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
