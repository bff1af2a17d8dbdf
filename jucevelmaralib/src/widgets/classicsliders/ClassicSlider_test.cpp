/*
 * Drives a Slider with simulated mouse events, clock ticks and element attributes, and checks what
 * reaches the parameter, the pointer control, the log and the rendered pixels. Most tests put a
 * starting value into generator.setups, build the slider with Make and then read the writes and
 * gestures that the fake parameter recorded, through P(). The setup has to be filled before the
 * slider is built, because the parameter takes its starting value from it. Later changes to the
 * fake's value are made directly on it and followed by UpdateViewFromModel, so that the slider
 * looks again.
 */
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;

// The fixture carries the name that the tests are listed under; the class being tested is Slider.
class ClassicSlider : public Testing::ClassicSliderTest {
protected:
    // A slider on parameter "p" (id 1) made from the element's attributes, sized and loaded.
    std::unique_ptr<Slider> Make(const std::string& attributes, int width = 20, int height = 200)
    {
        // Every slider made here is titled "K", which is the name the expected error and log texts
        // below contain. The MIDI manager is null, so these tests run without one.
        auto slider =
            Slider::Create(&Element("<knob param=\"p\" " + attributes + "/>"), "K", nullptr, &shared);
        // The size is set before loading, and the pointer control last, so a drag made afterwards
        // is recorded in pointer.journal.
        slider->setSize(width, height);
        slider->UpdateAfterChildrenLoading();
        slider->SetPointerControl(pointer);
        return slider;
    }
    // Looks the parameter up on every call, so after a second Make it returns the newest one, with
    // an empty list of writes. at() throws if no slider has asked for id 1 yet.
    Testing::SliderParameter& P() { return *generator.made.at(1); }
};

TEST_F(ClassicSlider, DragsMoveByFixedPixelRanges)
{
    // One drag from a fixed press point to "to", with the last value it should write.
    struct Case {
        const char* attributes;
        int width;
        juce::Point<float> to;
        juce::ModifierKeys mods;
        float expected;
    };
    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    // All rows start at 0.2. Moving up 100 px adds 100 / 250 = 0.4 and gives 0.6, while Ctrl adds
    // 100 / 4000 = 0.025 and gives 0.225. With fine-tune off, Ctrl changes nothing. Moving down
    // 200 px would give -0.6 and is held at 0, and the circular row moves up 250 px, a full range.
    for (const Case& c : {
             Case{"style=\"kVerticalBar\"", 20, {10, 0}, {}, 0.6f},      // 100 px of 250
             Case{"style=\"kVerticalBar\"", 20, {10, 0}, ctrl, 0.225f},  // fine: 100 px of 4000
             Case{"style=\"kVerticalBar\" fine-tune=\"false\"", 20, {10, 0}, ctrl, 0.6f},
             Case{"style=\"kHorizontalFader\" follow-mouse=\"true\"", 200, {150, 100}, {}, 0.45f},  // 50 of
                                                                                                    // 200
             Case{"style=\"kVerticalBar\"", 20, {10, 300}, {}, 0.0f},                     // limited at 0
             Case{"style=\"kVerticalBar\" circular=\"true\"", 20, {10, -150}, {}, 0.2f},  // 1.2 wraps to 0.2
         }) {
        generator.setups[1].value = 0.2f;
        auto slider = Make(c.attributes, c.width);
        // The 200 px wide slider is the horizontal row, so it is pressed at x = 100 and dragged
        // along x; the others are pressed at x = 10 and dragged along y.
        Drag(*slider, {c.width == 200 ? 100.0f : 10.0f, 100}, {c.to}, c.mods);
        // An assertion, not an expectation, since back() on an empty list is undefined.
        ASSERT_FALSE(P().writes.empty()) << c.attributes;
        EXPECT_NEAR(P().writes.back(), c.expected, 1e-5) << c.attributes;
        EXPECT_THAT(P().gestures, ElementsAre("begin", "end")) << c.attributes;
    }
}

TEST_F(ClassicSlider, EachDragEventMovesFromThePreviousOne)
{
    generator.setups[1].value = 0.5f;
    auto slider = Make("style=\"kVerticalBar\"");
    // 25 px is 0.1 of the 250 px range, so the value goes 0.5, 0.6, 0.7 and back to 0.6. If each
    // event were added to the previous result as a distance from the press, the second would give
    // 0.8.
    Drag(*slider, {10, 100}, {{10, 75}, {10, 50}, {10, 75}});
    EXPECT_THAT(P().writes, ElementsAre(FloatEq(0.6f), FloatEq(0.7f), FloatEq(0.6f)));
    // The pointer goes back onto the value: a margin of 10 px at each end of 200 (0.6 of 180 above the lower
    // one).
    EXPECT_THAT(pointer.journal, ElementsAre("begin", "end 10, 82"));
}

TEST_F(ClassicSlider, AnIgnoredDragLeavesTheValueToTheListenersAndUnboundedDragCanBeOff)
{
    generator.setups[1].value = 0.5f;
    // Unbounded dragging is switched off by the attribute so that the first half can show an empty
    // pointer journal, and on again by the setter for the second.
    auto slider = Make("style=\"kVerticalFader\" unbounded-drag=\"0\"");
    EXPECT_FALSE(slider->IsUnboundedDrag());
    slider->SetDragIgnored(true);
    // On a fader this press would normally make the value jump, so the empty list of writes covers
    // the press as well as the drag.
    Drag(*slider, {10, 190}, {{10, 50}});  // a press far from the cursor, then a drag
    EXPECT_THAT(P().writes, IsEmpty());
    EXPECT_THAT(P().gestures, ElementsAre("begin", "end")) << "the press still holds a gesture";
    EXPECT_THAT(pointer.journal, IsEmpty());
    slider->SetDragIgnored(false);
    slider->SetUnboundedDrag(true);
    Drag(*slider, {10, 100}, {{10, 75}});
    EXPECT_FALSE(P().writes.empty());
    EXPECT_EQ(pointer.journal.front(), "begin");
}

TEST_F(ClassicSlider, AReleaseEndsOnlyTheUnboundedMovementItsPressBegan)
{
    generator.setups[1].value = 0.5f;
    auto slider = Make("style=\"kVerticalBar\" unbounded-drag=\"0\"");
    // The last argument leaves the button down, so that the setting can change before the release
    // is sent by hand.
    Drag(*slider, {10, 100}, {{10, 80}}, {}, false);
    slider->SetUnboundedDrag(true);  // handed over during the press
    // The release must go by what the press started, not by the current setting; otherwise an
    // "end" without a "begin" would move the pointer.
    slider->mouseUp(EventAt(*slider, {10, 80}, {10, 100}, {}));
    EXPECT_THAT(pointer.journal, IsEmpty()) << "the pointer stays where the user left it";
}

TEST_F(ClassicSlider, ASteppedDragNeedsATenthOfTheRangePerStepAndTwoStepsToggleOnAClick)
{
    generator.setups[1].value = 0.5f;
    auto slider = Make("style=\"kVerticalBar\"");
    // Five steps lie 1 / 4 = 0.25 apart, so a single step up from 0.5 is 0.75.
    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "SetNbDiscretizationSteps", 5);
    Drag(*slider, {10, 100}, {{10, 80}}, {}, false);
    EXPECT_THAT(P().writes, IsEmpty()) << "20 px is 0.08 of the range";
    // 30 px is 0.12 of the range, past the threshold of 0.1, and moves one step. The drag before
    // it ended without a release, yet its 20 px are not carried over: together they would make
    // 0.2, enough for two steps.
    Drag(*slider, {10, 100}, {{10, 70}});
    EXPECT_THAT(P().writes, ElementsAre(FloatEq(0.75f)));

    generator.setups[1].value = 0.0f;
    // The second slider gets a parameter of its own, so the writes checked below hold nothing from
    // the first.
    auto toggle = Make("");
    DeclarativeUI::Testing::CallSlot<void(int)>(*toggle, "SetNbDiscretizationSteps", 2);
    // A drag with no points is a press and a release in place. With two steps this flips the
    // value, from 0 to 1 and then back to 0.
    Drag(*toggle, {10, 100}, {});
    Drag(*toggle, {10, 100}, {});
    EXPECT_THAT(P().writes, ElementsAre(1.0f, 0.0f));
}

TEST_F(ClassicSlider, FadersJumpToAPressOutsideTheirCursor)
{
    struct Case {
        int cursorSize;
        float y;
        std::vector<float> writes;
    };
    // The value 0.5 puts the cursor's centre at y = 100 of 200, and a cursor of 20 px reaches 10
    // px either way, so 92 is inside it. A press at 60 writes (200 - 60) / 200 = 0.7, measured
    // over the full height and not over the cursor's travel. With a cursor size of 0 there is no
    // jump.
    for (const Case& c : {Case{20, 92, {}},  // within 10 px of the value 0.5
                          Case{20, 60, {0.7f}}, Case{0, 60, {}}}) {
        generator.setups[1].value = 0.5f;
        auto slider =
            Make("style=\"kVerticalFader\" fader-cursor-size=\"" + std::to_string(c.cursorSize) + "\"");
        // Just the press is sent, so a value written here cannot come from a drag or a release.
        slider->mouseDown(EventAt(*slider, {10, c.y}, {10, c.y}));
        EXPECT_EQ(P().writes, c.writes) << c.cursorSize << " at " << c.y;
    }
}

TEST_F(ClassicSlider, ACoarseDragKeepsTheFineDigitsUntilACtrlDoubleClick)
{
    generator.setups[1].value = 0.37f;
    auto slider = Make("style=\"kVerticalBar\" mapping-precision=\"1\" mapping-precision-finetune=\"2\"");
    Drag(*slider, {10, 100}, {{10, 75}, {10, 50}});
    // Rounded to one digit, 0.37 is 0.4, which leaves a residue of 0.37 - 0.4 = -0.03. The drag
    // moves the rounded value to 0.5 and 0.6, and the residue is added back, giving 0.47 and 0.57.
    EXPECT_NEAR(slider->GetFineResidue(), -0.03f, 1e-6);
    ASSERT_EQ(P().writes.size(), 2u);
    EXPECT_NEAR(P().writes[0], 0.47f, 1e-5);
    EXPECT_NEAR(P().writes[1], 0.57f, 1e-5);

    // Puts the starting value back without recording a write, so the next entry comes from the
    // double-click.
    P().value = 0.37f;
    // With Ctrl the double-click rounds 0.37 to the coarse 0.4 and drops the residue, instead of
    // going to the default.
    slider->mouseDoubleClick(EventAt(*slider, {10, 10}, {10, 10}, juce::ModifierKeys::ctrlModifier));
    EXPECT_NEAR(P().writes.back(), 0.4f, 1e-6);
    EXPECT_EQ(slider->GetFineResidue(), 0.0f);
    std::string text;
    slider->GetParamValueAsString(text, -1);
    EXPECT_EQ(text, "0.4");
}

TEST_F(ClassicSlider, ADoubleClickResetsAResettableParameterToItsDefault)
{
    // Setup takes the value and then the default; the false on the next line marks parameter 2 as
    // one that cannot be reset.
    generator.setups[1] = Setup(0.8f, 0.25f);
    generator.setups[2] = Setup(0.8f, 0.25f, false);
    // The reversed style must not turn the default round: 0.25 is written in both cases, not 0.75.
    for (const char* attributes : {"", "style-reverse=\"true\""}) {
        auto slider = Make(attributes);
        slider->mouseDoubleClick(EventAt(*slider, {10, 10}, {10, 10}));
        EXPECT_THAT(P().writes, ElementsAre(0.25f)) << attributes;
    }
    // Parameter "a" has id 2, so its writes are read from the generator and not through P(), which
    // is fixed to id 1.
    auto locked = Slider::Create(&Element(R"(<knob param="a"/>)"), "K", nullptr, &shared);
    locked->mouseDoubleClick(EventAt(*locked, {10, 10}, {10, 10}));
    EXPECT_THAT(generator.made.at(2)->writes, IsEmpty());
}

TEST_F(ClassicSlider, AReleaseReturnsToTheDefaultInTenTicksOfTheResetDuration)
{
    generator.setups[1] = Setup(0.8f, 0.0f);
    auto slider = Make("style=\"kVerticalBar\" automatic-reset-ms=\"100\"");
    // A click without movement is enough, since the release is what starts the return.
    Drag(*slider, {10, 100}, {});
    // 100 ms in ten ticks makes one tick every 10 ms, each moving a tenth of the distance: 0.8 /
    // 10 = 0.08, so 0.72 and then 0.64. The check asks for at least two writes and leaves the
    // exact number of ticks within 50 ms open.
    clock.Advance(50);
    ASSERT_GE(P().writes.size(), 2u);
    EXPECT_NEAR(P().writes[0], 0.72f, 1e-6);
    EXPECT_NEAR(P().writes[1], 0.64f, 1e-6);
    // By now 250 ms have passed, well beyond the reset time. Exactly ten writes show that the
    // ticking stops, and the exact comparison with 0 shows that the last write carries no rounding
    // error from the steps.
    clock.Advance(200);
    ASSERT_EQ(P().writes.size(), 10u);
    EXPECT_EQ(P().writes.back(), 0.0f);
}

TEST_F(ClassicSlider, TheStripFrameFollowsTheValue)
{
    WriteImage("knob_64.png", 4, 4, kRed);
    generator.setups[1].value = 0.5f;
    // The 64 in the file name gives the number of frames. Frames count from 1, so the value 1
    // shows frame 64 and not 63.
    auto slider = Make("image=\"knob_64.png\"");
    EXPECT_EQ(slider->GetImageNb(), 64);
    EXPECT_EQ(slider->GetFrameIndex(), 33);
    P().value = 1.0f;
    slider->UpdateViewFromModel(1);
    EXPECT_EQ(slider->GetFrameIndex(), 64);

    // With three frames, frame n of dial_3.png lies in a file of its own with n added to the name.
    // The value 0.5 picks frame 2, dial_32.png, the green one; red would mean the base file or
    // frame 1.
    WriteImage("dial_3.png", 4, 4, kRed);
    WriteImage("dial_31.png", 4, 4, kRed);
    WriteImage("dial_32.png", 4, 4, kGreen);
    WriteImage("dial_33.png", 4, 4, kBlue);
    P().value = 0.5f;
    auto dial = Make("image=\"dial_3.png\"", 8, 8);
    EXPECT_EQ(Testing::Render(*dial).getPixelAt(4, 4), kGreen);
}

TEST_F(ClassicSlider, AFaderCursorTravelsTheHeightLessItsOwn)
{
    WriteImage("cursor.png", 40, 20, kRed);
    struct Case {
        const char* attributes;
        float value;
        juce::Rectangle<int> cursor;
    };
    // A cursor of 20 px in a height of 200 travels 180 px, so its top is at 180 for the value 0
    // and at 0 for the value 1. With shift-px 10 the cursor is 10 px narrower and slides sideways
    // by those 10 px as the value rises.
    for (const Case& c :
         {Case{"", 0.0f, {0, 180, 40, 20}}, Case{"", 1.0f, {0, 0, 40, 20}},
          Case{"shift-px=\"10\"", 0.0f, {0, 180, 30, 20}}, Case{"shift-px=\"10\"", 1.0f, {10, 0, 30, 20}}}) {
        generator.setups[1].value = c.value;
        auto slider =
            Make(std::string("style=\"kVerticalFader\" image=\"cursor.png\" ") + c.attributes, 40, 200);
        EXPECT_EQ(slider->GetFaderCursorBounds(c.value, slider->GetImageFromAttribute("image")), c.cursor)
            << c.attributes << " at " << c.value;
        const juce::Image painted = Testing::Render(*slider);
        EXPECT_EQ(painted.getPixelAt(c.cursor.getCentreX(), c.cursor.getCentreY()), kRed);
        // Looks 10 px beyond the cursor's inner edge, at y = 30 when it is at the top and y = 170
        // when it is at the bottom. A transparent pixel there shows that the image was not
        // stretched over the slider.
        EXPECT_EQ(painted.getPixelAt(c.cursor.getCentreX(), c.value > 0.5f ? 30 : 170).getAlpha(), 0);
    }
}

TEST_F(ClassicSlider, BarsFillFromTheirOriginWithinTheirInnerWidth)
{
    struct Case {
        const char* attributes;
        float value;
        int width;
        int height;
        juce::Rectangle<int> band;
    };
    // The bands are in pixels. An inner width of 0.5 in 20 px leaves 10 px, centred from x = 5.
    // With the origin at 0.5 and the value 0.25, a 100 px bar fills from x = 25 to 50, between the
    // two and not from the edge.
    for (const Case& c :
         {Case{"style=\"kVerticalBar\" inner-width=\"0.5\"", 0.5f, 20, 100, {5, 50, 10, 50}},
          Case{"style=\"kHorizontalBar\" origin=\"0.5\"", 0.25f, 100, 10, {25, 0, 25, 10}},
          Case{"origin=\"0.5\"", 0.75f, 20, 100, {0, 25, 20, 25}},
          // The glyph's band starts at half its width: centred only for 0.5.
          Case{"style=\"kDraggableIcon\" inner-width=\"0.5\"", 0.5f, 20, 100, {5, 0, 10, 50}},
          Case{"style=\"kDraggableIcon\" inner-width=\"0.4\"", 0.5f, 20, 100, {4, 0, 8, 50}}}) {
        generator.setups[1].value = c.value;
        auto slider = Make(c.attributes, c.width, c.height);
        slider->Foreground().SetColour(kRed);
        slider->Background().SetColour(kBlue);
        const juce::Image painted = Testing::Render(*slider);
        // Compares every pixel both ways: one in the band that is not red fails, and so does a red
        // one outside it.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (c.band.contains(x, y) != (painted.getPixelAt(x, y) == kRed))
                    ADD_FAILURE() << c.attributes << ": pixel " << x << ", " << y;
    }
}

TEST_F(ClassicSlider, ASingleImageFaderGivesUpAlphaHitTestingOnce)
{
    Velmara::Testing::LogCapture log{"gui"};
    // Built without Make, because the attribute has to be set between creation and loading.
    auto slider =
        Slider::Create(&Element(R"(<knob param="p" style="kVerticalFader"/>)"), "K", nullptr, &shared);
    slider->SetAttributeValue("alpha-hit-test", AttributeValue(true));
    slider->UpdateAfterChildrenLoading();
    // The second load repeats the situation that was logged, and the log must still hold a single
    // line.
    slider->UpdateAfterChildrenLoading();
    EXPECT_TRUE(slider->IsAlphaHitTestDisabled());
    EXPECT_THAT(
        log.LinesWith("The Fader/Bar slider K with only one image should have the attribute alpha-hit-test "
                      "to 0. The fader/bar is not supported in the hittest."),
        ::testing::SizeIs(1));
}

// An element's own range starts from the default mapping, "linear", which "mapping" replaces.
TEST_F(ClassicSlider, AnOwnRangeWithoutMappingIsLinear)
{
    EXPECT_EQ(Slider::DefaultMappingName(), "linear");
    // X(2) squares the normalised value, so the middle is 0.5 * 0.5 * 10 = 2.5 where linear gives
    // 5. Its raw string needs the delimiter x, since the text itself contains a bracket followed
    // by a quote, which would end a plain one.
    const struct {
        const char* element;
        float middle;  // the value at half the normalised range
    } cases[] = {
        {R"(<knob mapping-min="0" mapping-max="10" style="kVerticalBar"/>)", 5.0f},
        {R"(<knob mapping="linear" mapping-min="0" mapping-max="10" style="kVerticalBar"/>)", 5.0f},
        {R"x(<knob mapping="X(2)" mapping-min="0" mapping-max="10" style="kVerticalBar"/>)x", 2.5f},
    };
    for (const auto& c : cases) {
        const auto range = Slider::ReadSliderAttributes(&Element(c.element), shared).mappedRange;
        ASSERT_TRUE(range.has_value()) << c.element;
        EXPECT_NEAR(range->ToValue(0.5f), c.middle, 1e-4) << c.element;
    }
    // Without mapping-min and mapping-max the element has no range of its own, and the optional
    // stays empty.
    EXPECT_FALSE(
        Slider::ReadSliderAttributes(&Element(R"(<knob style="kVerticalBar"/>)"), shared).mappedRange);
}

TEST_F(ClassicSlider, TheReaderTakesTheFrameCountFromTheFileNameAndRefusesAKnobWithout)
{
    WriteImage("pad.png", 4, 4, kRed);
    WriteImage("knob_2.png", 4, 4, kRed);
    // The count comes from the digits at the end of the file name, whatever directory stands
    // before it. An explicit image-nb wins over the name, as the next check shows.
    EXPECT_EQ(Slider::ReadSliderAttributes(&Element(R"(<knob image="a/knob_64.png"/>)"), shared).imageNb, 64);
    EXPECT_EQ(
        Slider::ReadSliderAttributes(&Element(R"(<knob image="knob_64.png" image-nb="8"/>)"), shared).imageNb,
        8);
    // A bar may use an image without a frame count and reports 0. The same image on the default
    // knob style throws, because a knob needs its frames.
    EXPECT_EQ(
        Slider::ReadSliderAttributes(&Element(R"(<knob image="pad.png" style="kVerticalBar"/>)"), shared)
            .imageNb,
        0);
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf(
                  [&] { Slider::ReadSliderAttributes(&Element(R"(<knob image="pad.png"/>)"), shared); }),
              "Attribute (image-nb) required not defined");
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make(R"(image="missing.png" style="kVerticalBar")"); }),
              "Can't find image missing.png for slider K");
    // Giving one end of the range makes the other end required.
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make(R"(mapping-min="0")"); }),
              "Attribute (mapping-max) required not defined");
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make(R"(discrete-value-offset="1")"); }),
              "The slider attribute discrete-value-offset can be used only for discrete parameters.");
    // An inner width outside 0 to 1 is replaced by the full width on both sides: -0.5 becomes 1
    // and not 0.
    for (const char* width : {"1.5", "-0.5"})
        EXPECT_EQ(Make(std::string("inner-width=\"") + width + "\"")->GetInnerWidth(), 1.0f) << width;

    Velmara::Testing::LogCapture log{"description"};
    EXPECT_EQ(Make(R"(style="kDial")")->GetStyle(), Slider::kRotaryKnob);
    EXPECT_THAT(log.LinesWith("unknown style :kDial, set it to default value kRotaryKnob"),
                ::testing::SizeIs(1));
}

TEST_F(ClassicSlider, TheDraggableTextShowsAndTakesTheItemNumber)
{
    // Five items lie 0.25 apart, and the offset of 1 makes the numbers shown run from 1 to 5 where
    // the indices run from 0 to 4.
    generator.setups[1].items = {"a", "b", "c", "d", "e"};
    auto slider = Make(R"(style="kDraggableText" discrete-value-offset="1")", 40, 20);
    std::string text;
    slider->GetParamValueAsString(text, -1);
    EXPECT_EQ(text, "1");
    EXPECT_EQ(slider->GetText(), "a");
    P().value = 1.0f;
    slider->UpdateViewFromModel(1);
    slider->GetParamValueAsString(text, -1);
    EXPECT_EQ(text, "5");
    EXPECT_EQ(slider->GetText(), "e");

    juce::TextEditor& editor = *slider->GetValueEditor();
    slider->ShowValueEditor(true);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.getText(), "5");
    // The typed number has the offset taken off again: 3 is index 2, and 2 / 4 gives the 0.5
    // written.
    editor.setText("3");
    slider->textEditorReturnKeyPressed(editor);
    EXPECT_THAT(P().writes, ElementsAre(0.5f));
    EXPECT_FALSE(editor.isVisible());

    slider->ShowValueEditor(true);
    editor.setText("x");
    ::testing::internal::CaptureStdout();
    // Text that is no number prints the exception's name, writes nothing and still closes the
    // editor. The unchanged list holds the one write from before.
    slider->textEditorReturnKeyPressed(editor);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "std::invalid_argument\n");
    EXPECT_THAT(P().writes, ElementsAre(0.5f));
    EXPECT_FALSE(editor.isVisible());
}

// A discrete parameter that counts more values than it names.
class ShortNamesGenerator : public Testing::SliderParameterGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView*) override
    {
        // Claims five items whatever the list of names holds, which makes the index and the names
        // disagree.
        struct ShortNames : Testing::SliderParameter {
            using SliderParameter::SliderParameter;
            int GetNbItems() const override { return 5; }
        };
        auto* parameter = new ShortNames(static_cast<int>(paramId), setups[static_cast<int>(paramId)]);
        // Keeps a plain pointer for the test to read; nothing in this generator deletes the
        // parameter.
        made[static_cast<int>(paramId)] = parameter;
        return parameter;
    }
};

TEST_F(ClassicSlider, TheDraggableTextShowsNothingPastTheNamesOfItsParameter)
{
    // Declared before the slider, so it is destroyed after it. Its parameter has to be read
    // through shortNames.made, as P() looks into the fixture's own generator.
    ShortNamesGenerator shortNames;
    shortNames.setups[1] = Setup(0.9f, 0.0f);
    shortNames.setups[1].items = {"a", "b", "c"};
    shared.controllerGenerator = &shortNames;
    std::unique_ptr<Slider> slider;
    // Of five values, 0.9 falls on index 4, but there are just three names, so the text must be
    // empty and nothing may throw. Later 0.3 falls on index 1, which is "b".
    ASSERT_NO_THROW(slider = Make(R"(style="kDraggableText")", 40, 20));
    EXPECT_EQ(slider->GetText(), "");
    shortNames.made.at(1)->value = 0.3f;
    slider->UpdateViewFromModel(1);
    EXPECT_EQ(slider->GetText(), "b");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
