// The rack's routing matrix on its simulated unit under the X server's pointer: a press on a cell
// routes its source to its destination on the unit, also when the pointer moves a little before the
// release, and a drag down and to the right routes the diagonal run of cells it covers.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"
#include "tscc/src/gui/routing/MatrixButton.h"
#include "tscc/src/gui/routing/RoutingMatrixComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;
namespace Rack = Simulator::Rack16;

// The unit's words of the sources "AuxSend1" and "AuxSend2", the third and fourth columns.
constexpr std::uint16_t kAuxSend1 = 194;
constexpr std::uint16_t kAuxSend2 = 195;

class RackRoutingCells : public Testing::DeviceViewFixture {
protected:
    RackRoutingCells() : DeviceViewFixture("TSRack16") {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DeviceViewFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenPage("Audio Matrix Button", "Audio Matrix Page"));
        pointer.Park();
    }

    // The entry cell of the source and destination, by their running numbers.
    MatrixButton& Cell(int source, int destination) const
    {
        auto& matrix = dynamic_cast<RoutingMatrixComponent&>(harness.Get("Audio Matrix"));
        return *matrix.FindCell(source, destination);
    }
    // The source the unit routes to the destination.
    std::optional<std::uint16_t> RoutedTo(std::uint16_t destination)
    {
        return Rack::GetValue(harness.Sim(), serial, Rack::MainState, Ts16Fw::iOUTPUTSOURCESELECTION,
                              destination);
    }
    // The pointer pressed at the screen point `from`, moved to `to` and released there, each step
    // taken by JUCE before the next.
    void PressMoveRelease(juce::Point<int> from, juce::Point<int> to)
    {
        const juce::MouseInputSource source = juce::Desktop::getInstance().getMainMouseSource();
        const auto reaches = [&](juce::Point<int> at) {
            pointer.MoveTo(at);
            return pointer.RunUntil([&] { return source.getScreenPosition().roundToInt() == at; });
        };
        ASSERT_TRUE(reaches(from)) << pointer.State();
        const juce::Time pressedBefore = source.getLastMouseDownTime();
        pointer.Press();
        ASSERT_TRUE(pointer.RunUntil([&] { return source.getLastMouseDownTime() != pressedBefore; }))
            << pointer.State();
        ASSERT_TRUE(reaches(to)) << pointer.State();
        pointer.Release();
        ASSERT_TRUE(pointer.RunUntil([&] { return !source.getCurrentModifiers().isAnyMouseButtonDown(); }))
            << pointer.State();
    }
    static juce::Point<int> ScreenCentre(juce::Component& component)
    {
        return component.getScreenBounds().getCentre();
    }
    bool Routes(std::uint16_t destination, std::uint16_t source)
    {
        return harness.PumpUntil([&] { return RoutedTo(destination) == source; });
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
};

TEST_F(RackRoutingCells, APressOnACellRoutesItsSourceEvenWhenThePointerMovesWithinIt)
{
    const struct {
        const char* name;
        juce::Point<int> moved;  // from the cell's centre before the release
    } presses[] = {{"still", {0, 0}}, {"moved within the cell", {6, 3}}};
    std::uint16_t destination = 0;  // "SpeakersL", then "SpeakersR"
    for (const auto& press : presses) {
        MatrixButton& cell = Cell(2, destination);
        ASSERT_FALSE(cell.GetToggleState()) << press.name;
        const juce::Point<int> centre = ScreenCentre(cell);
        ASSERT_NO_FATAL_FAILURE(PressMoveRelease(centre, centre + press.moved)) << press.name;
        EXPECT_TRUE(Routes(destination, kAuxSend1))
            << press.name << ": " << RoutedTo(destination).value_or(0);
        EXPECT_TRUE(cell.GetToggleState()) << press.name;
        ++destination;
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackRoutingCells, ADiagonalDragRoutesTheRunOfCellsItCovers)
{
    // From the middle of "AuxSend1" to "SpeakersL" down and right to the middle of "AuxSend2" to
    // "SpeakersR".
    MatrixButton& first = Cell(2, 0);
    MatrixButton& second = Cell(3, 1);
    ASSERT_NO_FATAL_FAILURE(PressMoveRelease(ScreenCentre(first), ScreenCentre(second)));
    EXPECT_TRUE(Routes(0, kAuxSend1)) << RoutedTo(0).value_or(0);
    EXPECT_TRUE(Routes(1, kAuxSend2)) << RoutedTo(1).value_or(0);
    EXPECT_TRUE(first.GetToggleState());
    EXPECT_TRUE(second.GetToggleState());
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
