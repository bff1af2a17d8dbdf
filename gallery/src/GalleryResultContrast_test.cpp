// The preset results page in each skin under the X server's pointer: the row clicked shows its
// type and designer columns readable on the selection's background, as the display shows them.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "declarativecore/SShared.h"
#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryPage.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ContrastRatio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::Testing::ContrastRatio;

// The area's most frequent colour (its background) and the colour farthest from it in contrast
// (its text's full strokes).
struct AreaColours {
    juce::Colour background, text;
};
// Counts the exact ARGB values in the area, takes the most frequent as the background, then looks
// through the distinct colours for the one that contrasts most with it. Blended pixels at the
// edges of glyphs lie between the two and so lose to full strokes. The area must hold at least one
// pixel, because the winner is read straight from the map.
AreaColours ColoursOf(const juce::Image& image, juce::Rectangle<int> area)
{
    std::map<juce::uint32, int> counts;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ++counts[image.getPixelAt(x, y).getARGB()];
    AreaColours colours;
    colours.background =
        juce::Colour(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                         return a.second < b.second;
                     })->first);
    // Starts at the lowest contrast there is, so an area of one plain colour returns its
    // background as text and fails a readability check.
    colours.text = colours.background;
    for (const auto& [argb, count] : counts)
        if (ContrastRatio(juce::Colour(argb), colours.background) >
            ContrastRatio(colours.text, colours.background))
            colours.text = juce::Colour(argb);
    return colours;
}

class GalleryResultContrastTest : public GalleryPointerTest,
                                  public ::testing::WithParamInterface<const char*> {
protected:
    GalleryResultContrastTest() : GalleryPointerTest("Preset results") {}

    JuceVelmaraLib::PresetsResultList& List()
    {
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    }
    juce::Colour SkinColour(const char* name)
    {
        const auto colour =
            JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), name);
        // An unknown name fails the test by name, and the fallback colour lets it run on.
        EXPECT_TRUE(colour.has_value()) << name;
        return colour.value_or(juce::Colours::transparentBlack);
    }
};

TEST_P(GalleryResultContrastTest, TheSelectedRowsTypeAndDesignerAreReadableOnTheSelection)
{
    // A fatal assertion inside a helper only leaves the helper; this macro ends the test too.
    ASSERT_NO_FATAL_FAILURE(ChooseSkin(GetParam()));
    constexpr int kRow = 1;
    const int height = static_cast<int>(List().GetRowHeight());
    // The middle of the second row: with rows 24 high, y is 24 + 12 = 36.
    PointerTo(List(), {List().getWidth() / 2 - 40, kRow * height + height / 2});
    ClickPointer();
    ASSERT_TRUE(RunUntil([this] { return List().GetSelection() == std::vector<int>{kRow}; }));
    // Away from the row, which would show its hover look.
    PointerTo(PageComponent("Result Count"), {1, 1});
    // The text part of a cell in the list's own coordinates, which match the picture's pixels only
    // if the picture is taken at that scale. With rows 24 high, row 1 covers y 24 to 46.
    const auto cellArea = [&](int column) {
        const JuceVelmaraLib::ResultListColumn& cell = List().Columns().at(static_cast<std::size_t>(column));
        return juce::Rectangle<int>(cell.textX, kRow * height, cell.textWidth, height - 1);  // no separator
    };
    const juce::Colour accent = SkinColour("COLOR_ACCENT");
    // Declared outside the wait so that the checks below measure the last picture it took, not a
    // newer one.
    juce::Image shown;
    // The display shows the selection once the list has painted it.
    EXPECT_TRUE(RunUntil([&] {
        shown = ScreenPicture(List());
        // The validity test comes first so that no pixels are read from a missing picture. Only
        // column 1 is awaited; the loop below checks the background of column 2 as well.
        return shown.isValid() && ColoursOf(shown, cellArea(1)).background == accent;
    })) << PointerState();

    for (const int column : {1, 2}) {
        SCOPED_TRACE("column " + std::to_string(column));
        // A cell without text would show nothing but background and fail the contrast check for
        // the wrong reason.
        ASSERT_FALSE(List().GetCellText(kRow, column).empty());
        const AreaColours colours = ColoursOf(shown, cellArea(column));
        EXPECT_EQ(colours.background, accent);
        EXPECT_GE(ContrastRatio(colours.text, colours.background), 3.0)
            << colours.text.toDisplayString(false) << " on " << colours.background.toDisplayString(false);
    }
    SaveWhenAsked(std::string("PresetResultsSelected") + GetParam());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The skin's name is both the parameter and the test's suffix, so it must keep to characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Skins, GalleryResultContrastTest, ::testing::Values("Default", "Light"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Velmara::Gallery::Testing
