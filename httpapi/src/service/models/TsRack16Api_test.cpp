/*
 * Runs HTTP-style requests against a simulated TSRack16 and checks the answers, the unit's words
 * afterwards and the vendor requests it received. The fixture starts the unit and gives the tests
 * access to its words through SetUnitWord and UnitWordAt. One table-driven test covers single
 * requests; the others cover presets, the pause after a load, and updates, where the sequence of
 * calls matters. Updates are drained with TakeUpdates before the step under test, so that what is
 * left comes from that step.
 */
#include "httpapi/src/service/testing/SimulatedApi.h"
#include "simulator/models/Rack16Panel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Velmara::httpweld::Testing::ApiCase;
using Velmara::httpweld::Testing::SimulatedApiFixture;
using Velmara::httpweld::Testing::UnitWord;
namespace Rack16Panel = Velmara::Simulator::Rack16;

constexpr const char* kRack16Serial = "R1";
// The first field of a UnitWord, followed by the word's index, its sub-index and its value.
constexpr std::uint8_t kVolatiles = 0;
constexpr std::uint8_t kMain = 1;
constexpr std::uint8_t kGlobals = 3;
// One request code serves both loading and saving a preset: wValue is 0 for a load and 1 for a
// save, and wIndex is the slot.
constexpr std::uint8_t kPresetRequest = 0x48;
// Here wValue selects the text, which for a user preset is the slot plus 9: slot 3 is text 12 and
// slot 2 is text 11.
constexpr std::uint8_t kWriteText = 0x1B;

// The two overrides connect the shared fixture to this model's panel values.
class TsRack16Api : public SimulatedApiFixture {
protected:
    void SetUp() override
    {
        SimulatedApiFixture::SetUp();
        Start("TSRack16", kRack16Serial);
    }

    void SetUnitWord(const UnitWord& word) override
    {
        // A refused set still passes if the word already holds the wanted value, so a case may ask
        // for a state the unit is in. An empty lookup never equals a value and fails. A failed
        // assertion leaves this function but does not stop the calling test.
        ASSERT_TRUE(
            Rack16Panel::SetPanelValue(*mSim, kRack16Serial, word.state, word.index, word.sub, word.value) ||
            UnitWordAt(word) == word.value);
    }
    std::optional<std::uint16_t> UnitWordAt(const UnitWord& word) override
    {
        // word.value plays no part in the lookup, so callers may pass any number there.
        return Rack16Panel::GetValue(*mSim, kRack16Serial, word.state, word.index, word.sub);
    }

    // The vendor writes of the request code the unit received since the last call.
    std::vector<Velmara::Simulator::SimRequest> TakeWrites(std::uint8_t request)
    {
        std::vector<Velmara::Simulator::SimRequest> writes;
        for (const auto& sent : mSim->Requests())
            if (sent.request == request && sent.operation == "ClassVendorRequestOut")
                writes.push_back(sent);
        // The whole log is dropped, including requests with other codes, so two calls in a row for
        // different codes do not see the same traffic.
        mSim->ClearRequests();
        return writes;
    }
};

TEST_F(TsRack16Api, RequestsReadAndWriteTheUnitsRecords)
{
    const UnitWord plain{kMain, 78, 0, 0};
    // With word 78 at 1, volume and mute use the global words 39 and 40. The cases also check that
    // the plain words 0 and 7 keep their values.
    const UnitWord immersive{kMain, 78, 0, 1};
    // A case lists the words to set, the request, the expected answer and the words expected
    // afterwards. Levels in dB are stored as signed 1/256 steps: -90 is 0xA600, -10 is 0xF600 and
    // 12 is 3072. Mic gain is a plain number, so 30 + 40 is held at 55. Input types are packed
    // into one word, with input 1 in the low bits and input 2 from bit 5, which is why the second
    // input's type is shifted by 5.
    const ApiCase cases[] = {
        {"volume clamped to -90 dB",
         {plain},
         "PUT",
         "/monitoring",
         R"({"volume":-100})",
         R"(200 OK {"volume":-90.0})",
         {{kGlobals, 0, 0, 0xA600}}},
        {"volume clamped to 0 dB",
         {plain},
         "PUT",
         "/monitoring",
         R"({"volume":5.0})",
         R"(200 OK {"volume":0.0})",
         {{kGlobals, 0, 0, 0}}},
        {"immersive volume",
         {immersive},
         "PUT",
         "/monitoring",
         R"({"volume":-10})",
         R"(200 OK {"volume":-10.0})",
         {{kGlobals, 39, 0, 0xF600}, {kGlobals, 0, 0, 0}}},
        {"immersive mute",
         {immersive, {kGlobals, 40, 0, 0}},
         "PUT",
         "/monitoring",
         R"({"mute":true})",
         R"(200 OK {"mute":true})",
         {{kGlobals, 40, 0, 1}, {kVolatiles, 7, 0, 0}}},
        {"immersive dim", {immersive}, "GET", "/monitoring/dim", "", R"(200 OK {"dim":false})", {}},
        {"dim", {plain, {kMain, 27, 0, 1}}, "GET", "/monitoring/dim", "", R"(200 OK {"dim":true})", {}},
        {"reference level at the floor",
         {},
         "PUT",
         "/monitoring",
         R"({"reference_level":-90})",
         R"(200 OK {"reference_level":null})",
         {{kMain, 92, 0, 0x8000}}},
        {"reference level is reached by a request",
         {{kVolatiles, 34, 0, 0}},
         "PUT",
         "/monitoring",
         R"({"is_at_reference_level":true})",
         R"(200 OK {"is_at_reference_level":true})",
         {{kVolatiles, 34, 0, 1}}},
        {"reference level cannot be left by a request",
         {},
         "PUT",
         "/monitoring",
         R"({"is_at_reference_level":false})",
         "400 Invalid Value ",
         {}},
        {"at the reference level",
         {{kGlobals, 0, 0, 0xF600}, {kMain, 92, 0, 0xF600}},
         "GET",
         "/monitoring/is_at_reference_level",
         "",
         R"(200 OK {"is_at_reference_level":true})",
         {}},
        {"no B speakers",
         {{kMain, 76, 0, 0}},
         "PUT",
         "/monitoring",
         R"({"ab_speaker_set":true})",
         "403 Invalid Request ",
         {{kMain, 31, 0, 0}}},
        {"solo of the LFE",
         {{kMain, 79, 11, 0}},
         "PUT",
         "/monitoring",
         R"({"solo_lfe":true})",
         R"(200 OK {"solo_lfe":true})",
         {{kMain, 79, 11, 1}, {kMain, 79, 10, 0}}},
        {"clock source options",
         {},
         "GET",
         "/clock/source_options",
         "",
         R"(200 OK {"source_options":{"keys":["internal","adat","word"],"labels":["Internal","ADAT","WORD"]}})",
         {}},
        {"current clock source out of the list",
         {{kMain, 2, 0, 3}},
         "GET",
         "/clock/current_source",
         "",
         "500 Unexpected Error ",
         {}},
        {"output pair link",
         {{kMain, 32, 2, 0}},
         "PUT",
         "/output/analog/6",
         R"({"link":true})",
         R"(200 OK {"link":true})",
         {{kMain, 32, 2, 1}}},
        {"output volume",
         {},
         "PUT",
         "/output/analog/3",
         R"({"volume":-70})",
         R"(200 OK {"volume":-60.0})",
         {{kMain, 33, 0, 0xC400}}},
        {"back-line input gain",
         {{kVolatiles, 1, 0, 0}},
         "PUT",
         "/input/analog/1",
         R"({"gain":20})",
         R"(200 OK {"gain":12.0})",
         {{kMain, 20, 0, 3072}}},
        {"mic gain steps",
         {{kVolatiles, 1, 0, 2}, {kMain, 70, 0, 30}},
         "POST",
         "/input/analog/1/gain",
         R"({"increment_by":40})",
         R"(200 OK {"gain":55.0})",
         {{kMain, 70, 0, 55}}},
        {"48 V of a mic input",
         {{kVolatiles, 1, 0, 2 << 5}, {kVolatiles, 6, 1, 0}},
         "PUT",
         "/input/analog/2",
         R"({"48v":true})",
         R"(200 OK {"48v":true})",
         {{kVolatiles, 6, 1, 1}}},
        {"no 48 V on a line input",
         {{kVolatiles, 1, 0, 1 << 5}},
         "PUT",
         "/input/analog/2",
         R"({"48v":true})",
         "403 Invalid Request ",
         {}},
        {"phase of a mic input",
         {{kVolatiles, 1, 0, 2}, {kMain, 17, 0, 0}},
         "PUT",
         "/input/analog/1",
         R"({"phase_invert":true})",
         R"(200 OK {"phase_invert":true})",
         {{kMain, 17, 0, 1}}},
        {"the mini jack keeps inputs 3-4 linked",
         {{kVolatiles, 1, 0, 0x10}},
         "PUT",
         "/input/analog/3",
         R"({"link":false})",
         "403 Invalid Request ",
         {}},
        {"source of a back input",
         {},
         "GET",
         "/input/analog/7/source",
         "",
         R"(200 OK {"source":"Back Line"})",
         {}},
        {"source of a mic input",
         {{kVolatiles, 1, 0, 2}},
         "GET",
         "/input/analog/1/source",
         "",
         R"(200 OK {"source":"Front Mic"})",
         {}},
        {"back input pair link",
         {{kMain, 24, 14, 0}},
         "PUT",
         "/input/analog/16",
         R"({"link":true})",
         R"(200 OK {"link":true})",
         {{kMain, 24, 14, 1}}},
        {"preset names",
         {},
         "GET",
         "/preset/names",
         "",
         R"(200 OK {"names":["Preset 1","Preset 2","Preset 3","Preset 4","Preset 5","Preset 6","Preset 7",)"
         R"("Preset 8"]})",
         {}},
        {"name of the factory preset",
         {{kGlobals, 8, 0, 0}},
         "GET",
         "/preset/name",
         "",
         R"(200 OK {"name":"Factory"})",
         {}},
        {"name of a user preset",
         {{kGlobals, 8, 0, 2}},
         "PUT",
         "/preset",
         R"({"name":"Live"})",
         R"(200 OK {"name":"Live"})",
         {}},
        {"the new name reads back", {}, "GET", "/preset/name", "", R"(200 OK {"name":"Live"})", {}},
        // Last: a write of the slot pauses the unit's writes for a while.
        {"preset slot out of range", {}, "PUT", "/preset", R"({"slot":9})", "400 Invalid Value ", {}},
    };
    // The cases share one unit and run in order, so words carry over. The immersive volume case
    // expects the plain volume of 0 left by the case before it, and "the new name reads back"
    // needs the rename just ahead of it.
    for (const ApiCase& entry : cases)
        RunCase(entry);
}

TEST_F(TsRack16Api, PresetRequestsOnlyTargetUserSlots)
{
    SetUnitWord({kGlobals, 8, 0, 1});
    // Word 9 is the inverse of "saved": 1 means the current preset has unsaved changes.
    SetUnitWord({kGlobals, 9, 0, 1});
    mSim->ClearRequests();
    // A rename goes to the current slot, so a request that also names a slot is refused.
    const auto answer = Post("/preset", R"({"name":"A","slot":3})");
    EXPECT_EQ(answer.status, 403);
    EXPECT_EQ(answer.reason, "Invalid Request");

    // A save may name another slot than the current one: slot 1 is current, yet the save goes to
    // slot 3.
    EXPECT_EQ(Post("/preset", R"({"slot":3,"saved":true})").status, 200);
    const auto saves = TakeWrites(kPresetRequest);
    // Asserted rather than expected, because the next lines index the first element.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].wValue, 1);
    EXPECT_EQ(saves[0].wIndex, 3);

    // No user slot is current: neither a rename nor a save has a slot to go to.
    for (std::uint16_t slot : {0, 9}) {
        SCOPED_TRACE(slot);
        // Slot 0 is the factory preset and 9 lies above the eight user slots, so the two values
        // cover both ends of the range.
        SetUnitWord({kGlobals, 8, 0, slot});
        SetUnitWord({kGlobals, 9, 0, 1});
        mSim->ClearRequests();
        EXPECT_EQ(Put("/preset", R"({"name":"Elsewhere"})").status, 403);
        // A refusal must also send nothing to the unit; the status alone would not show that.
        EXPECT_TRUE(TakeWrites(kWriteText).empty());
    }
    SetUnitWord({kGlobals, 8, 0, 9});
    // Without a slot in the body the save would go to the current one, which is 9 here.
    EXPECT_EQ(Post("/preset", R"({"saved":true})").status, 403);
    EXPECT_TRUE(TakeWrites(kPresetRequest).empty());

    // Slots above 8 are refused whole, not by their low 16 bits (65539 would be slot 3).
    SetUnitWord({kGlobals, 8, 0, 1});
    // The slots are kept as text so that they enter the JSON unchanged, including values that do
    // not fit in 16 bits or are negative.
    for (const char* slot : {"9", "65539", "-1"}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Post("/preset", std::string(R"({"saved":true,"slot":)") + slot + "}").status, 400);
        EXPECT_TRUE(TakeWrites(kPresetRequest).empty());
    }
}

TEST_F(TsRack16Api, PresetNamesAndLoadsTravelInTheirVendorRequests)
{
    SetUnitWord({kGlobals, 8, 0, 3});
    mSim->ClearRequests();
    // The name is written for the current slot, set to 3 above.
    EXPECT_EQ(Put("/preset", R"({"name":"Drums"})").status, 200);
    const auto names = TakeWrites(kWriteText);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].wValue, 12);
    // The text is padded with zeros to 13 bytes: 5 letters and 8 zeros. With at most 12 bytes of
    // name, at least one zero is left at the end.
    EXPECT_EQ(names[0].data, (std::vector<std::uint8_t>{'D', 'r', 'u', 'm', 's', 0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(Put("/preset", R"({"slot":2})").status, 200);
    // The log was emptied when the names were taken, so it now holds traffic from the load alone.
    const auto loads = TakeWrites(kPresetRequest);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].wValue, 0);
    EXPECT_EQ(loads[0].wIndex, 2);
    EXPECT_EQ(loads[0].data, std::vector<std::uint8_t>{0});
    // The load also makes the slot current: word 8 changes from 3 to 2.
    EXPECT_EQ(UnitWordAt({kGlobals, 8, 0, 2}), 2);
}

TEST_F(TsRack16Api, OnlyAPresetLoadThatTookPlaceHoldsBackTheNextWrite)
{
    // The order is the point of the test. The refused load is followed by a write that must pass,
    // and only then comes a load that takes place, after which the same kind of write is answered
    // with 429.
    EXPECT_EQ(Put("/preset", R"({"slot":9})").status, 400);
    EXPECT_EQ(Put("/monitoring", R"({"mute":true})").status, 200) << "a refused load holds nothing back";
    EXPECT_EQ(Put("/preset", R"({"slot":2})").status, 200);
    EXPECT_EQ(Put("/monitoring", R"({"mute":false})").status, 429) << "a load holds the writes after it";
}

TEST_F(TsRack16Api, PresetNamesAreCutOnACharacterBoundary)
{
    SetUnitWord({kGlobals, 8, 0, 2});
    // 11 ASCII bytes and a two-byte character: the character does not fit in 12 bytes.
    const std::string name = "Eleven byte\xC3\xA9";
    // The name is 11 + 2 = 13 bytes long. A plain cut at 12 would keep the first byte of the last
    // character and leave invalid UTF-8, so the whole character has to go.
    EXPECT_EQ(Put("/preset", R"({"name":")" + name + R"("})").status, 200);
    // Text 11 belongs to slot 2, the slot made current above.
    EXPECT_EQ(Rack16Panel::GetText(*mSim, kRack16Serial, kGlobals, 11), "Eleven byte");
}

TEST_F(TsRack16Api, UpdatesReportTheRacksPathsWithTheirUpdateValues)
{
    // Drains what is already pending, so that the first comparison below covers the subscribed
    // paths alone.
    TakeUpdates();
    SetUnitWord({kMain, 78, 0, 0});
    SetUnitWord({kVolatiles, 7, 0, 0});
    SetUnitWord({kMain, 27, 0, 0});
    SetUnitWord({kGlobals, 9, 0, 1});
    SetUnitWord({kMain, 2, 0, 0});
    const char* paths =
        R"({"endpoints":["/monitoring/solo_lfe","/monitoring/dim","/preset/saved","/clock/sync"]})";
    // The answer to a subscription repeats its body.
    ASSERT_EQ(Post("/update", paths).body, paths);
    // The first updates after subscribing carry the current value of all four paths, sorted by
    // path and not in the order of the request. Word 9 is 1, so "saved" is reported as 0.
    EXPECT_EQ(TakeUpdates(),
              R"([{"key":"/clock/sync","value":1},{"key":"/monitoring/dim","value":0},)"
              R"({"key":"/monitoring/solo_lfe","value":false},{"key":"/preset/saved","value":0}])");
    // Dim and mute are reported as numbers, while GET answers bools.
    SetUnitWord({kMain, 27, 0, 1});
    SetUnitWord({kGlobals, 9, 0, 0});
    // Two words changed, so two paths are reported; the unchanged sync and solo values are left
    // out.
    EXPECT_EQ(TakeUpdates(), R"([{"key":"/monitoring/dim","value":1},{"key":"/preset/saved","value":1}])");
    EXPECT_EQ(Get("/monitoring/dim").body, R"({"dim":true})");
}

TEST_F(TsRack16Api, FrontPanelMuteReachesAnEventStreamWithinOneTick)
{
    SetUnitWord({kMain, 78, 0, 0});
    SetUnitWord({kVolatiles, 7, 0, 0});
    TakeUpdates();
    ASSERT_EQ(Post("/update", R"({"endpoints":["/monitoring/mute"]})").status, 200);
    // Takes the initial value that follows the subscription, so that the stream has just the later
    // change to report.
    TakeUpdates();
    const auto stream = OpenEventStream();
    SetUnitWord({kVolatiles, 7, 0, 1});
    // A single tick has to be enough to deliver the change made on the panel.
    const std::string block = PublishTick(*stream);
    // The text is searched rather than compared whole, because the block may hold more than this
    // one entry.
    EXPECT_NE(block.find(R"({"key":"/monitoring/mute","value":1})"), std::string::npos) << block;
}

// The update follows the volume of the immersive mode, as GET does.
TEST_F(TsRack16Api, VolumeUpdatesFollowTheImmersiveMode)
{
    SetUnitWord({kMain, 78, 0, 1});
    TakeUpdates();
    ASSERT_EQ(Post("/update", R"({"endpoints":["/monitoring/volume"]})").status, 200);
    TakeUpdates();
    // The high byte 0xE2 is 226, or -30 as a signed number, so the word stands for -30.0 dB.
    SetUnitWord({kGlobals, 39, 0, 0xE200});
    EXPECT_EQ(TakeUpdates(), R"([{"key":"/monitoring/volume","value":-30.0}])");
    EXPECT_EQ(Get("/monitoring/volume").body, R"({"volume":-30.0})");
}

}  // namespace
