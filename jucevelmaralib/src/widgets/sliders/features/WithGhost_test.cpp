/*
 * Runs the ghost feature on a slider base that records spans instead of painting them, so start,
 * length and colour can be compared as numbers. Make builds the slider and Paint draws it into a
 * throwaway image; spans pile up in the recorder from one Paint to the next. The repaint test uses
 * Build instead, to compare a ghost with a plain slider.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithGhost.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// Records the spans it is asked to draw.
class SpanRecorder : public ISlider {
public:
    using ISlider::ISlider;
    void DrawValueSpan(juce::Graphics&, float start, float length, juce::Colour colour, float, bool) override
    {
        spans.push_back({start, length, colour});
    }
    struct Span {
        float start;
        float length;
        juce::Colour colour;
    };
    std::vector<Span> spans;
};

struct GhostTag {
    static constexpr std::string_view kTypeName = "ghost";
};

using Ghost = SliderComposer<SpanRecorder, GhostTag, WithGhost>;

class GhostTest : public Testing::SliderTest {
protected:
    Ghost& Make(const std::string& element)
    {
        made = Ghost::Create(&Element(element), "T", nullptr, &shared);
        // Points into the object that made owns, so another Make leaves references to the earlier
        // slider dangling.
        composed = &dynamic_cast<Ghost&>(*made);
        composed->setSize(20, 100);
        return *composed;
    }
    void Paint()
    {
        juce::Image image(juce::Image::ARGB, 20, 100, true);
        juce::Graphics g(image);
        composed->Draw(g);
    }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
    Ghost* composed = nullptr;
};

TEST_F(GhostTest, TheSpanRunsFromTheValueToTheReportedValue)
{
    generator.setups[1].value = 0.3f;
    Ghost& ghost = Make(R"(<slider param="p"/>)");
    Paint();
    EXPECT_TRUE(ghost.spans.empty()) << "nothing is reported yet";
    // Reports 0.7 while the parameter itself stays at 0.3, which opens the gap the span has to
    // fill.
    ghost.ParamValueChanged(1, 0.7f);
    Paint();
    ASSERT_EQ(ghost.spans.size(), 1u);
    EXPECT_FLOAT_EQ(ghost.spans[0].start, 0.3f);
    EXPECT_FLOAT_EQ(ghost.spans[0].length, 0.4f);
    EXPECT_EQ(ghost.spans[0].colour, juce::Colour(0x3FFFFFFFu));
}

TEST_F(GhostTest, TheColourComesFromTheElementOrItsStyle)
{
    shared.styles["look"].node = &Element(R"(<style ghost-color="FF00FF00"/>)");
    EXPECT_EQ(Make(R"(<slider param="p" predefined-style="look"/>)").GetGhostColour(),
              juce::Colour(0xFF00FF00u));
    // The element's own colour wins over the one in its style.
    EXPECT_EQ(Make(R"(<slider param="p" predefined-style="look" ghost-color="FFFF0000"/>)").GetGhostColour(),
              juce::Colour(0xFFFF0000u));
}

TEST_F(GhostTest, AReportRepaintsOnlyAGhost)
{
    for (const char* type : {"ghost", ""}) {
        ISlider& slider = Build(std::string(R"(<slider param="p" type=")") + type + R"("/>)");
        // Attached after the build, so repaints during construction are not counted.
        auto& counter = DeclarativeUI::Testing::RepaintCounter::AttachTo(slider);
        slider.ParamValueChanged(1, 0.7f);
        EXPECT_EQ(slider.mLastReportedValue, 0.7f) << type;
        // Both sliders store the report, but just the one with a type name may repaint.
        EXPECT_EQ(counter.count > 0, *type != '\0') << type;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
