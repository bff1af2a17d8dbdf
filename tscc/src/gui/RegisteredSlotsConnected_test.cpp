// Every slot name the program's sources register, against the slots in use: those the GUI files
// connect (the toolkit gallery's pages, every file below resources/gallery/, and the control
// center's own GUI files) and those the program's code connects or calls by their name. A
// registered slot that nothing connects is a handler no user reaches and no window test drives.
// An exemption names the slot and gives its reason.
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/XmlAccess.h"
#include "tscc/src/gui/testing/GuiFiles.h"
#include "tscc/src/gui/testing/RegisteredSlotsExemptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;
using Testing::kSlotExemptions;
using Testing::SlotExemption;

// The trees, below the project's folder, of the program's sources.
constexpr const char* kSourceTrees[] = {"jucevelmaralib/src", "tscc/src", "gallery/src", "declarativecore"};

// A call of the program's code that names a slot, and the position of that slot's argument.
struct SlotNamingCall {
    std::string_view function;
    std::size_t slotArgument;
};

constexpr SlotNamingCall kSlotNamingCalls[] = {
    {"Connect", 1},               // SignalConnector::Connect(signal, slot)
    {"ConnectOnce", 3},           // TessaroView's ConnectOnce(source, signal, destination, slot)
    {"ConnectAmountSignals", 1},  // ModulationManager's ConnectAmountSignals(widgets, slot, error)
    {"GetSlot", 1},               // Slots::GetSlot(entry, slot): the slot is called by its name
};

std::string ReadText(const fs::path& file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// A slot text without its argument list.
std::string SlotName(std::string_view text)
{
    return std::string(text.substr(0, text.find('(')));
}

// The names a source registers as slots: the first argument of each RegisterSlot<...>(...), when
// it is a string literal. A name ending in "_" is the prefix of names completed at run time.
std::set<std::string> SlotsRegisteredIn(const std::string& source)
{
    static const std::regex registration(R"(RegisterSlot<[^>]*>\(\s*"([^"]+)\")");
    std::set<std::string> slots;
    if (source.find("RegisterSlot<") == std::string::npos)
        return slots;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), registration);
         match != std::sregex_iterator(); ++match)
        slots.insert((*match)[1].str());
    return slots;
}

// The arguments, at the outer level, of the call whose "(" is at `open`.
std::vector<std::string_view> ArgumentsOf(std::string_view source, std::size_t open)
{
    std::vector<std::string_view> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '"' || c == '\'') {
            for (++i; i < source.size() && source[i] != c; ++i)
                i += source[i] == '\\' ? 1 : 0;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                arguments.push_back(source.substr(start, i - start));
                return arguments;
            }
        } else if (c == ',' && depth == 1) {
            arguments.push_back(source.substr(start, i - start));
            start = i + 1;
        }
    }
    return {};
}

// The text of an argument that is one string literal, else empty.
std::string_view LiteralOf(std::string_view argument)
{
    const auto first = argument.find_first_not_of(" \t\r\n");
    const auto last = argument.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos || last == first || argument[first] != '"' || argument[last] != '"')
        return {};
    const std::string_view text = argument.substr(first + 1, last - first - 1);
    return text.find_first_of("\"\\") == std::string_view::npos ? text : std::string_view();
}

bool IsNamePart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The slots that a source's code names as a string literal in a slot-naming call.
std::set<std::string> SlotsConnectedByCodeIn(std::string_view source)
{
    std::set<std::string> slots;
    for (const SlotNamingCall& call : kSlotNamingCalls) {
        const std::string opening = std::string(call.function) + "(";
        for (std::size_t at = source.find(opening); at != std::string_view::npos;
             at = source.find(opening, at + 1)) {
            if (at > 0 && IsNamePart(source[at - 1]))
                continue;
            const auto arguments = ArgumentsOf(source, at + call.function.size());
            if (arguments.size() > call.slotArgument)
                if (const std::string_view slot = LiteralOf(arguments[call.slotArgument]); !slot.empty())
                    slots.insert(SlotName(slot));
        }
    }
    return slots;
}

bool IsProgramSource(const fs::path& file)
{
    const std::string name = file.filename().string();
    const std::string extension = file.extension().string();
    return (extension == ".cpp" || extension == ".h") && name.find("_test") == std::string::npos;
}

struct ProgramSlots {
    std::set<std::string> registered;
    std::set<std::string> connectedByCode;
};

// The registrations and the slot-naming calls of the trees' sources; test sources and the
// "testing" folders left out.
ProgramSlots ReadProgramSlots(const fs::path& project)
{
    ProgramSlots slots;
    for (const char* tree : kSourceTrees)
        for (auto entry = fs::recursive_directory_iterator(project / tree);
             entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry->is_directory() && entry->path().filename() == "testing")
                entry.disable_recursion_pending();
            else if (entry->is_regular_file() && IsProgramSource(entry->path())) {
                const std::string source = ReadText(entry->path());
                slots.registered.merge(SlotsRegisteredIn(source));
                slots.connectedByCode.merge(SlotsConnectedByCodeIn(source));
            }
        }
    return slots;
}

// The list variables of a <for> element ("src" with "in", "src2" with "in2", ...), each as the
// text that stands for it ("${name}") and its values, which all variables run through in step.
using LoopVariables = std::vector<std::pair<std::string, std::vector<std::string>>>;

std::vector<std::string> CommaSeparated(std::string_view list)
{
    std::vector<std::string> values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        values.emplace_back(list.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return values;
        start = comma + 1;
    }
}

LoopVariables ListVariablesOf(const JuceVelmaraLib::XmlNode& loop)
{
    LoopVariables variables;
    for (int k = 1; const JuceVelmaraLib::XmlAttribute* name =
                        JuceVelmaraLib::Attribute(loop, JuceVelmaraLib::NumberedName("src", k));
         ++k)
        if (const JuceVelmaraLib::XmlAttribute* list =
                JuceVelmaraLib::Attribute(loop, JuceVelmaraLib::NumberedName("in", k)))
            variables.emplace_back("${" + std::string(JuceVelmaraLib::ValueOf(*name)) + "}",
                                   CommaSeparated(JuceVelmaraLib::ValueOf(*list)));
    return variables;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The texts an attribute stands for inside the loops: one per value of each loop whose variables
// it uses. Other ${...} (a template's attributes, a numeric loop's variables) stay.
std::vector<std::string> Expanded(const std::string& text, const std::vector<LoopVariables>& loops)
{
    std::vector<std::string> texts{text};
    for (const LoopVariables& loop : loops) {
        const auto used = [&loop](const std::string& candidate) {
            return std::any_of(loop.begin(), loop.end(), [&](const auto& variable) {
                return candidate.find(variable.first) != std::string::npos;
            });
        };
        std::vector<std::string> expanded;
        for (const std::string& candidate : texts) {
            if (loop.empty() || !used(candidate)) {
                expanded.push_back(candidate);
                continue;
            }
            for (std::size_t i = 0; i < loop.front().second.size(); ++i) {
                std::string value = candidate;
                for (const auto& [variable, values] : loop)
                    if (i < values.size())
                        ReplaceAll(value, variable, values[i]);
                expanded.push_back(value);
            }
        }
        texts = std::move(expanded);
    }
    return texts;
}

// The slot of each "slot" attribute of the tree (a connection's or a converter's), its argument
// list left out, for each value of the <for> lists around it.
void CollectSlots(const JuceVelmaraLib::XmlNode& element, std::vector<LoopVariables>& loops,
                  std::set<std::string>& slots)
{
    if (const JuceVelmaraLib::XmlAttribute* slot = JuceVelmaraLib::Attribute(element, "slot"))
        for (const std::string& text : Expanded(std::string(JuceVelmaraLib::ValueOf(*slot)), loops))
            slots.insert(SlotName(text));
    const bool loop = JuceVelmaraLib::NameOf(element) == "for";
    if (loop)
        loops.push_back(ListVariablesOf(element));
    for (const JuceVelmaraLib::XmlNode* child = element.first_node(); child != nullptr;
         child = child->next_sibling())
        CollectSlots(*child, loops, slots);
    if (loop)
        loops.pop_back();
}

std::set<std::string> SlotsConnectedIn(const std::vector<fs::path>& files)
{
    std::set<std::string> slots;
    for (const fs::path& file : files) {
        const auto parsed = JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(file.string());
        std::vector<LoopVariables> loops;
        if (parsed && parsed->GetRoot())
            CollectSlots(*parsed->GetRoot(), loops, slots);
    }
    return slots;
}

// A registered name is in use when a name in use is that name, or starts with it for a prefix.
bool InUse(const std::string& registered, const std::set<std::string>& inUse)
{
    if (!registered.ends_with('_'))
        return inUse.contains(registered);
    const auto next = inUse.lower_bound(registered);
    return next != inUse.end() && next->starts_with(registered);
}

// The registered slots not in use, the exempted ones left out, sorted.
std::vector<std::string> Unconnected(const std::set<std::string>& registered,
                                     const std::set<std::string>& inUse,
                                     std::span<const SlotExemption> exemptions = kSlotExemptions)
{
    std::vector<std::string> unconnected;
    std::copy_if(
        registered.begin(), registered.end(), std::back_inserter(unconnected), [&](const std::string& slot) {
            return !InUse(slot, inUse) &&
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
    static std::set<std::string> InUseBy(const std::set<std::string>& files, const ProgramSlots& program)
    {
        std::set<std::string> slots = files;
        slots.insert(program.connectedByCode.begin(), program.connectedByCode.end());
        return slots;
    }

    // Read once for the suite: the trees hold some thousand sources.
    static void SetUpTestSuite()
    {
        const fs::path resources = TESSARO_TEST_RESOURCES_DIR;
        sProgram = ReadProgramSlots(resources.parent_path());
        sConnectedByFiles = SlotsConnectedIn(Testing::GuiFiles(resources));
    }

    static inline ProgramSlots sProgram;
    static inline std::set<std::string> sConnectedByFiles;
    const ProgramSlots& mProgram = sProgram;
    const std::set<std::string>& mConnectedByFiles = sConnectedByFiles;
    const std::set<std::string> mInUse = InUseBy(mConnectedByFiles, mProgram);
};

TEST_F(RegisteredSlotsConnectedTest, EveryRegisteredSlotIsConnectedOrExemptedWithItsReason)
{
    ASSERT_TRUE(mProgram.registered.contains("animateVoid")) << "the sources were read";
    ASSERT_TRUE(mProgram.connectedByCode.contains("ClosePreferences")) << "the connecting calls were read";
    EXPECT_EQ(Unconnected(mProgram.registered, mInUse), std::vector<std::string>())
        << "registered slots that no GUI file and no code connects and no exemption names:"
        << ListedSlots(Unconnected(mProgram.registered, mInUse));
}

TEST_F(RegisteredSlotsConnectedTest, EachExemptionNamesARegisteredSlotThatNothingConnects)
{
    std::set<std::string> exempted;
    for (const SlotExemption& exemption : kSlotExemptions) {
        SCOPED_TRACE(exemption.slot);
        EXPECT_NE(std::string(exemption.reason), "");
        EXPECT_TRUE(exempted.insert(exemption.slot).second) << "exempted twice";
        EXPECT_TRUE(mProgram.registered.contains(exemption.slot)) << "no such slot";
        EXPECT_FALSE(InUse(exemption.slot, mConnectedByFiles))
            << "a file connects it now: the exemption goes";
        EXPECT_FALSE(InUse(exemption.slot, mProgram.connectedByCode))
            << "code connects it now: the exemption goes";
    }
}

TEST_F(RegisteredSlotsConnectedTest, AMadeUpRegistrationThatNoFileConnectsFailsTheCheck)
{
    std::set<std::string> registered = mProgram.registered;
    registered.merge(SlotsRegisteredIn(R"source(
    RegisterSlot<void()>("MadeUpSlot", [this] { Stop(); });
    RegisterSlot<void(int)>("MadeUpPrefix_" + std::to_string(index), [this] { Stop(); });
    RegisterSlot<void(const std::string&)>(
        "MadeUpExemptedSlot", [this](const std::string& name) { Load(name); });)source"));
    const SlotExemption exemptions[] = {{"MadeUpExemptedSlot", "a reason"}};
    const std::vector<std::string> unconnected = Unconnected(registered, mInUse, exemptions);
    for (const char* slot : {"MadeUpSlot", "MadeUpPrefix_"})
        EXPECT_TRUE(std::find(unconnected.begin(), unconnected.end(), slot) != unconnected.end())
            << slot << ListedSlots(unconnected);
    EXPECT_TRUE(std::find(unconnected.begin(), unconnected.end(), "MadeUpExemptedSlot") == unconnected.end())
        << ListedSlots(unconnected);
}

// A prefix is in use through any name that starts with it, a full name only through itself.
TEST(RegisteredSlotsConnected, APrefixIsInUseThroughTheNamesItBegins)
{
    const std::set<std::string> inUse{"SetActivePage_2", "Show"};
    EXPECT_TRUE(InUse("SetActivePage_", inUse));
    EXPECT_FALSE(InUse("HidePage_", inUse));
    EXPECT_TRUE(InUse("Show", inUse));
    EXPECT_FALSE(InUse("ShowPage", inUse));
}

// How a file connects a slot: the "slot" attribute of any element, without its arguments, for
// each value of the loops around it; comments and other attributes do not count.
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
    <for src="KIND" in="Edit,Clear" src2="N" in2="1,2">
      <connect src="A" signal="MouseDownVoid" dest="B" slot="${KIND}Group_${N}($1)"/>
      <connect src="A" signal="MouseDownVoid" dest="B" slot="${TITLE}Kept"/>
    </for>
  </actions>
</rootnode>)xml");
    EXPECT_EQ(SlotsConnectedIn({file}),
              (std::set<std::string>{"animate", "SetReversed", "Load", "EditGroup_1", "ClearGroup_2",
                                     "${TITLE}Kept"}));
}

// How code connects a slot: a string literal in the slot's place of a slot-naming call. A name
// built at run time, another argument, another function and a registration do not count.
TEST(RegisteredSlotsConnected, CodeConnectsTheLiteralSlotsOfItsSlotNamingCalls)
{
    struct Case {
        const char* source;
        std::set<std::string> slots;
    };
    const Case cases[] = {
        {R"c(SignalConnector(zoomable, this).Connect("IsScrolling", "ViewportScrolled()");)c",
         {"ViewportScrolled"}},
        {R"c(connector.Connect(
                "BlockUpdating", "UpdatingParamBlock"))c",
         {"UpdatingParamBlock"}},
        {R"c(ConnectOnce(*mNoDevice, "MouseDownVoid", *this, "ClosePreferences");)c", {"ClosePreferences"}},
        {R"c(ConnectAmountSignals(mAttributes.amounts, "SrcAmountChanged", "an error");)c",
         {"SrcAmountChanged"}},
        {R"c(if (slider.GetSlot(entry, "SetModColor")))c", {"SetModColor"}},
        {R"c(connector.Connect(Label("a, b"), std::string("x")))c", {}},
        {R"c(connector.Connect(signal, "SetDouble_" + variable);)c", {}},
        {R"c(connector.Connect("OnlyTheSignal", slot);)c", {}},
        {R"c(Reconnect("A", "NotASlot"); ConnectSignals("A", "NotASlot");)c", {}},
        {R"c(RegisterSlot<void()>("Registered", [this] { Stop(); });)c", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotsConnectedByCodeIn(c.source), c.slots) << c.source;
}

}  // namespace
}  // namespace Velmara::Tessaro
