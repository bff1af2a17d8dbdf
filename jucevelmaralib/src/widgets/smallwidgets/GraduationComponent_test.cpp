/*
 * Checks the mark computation by itself on hand-made ranges, then the component built from XML,
 * through its marks, painted pixels, label text and build errors. Linear supplies the ranges, and
 * Texts turns marks into short strings, so that a mismatch prints as readable text and float noise
 * does not matter.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "basictools/math/mapping/MappingFactory.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An inverted range has its maximum at normalised 0, which makes ComputeGraduations walk downwards
// in value.
MappingTools::MappedRange Linear(float min, float max, bool inverted = false)
{
    MappingTools::MappedRange range;
    range.SetMapping(MappingTools::CreatePotardMapping("linear"));
    range.mMin = min;
    range.mMax = max;
    range.mInverted = inverted;
    return range;
}

// "position:value" of each graduation.
std::vector<std::string> Texts(const GraduationMarks& marks)
{
    std::vector<std::string> texts;
    // Rounding to whole pixels and hundredths hides float error. A graduation of -64 at position
    // 80 reads "80:-6400"; one of 0.5 with factor 100 has the value 50 and reads "50:5000".
    for (const Graduation& graduation : marks.graduations)
        texts.push_back(std::to_string(static_cast<int>(std::lround(graduation.position))) + ":" +
                        std::to_string(std::lround(graduation.value * 100.0f)));
    return texts;
}

struct MarksCase {
    const char* what;
    MappingTools::MappedRange range;
    GraduationSteps steps;
    GraduationAxis axis;
    std::vector<std::string> graduations;  // "position:value x 100"
};

TEST(GraduationMarks, GraduationsOfAScale)
{
    // Where minDistance is not set, the default of 15 pixels applies. In the second case 0.15 lies
    // exactly 15 pixels from the start and is dropped, since a graduation must be farther than
    // that; 0.3 and 0.6 stay, and 0.9, 10 pixels from the end, is removed in favour of the end. In
    // the dB case the first multiple of 12 after -64 is -60, 4 pixels on, which passes the lowered
    // distance of 3.
    const MarksCase cases[] = {
        {"every step from the bottom up",
         Linear(0, 1),
         {.step = 0.1f},
         {0, 300, false},
         {"300:0", "270:10", "240:20", "210:30", "180:40", "150:50", "120:60", "90:70", "60:80", "30:90",
          "0:100"}},
        {"too close ones dropped, and the one before the end",
         Linear(0, 1),
         {.step = 0.15f},
         {0, 100, false},
         {"100:0", "70:30", "40:60", "0:100"}},
        {"the factor scales the labels",
         Linear(0, 1),
         {.step = 0.5f, .factor = 100.0f},
         {0, 100, true},
         {"0:0", "50:5000", "100:10000"}},
        {"an inverted range starts at its maximum",
         Linear(0, 1, true),
         {.step = 0.5f},
         {0, 100, false},
         {"100:100", "50:50", "0:0"}},
        {"a padded dB range",
         Linear(-64, 12),
         {.step = 12.0f, .minDistance = 3.0f},
         {4, 76, false},
         {"80:-6400", "76:-6000", "64:-4800", "52:-3600", "40:-2400", "28:-1200", "16:0", "4:1200"}},
    };
    for (const MarksCase& c : cases) {
        EXPECT_THAT(Texts(ComputeGraduations(c.range, c.steps, c.axis)),
                    testing::ElementsAreArray(c.graduations))
            << c.what;
    }
}

TEST(GraduationMarks, SubGraduationsFollowTheStartAndEachGraduationBeyondTheirDistance)
{
    // The fifth sub-step after the start would fall on the graduation at 0.5 and is left out, so
    // 50 and 100 are missing from the positions below. Neighbours are 10 pixels apart, above the
    // default least distance of 5.
    const GraduationMarks marks =
        ComputeGraduations(Linear(0, 1), {.step = 0.5f, .subStep = 0.1f}, {0, 100, true});
    EXPECT_THAT(Texts(marks), ElementsAre("0:0", "50:50", "100:100"));
    std::vector<int> positions;
    for (const float p : marks.subGraduations)
        positions.push_back(static_cast<int>(std::lround(p)));
    EXPECT_THAT(positions, ElementsAre(10, 20, 30, 40, 60, 70, 80, 90));
    EXPECT_THAT(ComputeGraduations(Linear(0, 1), {.step = 0.5f}, {0, 100, true}).subGraduations, IsEmpty());
}

class GraduationComponentTest : public Testing::SmallWidgetsTest {};

TEST_F(GraduationComponentTest, ARightJustifiedScaleDrawsItsTicksAtTheRightEdge)
{
    // A width of 30 and ticks 6 long put them on x 24 to 29. Labels are off so that text can't
    // colour the tested pixels.
    auto& scale = BuildOne<GraduationComponent>(
        R"(<graduation title="S" x="0" y="0" w="30" h="100" mapping-min="-60" mapping-max="0" mapping-precision="0" graduation-step="30"
               graduation-line-width="6" graduation-color="ffff0000" text-justify="r" draw-text="0"/>)",
        "S");
    EXPECT_THAT(Texts(scale.GetMarks()), ElementsAre("100:-6000", "50:-3000", "0:0"));
    const juce::Image image = Paint(scale);
    EXPECT_EQ(image.getPixelAt(29, 50), juce::Colour(0xffff0000u));
    EXPECT_EQ(image.getPixelAt(24, 50), juce::Colour(0xffff0000u));
    EXPECT_EQ(image.getPixelAt(23, 50).getAlpha(), 0) << "ticks six pixels long";
    EXPECT_EQ(image.getPixelAt(2, 50).getAlpha(), 0) << "nothing at the left edge";
    // The label text is available with drawing off; precision 0 leaves no decimals.
    EXPECT_EQ(scale.LabelOf(scale.GetMarks().graduations[1]), "-30");
}

TEST_F(GraduationComponentTest, TheRangeFollowsTheLayout)
{
    auto& scale = BuildOne<GraduationComponent>(
        R"(<graduation title="S" x="0" y="0" w="30" h="100" graduation-step="0.5" style="top-to-bottom"/>)",
        "S");
    // The build laid the scale out at a height of 100. An end at 200 shows that resizing computes
    // the marks anew, and the values 0 to 100 show the default range of 0 to 1.
    scale.setSize(30, 200);
    EXPECT_THAT(Texts(scale.GetMarks()), ElementsAre("0:0", "100:50", "200:100"));
}

TEST_F(GraduationComponentTest, BadAttributesFailTheBuild)
{
    // Parameter 1 has to exist, so that the second case gets past the lookup and fails on the
    // mapping given beside it.
    model.Add(1);
    const std::pair<const char*, const char*> cases[] = {
        {R"(style="upwards")", "Graduation component S: unknown style 'upwards'."},
        {R"(param="1" mapping-min="-10")", "Graduation component S: can't define mapping-type, mapping-min "
                                           "or mapping-max if param is defined."},
    };
    for (const auto& [attributes, message] : cases)
        EXPECT_THAT(BuildError(std::string(R"(<graduation title="S" x="0" y="0" w="30" h="100" )") +
                               attributes + "/>"),
                    HasSubstr(message))
            << attributes;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
