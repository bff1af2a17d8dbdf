/*
 * Tests the pedal board against real PNG files and a model with one routing, one pedal and three
 * effect parameters. The fixture registers a resource folder and writes the cable images before a
 * build, since the board loads them while its children are finished. Tests choose items through
 * the model and then look at which cables and pictures are visible and where they stand. Failed
 * loads are checked through the builder's last error, missing images through the log.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/EffectPedals.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

using PedalKind = PedalCable::Kind;

constexpr int kRouting = 80;
constexpr int kPedal = 81;
constexpr int kFirstEffect = 82;  // effect slots 1..3: 82..84

// A 600-pixel board of four 120-pixel slots: pedals P0..P2, effects E0..E3 (0 empty), with every
// cable image written as a 20 x 10 PNG unless the test leaves a path out.
class EffectPedalsTest : public Testing::SelectionWidgetsTest {
protected:
    EffectPedalsTest()
    {
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        // Routing starts at its second item, so boards use the normal output until a test chooses
        // 0.
        model.Add(kRouting, 2, 1.0f);
        model.Add(kPedal, 3);
        for (int id = kFirstEffect; id < kFirstEffect + 3; ++id)
            model.Add(id, 4);
        for (const std::string name : {"in1", "out1", "out2", "out3", "out4", "direct1", "direct2", "direct3",
                                       "direct4", "link1", "link2", "link3", "nostomp", "nostompdirect"})
            WritePng("cables/" + name + ".png");
    }
    void WritePng(const std::string& name)
    {
        juce::Image image(juce::Image::ARGB, 20, 10, true);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        Write(name, std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
    }
    static std::string Paths()
    {
        return R"(cable-in-img-path="cables/in" cable-out-img-path="cables/out" )"
               R"(cable-direct-out-img-path="cables/direct" cable-link-img-path="cables/link" )"
               R"(cable-nostomp-img-path="cables/nostomp" cable-nostomp-direct-img-path="cables/nostompdirect")";
    }
    static constexpr const char* kSlots = R"(nb-slots="4" slot-width="100 + 20" )";
    EffectPedals& BuildBoard(const std::string& paths = Paths(), bool pedals = true)
    {
        EXPECT_TRUE(BuildBoardWith(kSlots, paths, pedals)) << builder->GetLastError();
        return Built<EffectPedals>("Board");
    }
    // Builds a board with those slot attributes; whether it was built.
    bool BuildBoardWith(const std::string& slots, const std::string& paths = Paths(), bool pedals = true)
    {
        std::string children;
        // The ids run from routing over pedal to the effects, which is the order the board assigns
        // them in. The titles below decide whether a picture belongs to the pedal or the effects,
        // and their sequence decides which choice shows it.
        for (int id = kRouting; id < kFirstEffect + 3; ++id)
            children += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                        std::to_string(id) + R"("/>)";
        for (int p = 0; pedals && p < 3; ++p)
            children += R"(<smartcomponent title="Pedal)" + std::to_string(p) +
                        R"(" x="0" y="60" w="100" h="80"/>)";
        for (int e = 0; e < 4; ++e)
            children += R"(<smartcomponent title="Effect)" + std::to_string(e) +
                        R"(" x="0" y="60" w="100" h="80"/>)";
        return BuildComponents(R"(<effect-pedals title="Board" x="0" y="0" w="600" h="200" )" + slots +
                               paths + ">" + children + "</effect-pedals>");
    }
    void Choose(int id, int index)
    {
        // Turns an item index into the model's 0 to 1 range: item 2 of 4 becomes 2 / 3.
        model.Set(id, static_cast<float>(index) / (model.parameters[id].items - 1));
    }
    // Every cable that could be shown, with whether it is.
    static std::set<std::pair<int, std::pair<int, int>>> Shown(const EffectPedals& board)
    {
        std::set<std::pair<int, std::pair<int, int>>> shown;
        // Only links depend on `to`, so for the other kinds it is stored as 0 and the four lookups
        // fall together into one entry. The two cables of an empty board have neither end and are
        // asked for once.
        for (PedalKind kind : {PedalKind::kIn, PedalKind::kLink, PedalKind::kOut, PedalKind::kDirectOut,
                               PedalKind::kNoStomp, PedalKind::kNoStompDirect})
            for (int from = 0; from < 4; ++from)
                for (int to = 0; to < 4; ++to)
                    if (const bool single = kind == PedalKind::kNoStomp || kind == PedalKind::kNoStompDirect;
                        single && from + to > 0)
                        continue;
                    else if (const auto* cable = board.GetCable({kind, from, to});
                             cable && cable->isVisible())
                        shown.insert({static_cast<int>(kind), {from, kind == PedalKind::kLink ? to : 0}});
        return shown;
    }
    static std::pair<int, std::pair<int, int>> Cable(PedalKind kind, int from = 0, int to = 0)
    {
        return {static_cast<int>(kind), {from, to}};
    }

    Velmara::Testing::LogCapture initLog = Velmara::Testing::LogCapture({"init"}, "error");
};

TEST_F(EffectPedalsTest, TheActiveSlotsAreJoinedFromTheInputToTheOutput)
{
    EffectPedals& board = BuildBoard();
    Choose(kPedal, 1);
    Choose(kFirstEffect + 1, 2);
    Choose(kFirstEffect + 2, 3);
    // Effect slot 1 stays empty, so the link from the pedal skips it and runs from 0 to 2, then 2
    // to 3, and the output leaves from slot 3.
    EXPECT_EQ(Shown(board), (std::set{Cable(PedalKind::kIn, 0), Cable(PedalKind::kLink, 0, 2),
                                      Cable(PedalKind::kLink, 2, 3), Cable(PedalKind::kOut, 3)}));
    Choose(kRouting, 0);
    EXPECT_TRUE(Shown(board).contains(Cable(PedalKind::kDirectOut, 3)));
    EXPECT_TRUE(Component("Pedal1").isVisible());
    EXPECT_EQ(Component("Effect3").getX(), 370) << "slot 3 at 3 x 120 + 10";
}

TEST_F(EffectPedalsTest, AnEmptyBoardShowsTheNoStompCableOfItsRouting)
{
    EffectPedals& board = BuildBoard();
    EXPECT_EQ(Shown(board), (std::set{Cable(PedalKind::kNoStomp)}));
    Choose(kRouting, 0);
    EXPECT_EQ(Shown(board), (std::set{Cable(PedalKind::kNoStompDirect)}));
}

TEST_F(EffectPedalsTest, AnEffectChosenInOneSlotLeavesTheOther)
{
    BuildBoard();
    // Slot 3 takes effect 2 first; choosing the same effect in slot 2 must then reset slot 3 to
    // empty. Slot 2 is already empty of rivals when slot 1 chooses 0, so no further write may
    // reach it.
    Choose(kFirstEffect + 2, 2);
    Choose(kFirstEffect + 1, 2);
    EXPECT_FLOAT_EQ(model.parameters[kFirstEffect + 2].value, 0.0f);
    const std::size_t writes = model.Writes(kFirstEffect + 1).size();
    Choose(kFirstEffect, 0);
    EXPECT_EQ(model.Writes(kFirstEffect + 1).size(), writes) << "choosing none takes nothing away";
}

TEST_F(EffectPedalsTest, TheSlotPitchFollowsTheWidth)
{
    EffectPedals& board = BuildBoard();
    EXPECT_FLOAT_EQ(board.GetSlotFraction(), 0.2f);
    Choose(kFirstEffect, 1);
    // The fraction 0.2 is fixed at the load width of 600, so at 900 the pitch is 180 and the first
    // effect stands at 180 + 10 = 190.
    board.setSize(900, 200);
    EXPECT_EQ(Component("Effect1").getX(), 190);
}

TEST_F(EffectPedalsTest, TheSlotCountAndWidthAreRequiredAndTheCountIsANumber)
{
    // An attribute that is present passes the required check, so a count such as "four" fails only
    // in std::stoi, whose name appears in the message.
    const struct {
        const char* slots;
        const char* error;
    } cases[] = {
        {R"(slot-width="120" )", "Attribute (nb-slots) required not defined"},
        {R"(nb-slots="4" )", "Attribute (slot-width) required not defined"},
        {R"(nb-slots="four" slot-width="120" )", "stoi"},
        {R"(nb-slots="" slot-width="120" )", "stoi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        EXPECT_FALSE(BuildBoardWith(c.slots));
        EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr(c.error));
    }
}

TEST_F(EffectPedalsTest, AFractionalSlotWidthIsCutToWholePixels)
{
    // The width is cut to 120, and 120 / 600 is 0.2; uncut it would be 0.2015.
    ASSERT_TRUE(BuildBoardWith(R"(nb-slots="4" slot-width="120.9" )")) << builder->GetLastError();
    EXPECT_FLOAT_EQ(Built<EffectPedals>("Board").GetSlotFraction(), 0.2f);
}

TEST_F(EffectPedalsTest, AMissingImageLeavesItsCableOut)
{
    // No input path is given, so each of the four slots logs its IN cable once and stops there,
    // even though the output images exist. The direct cable of an empty board is not tried once
    // the normal one has failed.
    EffectPedals& board =
        BuildBoard(R"(cable-out-img-path="cables/out" cable-nostomp-img-path="cables/none")");
    EXPECT_EQ(initLog.LinesWith("There is no background image for the IN cable").size(), 4u);
    EXPECT_EQ(board.GetCable({PedalKind::kOut, 0}), nullptr) << "nothing else for a slot without its input";
    EXPECT_EQ(initLog.LinesWith("no stomp cable cables/none.png").size(), 1u);
    EXPECT_EQ(board.GetCable({PedalKind::kNoStompDirect}), nullptr);
    // Without pedal pictures the board still loads, but no cable is attempted, which leaves a
    // single log line.
    BuildBoard(Paths(), false);
    EXPECT_EQ(initLog.LinesWith("The list of pedals is empty").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
