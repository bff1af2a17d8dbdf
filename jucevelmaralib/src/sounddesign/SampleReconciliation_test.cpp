/*
 * Runs ReconcilePresetSamples against real files in a temporary folder that holds both a
 * development tree and an installed sample folder. A test writes the files it needs, calls
 * Reconcile and compares the returned report, the changed flag, the slot's path, the files on disk
 * or the captured log lines. Reconcile rebuilds the preset on each call, so a test can call it
 * several times without an earlier relink leaking into the next check. Files and mRegister must be
 * set before the call that is to see them.
 */
#include "jucevelmaralib/src/sounddesign/SampleReconciliation.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;
using AudioSample = ISamplesManager::AudioSample;

// The 4 given to second differs from the -1 of an emptied slot, so a test can tell a full reset
// from one that clears the name alone.
std::string SampleText(const std::string& path)
{
    AudioSample sample;
    sample.SetName(path);
    sample.second = 4;
    return sample.ToString();
}

// Member order matters here: mFolders is built from mFolder's path, so mFolder has to be declared
// first. The constructor creates the development sample folder, and with it the component folder
// above it, because reconciling does nothing without them.
class SampleReconciliation : public ::testing::Test {
protected:
    SampleReconciliation() { fs::create_directories(mFolders.development); }

    // The slot "Missing" has no value in the preset and comes first, so every call also checks
    // that an absent parameter adds nothing to the report and does not stop the slots after it.
    std::string Reconcile(const std::string& path, bool preview = false)
    {
        mPreset.id.name = "Pad";
        mPreset.stringValues = {{"Sample1", SampleText(path)}};
        return ReconcilePresetSamples(mPreset, {{"Missing", false}, {"Sample1", preview}}, mFolders,
                                      mRegister, mChanged);
    }

    std::string SlotPath() const
    {
        return AudioSample::FromString(mPreset.stringValues.at("Sample1")).GetName();
    }
    fs::path FilesList() const { return mFolders.data / "soundbay_files.json"; }

    Velmara::Testing::TempFolder mFolder;
    Velmara::Testing::LogCapture mLog{{"sample", "preset"}};
    SampleFolders mFolders =
        MakeSampleFolders(mFolder.Path() / "tree", mFolder.Path() / "installed", "Comp", "Bank");
    PresetData mPreset;
    bool mRegister = false;
    // Starts as true so that a test expecting false on its first call passes only if that call
    // really writes the flag.
    bool mChanged = true;
};

TEST_F(SampleReconciliation, WithoutTheDevelopmentTreeNothingHappens)
{
    // Nothing creates "absent". The call below passes preview as true, which would empty the slot
    // in an existing tree, so the kept path proves the early exit.
    mFolders = MakeSampleFolders(mFolder.Path() / "absent", mFolder.Path() / "installed", "Comp", "Bank");
    EXPECT_EQ(Reconcile("Factory/kick.wav", true), "");
    EXPECT_FALSE(mChanged);
    EXPECT_EQ(SlotPath(), "Factory/kick.wav");
}

TEST_F(SampleReconciliation, APreviewSlotIsEmptied)
{
    EXPECT_EQ(Reconcile("User/take.wav", true), "");
    EXPECT_TRUE(mChanged);
    const AudioSample sample = AudioSample::FromString(mPreset.stringValues.at("Sample1"));
    EXPECT_EQ(sample.GetName(), "");
    EXPECT_EQ(sample.second, -1);
    EXPECT_EQ(
        mLog.LinesWith("Preview slot not empty for preset Pad : removing User/take.wav from slot.").size(),
        1u);
}

TEST_F(SampleReconciliation, AnInstalledFactorySampleIsCopiedIntoTheTree)
{
    mFolder.WriteFile("installed/Bank/Factory/kick.wav", "kick");
    EXPECT_EQ(Reconcile("Factory/kick.wav"), "");
    // A copied file is no slot change: the relative path is the same in both folders, so the
    // preset needs no rewrite.
    EXPECT_FALSE(mChanged);
    EXPECT_EQ(Velmara::Testing::ReadFile(mFolders.development / "Factory/kick.wav"), "kick");
    EXPECT_EQ(
        mLog.LinesWith("Copy Factory Sample : Factory/kick.wav from preset Pad in component Comp").size(),
        1u);

    // This sample is in neither folder. The report names the full installed path, where the file
    // was expected.
    EXPECT_EQ(Reconcile("Velmara/snare.wav"),
              "Missing Factory Sample : " + (mFolders.installed / "Velmara/snare.wav").string() +
                  " not existing for preset Pad\n");
}

TEST_F(SampleReconciliation, AUserSampleIsRelinkedToTheFactoryFileOfItsName)
{
    // Both files hold four bytes but different text, and the slot is still relinked, so equal
    // content is not required. The six bytes written further down no longer match the four in the
    // tree, and the relink is refused.
    mFolder.WriteFile("tree/Comp/data/sample/Bank/Factory/Drums/take.wav", "1234");
    mFolder.WriteFile("installed/Bank/User/take.wav", "abcd");
    EXPECT_EQ(Reconcile("User/take.wav"), "");
    EXPECT_TRUE(mChanged);
    EXPECT_EQ(SlotPath(), "Factory/Drums/take.wav");

    mFolder.WriteFile("installed/Bank/User/take.wav", "abcdef");
    EXPECT_EQ(Reconcile("User/take.wav"),
              "Sample User/take.wav found but file not corresponding to the one in Factory for preset Pad\n");
    EXPECT_FALSE(mChanged);

    // No folder holds other.wav, so the user path has to stay in the slot as it was.
    EXPECT_EQ(Reconcile("User/other.wav"),
              "User Sample in preset : Pad not found in Factory : User/other.wav\n");
    EXPECT_EQ(SlotPath(), "User/other.wav");
}

TEST_F(SampleReconciliation, APathLeavingTheSampleFoldersIsRefused)
{
    // The development folder is data/sample/Bank, so "../../secret.wav" leads exactly to this
    // file. As it exists, the refusal must come from the form of the path and not from a missing
    // file.
    mFolder.WriteFile("tree/Comp/data/secret.wav", "x");
    for (const std::string path : {"../../secret.wav", "/etc/passwd"}) {
        EXPECT_EQ(Reconcile(path), "Refused sample path : " + path + " for preset Pad\n");
        EXPECT_FALSE(mChanged);
    }
}

TEST_F(SampleReconciliation, TheHostRegistersTreeSamplesTheFilesListLacks)
{
    mRegister = true;
    mFolder.WriteFile("tree/Comp/data/sample/Bank/Factory/kick.wav", "kick");
    // The list has no "samples" key, which reads as an empty list. The rewritten file must keep
    // "presets" and add the sample relative to the data folder.
    mFolder.WriteFile("tree/Comp/data/soundbay_files.json", R"({"presets":["a"]})");
    EXPECT_EQ(Reconcile("Factory/kick.wav"), "");
    EXPECT_EQ(Velmara::Testing::ReadFile(FilesList()),
              R"({"presets":["a"],"samples":["sample/Bank/Factory/kick.wav"]})");
    // The second run finds the entry the first one wrote and must not add it again.
    EXPECT_EQ(Reconcile("Factory/kick.wav"), "");
    EXPECT_EQ(ReadSampleFilesList(FilesList())->samples.size(), 1u);
}

TEST_F(SampleReconciliation, AListedFolderCoversTheSamplesBelowIt)
{
    mRegister = true;
    mFolder.WriteFile("tree/Comp/data/sample/Bank/Factory/kick.wav", "kick");
    // The entry names the folder above kick.wav, which counts as listing the file, so no entry of
    // its own is added.
    const std::string text = R"({"presets":[],"samples":["sample/Bank/Factory"]})";
    mFolder.WriteFile("tree/Comp/data/soundbay_files.json", text);
    EXPECT_EQ(Reconcile("Factory/kick.wav"), "");
    EXPECT_EQ(Velmara::Testing::ReadFile(FilesList()), text);
}

TEST_F(SampleReconciliation, AnUnreadableFilesListIsLoggedAndKept)
{
    mRegister = true;
    mFolder.WriteFile("tree/Comp/data/sample/Bank/Factory/kick.wav", "kick");
    // The first text is not JSON at all; the second parses but holds a number where a path string
    // belongs. Each is logged once, hence the two lines expected at the end, and the report stays
    // empty because the problem lies in the list and not in the preset.
    for (const std::string text : {"{not json", R"({"samples":[1]})"}) {
        mFolder.WriteFile("tree/Comp/data/soundbay_files.json", text);
        EXPECT_EQ(Reconcile("Factory/kick.wav"), "");
        EXPECT_EQ(Velmara::Testing::ReadFile(FilesList()), text);
    }
    EXPECT_EQ(mLog.LinesWith("[INVALID JSON] The json file is not valid ").size(), 2u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
