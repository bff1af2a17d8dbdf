// The preset drop-down settings page driven through the window: the ellipsis buttons narrow and
// widen the entries of two bank drop-downs, the first giving its button the height as width, the
// second (fixed-button-w) keeping its button, a third whose entry does not ellipsize unchanged;
// disabled, the ellipsizing entries take the buttons' place.
#include "gallery/src/testing/GalleryTestSupport.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// The entry's and the button's widths in drop-down heights, and whether the button shows.
struct DropDownShape {
    double entry;
    double button;
    bool buttonShown;
    bool operator==(const DropDownShape&) const = default;
};

void PrintTo(const DropDownShape& shape, std::ostream* out)
{
    *out << "entry " << shape.entry << ", button " << shape.button
         << (shape.buttonShown ? " shown" : " hidden");
}

class GalleryPresetDropDownSettingsTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset drop-down settings");
    }
    DropDownShape ShapeOf(const std::string& dropDown)
    {
        const double height = PageComponent(dropDown).getHeight();
        juce::Component& button = PageComponent(dropDown + " button");
        return {PageComponent(dropDown + " text").getWidth() / height, button.getWidth() / height,
                button.isShowing()};
    }
};

TEST_F(GalleryPresetDropDownSettingsTest, TheEllipsisSlotsResizeTheEntryAndTheButtonUnlessItsWidthIsFixed)
{
    juce::Component& dropDown = PageComponent("Ellipsis Banks");
    const double full = dropDown.getWidth() / static_cast<double>(dropDown.getHeight());
    struct Step {
        const char* what;
        std::function<void()> act;
        DropDownShape free;
        DropDownShape fixed;
    };
    const std::vector<Step> steps = {
        {"at the start", [] {}, {full - 2, 2, true}, {full - 2, 2, true}},
        {"ellipsis: one height narrower",
         [&] { Click(PageComponent("Ellipsis On")); },
         {full - 3, 1, true},
         {full - 3, 2, true}},
        {"ellipsis again: no change",
         [&] { Click(PageComponent("Ellipsis On")); },
         {full - 3, 1, true},
         {full - 3, 2, true}},
        {"no ellipsis: one height wider",
         [&] { Click(PageComponent("Ellipsis Off")); },
         {full - 2, 1, true},
         {full - 2, 2, true}},
        {"disabled: the entry takes the button's place",
         [&] { Click(PageComponent("Drop-downs Disabled")); },
         {full - 1, 1, false},
         {full - 1, 2, false}},
        {"enabled again",
         [&] { Click(PageComponent("Drop-downs Disabled")); },
         {full - 2, 1, true},
         {full - 2, 2, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(ShapeOf("Ellipsis Banks"), step.free);
        EXPECT_EQ(ShapeOf("Fixed Banks"), step.fixed);
        EXPECT_EQ(ShapeOf("Plain Banks"), (DropDownShape{full - 2, 2, step.fixed.buttonShown}))
            << "an entry that does not ellipsize keeps its size";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
