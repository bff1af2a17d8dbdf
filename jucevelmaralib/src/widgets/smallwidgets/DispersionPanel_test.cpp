/*
 * Builds a dispersion panel from XML text over a test model and checks the traffic in both
 * directions: model changes must reach the sliders, and slider, button and file actions must reach
 * the model. The fixture fills the model first, since the panel shows the selected parameter as
 * soon as it is built, and then hooks in a fake chooser, an error list and a change counter. A
 * voice list lives in a parameter's text as raw float bytes, so most expectations go through the
 * two byte helpers.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionPanel.h"

#include "jucevelmaralib/src/widgets/smallwidgets/DispersionSlider.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ids 4 and 5 are both taken: the second LED is addressed as kLed0 + 1.
constexpr int kSelection = 1;
constexpr int kCutoff = 2;
constexpr int kPitch = 3;
constexpr int kLed0 = 4;

std::string Bytes(const std::vector<float>& values)
{
    // The explicit length matters, because the bytes of a float such as 0.0 are zeros and would
    // end a C string early; two voices give 8 bytes.
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
}

std::vector<float> Floats(const std::string& bytes)
{
    // The division drops an incomplete float at the end, so the copy stays within both buffers.
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

// Counts the model's reports of a parameter: one per change, whoever made it.
class ChangeCounter : public DeclarativeUI::IParameterView {
public:
    // The map creates a missing entry at 0, so a parameter that was never reported reads as 0 in
    // the expectations.
    void UpdateViewFromModel(std::uint32_t paramId) override { ++changes[static_cast<int>(paramId)]; }
    void GetParamValueAsString(std::string&, int) override {}
    std::map<int, int> changes;
};

class DispersionPanelTest : public Testing::SmallWidgetsTest {
protected:
    DispersionPanelTest()
    {
        // Two texts give the selection two values, which is why two data parameters follow it:
        // value 0 edits Cutoff, the next one Pitch.
        model.AddTexts(kSelection, {"Cutoff", "Pitch"});
        model.parameters[kSelection].name = DispersionPanel::kSelectionName;
        for (const auto& [id, name] : {std::pair{kCutoff, "Cutoff"}, std::pair{kPitch, "Pitch"},
                                       std::pair{kLed0, "Led0"}, std::pair{kLed0 + 1, "Led1"}}) {
            model.AddData(id);
            model.parameters[id].name = name;
        }
        model.parameters[kCutoff].text = Bytes({0.25f, -1.0f});
        model.parameters[kPitch].text = Bytes({0.0f, 0.5f});
    }
    // The components go here, while the chooser, the counter and the error list still exist; the
    // base destructor runs only after those members are gone.
    ~DispersionPanelTest() override { DestroyComponents(); }

    // The ids become parameters in the given order, which the panel's layout check depends on. The
    // voice count is text so that a test can pass an invalid one.
    static std::string Element(const std::vector<int>& ids, const std::string& voices = "2")
    {
        std::string element = R"(<dispersion_panel title="D" x="0" y="0" w="600" h="200" nb-voices=")" +
                              voices + "\">";
        for (int id : ids)
            element += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        return element + "</dispersion_panel>";
    }
    DispersionPanel& BuildPanel(const std::vector<int>& ids = {kSelection, kCutoff, kPitch})
    {
        DispersionPanel& panel = BuildOne<DispersionPanel>(Element(ids), "D");
        panel.SetChooserPresenter(&chooser);
        panel.SetErrorPresenter([this](const std::string& message) { errors.push_back(message); });
        // Attached after the build, so updates made while building are not counted and each test
        // starts from zero.
        model.parameters[kCutoff].views.insert(&counter);
        model.parameters[kSelection].views.insert(&counter);
        return panel;
    }
    std::vector<float> Values(const DispersionPanel& panel)
    {
        std::vector<float> values;
        for (DispersionSlider* slider : panel.GetSliders())
            values.push_back(slider->GetValue());
        return values;
    }
    std::string ReadBack(const std::string& path)
    {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // A test that skips this call leaves the chooser without an answer, which the panel treats as
    // a cancel.
    void Choose(const std::string& path) { chooser.answer = std::vector<std::string>{path}; }

    Testing::FakeFileChooser chooser;
    ChangeCounter counter;
    std::vector<std::string> errors;
};

TEST_F(DispersionPanelTest, TheSlidersShowTheSelectedParameterWithoutWritingBack)
{
    DispersionPanel& panel = BuildPanel();
    EXPECT_THAT(Values(panel), ElementsAre(0.25f, -1.0f));
    EXPECT_EQ(panel.GetSliders()[1]->Text().GetText(), "-1.000000");
    EXPECT_FALSE(panel.HasVoiceLeds());
    // Stands for a change made outside the panel. The sliders are set from it, and a second count
    // would mean that they had written the list back.
    model.SetText(kCutoff, Bytes({0.5f, 0.75f}));
    EXPECT_THAT(Values(panel), ElementsAre(0.5f, 0.75f));
    EXPECT_EQ(counter.changes[kCutoff], 1) << "only the change made elsewhere";
    // With two values, the normalised 0.5 picks the second one, so the sliders must switch to
    // Pitch's stored list.
    model.Set(kSelection, 0.5f);
    EXPECT_EQ(panel.GetSelectedParamId(), kPitch);
    EXPECT_THAT(Values(panel), ElementsAre(0.0f, 0.5f));
}

TEST_F(DispersionPanelTest, ADoubleClickWritesTheWholeListWithThatVoiceAtZero)
{
    DispersionPanel& panel = BuildPanel();
    DispersionSlider& slider = *panel.GetSliders()[0];
    slider.mouseDoubleClick(Testing::LeftMouseEvent(slider));
    // The list is one parameter, so writing voice 0 also rewrites voice 1, whose -1 has to
    // survive.
    EXPECT_THAT(Floats(model.parameters[kCutoff].text), ElementsAre(0.0f, -1.0f));
    EXPECT_EQ(slider.Text().GetText(), "0.000000");
    EXPECT_EQ(counter.changes[kCutoff], 1);
}

TEST_F(DispersionPanelTest, ResetSetsEveryVoiceToZero)
{
    DispersionPanel& panel = BuildPanel();
    DeclarativeUI::SmartComponent* reset = panel.FindOwnedChild("D_ResetButton");
    ASSERT_NE(reset, nullptr);
    // The click is handed directly to the listener method with the button as its source, which is
    // how the panel tells its buttons apart.
    panel.ComponentClicked(reset, Testing::LeftMouseEvent(*reset));
    EXPECT_THAT(Floats(model.parameters[kCutoff].text), ElementsAre(0.0f, 0.0f));
    EXPECT_THAT(Floats(model.parameters[kPitch].text), ElementsAre(0.0f, 0.5f)) << "only the selected one";
}

TEST_F(DispersionPanelTest, TrailingParametersAreOneLedPerVoice)
{
    // Five ids fit the layout with LEDs: one selection, two data parameters for its two values,
    // and two LEDs for two voices.
    DispersionPanel& panel = BuildPanel({kSelection, kCutoff, kPitch, kLed0, kLed0 + 1});
    EXPECT_TRUE(panel.HasVoiceLeds());
    EXPECT_NE(panel.FindOwnedChild("D_VoiceLed_1"), nullptr);
}

// A parameter list that must be refused, with a fragment of the expected message.
struct LayoutErrorCase {
    std::vector<int> ids;
    const char* error;
};

class DispersionLayoutTest : public DispersionPanelTest,
                             public testing::WithParamInterface<LayoutErrorCase> {};

TEST_P(DispersionLayoutTest, RefusesTheParameters)
{
    EXPECT_THAT(BuildError(Element(GetParam().ids)), HasSubstr(GetParam().error));
}

// The first list lacks the selection. The second has four ids, which fits neither 1 + 2 without
// LEDs nor 1 + 2 + 2 with them.
INSTANTIATE_TEST_SUITE_P(
    Parameters, DispersionLayoutTest,
    testing::Values(LayoutErrorCase{{kCutoff, kPitch},
                                    "must define a discrete parameter named Dispersion_ParameterSelection"},
                    LayoutErrorCase{{kSelection, kCutoff, kPitch, kLed0},
                                    "must define as many parameter as the number of discrete value"}));

TEST_F(DispersionPanelTest, ANegativeVoiceCountIsRefused)
{
    // The panel keeps the count unsigned, where -1 would turn into a huge number of voices.
    EXPECT_THAT(BuildError(Element({kSelection, kCutoff, kPitch}, "-1")),
                HasSubstr("nb-voices must not be negative"));
}

TEST_F(DispersionPanelTest, ExportWritesOneLinePerDispersedParameter)
{
    DispersionPanel& panel = BuildPanel();
    Choose(folder / "spread.txt");
    panel.Export();
    // Lines follow the order of the selection values, not the selected parameter alone, and each
    // number has six decimals.
    EXPECT_EQ(ReadBack(folder / "spread.txt"), "Cutoff : 0.250000, -1.000000\nPitch : 0.000000, 0.500000\n");
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::save);
    EXPECT_EQ(chooser.requests[0].title, "Export");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DispersionPanelTest, ImportTakesOnlyWholeLinesOfDispersedParameters)
{
    DispersionPanel& panel = BuildPanel({kSelection, kCutoff, kPitch, kLed0, kLed0 + 1});
    const std::string selectionBefore = model.parameters[kSelection].text;
    // Refused in turn: the selection itself, an LED, a list that is too short, a value that is no
    // number, an unknown name and a line without the colon. Only the Pitch line counts, even with
    // its carriage return.
    Choose(Write("in.txt", "Dispersion_ParameterSelection : 0.5, 0.5\n"
                           "Led0 : 1.0, 1.0\n"
                           "Cutoff : 0.1\n"
                           "Cutoff : 0.1, abc\n"
                           "Unknown : 0.1, 0.2\n"
                           "Cutoff 0.1, 0.2\n"
                           "Pitch : 2.5, -0.5\r\n"));
    panel.Import();
    // The imported 2.5 is limited to 1, the top of the range.
    EXPECT_THAT(Floats(model.parameters[kPitch].text), ElementsAre(1.0f, -0.5f));
    EXPECT_THAT(Floats(model.parameters[kCutoff].text), ElementsAre(0.25f, -1.0f));
    EXPECT_EQ(model.parameters[kSelection].text, selectionBefore);
    EXPECT_EQ(model.parameters[kLed0].text, "");
    // Zero reports show that the refused Cutoff lines caused no write at all, not even one that
    // repeated the old values.
    EXPECT_EQ(counter.changes[kCutoff], 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DispersionPanelTest, ImportAfterExportRestoresTheValues)
{
    DispersionPanel& panel = BuildPanel();
    Choose(folder / "spread.txt");
    panel.Export();
    // Clears the exported values first; otherwise an import that did nothing would pass too.
    model.SetText(kCutoff, Bytes({0.0f, 0.0f}));
    panel.Import();
    EXPECT_THAT(Floats(model.parameters[kCutoff].text), ElementsAre(0.25f, -1.0f));
}

TEST_F(DispersionPanelTest, FailuresToReadOrWriteAreShown)
{
    DispersionPanel& panel = BuildPanel();
    // The folder does not exist, so the same path fails for reading and for writing, and the
    // errors arrive in the order of the calls.
    Choose(folder / "missing/spread.txt");
    panel.Import();
    panel.Export();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("could not be read"));
    EXPECT_THAT(errors[1], HasSubstr("could not be written"));
    EXPECT_THAT(Floats(model.parameters[kCutoff].text), ElementsAre(0.25f, -1.0f));
}

TEST_F(DispersionPanelTest, ACancelledChooserChangesNothing)
{
    DispersionPanel& panel = BuildPanel();
    panel.Import();
    panel.Export();
    EXPECT_EQ(counter.changes[kCutoff], 0);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
