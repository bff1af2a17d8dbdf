// The type grid over a preset library: each type with a title carries the grid of its subtypes
// (made once, flowing rows of 40-pixel items 6 apart), the keyboard's highlight lights a type's
// title and clears its subtypes' highlight, and the arrow keys move into the current type's
// subtypes.
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"

#include "jucevelmaralib/src/PresetWidgets/testing/BoundGridTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Names = Testing::GridNames;

// Each test calls BuildTypes before it reads the grid; the destructor undoes the binding made
// there.
class TypeGridTest : public Testing::BoundGridTest {
protected:
    // The type grid bound to the controller's types and subtypes; with titles beside the types
    // unless told.
    SmartFilledTypes& BuildTypes(bool titles = true)
    {
        // The two title attributes decide whether subtypes appear at all: with them each type has
        // its title in the box 10,10,120,30 and its subtypes below, without them GetSubtypeGrid
        // gives null.
        const std::string titleAttributes =
            titles ? R"(display-title-out-of-element="1" title-bounds="10,10,120,30")" : "";
        BuildGrids(
            R"(<smartfilledtypes title="Types" x="0" y="0" w="900" h="100" item-h="150" elem-by-row="3" )" +
            titleAttributes + "/>");
        auto& types = Built<SmartFilledTypes>("Types");
        // The subtype set goes in first, so it is in place by the time the types are bound.
        types.SetSubtypeSet(&controller.GetFilterSet(FilterCategory::Subtype));
        types.SetFilterSet(&controller.GetFilterSet(FilterCategory::Type));
        return types;
    }
    ~TypeGridTest() override
    {
        // This destructor runs before the inherited members go, so the grid lets go of the type
        // set while both still exist. The checks cover a test that ended before a grid was built.
        if (builder != nullptr && builder->FindComponent("Types") != nullptr)
            Built<SmartFilledTypes>("Types").SetFilterSet(nullptr);
    }
};

TEST_F(TypeGridTest, ATypeWithoutATitleCarriesNoSubtypeGrid)
{
    SmartFilledTypes& types = BuildTypes(false);
    EXPECT_EQ(Shown(types), (Names{"Bass", "Lead", "Pad"}));
    EXPECT_EQ(types.GetSubtypeGrid("Bass"), nullptr);
}

TEST_F(TypeGridTest, ATypesSubtypeGridIsMadeOnceAndFlowsItsItems)
{
    SmartFilledTypes& types = BuildTypes();
    SmartFilledComponent* bass = types.GetSubtypeGrid("Bass");
    ASSERT_NE(bass, nullptr);
    EXPECT_EQ(bass->GetName(), "Types subtypes filter Bass");
    const SimpleFilledComponent::Attributes& attributes = bass->GetAttributes();
    EXPECT_EQ(attributes.perRow, 0) << "flowing rows";
    EXPECT_EQ(attributes.padding, 6);
    EXPECT_EQ(attributes.itemHeight, 40);
    EXPECT_FALSE(attributes.titleOutside);

    // Decorates Bass twice more, once alone and once with all names set again. Comparing pointers
    // shows that the grid is the same object, not an equal one made anew.
    types.UpdateItem(0);
    types.SetNames(types.GetNames(), false, true);
    EXPECT_EQ(types.GetSubtypeGrid("Bass"), bass) << "decorated again, the grid is kept";
    EXPECT_TRUE(bass->isVisible());
}

TEST_F(TypeGridTest, TheHighlightedTypesTitleLooksHoveredAndItsSubtypesLoseTheirHighlight)
{
    SmartFilledTypes& types = BuildTypes();
    SmartFilledComponent& bass = *types.GetSubtypeGrid("Bass");
    SmartFilledComponent& lead = *types.GetSubtypeGrid("Lead");
    // A subtype is highlighted beforehand, since otherwise the check that the highlight is gone
    // would pass without anything being cleared.
    bass.HighlightItem(0);
    types.HighlightItem(0);
    EXPECT_TRUE(types.GetTitle(0)->IsHovered());
    EXPECT_FALSE(bass.GetHighlightedIndex().has_value());

    // Moving from type 0 to type 1 checks the gaining side too: Lead's own subtype highlight must
    // go when Lead gets the highlight.
    lead.HighlightItem(0);
    types.HighlightItem(1);
    EXPECT_FALSE(types.GetTitle(0)->IsHovered()) << "the type left behind";
    EXPECT_TRUE(types.GetTitle(1)->IsHovered());
    EXPECT_FALSE(lead.GetHighlightedIndex().has_value());
    EXPECT_EQ(types.GetHighlightedIndex(), 1);
}

TEST_F(TypeGridTest, TheArrowsMoveIntoTheCurrentTypesSubtypesFromEitherEnd)
{
    // A second Bass subtype is needed to tell the two ends apart: with one, Left and Right would
    // both land on index 0. The preset is processed and the views refreshed before the grid is
    // built.
    Preset("My Bank", "Bass 2", "Bass", "Wide");
    ASSERT_TRUE(controller.ProcessPresetsFiles(root / "Synth", "", false));
    controller.RefreshFilterViews();
    SmartFilledTypes& types = BuildTypes();
    SmartFilledComponent& bass = *types.GetSubtypeGrid("Bass");
    ASSERT_EQ(Shown(bass), (Names{"Deep", "Wide"}));
    ASSERT_EQ(types.GetCurrentType(), 0);
    EXPECT_TRUE(types.keyPressed(juce::KeyPress(juce::KeyPress::leftKey)));
    EXPECT_EQ(bass.GetFocusedIndex(), 1) << "Left: the last subtype";
    // The key goes to the type grid again, not to the subtype grid, so Right enters from the front
    // although index 1 had the focus.
    EXPECT_TRUE(types.keyPressed(juce::KeyPress(juce::KeyPress::rightKey)));
    EXPECT_EQ(bass.GetFocusedIndex(), 0) << "Right: the first";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
