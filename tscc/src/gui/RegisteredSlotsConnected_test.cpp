// The slot names the animators and the mini preset managers register, read from their sources,
// against the slots the GUI files connect: the toolkit gallery's pages (every file below
// resources/gallery/) and the control center's own GUI files. A registered slot that no file
// connects is a handler no user reaches and no window test drives. An exemption names the slot and
// gives its reason.
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/XmlAccess.h"
#include "tscc/src/gui/testing/GuiFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;

struct SlotExemption {
    const char* slot;
    const char* reason;
};

// Registered slots that no GUI file connects, each with the reason.
constexpr std::array<SlotExemption, 0> kSlotExemptions{};

// The sources, below the project's folder, of the actions whose slots GUI files must connect.
constexpr const char* kActionSources[] = {
    "jucevelmaralib/src/actions/AnimatedLayout/ComponentAnimator.cpp",
    "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.cpp",
    "jucevelmaralib/src/actions/Animation/Animation.cpp",
    "jucevelmaralib/src/actions/KnobMover/KnobMover.cpp",
    "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetManager.cpp",
};

std::string ReadText(const fs::path& file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The names a source registers as slots: the first argument of each RegisterSlot<...>(...), when
// it is a string literal.
std::set<std::string> SlotsRegisteredIn(const std::string& source)
{
    static const std::regex registration(R"(RegisterSlot<[^>]*>\(\s*"([^"]+)\")");
    std::set<std::string> slots;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), registration);
         match != std::sregex_iterator(); ++match)
        slots.insert((*match)[1].str());
    return slots;
}

// The slot of each "slot" attribute of the tree (a connection's or a converter's), its argument
// list left out.
void CollectSlots(const JuceVelmaraLib::XmlNode& element, std::set<std::string>& slots)
{
    if (const JuceVelmaraLib::XmlAttribute* slot = JuceVelmaraLib::Attribute(element, "slot")) {
        const std::string text(JuceVelmaraLib::ValueOf(*slot));
        slots.insert(text.substr(0, text.find('(')));
    }
    for (const JuceVelmaraLib::XmlNode* child = element.first_node(); child != nullptr;
         child = child->next_sibling())
        CollectSlots(*child, slots);
}

std::set<std::string> SlotsConnectedIn(const std::vector<fs::path>& files)
{
    std::set<std::string> slots;
    for (const fs::path& file : files) {
        const auto parsed = JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(file.string());
        if (parsed && parsed->GetRoot())
            CollectSlots(*parsed->GetRoot(), slots);
    }
    return slots;
}

// The registered slots that no file connects, the exempted ones left out, sorted.
std::vector<std::string> Unconnected(const std::set<std::string>& registered,
                                     const std::set<std::string>& connected,
                                     std::span<const SlotExemption> exemptions = kSlotExemptions)
{
    std::vector<std::string> unconnected;
    std::copy_if(
        registered.begin(), registered.end(), std::back_inserter(unconnected), [&](const std::string& slot) {
            return !connected.contains(slot) &&
                   std::none_of(exemptions.begin(), exemptions.end(),
                                [&](const SlotExemption& exemption) { return slot == exemption.slot; });
        });
    return unconnected;
}

std::string ListedSlots(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += "\n  " + name;
    return text;
}

class RegisteredSlotsConnectedTest : public ::testing::Test {
protected:
    static std::set<std::string> Registered()
    {
        std::set<std::string> slots;
        for (const char* source : kActionSources)
            slots.merge(SlotsRegisteredIn(ReadText(kProject / source)));
        return slots;
    }

    static inline const fs::path kResources = TESSARO_TEST_RESOURCES_DIR;
    static inline const fs::path kProject = kResources.parent_path();
    const std::set<std::string> mRegistered = Registered();
    const std::set<std::string> mConnected = SlotsConnectedIn(Testing::GuiFiles(kResources));
};

TEST_F(RegisteredSlotsConnectedTest, EveryRegisteredSlotIsConnectedOrExemptedWithItsReason)
{
    ASSERT_TRUE(mRegistered.contains("animateVoid")) << "the sources were read";
    EXPECT_EQ(Unconnected(mRegistered, mConnected), std::vector<std::string>())
        << "registered slots that no GUI file connects and no exemption names:"
        << ListedSlots(Unconnected(mRegistered, mConnected));
}

TEST_F(RegisteredSlotsConnectedTest, EachExemptionNamesARegisteredSlotThatNoFileConnects)
{
    for (const SlotExemption& exemption : kSlotExemptions) {
        SCOPED_TRACE(exemption.slot);
        EXPECT_NE(std::string(exemption.reason), "");
        EXPECT_TRUE(mRegistered.contains(exemption.slot)) << "no such slot";
        EXPECT_FALSE(mConnected.contains(exemption.slot)) << "connected now: the exemption goes";
    }
}

TEST_F(RegisteredSlotsConnectedTest, AMadeUpRegistrationThatNoFileConnectsFailsTheCheck)
{
    std::set<std::string> registered = mRegistered;
    registered.merge(SlotsRegisteredIn(R"source(
    RegisterSlot<void()>("MadeUpSlot", [this] { Stop(); });
    RegisterSlot<void(const std::string&)>(
        "MadeUpExemptedSlot", [this](const std::string& name) { Load(name); });)source"));
    const SlotExemption exemptions[] = {{"MadeUpExemptedSlot", "a reason"}};
    const std::vector<std::string> unconnected = Unconnected(registered, mConnected, exemptions);
    EXPECT_TRUE(std::find(unconnected.begin(), unconnected.end(), "MadeUpSlot") != unconnected.end())
        << ListedSlots(unconnected);
    EXPECT_TRUE(std::find(unconnected.begin(), unconnected.end(), "MadeUpExemptedSlot") == unconnected.end())
        << ListedSlots(unconnected);
}

// How a file connects a slot: the "slot" attribute of any element, without its arguments;
// comments and other attributes do not count.
TEST(RegisteredSlotsConnected, AFileConnectsTheSlotsOfItsSlotAttributes)
{
    Velmara::Testing::TempFolder folder;
    const fs::path file = folder.WriteFile("page.xml", R"xml(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <!-- <connect src="A" signal="MouseDownVoid" dest="B" slot="CommentedOut"/> -->
  <actions>
    <connect src="A" signal="MouseDownVoid" dest="B" slot="animate(0)"/>
    <discrete_param_converter title="C" param="P" type="int" dest="B" slot="SetReversed"/>
    <connect src="A" signal="SetEnabled" dest="B" slot="Load(`x`)"/>
  </actions>
</rootnode>)xml");
    EXPECT_EQ(SlotsConnectedIn({file}), (std::set<std::string>{"animate", "SetReversed", "Load"}));
}

}  // namespace
}  // namespace Velmara::Tessaro
