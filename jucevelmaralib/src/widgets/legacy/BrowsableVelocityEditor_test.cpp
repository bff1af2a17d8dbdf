/*
 * Drives the preset menu against real files: a test writes ".vel" presets into temporary folders,
 * builds the editor from markup, queues menu answers and clicks the list button. The presenter
 * records the menu's lines and returns the next queued answer while the click is still being
 * handled, so the answers, and the runner that fills in the save dialog, must be set before Click.
 * The assertions then compare the recorded menus, the curve, the model's parameters and the files
 * on disk.
 */
#include "jucevelmaralib/src/widgets/legacy/BrowsableVelocityEditor.h"

#include "jucevelmaralib/src/widgets/legacy/testing/LegacyWidgetsTest.h"

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/legacy/DeprecatedVelocityCurveEditor.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A browsable editor whose presets lie in a temporary program data and user data folder, and whose
// menus are answered from `answers`: a number is chosen, "del N" presses row N's delete icon. Menus
// are kept as lines "<id> <text>", "[x] " before a ticked one.
class BrowsableVelocityEditorTest : public Testing::LegacyWidgetsTest {
protected:
    BrowsableVelocityEditorTest()
    {
        // Both variables must be set before a test builds the editor, or presets installed on the
        // machine could show up in the menus.
        environment.Set("TESSARO_DATA_DIR", data.Path().string());
        environment.Set("XDG_DATA_HOME", (data.Path() / "home").string());
        for (int id = 1; id < 130 + 8; ++id)
            model.Add(id, id == 129 ? 5 : 0);
    }
    // The runner is static and outlives the fixture; left in place, it would answer the dialogs of
    // later tests.
    ~BrowsableVelocityEditorTest() override { VelmaraDialog::SetModalRunner({}); }

    BrowsableVelocityEditor& BuildEditor()
    {
        // The children's titles start with the parent's title "B", since the editor finds them by
        // "<name> Editor" and "<name> List Button".
        EXPECT_TRUE(
            BuildLegacy(R"(<browsablevelocityeditor title="B" x="0" y="0" w="300" h="200">)"
                        R"(<velocitycurveeditor title="B Editor" x="0" y="0" w="240" h="140">)" +
                        Testing::VelocityParams(1, 8) +
                        R"(</velocitycurveeditor><smartcomponent title="B List Button" x="0" y="150" w="100")"
                        R"( h="20"/></browsablevelocityeditor>)"));
        return Built<BrowsableVelocityEditor>("B");
    }
    void Click(BrowsableVelocityEditor& editor)
    {
        auto& button = Built<DeclarativeUI::SmartComponent>("B List Button");
        editor.ComponentClicked(&button, Testing::MouseAt(button, 5, 5));
    }
    fs::path Factory() const { return data.Path() / "vel_profiles/Factory"; }
    fs::path User() const { return data.Path() / "home/Velmara/TessaroCenter/vel_profiles/User"; }
    void WritePreset(const fs::path& folder, const std::string& name, const std::string& text)
    {
        fs::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the editor reads it.
        std::ofstream(folder / (name + ".vel")) << text;
    }
    static std::string Curve(const std::vector<VelocityPoint>& points) { return WriteVelocityCurve(points); }

    Velmara::Testing::TempFolder data;
    Velmara::Testing::ScopedEnvironment environment;
    std::deque<std::string> answers;
    std::vector<std::vector<std::string>> menus;
    // Declared last and so destroyed first: the callback uses `answers` and `menus` through
    // `this`, and both must outlive it.
    Testing::ScopedMenuPresenter presenter{[this](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        std::vector<std::string>& lines = menus.emplace_back();
        std::vector<juce::PopupMenu::CustomComponent*> rows;
        for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
            const juce::PopupMenu::Item& item = entries.getItem();
            const std::string tick = item.isTicked ? "[x] " : "";
            lines.push_back(item.isSeparator
                                ? "---"
                                : tick + std::to_string(item.itemID) + " " + item.text.toStdString());
            // Collects just the entries with a component of their own; the header, the separator
            // and "Save As" must have none, or "del N" would reach the wrong row.
            if (item.customComponent != nullptr)
                rows.push_back(item.customComponent.get());
        }
        // With no answer queued the menu counts as dismissed, which also ends a chain of reopened
        // menus.
        if (answers.empty())
            return 0;
        const std::string answer = answers.front();
        answers.pop_front();
        // Searching backwards from index 0 can match only at the start, so this is a prefix test:
        // "del 2" is a deletion, "2" a plain choice.
        if (answer.rfind("del ", 0) != 0)
            return std::stoi(answer);
        const int id = std::stoi(answer.substr(4));
        juce::PopupMenu::CustomComponent& row = *rows.at(static_cast<std::size_t>(id - 1));
        // The row has not been laid out by a real menu, so it gets a size first; x = 95 of 100
        // then lies at its right edge.
        row.setSize(100, 52);
        row.mouseDown(Testing::MouseAt(row, 95, 10));
        // The pressed row's id is returned as for a normal choice, so a row without a delete icon
        // simply loads.
        return id;
    }};
};

TEST_F(BrowsableVelocityEditorTest, WithoutPresetsTheMenuOffersOnlySaveAs)
{
    BrowsableVelocityEditor& editor = BuildEditor();
    Click(editor);
    ASSERT_EQ(menus.size(), 1u);
    // "Save As" takes the id after the last preset: 1 with no presets, 2 with one, 3 with two.
    EXPECT_THAT(menus[0], ElementsAre("0 Velocity Curve Presets", "---", "1 Save As"));
}

TEST_F(BrowsableVelocityEditorTest, AChosenPresetReplacesTheCurveAndIsTickedUntilAnEdit)
{
    WritePreset(Factory(), "Soft", Curve({{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}}));
    BrowsableVelocityEditor& editor = BuildEditor();
    answers = {"1"};
    Click(editor);
    DeprecatedVelocityCurveEditor& curve = *editor.GetCurveEditor();
    ASSERT_EQ(curve.GetPointCount(), 3);
    EXPECT_EQ(curve.GetCurvePoints()[1], (VelocityPoint{0.5f, 0.25f}));
    // With x and y stored in turn from id 130, id 133 is the y of the second point.
    EXPECT_FLOAT_EQ(model.parameters[130 + 3].value, 0.25f) << "the loaded curve is written";
    EXPECT_EQ(editor.GetCurrentProfileIndex(), 0);
    EXPECT_FALSE(curve.IsModified());
    // The queue is empty now, so this click records the menu and leaves the loaded preset current.
    Click(editor);
    EXPECT_THAT(menus.back(), ElementsAre("0 Velocity Curve Presets", "[x] 1 Soft", "---", "2 Save As"));
    curve.mouseDown(Testing::MouseAt(curve, 60, 60));
    EXPECT_TRUE(curve.IsModified());
    Click(editor);
    EXPECT_THAT(menus.back(), ElementsAre("0 Velocity Curve Presets", "1 Soft", "---", "2 Save As"))
        << "an edited curve is no preset";
}

TEST_F(BrowsableVelocityEditorTest, AUserRowPressedAtItsRightEdgeIsDeletedAndTheMenuReopensWithoutIt)
{
    WritePreset(Factory(), "Soft", Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    WritePreset(User(), "Mine", Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    BrowsableVelocityEditor& editor = BuildEditor();
    answers = {"del 1"};
    Click(editor);
    EXPECT_EQ(editor.GetCurrentProfileIndex(), 0) << "a factory row has no delete icon: it loads";
    EXPECT_TRUE(fs::exists(Factory() / "Soft.vel"));
    // The "0" answers the menu that reopens after the deletion. With the earlier click that makes
    // three menus.
    answers = {"del 2", "0"};
    Click(editor);
    ASSERT_EQ(menus.size(), 3u);
    // Recorded before the row was pressed, so "Mine" is still listed here and gone from the next
    // menu.
    EXPECT_THAT(menus[1],
                ElementsAre("0 Velocity Curve Presets", "[x] 1 Soft", "2 Mine", "---", "3 Save As"));
    EXPECT_THAT(menus[2], ElementsAre("0 Velocity Curve Presets", "[x] 1 Soft", "---", "2 Save As"));
    EXPECT_FALSE(fs::exists(User() / "Mine.vel"));
}

TEST_F(BrowsableVelocityEditorTest, AFileThatDoesNotParseLeavesTheCurveAndTicksNothing)
{
    WritePreset(Factory(), "Bad", "<rootnode><velocity-curve-point x=\"nan\" y=\"0\"/></rootnode>");
    const Velmara::Testing::LogCapture log({"description"}, "error");
    BrowsableVelocityEditor& editor = BuildEditor();
    const std::vector<VelocityPoint> before = editor.GetCurveEditor()->GetCurvePoints();
    // The broken file is still offered as row 1; it fails when it is loaded, not when it is
    // listed.
    answers = {"1"};
    Click(editor);
    EXPECT_EQ(editor.GetCurveEditor()->GetCurvePoints(), before);
    EXPECT_EQ(editor.GetCurrentProfileIndex(), -1);
    EXPECT_THAT(log.LinesWith("[XML] Error on parse midi config file " + (Factory() / "Bad.vel").string()),
                ::testing::SizeIs(1));
}

TEST_F(BrowsableVelocityEditorTest, SaveAsWritesTheCurveUnderTheTypedName)
{
    fs::create_directories(Factory());
    BrowsableVelocityEditor& editor = BuildEditor();
    VelmaraDialog::SetModalRunner([](juce::DialogWindow& window) {
        auto* dialog = dynamic_cast<OkCancelDialog*>(window.getContentComponent());
        dialog->GetTextInputAt(0)->setText("Mine", true);
        dialog->buttonClicked(dialog->GetButtonAt(OkCancelDialog::kOk));
        return 0;
    });
    // No preset exists yet, so id 1 is "Save As", and the runner above confirms the dialog within
    // this click.
    answers = {"1"};
    Click(editor);
    const VelocityCurveRead read = ReadVelocityCurveFile((User() / "Mine.vel").string(), 32);
    EXPECT_EQ(read.points, editor.GetCurveEditor()->GetCurvePoints());
    answers = {};
    Click(editor);
    // Saving adds the preset to the list without ticking it.
    EXPECT_THAT(menus.back(), ElementsAre("0 Velocity Curve Presets", "1 Mine", "---", "2 Save As"));
}

TEST_F(BrowsableVelocityEditorTest, AMissingChildStopsTheBuild)
{
    // The build reports the exception as a failed result, whose message must name the missing
    // button.
    EXPECT_THAT(BuildLegacy(R"(<browsablevelocityeditor title="B" x="0" y="0" w="300" h="200"/>)").message(),
                HasSubstr("B List Button"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
