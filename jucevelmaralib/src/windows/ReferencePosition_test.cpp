/*
 * Checks how alignment texts become codes, how a pop-up is placed against its reference, and how
 * XML attributes fill a ReferencePosition. The placement tests share a fixture with fixed sizes,
 * so each expected pixel can be worked out by hand. They read the result back from x and y, which
 * hold pixels after ComputeAlignedPosition but fractions of the parent after a successful
 * InitRefPosition.
 */
#include "jucevelmaralib/src/windows/ReferencePosition.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

TEST(ReferenceAlignmentText, CodesOfTheAxisParts)
{
    // A code is the sum of its axis parts: TOLI is 1 + 16 = 17 and BOLO is 3 + 8 = 11. The parts
    // may come in either order, as LOTO shows, and an axis left out stays centred at 0. BX gives 4
    // although its second letter is neither O nor I.
    const struct {
        const char* text;
        std::int32_t code;
    } cases[] = {
        {"0", 128}, {"C", 0},   {"CC", 0},  {"TO", 1},  {"TI", 2},    {"BO", 3},   {"BX", 4},    {"LO", 8},
        {"LI", 16}, {"RI", 24}, {"RO", 32}, {"TOC", 1}, {"TOLI", 17}, {"CRO", 32}, {"BOLO", 11}, {"LOTO", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReferencePosition::ParseReferenceAlignment(c.text), c.code) << c.text;
}

TEST(ReferenceAlignmentText, BadTextsNameTheOffendingPart)
{
    // A text of two valid-length parts has only its bad part quoted, as ZI in TOZI; one of odd
    // length, such as TOL or TOLIB, is quoted whole.
    const struct {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"", ""}, {"T", "T"}, {"TOL", "TOL"}, {"XO", "XO"}, {"TOZI", "ZI"}, {"TOLIB", "TOLIB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { ReferencePosition::ParseReferenceAlignment(c.text); }),
                  std::string("bad alignment syntax for reference position: \"") + c.quoted + "\"")
            << c.text;
}

// A 500 x 400 parent holding a panel at (50, 50) whose child, the reference, lies at (150, 100)
// within it (200, 150 in the parent), 100 x 50; the pop-up is 60 x 40.
class ReferencePlacement : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    // The reference sits in the panel and not directly in the parent, so the expected places hold
    // only if its bounds are converted to the parent's coordinates; its own bounds would give 150,
    // 100.
    ReferencePlacement()
    {
        parent.setSize(500, 400);
        parent.addAndMakeVisible(panel);
        panel.setBounds(50, 50, 400, 300);
        panel.addAndMakeVisible(reference);
        reference.setBounds(150, 100, 100, 50);
        parent.addChildComponent(popup);
        popup.setSize(60, 40);
        position.references["ref"] = &reference;
        position.referenceName = "ref";
    }

    juce::Point<float> Aligned(const char* text, int padding = 0)
    {
        position.alignment = ReferencePosition::ParseReferenceAlignment(text);
        position.paddingX = padding;
        position.paddingY = padding;
        position.ComputeAlignedPosition(popup);
        return {position.x, position.y};
    }

    SmartComponent parent{"parent"};
    juce::Component panel;
    juce::Component reference;
    SmartComponent popup{"popup"};
    ReferencePosition position;
};

TEST_F(ReferencePlacement, EveryAlignmentPlacesThePopupAgainstTheReference)
{
    // C centres on both axes: x = 200 + (100 - 60) / 2 = 220 and y = 150 + (50 - 40) / 2 = 155. TO
    // ends at the reference's top, 150 - 40 = 110. LI lines up the right edges, 300 - 60 = 240,
    // and RI the left edges, 200.
    const struct {
        const char* text;
        float x;
        float y;
    } cases[] = {
        {"C", 220, 155},  {"TO", 220, 110},   {"TI", 220, 160},  {"BO", 220, 200},
        {"BI", 220, 150}, {"LO", 140, 155},   {"LI", 240, 155},  {"RI", 200, 155},
        {"RO", 300, 155}, {"TOLI", 240, 110}, {"TOC", 220, 110},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Aligned(c.text), juce::Point<float>(c.x, c.y)) << c.text;
}

TEST_F(ReferencePlacement, PaddingIsScaledWithThePopup)
{
    DeclarativeUI::Testing::FixedScale scale(2.0f);
    popup.SetScaleProvider(&scale);
    // Padding 5 at scale 2 counts as 10 pixels and moves the pop-up towards the reference: TOLO
    // goes from (140, 110) to (150, 120), BORO from (300, 200) to (290, 190).
    EXPECT_EQ(Aligned("TOLO", 5), juce::Point<float>(150, 120));
    EXPECT_EQ(Aligned("BORO", 5), juce::Point<float>(290, 190));
    // The scale is local to this test while the pop-up belongs to the fixture and outlives it, so
    // the pointer must be cleared here.
    popup.SetScaleProvider(nullptr);
}

TEST_F(ReferencePlacement, APlaceOutsideTheParentIsClampedAndThenFits)
{
    popup.setSize(300, 40);
    reference.setBounds(300, 100, 100, 50);  // centre 400 in the parent
    // Centring asks for 400 - 150 = 250, but a pop-up 300 wide can start at 200 at most in a
    // parent 500 wide. InitRefPosition accepts that place, since 200 + 300 just reaches the edge,
    // and stores 200 / 500 = 0.4.
    EXPECT_EQ(Aligned("C").x, 200.0f);
    position.InitRefPosition(popup);
    EXPECT_FLOAT_EQ(position.x, 0.4f);
}

TEST_F(ReferencePlacement, WithoutAlignmentThePopupGoesJustAboveTheReference)
{
    // The untouched x and y of -1 count as not given, so the pop-up takes the reference's left
    // edge, 200, and the top 150 - 40 = 110.
    position.InitRefPosition(popup);
    EXPECT_FLOAT_EQ(position.x, 200.0f / 500.0f);
    EXPECT_FLOAT_EQ(position.y, 110.0f / 400.0f);
    EXPECT_FALSE(position.explicitPosition);
}

TEST_F(ReferencePlacement, ExplicitCoordinatesBecomeFractionsOfTheParent)
{
    parent.setSize(400, 200);
    position.x = 100;
    position.y = 50;
    position.InitRefPosition(popup);
    EXPECT_FLOAT_EQ(position.x, 0.25f);
    EXPECT_FLOAT_EQ(position.y, 0.25f);
    EXPECT_TRUE(position.explicitPosition);
}

TEST_F(ReferencePlacement, AnUnknownReferenceLeavesEverythingAlone)
{
    position.referenceName = "other";
    position.x = 100;
    position.InitRefPosition(popup);
    EXPECT_EQ(position.x, 100.0f);
    EXPECT_FALSE(position.explicitPosition);
}

TEST_F(ReferencePlacement, PlacesThatDoNotFitFailAndStayInPixels)
{
    // 450 + 60 = 510 exceeds the parent's width of 500, and 370 + 40 = 410 its height of 400. One
    // negative coordinate is enough to fail, even when the other fits.
    const struct {
        float x, y;
        const char* message;
    } cases[] = {
        {-5, 10, "Component not well positionned - x:-5.000000"},
        {450, 10, "Component too large - x:450.000000 w:60 pw:500 for component ref"},
        {10, -1.5f, "Component not well positionned - y:-1.500000"},
        {10, 370, "Component too high - y:370.000000 h:40 ph:400 for component ref"},
    };
    for (const auto& c : cases) {
        position.x = c.x;
        position.y = c.y;
        EXPECT_EQ(ErrorOf([&] { position.InitRefPosition(popup); }), c.message);
        EXPECT_EQ(position.x, c.x);
    }
}

TEST(ReferenceAttributes, NewNamesAndTheirOlderForms)
{
    Velmara::Testing::LogCapture log({"gui"});
    XmlFixture xml(R"(<toplevel title="P" custom-comp-x="4*5" rf-y="30" rf-change-comp-pos="false"/>)");
    ReferencePosition position;
    position.ReadReferenceAttributes(xml.Root(), nullptr, "P", xml.shared);
    EXPECT_EQ(position.x, 20.0f);
    EXPECT_EQ(position.y, 30.0f);
    EXPECT_FALSE(position.changeComponentPosition);
    EXPECT_EQ(log.LinesWith("Old xml parameter used for component P: replace custom-comp-x by rf-x").size(),
              1u);
}

TEST(ReferenceAttributes, AlignmentWithPaddingAndTheRelativeForm)
{
    Velmara::Testing::LogCapture log({"gui"});
    XmlFixture xml(R"(<n><a rf-alignment="BOLI" rf-padding-alignment="6"/><b custom-comp-y-rel="2.6"/></n>)");
    ReferencePosition aligned;
    aligned.ReadReferenceAttributes(*xml.Root().first_node("a"), nullptr, "A", xml.shared);
    EXPECT_EQ(aligned.alignment, 19);
    EXPECT_EQ(aligned.paddingX, 6);
    EXPECT_EQ(aligned.paddingY, 6);
    ReferencePosition relative;
    relative.ReadReferenceAttributes(*xml.Root().first_node("b"), nullptr, "B", xml.shared);
    // The older relative form becomes a centred alignment, code 0, with the distance as padding;
    // 2.6 is rounded to 3 because padding is an integer.
    EXPECT_EQ(relative.alignment, 0);
    EXPECT_EQ(relative.paddingY, 3);
    EXPECT_EQ(log.LinesWith("replace custom-comp-y-rel by alignment and padding.").size(), 1u);
}

TEST(ReferenceAttributes, AlignmentWithCoordinatesIsRefused)
{
    XmlFixture xml(R"(<toplevel rf-x="10" rf-alignment="TO"/>)");
    ReferencePosition position;
    EXPECT_EQ(ErrorOf([&] { position.ReadReferenceAttributes(xml.Root(), nullptr, "Popup", xml.shared); }),
              "Popup : rf-alignment is not compatible with rf-{x|y}[-rel]");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
