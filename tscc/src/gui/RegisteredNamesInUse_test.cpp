// Every element and action name the program's builder registers, taken from its factory tables,
// against the GUI files that use them: the toolkit gallery's pages (every file below
// resources/gallery/) and the control center's own GUI files. A registered name that no file uses
// is a widget no user sees and no window test drives. Only action names may stand on the exemption
// list, each with its reason.
#include "tscc/src/gui/WidgetLibraries.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/XmlAccess.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/testing/GuiFiles.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

struct Exemption {
    const char* name;
    const char* reason;
};

// Registered names that no GUI file uses, each with the reason. Element names may not stand here.
constexpr std::array<Exemption, 0> kExemptions{};

// The name of each element of the tree and, for a generic "component" element, the name its
// "component" attribute gives.
void CollectNames(const JuceVelmaraLib::XmlNode& element, std::set<std::string>& names)
{
    names.insert(std::string(JuceVelmaraLib::NameOf(element)));
    if (JuceVelmaraLib::NameOf(element) == "component")
        if (const JuceVelmaraLib::XmlAttribute* type = JuceVelmaraLib::Attribute(element, "component"))
            names.insert(std::string(JuceVelmaraLib::ValueOf(*type)));
    for (const JuceVelmaraLib::XmlNode* child = element.first_node(); child != nullptr;
         child = child->next_sibling())
        CollectNames(*child, names);
}

// Every element name the files use; a file that does not parse throws.
std::set<std::string> NamesUsedIn(const std::vector<fs::path>& files)
{
    std::set<std::string> names;
    for (const fs::path& file : files) {
        const auto parsed = JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(file.string());
        if (parsed && parsed->GetRoot())
            CollectNames(*parsed->GetRoot(), names);
    }
    return names;
}

bool IsExempted(const std::string& name, std::span<const Exemption> exemptions)
{
    return std::any_of(exemptions.begin(), exemptions.end(),
                       [&](const Exemption& exemption) { return name == exemption.name; });
}

// The registered names that no file uses, the exempted ones left out, sorted.
std::vector<std::string> Unused(std::vector<std::string> registered, const std::set<std::string>& used,
                                std::span<const Exemption> exemptions = {})
{
    std::erase_if(registered, [&](const std::string& name) {
        return used.contains(name) || IsExempted(name, exemptions);
    });
    std::sort(registered.begin(), registered.end());
    return registered;
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += "\n  " + name;
    return text;
}

class RegisteredNamesInUseTest : public Testing::ViewTest {
protected:
    ~RegisteredNamesInUseTest() override
    {
        mBuilder.reset();
        mRoot.reset();
    }

    // The program's builder: made after the names joined the tables it starts from.
    std::unique_ptr<TessaroUIBuilder> MakeBuilder()
    {
        RegisterWidgetLibraries();
        return std::make_unique<TessaroUIBuilder>(mRoot.get(), &mPresetManager,
                                                  JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
    }

    std::vector<std::string> UnusedElements() const { return Unused(mBuilder->GetFactory().Names(), mUsed); }
    std::vector<std::string> UnusedActions(std::span<const Exemption> exemptions = kExemptions) const
    {
        return Unused(mBuilder->GetActionFactory().Names(), mUsed, exemptions);
    }

    std::unique_ptr<SmartComponent> mRoot = std::make_unique<SmartComponent>("root");
    TessaroPresetManager mPresetManager;
    std::unique_ptr<TessaroUIBuilder> mBuilder = MakeBuilder();
    const std::set<std::string> mUsed = NamesUsedIn(Testing::GuiFiles(TESSARO_TEST_RESOURCES_DIR));
};

TEST_F(RegisteredNamesInUseTest, EveryRegisteredElementIsUsedByAGalleryPageOrAProgramGuiFile)
{
    EXPECT_EQ(UnusedElements(), std::vector<std::string>())
        << "registered elements that no file of resources/gallery/ and no GUI file of the program uses:"
        << Listed(UnusedElements());
}

TEST_F(RegisteredNamesInUseTest, EveryRegisteredActionIsUsedOrExemptedWithItsReason)
{
    EXPECT_EQ(UnusedActions(), std::vector<std::string>())
        << "registered actions that no GUI file uses and no exemption names:" << Listed(UnusedActions());
}

TEST_F(RegisteredNamesInUseTest, EachExemptionNamesARegisteredActionThatNoFileUses)
{
    for (const Exemption& exemption : kExemptions) {
        SCOPED_TRACE(exemption.name);
        EXPECT_NE(std::string(exemption.reason), "");
        EXPECT_NE(mBuilder->GetActionFactory().Find(exemption.name), nullptr) << "no such action";
        EXPECT_EQ(mBuilder->GetFactory().Find(exemption.name), nullptr) << "an element is never exempted";
        EXPECT_FALSE(mUsed.contains(exemption.name)) << "used now: the exemption goes";
    }
}

TEST_F(RegisteredNamesInUseTest, AMadeUpRegistrationThatNoFileUsesFailsTheCheck)
{
    const auto creator = [](const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation) {
        return std::make_unique<SmartComponent>(creation.title);
    };
    mBuilder->GetFactory().Register("made-up-dial", creator);
    mBuilder->GetActionFactory().Register("made-up-dispatcher", nullptr);
    mBuilder->GetActionFactory().Register("made-up-exempted-action", nullptr);
    // An element is flagged even under the name of an exempted action.
    mBuilder->GetFactory().Register("made-up-exempted-action", creator);
    const Exemption exemptions[] = {{"made-up-exempted-action", "a reason"}};

    const std::vector<std::string> elements = UnusedElements();
    EXPECT_TRUE(std::find(elements.begin(), elements.end(), "made-up-dial") != elements.end())
        << Listed(elements);
    EXPECT_TRUE(std::find(elements.begin(), elements.end(), "made-up-exempted-action") != elements.end())
        << Listed(elements);
    const std::vector<std::string> actions = UnusedActions(exemptions);
    EXPECT_TRUE(std::find(actions.begin(), actions.end(), "made-up-dispatcher") != actions.end())
        << Listed(actions);
    EXPECT_TRUE(std::find(actions.begin(), actions.end(), "made-up-exempted-action") == actions.end())
        << Listed(actions);
}

// How a file uses a name: an element of that name anywhere in the tree, or a generic
// "component" element naming it; comments and attribute values do not count.
TEST(RegisteredNamesInUse, AFileUsesTheNamesOfItsElementsAndOfItsGenericComponents)
{
    Velmara::Testing::TempFolder folder;
    const fs::path file = folder.WriteFile("page.xml", R"(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <!-- <commented-out title="c"/> -->
  <components>
    <panel title="P" text="label-in-a-value"><knob title="K"/></panel>
    <component component="xypad" title="X"/>
  </components>
</rootnode>)");
    const std::set<std::string> used = NamesUsedIn({file});
    EXPECT_EQ(used, (std::set<std::string>{"rootnode", "components", "panel", "knob", "component", "xypad"}));
    EXPECT_EQ(Unused({"knob", "xypad", "commented-out", "label-in-a-value"}, used),
              (std::vector<std::string>{"commented-out", "label-in-a-value"}));
}

}  // namespace
}  // namespace Velmara::Tessaro
