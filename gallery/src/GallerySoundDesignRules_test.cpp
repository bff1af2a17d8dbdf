// The sound-design manager's window over the gallery library's packs of the instruments with rules
// of their own: each rule pack validated with the rules' exact messages for the presets that break
// them and none for those that keep them; a pack moved to the preset host still listed and
// validated; the host presets' "FXBus" parameters duplicated from a base preset; the effect's pack
// converted to one of its variations.
#include "gallery/src/GalleryRulePresets.h"
#include "gallery/src/testing/GallerySoundDesignTest.h"

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/sounddesign/GroupPresetToValidate.h"
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"
#include "jucevelmaralib/src/sounddesign/TabUtils.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
namespace SD = JuceVelmaraLib::SoundDesignManager;
using Rules = GalleryRulePresets;
using Values = std::map<std::string, float>;

// An issue as the validator tab lists it.
struct Shown {
    // True for an issue from the validator's error list, false for one from its warning list.
    bool error;
    int code;
    std::string message;
    // Compares error, then code, then message, which gives both the sort and the equality that the
    // tests use. False orders before true, so the warning 17 of "Organ Doubled" comes before its
    // error 42.
    auto operator<=>(const Shown&) const = default;
    // GoogleTest finds this by argument-dependent lookup, so a failed comparison prints lines such
    // as "W17 [Fm] ..." instead of raw bytes.
    friend void PrintTo(const Shown& s, std::ostream* out)
    {
        *out << (s.error ? "E" : "W") << s.code << " " << s.message;
    }
};
using ShownIssues = std::vector<Shown>;

// Shorthand for the table below: E builds an expected error and W an expected warning.
Shown E(int code, std::string message)
{
    return {true, code, std::move(message)};
}
Shown W(int code, std::string message)
{
    return {false, code, std::move(message)};
}

// One parameter of the test: a pack, the issue codes to look at and the complete content expected
// of the pack. A preset added to the pack needs an entry here too, even if it breaks no rule.
struct RuleFamily {
    const char* what;
    const char* pack;
    // Issues with other codes are left out of the comparison, so a preset listed with no issues
    // may still have some of another kind.
    std::set<int> codes;                          // the issue codes of the family's rules
    // An empty list is a real expectation: the preset must be in the pack and must show none of
    // the codes.
    std::map<std::string, ShownIssues> expected;  // every preset of the pack, with its issues of those codes
    const char* screenshot;
    // Null means that the validation may log no error line at all.
    const char* loggedError = nullptr;  // the error line each validation logs, if any
    friend void PrintTo(const RuleFamily& c, std::ostream* out) { *out << c.what; }
};

// Defined before the table that copies it: within one source file such objects are initialised
// from top to bottom, so a table placed above would copy a set not yet built. Its three codes
// cover the 17, 41 and 42 that the first family expects.
const std::set<int> kInstrumentRuleCodes{JuceVelmaraLib::IssueCode::kInstrumentRule,
                                         JuceVelmaraLib::IssueCode::kOrgellaUnknownEffect,
                                         JuceVelmaraLib::IssueCode::kOrgellaReorderFailed};

// Messages are compared character by character, so spacing and punctuation count as much as the
// wording, and a changed rule text has to be changed here too. The order of the issues within one
// preset does not matter, since both sides are sorted. The first two families share one set of
// codes, while the third names its own and so expects codes such as 35, 14 and 12.
const RuleFamily kRuleFamilies[] = {
    {"effect slots, section volumes, modulation, sustain and equaliser",
     Rules::kEffectRulesPack,
     kInstrumentRuleCodes,
     {
         {"Organ Reordered",
          {W(17, "[Orgella] Organ Reordered - FX 5 active will not be accessible on Soundbay - please "
                 "reorder your fx.")}},
         {"Organ Doubled",
          {W(17, "[Orgella] Organ Doubled - FX 5 active will not be accessible on Soundbay - please reorder "
                 "your fx."),
           E(42, "[Orgella] Organ Doubled")}},
         {"Organ Unknown", {W(41, "[Orgella] Organ Unknown")}},
         {"Organ Tidy", {}},
         {"Strings Without Bass",
          {W(17,
             "[Strings] Strings Without Bass - Some Bass instrument active but Bass Volume is 0 => disable "
             "Contrabass and Cello and set Bass Volume to 0.5 for SB integration.")}},
         {"Strings Without Upper",
          {W(17, "[Strings] Strings Without Upper - Some Upper instrument active but Upper Volume is 0 => "
                 "disable "
                 "Violin, Viola, Trumpet, Horn and Humana and set Upper Volume to 0.5 for SB integration.")}},
         {"Strings Balanced", {}},
         {"Corvo Free Line",
          {W(17, "[Corvo] Corvo Free Line - LFO must be connected on CUTOFF on modulation matrix (Slot 6 "
                 "Available).")}},
         {"Corvo Matrix Off",
          {W(17, "[Corvo] Corvo Matrix Off - Modulation Matrix OFF."),
           W(17, "[Corvo] Corvo Matrix Off - Mod Wheel activated 0.500000.")}},
         {"Corvo Template", {}},
         {"Seven Mod Wheel", {W(17, "[Seven] Seven Mod Wheel - Mod Wheel activated 1.000000.")}},
         {"Seven Still", {}},
         {"Sev Unpatched",
          {W(17, "[SEV] Sev Unpatched - LFO not connected on modulation matrix / filter / vco1 / vco2.")}},
         {"Sev Full Matrix",
          {W(17, "[SEV] Sev Full Matrix - LFO not connected on modulation matrix / filter / vco1 / vco2."),
           E(17, "[SEV] Sev Full Matrix (failed). LFO not connected - no empty slot.")}},
         {"Sev Patched", {}},
         {"Halden Unrouted", {W(17, "[Halden] Halden Unrouted - LFO not connected.")}},
         {"Halden Routed", {}},
         {"Quell Dry",
          {W(17, "[Quell] Quell Dry - Sustain Time = 0, No Sustain Effect."),
           W(17, "[Quell] Quell Dry - Chorus Off / Tremolo Off / Depth = 0. Set the depth to a value > 0 to "
                 "improve efficiency into Soundbay.")}},
         {"Quell No Pedal",
          {W(17, "[Quell] Quell No Pedal - Sustain Time defined but Pedal not activated.")}},
         {"Quell Sustained", {}},
         {"Fm Flat", {W(17, "[Fm] Fm Flat - Amount ADSR empty.")}},
         {"Fm Moving", {}},
         {"Piano Shelves Off",
          {W(17, "[Piano] Piano Shelves Off - Equalizer Low Shelf Not Active."),
           W(17, "[Piano] Piano Shelves Off - Equalizer High Shelf Not Active.")}},
         {"Piano Band Q",
          {W(17, "[Piano] Piano Band Q - Bad Equalizer Band 2 Q default value -> set to 0.1f.")}},
         {"Piano Voiced", {}},
     },
     "SoundDesignEffectRules"},
    {"envelope routing, voice slots, macros, host switches and effects",
     Rules::kRoutingRulesPack,
     kInstrumentRuleCodes,
     {
         {"Pelion Routed", {}},
         {"Pelion Unrouted", {W(17, "[Pelion] Pelion Unrouted - No Envelope assigned to filter.")}},
         {"Pelion Crowded",
          {W(17, "[Pelion] Pelion Crowded - No Envelope assigned to filter."),
           E(17, "[Pelion] Pelion Crowded (failed). No Env mapped on Filter Freq/Res - no Env available."),
           E(17, "[Pelion] Pelion Crowded (failed). No Env mapped on VCA2.")}},
         {"Oskel Nine Voices",
          {W(17, "[Oskel] Oskel Nine Voices - More than 8 Voices defined, cannot access all voices level in "
                 "Soundbay (8 faders available).")}},
         {"Oskel Gap", {}},
         {"Ringmod Default",
          {W(17, "[Ringmod] Ringmod Default - Default Macro. Probably no real effect => please make sure the "
                 "macros are well connected and update the name to what the macro do.")}},
         {"Ringmod Named", {}},
         {"Host Named Macro",
          {W(17, "[Soundbay] Host Named Macro - Macro 2 has a defined name but no assigned paramaters."),
           W(17, "[Soundbay] Host Named Macro - : MasterReverb_OnOff is OFF.")}},
         {"Host Mapped", {}},
         {"Lumora Complete", {}},
         {"Lumora Sparse",
          {W(17, "[Lumora] Lumora Sparse - : Invalid number (2-8) of highlighted parameters. Current: 1."),
           W(17, "[Lumora] Lumora Sparse - : Modwheel is not assigned."),
           W(17, "[Lumora] Lumora Sparse - : Macro4 is not assigned."),
           W(17, "[Lumora] Lumora Sparse - : Invalid FX configuration.")}},
         {"Lumora Unversioned",
          {E(17, "[Lumora] Lumora Unversioned (failed). ERROR : No Lumora version in the preset.")}},
         {"Nova Unassigned",
          {E(17, "[Nova] Nova Unassigned (failed). : Modwheel is not assigned."),
           E(17, "[Nova] Nova Unassigned (failed). : No FX is selected on slot 2."),
           W(17,
             "[Nova] Nova Unassigned - Poly and unison are equal to 4. Maybe switch to 8/8 configuration.")}},
         {"Nova Wide",
          {W(17, "[Nova] Nova Wide - Uni = 5 and poly = 4. You should consider changing the poly to 20.")}},
         {"Nova Full", {}},
     },
     "SoundDesignRoutingRules",
     "No Lumora version in the preset"},
    {"the host's own checks and the comment start of voice-slot presets",
     Rules::kHostChecksPack,
     {JuceVelmaraLib::IssueCode::kHostNotMulti, JuceVelmaraLib::IssueCode::kHostPartOff,
      JuceVelmaraLib::IssueCode::kHostMacroMapped, JuceVelmaraLib::IssueCode::kMacroRange,
      JuceVelmaraLib::IssueCode::kCommentFirstCharacter},
     {
         {"Single Host", {E(35, "Soundbay/Factory/Soundbay Checks/Single Host")}},
         {"Part Two Off", {E(14, "Part 2 should be ON in Soundbay/Factory/Soundbay Checks/Part Two Off")}},
         {"Mapped Macro",
          {E(35, "Soundbay/Factory/Soundbay Checks/Mapped Macro"),
           E(13, "Macro1_Mapped3 mapped in Soundbay/Factory/Soundbay Checks/Mapped Macro")}},
         {"Wide Range",
          {W(12, "_Slot2_Macro2_MaxValue1 1.010000 in Soundbay/Factory/Soundbay Checks/Wide Range")}},
         {"Host Intro", {W(0, "Soundbay/Factory/Soundbay Checks/Host Intro")}},
         {"Oskel Intro", {}},
         {"Host Clean", {}},
     },
     "SoundDesignHostChecks"},
};

// Runs the shared window fixture once for each rule family and turns what the validator tab shows
// into maps that can be compared with the table.
class GallerySoundDesignRules : public GallerySoundDesignTest,
                                public ::testing::WithParamInterface<RuleFamily> {
protected:
    // The issues of those codes the validator tab shows, by preset name.
    static std::map<std::string, ShownIssues> ShownByPreset(SD::TabPresetValidator& validator,
                                                            const std::set<int>& codes)
    {
        // A preset gets an entry when its first matching issue is found, so presets without one
        // are missing from the map rather than present with an empty list. The expected map has to
        // be built the same way.
        std::map<std::string, ShownIssues> shown;
        // The two lists are walked separately because the severity is taken from the list an issue
        // stands in and is recorded as the flag.
        for (const bool error : {true, false})
            for (const auto& group : (error ? validator.GetErrors() : validator.GetWarnings()).GetGroups())
                for (const JuceVelmaraLib::ValidationIssue& issue : group->GetIssues())
                    if (codes.count(issue.code) != 0)
                        shown[issue.preset.id.name].push_back({error, issue.code, issue.message});
        // The order in which groups and issues are listed is not part of the expectation, so each
        // preset's issues are put into the order of Shown.
        for (auto& [name, issues] : shown)
            std::sort(issues.begin(), issues.end());
        return shown;
    }
    std::set<std::string> PackPresetNames()
    {
        // A set tests which presets are in the pack, not how often each is listed; a preset listed
        // twice would pass here.
        std::set<std::string> names;
        for (const JuceVelmaraLib::PresetDataId& id : Controller().GetPackPresets())
            names.insert(id.name);
        return names;
    }
};

// Validates the pack twice, once by choosing it and once by the button, and compares both results
// with the same expectation.
TEST_P(GallerySoundDesignRules, ThePackShowsTheRulesMessagesOfTheBreakingPresetsOnly)
{
    const RuleFamily& c = GetParam();
    OpenWindow();
    ChoosePack(c.pack);
    // Each family holds at least one expected error, so the verdict is the same for all of them.
    // Finishing the task here also makes sure that the lists read below are complete.
    EXPECT_EQ(FinishTask(), std::string(c.pack) + " is not valid");
    std::map<std::string, ShownIssues> expected;
    std::set<std::string> names;
    // Takes each entry by value, because the parameter is const and its issues are sorted and
    // moved from below.
    for (auto [name, issues] : c.expected) {
        names.insert(name);
        std::sort(issues.begin(), issues.end());
        // Rule-keeping presets go into the names but not into this map, as ShownByPreset gives
        // them no entry; an empty list here would make the two maps differ.
        if (!issues.empty())
            expected[name] = std::move(issues);
    }
    // Without this check a preset missing from the pack would look just like one that keeps the
    // rules, as neither has an entry among the shown issues.
    EXPECT_EQ(PackPresetNames(), names) << "the pack holds the keeping presets too";
    SD::TabPresetValidator& validator = Window().GetTabs().GetValidator();
    EXPECT_EQ(ShownByPreset(validator, c.codes), expected);

    // A second run by the toolbar's button shows the same: the rules corrected only the checked copies.
    PointerClick(Window().GetToolbar().GetValidateButton());
    // If the first run had saved its corrections, the presets would now keep the rules and the
    // second comparison would find fewer issues.
    EXPECT_EQ(FinishTask(), std::string(c.pack) + " is not valid");
    EXPECT_EQ(ShownByPreset(validator, c.codes), expected);
    SaveWindowWhenAsked(c.screenshot);
    // The only error lines: those a rule logs, one per validation.
    const std::vector<std::string> errors = Errors();
    // A std::string must not be built from a null pointer, so a family without a logged line gets
    // an empty text, which the checks below read as none allowed.
    const std::string logged = c.loggedError == nullptr ? "" : c.loggedError;
    for (const std::string& line : errors)
        EXPECT_TRUE(!logged.empty() && line.find(logged) != std::string::npos) << line;
    // Choosing the pack validated it once and the button once more. The routing family therefore
    // leaves 1 + 1 = 2 lines about the missing version, and the others leave 0.
    EXPECT_EQ(errors.size(), logged.empty() ? 0u : 2u) << ::testing::PrintToString(errors);
}

// Makes one test of each table row, so three runs, each with its own window and its own log of
// errors.
INSTANTIATE_TEST_SUITE_P(Families, GallerySoundDesignRules, ::testing::ValuesIn(kRuleFamilies));

// A plain fixture for the tests that edit packs; each runs once and takes no rule family.
class GallerySoundDesignFamilyEdits : public GallerySoundDesignTest {};

// Changes the product of a whole pack, then checks the result in the validator, in the stored
// preset and in the folder it came from.
TEST_F(GallerySoundDesignFamilyEdits, APackMovedToTheHostStaysInThePackListAndIsValidatedAsTheHosts)
{
    OpenWindow();
    auto& utilities = ShowTab<SD::TabUtils>(kUtilities);
    ChoosePack("Basses");
    // Lets the task started by the choice end first, so that the next FinishTask reports the
    // change of instrument and not this one. Its own verdict does not matter here.
    FinishTask();
    Choose(utilities.GetInstrumentBox(), "Soundbay");
    PointerClick(utilities.GetInstrumentButton());
    EXPECT_EQ(FinishTask(), "Instrument ID changed to Soundbay - Please reload the bank");

    ShowTab<SD::TabPresetValidator>(kValidation);
    // The pack is chosen anew because its presets have changed product since it was loaded, as the
    // status text above asks.
    ChoosePack("Basses");
    EXPECT_EQ(FinishTask(), "Basses is not valid");
    std::vector<std::string> single;
    // This issue belongs to the host's own checks, so finding it for the basses shows that they
    // are now judged as host presets. The messages are paths, which also show the new product
    // folder.
    for (const auto& issue : Controller().GetErrors().issues[JuceVelmaraLib::IssueCode::kHostNotMulti])
        single.push_back(issue.message);
    // Sorted, so that the test does not depend on the order in which the presets were validated.
    std::sort(single.begin(), single.end());
    EXPECT_EQ(single, (std::vector<std::string>{
                          "Soundbay/Factory/Basses/Pluck Bass", "Soundbay/Factory/Basses/Reese Growl",
                          "Soundbay/Factory/Basses/Round Finger Bass", "Soundbay/Factory/Basses/Sub Drone"}));
    // Reads the preset back from its new place: the product stored in it must have changed along
    // with the folder.
    EXPECT_EQ(ReadPreset(PresetsRoot() / "Soundbay/Factory/Basses/Sub Drone").id.instrument,
              JuceVelmaraLib::kPresetHostProduct);
    // Nothing may stay at the old path, or the pack would exist under both products. The old path
    // lies under "User" and the new one under "Factory", so the change of product also changed the
    // branch.
    EXPECT_FALSE(fs::exists(Library().GetProductFolder() / "User/Basses/Sub Drone"));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Copies parameters from one preset of the pack into the others and compares each one's whole set
// of parameters with what should be stored afterwards.
TEST_F(GallerySoundDesignFamilyEdits, DuplicateCopiesTheBasesFxBusParametersIntoTheOtherHostPresets)
{
    OpenWindow();
    auto& utilities = ShowTab<SD::TabUtils>(kUtilities);
    ChoosePack(Rules::kHostEffectsPack);
    FinishTask();
    // An assertion that ends the test, since the steps below mean nothing if the tab does not
    // offer the button for this pack.
    ASSERT_TRUE(utilities.GetDuplicateButton().isShowing());
    Choose(utilities.GetBasePresetBox(), Rules::kHostEffectsBase);
    PointerClick(utilities.GetDuplicateButton());
    EXPECT_EQ(FinishTask(), "Duplicate FX from Bus Base: OK");
    SaveWindowWhenAsked("SoundDesignDuplicateFx");

    const fs::path pack = PresetsRoot() / "Soundbay/Factory" / Rules::kHostEffectsPack;
    // Complete parameter maps, so a parameter that was lost, or added by mistake, fails as surely
    // as a wrong value. In "Bus Copy" both bus values equal the base's 0.7 and 0.25, while its
    // volume is still 0.3 and not the base's 0.8. "Bus Empty" has the two bus values beside its
    // own volume of 0.6.
    const std::map<fs::path, Values> kept{
        {pack / "Bus Base",
         {{"FXBus1_Send", 0.7f}, {"FXBus2_Return", 0.25f}, {"FXBu", 0.9f}, {"Part1_Volume", 0.8f}}},
        // "FXBu" is no bus parameter: the preset's own stays, and none is added.
        {pack / "Bus Copy",
         {{"FXBus1_Send", 0.7f}, {"FXBus2_Return", 0.25f}, {"FXBu", 0.2f}, {"Part1_Volume", 0.3f}}},
        {pack / "Bus Empty", {{"FXBus1_Send", 0.7f}, {"FXBus2_Return", 0.25f}, {"Part1_Volume", 0.6f}}},
        // Not a host preset: left as it was.
        {PresetsRoot() / "Gallery Echo/Factory" / Rules::kHostEffectsPack / "Echo Guest",
         {{Rules::kEchoParameter, 0.0f}, {"Feedback", 0.5f}}},
    };
    for (const auto& [path, parameters] : kept)
        EXPECT_EQ(ReadPreset(path).parameters, parameters) << path;
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Converts the effect's pack to one variation and checks the status, the new presets, the
// untouched sources and the list of the new pack.
TEST_F(GallerySoundDesignFamilyEdits, TheEffectsPackBecomesPresetsOfTheChosenVariation)
{
    // The effect has its own button and window title, so the names are passed instead of the
    // defaults used by the tests above.
    OpenWindow("Open Sound Design FX", "Sound Design FX");
    auto& utilities = ShowTab<SD::TabUtils>(kUtilities);
    ChoosePack(Rules::kEchoPack);
    FinishTask();
    ASSERT_TRUE(utilities.GetVariationButton().isShowing()) << "the effect's variations are offered";
    Choose(utilities.GetVariationBox(), Rules::kEchoVariation);
    PointerClick(utilities.GetVariationButton());
    // Three presets are converted, 2 + 1 = 3. The one replaced shows that the variation's pack
    // already held a preset of that name, so both ways of writing are covered.
    EXPECT_EQ(FinishTask(), "Convert to VariationSpring: OK (Presets :2 created, 1 replaced, 0 left)");
    SaveWindowWhenAsked("SoundDesignVariation");

    // Each keeps its own parameters, the variation's one set to its place among the four (2 of 3).
    const std::map<std::string, float> feedback{
        {"Dub Throw", 0.8f}, {"Long Hall", 0.4f}, {"Short Slap", 0.2f}};
    const fs::path effect = PresetsRoot() / "Gallery Echo/Factory";
    for (const auto& [name, value] : feedback) {
        // Adds the preset's name to a failure message, as the checks below are the same for all
        // three.
        SCOPED_TRACE(name);
        const JuceVelmaraLib::PresetData converted = ReadPreset(effect / Rules::kEchoVariation / name);
        EXPECT_EQ(converted.id.bank, Rules::kEchoVariation);
        EXPECT_EQ(converted.id.variationIndex, 2);
        // Index and parameter must agree: index 2 with 4 - 1 = 3 steps is stored as 2/3, about
        // 0.667. The feedback differs from preset to preset, so a mix-up between them would show.
        EXPECT_EQ(converted.parameters, (Values{{Rules::kEchoParameter, 2.0f / 3.0f}, {"Feedback", value}}));
        // The conversion adds presets to another bank and removes none from the pack it started
        // from.
        EXPECT_TRUE(fs::exists(effect / Rules::kEchoPack / name)) << "the source stays";
    }
    // Loads the new pack, so that the list below comes from the library after the conversion and
    // not from the pack chosen before.
    ChoosePack(Rules::kEchoVariation);
    FinishTask();
    std::vector<std::string> listed;
    for (const JuceVelmaraLib::PresetDataId& id : Controller().GetPackPresets())
        listed.push_back(id.name);
    // A vector keeps repeats and order, unlike the set used for the rule packs. Had the replaced
    // preset kept its old entry, four names would be listed instead of three.
    EXPECT_EQ(listed, (std::vector<std::string>{"Dub Throw", "Long Hall", "Short Slap"}))
        << "the variation's pack lists each once";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
