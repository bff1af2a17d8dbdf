// The parameter links page through the window and its parameters: the data block and its bars
// follow each other, linked channels follow the lead, the range stays in order, the stereo link
// joins the gains at the larger one, unison lowers the polyphony unless the stand-in holds the
// voices, and the chosen file's path is shown in its parts.
#include "gallery/src/testing/GalleryPageTest.h"

#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::FloatNear;
using ::testing::IsEmpty;

// The expected numbers rest on the values the page opens with, such as 0.3 for Ch2 Level, 0.6 for
// Ch3 Level and 0.7 for Gain R. A change to those starting values has to be carried over here.
class GalleryLinkActionsTest : public GalleryPageTest {
protected:
    GalleryLinkActionsTest() : GalleryPageTest("Parameter links") {}

    std::vector<float> ShapeData()
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(Host().FindId("Shape Data").value());
        // Counts whole floats: 12 bytes give 3, and leftover bytes at the end would be dropped,
        // which also keeps the copy below within the block.
        std::vector<float> floats(bytes.size() / sizeof(float));
        // Copied rather than read through a cast pointer, since a byte buffer may not be accessed
        // as floats.
        std::memcpy(floats.data(), bytes.data(), floats.size() * sizeof(float));
        return floats;
    }
    // Drags the bar from its middle by dx pixels.
    void DragBar(const std::string& bar, int dx)
    {
        juce::Component& component = PageComponent(bar);
        const juce::Point<int> middle = component.getLocalBounds().getCentre();
        // The drag starts at the bar's middle wherever its value stands, and a dx larger than half
        // the width carries the pointer past the bar's end.
        Drag(component, middle, middle + juce::Point<int>(dx, 0), juce::ModifierKeys::leftButtonModifier, 4);
    }
    std::vector<int> DisabledPolyphonies()
    {
        auto& box = dynamic_cast<JuceVelmaraLib::Combobox&>(PageComponent("Polyphony Combo"));
        std::vector<int> items;
        // Asks for items 0 to 9, the ten steps of the polyphony parameter, in rising order, so the
        // result can be compared directly with a list such as {8, 9}.
        for (int item = 0; item < 10; ++item)
            if (box.IsItemDisabled(item))
                items.push_back(item);
        return items;
    }
};

TEST_F(GalleryLinkActionsTest, TheDataBlockAndItsBarsFollowEachOther)
{
    const std::vector<float> block = {0.1f, 0.9f, 0.4f};
    // The size is given in bytes: three floats make 12.
    Host().SetData(Host().FindId("Shape Data").value(), block.data(), block.size() * sizeof(float));
    EXPECT_FLOAT_EQ(Value("Shape A"), 0.1f);
    EXPECT_FLOAT_EQ(Value("Shape B"), 0.9f);
    EXPECT_FLOAT_EQ(Value("Shape C"), 0.4f);
    DragBar("Shape B Bar", -100);
    // Without a real move from 0.9 the next check would pass on the block just as it was set.
    ASSERT_LT(Value("Shape B"), 0.8f);
    // The outer floats must be exactly those set above: the bar may replace its own float but not
    // disturb its neighbours, nor change the block's length of three.
    EXPECT_THAT(ShapeData(), ElementsAre(0.1f, Value("Shape B"), 0.4f)) << "the bar writes its float back";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinkActionsTest, LinkedChannelsFollowTheLeadByItsStep)
{
    Click(PageComponent("Ch2 Link"));
    Click(PageComponent("Ch3 Link"));
    const float lead = Value("Ch1 Level");
    DragBar("Ch1 Bar", 60);
    // The step is measured, not derived from the 60 pixels. If the lead went from 0.5 to 0.7, Ch2
    // would be expected at 0.3 + 0.2 = 0.5 and Ch3 at 0.8; the tolerance allows for rounding in
    // the sums.
    const float step = Value("Ch1 Level") - lead;
    ASSERT_GT(step, 0.1f);
    EXPECT_THAT(Value("Ch2 Level"), FloatNear(0.3f + step, 1e-5f));
    EXPECT_THAT(Value("Ch3 Level"), FloatNear(0.6f + step, 1e-5f));
    EXPECT_FLOAT_EQ(Value("Ch4 Level"), 0.4f) << "not linked";

    Click(PageComponent("Ch3 Link"));
    // Read after the unlinking click, so that the comparison below covers the drag alone.
    const float ch3 = Value("Ch3 Level");
    DragBar("Ch1 Bar", -60);
    EXPECT_LT(Value("Ch2 Level"), 0.3f + step) << "still linked";
    EXPECT_FLOAT_EQ(Value("Ch3 Level"), ch3) << "unlinked";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinkActionsTest, AnAbsoluteFollowerTakesTheLeadsValueAndAKeptOffsetOutlivesTheEnd)
{
    Click(PageComponent("Abs2 Link"));
    DragBar("Abs1 Bar", 60);
    ASSERT_GT(Value("Abs1 Level"), 0.6f);
    EXPECT_FLOAT_EQ(Value("Abs2 Level"), Value("Abs1 Level")) << "the lead's value, not its step";

    Click(PageComponent("Diff2 Link"));
    // Far enough to the left to reach the lead's lower end, where the follower, 0.2 below it, has
    // no room left and stops at 0 too.
    DragBar("Diff1 Bar", -300);
    ASSERT_FLOAT_EQ(Value("Diff1 Level"), 0.0f);
    EXPECT_FLOAT_EQ(Value("Diff2 Level"), 0.0f) << "held at the end";
    DragBar("Diff1 Bar", 100);
    // Above 0.3 the follower is due above 0.1, clear of the end. With the lead at 0.5 it must be
    // at 0.3; had the offset been taken anew while both stood at 0, it would be at 0.5.
    ASSERT_GT(Value("Diff1 Level"), 0.3f);
    EXPECT_THAT(Value("Diff2 Level"), FloatNear(Value("Diff1 Level") - 0.2f, 1e-5f))
        << "0.2 below the lead again, as when it was linked";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// One input and the values expected after it. `names` and `values` run in parallel: the loop
// counts through the names, so there must be a value for each.
struct LinkStep {
    const char* what;
    std::function<void()> input;
    std::vector<const char*> names;
    std::vector<float> values;
};

TEST_F(GalleryLinkActionsTest, TheRangeStaysInOrderAndTheStereoLinkJoinsTheGains)
{
    // The steps share one page and build on each other, so their order matters. The 0.9 expected
    // for high in the second step was pushed there by the first, and linking yields 0.7 because
    // left was set to 0.4 while right still stood at 0.7.
    const std::vector<LinkStep> steps = {
        {"mid above high pushes high",
         [this] { Set("Range Mid", 0.9f); },
         {"Range Low", "Range High"},
         {0.2f, 0.9f}},
        {"mid below low pushes low",
         [this] { Set("Range Mid", 0.1f); },
         {"Range Low", "Range High"},
         {0.1f, 0.9f}},
        {"unlinked, left moves alone", [this] { Set("Gain L", 0.4f); }, {"Gain L", "Gain R"}, {0.4f, 0.7f}},
        {"linking takes the larger gain",
         [this] { Click(PageComponent("Stereo Link Switch")); },
         {"Gain L", "Gain R"},
         {0.7f, 0.7f}},
        {"linked, right follows left", [this] { Set("Gain L", 0.5f); }, {"Gain L", "Gain R"}, {0.5f, 0.5f}},
        {"unlinked again",
         [this] {
             // The switch is clicked off before left moves; right then keeps the 0.5 it took while
             // linked.
             Click(PageComponent("Stereo Link Switch"));
             Set("Gain L", 0.2f);
         },
         {"Gain L", "Gain R"},
         {0.2f, 0.5f}},
    };
    for (const LinkStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.input();
        for (std::size_t i = 0; i < step.names.size(); ++i)
            EXPECT_FLOAT_EQ(Value(step.names[i]), step.values[i]) << step.names[i];
    }
    // Two clicks in the table, one on and one off, bring the switch back to 0.
    EXPECT_FLOAT_EQ(Value("Stereo Link"), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinkActionsTest, UnisonLowersThePolyphonyUnlessTheVoicesAreHeld)
{
    struct Case {
        const char* what;
        std::function<void()> input;
        float polyphony;  // normalised: index / 9
        std::vector<int> disabled;
    };
    // Returns an input for the table that sets one of four choices: index 3 gives 1.0, index 2
    // about 0.667 and index 0 gives 0. The index is captured by value because the returned lambda
    // outlives the call that made it.
    const auto unison = [this](int index) { return [this, index] { Set("Unison Voices", index / 3.0f); }; };
    // Again a sequence on one page. Sixteen voices are chosen once; when unison drops back to one
    // voice, the polyphony returns from 7/9 to 8/9 without being set again, so the earlier choice
    // must have been kept.
    const Case cases[] = {
        {"sixteen voices chosen", [this] { Set("Polyphony", 8.0f / 9.0f); }, 8.0f / 9.0f, {}},
        {"four unison voices allow eight", unison(3), 7.0f / 9.0f, {8, 9}},
        {"one unison voice gives the sixteen back", unison(0), 8.0f / 9.0f, {}},
        {"held: four unison voices leave sixteen",
         [&] {
             // Held before unison goes up; the other way round, the polyphony would already have
             // been lowered to eight.
             Click(PageComponent("Hold Switch"));
             unison(3)();
         },
         8.0f / 9.0f,
         {}},
        {"let go: three unison voices allow eight",
         [&] {
             Click(PageComponent("Hold Switch"));
             unison(2)();
         },
         7.0f / 9.0f,
         {8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.input();
        // Neighbouring choices are 1/9 apart, about 0.11, so the small tolerance absorbs rounding
        // without letting a wrong choice through.
        EXPECT_THAT(Value("Polyphony"), FloatNear(c.polyphony, 1e-6f));
        EXPECT_EQ(DisabledPolyphonies(), c.disabled);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinkActionsTest, TheChosenFilesPathIsShownInItsParts)
{
    // Only the end of the full path is given, as the folders before it depend on where the files
    // lie. An empty `fullEnd` expects an empty path, and a null `folder` leaves the folder's name
    // unchecked in the loop.
    struct Case {
        float choice;
        const char* fullEnd;
        const char* name;
        const char* stem;
        const char* folder;
    };
    // The choice at 0.5 has to stay last: the check after the loop reads the folder text that this
    // case leaves on the page.
    const Case cases[] = {
        {0.0f, "/Waves/Decaying Tone.wav", "Decaying Tone.wav", "Decaying Tone", "Waves"},
        {1.0f, "", "(no file)", "(no file)", "(no folder)"},
        {0.5f, "/Melody.mid", "Melody.mid", "Melody", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("Path Choice", c.choice);
        if (*c.fullEnd == '\0')
            EXPECT_THAT(Text("Path Full"), IsEmpty()) << "a file that does not exist";
        else
            EXPECT_THAT(Text("Path Full"), EndsWith(c.fullEnd));
        EXPECT_EQ(Text("Path Name"), c.name);
        EXPECT_EQ(Text("Path Stem"), c.stem);
        if (c.folder != nullptr) {
            EXPECT_EQ(Text("Path Folder"), c.folder);
        }
    }
    EXPECT_NE(Text("Path Folder"), "(no folder)") << "the gallery's own folder";
    SaveWhenAsked("Parameter links");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
