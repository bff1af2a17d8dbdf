/*
 * Drives the rack through the simulator's control request calls as a host would, and through the
 * panel hooks as someone at the front panel would. The fixture hosts one unit with timed panel
 * events and wraps the request codes in helpers. GetState and GetUpdate share mIndex, the host's
 * side of the update sequence: reading a whole record sets it to 0 and a reply with flag 0
 * advances it. Tests of updates therefore mostly begin with GetState, make a change, then follow
 * the reply headers from record to record.
 */
#include "simulator/models/Rack16Panel.h"
#include "simulator/models/Rack16Unit.h"
#include "simulator/models/SimWords.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/testing/SimModelTesting.h"

namespace Velmara::Simulator::Rack16 {
namespace {

using Testing::Bytes;
namespace Code = USB::DriverCode;
using Header = StateRequest::UpdateReplyHeader;

constexpr const char* Serial = "R1";

// A GET_UPDATE reply as words: the header, then the entries.
struct Update {
    Header header;
    std::vector<Change> changes;
    std::size_t bytes = 0;
};

class Rack16SimTest : public Testing::SimModelTest {
protected:
    void SetUp() override
    {
        SimUnit unit;
        unit.model = "TSRack16";
        unit.serial = Serial;
        unit.screen = {320, 240, 0, {}};
        // The events are not listed in time order: the one for 300 ms comes first, yet the timing
        // test expects it last. Only the parsed panelEvents are kept; the serial x is dropped with
        // the rest.
        unit.panelEvents = ParseUnits(R"({"units": [{"model": "TSRack16", "serial": "x", "panelEvents": [
            {"afterMs": 300, "state": 1, "index": 36, "sub": 2, "value": 9, "overflow": true},
            {"afterMs": 100, "state": 1, "index": 36, "sub": 1, "value": 7},
            {"afterMs": 100, "state": 2, "index": 4, "text": "Snare"},
            {"afterMs": 200, "state": 2, "lose": true}]}]})")
                               .at(0)
                               .unit.panelEvents;
        Host(unit);
    }

    Bytes In(std::uint8_t request, std::uint16_t wValue, std::uint16_t wIndex, std::uint16_t length,
             USB::DriverStatus expected = Code::Success)
    {
        // The 0xAA fill makes bytes that were not written stand out, and cutting to transferred
        // lets tests check the true reply size.
        Bytes data(length, 0xAA);
        std::uint32_t transferred = 0;
        // The simulator's call takes wIndex before wValue, the reverse of this helper's own
        // parameters; swapping them would exchange field index and sub index.
        EXPECT_EQ(simulator.ClassVendorRequestIn(handle, 0, USB::DriverRequestKind::Vendor, request, wIndex,
                                                 wValue, length, data.data(), transferred, 1000),
                  expected);
        data.resize(transferred);
        return data;
    }
    USB::DriverStatus Out(std::uint8_t request, std::uint16_t wValue, std::uint16_t wIndex, Bytes data)
    {
        std::uint32_t transferred = 0;
        return simulator.ClassVendorRequestOut(handle, 0, USB::DriverRequestKind::Vendor, request, wIndex,
                                               wValue, static_cast<std::uint16_t>(data.size()), data.data(),
                                               transferred, 1000);
    }
    USB::DriverStatus SetParam(std::uint8_t state, std::uint16_t index, std::uint16_t sub,
                               std::uint16_t value)
    {
        return Out(static_cast<std::uint8_t>(StateRequest::SetParam + state), index, sub,
                   {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)});
    }
    std::uint16_t GetParam(std::uint8_t state, std::uint16_t index, std::uint16_t sub)
    {
        return static_cast<std::uint16_t>(ReadLittleEndian(
            In(static_cast<std::uint8_t>(StateRequest::GetParam + state), index, sub, 2), 0, 2));
    }
    Update GetUpdate(std::uint8_t state)
    {
        // wIndex carries the host's update index, which lets the unit notice that the host has
        // missed a reply.
        const Bytes bytes = In(static_cast<std::uint8_t>(StateRequest::GetUpdate + state), 0, mIndex,
                               StateRequest::UpdateReplyBytes);
        Update update;
        update.bytes = bytes.size();
        update.header = Header::Decode(static_cast<std::uint16_t>(ReadLittleEndian(bytes, 0, 2)));
        // Entries of 6 bytes follow the 2-byte header. A reply with 32 entries is 2 + 32 * 6 = 194
        // bytes; an empty one is 4 bytes, too short for an entry, so the loop body does not run.
        for (std::size_t at = 2; at + 6 <= bytes.size(); at += 6)
            update.changes.push_back({static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2)),
                                      static_cast<std::uint16_t>(ReadLittleEndian(bytes, at + 2, 2)),
                                      static_cast<std::uint16_t>(ReadLittleEndian(bytes, at + 4, 2))});
        // A flagged reply leaves the index where it is; GetState is what restarts the count.
        if (update.header.flag == 0)
            ++mIndex;
        return update;
    }
    Bytes GetState(std::uint8_t state)
    {
        // One index serves all four records, so reading any one of them whole restarts the count
        // for the others too.
        mIndex = 0;
        return In(static_cast<std::uint8_t>(StateRequest::GetState + state), 0, 0,
                  StateRequest::RecordBytes[state]);
    }

    std::uint16_t mIndex = 0;  // the host's update index
};

TEST_F(Rack16SimTest, RecordsComeWholeWithTheUnitsIdentity)
{
    for (std::uint8_t state = 0; state < StateRequest::StateCount; ++state)
        EXPECT_EQ(GetState(state).size(), StateRequest::RecordBytes[state]) << int{state};
    // State 4 does not exist, but its code is within the eight reserved for GetState, so the
    // answer is an error status.
    In(StateRequest::GetState + 4, 0, 0, 16, Code::InvalidParameter);

    // 0x9B is GetText + 3, the globals record. The name's 8 characters are padded with zeros to
    // the 12 bytes asked for.
    const Bytes name = In(0x9B, DeviceNameField, 0, 12);
    EXPECT_EQ(name, Bytes({'T', 'S', 'R', 'a', 'c', 'k', '1', '6', 0, 0, 0, 0}));
    const Bytes globals = GetState(GlobalsState);
    EXPECT_EQ(std::string(globals.begin() + 10, globals.begin() + 12), Serial);  // serial text at byte 10
    // Five 1-word fields, then 8 words of serial and a 4-word field put the name at word 17, byte
    // 34.
    EXPECT_EQ(std::string(globals.begin() + 34, globals.begin() + 42), "TSRack16");
}

TEST_F(Rack16SimTest, WritesAreEchoedAsUpdateEntries)
{
    GetState(MainState);
    ASSERT_EQ(SetParam(MainState, 36, 5, 0xFA00), Code::Success);  // a level word
    ASSERT_EQ(SetParam(MainState, 38, 17, 1), Code::Success);      // bit 17 of a 4-word bit field
    EXPECT_EQ(GetParam(MainState, 36, 5), 0xFA00);
    EXPECT_EQ(GetParam(MainState, 38, 17), 1);
    // Reading the record whole also drops its queued entries, so the two writes above do not show
    // up in the update below.
    const Bytes record = GetState(MainState);
    // Field 38 starts at word 192, and 17 = 16 + 1, so bit 17 is bit 1 of its second word.
    EXPECT_EQ(ReadLittleEndian(record, 2 * (192 + 1), 2), 0x0002u);  // word 193, bit 1

    ASSERT_EQ(SetParam(MainState, 36, 5, 0xFB00), Code::Success);
    const Update update = GetUpdate(MainState);
    EXPECT_EQ(update.header.flag, 0);
    EXPECT_EQ(update.changes, (std::vector<Change>{{36, 5, 0xFB00}}));
    EXPECT_EQ(update.bytes, 8u);
    // The change marks the preset as changed, which the globals carry next.
    EXPECT_EQ(update.header.more, 1);
    EXPECT_EQ(update.header.nextStateId, GlobalsState);
    EXPECT_EQ(GetUpdate(GlobalsState).changes, (std::vector<Change>{{PresetHasChangedField, 0, 1}}));
}

TEST_F(Rack16SimTest, WritesOutsideTheFieldsAreRefused)
{
    struct Case {
        const char* what;
        std::uint8_t request;
        std::uint16_t index;
        std::uint16_t sub;
        Bytes data;
        USB::DriverStatus status;
    };
    // Limits are tested at the first value outside: 4 words hold bits 0 to 63, field 36 has words
    // 0 to 63, the record has fields 0 to 97, and a 6-word text holds 12 bytes. Code 0x11 is
    // SetParam for the main record; 0x1A and 0x1B are SetText for names and globals.
    const Case cases[] = {
        {"bit past a 4-word bit field", 0x11, 38, 64, {1, 0}, Code::InvalidParameter},
        {"word past a 64-word field", 0x11, 36, 64, {1, 0}, Code::InvalidParameter},
        {"index past the record", 0x11, 98, 0, {1, 0}, Code::InvalidParameter},
        {"one byte", 0x11, 36, 0, {1}, Code::InvalidLength},
        {"text into a word field", 0x1B, 8, 0, {'a', 0}, Code::InvalidParameter},
        {"text longer than its field", 0x1A, 0, 0, Bytes(13, 'a'), Code::InvalidParameter},
        {"store into preset slot 9", StateRequest::Preset, 1, 9, {0}, Code::InvalidParameter},
        {"recall of preset slot 9", StateRequest::Preset, 0, 9, {0}, Code::InvalidParameter},
        {"store into the factory preset", StateRequest::Preset, 1, 0, {0}, Code::InvalidParameter},
    };
    for (const Case& c : cases) {
        const Bytes before = GetState(MainState);
        EXPECT_EQ(Out(c.request, c.index, c.sub, c.data), c.status) << c.what;
        EXPECT_EQ(GetState(MainState), before) << c.what;
    }
}

TEST_F(Rack16SimTest, TextsAreEchoedWordByWord)
{
    GetState(NamesState);
    // Twelve characters and a closing zero make 13 bytes, accepted because the zero need not fit
    // in the field; 13 letters are refused in the test above.
    Bytes full(12, 'x');
    full.push_back(0);
    ASSERT_EQ(Out(StateRequest::SetText + NamesState, 3, 0, full), Code::Success);  // 12 bytes fill the field
    EXPECT_EQ(GetText(simulator, Serial, NamesState, 3), std::string(12, 'x'));
    const Update update = GetUpdate(NamesState);
    // This has to be an ASSERT, since changes[5] below would read past a shorter list.
    ASSERT_EQ(update.changes.size(), 6u);
    EXPECT_EQ(update.changes[5], (Change{3, 5, 0x7878}));

    ASSERT_EQ(Out(StateRequest::SetText + NamesState, 3, 0, {'K', 'i', 0}), Code::Success);
    // K is 0x4B and i is 0x69, low byte first, so word 0 is 0x694B. The other five words are
    // echoed too, as the zeros that clear the old text.
    EXPECT_EQ(GetUpdate(NamesState).changes,
              (std::vector<Change>{{3, 0, 0x694B}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {3, 5, 0}}));
}

TEST_F(Rack16SimTest, RepliesCarryAtMost32EntriesAndPointToWhatIsLeft)
{
    GetState(VolatilesState);
    EXPECT_EQ(GetUpdate(VolatilesState).bytes, 4u);  // nothing: the header and a spare word
    for (std::uint16_t channel = 0; channel < 40; ++channel)
        ASSERT_TRUE(SetPanelValue(simulator, Serial, MainState, 36, channel, channel));
    const Update first = GetUpdate(VolatilesState);
    EXPECT_TRUE(first.changes.empty());
    EXPECT_EQ(first.header.more, 1);
    EXPECT_EQ(first.header.nextStateId, MainState);
    const Update second = GetUpdate(MainState);
    EXPECT_EQ(second.bytes, StateRequest::UpdateReplyBytes);
    EXPECT_EQ(second.changes.size(), 32u);
    // The rest follows the headers: the preset marked as changed (globals), then the last eight.
    std::vector<std::pair<std::uint8_t, std::size_t>> chain;
    // Follows nextStateId as a host would. Globals come before the rest of the main record, so the
    // 40 entries arrive as 32 + 8 with one globals entry between them.
    for (Header header = second.header; header.more == 1;) {
        const Update next = GetUpdate(header.nextStateId);
        chain.emplace_back(header.nextStateId, next.changes.size());
        header = next.header;
    }
    EXPECT_EQ(chain, (std::vector<std::pair<std::uint8_t, std::size_t>>{{GlobalsState, 1}, {MainState, 8}}));
}

TEST_F(Rack16SimTest, LostUpdatesOverflowAndIndexGapsAskForTheWholeRecord)
{
    GetState(VolatilesState);
    ASSERT_TRUE(LoseUpdates(simulator, Serial, NamesState));
    EXPECT_EQ(GetUpdate(VolatilesState).header.nextStateId, NamesState);
    EXPECT_EQ(GetUpdate(NamesState).header.flag, StateRequest::FlagReadStateAgain);
    GetState(NamesState);

    // One write more than the queue holds; i % 64 keeps the sub index inside the 64-word field, so
    // each write is accepted.
    for (std::uint16_t i = 0; i <= RackUnit::QueueCapacity; ++i)
        ASSERT_TRUE(SetPanelValue(simulator, Serial, MainState, 36, i % 64, i));
    EXPECT_EQ(GetUpdate(MainState).header.flag, StateRequest::FlagReadStateAgain);
    GetState(MainState);

    mIndex = 7;  // a reply the host never saw
    const Update gap = GetUpdate(VolatilesState);
    EXPECT_EQ(gap.header.flag, StateRequest::FlagReadStateAgain);
    EXPECT_EQ(gap.header.more, 1);
    // The main record was read whole just before, yet it is named next: a gap in the shared index
    // makes the unit ask for other records again too.
    EXPECT_EQ(gap.header.nextStateId, MainState);

    // mIndex is still 7 here, since flagged replies do not advance it; the unknown state is what
    // gets reported even so.
    EXPECT_EQ(GetUpdate(StateRequest::StateCount).header.flag, StateRequest::FlagUnknownState);
}

TEST_F(Rack16SimTest, PresetsStoreAndRecallTheMainRecord)
{
    // Slots 2 and 8 (the last) keep what they took.
    for (const std::uint16_t slot : {2, 8}) {
        // Each slot stores its own number in field 56, so a later recall shows which slot it came
        // from.
        ASSERT_EQ(SetParam(MainState, 56, 0, slot), Code::Success);
        ASSERT_EQ(Out(StateRequest::Preset, StateRequest::PresetStore, slot, {0}), Code::Success) << slot;
        EXPECT_EQ(GetParam(GlobalsState, CurrentPresetField, 0), slot);
        EXPECT_EQ(GetParam(GlobalsState, PresetHasChangedField, 0), 0);
    }
    ASSERT_EQ(SetParam(MainState, 56, 0, 0x0200), Code::Success);
    EXPECT_EQ(GetParam(GlobalsState, PresetHasChangedField, 0), 1);
    GetState(MainState);

    ASSERT_EQ(Out(StateRequest::Preset, StateRequest::PresetRecall, 2, {0}), Code::Success);
    EXPECT_EQ(GetParam(MainState, 56, 0), 2);
    EXPECT_EQ(GetParam(GlobalsState, CurrentPresetField, 0), 2);
    EXPECT_EQ(GetParam(GlobalsState, PresetHasChangedField, 0), 0);
    // A recall can change the whole record, so the unit asks for a fresh read instead of sending
    // entries.
    EXPECT_EQ(GetUpdate(MainState).header.flag, StateRequest::FlagReadStateAgain);
    GetState(MainState);
    ASSERT_EQ(Out(StateRequest::Preset, StateRequest::PresetRecall, 8, {0}), Code::Success);
    EXPECT_EQ(GetParam(MainState, 56, 0), 8);

    // The factory slot brings the factory state back.
    ASSERT_EQ(Out(StateRequest::Preset, StateRequest::PresetRecall, StateRequest::FactoryPreset, {0}),
              Code::Success);
    EXPECT_EQ(GetParam(MainState, 56, 0), 0);
    EXPECT_EQ(GetParam(GlobalsState, CurrentPresetField, 0), 0);
}

TEST_F(Rack16SimTest, TheUserSlotsHaveNamesOfTheirOwn)
{
    EXPECT_EQ(GetText(simulator, Serial, GlobalsState, PresetNameField), "Preset 1");
    EXPECT_EQ(GetText(simulator, Serial, GlobalsState, PresetNameField + StateRequest::UserPresets - 1),
              "Preset 8");
    ASSERT_EQ(Out(StateRequest::SetText + GlobalsState, PresetNameField + 2, 0, {'V', 'o', 'x', 0}),
              Code::Success);
    EXPECT_EQ(GetText(simulator, Serial, GlobalsState, PresetNameField + 2), "Vox");
}

TEST_F(Rack16SimTest, MetersAndTheScreensDescription)
{
    std::vector<std::uint16_t> meters(StateRequest::MeterWords);
    meters[40] = 32767;
    ASSERT_TRUE(SetMeters(simulator, Serial, meters));
    const Bytes bytes = In(StateRequest::Meters, 0, 0, 236);
    ASSERT_EQ(bytes.size(), 236u);
    EXPECT_EQ(ReadLittleEndian(bytes, 80, 2), 32767u);
    EXPECT_EQ(In(USB::Protocol::VendorRequest::Screenshot, StateRequest::ScreenshotInfo, 0, 5),
              Bytes({0x40, 0x01, 0xF0, 0x00, 0}));
}

TEST_F(Rack16SimTest, PanelEventsOfTheUnitsFileHappenInTime)
{
    GetState(VolatilesState);  // the unit's first request starts the events' time
    clock->Advance(std::chrono::milliseconds(99));
    EXPECT_EQ(GetUpdate(VolatilesState).header.more, 0);

    clock->Advance(std::chrono::milliseconds(1));
    // The events run as this read arrives, and their time is inclusive: 100 ms is enough, while 99
    // ms above was still too early.
    const Update at100 = GetUpdate(VolatilesState);
    EXPECT_EQ(at100.header.nextStateId, MainState);
    EXPECT_EQ(GetUpdate(MainState).changes, (std::vector<Change>{{36, 1, 7}}));
    EXPECT_EQ(GetText(simulator, Serial, NamesState, 4), "Snare");

    clock->Advance(std::chrono::milliseconds(100));
    Update update = GetUpdate(VolatilesState);
    // Walks the records with changes until the names record is next, whatever others come before
    // it; it is read after the loop.
    while (update.header.more == 1 && update.header.nextStateId != NamesState)
        update = GetUpdate(update.header.nextStateId);
    EXPECT_EQ(GetUpdate(NamesState).header.flag, StateRequest::FlagReadStateAgain);

    clock->Advance(std::chrono::milliseconds(100));
    GetUpdate(VolatilesState);
    EXPECT_EQ(GetUpdate(MainState).header.flag, StateRequest::FlagReadStateAgain);
    // The overflow event still stores its value; what is lost is the queued entry, hence the flag
    // on the line above.
    EXPECT_EQ(GetValue(simulator, Serial, MainState, 36, 2), 9);
}

// A panel event made at a moment a test chooses: queued like the timed ones, before any request;
// refused where it does not apply and on a unit of another model.
TEST_F(Rack16SimTest, APanelEventMadeNowIsQueuedLikeATimedOne)
{
    SimPanelEvent value;
    value.state = MainState;
    value.index = 36;
    value.sub = 3;
    value.value = 5;
    ASSERT_TRUE(MakePanelEvent(simulator, Serial, value));
    EXPECT_EQ(GetValue(simulator, Serial, MainState, 36, 3), 5);
    GetUpdate(VolatilesState);
    EXPECT_EQ(GetUpdate(MainState).changes, (std::vector<Change>{{36, 3, 5}}));

    SimPanelEvent outside = value;
    outside.state = StateRequest::StateCount;
    EXPECT_FALSE(MakePanelEvent(simulator, Serial, outside));
    SimPanelEvent longText;
    longText.kind = SimPanelEvent::Kind::Text;
    longText.state = NamesState;
    longText.index = 4;
    longText.text = std::string(200, 'x');
    EXPECT_FALSE(MakePanelEvent(simulator, Serial, longText));
    SimUnit loft;
    loft.model = "TSLoft";
    loft.serial = "L1";
    ASSERT_TRUE(simulator.AddUnit(loft));
    EXPECT_FALSE(MakePanelEvent(simulator, "L1", value));
    EXPECT_FALSE(MakePanelEvent(simulator, "nobody", value));
}

TEST(Rack16UnitsFileTest, APanelEventNeedsSomethingToDo)
{
    // The event names a field but gives neither a value nor a text nor a loss, so parsing fails
    // before there is a unit.
    EXPECT_THROW(ParseUnits(R"({"units": [{"model": "TSRack16", "serial": "x",
                               "panelEvents": [{"afterMs": 1, "state": 1, "index": 3}]}]})"),
                 SimUnitsError);
}

}  // namespace
}  // namespace Velmara::Simulator::Rack16
