/*
 * Reads MIDI configurations from XML files into records and writes records back as XML.
 * ReadMidiConfigFile loads the main file, its includes and an optional product file into one
 * MidiConfigFileContent; each assignment node becomes an AssignmentText, is checked by Dispatch
 * and goes into a CC, RPN or NRPN slot. Writing runs the other way, from WriteMidiConfigNode
 * through AssignmentWriter. A bad assignment is logged and skipped, while a missing required
 * attribute of an include or a controller default throws. Values left out by the writer must equal
 * the defaults the reader assumes.
 */
#include "jucevelmaralib/src/midi/MidiConfigXml.h"

#include "basictools/core/CException.h"
#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace Velmara::JuceVelmaraLib {

namespace {

using xml_tools::Node;

// The position of a name is the takeover number kept in a slot, so "scale" is 2 in both
// directions; a reordering would change what stored numbers mean.
constexpr std::array<std::string_view, 6> kTakeoverNames{"none", "hook",  "scale", "legacy_relative",
                                                         "knob", "global"};

// Keeps a missing attribute apart from an empty one, a difference ReadParam and ReadDefaults
// depend on.
std::optional<std::string> Text(const Node& node, const char* name)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    if (!attribute)
        return std::nullopt;
    return std::string(xml_tools::ValueOf(*attribute));
}

int Integer(const Node& node, const char* name, int fallback)
{
    const auto text = Text(node, name);
    return text ? std::atoi(text->c_str()) : fallback;
}

bool Boolean(const Node& node, const char* name)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    return attribute && xml_tools::GetAttributeBool(xml_tools::NameOf(node), attribute);
}

// Only logs. The caller has to drop the assignment itself, and WarnOfReservedController uses it
// without dropping one.
void Reject(const std::string& message)
{
    LOG_LOCATED(::ELogLevel::error, "midi", message);
}

// One "assignment" as read, before it is dispatched.
struct AssignmentText {
    // Below zero means that the attribute was absent, which Dispatch uses to tell a CC from an RPN
    // or NRPN.
    int controller = -1;
    int number = -1;
    bool nrpn = false;
    int channel = -1;
    int paramId = -1;
    float min = 0.0f;
    float max = 1.0f;
    bool relative = false;
    int takeover = kTakeoverNone;
    bool ignore = false;
    bool onlyIfChanged = false;
    bool sendRpnByAction = false;
    bool editable = false;
    bool nonExclusive = false;
};

// An empty optional rejects the assignment, while -1 is a valid answer for a slot kept without a
// parameter. A name that resolves to -1 is therefore rejected here, or it would pass for such a
// slot.
std::optional<int> ReadParam(const Node& node, const ParamIdResolver& resolver)
{
    const auto id = Text(node, "paramid");
    const auto name = Text(node, "param");
    if (id && name) {
        Reject(" Can't have both 'param' and 'paramid' attributes.");
        return std::nullopt;
    }
    if (!name)
        return id ? std::atoi(id->c_str()) : -1;
    if (!resolver) {
        Reject("Can't use a param name in that context. Please use paramid instead.");
        return std::nullopt;
    }
    const int resolved = resolver(*name);
    if (resolved == -1) {
        Reject("Can't load param name " + *name);
        return std::nullopt;
    }
    return resolved;
}

// A missing attribute means "none"; an unknown mode costs the whole assignment, not only its
// takeover.
std::optional<int> ReadTakeover(const Node& node)
{
    const std::string text = Text(node, "takeover").value_or("none");
    const auto found = std::find(kTakeoverNames.begin(), kTakeoverNames.end(), text);
    if (found == kTakeoverNames.end()) {
        Reject(" Unknown takeover mode : " + text);
        return std::nullopt;
    }
    return static_cast<int>(found - kTakeoverNames.begin());
}

std::optional<AssignmentText> ReadAssignment(const Node& node, const ParamIdResolver& resolver)
{
    AssignmentText read;
    // The lower end is raised to at least 0 and the upper end cut to at most 1, so a min of -0.5
    // reads as 0 and a max of 2 as 1. The defaults 0 and 1 match what WriteRange leaves out.
    read.min = std::max(0.0f, static_cast<float>(std::atof(Text(node, "min").value_or("0").c_str())));
    const float max = static_cast<float>(std::atof(Text(node, "max").value_or("1").c_str()));
    read.max = max >= 1.0f ? 1.0f : max;
    read.controller = Integer(node, "controller", -1);
    read.nrpn = node.first_attribute("nrpn") != nullptr;
    read.number = read.nrpn ? Integer(node, "nrpn", -1) : Integer(node, "rpn", -1);
    read.sendRpnByAction = Integer(node, "sendrpnbyaction", 0) != 0;
    read.channel = Integer(node, "channel", -1);
    read.editable = Integer(node, "editable", 0) != 0;
    read.nonExclusive = Integer(node, "non-exclusive-param-assignment", 0) != 0;
    const auto param = ReadParam(node, resolver);
    if (!param)
        return std::nullopt;
    read.paramId = *param;
    read.relative = Integer(node, "isrelative", 0) == 1;
    const auto takeover = ReadTakeover(node);
    if (!takeover)
        return std::nullopt;
    read.takeover = *takeover;
    read.ignore = Integer(node, "ignore", 0) == 1;
    read.onlyIfChanged = Boolean(node, "onlyifchanged");
    return read;
}

void AssignRpn(MidiAssignmentConfig& record, const AssignmentText& read)
{
    record.AssignRpn(read.number, read.channel, read.paramId, read.sendRpnByAction, read.nrpn);
    record.SetRpnRange(read.number, read.channel, read.min, read.max, read.nrpn);
    record.SetRpnEditable(read.number, read.channel, read.editable, read.nrpn);
    record.SetRpnNonExclusive(read.number, read.channel, read.nonExclusive, read.nrpn);
}

// Logs but does not refuse: Dispatch assigns the slot afterwards. The last branch covers 120 to
// 129, as larger numbers were turned away by OutOfRange.
void WarnOfReservedController(int controller)
{
    if (controller == 0 || controller == 32)
        Reject(" Error : CC " + std::to_string(controller) +
               " is used internally for playlist/song selection. Please use another CC");
    else if (controller > 119)
        Reject(" Error : CC >= 120 are used internally for VST3 Program Changes. Please use another CC.");
}

void AssignCc(MidiAssignmentConfig& record, const AssignmentText& read)
{
    const int controller = read.controller;
    record.AssignCc(controller, read.channel, read.paramId, read.ignore, read.onlyIfChanged);
    record.SetCcRange(controller, read.channel, read.min, read.max);
    record.SetCcRelative(controller, read.channel, read.relative);
    record.SetCcTakeover(controller, read.channel, read.takeover);
    record.SetCcEditable(controller, read.channel, read.editable);
    record.SetCcNonExclusive(controller, read.channel, read.nonExclusive);
}

// A control beyond its slots would be stored under another control's key (the keys are channel *
// size + number), so a save would move it there.
bool OutOfRange(const AssignmentText& read)
{
    // With 130 controllers per channel, CC 130 on channel 0 would get key 130, which is CC 0 on
    // channel 1.
    if (read.controller >= MidiAssignmentConfig::kNbControllersPerChannel ||
        read.number >= MidiAssignmentConfig::kRpnNumbers)
        Reject(" Error : controller number out of range");
    else if (read.controller < 0 && read.number < 0)
        Reject(" Error : assignment without controller, rpn or nrpn");
    else
        return false;
    return true;
}

void Dispatch(MidiAssignmentConfig& record, const AssignmentText& read)
{
    if (OutOfRange(read))
        return;
    // OutOfRange has ensured that at least one of the two numbers is present, so the last branch
    // is left with a controller alone.
    if (read.controller < 0 && read.number >= 0) {
        AssignRpn(record, read);
    } else if (read.controller >= 0 && read.number >= 0) {
        Reject(" Error : We cannot have CC and RPN/NRPN assigned to the same param");
    } else {
        WarnOfReservedController(read.controller);
        AssignCc(record, read);
    }
}

void ReadConfig(const Node& node, const std::string& name, MidiAssignmentConfig& record,
                const ParamIdResolver& resolver)
{
    record.SetName(Integer(node, "factory", 0) > 0, name);
    // Without the attribute the record becomes writable, whereas a MidiConfigRecord made in memory
    // starts read-only.
    record.readOnly = Integer(node, "readonly", 0) > 0;
    record.editable = Integer(node, "editable", 0) > 0;
    for (const Node* child = node.first_node("assignment"); child; child = child->next_sibling("assignment"))
        if (const auto read = ReadAssignment(*child, resolver))
            Dispatch(record, *read);
}

// Writing.

std::string Real(float value)
{
    char text[32];
    // Six decimals are enough to tell neighbouring range steps apart, even at 1/16383, about
    // 0.000061.
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

// Appends assignment nodes to one configuration node. It keeps a reference and a pointer to the
// caller's document and node, so both must outlive it.
class AssignmentWriter {
public:
    AssignmentWriter(xml_tools::Document& document, Node* config, bool writeAll)
        : mDocument(document), mConfig(config), mWriteAll(writeAll)
    {}

    void WriteCc(int controller, int channel, const MidiCcAssignment& slot)
    {
        Node* node = Begin("controller", controller, slot.paramId, slot.relative);
        // Steps become fractions: 0 gives exactly 0 and 127 exactly 1, which WriteRange then
        // omits, and 64 gives 0.503937.
        WriteRange(node, slot.min / 127.0f, slot.max / 127.0f, channel, slot.editable);
        // The default mode is left out, and the upper bound keeps the index inside kTakeoverNames.
        if (slot.takeover > kTakeoverNone && slot.takeover < static_cast<int>(kTakeoverNames.size()))
            Add(node, "takeover", std::string(kTakeoverNames[static_cast<std::size_t>(slot.takeover)]));
        Flag(node, "ignore", slot.ignore);
        Flag(node, "onlyifchanged", slot.onlyIfChanged);
        Flag(node, "non-exclusive-param-assignment", slot.nonExclusive);
    }

    void WriteRpn(int key, const MidiRpnAssignment& slot, bool nrpn)
    {
        // Undoes the key of channel * 16384 + number: 32773 is number 5 on channel 2.
        const int number = key % MidiAssignmentConfig::kRpnNumbers;
        Node* node = Begin(nrpn ? "nrpn" : "rpn", number, slot.paramId, false);
        WriteRange(node, slot.min / 16383.0f, slot.max / 16383.0f, key / MidiAssignmentConfig::kRpnNumbers,
                   slot.editable);
        Flag(node, "sendrpnbyaction", slot.sendRpnByAction);
        Flag(node, "non-exclusive-param-assignment", slot.nonExclusive);
    }

private:
    Node* Begin(const char* kind, int number, int paramId, bool relative)
    {
        Node* node = xml_tools::AppendNode(mDocument, mConfig, "assignment");
        Add(node, kind, std::to_string(number));
        // Written even when it is -1, so an editable slot without a parameter survives a save with
        // writeAll.
        Add(node, "paramid", std::to_string(paramId));
        Flag(node, "isrelative", relative);
        return node;
    }

    void WriteRange(Node* node, float min, float max, int channel, bool editable)
    {
        if (min != 0.0f)
            Add(node, "min", Real(min));
        if (max != 1.0f)
            Add(node, "max", Real(max));
        Add(node, "channel", std::to_string(channel));
        if (mWriteAll)
            Add(node, "editable", editable ? "1" : "0");
    }

    void Flag(Node* node, const char* name, bool value)
    {
        // A missing flag reads back as false, so only true ones need an attribute.
        if (value)
            Add(node, name, "1");
    }

    void Add(Node* node, const char* name, const std::string& value)
    {
        xml_tools::AppendAttribute(mDocument, node, name, value);
    }

    xml_tools::Document& mDocument;
    Node* mConfig;
    bool mWriteAll;
};

template <typename Slot>
std::map<int, const Slot*> Sorted(const std::unordered_map<int, Slot>& table)
{
    // An unordered_map has no fixed iteration order; sorting by key makes the output repeatable.
    // The pointers refer to the table's own slots, so it must not change while they are used.
    std::map<int, const Slot*> sorted;
    for (const auto& [key, slot] : table)
        sorted.emplace(key, &slot);
    return sorted;
}

void WriteCcSlots(AssignmentWriter& writer, const MidiAssignmentConfig& record, bool writeAll)
{
    for (int channel = 0; channel < MidiAssignmentConfig::kNbChannels; ++channel)
        for (int controller = 0; controller < MidiAssignmentConfig::kNbControllersPerChannel; ++controller) {
            const MidiCcAssignment* slot = record.FindCc(controller, channel);
            // writeAll does not mean each existing slot: it picks the editable ones, with or
            // without a parameter, while the normal mode picks those that drive a parameter.
            const bool written = writeAll ? slot && slot->editable : slot && slot->paramId != -1;
            if (written)
                writer.WriteCc(controller, channel, *slot);
        }
}

void WriteRpnSlots(AssignmentWriter& writer, const MidiAssignmentConfig& record, bool writeAll, bool nrpn)
{
    constexpr int kKeys = MidiAssignmentConfig::kNbChannels * MidiAssignmentConfig::kRpnNumbers;
    // Walks the stored slots instead of the 16 * 16384 = 262144 possible keys, and drops keys
    // outside that range.
    for (const auto& [key, slot] : Sorted(nrpn ? record.nrpnMap : record.rpnMap))
        if (key >= 0 && key < kKeys && (writeAll ? slot->editable : slot->paramId != -1))
            writer.WriteRpn(key, *slot, nrpn);
}

// Answers nullptr both for a file that cannot be loaded and for one without a "rootnode". The node
// belongs to the document, which the caller must keep alive.
Node* LoadRoot(const std::string& path, xml_tools::Document& document, std::string& content)
{
    if (!xml_tools::LoadDocument(path, document, content))
        return nullptr;
    return document.first_node("rootnode");
}

// Takes the configurations only: includes and defaults inside an included file are not followed,
// and a file that cannot be loaded adds nothing.
void ReadIncluded(const std::string& path, const ParamIdResolver& resolver, MidiConfigFileContent& content)
{
    xml_tools::Document document;
    std::string text;
    if (Node* root = LoadRoot(path, document, text))
        GetMidiConfigsFromXmlDocument(root, content.records, resolver);
}

void ReadDefaults(const Node& root, MidiConfigFileContent& content)
{
    if (const Node* chosen = root.first_node("defaultmidiconfig")) {
        const xml_tools::Attribute* factory = chosen->first_attribute("factory");
        content.defaultConfig =
            MidiConfigId{Text(*chosen, "name").value_or(""),
                         factory && xml_tools::GetAttributeBool("defaultmidiconfig", factory)};
    }
    for (const Node* row = root.first_node("defaultconfigcontrollers"); row;
         row = row->next_sibling("defaultconfigcontrollers")) {
        const auto controller = Text(*row, "midicontrollername");
        const auto config = Text(*row, "config");
        // Both attributes are needed; when both are missing, the message names midicontrollername.
        if (!controller || !config)
            throw CException("Attribute (" + std::string(controller ? "config" : "midicontrollername") +
                                 ") required not defined",
                             "ReadMidiConfigFile", __LINE__);
        content.controllerDefaults.emplace_back(*controller, *config);
    }
}

}  // namespace

// Appends to configs, leaving earlier entries alone. Nodes without a name are passed over, and
// equal names are not merged.
void GetMidiConfigsFromXmlDocument(const xml_tools::Node* parent, std::vector<MidiAssignmentConfig>& configs,
                                   const ParamIdResolver& resolver)
{
    if (!parent)
        return;
    for (const Node* node = parent->first_node("midiconfig"); node; node = node->next_sibling("midiconfig"))
        if (const auto name = Text(*node, "name")) {
            configs.emplace_back();
            ReadConfig(*node, *name, configs.back(), resolver);
        }
}

void WriteMidiConfigNode(xml_tools::Document& document, xml_tools::Node* parent,
                         const MidiAssignmentConfig& record, bool writeAll)
{
    Node* config = xml_tools::AppendNode(document, parent, "midiconfig");
    xml_tools::AppendAttribute(document, config, "name", record.GetName());
    xml_tools::AppendAttribute(document, config, "factory", record.factory ? "1" : "0");
    AssignmentWriter writer(document, config, writeAll);
    WriteCcSlots(writer, record, writeAll);
    WriteRpnSlots(writer, record, writeAll, true);
    WriteRpnSlots(writer, record, writeAll, false);
}

// Answers false only when the main file yields no root node. An exception for a missing attribute
// leaves the records read so far in content.
bool ReadMidiConfigFile(const std::string& path, const ParamIdResolver& resolver,
                        const std::string& productFile, MidiConfigFileContent& content)
{
    xml_tools::Document document;
    std::string text;
    Node* root = LoadRoot(path, document, text);
    if (!root) {
        LOG_ERROR("midi", " Error on opening XML file : filename_plug_prefmidi = ", path);
        return false;
    }
    GetMidiConfigsFromXmlDocument(root, content.records, resolver);
    for (const Node* include = root->first_node("include"); include;
         include = include->next_sibling("include")) {
        const auto file = Text(*include, "controllers");
        if (!file)
            throw CException("Attribute (controllers) required not defined", "ReadMidiConfigFile", __LINE__);
        // Include names are relative to the folder of the main file, not to the working directory.
        ReadIncluded(PathTools::GetParentFolder(path) + "/" + *file, resolver, content);
    }
    if (!productFile.empty() && std::filesystem::exists(productFile))
        ReadIncluded(productFile, resolver, content);
    ReadDefaults(*root, content);
    return true;
}

std::string MidiConfigDocumentText(const MidiAssignmentConfig& record, const std::string& name)
{
    xml_tools::Document document;
    Node* root = xml_tools::XmlWriter(&document).Init();
    // The caller's record keeps its name and flag; the copy is written as a user configuration,
    // with only the slots that drive a parameter.
    MidiAssignmentConfig copy = record;
    copy.SetName(false, name);
    WriteMidiConfigNode(document, root, copy, false);
    return xml_tools::NodeToString(&document);
}

bool WriteMidiConfigDocument(const MidiAssignmentConfig& record, const std::string& name,
                             const std::string& path)
{
    // The full text is built before the file is touched, and a failure is logged as well as
    // returned.
    if (WriteFileAtomicallyClearingStale(path, MidiConfigDocumentText(record, name)))
        return true;
    LOG_ERROR("midi", " Failed to save midi config pref on file ", path);
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
