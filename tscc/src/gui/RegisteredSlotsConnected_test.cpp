// Every slot that the program's sources register, by class, against the connections that reach
// it: those of the GUI files (the toolkit gallery's pages, every file below resources/gallery/,
// and the control center's own GUI files), each matched to the class of its destination element
// and that class's bases, and those the program's code makes. A registered slot that nothing
// reaches is a handler no user reaches and no window test drives. An exemption names the class and
// the slot, with its reason. The reading itself (its forms, the classes of elements, what it does
// where it cannot tell a class) is tscc/src/gui/slotcheck/ and its tests.
#include "tscc/src/gui/slotcheck/SlotMatching.h"
#include "tscc/src/gui/testing/GuiFiles.h"
#include "tscc/src/gui/testing/RegisteredSlotsExemptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;
using SlotCheck::SlotKey;
using Testing::kRunTimeNames;
using Testing::kSlotExemptions;

// The trees, below the project's folder, of the program's sources.
constexpr const char* kSourceTrees[] = {"jucevelmaralib/src", "tscc/src", "gallery/src", "declarativecore"};

bool IsProgramSource(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return (extension == ".cpp" || extension == ".h" || extension == ".inc") &&
           file.filename().string().find("_test") == std::string::npos;
}

// The sources of the trees, their tests and "testing" folders left out.
std::vector<SlotCheck::SourceText> ProgramSources(const fs::path& project)
{
    std::vector<SlotCheck::SourceText> sources;
    for (const char* tree : kSourceTrees)
        for (auto entry = fs::recursive_directory_iterator(project / tree);
             entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry->is_directory() && entry->path().filename() == "testing") {
                entry.disable_recursion_pending();
            } else if (entry->is_regular_file() && IsProgramSource(entry->path())) {
                std::ifstream stream(entry->path());
                std::ostringstream text;
                text << stream.rdbuf();
                sources.push_back({entry->path().lexically_relative(project).generic_string(), text.str()});
            }
        }
    return sources;
}

std::string Listed(const std::vector<SlotCheck::Registration>& registrations)
{
    std::string text;
    for (const SlotCheck::Registration& registration : registrations)
        text += "\n  {\"" + registration.owner + "\", \"" + registration.slot + "\"} (" + registration.file +
                ":" + std::to_string(registration.line) + ")";
    return text;
}

class RegisteredSlotsConnectedTest : public ::testing::Test {
protected:
    // Read once for the suite: the trees hold some two thousand sources.
    static void SetUpTestSuite()
    {
        const fs::path resources = TESSARO_TEST_RESOURCES_DIR;
        sIndex = std::make_unique<SlotCheck::SourceIndex>(ProgramSources(resources.parent_path()));
        sProgram = std::make_unique<SlotCheck::ProgramSlots>(SlotCheck::ReadProgramSlots(*sIndex));
        sGui = std::make_unique<SlotCheck::GuiContent>(
            SlotCheck::ReadGuiFiles(resources, Testing::GuiFiles(resources)));
        sMatcher = std::make_unique<SlotCheck::SlotMatcher>(*sProgram, *sGui);
    }

    static void TearDownTestSuite()
    {
        sMatcher.reset();
        sGui.reset();
        sProgram.reset();
        sIndex.reset();
    }

    static bool Registered(const SlotKey& key)
    {
        static const std::set<SlotKey> registered = [] {
            std::set<SlotKey> keys;
            for (const SlotCheck::Registration& registration : sProgram->registrations.registrations)
                keys.emplace(registration.owner, registration.slot);
            return keys;
        }();
        return registered.contains(key);
    }

    static inline std::unique_ptr<SlotCheck::SourceIndex> sIndex;
    static inline std::unique_ptr<SlotCheck::ProgramSlots> sProgram;
    static inline std::unique_ptr<SlotCheck::GuiContent> sGui;
    static inline std::unique_ptr<SlotCheck::SlotMatcher> sMatcher;
};

// One registration of each form, read from the tree: a sign that the reading still finds them.
TEST_F(RegisteredSlotsConnectedTest, TheTreesRegistrationsOfEachFormAreRead)
{
    const SlotKey kOfEachForm[] = {
        {"SmartComponent", "SetText"},                    // the base table, looked up by its entries
        {"SmartComponent", "ActivateComponentFX_*"},      // a prefix checked on the name asked for
        {"Button", "SwitchOn"},                           // RegisterLoggedSlot in an on-demand registration
        {"Button", "SetTextColorHover"},                  // Button::SetColourSlot
        {"Combobox", "OpenDropDown"},                     // the Combobox's on-demand comparisons
        {"IViewControlled", "SetParamValue"},             // IViewControlled::RegisterOwnSlot
        {"WithFader", "SetFaderColor"},                   // WithFader::RegisterSlots' lambda
        {"ResultList", "SetTextHoverColor"},              // the free RegisterColourSlot
        {"FunctionEditor", "SetCurveColor"},              // FunctionEditor::RegisterColourSlot
        {"Slider", "Reverse"},                            // RegisterSlot without template argument
        {"SampleBrowser", "LoadNext"},                    // the key of the row around it
        {"PresetBrowser", "SetTypesFilterVisible"},       // a name table
        {"PresetMultiLoaderComponent", "presetchanged"},  // a constant
        {"Histogram", "SineHarmonics"},                   // a braced list of names
    };
    for (const SlotKey& key : kOfEachForm)
        EXPECT_TRUE(Registered(key)) << key.first << "::" << key.second;
    EXPECT_FALSE(sGui->connections.empty());
}

TEST_F(RegisteredSlotsConnectedTest, EveryRegisteredSlotIsConnectedOrExemptedWithItsReason)
{
    const std::vector<SlotCheck::Registration> unconnected =
        Unconnected(*sProgram, *sMatcher, kSlotExemptions);
    EXPECT_TRUE(unconnected.empty())
        << "registered slots that no connection to their class reaches and no exemption names:"
        << Listed(unconnected);
}

TEST_F(RegisteredSlotsConnectedTest, EveryNameReadAtRunTimeIsListedWithItsReason)
{
    for (const SlotCheck::UnreadRegistration& unread : UnlistedRunTimeNames(*sProgram, kRunTimeNames))
        ADD_FAILURE() << "a registration whose name the check cannot read: {\"" << unread.owner << "\", \""
                      << unread.expression << "\"} (" << unread.file << ":" << unread.line << ")";
    for (const SlotCheck::RunTimeName& listed : kRunTimeNames) {
        EXPECT_NE(std::string(listed.reason), "") << listed.owner;
        const auto& unread = sProgram->registrations.unread;
        EXPECT_TRUE(std::any_of(unread.begin(), unread.end(),
                                [&](const SlotCheck::UnreadRegistration& u) {
                                    return u.owner == listed.owner && u.expression == listed.expression;
                                }))
            << listed.owner << " " << listed.expression << ": read now, the row goes";
    }
}

// A connection that reaches no registration of its destination's class names an element the
// reading does not know, or a slot that class lacks: a fault of the file, or of the reading.
TEST_F(RegisteredSlotsConnectedTest, EveryConnectionOfTheFilesReachesASlotOfItsDestination)
{
    for (const SlotCheck::ResolvedConnection& unreached : sMatcher->Unreached()) {
        std::string classes;
        for (const std::string& name : unreached.classes)
            classes += " " + name;
        ADD_FAILURE() << unreached.connection.file << ": \"" << unreached.connection.destination
                      << "\" slot \"" << unreached.connection.slot << "\" reaches no registration of"
                      << classes;
    }
}

TEST_F(RegisteredSlotsConnectedTest, EachExemptionNamesARegisteredSlotThatNothingConnects)
{
    std::set<SlotKey> exempted;
    for (const SlotCheck::SlotExemption& exemption : kSlotExemptions) {
        const SlotKey key{exemption.owner, exemption.slot};
        SCOPED_TRACE(key.first + "::" + key.second);
        EXPECT_NE(std::string(exemption.reason), "");
        EXPECT_TRUE(exempted.insert(key).second) << "exempted twice";
        EXPECT_TRUE(Registered(key)) << "no such registration";
        EXPECT_FALSE(sMatcher->Connected().contains(key)) << "connected now: the exemption goes";
    }
}

// The code's connections to objects it names by an expression reach no class; an exemption for
// that reason stands only while such a connection names the slot.
TEST_F(RegisteredSlotsConnectedTest, EachSlotExemptedAsConnectedByCodeIsNamedByTheCode)
{
    const auto& unknown = sMatcher->UnknownDestinations();
    for (const SlotCheck::SlotExemption& exemption : kSlotExemptions) {
        if (std::string(exemption.reason) != Testing::kConnectedByCode)
            continue;
        const auto named = [&](const SlotCheck::CodeConnection& connection) {
            return SlotCheck::NameFits(exemption.slot, connection.slot);
        };
        EXPECT_TRUE(std::any_of(unknown.begin(), unknown.end(), named))
            << exemption.owner << "::" << exemption.slot;
    }
}

}  // namespace
}  // namespace Velmara::Tessaro
