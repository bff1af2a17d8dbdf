/*
 * Builds small XML descriptions holding one "dynalist" and checks the rows cloned from their
 * template: names, sizes, places, connections and kinds. BuildList supplies a common list whose
 * attributes and signals vary by test, while two tests write out their own descriptions. Row
 * counts change mostly through the named slots, called with CallSlot, so the signatures registered
 * for them are checked too. The error test reads the builder's last message after a failed build.
 */
#include "jucevelmaralib/src/widgets/lists/DynaList.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/lists/testing/ListsBuilderTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DynaListTest : public Testing::ListsBuilderTest {
protected:
    // A list of 100 px width over the template "t" (40 x 20) with the children "a" and "b".
    DynaList& BuildList(const std::string& attributes, const std::string& signals = {})
    {
        // The list is 100 wide over a template of 40, so that stretched and unstretched rows can
        // be told apart. The signals are placed before the template child.
        EXPECT_TRUE(BuildComponents(R"(<dynalist title="D" x="0" y="0" w="100" h="10" template-comp="t" )" +
                                    attributes + ">" + signals + R"(
              <smartcomponent title="t" x="0" y="0" w="40" h="20">
                <smartcomponent title="a" x="0" y="0" w="10" h="10"/>
                <smartcomponent title="b" x="10" y="0" w="10" h="10"/>
              </smartcomponent></dynalist>)"));
        return Widget<DynaList>("D");
    }
    static std::vector<std::string> RowNames(const DynaList& list)
    {
        std::vector<std::string> names;
        for (const auto* row : list.GetRows())
            names.push_back(row->GetName());
        return names;
    }
};

TEST_F(DynaListTest, RowsAreNamedWithTheirIndexBeforeTheTemplatesNames)
{
    DynaList& list = BuildList(R"(initial-nb-elem="3")");
    EXPECT_THAT(RowNames(list), ElementsAre("0t", "1t", "2t"));
    // The template stays in the tree as the source of later clones, but it must not be shown
    // itself.
    EXPECT_FALSE(Component("t").isVisible());
    ASSERT_NE(list.GetRows()[1]->FindOwnedChild("1b"), nullptr);
    EXPECT_EQ(list.GetRows()[1]->getWidth(), 100) << "rows as wide as the list";
    // The row is stretched from 40 to 100, so the child's x of 10 becomes 10 * 100 / 40 = 25.
    EXPECT_EQ(list.GetRows()[1]->FindOwnedChild("1b")->getX(), 25) << "placed like the template's child";
    // Removing the last row frees index 2, and the next row must take it again rather than go on
    // with 3.
    CallSlot<void()>(list, "DeleteBack");
    CallSlot<void()>(list, "EmplaceBack");
    EXPECT_THAT(RowNames(list), ElementsAre("0t", "1t", "2t"));
}

TEST_F(DynaListTest, AVerticalListIsAsHighAsItsVisibleRowsAndPadding)
{
    DynaList& list = BuildList(R"(initial-nb-elem="3" padding="2")");
    // One padding above the first row and one below each row of 20: 2 + 3 * 22 = 68, not the
    // declared 10.
    EXPECT_EQ(list.getHeight(), 2 + 3 * (20 + 2));
    CallSlot<void(int)>(list, "Resize", 0);
    EXPECT_THAT(list.GetRows(), IsEmpty());
    // Without rows only the top padding remains.
    EXPECT_EQ(list.getHeight(), 2);
}

TEST_F(DynaListTest, ANegativeResizeRemovesEveryRow)
{
    DynaList& list = BuildList(R"(initial-nb-elem="2")");
    // The slot takes a signed int while Resize takes an unsigned count, where a plain conversion
    // of -1 would ask for 4294967295 rows. A negative count has to act as zero.
    EXPECT_NO_THROW(CallSlot<void(int)>(list, "Resize", -1));
    EXPECT_THAT(list.GetRows(), IsEmpty());
    CallSlot<void(int)>(list, "Resize", 2);
    EXPECT_THAT(RowNames(list), ElementsAre("0t", "1t"));
}

TEST_F(DynaListTest, GridRowsWrapAtTheRightEdge)
{
    DynaList& list = BuildList(R"(display="grid" padding="5" initial-nb-elem="4")");
    std::vector<juce::Point<int>> places;
    for (const auto* row : list.GetRows())
        places.push_back(row->getPosition());
    // Grid rows keep their width of 40. The second starts at 5 + 40 + 5 = 50; a third at 95 would
    // end at 135, past the width of 100, so it wraps to y = 5 + 20 + 5 = 30.
    EXPECT_THAT(places, ElementsAre(juce::Point<int>(5, 5), juce::Point<int>(50, 5), juce::Point<int>(5, 30),
                                    juce::Point<int>(50, 30)));
    // The second line starts at 30, is 20 high and has a padding of 5 below it.
    EXPECT_EQ(list.getHeight(), 55);
}

TEST_F(DynaListTest, EveryRowGetsItsOwnConnections)
{
    DynaList& list =
        BuildList(R"(initial-nb-elem="2")",
                  R"(<signals><connect src="a" signal="TextChanged" dest="b" slot="SetText"/></signals>)");
    // The connection names "a" and "b" without an index; in row 1 it must join "1a" to "1b" and
    // leave row 0 alone.
    list.GetRows()[1]->FindOwnedChild("1a")->SetText("second");
    EXPECT_EQ(list.GetRows()[1]->FindOwnedChild("1b")->Text().GetText(), "second");
    EXPECT_EQ(list.GetRows()[0]->FindOwnedChild("0b")->Text().GetText(), "");
}

TEST_F(DynaListTest, ClonesKeepTheKindOfTheirSource)
{
    ASSERT_TRUE(BuildComponents(R"(<dynalist title="D" x="0" y="0" w="100" h="10" template-comp="t"
        initial-nb-elem="1"><smartcomponent title="t" x="0" y="0" w="40" h="20"/></dynalist>)"));
    auto& list = Widget<DynaList>("D");
    auto& source = dynamic_cast<DeclarativeUI::SmartComponent&>(Component("t"));
    auto button = std::make_unique<Button>("btn", false);
    // The button joins the template after row 0 was built, so only the row added next can contain
    // its clone. It is made a child before std::move empties the pointer.
    source.addChildComponent(*button);
    source.AddOwnedChild(std::move(button));
    // The row attribute uses the clone's name with its index, "1btn", not the template's "btn".
    list.EmplaceBack({{"1btn", "bg-color", AttributeValue(juce::Colour(0xFF123456))}});
    auto* cloned = dynamic_cast<Button*>(list.GetRows()[1]->FindOwnedChild("1btn"));
    ASSERT_NE(cloned, nullptr);
    EXPECT_FALSE(cloned->IsToggleable());
    EXPECT_EQ(cloned->Background().GetColour(), juce::Colour(0xFF123456)) << "the row attribute reached it";
}

TEST_F(DynaListTest, ErrorsOfTheDescription)
{
    // The two connection cases ask for one initial row because connections are made only when a
    // row is, and their messages therefore carry the row's prefix 0. The last case has no template
    // child either, yet expects the complaint about the slot: the attributes are checked before
    // the template is looked up.
    const struct {
        std::string components;
        std::string error;
    } cases[] = {
        {R"(<dynalist title="D" x="0" y="0" w="10" h="10" template-comp="t"/>)",
         "D: can't find template_comp 't'. Must be a direct child of D."},
        {R"(<dynalist title="D" x="0" y="0" w="10" h="10"/>)",
         "Attribute (template-comp) required not defined"},
        {R"(<dynalist title="D" x="0" y="0" w="10" h="10" template-comp="t" initial-nb-elem="1">
             <signals><connect src="x" signal="TextChanged" dest="t" slot="SetText"/></signals>
             <smartcomponent title="t" x="0" y="0" w="5" h="5"/></dynalist>)",
         "D: can't find signal src 0x"},
        {R"(<dynalist title="D" x="0" y="0" w="10" h="10" template-comp="t" initial-nb-elem="1">
             <signals><connect src="t" signal="TextChanged" dest="y" slot="SetText"/></signals>
             <smartcomponent title="t" x="0" y="0" w="5" h="5"/></dynalist>)",
         "D: can't find signal dest 0y"},
        {R"(<dynalist title="D" x="0" y="0" w="10" h="10" template-comp="t">
             <signals><connect src="t" signal="TextChanged" dest="t"/></signals></dynalist>)",
         "Attribute (slot) required not defined"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(BuildComponents(c.components)) << c.error;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
