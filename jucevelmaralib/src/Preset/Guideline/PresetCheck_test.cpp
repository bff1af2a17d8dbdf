/*
 * Runs CheckPresetFile on a one-line preset file in a temporary folder and compares the collected
 * errors and warnings with exact lists of codes and messages. The fixture starts from a record
 * that passes, and each failing case changes only what it needs, so an extra issue shows up as a
 * mismatch. The result sets and the fix flag belong to the fixture, so they add up when a test
 * calls Check more than once.
 */
#include "jucevelmaralib/src/Preset/Guideline/PresetCheck.h"

#include "jucevelmaralib/src/Preset/testing/GuidelineIssues.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include "basictools/system/SpellChecker.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::Issue;
using Issues = std::vector<Issue>;

// Compared in full as the tail of the message for code 37, so it has to match the checker's text
// character for character.
const std::string kTooRecent =
    ". This file will not be readbale into released AN6 SB3 version. You should convert the bank by calling "
    "Export To AN6 Format from the menu and then revalidate your pack";

class PresetCheckTest : public ::testing::Test {
protected:
    PresetCheckTest()
    {
        InstrumentInfo info;
        info.InstrumentName = "Corvo";
        info.PresetFolderName = "Corvo";
        info.SampleBased = true;
        mCorvo.emplace(3, info);
        // Assigning the whole id resets every field that is not listed, so this has to come before
        // the single fields are set.
        mPreset.id = {"Night Drive", "Warm Pad", "Pad", "Anouk Ferrand"};
        mPreset.id.type = "Pad";
        mPreset.id.subtype = "Evolving Pad";
        mPreset.id.instrument = 3;
        mPreset.id.isFactory = true;
        mPreset.id.characteristics = {{"Styles", {"Warm"}}};
        mPreset.id.comment = "A slow pad that opens up over time.";
        mPreset.parameters["TRAPPE_MODUL"] = 1.0f;
        mPreset.parameters["MODULATION01_INPUT"] = 0.53333336f;
        mPreset.parameters["MODULATION01_OUTPUT"] = 0.31428573f;
    }

    void Check(const std::string& header)
    {
        // The header under test and this fixed tail form the file's only line. The number after
        // "10 0" is what the tests vary: 7 is accepted, 8 and 9 give error 37.
        mInput.file = mFolder.WriteFile("Warm Pad", header + " 0 7 1 N");
        CheckPresetFile(mInput, mPreset, mErrors, mWarnings, mFixFlag);
    }

    Velmara::Testing::TempFolder mFolder;
    std::optional<Testing::ScopedInstrument> mCorvo;
    PresetData mPreset;
    PresetCheckInput mInput{{}, "Night Drive", nullptr, {}};
    ValidationResults mErrors;
    ValidationResults mWarnings;
    bool mFixFlag = false;
};

TEST_F(PresetCheckTest, AValidPresetGivesNoIssue)
{
    Check("22 serialization::archive 10 0 7");
    EXPECT_EQ(Testing::Flatten(mErrors), Issues{});
    EXPECT_EQ(Testing::Flatten(mWarnings), Issues{});
    EXPECT_FALSE(mFixFlag);
}

TEST_F(PresetCheckTest, ATooRecentArchiveIsReportedAndTheOtherChecksStillRun)
{
    mPreset.id.isFactory = false;
    Check("22 serialization::archive 10 0 8");
    // Clearing isFactory gives error 8 and also turns the "Factory" folder in both messages into
    // "User".
    EXPECT_EQ(Testing::Flatten(mErrors), (Issues{{8, "Corvo/User/Night Drive/Warm Pad"},
                                                 {37, "User/Night Drive/Warm Pad" + kTooRecent}}));
    EXPECT_TRUE(mFixFlag);
}

TEST_F(PresetCheckTest, ATooRecentArchiveIssueKeepsThePresetsPath)
{
    // Set before the check runs, because AddIssue builds the paths at the moment an issue is
    // added.
    mErrors.rootFolder = "/library";
    Check("22 serialization::archive 10 0 9");
    ASSERT_EQ(Testing::Flatten(mErrors), (Issues{{37, "Factory/Night Drive/Warm Pad" + kTooRecent}}));
    EXPECT_EQ(mErrors.issues.at(37)[0].path, "/library/Corvo/Factory/Night Drive/Warm Pad");
}

TEST_F(PresetCheckTest, AMisspelledCommentWordIsAWarning)
{
    const std::unique_ptr<SpellChecker> checker = SpellChecker::FromResources();
    ASSERT_NE(checker, nullptr);
    // The input holds a plain pointer, so the checker has to outlive the call to Check.
    mInput.spellChecker = checker.get();
    mPreset.id.comment = "A slow pad that opnes up over time.";
    Check("22 serialization::archive 10 0 7");
    const Issues warnings = Testing::Flatten(mWarnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].code, IssueCode::kSpelling);
    // Compares just the 16 characters up to the blank after the word, since the suggestions that
    // follow depend on the dictionary.
    EXPECT_EQ(warnings[0].message.substr(0, 16), "Warm Pad: opnes ");
}

TEST_F(PresetCheckTest, Instruments16And18AreNotSpellChecked)
{
    const std::unique_ptr<SpellChecker> checker = SpellChecker::FromResources();
    ASSERT_NE(checker, nullptr);
    mInput.spellChecker = checker.get();
    mPreset.id.comment = "Ein langsames Pad, das sich öffnet.";
    for (const int instrument : {16, 18}) {
        mPreset.id.instrument = instrument;
        Check("22 serialization::archive 10 0 7");
    }
    // Both runs add to the same warnings, so one count at the end covers 16 and 18. Other codes
    // are left out of the comparison.
    EXPECT_EQ(mWarnings.issues.count(IssueCode::kSpelling), 0u);
}

TEST_F(PresetCheckTest, AFailingStepBecomesError43AndTheNextStepsRun)
{
    mInput.checkSamples = [](ValidationResults&, const PresetData&) {
        throw std::runtime_error("no samples");
    };
    // Gives a later step something to report: warning 17 below proves that checking went on after
    // the exception.
    mPreset.parameters.erase("TRAPPE_MODUL");
    Check("22 serialization::archive 10 0 7");
    EXPECT_EQ(Testing::Flatten(mErrors), (Issues{{43, "Corvo/Factory/Night Drive/Warm Pad"}}));
    EXPECT_EQ(Testing::Flatten(mWarnings), (Issues{{17, "[Corvo] Warm Pad - Modulation Matrix OFF."}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
