/*
 * Sends HTTP requests to a simulated unit and checks both the answers and what ends up in the
 * unit's registers. The fixture starts one unit per test and supplies the hooks that set and read
 * its register words. The table-driven tests send many requests to that same unit, so values left
 * by one case are still there for the next, and a case should preset what it relies on. The update
 * tests subscribe to paths, discard what is already queued, then change a register and look at
 * what is reported.
 */
#include "httpapi/src/service/testing/SimulatedApi.h"
#include "simulator/models/Tessaro4Panel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Velmara::httpweld::Testing::ApiCase;
using Velmara::httpweld::Testing::HttpResult;
using Velmara::httpweld::Testing::SimulatedApiFixture;
using Velmara::httpweld::Testing::UnitWord;
namespace Panel = Velmara::Simulator::Tessaro4;

constexpr const char* kSerial = "L1";

// A register value of the unit (registers have no state record).
UnitWord Reg(std::uint16_t reg, std::uint16_t sub, std::uint16_t value)
{
    // The fixture's hooks do not use the leading 0; they pass on index, sub and value.
    return {0, reg, sub, value};
}

class TsLoftApi : public SimulatedApiFixture {
protected:
    void SetUp() override
    {
        SimulatedApiFixture::SetUp();
        Start("TSLoft", kSerial);
    }

    void SetUnitWord(const UnitWord& word) override
    {
        ASSERT_TRUE(Panel::SetPanelRegister(*mSim, kSerial, word.index, word.sub, word.value));
    }
    std::optional<std::uint16_t> UnitWordAt(const UnitWord& word) override
    {
        return Panel::GetRegister(*mSim, kSerial, word.index, word.sub);
    }
};

// Each case gives a name, the words set beforehand, the method, path and body, the expected answer
// and the words expected afterwards. The answer is status, reason and JSON body in one line, so an
// error line ends in a blank because its body is empty.
TEST_F(TsLoftApi, RequestsReadAndWriteTheUnitsRegisters)
{
    // Volume and gain words count 1/256 dB in signed 16 bits: +12 dB is 12 * 256 = 3072, -6 dB is
    // -1536 or 0xFA00, and a step of 3 from 0xF600 (-10 dB) gives 0xF900 (-7 dB). 0x8000 is minus
    // infinity, shown in JSON as null. Linked gains keep their distance: 768 and 2560 (3 and 10
    // dB) each rise by 512, and the answer, 12.0, is the partner's value.
    const ApiCase cases[] = {
        {"aux volume at the floor is minus infinity",
         {Reg(304, 0, 0)},
         "PUT",
         "/output/aux/l",
         R"({"volume":-100})",
         R"(200 OK {"volume":null})",
         {Reg(307, 0, 0x8000)}},
        {"aux volume clamped to +12 dB",
         {Reg(304, 0, 0)},
         "PUT",
         "/output/aux/l",
         R"({"volume":20})",
         R"(200 OK {"volume":12.0})",
         {Reg(307, 0, 3072)}},
        {"linked aux volume sets both sides",
         {Reg(304, 0, 1), Reg(307, 1, 0)},
         "PUT",
         "/output/aux/r",
         R"({"volume":-6})",
         R"(200 OK {"volume":-6.0})",
         {Reg(307, 0, 0xFA00), Reg(307, 1, 0xFA00)}},
        {"aux volume step",
         {Reg(304, 0, 0), Reg(307, 0, 0xF600)},
         "POST",
         "/output/aux/l/volume",
         R"({"increment_by":3})",
         R"(200 OK {"volume":-7.0})",
         {Reg(307, 0, 0xF900)}},
        {"linking the aux sides evens their volumes",
         {Reg(304, 0, 0), Reg(307, 0, 0xF600), Reg(307, 1, 0xEC00)},
         "PUT",
         "/output/aux/l",
         R"({"link":true})",
         R"(200 OK {"link":true})",
         {Reg(304, 0, 1), Reg(307, 0, 0xEC00)}},
        {"volume of speaker set B",
         {Reg(84, 0, 1), Reg(87, 0, 0xEC00)},
         "PUT",
         "/monitoring",
         R"({"volume":-10})",
         R"(200 OK {"volume":-10.0})",
         {Reg(87, 1, 0xF600), Reg(87, 0, 0xEC00)}},
        {"monitor volume floor",
         {Reg(84, 0, 0)},
         "PUT",
         "/monitoring",
         R"({"volume":-80})",
         R"(200 OK {"volume":null})",
         {Reg(87, 0, 0x8000)}},
        {"mute",
         {Reg(85, 0, 0)},
         "PUT",
         "/monitoring",
         R"({"mute":true})",
         R"(200 OK {"mute":true})",
         {Reg(85, 0, 1)}},
        {"phones 2 mono",
         {Reg(80, 2, 0)},
         "PUT",
         "/monitoring/phones/2",
         R"({"mono":true})",
         R"(200 OK {"mono":true})",
         {Reg(80, 2, 1), Reg(80, 0, 0)}},
        {"phones 1 source",
         {},
         "PUT",
         "/monitoring/phones/1",
         R"({"source":"cue_mix_2"})",
         R"(200 OK {"source":"cue_mix_2"})",
         {Reg(81, 1, 2)}},
        {"a label is no key", {}, "PUT", "/monitoring", R"({"source":"Main Mix"})", "400 Invalid Value ", {}},
        {"source read back",
         {Reg(81, 0, 1)},
         "GET",
         "/monitoring/source",
         "",
         R"(200 OK {"source":"cue_mix_1"})",
         {}},
        {"clock source options",
         {},
         "GET",
         "/clock/source_options",
         "",
         R"(200 OK {"source_options":{"keys":["internal","spdif","adat","word"],)"
         R"("labels":["Internal","S/PDIF","ADAT","WORD"]}})",
         {}},
        {"boost of a mic input",
         {Reg(50, 2, 2), Reg(4, 2, 1), Reg(6, 2, 0)},
         "PUT",
         "/input/analog/3",
         R"({"pad":"boost"})",
         R"(200 OK {"pad":"boost"})",
         {Reg(6, 2, 1), Reg(4, 2, 0)}},
        {"pad of a mic input clears its boost",
         {Reg(50, 2, 2), Reg(6, 2, 1)},
         "PUT",
         "/input/analog/3",
         R"({"pad":"pad"})",
         R"(200 OK {"pad":"pad"})",
         {Reg(4, 2, 1), Reg(6, 2, 0)}},
        {"no boost on a line input",
         {Reg(50, 2, 1)},
         "PUT",
         "/input/analog/3",
         R"({"pad":"boost"})",
         "400 Invalid Value ",
         {}},
        {"no 48 V on a back-line input",
         {Reg(50, 1, 0)},
         "PUT",
         "/input/analog/2",
         R"({"48v":true})",
         "403 Invalid Request ",
         {}},
        {"no pad on a back-line input",
         {Reg(50, 1, 0)},
         "GET",
         "/input/analog/2/pad",
         "",
         "403 Invalid Request ",
         {}},
        {"pad choices whatever the type",
         {Reg(50, 1, 0)},
         "GET",
         "/input/analog/2/pad_options",
         "",
         R"(200 OK {"pad_options":{"keys":["off","pad","boost"],"labels":["Off","Pad","Boost"]}})",
         {}},
        {"no inputs 5-8: no link",
         {Reg(74, 0, 0), Reg(74, 1, 0), Reg(74, 2, 0), Reg(74, 3, 0)},
         "GET",
         "/input/analog/5/link",
         "",
         R"(200 OK {"link":false})",
         {}},
        {"aux link already set",
         {Reg(304, 0, 1), Reg(307, 0, 0), Reg(307, 1, 0xEC00)},
         "PUT",
         "/output/aux/r",
         R"({"link":true})",
         R"(200 OK {"link":true})",
         {Reg(304, 0, 1), Reg(307, 0, 0)}},
        {"48 V of a mic input",
         {Reg(50, 0, 2), Reg(49, 0, 0)},
         "PUT",
         "/input/analog/1",
         R"({"48v":true})",
         R"(200 OK {"48v":true})",
         {Reg(49, 0, 1)}},
        {"pad options of inputs 5-8",
         {},
         "GET",
         "/input/analog/5/pad_options",
         "",
         R"(200 OK {"pad_options":{"keys":["off","pad"],"labels":["Off","Pad"]}})",
         {}},
        {"linked gains step together",
         {Reg(74, 0, 1), Reg(74, 1, 1), Reg(301, 0, 1), Reg(296, 0, 768), Reg(296, 1, 2560)},
         "POST",
         "/input/analog/5/gain",
         R"({"increment_by":2})",
         R"(200 OK {"gain":12.0})",
         {Reg(296, 0, 1280), Reg(296, 1, 3072)}},
        {"link of an unavailable pair",
         {Reg(74, 0, 1), Reg(74, 1, 1), Reg(74, 2, 0), Reg(74, 3, 0)},
         "PUT",
         "/input/analog/7",
         R"({"link":true})",
         "403 Invalid Request ",
         {}},
        {"ADAT outputs share their pair's source",
         {},
         "PUT",
         "/output/adat/2",
         R"({"source":"usb"})",
         R"(200 OK {"source":"usb"})",
         {Reg(316, 0, 3)}},
    };
    // The pad, boost and 48 V cases for inputs 1-4 hang on register 50, the input's type: 0 is
    // back line, 1 front line, 2 mic. Setting pad (register 4) or boost (register 6) must clear
    // the other, hence the opposite presets. Input 3 is sub-index 2, and input 5 starts again at 0
    // in registers of its own, but phones 2 is sub-index 2, as sub-index 0 of the source register
    // belongs to the main monitor.
    for (const ApiCase& entry : cases)
        RunCase(entry);
}

// Linking one pair of inputs 5-8 leaves the other pair's link as it is.
TEST_F(TsLoftApi, LinkingOnePairKeepsTheOtherPairLinked)
{
    // Both pairs must be available: with the words of a pair at 0, linking it answers 403.
    for (std::uint16_t bit = 0; bit < 4; ++bit)
        SetUnitWord(Reg(74, bit, 1));
    // Register 301 holds both links in one word, 5-6 as bit 0 and 7-8 as bit 1, so a change must
    // keep the other bit: 1 becomes 1 + 2 = 3.
    RunCase({"link 7-8 while 5-6 are linked",
             {Reg(301, 0, 1)},
             "PUT",
             "/input/analog/7",
             R"({"link":true})",
             R"(200 OK {"link":true})",
             {Reg(301, 0, 3)}});
    // Either input of a pair addresses the same link, here input 6; clearing bit 0 of 3 leaves 2.
    RunCase({"unlink 5-6 while 7-8 are linked",
             {Reg(301, 0, 3)},
             "PUT",
             "/input/analog/6",
             R"({"link":false})",
             R"(200 OK {"link":false})",
             {Reg(301, 0, 2)}});
}

// Order matters in this table: the first reads expect the starting 48000 Hz and internal source,
// and the last read relies on the source change before it.
TEST_F(TsLoftApi, ClockResourcesGoThroughTheAudioInterface)
{
    // Source 1 is S/PDIF in the key list; it is marked valid before the case that selects it.
    mSim->EditUnit(kSerial, [](Velmara::Simulator::SimUnit& unit) { unit.clockSources[1].valid = true; });
    // clang-format off
    const ApiCase cases[] = {
        {"sample rate", {}, "GET", "/clock/sample_rate", "", R"(200 OK {"sample_rate":48000})", {}},
        {"preferred clock source", {}, "GET", "/clock/preferred_source", "",
         R"(200 OK {"preferred_source":"internal"})", {}},
        {"sample rate options", {}, "GET", "/clock/sample_rate_options", "",
         R"(200 OK {"sample_rate_options":{"keys":["44100","48000","88200","96000","176400","192000"],)"
         R"("labels":["44.1 kHz","48.0 kHz","88.2 kHz","96.0 kHz","176.4 kHz","192.0 kHz"]}})", {}},
        {"new sample rate", {}, "PUT", "/clock", R"({"sample_rate":96000})", R"(200 OK {"sample_rate":96000})", {}},
        {"current clock source", {}, "GET", "/clock/current_source", "", R"(200 OK {"current_source":"internal"})", {}},
        {"new clock source", {}, "PUT", "/clock", R"({"preferred_source":"spdif"})",
         R"(200 OK {"preferred_source":"spdif"})", {}},
        // The unit numbers the source it runs on (register 324) from 1.
        {"current clock source after the change", {}, "GET", "/clock/current_source", "",
         R"(200 OK {"current_source":"spdif"})", {}},
    };
    // clang-format on
    for (const ApiCase& entry : cases)
        RunCase(entry);
    // A setter's answer echoes the request, so the unit itself is asked whether rate and source
    // changed. This field counts sources from 0, so spdif is 1.
    mSim->EditUnit(kSerial, [](Velmara::Simulator::SimUnit& unit) {
        EXPECT_EQ(unit.sampleRate, 96000u);
        EXPECT_EQ(unit.clockSource, 1u);
    });
}

// The collection paths of the model: every path with resources below it (the global update
// resources aside).
std::set<std::string> CollectionsOf(const std::set<std::string>& resources)
{
    std::set<std::string> collections;
    for (const std::string& path : resources) {
        if (!path.starts_with("/") || path.starts_with("/update/"))
            continue;
        // Each slash after the first ends a collection: "/input/analog/1/gain" yields "/input",
        // "/input/analog" and "/input/analog/1". The full path is not added, as it names a single
        // resource.
        for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            collections.insert(path.substr(0, slash));
    }
    return collections;
}

// A member the unit does not have for an input's type answers 403 on its own and reads as null in
// its collections, as members past the read budget do: every collection answers 200.
TEST_F(TsLoftApi, EveryCollectionAnswersWhatItCouldReadWhenSomeMembersCannotBeRead)
{
    SetUnitWord(Reg(50, 0, 2));  // input 1 a mic input: no instrument switch
    SetUnitWord(Reg(50, 1, 0));  // input 2 a back-line input: no phase, 48 V, instrument or pad
    const std::set<std::string> collections = CollectionsOf(mService->Registry().TableOf("").ResourcePaths());
    // Without this check an empty or broken set would let the loop below pass having tested little
    // or nothing.
    for (const char* expected :
         {"/input", "/input/analog", "/input/analog/1", "/monitoring/phones/1", "/clock"})
        ASSERT_TRUE(collections.contains(expected)) << expected;
    for (const std::string& path : collections) {
        const HttpResult answer = Get(path);
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.reason << " " << answer.body;
    }
    EXPECT_EQ(Get("/input/analog/1/inst").status, 403);
    EXPECT_NE(Get("/input/analog/1").body.find(R"("inst":null)"), std::string::npos);
    // A mic input does have 48 V, so a null here would mean that a readable member was lost too.
    EXPECT_EQ(Get("/input/analog/1").body.find(R"("48v":null)"), std::string::npos);
    // More members than one polling period reads: the last input's, past the budget, are null.
    const HttpResult input = Get("/input");
    EXPECT_EQ(input.status, 200);
    // The search for null starts at input 8's entry, since the nulls of inputs 1 and 2 would
    // satisfy a search of the whole body.
    const std::size_t last = input.body.find(R"("8":{)");
    ASSERT_NE(last, std::string::npos) << input.body;
    EXPECT_NE(input.body.find("null", last), std::string::npos) << input.body;
}

class TsLoftUpdates : public TsLoftApi {
protected:
    // paths goes into the JSON array as it stands, so the caller supplies the quotes and any
    // commas.
    void Subscribe(const std::string& paths)
    {
        // Drops updates queued earlier; the second call drops the report that a new subscription
        // gives at once. What a test takes afterwards is then only what changed since.
        TakeUpdates();
        ASSERT_EQ(Post("/update", R"({"endpoints":[)" + paths + "]}").status, 200);
        TakeUpdates();
    }
};

// The update follows the volume of the selected speaker set, as GET does.
TEST_F(TsLoftUpdates, VolumeUpdatesFollowTheSelectedSpeakerSet)
{
    // Speaker set B is chosen before subscribing, so only its volume changes afterwards.
    SetUnitWord(Reg(84, 0, 1));
    Subscribe(R"("/monitoring/volume")");
    // Sub-index 1 is set B's volume; 0xF400 is -3072, and -3072 / 256 = -12 dB.
    SetUnitWord(Reg(87, 1, 0xF400));
    EXPECT_EQ(TakeUpdates(), R"([{"key":"/monitoring/volume","value":-12.0}])");
    EXPECT_EQ(Get("/monitoring/volume").body, R"({"volume":-12.0})");
}

TEST_F(TsLoftUpdates, OnlyTheModelsSubscribablePathsAreAcceptedAndReportedAtOnce)
{
    TakeUpdates();
    // The rack's solo of the LFE is no path of this model: it is dropped, the others reported at once.
    const char* request =
        R"({"endpoints":["/monitoring/solo_lfe","/clock/sample_rate","/clock/preferred_source"]})";
    ASSERT_EQ(Post("/update", request).status, 200);
    // The expected text also fixes the order: preferred_source comes first although the request
    // names it last.
    EXPECT_EQ(TakeUpdates(), R"([{"key":"/clock/preferred_source","value":"internal"},)"
                             R"({"key":"/clock/sample_rate","value":48000}])");
    // The second take is empty: values are not reported again while nothing changes.
    EXPECT_EQ(TakeUpdates(), "");
}

TEST_F(TsLoftUpdates, FrontPanelMuteReachesAnEventStreamWithinOneTick)
{
    Subscribe(R"("/monitoring/mute")");
    // The stream is opened before the mute is set, so the change has to reach it with the next
    // tick.
    const auto stream = OpenEventStream();
    SetUnitWord(Reg(85, 0, 1));
    const std::string block = PublishTick(*stream);
    EXPECT_NE(block.find(R"({"key":"/monitoring/mute","value":true})"), std::string::npos) << block;
}

}  // namespace
