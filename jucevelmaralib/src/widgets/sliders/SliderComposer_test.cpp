/*
 * Checks how SliderComposer merges the answers of a kind and its mixins, using one recording kind
 * and two recording mixins. The kind and both mixins write to one journal owned by the fixture, so
 * the order of its entries is the order of the calls. Each test sets the answers of the parts,
 * calls the composed slider and compares the result, and often the journal too. Tests that call
 * the slider twice clear the journal in between, because entries pile up otherwise.
 */
#include "jucevelmaralib/src/widgets/sliders/SliderComposer.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// A kind whose mouse-hook gate, hook and hit test are set by the test and recorded.
class RecordingKind : public ISlider {
public:
    static constexpr std::string_view kViewName = "recordingkind";
    using ISlider::ISlider;

    bool AllowsFeatureMouseHooks() override { return gateOpen; }
    bool HandleMouseHook(int, const juce::MouseEvent&, int&) override
    {
        journal->push_back("kind hook");
        return false;
    }
    bool hitTest(int, int) override
    {
        journal->push_back("kind hit");
        return true;
    }
    void Draw(juce::Graphics&) override { journal->push_back("kind paint"); }

    // Not owned. The hook, the hit test and Draw dereference it without a check, so it has to be
    // set before any of them runs.
    Journal* journal = nullptr;
    bool gateOpen = true;
};

// A mixin that records every call and gives the answers the test sets.
template <int N>
class RecordingMixin : public SliderFeature {
public:
    // The comma operator runs Note first and then yields the field, so the call is in the journal
    // whatever the answer is.
    bool HitTest(int, int) { return Note("hit"), hit; }
    void Paint(juce::Graphics&) { Note("paint"); }
    bool HandleMouseHook(int, const juce::MouseEvent&, int&) { return Note("hook"), takesMouse; }
    float GetDragSensitivity(const juce::MouseEvent&, int) { return Note("sensitivity"), sensitivity; }
    // The second member is true for any answer, so a combined value that arrives with reanchor
    // false did not come from a mixin.
    CombinedValue CombineValue(float, float, int) { return Note("combine"), CombinedValue{combined, true}; }
    // Text and popup position are not journaled; their test compares values only.
    std::string GetValueText(float) override { return text; }
    juce::Point<int> GetPopupPosition() override { return popup; }

    Journal* journal = nullptr;
    bool hit = true;
    bool takesMouse = false;
    float sensitivity = ISlider::kNoSensitivity;
    float combined = -1.0f;
    std::string text;
    juce::Point<int> popup{INT_MAX, INT_MAX};

private:
    void Note(const char* what) { journal->push_back(std::string(what) + " " + std::to_string(N)); }
};

struct RecordingTag {
    static constexpr std::string_view kTypeName = "recording";
};

}  // namespace

// A specialisation has to be declared in a namespace that encloses the primary template, which is
// why the unnamed namespace is closed around it. It must also come before the composed class is
// first instantiated, or the all-false defaults would be used.
template <int N>
struct SliderFeatureTraits<RecordingMixin<N>> {
    static constexpr bool hitTest = true;
    static constexpr bool paint = true;
    static constexpr bool mouseHook = true;
    // RecordingMixin has no HandleWheel, so this flag stays false; the true flags match the
    // methods it does have.
    static constexpr bool wheelHook = false;
    static constexpr bool dragSensitivity = true;
    static constexpr bool combineValue = true;
    static constexpr bool parameterChanged = false;
    static constexpr bool repaintOnReport = false;
    static constexpr bool collectParameters = false;
    static constexpr bool attributes = false;
    static constexpr bool reader = false;
};

namespace {

using Composed = SliderComposer<RecordingKind, RecordingTag, RecordingMixin<1>, RecordingMixin<2>>;

class SliderFolds : public Testing::SliderTest {
protected:
    SliderFolds()
    {
        // The kind and both mixins each have a member called journal, so the base has to be picked
        // explicitly; the plain name would be ambiguous on the composed slider.
        static_cast<RecordingKind&>(slider).journal = &journal;
        First().journal = &journal;
        Second().journal = &journal;
    }
    RecordingMixin<1>& First() { return slider; }
    RecordingMixin<2>& Second() { return slider; }
    juce::MouseEvent Event() { return EventAt(slider, {1, 1}, {1, 1}); }

    // Declared before the slider so that it is destroyed after it, since the parts keep pointers
    // to it.
    Journal journal;
    Composed slider{"composed", ISliderAttribute{}, &generator, {1}};
};

TEST_F(SliderFolds, CombineValueTakesTheFirstAnswerOtherThanMinusOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float first;
        float second;
        float result;
        bool secondAsked;
    };
    // In the last case both mixins decline with -1, and the result is base plus delta: 0.1 + 0.2 =
    // 0.3, without reanchoring. NaN differs from -1, so it counts as an answer and the second
    // mixin is not asked.
    const Case cases[] = {{-1.0f, 0.5f, 0.5f, true},
                          {-0.5f, 0.7f, -0.5f, false},
                          {nan, 0.7f, nan, false},
                          {-1.0f, -1.0f, 0.3f, true}};
    for (const Case& c : cases) {
        journal.clear();
        First().combined = c.first;
        Second().combined = c.second;
        const CombinedValue combined = slider.CombineValue(0.1f, 0.2f, 1);
        // NaN is unequal to itself, so a float comparison would fail even on the right result.
        if (std::isnan(c.result))
            EXPECT_TRUE(std::isnan(combined.value));
        else
            EXPECT_FLOAT_EQ(combined.value, c.result) << c.first << " " << c.second;
        EXPECT_EQ(combined.reanchor, c.first != -1.0f || c.second != -1.0f);
        EXPECT_EQ(journal.size(), c.secondAsked ? 2u : 1u) << c.first;
    }
}

TEST_F(SliderFolds, FirstSensitivityOtherThanTheNeutralOneWins)
{
    // Only exactly 1000 passes the question on: -1000 from the first mixin is taken as its answer,
    // and the journal then holds one entry.
    const std::tuple<float, float, float, std::size_t> cases[] = {{1000.0f, 0.3f, 0.3f, 2},
                                                                  {0.2f, 0.3f, 0.2f, 1},
                                                                  {1000.0f, 1000.0f, 1000.0f, 2},
                                                                  {-1000.0f, 0.3f, -1000.0f, 1}};
    for (const auto& [first, second, result, asked] : cases) {
        journal.clear();
        First().sensitivity = first;
        Second().sensitivity = second;
        EXPECT_FLOAT_EQ(slider.GetDragSensitivity(Event(), 1), result);
        EXPECT_EQ(journal.size(), asked);
    }
}

TEST_F(SliderFolds, LastPopupPositionAndValueTextWin)
{
    EXPECT_EQ(slider.GetPopupPosition(), juce::Point<int>(INT_MAX, INT_MAX));
    EXPECT_EQ(slider.GetValueText(0.5f), "0.50");  // the main parameter's text
    slider.SetPopupPosition({7, 8});
    EXPECT_EQ(slider.GetPopupPosition(), juce::Point<int>(7, 8));

    // The mixin's position now beats the {7, 8} set on the slider itself.
    First().popup = {1, 2};
    First().text = "first";
    EXPECT_EQ(slider.GetPopupPosition(), juce::Point<int>(1, 2));
    EXPECT_EQ(slider.GetValueText(0.5f), "first");
    // Only INT_MAX in both coordinates means no position. Here y is 4, so the pair counts as an
    // answer and replaces {1, 2}.
    Second().popup = {INT_MAX, 4};
    Second().text = "second";
    EXPECT_EQ(slider.GetPopupPosition(), juce::Point<int>(INT_MAX, 4));
    EXPECT_EQ(slider.GetValueText(0.5f), "second");
}

TEST_F(SliderFolds, EveryHitTestRuns)
{
    // The first mixin's refusal decides the result, yet the second is still called: the hit tests
    // are not short-circuited.
    First().hit = false;
    EXPECT_FALSE(slider.hitTest(1, 1));
    EXPECT_THAT(journal, ElementsAre("kind hit", "hit 1", "hit 2"));
}

TEST_F(SliderFolds, WholeBoundsHitAsksNobody)
{
    First().hit = false;
    slider.SetAttributeValue("alpha-hit-test", false);
    EXPECT_TRUE(slider.hitTest(1, 1));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SliderFolds, FirstMixinThatTakesTheMouseEndsTheHook)
{
    int paramId = 1;
    First().takesMouse = true;
    EXPECT_TRUE(slider.HandleMouseHook(ISlider::kPress, Event(), paramId));
    EXPECT_THAT(journal, ElementsAre("hook 1"));

    journal.clear();
    // When no mixin takes the mouse, the kind's own hook runs last and its false becomes the
    // result.
    First().takesMouse = false;
    EXPECT_FALSE(slider.HandleMouseHook(ISlider::kPress, Event(), paramId));
    EXPECT_THAT(journal, ElementsAre("hook 1", "hook 2", "kind hook"));
}

TEST_F(SliderFolds, ClosedKindGateRunsOnlyTheKindsHook)
{
    int paramId = 1;
    // The first mixin would take the mouse if asked, so the false result shows that the closed
    // gate skips the mixins.
    First().takesMouse = true;
    static_cast<RecordingKind&>(slider).gateOpen = false;
    EXPECT_FALSE(slider.HandleMouseHook(ISlider::kPress, Event(), paramId));
    EXPECT_THAT(journal, ElementsAre("kind hook"));
}

TEST_F(SliderFolds, KindPaintsFirstUnlessHiddenByTheDisplayState)
{
    juce::Image image(juce::Image::ARGB, 4, 4, true);
    juce::Graphics g(image);
    slider.Draw(g);
    EXPECT_THAT(journal, ElementsAre("kind paint", "paint 1", "paint 2"));

    journal.clear();
    // A display state of 1 drops the kind's painting only; the mixins still paint in their order.
    slider.mDisplayState = 1;
    slider.Draw(g);
    EXPECT_THAT(journal, ElementsAre("paint 1", "paint 2"));
}

TEST_F(SliderFolds, NamesAndTableComeFromKindAndTag)
{
    EXPECT_EQ(slider.GetViewType(), "recordingkind");
    EXPECT_EQ(slider.GetFeatureType(), "recording");
    EXPECT_EQ(slider.GetAttributesTable().GetName(), "recordingkind");
    EXPECT_EQ(slider.GetAttributeValue("type").AsString(), "recording");
    // The second slider is a temporary that lives until the end of this statement. Equal addresses
    // show that the table belongs to the class and not to the instance.
    EXPECT_EQ(&slider.GetAttributesTable(), &Composed("other", {}, &generator, {1}).GetAttributesTable());
    EXPECT_EQ(First().GetSlider(), &slider);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
