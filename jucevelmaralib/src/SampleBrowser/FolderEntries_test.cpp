/*
 * Checks ListFolderEntries against a temporary folder that holds four files and two subfolders,
 * created in unsorted order.
 */
#include "jucevelmaralib/src/SampleBrowser/FolderEntries.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Velmara::Testing::TempFolder;
using Names = std::vector<std::string>;

TEST(FolderEntries, FolderEntriesPutSubfoldersBeforeFiles)
{
    TempFolder folder;
    folder.WriteFile("b.wav", "x");
    folder.WriteFile("a.wav", "x");
    folder.WriteFile("C.WAV", "x");
    folder.WriteFile("notes.txt", "x");
    folder.MakeFolder("Kicks");
    folder.MakeFolder("Claps");
    const std::string base = folder.Path().generic_string() + "/";
    const FolderEntries entries = ListFolderEntries(folder.Path(), {".wav"});
    EXPECT_EQ(entries.folders, (Names{base + "Claps", base + "Kicks"}));
    // "notes.txt" is dropped, while "C.WAV" matches ".wav" despite its case. It comes first
    // because the sort compares bytes, and 'C' (67) is below 'a' (97).
    EXPECT_EQ(entries.files, (Names{base + "C.WAV", base + "a.wav", base + "b.wav"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
