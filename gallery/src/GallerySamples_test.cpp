/*
 * Checks a host's sample slot against real files on disk. The fixture hands a host, a folder with
 * two files and an undo system to the manager, and a listener records what the manager reports.
 * The tests change the slot by an import or by a write to the host, then compare its text, the
 * last change heard and the undo history. A refused import must leave the slot and the history as
 * they were.
 */
#include "gallery/src/GallerySamples.h"

#include "gallery/src/GalleryUndoSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::Gallery {
namespace {

using Status = JuceVelmaraLib::ISamplesManager::Status;

class Heard : public JuceVelmaraLib::ISamplesManager::IListener {
public:
    void OnSampleChanged(int paramId, int status, const std::string& path) override
    {
        changes.emplace_back(paramId, status, path);
    }
    void OnSamplesManagerDeleted(JuceVelmaraLib::ISamplesManager*) override { deleted = true; }
    void SamplesManagerReplaced(JuceVelmaraLib::ISamplesManager*, JuceVelmaraLib::ISamplesManager*) override
    {}

    std::vector<std::tuple<int, int, std::string>> changes;
    bool deleted = false;
};

// A host with a level and a sample path parameter, two sound files in a temporary folder.
class GallerySamplesTest : public testing::Test {
protected:
    GallerySamplesTest()
    {
        ParameterSpec level;
        level.name = "Level";
        host.Add(level);
        ParameterSpec sample;
        sample.name = "Sample";
        sample.path = "";
        sampleId = static_cast<int>(host.Add(sample));
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of its statement, so the file is on disk before
        // the manager is built. Four bytes do, as the tests only need the file to exist.
        std::ofstream(kick) << "RIFF";
        std::ofstream(snare) << "RIFF";
        samples = std::make_unique<GallerySamples>(host, folder, &undo);
        samples->AddListener(&heard);
    }
    ~GallerySamplesTest() override
    {
        // The manager goes first, while the listener it tells of its end and the folder are still
        // there.
        samples.reset();
        std::filesystem::remove_all(folder);
    }
    std::string Path() { return samples->GetSample(sampleId).GetName(); }
    std::tuple<int, int, std::string> LastChange()
    {
        // Before the first change this is a tuple with status -1, so a comparison fails where
        // back() on an empty vector would be undefined.
        return heard.changes.empty() ? std::make_tuple(0, -1, std::string()) : heard.changes.back();
    }

    // The test's name keeps the folders of different tests apart. kick and snare are built from
    // this member, so it has to stay declared before them.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("gallery-samples-" +
                                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string kick = (folder / "Kick.wav").string();
    std::string snare = (folder / "Snare.wav").string();
    ParameterHost host;
    int sampleId = 0;
    GalleryUndoSystem undo;
    Heard heard;
    std::unique_ptr<GallerySamples> samples;
};

TEST_F(GallerySamplesTest, AnImportFillsThePathParameterTellsTheListenersAndIsAnUndoStep)
{
    EXPECT_EQ(samples->GetSampleParamIds(), std::vector<int>{sampleId});
    EXPECT_EQ(samples->GetSamplesFolder(), folder.string());
    ASSERT_EQ(samples->ImportSample(kick, sampleId, true), Status::kSuccess);
    ASSERT_EQ(samples->ImportSample(snare, sampleId, true), Status::kSuccess);
    EXPECT_EQ(host.GetValueText(static_cast<std::uint32_t>(sampleId)), snare);
    EXPECT_EQ(LastChange(), std::make_tuple(sampleId, 0, snare));
    EXPECT_EQ(undo.GetHistory().GetActionName(2), "Sample Snare");

    undo.GetHistory().Undo();
    EXPECT_EQ(Path(), kick);
    EXPECT_EQ(LastChange(), std::make_tuple(sampleId, 0, kick));
    EXPECT_EQ(undo.GetHistory().GetLastIndex(), 2);  // the undo recorded no step of its own
    // Index 0 lies before the first import, so this takes back the kick too.
    undo.GetHistory().GoTo(0);
    EXPECT_EQ(Path(), "");
}

TEST_F(GallerySamplesTest, AWriteToThePathParameterFromElsewhereIsAChangeAndAStepToo)
{
    host.SetData(static_cast<std::uint32_t>(sampleId), snare.data(), snare.size());
    EXPECT_EQ(LastChange(), std::make_tuple(sampleId, 0, snare));
    EXPECT_EQ(undo.GetHistory().GetActionName(1), "Sample Snare");
    undo.GetHistory().Undo();
    EXPECT_EQ(Path(), "");
    EXPECT_EQ(LastChange(), std::make_tuple(sampleId, 0, std::string()));
}

TEST_F(GallerySamplesTest, ASlotWrittenWithAFileThatIsGoneIsReportedMissing)
{
    // The folder Moved is not created. The write has already happened when the manager hears of
    // it, so the path stays and the status tells of the missing file.
    const std::string gone = (folder / "Moved" / "Kick.wav").string();
    host.SetData(static_cast<std::uint32_t>(sampleId), gone.data(), gone.size());
    EXPECT_EQ(LastChange(), std::make_tuple(sampleId, static_cast<int>(Status::kPathDoesNotExist), gone));
    EXPECT_EQ(samples->GetMissingSampleIds(), std::vector<int>{sampleId});
    EXPECT_EQ(samples->GetFileExtensions(), (std::vector<std::string>{".wav", ".aif", ".aiff"}));
}

TEST_F(GallerySamplesTest, ARefusedImportLeavesTheSlotAndTheHistory)
{
    samples->ImportSample(kick, sampleId, true);
    // The long path has 1 + 300 + 4 = 305 bytes and names no file either, so its length has to be
    // checked before the file is looked for.
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {(folder / "Missing.wav").string(), sampleId, Status::kPathDoesNotExist},
        {"/" + std::string(300, 'a') + ".wav", sampleId, Status::kPathTooLong},
        {snare, 1, Status::kInvalidNodeDependency},
        {snare, 99, Status::kInvalidNodeDependency}};
    for (const auto& [path, id, status] : cases) {
        EXPECT_EQ(samples->ImportSample(path, id, true), status) << path;
        EXPECT_EQ(Path(), kick);
    }
    EXPECT_EQ(undo.GetHistory().GetLastIndex(), 1);
    EXPECT_EQ(samples->CheckSample(samples->GetSample(sampleId), ""), Status::kSuccess);
    EXPECT_EQ(samples->CheckSample({}, ""), Status::kEmptySample);
}

TEST_F(GallerySamplesTest, StepsOfAManagerThatIsGoneDoNothingAndItsListenersHearOfItsEnd)
{
    samples->ImportSample(kick, sampleId, true);
    samples.reset();
    EXPECT_TRUE(heard.deleted);
    // The history still holds the import's step, which must not reach the destroyed manager.
    undo.GetHistory().Undo();
    EXPECT_EQ(host.GetValueText(static_cast<std::uint32_t>(sampleId)), kick);
}

}  // namespace
}  // namespace Velmara::Gallery
