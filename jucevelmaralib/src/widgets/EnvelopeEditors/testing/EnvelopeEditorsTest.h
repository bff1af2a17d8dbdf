#pragma once

// Test support of the envelope editors: a builder whose parameters come from a model and whose
// preset manager's undo system records its steps, the editors registered, each build by a new
// builder; mouse events at a point of a component.

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopeEditorComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gtest/gtest.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class EnvelopeBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    EnvelopeBuilder(DeclarativeUI::SmartComponent* root, ParameterModel& model, IPresetManager* presets)
        : TestBuilder(root, presets, BasicMidiAssignmentManager::GetInstance()), mModel(model)
    {}
    IParameterController* CreateParameterController(std::uint32_t paramId,
                                                    DeclarativeUI::SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        return mModel.CreateParameterController(paramId, component, view);
    }

private:
    ParameterModel& mModel;
};

class EnvelopeEditorsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    EnvelopeEditorsTest() { presets.undoRecorder = &recorder; }
    ~EnvelopeEditorsTest() override { DestroyComponents(); }

    ::testing::AssertionResult BuildComponents(const std::string& components)
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<EnvelopeBuilder>(newRoot, model, &presets);
            RegisterEnvelopeEditorComponents(fresh->GetFactory());
            return fresh;
        });
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    std::string BuildError(const std::string& components)
    {
        EXPECT_FALSE(BuildComponents(components));
        return builder->GetLastError();
    }
    // Adds a parameter with a name.
    void AddNamed(int id, const std::string& name, float value, int items = 0)
    {
        model.Add(id, items, value);
        model.parameters[id].name = name;
    }

    ParameterModel model;
    RecordingUndoRecorder recorder;
    TestPresetManager presets;
};

// Appends every position the editor sends on "SendLastPtPosition" to `sent`.
inline void RecordLastPointPositions(DeclarativeUI::Signals& editor, std::vector<double>& sent)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(editor.GetSignal(entry, "SendLastPtPosition"));
    boost::any_cast<boost::signals2::signal<void(double)>*>(entry.value)->connect([&sent](double position) {
        sent.push_back(position);
    });
}

}  // namespace Velmara::JuceVelmaraLib::Testing
