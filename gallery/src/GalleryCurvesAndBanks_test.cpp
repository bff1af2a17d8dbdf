// The curves and bank menus page driven through the window: the MSEG's regeneration morphs its
// points and gives them back at amount 0, a line drawn on the curve editor is undone (with the X
// server's pointer too: the committed line, the undone and the redone curve on the screen and in
// the readout), and a picture imported from a bank's menu becomes its square bank image.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "basictools/testing/TestEnvironment.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledBank.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveEditor.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using Mseg = JuceVelmaraLib::MsegRegenDrawingFeature<JuceVelmaraLib::BasicMultiPointEnvelopEditor>;

class GalleryCurvesAndBanksTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Curves and bank menus");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    static std::vector<float> Levels(Mseg& mseg)
    {
        const JuceVelmaraLib::EnvelopePoints& values = mseg.GetValues();
        return {values.y.begin(), values.y.begin() + values.count};
    }
    JuceVelmaraLib::PresetBrowserController& Browser()
    {
        JuceVelmaraLib::IPresetManager* presets = mView->GetPage()->GetBuilder().GetPresetManager();
        return dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(*presets->GetPresetBrowserController());
    }
};

TEST_F(GalleryCurvesAndBanksTest, RegenerationMorphsTheMsegAndAmountZeroGivesItsLevelsBack)
{
    auto& mseg = dynamic_cast<Mseg&>(PageComponent("MSEG Regen"));
    const std::vector<float> base = Levels(mseg);
    ASSERT_EQ(base.size(), 5u);
    Host().SetNormalised(Id("Regen On"), 1.0f);
    Host().SetNormalised(Id("Regen Amount"), 0.8f);
    EXPECT_NE(Levels(mseg), base);
    EXPECT_FLOAT_EQ(Host().GetNormalised(Id("MSEG Y2")), Levels(mseg)[1]) << "written to the page";
    SaveWhenAsked("Curves and bank menus");

    Host().SetNormalised(Id("Regen Amount"), 0.0f);
    EXPECT_EQ(Levels(mseg), base);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryCurvesAndBanksTest, ALineDrawnOnTheCurveEditorIsUndone)
{
    auto& editor = dynamic_cast<JuceVelmaraLib::CurveEditor&>(PageComponent("Curve Editor"));
    const std::vector<std::uint8_t> before = Host().GetData(Id("Curve"));
    Click(PageComponent("Curve Tool Line"));
    ASSERT_EQ(editor.GetMode(), 1);
    Drag(editor, {editor.getWidth() / 4, editor.getHeight() / 2}, {editor.getWidth() - 1, 2},
         juce::ModifierKeys::leftButtonModifier, 4);
    EXPECT_NE(Host().GetData(Id("Curve")), before);

    Click(PageComponent("Curve Undo"));
    EXPECT_EQ(Host().GetData(Id("Curve")), before);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The curve editor under the X server's pointer: its tool buttons clicked, its strokes dragged.
class GalleryCurveEditorPointerTest : public GalleryPointerTest {
protected:
    GalleryCurveEditorPointerTest() : GalleryPointerTest("Curves and bank menus") {}

    JuceVelmaraLib::CurveEditor& Editor()
    {
        return dynamic_cast<JuceVelmaraLib::CurveEditor&>(PageComponent("Curve Editor"));
    }
    std::vector<float> Curve()
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId("Curve"));
        std::vector<float> values(bytes.size() / sizeof(float));
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
        return values;
    }
    // The readout's line of the curve.
    std::string ReadoutLine()
    {
        juce::StringArray lines = juce::StringArray::fromLines(mView->GetReadoutText());
        for (const juce::String& line : lines)
            if (line.startsWith("Curve: "))
                return line.toStdString();
        return "no curve line";
    }
    // The editor's pixel of curve index m at value v (+1 at the top): index m sits at m / N of the
    // width, the pointer's x picking the nearest index of the N - 1 steps.
    juce::Point<int> At(int m, float v)
    {
        const auto n = static_cast<float>(Curve().size());
        const auto width = static_cast<float>(Editor().getWidth());
        return {juce::roundToInt(static_cast<float>(m) * width / (n - 1.0f)),
                juce::roundToInt((1.0f - v) * static_cast<float>(Editor().getHeight()) * 0.5f)};
    }
    // The row of the column where the display shows the curve colour most nearly: the curve's line.
    int CurveRowAt(int m)
    {
        const juce::Colour accent = Accent().value_or(juce::Colours::transparentBlack);
        const juce::Image shown = mScreen.Grab(Editor());
        const JuceVelmaraLib::Testing::ImagePixels pixels(shown);
        const int x = juce::roundToInt(static_cast<float>(m * Editor().getWidth()) /
                                       static_cast<float>(Curve().size()));
        int best = -1, nearest = std::numeric_limits<int>::max();
        for (int y = 0; y < shown.getHeight(); ++y) {
            const int distance = Distance(pixels.At(x, y), accent);
            if (distance < nearest) {
                nearest = distance;
                best = y;
            }
        }
        return nearest <= 40 ? best : -1;
    }
    // The editor's pixels in the stroke's colour (magenta) on the display.
    int StrokePixels()
    {
        const juce::Image shown = mScreen.Grab(Editor());
        const JuceVelmaraLib::Testing::ImagePixels pixels(shown);
        int count = 0;
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x)
                count += Distance(pixels.At(x, y), juce::Colour(0xFFFF00FF)) <= 40 ? 1 : 0;
        return count;
    }
    static int Distance(juce::Colour a, juce::Colour b)
    {
        return JuceVelmaraLib::Testing::LargestColourDifference(a.getPixelARGB(), b.getPixelARGB());
    }
    // The curve's line at index m shows at the row of value v, to within the line's width.
    bool ShowsCurveAt(int m, float v)
    {
        return RunUntil([&] { return std::abs(CurveRowAt(m) - At(m, v).y) <= 3; });
    }

    std::optional<juce::Colour> Accent()
    {
        return JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(),
                                                           "COLOR_ACCENT");
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

// A Line stroke from index 1 at the top to index 5 near the bottom, released: the line replaces
// indices 2 to 5 on the screen and in the readout; Undo and Redo show the curve before and after.
TEST_F(GalleryCurveEditorPointerTest, AReleasedLineShowsAsTheCurveAndUndoAndRedoShowOnTheScreen)
{
    ASSERT_TRUE(Accent().has_value());
    const std::vector<float> before = Curve();
    ASSERT_EQ(before.size(), 48u);
    const std::string readoutBefore = ReadoutLine();
    ASSERT_EQ(readoutBefore, "Curve: " + Host().GetValueText(*Host().FindId("Curve")));
    ASSERT_TRUE(ShowsCurveAt(4, before[4])) << CurveRowAt(4);

    ASSERT_TRUE(PointerClick(PageComponent("Curve Tool Line"))) << PointerState();
    ASSERT_EQ(Editor().GetMode(), 1);
    PointerTo(Editor(), At(1, 0.9f));
    PressPointer();
    for (int m = 2; m <= 5; ++m)
        PointerTo(Editor(), At(m, 0.9f - 0.45f * static_cast<float>(m - 1)));
    EXPECT_TRUE(RunUntil([&] { return StrokePixels() > 0; })) << "the stroke shows while dragged";
    ReleasePointer();

    const std::vector<float> drawn = Curve();
    ASSERT_EQ(drawn.size(), 48u);
    EXPECT_FLOAT_EQ(drawn[1], before[1]) << "the press point keeps its value";
    EXPECT_NEAR(drawn[4], -0.45f, 0.05f);
    EXPECT_EQ(std::vector<float>(drawn.begin() + 6, drawn.end()),
              std::vector<float>(before.begin() + 6, before.end()));
    EXPECT_TRUE(RunUntil([&] { return ReadoutLine() != readoutBefore; })) << ReadoutLine();
    EXPECT_EQ(ReadoutLine(), "Curve: " + Host().GetValueText(*Host().FindId("Curve")));
    EXPECT_TRUE(RunUntil([&] { return StrokePixels() == 0; })) << StrokePixels() << " stroke pixels left";
    EXPECT_TRUE(ShowsCurveAt(4, drawn[4])) << CurveRowAt(4) << " for " << At(4, drawn[4]).y;

    ASSERT_TRUE(PointerClick(PageComponent("Curve Undo"))) << PointerState();
    EXPECT_EQ(Curve(), before);
    EXPECT_TRUE(RunUntil([&] { return ReadoutLine() == readoutBefore; })) << ReadoutLine();
    EXPECT_TRUE(ShowsCurveAt(4, before[4])) << CurveRowAt(4) << " for " << At(4, before[4]).y;

    ASSERT_TRUE(PointerClick(PageComponent("Curve Redo"))) << PointerState();
    EXPECT_EQ(Curve(), drawn);
    EXPECT_TRUE(RunUntil([&] { return ReadoutLine() != readoutBefore; })) << ReadoutLine();
    EXPECT_TRUE(ShowsCurveAt(4, drawn[4])) << CurveRowAt(4) << " for " << At(4, drawn[4]).y;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryCurvesAndBanksTest, APictureImportedFromABanksMenuBecomesItsSquareImage)
{
    Velmara::Testing::TempFolder folder;
    juce::Image wide(juce::Image::ARGB, 300, 200, true);
    juce::Graphics(wide).fillAll(juce::Colours::orange);
    const std::filesystem::path picture = folder.Path() / "wide.png";
    {
        juce::FileOutputStream out(juce::File(picture.string()));
        juce::PNGImageFormat().writeImageToStream(wide, out);
    }
    auto& grid = dynamic_cast<JuceVelmaraLib::SmartFilledBankImage&>(PageComponent("Bank Pictures"));
    JuceVelmaraLib::Testing::FakeFileChooser chooser;
    chooser.answer = std::vector<std::string>{picture.string()};
    grid.SetChooserPresenter(&chooser);
    JuceVelmaraLib::EditableButton* leads = nullptr;
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (grid.GetItem(i).GetText() == "Leads")
            leads = &grid.GetItem(i);
    ASSERT_NE(leads, nullptr);

    JuceVelmaraLib::Testing::MenuChooser menu;
    menu.Choose({"Import image"});
    const juce::Point<int> centre = leads->getLocalBounds().getCentre();
    Mouse(*leads, centre, true, juce::ModifierKeys::rightButtonModifier);
    Mouse(*leads, centre, false, juce::ModifierKeys::rightButtonModifier);
    ASSERT_EQ(menu.menusShown, 1);
    EXPECT_EQ(JuceVelmaraLib::Testing::MenuTexts(menu.shown).front(), "Delete bank Leads");

    const juce::Image image =
        juce::ImageFileFormat::loadFrom(juce::File(Browser().BankImagePath("Leads").string()));
    EXPECT_EQ(image.getWidth(), 200);
    EXPECT_EQ(image.getHeight(), 200);
    grid.SetChooserPresenter(nullptr);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
