/*
 * Checks what CheckSaveRules() and PrepareSaveAs() answer for a save request, against a preset
 * database scanned from real files in the test folder. SaveRulesTest writes the files, scans them
 * and then attaches a fake host and a fake list view, whose public fields the tests change to set
 * the current preset, the sound design mode or the selected rows. Most tests run a table of cases
 * through one controller, so whatever a case depends on is set anew inside the loop.
 * PrepareSaveAsTest builds on the same files and adds an instrument with several parts.
 */
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <nlohmann/json.hpp>

namespace Velmara::JuceVelmaraLib {
namespace {

// The tests compare these texts in full, line break included, so a change of wording in the
// controller has to be made here too.
constexpr const char* kExisting = "You are trying to update to an existing preset.\nOperation not permitted.";
constexpr const char* kUserUnderFactory =
    "You are trying to save a modified USER preset under a FACTORY preset "
    "with the SAME PRESET and BANK name.\nOperation not permitted.";
constexpr const char* kMovedExisting =
    "You are trying to move a multiple selection, but one of the preset is "
    "already existing.\nOperation not permitted.";

// User presets "Bass 1" and "Bass 2" of "My Bank", "Bass 1" of "Other", the factory "Warm" of
// "Pads"; the host's current preset is "Bass 2" of "My Bank".
struct SaveRulesTest : PresetBrowserControllerTest {
    // The order matters: the files must be on disk before the scan, and the scan must have run
    // before a test asks the model for a key by path.
    SaveRulesTest()
    {
        WritePreset("My Bank", "Bass 1");
        WritePreset("My Bank", "Bass 2");
        WritePreset("Other", "Bass 1");
        // This file is built by hand because it belongs under Factory/Pads, while Key() and the
        // expected paths point into User. The identity carries isFactory as well, so folder and
        // flag agree.
        PresetData factory;
        factory.id = PresetDataId("Pads", "Warm", "Pad", "");
        factory.id.instrument = kBrowsedSynth;
        factory.id.isFactory = true;
        factory.id.variationIndex = 0;
        const std::filesystem::path path = SynthFolder() / "Factory" / "Pads" / "Warm";
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, factory));
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        // Names a preset that was also written and scanned above, so saving over the current
        // preset can be told from saving over another existing one.
        host.current = PresetDataId("My Bank", "Bass 2", "Bass", "");
        host.current.instrument = kBrowsedSynth;
        controller.SetHost(&host);
        controller.SetListView(&list);
    }

    // Describes a user preset with no preset keys; a test that needs the factory flag or a
    // multiple selection sets those fields on the result.
    static PresetInfo Info(const std::string& name, const std::string& bank)
    {
        PresetInfo info;
        info.name = name;
        info.bankName = bank;
        info.instrumentKey = std::to_string(kBrowsedSynth);
        return info;
    }

    // PresetInfo holds its keys as text, so the number the model finds for the path is turned into
    // a string. The path is built with forward slashes, as in the other path lookups here.
    std::string Key(const std::string& bank, const std::string& name)
    {
        return std::to_string(controller.GetModel().GetPresetKeyFromPath(
            (SynthFolder() / "User" / bank / name).generic_string()));
    }

    FakePresetBrowserHost host;
    FakePresetListView list;
};

TEST_F(SaveRulesTest, OneSelectedPreset)
{
    struct Case {
        const char* label;
        PresetInfo request, previous;
        bool soundDesign;
        const char* message;  // nullptr: allowed
    };
    // Differs from Info("Warm", "Pads") in the flag alone. The last two cases send the same
    // request in sound design mode, and this previous preset is what turns the answer from
    // kUserUnderFactory into kExisting.
    PresetInfo factoryPrevious = Info("Warm", "Pads");
    factoryPrevious.factory = true;
    // Whether a name is taken depends on the bank: "Bass 2" may go to "Other", which holds just
    // "Bass 1", whereas "Bass 1" is refused there. The bank " x" passes because request and
    // previous preset share it, while the other bad bank names are changes from "My Bank".
    const Case cases[] = {
        {"a new name in the same bank", Info("Bass 3", "My Bank"), Info("Bass 2", "My Bank"), false, nullptr},
        {"the current preset saved over", Info("Bass 2", "My Bank"), Info("Bass 2", "My Bank"), false,
         nullptr},
        {"another existing preset", Info("Bass 1", "My Bank"), Info("Bass 2", "My Bank"), false, kExisting},
        {"the current name in another bank", Info("Bass 2", "Other"), Info("Bass 2", "My Bank"), false,
         nullptr},
        {"an existing name in another bank", Info("Bass 1", "Other"), Info("Bass 2", "My Bank"), false,
         kExisting},
        {"the Factory bank", Info("Bass 2", "Factory"), Info("Bass 2", "My Bank"), false,
         "This bank name is not allowed."},
        {"the Factory bank in sound design", Info("Bass 2", "Factory"), Info("Bass 2", "My Bank"), true,
         nullptr},
        {"a bank with a path character", Info("Bass 2", "a/b"), Info("Bass 2", "My Bank"), false,
         "This bank name is not allowed."},
        {"a bank climbing out", Info("Bass 2", "../x"), Info("Bass 2", "My Bank"), false,
         "This bank name cannot start or end with a dot."},
        {"an empty bank", Info("Bass 2", ""), Info("Bass 2", "My Bank"), false,
         "This bank name cannot be empty."},
        {"an unchanged bad bank is not checked", Info("Bass 3", " x"), Info("Bass 2", " x"), false, nullptr},
        {"an empty name", Info("", "My Bank"), Info("Bass 2", "My Bank"), false,
         "This preset name cannot be empty."},
        {"a reserved name", Info("CON", "My Bank"), Info("Bass 2", "My Bank"), false,
         "This preset name cannot be used because it's reserved by the system."},
        {"a user preset over a factory one in sound design", Info("Warm", "Pads"), Info("Bass 2", "My Bank"),
         true, kUserUnderFactory},
        {"a factory preset saved over in sound design", Info("Warm", "Pads"), factoryPrevious, true,
         kExisting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host.soundDesign = c.soundDesign;
        // The starting text shows that an allowed request leaves the caller's message alone; an
        // empty string could not tell that from a message that was cleared.
        std::string message = "untouched";
        EXPECT_EQ(controller.CheckSaveRules(c.request, c.previous, message), c.message == nullptr);
        EXPECT_EQ(message, c.message == nullptr ? "untouched" : c.message);
    }
}

TEST_F(SaveRulesTest, AFactoryPresetKeepsTheCurrentBank)
{
    // Both pairs are factory presets known to the host alone, with no file on disk. In each call
    // below the bank stays unchanged, so what separates them is that "My Bank" is the bank of
    // host.current: "New" is allowed there and refused in "Pads".
    host.factoryPresets = {{"Pads", "New"}, {"My Bank", "New"}};
    std::string message;
    EXPECT_FALSE(controller.CheckSaveRules(Info("New", "Pads"), Info("Bass 2", "Pads"), message));
    EXPECT_EQ(message, kExisting);
    EXPECT_TRUE(controller.CheckSaveRules(Info("New", "My Bank"), Info("Bass 2", "My Bank"), message));
}

TEST_F(SaveRulesTest, SeveralSelectedPresets)
{
    // Two rows are selected, and the presets to be moved are given by the two keys in previous,
    // which has no name of its own.
    list.selected = {0, 1};
    PresetInfo previous = Info("", "My Bank");
    previous.presetKeys = {Key("My Bank", "Bass 1"), Key("My Bank", "Bass 2")};
    struct Case {
        const char* label;
        PresetInfo request;
        const char* message;
    };
    // The request name "Multiple Selection" is what marks a move. "Other" already holds "Bass 1"
    // but not "Bass 2", so one clash among the moved presets is enough to refuse the whole move.
    const Case cases[] = {
        // The bank rules are for one preset only.
        {"an edit other than a move", Info("Anything", "Factory"), nullptr},
        {"a move within the bank", Info("Multiple Selection", "My Bank"), nullptr},
        {"a move to a free bank", Info("Multiple Selection", "Fresh"), nullptr},
        {"a move onto a preset of the same name", Info("Multiple Selection", "Other"), kMovedExisting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string message;
        EXPECT_EQ(controller.CheckSaveRules(c.request, previous, message), c.message == nullptr);
        EXPECT_EQ(message, c.message == nullptr ? "" : c.message);
    }

    // The move to "Fresh" passed in the table above; a factory preset named like one of the two
    // moved presets now makes the same request fail.
    host.factoryPresets = {{"Fresh", "Bass 2"}};
    std::string message;
    EXPECT_FALSE(controller.CheckSaveRules(Info("Multiple Selection", "Fresh"), previous, message));
    EXPECT_EQ(message, kMovedExisting);
}

// A test switches to this instrument by putting it into host.current; otherwise the current preset
// stays with the single-part kBrowsedSynth.
constexpr std::int32_t kTwoPartSynth = 4302;

// The info is a copy of the browsed synth's with MultiPart set. The optional lets the instrument
// be constructed in the constructor body, after that change, and keeps it until the fixture is
// destroyed.
struct PrepareSaveAsTest : SaveRulesTest {
    PrepareSaveAsTest()
    {
        InstrumentInfo info = BrowsedSynthInfo();
        info.MultiPart = true;
        multiPart.emplace(kTwoPartSynth, info);
    }

    std::optional<Testing::ScopedInstrument> multiPart;
};

TEST_F(PrepareSaveAsTest, TheCurrentPresetOfASinglePartInstrument)
{
    // The request is both input and output: part 2 is asked for, and 0 comes back because the
    // instrument has a single part.
    PresetBrowserController::SaveRequest request{2, false};
    const PresetDataId id = controller.PrepareSaveAs(request);
    EXPECT_EQ(id, host.current);
    EXPECT_EQ(request.part, 0);
    EXPECT_FALSE(request.rejected);
    // Stops the test here when the count is wrong, since events[0] is read next.
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].category, "Preset");
    EXPECT_EQ(host.events[0].action, "Save As Part");
    EXPECT_TRUE(host.events[0].flag);
    // The event value is JSON text, so it is parsed and checked by field, which leaves the order
    // of the fields open.
    const nlohmann::json description = nlohmann::json::parse(host.events[0].value);
    EXPECT_EQ(description.at("preset_name"), "Bass 2");
    EXPECT_EQ(description.at("instrument_name"), "Synth");
    EXPECT_EQ(description.at("path"), (SynthFolder() / "User" / "My Bank" / "Bass 2").generic_string());
}

TEST_F(PrepareSaveAsTest, ThePartOfAMultiPartPreset)
{
    // The host's current preset keeps the name "Bass 2" from SaveRulesTest, so that name in a
    // result means the whole preset was returned and not a part.
    PresetDataId first("My Bank", "Part 1", "Bass", ""), second("My Bank", "Part 2", "Bass", "");
    host.parts = {first, second};
    host.current.instrument = kTwoPartSynth;
    struct Case {
        int mode, part;
        int expectedPart;
        const char* name;
    };
    // Parts count from 1, with 0 for the whole preset: part 2 is the second entry of host.parts.
    // Part 3 lies past the two entries, so the identity falls back to the whole preset while the
    // part number stays 3.
    const Case cases[] = {
        {1, 2, 2, "Part 2"},  // multi: the part asked for
        {1, 0, 0, "Bass 2"},  // multi, the whole preset
        {1, 3, 3, "Bass 2"},  // a part the list does not hold
        {0, 2, 1, "Part 1"},  // single: always the first part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", part " << c.part);
        host.current.mode = c.mode;
        PresetBrowserController::SaveRequest request{c.part, false};
        EXPECT_EQ(controller.PrepareSaveAs(request).name, c.name);
        EXPECT_EQ(request.part, c.expectedPart);
    }
}

TEST_F(PrepareSaveAsTest, Rejections)
{
    struct Case {
        const char* label;
        PresetDataId id;
        bool soundDesign;
        bool rejected;
    };
    PresetDataId factory("Pads", "Warm", "Pad", "");
    factory.isFactory = true;
    // Just the mode differs from the factory preset above, and that alone lifts the rejection
    // outside sound design.
    PresetDataId factoryMulti = factory;
    factoryMulti.mode = 1;
    const Case cases[] = {
        {"a factory preset", factory, false, true},
        {"a factory preset in sound design", factory, true, false},
        {"a factory multi preset", factoryMulti, false, false},
        {"no name", PresetDataId("My Bank", "", "Bass", ""), false, true},
        {"no bank", PresetDataId("", "Bass 2", "Bass", ""), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host.current = c.id;
        host.soundDesign = c.soundDesign;
        // A new request for each case keeps a rejection from carrying over into the next one.
        PresetBrowserController::SaveRequest request;
        controller.PrepareSaveAs(request);
        EXPECT_EQ(request.rejected, c.rejected);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
