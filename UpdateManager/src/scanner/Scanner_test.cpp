#include "UpdateManager/src/scanner/Scanner.h"

#include "UpdateManager/src/UpdateManager.h"
#include "basictools/core/CException.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::UpdateManager {
namespace {

class ScannerTest : public ::testing::Test {
protected:
    bool Load(const std::string& json) { return scanner.Load(folder.WriteFile("scanner.json", json)); }

    Velmara::Testing::LogCapture log{"update_manager", "external"};
    Velmara::Testing::TempFolder folder;
    Scanner scanner{"linux"};
};

TEST_F(ScannerTest, EntriesTakeTheirMacrosAndAreSortedByKey)
{
    const std::string json = folder.WriteFile("b/version.json", R"({"version": "3.1.0"})");
    ASSERT_TRUE(Load(R"({
        "version": "7", "self": {"sku": "tscc"},
        "macros": {"plugin": {"type": "soft", "prefs_path": "<user>/.<sku>/", "properties": {"kind": "fx"},
                              "rules": [{"file": "/nowhere/<name>.so"}]}},
        "scanner": [
            {"sku": "b", "name": "Bee", "macro": "plugin", "rules": [{"json": ")" +
                     json + R"("}]},
            {"product_id": 12, "name": "Twelve", "get_resources": false},
            {"sku": "x", "product_id": 1, "name": "Both"},
            {"sku": "a", "name": "Ay", "macro": "plugin", "rules_linux": [{"json": "/nowhere.json"}]}
        ]})"));
    EXPECT_EQ(scanner.DefinitionVersion(), "7");
    EXPECT_EQ(scanner.SelfKey(), (ProductKey{"tscc", "soft", "0"}));
    ASSERT_EQ(scanner.Entries().size(), 3u);
    EXPECT_EQ(scanner.Entries()[0].key, (ProductKey{"12", "soft", "0"}));
    EXPECT_FALSE(scanner.Entries()[0].getResources);
    EXPECT_EQ(scanner.Entries()[1].key.sku, "a");
    EXPECT_EQ(scanner.Entries()[1].prefsPath, *Platform::FindFolder(Platform::Folder::Profile) + "/.a/");
    EXPECT_EQ(scanner.Entries()[1].properties.get<std::string>("kind"), "fx");
    EXPECT_EQ(scanner.FinderCount({"a", "soft", "0"}), 2u) << "platform rules first, then the macro's";
    EXPECT_EQ(scanner.FinderCount({"b", "soft", "0"}), 1u) << "the entry's own list replaces the macro's";
    EXPECT_EQ(log.LinesWith("Bad scanner definition for product 'Both': product requires product_id (int) OR "
                            "sku (string).")
                  .size(),
              1u);

    EXPECT_EQ(scanner.ScanProduct({"b", "soft", "0"}).localVersion, "3.1.0");
    EXPECT_EQ(scanner.ScanProduct({"a", "soft", "0"}).localVersion, NotInstalled);
    const LocalProductInfo unknown = scanner.ScanProduct({"zz", "soft", "0"});
    EXPECT_EQ(unknown.localVersion, NotInstalled);
    EXPECT_EQ(unknown.name, "");
}

TEST_F(ScannerTest, MissingOrBrokenFilesAndUnknownMacros)
{
    EXPECT_FALSE(scanner.Load(folder / "none.json"));
    EXPECT_EQ(log.LinesWith("Could not find scanner definition file: ").size(), 1u);
    EXPECT_FALSE(Load("{"));
    EXPECT_EQ(log.LinesWith(" Caught exception while parsing json file ").size(), 1u);
    EXPECT_THROW(Load(R"({"scanner": [{"sku": "a", "name": "A", "macro": "nope"}]})"), CException);
}

TEST_F(ScannerTest, PlaceholdersAreReplacedOnce)
{
    LocalProductInfo record;
    record.key = {"abc", "soft", "0"};
    record.name = "N<name>";
    record.properties.put("folder", "F");
    EXPECT_EQ(Scanner::ExpandEntryPlaceholders("<name>/<sku>/<type>/<folder>/<other>", record),
              "N<name>/abc/soft/F/<other>");
    EXPECT_EQ(Scanner::ExpandPathMacros("<pf64>/x;<nothing>"),
              *Platform::FindFolder(Platform::Folder::Programs) + "/x;<nothing>");
}

TEST_F(ScannerTest, RegistryStandInNamesTheInstallFolder)
{
    const auto config = Platform::FindFolder(Platform::Folder::UserConfig);
    ASSERT_TRUE(config);
    folder.MakeFolder("app");
    std::filesystem::create_directories(*config);
    std::ofstream(RegistryFilePath()) << R"({"HKEY_LOCAL_MACHINE\\Software\\Maker\\App": {"InstallDir": ")" +
                                             folder / "app" + R"(", "Count": 3}})";
    std::string version = "keep";
    bool found = true;
    RegKeyVersionFinder lowerCase("hkey_local_machine\\software\\maker\\app\\InstallDir", "app.so", "");
    EXPECT_FALSE(lowerCase.FindVersion(version, found)) << "the folder exists, the file does not";
    EXPECT_FALSE(found);
    EXPECT_EQ(ReadRegistryString("HKEY_LOCAL_MACHINE\\Software\\Maker\\App", "InstallDir"), folder / "app");
    EXPECT_FALSE(ReadRegistryString("HKEY_LOCAL_MACHINE\\Software\\Maker\\App", "Count"))
        << "text values only";

    RegKeyVersionFinder abbreviated("HKLM\\Software\\Maker\\App\\InstallDir", "app.so", "");
    EXPECT_FALSE(abbreviated.FindVersion(version, found));
    EXPECT_EQ(
        log.LinesWith("Reg Key is none of {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT}").size(),
        1u);
}

TEST_F(ScannerTest, FinderSetTellsInstalledWithoutVersionFromNotInstalled)
{
    const std::string plain = folder.WriteFile("plain.bin", "no version record");
    const std::string empty = folder.WriteFile("empty.json", R"({"version": ""})");
    struct Case {
        std::vector<std::string> files;  // "file:" or "json:" then the path
        bool result;
        bool item;
        std::string version;
    };
    for (const Case& test :
         {Case{{}, false, false, NotInstalled}, Case{{"file:" + plain}, false, true, "unknown"},
          Case{{"json:" + empty}, false, true, ""},
          Case{{"file:/nowhere", "json:/nowhere.json"}, false, false, NotInstalled}}) {
        VersionFinderSet set;
        for (const std::string& file : test.files) {
            if (file.rfind("file:", 0) == 0)
                set.Add(std::make_unique<FileVersionFinder>(file.substr(5)));
            else
                set.Add(std::make_unique<JsonVersionFinder>(file.substr(5)));
        }
        std::string version;
        bool item = false;
        EXPECT_EQ(set.FindVersion(version, item), test.result);
        EXPECT_EQ(item, test.item);
        EXPECT_EQ(version, test.version);
    }
    EXPECT_TRUE(log.LinesWith("Bad json syntax").empty());
}

TEST_F(ScannerTest, ManagerRefreshesAScannedProductFromItsRules)
{
    const std::string json = folder.WriteFile("v.json", R"({"version": "1.0"})");
    const std::string definition = folder.WriteFile(
        "def.json", R"({"scanner": [{"sku": "p", "name": "P", "rules": [{"json": ")" + json + R"("}]}]})");
    UpdateManager manager(definition, "", "", {}, folder / "downloads");
    EXPECT_TRUE(manager.IsScannerLoaded());
    manager.ProcessProductInfo(manager.ScannedProducts());
    EXPECT_EQ(manager.GetProduct({"p", "soft", "0"}).localVersion, "1.0");
    folder.WriteFile("v.json", R"({"version": "2.0"})");
    EXPECT_TRUE(manager.RefreshProduct({"p", "soft", "0"}));
    EXPECT_EQ(manager.GetProduct({"p", "soft", "0"}).localVersion, "2.0");
    EXPECT_FALSE(manager.RefreshProduct({"q", "soft", "0"}));
}

}  // namespace
}  // namespace Velmara::UpdateManager
