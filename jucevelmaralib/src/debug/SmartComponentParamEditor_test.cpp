/*
 * Checks the rows and the stored display names using fake controllers whose values come from their
 * ids. Select switches the editor between two bound knobs and a plain component, and the tests
 * read the rows after each switch. Both knobs have a parameter named "p", which lets one knob show
 * a name typed for the other.
 */
#include "jucevelmaralib/src/debug/SmartComponentParamEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

// Controllers named "p" at the position its id gives (id / 10).
class PositionGenerator : public DeclarativeUI::IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView*) override
    {
        // Id 5 gives 0.5 and id 2 gives 0.2, so the value row tells the knobs apart although the
        // names are equal.
        return new DeclarativeUI::Test::FakeParameterController({}, static_cast<float>(paramId) / 10.0f);
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
};

// A widget bound to one parameter.
class Knob : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // SmartComponent is the first base and so already constructed when IViewControlled receives
    // this.
    Knob(const std::string& name, PositionGenerator& generator, int paramId)
        : SmartComponent(name), IViewControlled(&generator, {paramId}, this)
    {}
    void UpdateViewFromModel(std::uint32_t) override {}
};

class SmartComponentParamEditorTest : public ::testing::Test {
protected:
    ~SmartComponentParamEditorTest() override { editor.SetEditedComponent(nullptr); }

    std::string Row(const std::string& name) { return editor.FindAttributeEditor(name)->GetEntryText(); }
    void Select(DeclarativeUI::SmartComponent& component)
    {
        // Deselecting first makes each selection start from no component.
        editor.SetEditedComponent(nullptr);
        editor.SetEditedComponent(&component);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    // Declared before the knobs, which are given its address, so that it outlives them.
    PositionGenerator generator;
    Knob half{"half", generator, 5};
    Knob other{"other", generator, 2};
    DeclarativeUI::SmartComponent plain{"plain"};
    SmartComponentParamEditor editor{"Component Param Editor"};
};

TEST_F(SmartComponentParamEditorTest, TheMainParameterIsShownWithFourDecimals)
{
    Select(half);
    EXPECT_EQ(Row("param"), "p");
    EXPECT_EQ(Row("val"), "0.5000");
    EXPECT_EQ(Row("display_name"), "p");
}

TEST_F(SmartComponentParamEditorTest, AComponentWithoutParametersEmptiesTheRows)
{
    // Fills the rows first, so that there is something to empty.
    Select(half);
    Select(plain);
    for (const char* name : {"param", "val", "display_name"})
        EXPECT_EQ(Row(name), "") << name;
    EXPECT_EQ(editor.GetShownParameterName(), "p");
}

TEST_F(SmartComponentParamEditorTest, ATypedDisplayNameIsShownWhenTheParameterComesBack)
{
    Select(half);
    editor.FindAttributeEditor("display_name")->SetEntryText("Cutoff");
    editor.textEditorReturnKeyPressed(editor.FindAttributeEditor("display_name")->GetEntry());
    Select(plain);
    // A different knob with the same parameter name: the typed name appears, while the value
    // 0.2000 shows that the rows really belong to this knob.
    Select(other);
    EXPECT_EQ(Row("display_name"), "Cutoff");
    EXPECT_EQ(Row("val"), "0.2000");
}

TEST_F(SmartComponentParamEditorTest, ADisplayNameWithoutAShownParameterIsNotKept)
{
    // No parameter has been shown yet, so the remembered name is empty and the text is dropped.
    Select(plain);
    editor.SetDisplayNameOverride("Lost");
    Select(half);
    EXPECT_EQ(Row("display_name"), "p");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug
