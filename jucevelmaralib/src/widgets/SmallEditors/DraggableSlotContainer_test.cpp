/*
 * Tests a row of draggable slots whose left-to-right order is stored in a data parameter, one slot
 * number per byte, while a discrete parameter per slot receives that slot's place. The fixture
 * fills the model, assembles the XML and builds the container. The tests then change the stored
 * block or send drag events by hand, and compare the order as laid out, as stored and as position
 * values.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlotContainer.h"

#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlot.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

constexpr int kOrder = 10;

// Three 100-pixel slots in a 300-pixel row over the order 10 and the positions 11..13.
class DraggableSlotContainerTest : public Testing::SelectionWidgetsTest {
protected:
    // Each position parameter has three items, one per slot, so the places 0, 1 and 2 read as the
    // values 0, 0.5 and 1.
    DraggableSlotContainerTest()
    {
        model.AddData(kOrder);
        for (int id = 11; id <= 13; ++id)
            model.Add(id, 3);
    }
    // The order parameter is written first because the container takes its first parameter as the
    // order and the others as positions. `params` is split at whitespace, so "11 12" gives two
    // position parameters while three slots are still declared. `slots` adds attributes to slot 0
    // alone.
    static std::string Element(const std::string& params = "11 12 13", const std::string& slots = "",
                               const std::string& attributes = R"(nb-slots="3")")
    {
        std::string children = R"(<multiple_params title="o" param="10"/>)";
        std::string id;
        for (std::istringstream ids(params); ids >> id;)
            children += R"(<multiple_params title="p)" + id + R"(" param=")" + id + R"("/>)";
        for (int slot = 0; slot < 3; ++slot)
            children += R"(<draggable_slot title="S)" + std::to_string(slot) +
                        R"(" x="0" y="0" w="100" h="40" slot-index=")" + std::to_string(slot) + R"(" )" +
                        (slot == 0 ? slots : "") + "/>";
        return R"(<draggable_slot_container title="C" x="0" y="0" w="300" h="40" )" + attributes + ">" +
               children + "</draggable_slot_container>";
    }
    DraggableSlotContainer& BuildContainer(const Bytes& block)
    {
        SetBlock(kOrder, block, false);
        EXPECT_TRUE(BuildComponents(Element()));
        return Built<DraggableSlotContainer>("C");
    }
    // The slot numbers from left to right, as laid out.
    std::vector<int> ShownOrder(const DraggableSlotContainer& container)
    {
        // Pairs sort by x first, so the numbers come out by place whatever order GetSlots has: x
        // values 100, 200 and 0 for slots 0, 1 and 2 give 2, 0, 1.
        std::vector<std::pair<int, int>> byX;
        for (const DraggableSlot* slot : container.GetSlots())
            byX.emplace_back(slot->getX(), slot->GetSlotNumber());
        std::sort(byX.begin(), byX.end());
        std::vector<int> numbers;
        for (const auto& [x, number] : byX)
            numbers.push_back(number);
        return numbers;
    }
    DraggableSlot& Slot(int number) { return Built<DraggableSlot>("S" + std::to_string(number)); }
    static juce::DragAndDropTarget::SourceDetails DragOf(DraggableSlot& slot)
    {
        return {juce::var(""), &slot, {0, 0}};
    }

    Velmara::Testing::LogCapture parameterLog = Velmara::Testing::LogCapture({"parameters"}, "error");
};

TEST_F(DraggableSlotContainerTest, TheStoredOrderArrangesTheSlotsAndSetsTheirPositions)
{
    DraggableSlotContainer& container = BuildContainer({2, 0, 1});
    EXPECT_THAT(ShownOrder(container), ElementsAre(2, 0, 1));
    EXPECT_EQ(Slot(2).getX(), 0);
    EXPECT_FLOAT_EQ(model.parameters[13].value, 0.0f) << "slot 2 first";
    EXPECT_FLOAT_EQ(model.parameters[11].value, 0.5f) << "slot 0 second";
    EXPECT_FLOAT_EQ(model.parameters[12].value, 1.0f) << "slot 1 last";
    EXPECT_THAT(Block(kOrder), ElementsAre(2, 0, 1)) << "a valid order is not rewritten";
}

TEST_F(DraggableSlotContainerTest, ABadBlockShowsTheIdentityOrder)
{
    struct Case {
        const char* what;
        Bytes block;
        Bytes stored;  // what the parameter holds afterwards
        bool logged;
    };
    // A block of the right length with bad contents is replaced by the identity in the parameter
    // as well, without a log line. A short one is logged and its bytes stay, so view and parameter
    // then differ.
    for (const Case& c :
         {Case{"repeated", {0, 0, 1}, {0, 1, 2}, false}, Case{"out of range", {0, 5, 1}, {0, 1, 2}, false},
          Case{"short", {1, 0}, {1, 0}, true}}) {
        SCOPED_TRACE(c.what);
        // The capture belongs to the fixture and gathers lines over all rounds, so only the
        // difference counts.
        const std::size_t before = parameterLog.LinesWith("slot order").size();
        // Starting each round from 2, 0, 1 shows that the identity comes from the bad block, not
        // from the previous round.
        DraggableSlotContainer& container = BuildContainer({2, 0, 1});
        SetBlock(kOrder, c.block);
        EXPECT_THAT(ShownOrder(container), ElementsAre(0, 1, 2));
        EXPECT_EQ(Block(kOrder), c.stored);
        EXPECT_EQ(parameterLog.LinesWith("slot order").size() - before, c.logged ? 1u : 0u);
    }
}

TEST_F(DraggableSlotContainerTest, DraggingASlotOverAFollowingOnePutsItAfterAndWritesTheOrder)
{
    DraggableSlotContainer& container = BuildContainer({0, 1, 2});
    std::vector<int> dropped;
    Testing::ConnectSignal<void(int)>(container, "DraggableItemIndexChanged",
                                      [&](int position) { dropped.push_back(position); });
    // The calls follow a drag in order: start on the container, enter on the slot below the mouse,
    // end on the container. The block is written at each enter, but the signal comes once, at the
    // end, with the final place.
    container.dragOperationStarted(DragOf(Slot(0)));
    EXPECT_FALSE(Slot(0).isVisible()) << "the dragged slot is shown by its image only";
    EXPECT_TRUE(Slot(1).IsHovered()) << "every slot takes its hovered look";
    // Slot 0 enters slot 1, which follows it, and goes behind it: 0, 1, 2 becomes 1, 0, 2.
    // Entering slot 2 next gives 1, 2, 0.
    Slot(1).itemDragEnter(DragOf(Slot(0)));
    EXPECT_THAT(container.GetOrder(), ElementsAre(1, 0, 2));
    EXPECT_THAT(Block(kOrder), ElementsAre(1, 0, 2));
    EXPECT_FLOAT_EQ(model.parameters[11].value, 0.5f);
    EXPECT_FLOAT_EQ(model.parameters[12].value, 0.0f);
    Slot(2).itemDragEnter(DragOf(Slot(0)));
    EXPECT_THAT(Block(kOrder), ElementsAre(1, 2, 0));
    container.dragOperationEnded(DragOf(Slot(0)));
    EXPECT_TRUE(Slot(0).isVisible());
    EXPECT_FALSE(Slot(1).IsHovered());
    EXPECT_THAT(dropped, ElementsAre(2));
}

TEST_F(DraggableSlotContainerTest, ASlotWithHandlesIsDraggedOnlyByThem)
{
    model.AddData(kOrder);
    ASSERT_TRUE(BuildComponents(R"(<component title="Grip" x="0" y="0" w="10" h="10"/>)" +
                                Element("11 12 13", R"(drag-handles="Grip")")));
    DraggableSlot& slot = Slot(0);
    // A drag on the slot's own surface is tried first, because the grip event further down sets
    // IsDragging.
    slot.mouseDrag(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5, 5}, {}, 1, 0, 0, 0,
                                    0, &slot, &slot, juce::Time(), {5, 5}, juce::Time(), 1, false));
    EXPECT_FALSE(slot.IsDragging());
    auto& grip = Component("Grip");
    slot.MouseDragged(
        &grip, juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5, 5}, {}, 1, 0, 0, 0, 0,
                                &grip, &grip, juce::Time(), {5, 5}, juce::Time(), 1, false));
    EXPECT_TRUE(slot.IsDragging());
    EXPECT_THAT(BuildError(Element("11 12 13", R"(drag-handles="Nowhere")")),
                HasSubstr("[DraggableSlot] component Nowhere not found"));
}

TEST_F(DraggableSlotContainerTest, ParametersThatDoNotFitTheSlotsFailTheLoad)
{
    model.Add(20, 2);
    model.Add(21);
    struct Case {
        const char* what;
        std::string element;
        const char* message;
    };
    const std::string noParam = R"(<draggable_slot_container title="C" x="0" y="0" w="300" h="40"/>)";
    const std::string notData =
        R"(<draggable_slot_container title="C" x="0" y="0" w="300" h="40" param="21"/>)";
    // The count in the message includes the order parameter: "11 12" makes 1 + 2 = 3 parameters
    // where three slots need 4. In the last case parameter 20 has two items, too few for three
    // places.
    for (const Case& c : {Case{"none", noParam, "missing mandatory parameter (processing order)."},
                          Case{"not data", notData, "the first parameter must be a data (processing order)."},
                          Case{"count", Element("11 12"),
                               "the number of slot defined in the xml attribute (3) is different than the "
                               "number of parameters( 3)."},
                          Case{"items", Element("11 12 20"), "wrong discrete value nb for part size."}})
        EXPECT_THAT(BuildError(c.element), HasSubstr("DraggableSlotContainer: " + std::string(c.message)))
            << c.what;
    // Set after the loop so that the cases above fail for their own reasons. Too many bytes stop
    // the load, unlike a short block, which a loaded container logs and replaces by the identity
    // in its view.
    SetBlock(kOrder, {0, 1, 2, 3}, false);
    EXPECT_THAT(BuildError(Element()), HasSubstr("data size > number of slot. Should be 3 bytes."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
