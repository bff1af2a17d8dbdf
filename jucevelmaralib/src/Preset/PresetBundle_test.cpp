#include "jucevelmaralib/src/Preset/PresetBundle.h"

#include "jucevelmaralib/src/Preset/PresetArchive.h"
#include "jucevelmaralib/src/Preset/testing/LegacyPreset.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "ziptool/src/ZipFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

PresetData Preset(const std::string& bank, const std::string& name)
{
    PresetData preset;
    preset.id = PresetDataId(bank, name, "Bass", "Designer");
    preset.parameters = {{"cutoff", 0.25f}};
    return preset;
}

// The content of a preset entry: its archive and, when given, the archive of its carried files.
std::string EntryContent(PresetData preset, const std::vector<FileToImport>& files = {})
{
    std::ostringstream out;
    PresetArchive::Write(out, preset);
    if (!files.empty())
        ImportedFiles::Write(out, files);
    return out.str();
}

class PresetBundle : public ::testing::Test {
protected:
    PresetBundle()
    {
        mFolders.packImages = mRoot.Path() / "packs";
        mFolders.carriedFiles = mRoot.Path() / "data";
    }

    // A bundle made entry by entry.
    fs::path WriteBundle(const std::map<std::string, std::string>& entries)
    {
        zip::ZipFile archive;
        for (const auto& [name, content] : entries) {
            std::istringstream in(content);
            EXPECT_TRUE(archive.AddFile(name, in));
        }
        const fs::path path = mRoot.Path() / "made.bundle";
        std::ofstream out(path, std::ios::binary);
        out << archive;
        return path;
    }

    ExportResult ExportList(std::vector<PresetData>& presets, const ExportCallback& callback = {})
    {
        ExportResult result;
        return Export(result, mBundle, presets, callback, mFolders);
    }

    bool ImportInto(const fs::path& bundle, std::vector<PresetData>& presets,
                    const ImportCallback& callback = {})
    {
        return Import(bundle, presets, mFailed, callback, mFolders);
    }

    Velmara::Testing::TempFolder mRoot;
    Velmara::Testing::LogCapture mLog{{"preset", "common"}};
    BundleFolders mFolders;
    fs::path mBundle = mRoot.Path() / "out.bundle";
    std::vector<PresetDataId> mFailed;
};

TEST_F(PresetBundle, ExportsFactoryPresetsAsUserPresetsAndImportsThemBehindTheList)
{
    std::vector<PresetData> presets{Preset("Bank", "One"), Preset("Bank", "Two")};
    presets[1].id.isFactory = true;
    ASSERT_TRUE(ExportList(presets).success);
    EXPECT_FALSE(presets[1].id.isFactory);
    EXPECT_TRUE(presets[1].id.originalFactory);
    EXPECT_EQ(presets[1].id.originalPackName, "Bank");
    EXPECT_EQ(presets[1].id.originalPresetName, "Two");
    EXPECT_EQ(std::system(("unzip -tq '" + mBundle.string() + "' > /dev/null").c_str()), 0);

    std::vector<PresetData> list{Preset("Kept", "First")};
    ASSERT_TRUE(ImportInto(mBundle, list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id.name, "First");
    EXPECT_EQ(list[1], presets[0]);
    EXPECT_EQ(list[2], presets[1]);
    EXPECT_TRUE(mFailed.empty());
}

TEST_F(PresetBundle, PresetsEndingInATextValueImportWithAndWithoutCarriedFiles)
{
    PresetData texted = Preset("Bank", "Texted");
    texted.stringValues = {{"__Macro1_Name", "Brightness"}};
    PresetData carrying = texted;
    carrying.id.name = "Carrying";
    const std::vector<FileToImport> files{{"images/bank.png", "png bytes"}};
    const fs::path bundle = WriteBundle(
        {{"User/Bank/Texted", EntryContent(texted)}, {"User/Bank/Carrying", EntryContent(carrying, files)}});
    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(bundle, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].stringValues, texted.stringValues);
    EXPECT_EQ(list[1].stringValues, texted.stringValues);
    EXPECT_TRUE(mFailed.empty());
    EXPECT_TRUE(fs::exists(mFolders.carriedFiles / "images/bank.png"));
}

TEST_F(PresetBundle, ALegacyPresetIsClassifiedFromItsLegacyData)
{
    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(WriteBundle({{"User/Vault/Deep", Testing::kLegacyPresetText}}), list));
    ASSERT_EQ(list.size(), 1u);
    Testing::ExpectLegacyPresetClassified(list[0].id);
}

TEST_F(PresetBundle, EntriesAreNamedByInstrumentUserBankAndPreset)
{
    InstrumentInfo info;
    info.InstrumentName = "Synth";
    const Testing::ScopedInstrument product(5, info);
    std::vector<PresetData> presets{Preset("Bank", "One"), Preset("Bank", "Two")};
    presets[0].id.instrument = 5;
    ASSERT_TRUE(ExportList(presets).success);
    std::ifstream in(mBundle, std::ios::binary);
    zip::ZipFile archive;
    archive.Open(in);
    std::vector<std::string> names;
    for (const auto& entry : archive.mDatas)
        names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"Synth/User/Bank/One", "User/Bank/Two"}));
}

TEST_F(PresetBundle, DuplicatePresetsKeepTheFirst)
{
    std::vector<PresetData> presets{Preset("Bank", "One"), Preset("Bank", "One")};
    presets[1].parameters["cutoff"] = 0.75f;
    ASSERT_TRUE(ExportList(presets).success);
    EXPECT_FALSE(mLog.LinesWith("This file User/Bank/One is already in the ZipFile").empty());
    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(mBundle, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].parameters.at("cutoff"), 0.25f);
}

TEST_F(PresetBundle, FailedExportLeavesTheOldBundle)
{
    std::ofstream(mBundle) << "old bundle";
    std::vector<PresetData> empty;
    EXPECT_EQ(ExportList(empty).message, "Cannot export an empty preset list");
    std::vector<PresetData> tooLong{Preset("Bank", std::string(70000, 'n'))};
    const ExportResult result = ExportList(tooLong);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message, "Cannot export preset " + std::string(70000, 'n'));
    EXPECT_EQ(Velmara::Testing::ReadFile(mBundle), "old bundle");

    std::vector<PresetData> good{Preset("Bank", "One")};
    ASSERT_TRUE(ExportList(good).success);
    EXPECT_NE(Velmara::Testing::ReadFile(mBundle), "old bundle");
    EXPECT_EQ(mLog.LinesWith("This file is already existing, delete it before exporting: " + mBundle.string())
                  .size(),
              1u);
}

TEST_F(PresetBundle, BankImageTravelsWithTheBundle)
{
    fs::create_directories(mFolders.packImages);
    std::ofstream(mFolders.packImages / "Bank.png", std::ios::binary) << "\x89PNG image";
    std::vector<PresetData> presets{Preset("Bank", "One")};
    ASSERT_TRUE(ExportList(presets).success);
    fs::remove(mFolders.packImages / "Bank.png");

    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(mBundle, list));
    EXPECT_EQ(Velmara::Testing::ReadFile(mFolders.packImages / kImportedBankImage), "\x89PNG image");
    EXPECT_FALSE(fs::exists(mFolders.packImages / "Bank.png"));
}

TEST_F(PresetBundle, ImportedNamesAreTrimmedAndTheBankCut)
{
    PresetData preset = Preset("A23456789B23456789C23456789DE ", "  Name\t");
    PresetData blank = Preset("   ", "Dropped");
    const fs::path bundle = WriteBundle({{"User/1", EntryContent(preset)}, {"User/2", EntryContent(blank)}});
    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(bundle, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id.bank, "A23456789B23456789C23456");
    EXPECT_EQ(list[0].id.name, "Name");
}

TEST_F(PresetBundle, NamesThatCannotBeFileNamesAreRefused)
{
    for (const auto& [bank, name] : std::vector<std::pair<std::string, std::string>>{{"Bank", "../../escape"},
                                                                                     {"..", "Name"},
                                                                                     {"Bank", "C:name"},
                                                                                     {"Ba\\nk", "Name"},
                                                                                     {"Bank", "Na\x01me"}}) {
        const fs::path bundle = WriteBundle({{"User/x", EntryContent(Preset(bank, name))}});
        std::vector<PresetData> list;
        EXPECT_FALSE(ImportInto(bundle, list)) << bank << "/" << name;
        EXPECT_TRUE(list.empty());
    }
}

TEST_F(PresetBundle, CarriedFilesGoOnlyInsideTheFolder)
{
    const struct {
        const char* path;
        bool written;
    } cases[] = {{"samples/kick.wav", true}, {"../outside.wav", false}, {"/tmp/absolute.wav", false},
                 {"a/../../b.wav", false},   {"c:/drive.wav", false},   {"presets.db", false}};
    for (const auto& entry : cases) {
        mFailed.clear();
        const fs::path bundle =
            WriteBundle({{"User/Bank/One", EntryContent(Preset("Bank", "One"), {{entry.path, "bytes"}})}});
        std::vector<PresetData> list;
        EXPECT_TRUE(ImportInto(bundle, list)) << entry.path;
        EXPECT_EQ(list.size(), entry.written ? 1u : 0u) << entry.path;
        EXPECT_EQ(mFailed.size(), entry.written ? 0u : 1u) << entry.path;
    }
    EXPECT_EQ(Velmara::Testing::ReadFile(mFolders.carriedFiles / "samples/kick.wav"), "bytes");
    EXPECT_FALSE(fs::exists(mRoot.Path() / "outside.wav"));
    EXPECT_FALSE(fs::exists("/tmp/absolute.wav"));
    EXPECT_FALSE(fs::exists(mRoot.Path() / "b.wav"));
    EXPECT_FALSE(fs::exists(mFolders.carriedFiles / "presets.db"));
}

TEST_F(PresetBundle, CallbackSeesEachPresetAndMayMapItsFiles)
{
    const fs::path bundle =
        WriteBundle({{"User/Bank/One", EntryContent(Preset("Bank", "One"))},
                     {"User/Bank/Two", EntryContent(Preset("Bank", "Two"), {{"/abs/x.wav", "x"}})}});
    std::vector<std::string> seen;
    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(bundle, list, [&](PresetData& preset, std::vector<FileToImport>& files) {
        seen.push_back(preset.id.name + ":" + std::to_string(files.size()));
        for (FileToImport& file : files)
            file.path = "mapped/x.wav";
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"One:0", "Two:1"}));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(Velmara::Testing::ReadFile(mFolders.carriedFiles / "mapped/x.wav"), "x");
}

TEST_F(PresetBundle, UpperCasePngIsAPresetEntryThatFails)
{
    const fs::path bundle =
        WriteBundle({{"Bank.PNG", "not an archive"}, {"User/Bank/One", EntryContent(Preset("Bank", "One"))}});
    std::vector<PresetData> list;
    EXPECT_FALSE(ImportInto(bundle, list));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(mLog.LinesWith("Couldn't import file: Bank.PNG With error : ").empty());
}

TEST_F(PresetBundle, CheckingProductsRefuseForeignPresets)
{
    const Testing::ScopedCurrentProduct running(77);
    PresetData joined = Preset("Bank", "Joined");
    joined.id.instrument = 71;
    std::vector<PresetData> list{Preset("Kept", "First")};
    ASSERT_TRUE(ImportInto(WriteBundle({{"User/Bank/Joined", EntryContent(joined)}}), list));
    EXPECT_EQ(list.back().id.instrument, 77);

    PresetData foreign = Preset("Bank", "Foreign");
    foreign.id.instrument = 5;
    list.resize(1);
    EXPECT_FALSE(ImportInto(
        WriteBundle({{"User/Bank/A", EntryContent(joined)}, {"User/Bank/B", EntryContent(foreign)}}), list));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(mLog.LinesWith("An error occurred while importing User/Bank/Foreign").empty());
}

TEST_F(PresetBundle, UnreadableBundlesImportNothing)
{
    std::vector<PresetData> list;
    EXPECT_FALSE(ImportInto(mRoot.Path(), list));
    EXPECT_FALSE(mLog.LinesWith("can only import regular files : ").empty());

    std::ofstream(mRoot.Path() / "empty.bundle").close();
    EXPECT_TRUE(ImportInto(mRoot.Path() / "empty.bundle", list));

    std::ofstream(mRoot.Path() / "bad.bundle", std::ios::binary)
        << std::string("PK\x03\x04", 4) << "truncated";
    EXPECT_FALSE(ImportInto(mRoot.Path() / "bad.bundle", list));
    EXPECT_TRUE(list.empty());
}

TEST_F(PresetBundle, ExportCarriesTheFilesTheCallbackNames)
{
    std::ofstream(mRoot.Path() / "sample.wav", std::ios::binary) << "RIFF";
    std::vector<PresetData> presets{Preset("Bank", "One")};
    ASSERT_TRUE(ExportList(presets, [&](const PresetData&, std::vector<FileToExport>& files) {
                    files.push_back({mRoot.Path() / "sample.wav", "samples/sample.wav", {}});
                    files.push_back({mRoot.Path() / "missing.wav", "samples/missing.wav", {}});
                }).success);
    EXPECT_FALSE(mLog.LinesWith("Couldn't find file to export: ").empty());
    std::vector<PresetData> list;
    ASSERT_TRUE(ImportInto(mBundle, list));
    EXPECT_EQ(Velmara::Testing::ReadFile(mFolders.carriedFiles / "samples/sample.wav"), "RIFF");
    EXPECT_FALSE(fs::exists(mFolders.carriedFiles / "samples/missing.wav"));
}

TEST(ReadWholeFile, ReadsAcrossChunks)
{
    const std::string content(20000, 'x');
    std::istringstream in(content);
    EXPECT_EQ(ReadWholeFile(in), content);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
