/*
 * Checks the folder lookup and listing against small trees written into temporary folders, and the
 * name functions against plain strings. The listings are compared with ElementsAre, so order,
 * count, factory mark and path must all match.
 */
#include "tscc/src/gui/MixerPresetFolders.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(MixerPresetFolders, ListsFactoryThenUserPresetsByPathAtAnyDepth)
{
    Velmara::Testing::TempFolder folder;
    // B is written before A so that the expected order cannot come from creation order; notes.txt
    // must be filtered out by its extension.
    for (const char* file :
         {"program/preset/Factory/B.bvp", "program/preset/Factory/A.bvp", "program/preset/Factory/notes.txt",
          "data/preset/User/Z.bvp", "data/preset/Live/Factory/Old.bvp", "data/preset/Live/Gig.bvp"})
        folder.WriteFile(file, "PresetVersion: 1\n");
    const MixerPresetFolders folders{folder / "program/preset", folder / "data/preset"};
    // Old precedes Gig because "Live/Factory" sorts before "Live/Gig.bvp", and Z comes last
    // because "User" follows "Live". Old counts as factory although it lies below the user root.
    EXPECT_THAT(folders.List(),
                ElementsAre(MixerPresetEntry{"A", true, folders.FactoryFile("A")},
                            MixerPresetEntry{"B", true, folders.FactoryFile("B")},
                            MixerPresetEntry{"Old", true, folder / "data/preset/Live/Factory/Old.bvp"},
                            MixerPresetEntry{"Gig", false, folder / "data/preset/Live/Gig.bvp"},
                            MixerPresetEntry{"Z", false, folders.UserFile("Z")}));
    EXPECT_EQ(folders.UserFile("Z"), fs::path(folder / "data/preset/User/Z.bvp"));
}

TEST(MixerPresetFolders, FactoryPresetsComeFromTheProgramDataWhileADeviceFolderIsTheResourcesFolder)
{
    Velmara::Testing::TempFolder folder;
    folder.WriteFile("program/preset/Factory/Default.bvp", "PresetVersion: 1\n");
    folder.WriteFile("program/devices/Rack/gui.xml", "<rootnode/>");
    Resources::GetInstance()->AddNewResourcesPath(folder / "program");
    // This folder has no preset folder of its own, so taking it as the program data would give
    // "program/devices/Rack/preset" and fail the check below.
    Resources::GetInstance()->AddNewResourcesPath(folder / "program/devices/Rack");
    const MixerPresetFolders folders = MixerPresetFolders::FromSystem();
    EXPECT_EQ(folders.factoryRoot, fs::path(folder / "program/preset"));
    // The exact match also requires that the system's user root adds no presets.
    EXPECT_THAT(folders.List(),
                ElementsAre(MixerPresetEntry{"Default", true, folders.FactoryFile("Default")}));
}

TEST(MixerPresetFolders, MissingFoldersListNothing)
{
    Velmara::Testing::TempFolder folder;
    // Covers two cases at once: a factory root that does not exist and an empty user root.
    EXPECT_TRUE((MixerPresetFolders{folder / "none", {}}).List().empty());
}

TEST(MixerPresetFolders, PresetNames)
{
    struct Case {
        std::string name;
        bool valid;
    };
    // Each forbidden character has its own row, so a lost one is noticed. "M\xC3\xA9" is a letter
    // in two UTF-8 bytes, both above 0x7F; an inner dot and spaces are allowed.
    const std::vector<Case> cases = {
        {"My Mix-2 (live)", true},
        {"", false},
        {"a<b", false},
        {"a>b", false},
        {"a:b", false},
        {"a\"b", false},
        {"a/b", false},
        {"a\\b", false},
        {"a|b", false},
        {"a?b", false},
        {"a*b", false},
        {"M\xC3\xA9", false},
        {"My.Mix", true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(IsValidPresetName(test.name), test.valid) << test.name;
    // These paths need not exist: the function works on the text alone. Only the last dot cuts, so
    // "My.Mix" keeps its own.
    EXPECT_EQ(PresetNameOfFile("/in/My.Mix.bvp"), "My.Mix");
    EXPECT_EQ(PresetNameOfFile("/in/Plain"), "Plain");
    EXPECT_EQ(PresetNameOfFile("/in/.bvp"), "");
}

}  // namespace
}  // namespace Velmara::Tessaro
