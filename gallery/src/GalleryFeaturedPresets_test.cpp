// The featured preset results page under the X server's pointer, over the gallery's small featured
// library: the featured mark of a list moved by featured-icon-middle-offset-x is the default list's
// mark, pixel for pixel, moved by the offsets' difference, and the header's featured button lists the
// featured preset first (a second click: by name again).
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::PresetsResultList;
using Names = std::vector<std::string>;

constexpr int kDefaultOffset = 40;
constexpr int kMovedOffset = 100;
// The columns at either end of a list that the panel's rounded corners round off in its first and
// last rows.
constexpr int kCorner = 6;
// The page's "padding-x" of the lists.
constexpr float kPaddingX = 0.01f;

// The left edge of the box the list centres its featured mark in, for that offset.
float FeaturedBoxX(const PresetsResultList& list, int offset)
{
    const float width = static_cast<float>(list.getWidth());
    return width * kPaddingX + static_cast<float>(list.Columns().front().width) - list.GetRowHeight() / 2.0f -
           std::trunc(static_cast<float>(offset) * list.GetScaleFactor());
}

// A row of a list's picture: its pixel rows and the columns of its featured box (a pixel of
// smoothing either side).
struct FeaturedRow {
    juce::Range<int> lines;
    juce::Range<int> box;
};

FeaturedRow RowOf(const PresetsResultList& list, int row, int offset)
{
    const float h = list.GetRowHeight();
    const float x = FeaturedBoxX(list, offset);
    return {{static_cast<int>(std::ceil(static_cast<float>(row) * h)),
             static_cast<int>(std::floor(static_cast<float>(row + 1) * h))},
            {static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::ceil(x + h)) + 1}};
}

class GalleryFeaturedPresetsTest : public GalleryPointerTest {
protected:
    GalleryFeaturedPresetsTest() : GalleryPointerTest("Featured preset results") {}

    PresetsResultList& List(const std::string& name) { return PageWidget<PresetsResultList>(name + " Body"); }
    static Names NamesOf(const PresetsResultList& list)
    {
        Names names;
        for (int row = 0; row < list.GetRowCount(); ++row)
            names.push_back(list.GetCellText(row, 0));
        return names;
    }

    // Over the two rows (same width): the pixels that differ outside the two featured boxes, those
    // that differ in the default list's box, and those of either box that are not what the other
    // list's box shows (the same mark, or no mark).
    struct Comparison {
        int outside = 0, mark = 0, unlike = 0;
        bool MarkMoved() const { return outside == 0 && mark > 20 && unlike == 0; }
    };
    static Comparison Compare(const juce::Image& defaultPicture, const FeaturedRow& defaultRow,
                              const juce::Image& movedPicture, const FeaturedRow& movedRow)
    {
        Comparison c;
        if (!defaultPicture.isValid() || !movedPicture.isValid() ||
            defaultPicture.getWidth() != movedPicture.getWidth() ||
            defaultRow.lines.getLength() != movedRow.lines.getLength()) {
            c.outside = -1;
            return c;
        }
        const JuceVelmaraLib::Testing::ImagePixels standard(defaultPicture);
        const JuceVelmaraLib::Testing::ImagePixels moved(movedPicture);
        const int shift = movedRow.box.getStart() - defaultRow.box.getStart();
        for (int line = 0; line < defaultRow.lines.getLength(); ++line) {
            const int a = defaultRow.lines.getStart() + line;
            const int b = movedRow.lines.getStart() + line;
            for (int x = kCorner; x < defaultPicture.getWidth() - kCorner; ++x) {
                const bool inDefaultBox = defaultRow.box.contains(x);
                if (!inDefaultBox && !movedRow.box.contains(x))
                    c.outside += standard.At(x, a) != moved.At(x, b) ? 1 : 0;
                if (inDefaultBox) {
                    c.mark += standard.At(x, a) != moved.At(x, b) ? 1 : 0;
                    c.unlike += standard.At(x, a) != moved.At(x + shift, b) ? 1 : 0;
                    c.unlike += moved.At(x, b) != standard.At(x + shift, a) ? 1 : 0;
                }
            }
        }
        return c;
    }
    // Waits until the display shows the moved list's row with the default list's mark, moved.
    void ExpectMarkMoved(PresetsResultList& defaultList, const FeaturedRow& defaultRow,
                         PresetsResultList& movedList, const FeaturedRow& movedRow)
    {
        ASSERT_FALSE(defaultRow.box.intersects(movedRow.box)) << "the offsets keep the marks apart";
        Comparison c;
        RunUntil([&] {
            c = Compare(ScreenPicture(defaultList), defaultRow, ScreenPicture(movedList), movedRow);
            return c.MarkMoved();
        });
        EXPECT_EQ(c.outside, 0) << "nothing but the mark differs";
        EXPECT_GT(c.mark, 20) << "the default list's mark is in its box";
        EXPECT_EQ(c.unlike, 0) << "the same mark, moved";
    }
};

TEST_F(GalleryFeaturedPresetsTest, TheMarkStandsWhereItsOffsetPutsItAndTheFeaturedButtonListsItFirst)
{
    PresetsResultList& standard = List("Default");
    PresetsResultList& moved = List("Moved");
    const Names byName(std::begin(GalleryPresetLibrary::kFeaturedPresets),
                       std::end(GalleryPresetLibrary::kFeaturedPresets));
    ASSERT_EQ(NamesOf(standard), byName);
    ASSERT_EQ(NamesOf(moved), byName);
    ASSERT_EQ(standard.getWidth(), moved.getWidth());
    EXPECT_EQ(moved.GetFeaturedIconOffset(), kMovedOffset);
    const int last = static_cast<int>(byName.size()) - 1;
    const FeaturedRow defaultRow = RowOf(standard, last, kDefaultOffset);
    ExpectMarkMoved(standard, defaultRow, moved, RowOf(moved, last, kMovedOffset));
    juce::Component& featured = PageComponent("Moved Header Featured Button");
    ASSERT_TRUE(PointerClick(featured)) << PointerState();
    ASSERT_TRUE(RunUntil([&] { return NamesOf(moved).front() == GalleryPresetLibrary::kFeaturedPreset; }));
    EXPECT_EQ(NamesOf(moved), (Names{"Night Bloom", "Amber Drift", "Brass Glow"}));
    ExpectMarkMoved(standard, defaultRow, moved, RowOf(moved, 0, kMovedOffset));

    ASSERT_TRUE(PointerClick(featured)) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return NamesOf(moved) == byName; }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    SaveWhenAsked("FeaturedPresetResults");
}

// The moved list sorted by its header, the default one keeps its rows: a heart of the default
// list likes the preset that list shows there, as its favourites filter then lists.
TEST_F(GalleryFeaturedPresetsTest, AHeartLikesThePresetItsListShowsWhenAnotherListWasSorted)
{
    PresetsResultList& standard = List("Default");
    PresetsResultList& moved = List("Moved");
    ASSERT_TRUE(PointerClick(PageComponent("Moved Header Featured Button"))) << PointerState();
    ASSERT_TRUE(RunUntil([&] { return NamesOf(moved).front() == GalleryPresetLibrary::kFeaturedPreset; }));
    const int row = static_cast<int>(std::size(GalleryPresetLibrary::kFeaturedPresets)) - 1;
    ASSERT_EQ(NamesOf(standard).at(static_cast<std::size_t>(row)), GalleryPresetLibrary::kFeaturedPreset);

    const JuceVelmaraLib::ResultListColumn& name = standard.Columns().front();
    PointerTo(standard, {(name.x + name.textX) / 2,
                         static_cast<int>((static_cast<float>(row) + 0.5f) * standard.GetRowHeight())});
    ClickPointer();
    ASSERT_TRUE(PointerClick(PageComponent("Default Header Favorites Button"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return NamesOf(standard) == Names{GalleryPresetLibrary::kFeaturedPreset}; }))
        << ::testing::PrintToString(NamesOf(standard));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
