/*
 * Checks the drop zone that turns a dragged modulation source into the sidechain of an existing
 * modulation. The fixture puts a zone over an editor double, sends it drag events by hand and
 * reads the result from the model cell, the editor's recorded state and the colour of the zone's
 * circle. Entering sets a provisional sidechain, which a drop makes lasting and an exit removes.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SidechainDropZone.h"

#include "jucevelmaralib/src/widgets/Modulation/testing/ModulationDragTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::uint32_t kBackground = 0xff2b2b2bu;

// A zone over the knob of source 1's modulation of destination 2, in the editor double.
class SidechainDropZoneTest : public Testing::ModulationDragTest {
protected:
    void Build(const std::string& editorAttributes = "")
    {
        // The editor has to exist first, because the zone is built on it. Source 1 and the owner's
        // index 2 together select the cell that Sidechain() reads; colour 3 belongs to the dragged
        // source.
        ASSERT_TRUE(BuildComponents(SourceEditor(editorAttributes)));
        Editor().GetEditor().SetOwner(&owner);
        zone = std::make_unique<SidechainDropZone>("Drop Amount 1", Editor(), 30, juce::Colour(kBackground));
        zone->setSize(40, 70);
        zone->SetSource(1);
        Editor().colours[3] = juce::Colour(0xff00ff00u);
    }
    float Sidechain() { return model.parameters.at(Editor().SidechainCell(1, 2)).value; }
    std::uint32_t CircleColour() { return zone->GetCircle().Background().GetColour().getARGB(); }

    struct Owner : IModulationEditor::OwnerComp {
        bool IsOwnerHovered() const override { return true; }
        int GetIndex() const override { return 2; }
        juce::Rectangle<int> GetDropArea() const override { return {}; }
        juce::Component* AsComponent() override { return nullptr; }
    } owner;
    Testing::FakeDragSource lfo{3};
    // Declared last, so it is destroyed before the owner and before the base fixture.
    std::unique_ptr<SidechainDropZone> zone;
};

// The cell goes from 0.5 to 0.75 on entry and back to 0.5 on exit; the circle takes colour 3 with
// its alpha lowered from ff to 80.
TEST_F(SidechainDropZoneTest, EnteringGivesAProvisionalSidechainThatLeavingTakesAway)
{
    Build();
    zone->itemDragEnter(lfo.Details());
    EXPECT_EQ(Sidechain(), 0.75f);
    EXPECT_EQ(Editor().sidechainSource, 3);
    EXPECT_EQ(CircleColour(), 0x8000ff00u) << "the dragged source's colour, half transparent";
    zone->itemDragExit(lfo.Details());
    EXPECT_EQ(Sidechain(), 0.5f);
    EXPECT_FALSE(Editor().GetProvisionalSidechain());
    EXPECT_EQ(CircleColour(), kBackground);
}

TEST_F(SidechainDropZoneTest, DroppingKeepsTheSidechainAndEndsTheDrag)
{
    Build();
    // Set by hand, since no real drag runs here; otherwise the drop would have no drag in progress
    // to end.
    Editor().SetSourceDragInProgress(true);
    zone->itemDragEnter(lfo.Details());
    zone->itemDropped(lfo.Details());
    EXPECT_EQ(Sidechain(), 0.75f);
    EXPECT_FALSE(Editor().GetProvisionalSidechain());
    EXPECT_FALSE(Editor().dragInProgress);
    EXPECT_EQ(Editor().sidechainDragEnds, 1);
    zone->itemDragExit(lfo.Details());
    EXPECT_EQ(Sidechain(), 0.75f) << "nothing provisional is left to take away";
}

// With 0.3 already in the cell, an exit that reset it regardless would leave 0.5.
TEST_F(SidechainDropZoneTest, AModulationWithASidechainGetsNoOther)
{
    Build();
    model.Set(Editor().SidechainCell(1, 2), 0.3f);
    zone->itemDragEnter(lfo.Details());
    zone->itemDragExit(lfo.Details());
    EXPECT_EQ(Sidechain(), 0.3f);
}

TEST_F(SidechainDropZoneTest, OnlySourcesOfTheEditorsSystemAreAccepted)
{
    Build(R"(subsystem="true")");
    EXPECT_FALSE(zone->isInterestedInDragSource(lfo.Details()));
    // The same index 3 as the refused source; only the second argument differs.
    Testing::FakeDragSource sub(3, true);
    EXPECT_TRUE(zone->isInterestedInDragSource(sub.Details()));
}

// In a zone of 40 by 70 a circle of 30 lies at x = (40 - 30) / 2 = 5 and y = 70 - 30 = 40; corners
// of 15, half its side, make the square round.
TEST_F(SidechainDropZoneTest, AShownZonePutsItsCircleAtTheBottomCentre)
{
    Build();
    zone->setVisible(true);
    EXPECT_EQ(zone->GetCircle().getBounds(), juce::Rectangle<int>(5, 40, 30, 30));
    EXPECT_EQ(CircleColour(), kBackground);
    EXPECT_EQ(zone->GetCircle().GetRoundedCornersSize(), 15.0f);
    EXPECT_EQ(zone->GetCircle().getName(), "Drop Amount 1 Zone");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
