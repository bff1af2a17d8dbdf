/*
 * Builds text sliders from XML snippets over test parameters and checks the text they show, the
 * values they write, the state of their editor and the pixels they draw. A test fills
 * generator.setups[1] first, then calls Make, and afterwards reads what the slider wrote through
 * Parameter(). Presses and keys are handed straight to the components, so no window is needed. The
 * editor reports its changes through the message loop, which is why Type drains it after each key.
 */
#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"
#include "jucevelmaralib/src/widgets/sliders/testing/TextSliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// A feature that records the presses its mouse hook sees.
class PressRecordingFeature : public SliderFeature {
public:
    // Counts presses alone and returns false, as TextSlider's own hook does, so that counting does
    // not change how the event is handled.
    bool HandleMouseHook(int kind, const juce::MouseEvent&, int&)
    {
        if (kind == ISlider::kPress)
            ++presses;
        return false;
    }
    int presses = 0;
};

struct PressRecordingTag {
    static constexpr std::string_view kTypeName = "pressrecording";
};

}  // namespace

// The unnamed namespace is closed around these two specializations, because a template can only be
// specialized in a namespace that encloses it. They must also stand before the first use of the
// composed slider.
template <>
inline constexpr bool kSliderPartBuilt<PressRecordingFeature> = true;

// Inherits the traits of WithNoFeature and changes the mouse hook alone, the one thing this
// feature has.
template <>
struct SliderFeatureTraits<PressRecordingFeature> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool mouseHook = true;
};

namespace {

using DeclarativeUI::Test::ErrorOf;

const juce::Colour kTextWhite(0xFFFFFFFF);
const juce::Colour kTextRed(0xFFFF0000);

MappingTools::MappedRange Range(float minimum, float maximum)
{
    MappingTools::MappedRange range;
    range.mMin = minimum;
    range.mMax = maximum;
    return range;
}

// A LC_NUMERIC whose decimal separator is a comma for the test's process, made with localedef in a
// temporary folder; "C" again afterwards.
class CommaDecimalLocale {
public:
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing, and deleting, one folder.
    CommaDecimalLocale()
        : mFolder(std::filesystem::temp_directory_path() /
                  ("textslider-locale-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(mFolder);
        const std::string command = "localedef -i de_DE -f UTF-8 '" + (mFolder / "de_DE.UTF-8").string() +
                                    "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());  // 1 for mere warnings
        ::setenv("LOCPATH", mFolder.c_str(), 1);
        // LOCPATH has to be set by now, or setlocale would not look in the new folder. The result
        // of this call, not the exit status of localedef, decides whether the locale counts as
        // made; on failure the old locale stays in force.
        mActive = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    // Leaves the locale before its files are deleted, so later tests format numbers with a point
    // again.
    ~CommaDecimalLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(mFolder);
    }
    bool IsActive() const { return mActive; }

private:
    std::filesystem::path mFolder;
    bool mActive = false;
};

// Hides the support class of the same name, so that TEST_F below picks this one with its extra
// helpers.
class TextSliderTest : public Testing::TextSliderTest {
protected:
    // Draws into a cleared, transparent image, so a pixel with alpha 0 is one that the slider did
    // not touch.
    static juce::Image Render(TextSlider& slider)
    {
        juce::Image image(juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
        juce::Graphics g(image);
        slider.Draw(g);
        return image;
    }
    // Presses, types the text and, unless it is empty, the key; then lets the editor's messages
    // arrive.
    void Type(TextSlider& slider, const std::string& text, std::optional<juce::KeyPress> then = std::nullopt)
    {
        // The press gives the slider its focus mark; without it keyPressed would not pass the
        // first character to the editor.
        Press(slider, {5.0f, 5.0f});
        for (const char c : text) {
            // Chosen anew for each character: the first goes to the slider, and once the drained
            // text change has opened the editor, the rest go to the editor, as the keyboard focus
            // would send them.
            juce::Component& target = slider.IsEditing() ? static_cast<juce::Component&>(slider.GetEditor())
                                                         : slider;
            target.keyPressed(juce::KeyPress(c, {}, static_cast<juce::juce_wchar>(c)));
            Drain();
        }
        if (then) {
            // Sent to the editor even if it never opened; the slider then ignores a Return, since
            // it is not editing.
            slider.GetEditor().keyPressed(*then);
            Drain();
        }
    }
    static juce::KeyPress Return() { return juce::KeyPress(juce::KeyPress::returnKey); }
    // Valid only after Make, which has the generator create parameter 1; at() throws before that.
    Testing::SliderParameter& Parameter() { return *generator.made.at(1); }
};

TEST_F(TextSliderTest, TheFactoryMakesTheKindWithItsTable)
{
    TextSlider& slider = Make(R"(<textslider param="p" precision-displayed="2"/>)");
    EXPECT_EQ(slider.GetAttributesTable().GetName(), "textslider");
    EXPECT_EQ(slider.GetAttributeValue("precision-displayed").ToInt(), 2);
    slider.SetAttributeValue("unit", AttributeValue(std::string("dB")));
    EXPECT_EQ(slider.GetAttributeValue("unit").AsString(), "dB");
    // The tag name decides the class: type="fader" with a fader size still gives a TextSlider.
    const auto fader = CreateSlider(&Element(R"(<textslider param="p" type="fader" fader-size="10"/>)"), "F",
                                    nullptr, &shared, LibrarySliderTagSet());
    EXPECT_NE(dynamic_cast<TextSlider*>(fader.get()), nullptr);
}

TEST_F(TextSliderTest, TheValueTextFollowsTheDisplayRules)
{
    struct Case {
        const char* attributes;
        float value;
        Testing::ParameterSetup setup;
        const char* expected;
    };
    const Testing::ParameterSetup plain;
    Testing::ParameterSetup dB;
    dB.unit = "dB";
    // Maps 0.7 to 7, which tells a mapped text ("7.000") from an unmapped one ("0.500" for 0.5).
    Testing::ParameterSetup semitones;
    semitones.unit = "semitones";
    semitones.range = Range(0.0f, 10.0f);
    // Three items lie at 0, 0.5 and 1, so a value of 0.5 reads "Mid" and 1 reads "High".
    Testing::ParameterSetup items;
    items.items = {"Low", "Mid", "High"};
    // A range across 0 gives small negative levels: 0.49 maps to -10 + 0.49 * 20 = -0.2.
    Testing::ParameterSetup level;
    level.unit = "dB";
    level.range = Range(-10.0f, 10.0f);
    // Brings a ready-made value text, which the tooltip rows show in place of the number, with its
    // unit shortened or set in for the @.
    Testing::ParameterSetup described;
    described.valueText = "12 semitones";
    described.unit = "semitones";
    const Case cases[] = {
        {R"(display-tooltip="1" use-shortened-unit="1")", 0.5f, described, "12 st"},
        {R"(display-tooltip="1" show-standard-tooltip="Pitch @")", 0.5f, described, "Pitch 12 semitones"},
        {R"(text-for-value="0.5;Center" display-unit="1")", 0.5f, dB, "Center"},
        {R"(text-for-value="0.5;Center" display-unit="1")", 0.51f, dB, "0.510 dB"},
        {R"(text-for-value="0.5;A" text-for-value="1/2;B")", 0.5f, plain, "B"},
        {R"(display-unit="1" use-shortened-unit="1")", 0.7f, semitones, "7.000 st"},
        {R"(display-unit="1")", 0.7f, semitones, "7.000 semitones"},
        {R"(use-shortened-unit="1" text-for-value="0.7;7 semitones")", 0.7f, semitones, "7 semitones"},
        {R"(use-shortened-unit="1" display-unit="1" text-for-value="0.7;7 semitones")", 0.7f, semitones,
         "7 st"},
        {R"(display-param-text="1" display-unit="1" unit="Hertz" use-shortened-unit="1")", 0.25f, plain,
         "0.25 Hz"},
        {R"(display-mapping="0")", 0.5f, semitones, "0.500"},
        {R"(display-mapping="0" text-prefix="x")", 0.5f, plain, "x0.500"},
        {R"(display-mapping="0" reverse="1" precision-displayed="1")", 0.25f, plain, "0.8"},
        {R"(display-mapping="0" display-unit="1")", 0.5f, dB, "0.500"},
        {"", 1.0f, items, "High"},
        {R"(display-unit="1" unit="x")", 0.5f, items, "Mid x"},
        {R"(precision-displayed="0")", 0.7f, semitones, "7"},
        // A level just below 0 that rounds to 0 reads without a sign; one that does not keeps it.
        {R"(precision-displayed="1" display-unit="1")", 0.4999999f, level, "0.0 dB"},
        {R"(precision-displayed="1" display-unit="1")", 0.49f, level, "-0.2 dB"},
    };
    for (const Case& c : cases) {
        // The whole setup is replaced before Make, so nothing from the row before carries over.
        generator.setups[1] = c.setup;
        generator.setups[1].value = c.value;
        TextSlider& slider = Make(std::string(R"(<textslider param="p" )") + c.attributes + "/>");
        EXPECT_EQ(slider.GetText(), c.expected) << c.attributes << " at " << c.value;
    }
}

TEST_F(TextSliderTest, NumbersUseAPointWhateverTheLocale)
{
    // Declared first so that it lives until the end of the test; the locale must hold while the
    // sliders format and parse.
    const CommaDecimalLocale locale;
    if (!locale.IsActive())
        GTEST_SKIP() << "no comma-decimal locale can be made here";
    // Proves that the C library really writes a comma now; otherwise the checks below would pass
    // without testing anything.
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    ASSERT_STREQ(text, "0,5") << "the locale's decimal separator is a comma";

    generator.setups[1].value = 0.25f;
    generator.setups[1].range = Range(0.0f, 10.0f);
    EXPECT_EQ(Make(R"(<textslider param="p"/>)").GetText(), "2.500");
    EXPECT_EQ(Make(R"(<textslider param="p" display-mapping="0"/>)").GetText(), "0.250");
    TextSlider& slider = Make(R"(<textslider param="p"/>)");
    // Typing goes through the parser as well: 4.5 of 0 to 10 is 0.45, whereas a parser that waited
    // for a comma would stop at 4 and write 0.4.
    Type(slider, "4.5", Return());
    ASSERT_FALSE(Parameter().writes.empty());
    EXPECT_FLOAT_EQ(Parameter().writes.back(), 0.45f);
}

TEST_F(TextSliderTest, TheTextFollowsTheParameterAndTheDisplayMappingSlot)
{
    generator.setups[1].value = 0.5f;
    TextSlider& slider = Make(R"(<textslider param="p"/>)");
    // Changing the test parameter tells the slider nothing; the text follows once
    // UpdateViewFromModel is called for parameter 1.
    Parameter().value = 0.25f;
    slider.UpdateViewFromModel(1);
    EXPECT_EQ(slider.GetText(), "0.250");
    DeclarativeUI::Testing::CallSlot<void(int)>(slider, "DisplayMapping", 0);
    Parameter().value = 0.25f;
    EXPECT_EQ(slider.GetText(), "0.250");
    // A range of 0 to 10 makes the two rules differ: 0.5 reads "0.500" unmapped and "5.000"
    // mapped. In the first half of the test both read the same.
    generator.setups[1].range = Range(0.0f, 10.0f);
    TextSlider& ranged = Make(R"(<textslider param="p" display-mapping="0"/>)");
    EXPECT_EQ(ranged.GetText(), "0.500");
    DeclarativeUI::Testing::CallSlot<void(int)>(ranged, "DisplayMapping", 1);
    EXPECT_EQ(ranged.GetText(), "5.000") << "the slot shows the new rule at once";
}

// Messages are compared in full, so their wording is part of what the reader promises. The last
// case goes beyond the largest int, which has to be refused rather than wrapped to some other
// precision.
TEST_F(TextSliderTest, TheReaderRefusesBadDescriptions)
{
    EXPECT_EQ(ErrorOf([&] { Make(R"(<textslider param="p" text-for-value="0.5 Center"/>)"); }),
              "text-for-value attribute malformed in T. Should be 'value_in_float;text'.");
    EXPECT_EQ(ErrorOf([&] { Make(R"(<textslider param="p" display-arrows="1"/>)"); }),
              "T: Attribute (arrows-color) required not defined");
    EXPECT_EQ(ErrorOf([&] { Make(R"(<textslider param="p" precision-displayed="3000000000"/>)"); }),
              "attribute precision-displayed too big: 3000000000 (max 2147483647)");
}

// One item with other characters, such as "2 dB", makes the whole list non-numeric, and so does an
// empty list. A single number counts as increasing.
TEST_F(TextSliderTest, NumericItemsAreTheOnesMadeOfDigitsSignsAndPoints)
{
    struct Case {
        std::vector<std::string> items;
        bool numeric;
        int order;
    };
    const Case cases[] = {
        {{"1", "2", "4", "8"}, true, TextSlider::kIncreasing},
        {{"8", "4", "2", "-1.5"}, true, TextSlider::kDecreasing},
        {{"10", "5", "20"}, true, TextSlider::kUnordered},
        {{"7"}, true, TextSlider::kIncreasing},
        {{"1", "2 dB"}, false, TextSlider::kIncreasing},
        {{}, false, TextSlider::kUnordered},
    };
    for (const Case& c : cases) {
        generator.setups[1].items = c.items;
        TextSlider& slider = Make(R"(<textslider param="p"/>)");
        EXPECT_EQ(slider.AreItemsNumeric(), c.numeric) << c.items.size();
        // The order is checked for numeric lists alone; in the other rows it is just a filler.
        if (c.numeric) {
            EXPECT_EQ(slider.GetItemOrder(), c.order) << c.items.size();
        }
    }
}

// Numeric items in order take the first one that reaches the typed number: 3 in 1, 2, 4, 8 picks
// 4, index 2 of 3, so 2/3 is written; in 8, 4, 2, 1 it picks 2, also index 2. Unordered items need
// an exact match. Other items take the number as an index, held within the list. Without items it
// is a value of the range, 7 of 10 giving 0.7.
TEST_F(TextSliderTest, ReturnWritesTheTypedItemOrValue)
{
    struct Case {
        std::vector<std::string> items;
        const char* attributes;
        const char* typed;
        std::optional<float> written;  // none: nothing written, the editor stays open
    };
    // Past the last item, 9 gives the last one; a lone item gives 0 whatever is typed; "." reads
    // as 0. The rows with reverse write the same as those without, because the typed value belongs
    // to the parameter and not to the slider's position.
    const Case cases[] = {
        {{"1", "2", "4", "8"}, "", "3", 2.0f / 3.0f},
        {{"1", "2", "4", "8"}, "", "9", 1.0f},
        {{"8", "4", "2", "1"}, "", "3", 2.0f / 3.0f},
        {{"10", "5", "20"}, "", "5", 0.5f},
        {{"10", "5", "20"}, "", "6", std::nullopt},
        {{"off", "on"}, "", "1", 1.0f},
        {{"off", "on"}, "", "-3", 0.0f},
        {{"only"}, "", "5", 0.0f},
        {{}, "", "7", 0.7f},
        {{}, R"(reverse="1")", "7", 0.7f},
        {{"off", "on"}, R"(reverse="1")", "1", 1.0f},
        {{}, "", ".", 0.0f},
    };
    for (const Case& c : cases) {
        // Reset first, since only the items and the range are set per row.
        generator.setups[1] = {};
        generator.setups[1].items = c.items;
        generator.setups[1].range = Range(0.0f, 10.0f);
        TextSlider& slider = Make(std::string(R"(<textslider param="p" )") + c.attributes + "/>");
        Type(slider, c.typed, Return());
        const std::string label = std::string(c.typed) + " " + c.attributes;
        if (c.written) {
            ASSERT_FALSE(Parameter().writes.empty()) << label;
            EXPECT_NEAR(Parameter().writes.back(), *c.written, 1e-6f) << label;
            EXPECT_FALSE(slider.IsEditing()) << label;
        } else {
            // With no matching item the typed text must survive, so that the user can correct it.
            EXPECT_TRUE(Parameter().writes.empty()) << label;
            EXPECT_TRUE(slider.IsEditing()) << label;
            EXPECT_EQ(slider.GetEditor().getText(), c.typed) << label;
        }
    }
}

TEST_F(TextSliderTest, TheEditorOpensOnAnEditingKeyAndTakesSixCharactersOfNumbers)
{
    TextSlider& slider = Make(R"(<textslider param="p"/>)");
    // The seventh character is dropped, not the first: the editor keeps "123456".
    Type(slider, "1234567");
    EXPECT_TRUE(slider.IsEditing());
    EXPECT_EQ(slider.GetEditor().getText(), "123456");
    EXPECT_TRUE(slider.GetEditor().isVisible());
    EXPECT_EQ(slider.GetEditor().getBounds(), slider.Text().GetBounds().getSmallestIntegerContainer());
    EXPECT_FALSE(slider.GetTextDisplay()) << "the value text gives way to the editor";

    // Escape has to undo everything that opening did: the value text returns, the focus mark and
    // the typed text go, and the parameter is not written.
    slider.GetEditor().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    Drain();
    EXPECT_FALSE(slider.IsEditing());
    EXPECT_FALSE(slider.IsFocused());
    EXPECT_TRUE(slider.GetTextDisplay());
    EXPECT_TRUE(Parameter().writes.empty());
    EXPECT_EQ(slider.GetEditor().getText(), "");

    // The press focuses the slider again, then the letter takes the path in keyPressed that calls
    // SetEditing(false), which is why the focus mark is gone too.
    Type(slider, "a");
    EXPECT_FALSE(slider.IsEditing()) << "a letter is a slider key";
    EXPECT_FALSE(slider.IsFocused());
}

// The mouse hook returns before it marks the focus, so the key that follows goes to the base class
// instead of the editor.
TEST_F(TextSliderTest, WithoutKeyboardEditingNoPressFocusesAndNoKeyEdits)
{
    TextSlider& slider = Make(R"(<textslider param="p" kbd-editable="0"/>)");
    Type(slider, "5");
    EXPECT_FALSE(slider.IsFocused());
    EXPECT_FALSE(slider.IsEditing());
}

TEST_F(TextSliderTest, ALongStillPressOpensTheEditorEmptyWithTheOption)
{
    TextSlider& slider = Make(R"(<textslider param="p" show-text-editor-on-click="1"/>)");
    // Builds the release by hand to choose how long the press lasted. Both positions are equal, so
    // it counts as still, and the start time is arbitrary because only the difference matters.
    const auto releaseAfter = [&](int ms) {
        const juce::Time down(1000000);
        slider.mouseDown(EventAt(slider, {5.0f, 5.0f}, {5.0f, 5.0f}));
        slider.mouseUp(juce::MouseEvent(
            juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
            &slider, &slider, down + juce::RelativeTime::milliseconds(ms), {5.0f, 5.0f}, down, 1, false));
    };
    // The two lengths lie on either side of the limit of 133 ms in mouseUp. The first press leaves
    // the slider focused but not editing.
    releaseAfter(100);
    EXPECT_FALSE(slider.IsEditing());
    releaseAfter(200);
    EXPECT_TRUE(slider.IsEditing());
    EXPECT_EQ(slider.GetEditor().getText(), "");
}

TEST_F(TextSliderTest, APressOnTheValueTextDoesNotReachTheFeatures)
{
    using Composed = SliderComposer<TextSlider, PressRecordingTag, PressRecordingFeature>;
    // Made through the composer and not through Make, so the size, the layout call and the pointer
    // control have to be supplied here.
    const auto made = Composed::Create(&Element(R"(<textslider param="p"/>)"), "T", nullptr, &shared);
    auto& composed = dynamic_cast<Composed&>(*made);
    composed.setSize(100, 20);
    composed.UpdateAfterChildrenLoading();
    // The value text covers the left half only: the press at x 10 falls inside it and the one at x
    // 80 outside, where the feature sees it.
    composed.Text().SetRelativeBounds({0.0f, 0.0f, 50.0f, 20.0f});
    composed.SetPointerControl(pointer);
    Press(composed, {10.0f, 10.0f});
    EXPECT_EQ(composed.presses, 0);
    Press(composed, {80.0f, 10.0f});
    EXPECT_EQ(composed.presses, 1);
}

TEST_F(TextSliderTest, SpansGrowFromTheCentreAlongTheBottom)
{
    TextSlider& slider = Make(R"(<textslider param="p"/>)", 100, 20);
    juce::Image image(juce::Image::ARGB, 100, 20, true);
    {
        // Lives in a block of its own so that drawing has ended before the pixels are read.
        juce::Graphics g(image);
        // Length 1 fills x 50 to 99 and the mirrored bar x 1 to 50; the pixels at 75 and 25 lie
        // well inside them.
        slider.DrawValueSpan(g, 0.0f, 1.0f, kTextRed, 1.0f, true);
    }
    // e = 4: rows 15-18; the mirrored half is 2 thick: rows 17-18.
    EXPECT_EQ(image.getPixelAt(75, 16), kTextRed);
    EXPECT_EQ(image.getPixelAt(75, 14).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(25, 17), kTextRed);
    EXPECT_EQ(image.getPixelAt(25, 16).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(75, 19).getAlpha(), 0) << "one pixel above the bottom edge";
}

TEST_F(TextSliderTest, FuzzyBandsAreGradientBarsBetweenTheirEnds)
{
    TextSlider& slider = Make(R"(<textslider param="p" fuzzy-marker-span="1"/>)", 100, 20);
    juce::Image image(juce::Image::ARGB, 100, 20, true);
    {
        juce::Graphics g(image);
        // The band runs from 20 to 60 of 100 pixels, so 40 lies within it and 10 and 70 on either
        // side. Equal alphas at both ends make the gradient a single colour, which allows an exact
        // comparison.
        slider.DrawValueBand(g, {0.2f, 0.6f, 0.4f, 1.0f, 1.0f}, kTextRed, 1.0f, 1.0f);
    }
    EXPECT_EQ(image.getPixelAt(40, 17), kTextRed);
    EXPECT_EQ(image.getPixelAt(10, 17).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(70, 17).getAlpha(), 0);
}

TEST_F(TextSliderTest, TheArrowGlyphTakesTheRightEdgeAndNarrowsTheText)
{
    TextSlider& slider = Make(
        R"(<textslider param="p" display-arrows="1" arrows-color="FFFF0000" arrows-size="-1"/>)", 100, 20);
    // The text gives up the 10 pixels at the right that the glyph needs.
    EXPECT_EQ(slider.Text().GetBounds(), juce::Rectangle<float>(0.0f, 0.0f, 90.0f, 20.0f));
    const juce::Image image = Render(slider);
    // Starts at the image's width, meaning that no red pixel was found; the check below for less
    // than 100 therefore fails if nothing is drawn. The thresholds of 128 leave out faint edge
    // pixels.
    int leftmost = 100;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.getPixelAt(x, y).getRed() > 128 && image.getPixelAt(x, y).getAlpha() > 128)
                leftmost = std::min(leftmost, x);
    EXPECT_GE(leftmost, 80);
    EXPECT_LT(leftmost, 100) << "the glyph is drawn";
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(slider, "SetArrowsColor",
                                                               std::string("nocolour"));
    // This colour has alpha 0, and DrawValueText skips the glyph for such a colour.
    EXPECT_EQ(slider.GetArrowsColour().getARGB(), 0x00FFFFFFu);
}

TEST_F(TextSliderTest, AValueMarkerSliderShowsASecondValueTextInTheLowerHalf)
{
    // Counts pixels, not rows, that are clearly red in the rows from the first up to, but not
    // including, the second.
    const auto redRows = [](const juce::Image& image, int from, int to) {
        int count = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += image.getPixelAt(x, y).getRed() > 100 && image.getPixelAt(x, y).getAlpha() > 100 ? 1
                                                                                                          : 0;
        return count;
    };
    const auto drawMarker = [](TextSlider& slider) {
        // A small font keeps the text within the 10 rows of the lower half.
        slider.Text().SetFontSize(9.0f);
        juce::Image image(juce::Image::ARGB, 100, 20, true);
        juce::Graphics g(image);
        // The last argument is the id of the parameter, passed as a float; the position before it
        // has no effect on the drawing.
        slider.DrawValueMarker(g, 0.0f, kTextRed, 1.0f, 1.0f);
        return image;
    };
    TextSlider& marked = Make(R"(<textslider param="p" value-marker="1"/>)", 100, 20);
    // The height is (20 + 1) / 2 without integer rounding, half a pixel more than the 10 that
    // DrawValueText uses for its brackets.
    EXPECT_FLOAT_EQ(marked.Text().GetBounds().getHeight(), 10.5f);
    const juce::Image image = drawMarker(marked);
    EXPECT_EQ(redRows(image, 0, 10), 0);
    EXPECT_GT(redRows(image, 10, 20), 0);
    // Without value-marker DrawValueMarker returns at once and the image stays empty.
    EXPECT_EQ(redRows(drawMarker(Make(R"(<textslider param="p"/>)", 100, 20)), 0, 20), 0);
}

TEST_F(TextSliderTest, TheHoverTextColourAppliesWhileTheHoverLookKeepsTheNormalOne)
{
    const XmlNode& element = Element(R"(<textslider param="p" text-color-hover="FF00FF00"/>)");
    TextSlider& slider = Make(R"(<textslider param="p"/>)");
    // Reads the attributes again from another element, so the state of the hover look before the
    // reading can be chosen: untouched here, with a colour of its own below.
    slider.ReadExtraAttributes(element, nullptr, shared);
    EXPECT_EQ(slider.HoverDrawable().Text().GetTextColour(), juce::Colour(0xFF00FF00));
    TextSlider& own = Make(R"(<textslider param="p"/>)");
    own.HoverDrawable().SetTextColour(kTextRed);
    own.ReadExtraAttributes(element, nullptr, shared);
    // A colour set on the hover look before the reading wins over text-color-hover.
    EXPECT_EQ(own.HoverDrawable().Text().GetTextColour(), kTextRed);
}

TEST_F(TextSliderTest, AFocusedSliderShowsCornerBrackets)
{
    TextSlider& slider = Make(R"(<textslider param="p"/>)", 100, 20);
    slider.Text().SetTextColour(kTextWhite);
    // No characters, so a painted pixel can only come from the brackets.
    slider.Text().SetText("");
    EXPECT_EQ(Render(slider).getPixelAt(0, 1).getAlpha(), 0);
    Press(slider, {50.0f, 10.0f});
    const juce::Image image = Render(slider);
    // At a height of 20 the arms are 3 long, so (0, 1) and (99, 18) lie on upright arms and (50,
    // 1) between two brackets. The line is centred on the slider's edge and covers about half of
    // the pixel, so the checks ask for some alpha and not for the full colour.
    EXPECT_GT(image.getPixelAt(0, 1).getAlpha(), 0);
    EXPECT_GT(image.getPixelAt(99, 18).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(50, 1).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
