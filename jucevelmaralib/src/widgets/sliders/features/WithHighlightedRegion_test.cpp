/*
 * Builds "highlight" sliders from XML over recorded parameters, sends them mouse events or
 * parameter changes, and compares the bytes, writes and gestures that reach each parameter. The
 * fixture starts with an unset region and editing switched on, and a test alters generator.setups
 * before it builds the slider. Tables of cases rebuild the slider for each row, so that no state
 * carries over from one gesture to the next.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithHighlightedRegion.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

// The ids given to the extra parameters in the fixture. The slider's own parameter "p" is reached
// as id 1.
constexpr int kRegion = 5;
constexpr int kEdit = 7;

// Lays out start and then end as raw floats, the same layout that SetRegion writes and LoadRegion
// reads.
std::vector<std::uint8_t> RegionBytes(float start, float end)
{
    std::vector<std::uint8_t> bytes(8);
    const std::array<float, 2> region{start, end};
    std::memcpy(bytes.data(), region.data(), 8);
    return bytes;
}

class RegionTest : public Testing::SliderTest {
protected:
    RegionTest()
    {
        ids.insert({{"region", kRegion}, {"on", 6}, {"edit", kEdit}, {"hover", 8}});
        generator.setups[kRegion].data = RegionBytes(-1.0f, -1.0f);
        // Above the 0.5 threshold of IsEditing, so the mouse edits the region unless a test lowers
        // it.
        generator.setups[kEdit].value = 1.0f;
    }

    // A vertical 20x100 "highlight" slider with the region, edit and the extra parameters given.
    WithHighlightedRegion& Make(const std::string& extra = "")
    {
        ISlider& slider = Build(R"(<slider param="p" type="highlight">
                <multiple_params title="highlighted-region" param="region"/>
                <multiple_params title="highlight-edit" param="edit"/>)" +
                                extra + "</slider>");
        made = &slider;
        // A reference cast throws if the slider built for this type lacks the feature, so a wrong
        // composition fails at once.
        return dynamic_cast<WithHighlightedRegion&>(slider);
    }
    Testing::SliderParameter& Region() { return *generator.made[kRegion]; }
    // The region the parameter holds.
    std::array<float, 2> Stored()
    {
        // Reads the parameter's bytes and not the feature's members, so it proves that the edit
        // was written out. The parameter must hold data.
        std::array<float, 2> region{};
        std::memcpy(region.data(), Region().setup.data->data(), 8);
        return region;
    }
    juce::MouseEvent At(float y, float downY, juce::ModifierKeys mods = {})
    {
        // Only y varies, as the slider is vertical. A smaller y is further up and raises the
        // value.
        return EventAt(*made, {10.0f, y}, {10.0f, downY}, mods);
    }

    ISlider* made = nullptr;
};

TEST_F(RegionTest, ARegionParameterOfAnotherKindIsRefused)
{
    EXPECT_EQ(ErrorOf([&] { Build(R"(<slider param="p" type="highlight"/>)"); }),
              "WithHighlightedRegion: Can't find highlighted-region parameter for component T");
    // The title "T" follows the closing bracket without a space, exactly as ReadXml joins the two.
    const char* sizeError = "WithHighlightedRegion: highlighted-region parameter must be a data of size 8. "
                            "(min value & max value)T";
    generator.setups[kRegion].data = std::vector<std::uint8_t>(4);
    EXPECT_EQ(ErrorOf([&] { Make(); }), sizeError);
    // Without data the controller fails the same test as one with 4 bytes, hence the same message.
    generator.setups[kRegion].data.reset();
    EXPECT_EQ(ErrorOf([&] { Make(); }), sizeError) << "not a data parameter";
}

TEST_F(RegionTest, ARegionHeldAtCreationIsKeptByTheReset)
{
    generator.setups[kRegion].data = RegionBytes(0.2f, 0.4f);
    // If the reset replaced the held region, it would become 0.7 to 0.95, which the checks below
    // would show.
    generator.setups[1].value = 0.7f;
    WithHighlightedRegion& region = Make();
    EXPECT_EQ(region.GetRegionStart(), 0.2f);
    region.ResetRegion();
    EXPECT_THAT(Region().dataWrites, IsEmpty());
    EXPECT_EQ(Stored()[0], 0.2f);
}

TEST_F(RegionTest, ResetAndDoubleClickPlaceTheRegionAtTheMainValue)
{
    struct Case {
        float value;
        bool doubleClick;
        float start;
        float end;
    };
    const Case cases[] = {
        {0.3f, false, 0.3f, 0.55f},
        {0.8f, false, 0.8f, 1.0f},
        {0.3f, true, 0.3f, 0.55f},
        {0.8f, true, 0.95f, 1.0f},
    };
    for (const Case& c : cases) {
        generator.setups[1].value = c.value;
        // The double-click is handled only when a region is set, while the reset acts only when
        // none is, so each needs its own starting data.
        generator.setups[kRegion].data =
            RegionBytes(c.doubleClick ? 0.0f : -1.0f, c.doubleClick ? 0.1f : -1.0f);
        WithHighlightedRegion& region = Make();
        if (c.doubleClick)
            made->mouseDoubleClick(At(50, 50));
        else
            region.ResetRegion();
        EXPECT_THAT(Stored(), ElementsAre(FloatNear(c.start, 1e-6f), FloatNear(c.end, 1e-6f)))
            << c.value << " " << c.doubleClick;
        EXPECT_EQ(generator.made[1]->value, c.value) << "the region's double-click does not reset the value";
    }
}

TEST_F(RegionTest, DraggingAnEndPushesTheOtherOneAway)
{
    struct Case {
        const char* what;
        juce::ModifierKeys mods;
        float pixels;  // upwards
        float start;
        float end;
    };
    // At 0.004 per pixel, 20 pixels down take the end from 0.5 to 0.42, which pushes the start to
    // 0.37. 117.5 pixels take it to 0.03, where the region stops at 0 to 0.05. With shift, 145
    // pixels up take the start from 0.4 to 0.98, which ends as 0.95 to 1. The last row moves the
    // start by 0.1 and leaves the end alone.
    const Case cases[] = {
        {"end to 0.42", {}, -20.0f, 0.37f, 0.42f},
        {"end to 0.03", {}, -117.5f, 0.0f, 0.05f},
        {"start up to 0.98", juce::ModifierKeys::shiftModifier, 145.0f, 0.95f, 1.0f},
        {"start with the right button", juce::ModifierKeys::rightButtonModifier, -25.0f, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        generator.setups[kRegion].data = RegionBytes(0.4f, 0.5f);
        Make();
        made->mouseDown(At(150, 150, c.mods));
        made->mouseDrag(At(150 - c.pixels, 150, c.mods));
        EXPECT_THAT(Stored(), ElementsAre(FloatNear(c.start, 1e-5f), FloatNear(c.end, 1e-5f))) << c.what;
        // The region's drag must not leak into the slider's own value.
        EXPECT_THAT(generator.made[1]->writes, IsEmpty()) << c.what;
    }
}

TEST_F(RegionTest, ShiftPressedDuringTheDragMovesTheStartFromThere)
{
    generator.setups[kRegion].data = RegionBytes(0.4f, 0.5f);
    Make();
    made->mouseDown(At(150, 150));
    // Ten pixels without a modifier raise the end by 0.04 to 0.54.
    made->mouseDrag(At(140, 150));
    made->mouseDrag(At(135, 150, juce::ModifierKeys::shiftModifier));
    EXPECT_THAT(Stored(), ElementsAre(FloatNear(0.4f, 1e-5f), FloatNear(0.54f, 1e-5f)))
        << "the switch re-anchors on the start without moving it";
    // Counted from y 135, where shift came in, the 10 pixels add 0.04 to the start. Counted from
    // the press at 150 they would add 0.1.
    made->mouseDrag(At(125, 150, juce::ModifierKeys::shiftModifier));
    EXPECT_THAT(Stored(), ElementsAre(FloatNear(0.44f, 1e-5f), FloatNear(0.54f, 1e-5f)));
}

TEST_F(RegionTest, TheReleaseEndsTheRegionsGesture)
{
    generator.setups[kRegion].data = RegionBytes(0.4f, 0.5f);
    Make();
    made->mouseDown(At(50, 50));
    made->mouseDrag(At(40, 50));
    // HandleMouseHook has no case for the release; its default branch redirects the event to the
    // region parameter, which thus gets the "end".
    made->mouseUp(At(40, 50));
    EXPECT_THAT(Region().gestures, ElementsAre("begin", "end"));
    EXPECT_THAT(generator.made[1]->gestures, IsEmpty());
}

TEST_F(RegionTest, WithoutEditingTheMouseMovesTheValue)
{
    struct Case {
        const char* what;
        const char* attributes;
        float edit;
        std::vector<std::uint8_t> region;
    };
    // Each row breaks one condition of HandleMouseHook and keeps the others, so the drag falls
    // through to the main value.
    const Case cases[] = {
        {"edit off", "", 0.0f, RegionBytes(0.4f, 0.5f)},
        {"edit range off", R"(highlight-edit-range="0")", 1.0f, RegionBytes(0.4f, 0.5f)},
        {"no region", "", 1.0f, RegionBytes(-1.0f, -1.0f)},
    };
    for (const Case& c : cases) {
        generator.setups[kEdit].value = c.edit;
        generator.setups[kRegion].data = c.region;
        // Built by hand because the attribute belongs on the slider tag itself, while the text
        // given to Make lands inside the element.
        ISlider& slider = Build(std::string(R"(<slider param="p" type="highlight" )") + c.attributes + R"(>
                <multiple_params title="highlighted-region" param="region"/>
                <multiple_params title="highlight-edit" param="edit"/></slider>)");
        slider.mouseDown(EventAt(slider, {10, 50}, {10, 50}));
        slider.mouseDrag(EventAt(slider, {10, 40}, {10, 50}));
        EXPECT_THAT(generator.made[1]->writes, ElementsAre(FloatNear(0.04f, 1e-6f))) << c.what;
        EXPECT_THAT(Region().dataWrites, IsEmpty()) << c.what;
    }
}

TEST_F(RegionTest, HasHighlightFollowsEditingAndTheRegion)
{
    generator.setups[kEdit].value = 0.0f;
    generator.setups[kRegion].data = RegionBytes(0.4f, 0.5f);
    WithHighlightedRegion& region = Make();
    std::vector<std::string> journal;
    DeclarativeUI::Testing::RecordSignal<void(int)>(*made, "HasHighlight", journal);
    generator.made[kEdit]->SetValue(0.8f, true);
    // The second value is also above 0.5, so the state does not flip and no further signal is
    // expected.
    generator.made[kEdit]->SetValue(0.9f, true);
    EXPECT_THAT(journal, ElementsAre("HasHighlight(1)"));
    // Editing is still on here; the signal drops to 0 because the region is gone.
    DeclarativeUI::Testing::CallSlot<void()>(*made, "RemoveHighlight");
    EXPECT_THAT(journal, ElementsAre("HasHighlight(1)", "HasHighlight(0)"));
    EXPECT_THAT(Stored(), ElementsAre(-1.0f, -1.0f));
    EXPECT_FALSE(region.HasHighlight());
}

TEST_F(RegionTest, OnAndHoverDecideWhetherTheRegionShows)
{
    struct Case {
        float on;
        float hover;
        bool active;
        bool highlight;
    };
    const Case cases[] = {
        {0.6f, 0.0f, true, false},
        {0.3f, 0.6f, true, true},
        {0.3f, 0.3f, false, true},  // hovered (not 0) without being shown
        {0.3f, 0.0f, false, false},
    };
    for (const Case& c : cases) {
        // With editing off, hovering alone decides HasHighlight.
        generator.setups[kEdit].value = 0.0f;
        generator.setups[6].value = c.on;
        generator.setups[8].value = c.hover;
        generator.setups[kRegion].data = RegionBytes(0.4f, 0.5f);
        WithHighlightedRegion& region = Make(R"(<multiple_params title="highlight-on" param="on"/>
                                                <multiple_params title="highlight-hover" param="hover"/>)");
        EXPECT_EQ(region.IsActive(), c.active) << c.on << " " << c.hover;
        EXPECT_EQ(region.HasHighlight(), c.highlight) << c.on << " " << c.hover;
    }
}

TEST_F(RegionTest, TheRegionParameterIsFoundByOtherWidgets)
{
    WithHighlightedRegion& region = Make();
    // Casts across from the plain component, the way code that knows nothing of the slider's type
    // can find the region.
    auto* highlightable = dynamic_cast<Highlightable*>(static_cast<juce::Component*>(made));
    ASSERT_NE(highlightable, nullptr);
    EXPECT_EQ(highlightable->GetRegionParamId(), kRegion);
    EXPECT_EQ(&region, dynamic_cast<WithHighlightedRegion*>(highlightable));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
