// The definition step of the parameter loader (name, value type, items, defaults, identifiers
// and insertion), the application parameters of the "internal" element and included files.
#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/math/mapping/MappingFactory.h"
#include "basictools/system/PathTools.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "tscc/src/Controller/params/LoaderAttributes.h"
#include "tscc/src/Controller/params/ParamAttributes.h"
#include "tscc/src/Controller/params/USBParameterLoader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Velmara {

using namespace LoaderAttributes;
using JuceVelmaraLib::DeclarativeUI::ForEachChildNode;
using JuceVelmaraLib::DeclarativeUI::kNoControlNodeFlags;

namespace {

bool IsNamed(const xml_tools::Node& node, std::string_view name)
{
    return xml_tools::NameOf(node) == name;
}

// The leading number of a text, 0 when there is none.
float LeadingFloatOrZero(const std::string& text)
{
    // Text after the number is ignored, so "-6 dB" gives -6, and a text such as "off" gives 0
    // without an error.
    return std::strtof(text.c_str(), nullptr);
}

// Appends the parameter to its block: the next item id and offset unless given, and the block
// size grows to the item's end.
void LayOutInBlock(USBParameter& parameter, BlockTable& blocks)
{
    // Parameters with the same address share one block, so the order in which they are defined
    // decides their automatic ids and offsets.
    BlockInfo& block = blocks[parameter.mAddress];
    block.mParameterIds.push_back(static_cast<std::uint32_t>(parameter.mId));
    // The id was pushed just above, so the count already includes this parameter and automatic
    // item ids start at 1.
    if (parameter.mItemId == -1)
        parameter.mItemId = static_cast<std::int32_t>(block.mParameterIds.size());
    // An automatic offset starts at the furthest end reached so far. With sizes 8 and then 16, the
    // first parameter gets offset 0 and the second offset 8, and the block size goes from 8 to 24.
    if (parameter.mItemOffset == -1)
        parameter.mItemOffset = static_cast<std::int32_t>(block.mSize);
    const auto end = static_cast<std::uint32_t>(parameter.mItemOffset + parameter.mItemSize);
    // The maximum keeps the size when an explicit offset places a parameter inside the space
    // already used: offset 4 with size 2 ends at 6 and leaves a block of 24 as it is.
    block.mSize = std::max(block.mSize, end);
}

bool NeedsBlockLayout(const USBParameter& parameter)
{
    const auto type = parameter.GetType();
    // Application parameters are ruled out before the type counts, since their address does not
    // describe a place in the unit.
    return !parameter.mIsApplication && (type == USBParameterType::Memory || type == USBParameterType::Hid);
}

// The initial raw value of an inserted parameter: the "data" text padded to "data-size" bytes.
void ApplyInitialData(const ParamAttributes& attributes, USBParameter& parameter)
{
    const char* size = attributes["data-size"];
    const char* data = attributes["data"];
    // Without either attribute the value prepared by DefineParameter stays, for example the one
    // taken from "defaultvalnorm".
    if (!size && !data)
        return;
    std::string bytes = data ? data : "";
    if (size) {
        const auto wanted = static_cast<std::size_t>(std::max(Decimal(size), 0));
        // Padding works upwards only: "ab" with a size of 4 becomes a, b and two zero bytes, while
        // a text longer than the size is kept whole. A negative size counts as 0.
        if (bytes.size() < wanted)
            bytes.resize(wanted, '\0');
    }
    parameter.mValue.SetData(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// The application attributes that set or clear one flag, with their default when absent.
struct FlagAttribute {
    ParamAttributeName name;
    std::uint32_t flag;
    bool defaultValue;
};
// "exportableparam" is the one flag here that is on when the description says nothing; the others
// have to be asked for.
constexpr FlagAttribute kFlagAttributes[] = {
    {"savedinpreset", kFlagSavedInPreset, false},
    {"exportableparam", kFlagExportable, true},
    {"cascadupdateparam", kFlagCascadeUpdate, false},
    {"forcedimport", kFlagForcedImport, false},
};
constexpr FlagAttribute kImportFlagAttributes[] = {
    {"optional-audio-import", kFlagOptionalAudioImport, false},
    {"optional-midi-import", kFlagOptionalMidiImport, false},
    {"optional-clock-import", kFlagOptionalClockImport, false},
};

// Each listed flag is decided here, whatever the bit was before: an absent attribute writes the
// default instead of leaving the bit alone. A bit that must keep its earlier state therefore does
// not belong in these tables.
void ReadFlags(const ParamAttributes& attributes, const std::string& name,
               std::span<const FlagAttribute> flagAttributes, std::uint32_t& flags)
{
    for (const auto& attribute : flagAttributes)
        SetFlag(flags, attribute.flag,
                ReadBool(attributes, attribute.name, name).value_or(attribute.defaultValue));
}

}  // namespace

std::string USBParameterLoader::ReadText(const Node& node, const char* attribute, const std::string& fallback)
{
    return mShared.GetAttributeString(&node, mShared.GetPredefinedStyleNode(&node), attribute, fallback);
}

// Variant for nodes whose attributes are already collected. It looks for a style only when the
// node names one, and answers the fallback directly when neither a style nor the attribute can
// supply the text.
std::string USBParameterLoader::ReadText(const Node& node, const Attributes& attributes,
                                         ParamAttributeName name, const std::string& fallback)
{
    const Node* style = attributes["predefined-style"] ? mShared.GetPredefinedStyleNode(&node) : nullptr;
    if (!style && !attributes[name])
        return fallback;
    return mShared.GetAttributeString(&node, style, name.text, fallback);
}

// Whatever is not an include is taken as an application parameter, without a check of the
// element's name.
void USBParameterLoader::ReadInternalNode(Node& internal, Target& target)
{
    ForEachChildNode(internal, mShared, kNoControlNodeFlags, [&](Node* child) {
        if (IsNamed(*child, "xmlfile_parameters"))
            ReadIncludedFile(*child, target);
        else
            ReadApplicationParameter(*child, target);
    });
}

void USBParameterLoader::ReadIncludedFile(const Node& include, Target& target)
{
    // The title is used only in the message about a missing file name, yet an include without one
    // is refused too.
    const char* title = Attr(include, "title");
    if (!title)
        VELMARA_THROW("xmlfile_parameters node havn't any title.");
    const char* fileName = Attr(include, "filename");
    if (!fileName)
        VELMARA_THROW(std::string("Node ") + title + " havn't filename attribute.");
    // The file name is relative to the folder of the including file, not to the working directory.
    // From "conf/main.xml", the name "sub\a.xml" leads to "conf/sub/a.xml" once the separators are
    // replaced.
    std::string path = PathTools::GetParentFolder(target.path) + "/" + fileName;
    std::replace(path.begin(), path.end(), '\\', '/');

    // The limit ends the recursion of files that include themselves or one another. Reaching it
    // skips this include with a log entry, and the rest of the including file is still read.
    if (mIncludeDepth >= kMaxIncludeDepth) {
        LOG_ERROR(kCategory, "[XML] Error: parameter files nested deeper than ", kMaxIncludeDepth,
                  " levels; ", path, " not loaded");
        return;
    }
    ++mIncludeDepth;
    // The guard lowers the depth again on leaving the function, also when LoadXML throws.
    // Otherwise later includes would be counted as nested deeper than they are.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{mIncludeDepth};
    LoadXML(path, target.usbInfo, target.parameters, target.blocks, target.counter, true);
}

// Fills in what is specific to application parameters (flags, sending and mapping) and leaves the
// common attributes and the insertion to DefineParameter.
void USBParameterLoader::ReadApplicationParameter(Node& node, Target& target)
{
    const ParamAttributes attributes(node);
    USBParameter parameter;
    // Later steps depend on this mark: it keeps the parameter out of the block layout and exempts
    // its items from the check for numbers.
    parameter.mIsApplication = true;
    // The check comes before ReadText, which could otherwise hide a missing name behind
    // kUnknownName.
    JuceVelmaraLib::XMLUtils::GetAttributeRequired(__FILE__, __LINE__, attributes.Find("name"), "name", {});
    const std::string name = ReadText(node, attributes, "name", kUnknownName);

    // The two preference flags exclude each other, so setting one clears the other. If both
    // attributes are true, the device preference wins because it is handled last.
    if (ReadBool(attributes, "savedinglobalpref", name).value_or(false))
        parameter.mFlags = (parameter.mFlags | kFlagSavedInGlobalPref) & ~kFlagSavedInDevicePref;
    if (ReadBool(attributes, "savedindevicepref", name).value_or(false))
        parameter.mFlags = (parameter.mFlags | kFlagSavedInDevicePref) & ~kFlagSavedInGlobalPref;
    if (ReadBool(attributes, "loadonlyatinit", name).value_or(false))
        parameter.mFlags |= kFlagLoadOnlyAtInit;
    ReadFlags(attributes, name, kFlagAttributes, parameter.mFlags);
    // Unlike the flags in the tables, an absent attribute leaves the member's initial value, which
    // is true.
    if (const auto send = ReadBool(attributes, "send-to-device", name))
        parameter.mSendToDevice = *send;
    ReadFlags(attributes, name, kImportFlagAttributes, parameter.mFlags);

    const char* tag = attributes["mapping"];
    MappingTools::MappedRange range;
    range.SetMapping(MappingTools::CreatePotardMapping(tag ? tag : "linear"));
    if (const char* minimum = attributes["mapping-min"])
        range.mMin = Float(minimum);
    if (const char* maximum = attributes["mapping-max"])
        range.mMax = Float(maximum);
    if (const char* precision = attributes["mapping-precision"])
        range.mPrecision = Decimal(precision);
    if (const char* finePrecision = attributes["mapping-fine-precision"])
        range.mFinePrecision = Decimal(finePrecision);
    range.mInverted = false;
    // The range has to be in place before DefineParameter runs, because "defaultvalmapped" is
    // converted through it.
    parameter.mRange = std::move(range);
    DefineParameter(node, attributes, std::move(parameter), name, target);
}

// Collects the items from the parameter's own "item" children or, when it has an "item_list"
// child, from the list of that name under the root. Having no items is an error only in the second
// case; in the first the parameter simply stays continuous.
bool USBParameterLoader::ReadItems(Node& node, const std::string& name, USBParameter& parameter,
                                   Target& target)
{
    auto addItem = [&](const Node& item) {
        const auto* text = item.first_attribute("text");
        JuceVelmaraLib::XMLUtils::GetAttributeRequired(__FILE__, __LINE__, text, "text", {});
        // A single item is enough to make the parameter discrete, and nothing else in this step
        // sets the mark.
        parameter.mIsDiscrete = true;
        parameter.mItems.push_back(mShared.ResolveConstants(std::string_view(text->value())));
    };

    const Node* listReference = node.first_node("item_list");
    if (!listReference) {
        ForEachChildNode(node, mShared, kNoControlNodeFlags, [&](Node* child) {
            if (IsNamed(*child, "item"))
                addItem(*child);
        });
        return true;
    }
    const std::string listName = ReadText(*listReference, "name", kUnknownName);
    // If no root list has the wanted name, the search leaves the node itself as the source, so
    // items written next to the reference are used.
    const Node* source = &node;
    for (const Node* list = target.root.first_node("item_list"); list;
         list = list->next_sibling("item_list")) {
        const char* listTitle = Attr(*list, "name");
        // The search stops at the first match, so a later list with the same name has no effect.
        if (listTitle && listName == listTitle) {
            source = list;
            break;
        }
    }
    for (const Node* item = source->first_node("item"); item; item = item->next_sibling("item"))
        addItem(*item);
    if (parameter.mItems.empty()) {
        LOG_ERROR(kCategory, "[XML] Error for node ", name, ": Item list was not found on root node");
        return false;
    }
    return true;
}

// Completes a parameter whose address, range and flags the caller has already set, then inserts
// it. False means that the items or the identifier were refused, with the reason in the log.
bool USBParameterLoader::DefineParameter(Node& node, const Attributes& attributes, USBParameter&& parameter,
                                         const std::string& name, Target& target)
{
    const std::string displayName = ReadText(node, attributes, "display_name", "");
    if (!displayName.empty())
        parameter.mDisplayName = displayName;

    // A value that arrives as raw bytes is kept, and the normalised defaults further down are
    // skipped for it. Other values start afresh.
    const bool dataMode = parameter.mValue.GetType() == ParamValue::kType_Raw;
    if (!dataMode)
        parameter.mValue = ParamValue();
    // ReadItems appends to the list and only ever turns the discrete mark on, so both have to be
    // reset first.
    parameter.mIsDiscrete = false;
    parameter.mItems.clear();
    parameter.mUnit.clear();

    const char* valType = attributes["valtype"];
    if (const auto type = ParseValType(valType)) {
        parameter.mValType = *type;
        const char* defaultText = attributes["defaultval"];
        if (*type == ValType::String && defaultText) {
            const std::string resolved = mShared.ResolveConstants(std::string_view(defaultText));
            parameter.mDefaultValue.SetData(resolved.data(), static_cast<std::uint32_t>(resolved.size()));
        }
    } else {
        // An unknown type is not fatal: the parameter keeps the type it came with and is still
        // inserted.
        LOG_WARNING(kCategory, "Unknown valtype (", valType, ") for parameter ", name);
    }

    if (!ReadItems(node, name, parameter, target))
        return false;

    if (!dataMode) {
        if (const char* resetable = attributes["resetable"])
            parameter.mResetable = Float(resetable) > 0.0f;
        // The normalised default takes precedence when both forms are given. The mapped one is in
        // the parameter's units, may contain constants and may carry a unit after the number.
        const char* normalised = attributes["defaultvalnorm"];
        const char* mapped = attributes["defaultvalmapped"];
        if (normalised) {
            parameter.mDefaultNormalised = Float(normalised);
        } else if (mapped) {
            const std::string resolved = mShared.ResolveConstants(std::string_view(mapped));
            parameter.mDefaultNormalised = parameter.mRange.ToNormalised(LeadingFloatOrZero(resolved));
        }
        // The current value starts at the default only if the description gives one. Otherwise
        // mDefaultNormalised keeps its earlier value and mValue stays as reset above.
        if (normalised || mapped) {
            const float initial = parameter.mDefaultNormalised;
            parameter.mValue.Assign({&initial, ParamValue::kType_Float, sizeof initial});
        }
    }

    // "datasize" wins over "data-size". The second spelling also sets the length of the initial
    // bytes in ApplyInitialData.
    const char* dataSize = attributes["datasize"];
    if (!dataSize)
        dataSize = attributes["data-size"];
    if (dataSize)
        parameter.mDataSize = Decimal(dataSize);
    if (const char* singleId = attributes["singleid"])
        parameter.mSingleId = Decimal(singleId);
    if (const char* unit = attributes["unit"])
        parameter.mUnit = unit;

    std::string badItem;
    // The name must be stored before the check, which recognises the buffer-size parameter by it.
    // Insert also takes the name from here.
    parameter.mName = name;
    if (!HasNumericItemsWhereNeeded(parameter, badItem)) {
        LOG_ERROR(kCategory, "[XML] Error for node ", name, ": item \"", badItem,
                  "\" of a sample-rate or buffer-size list is not a number");
        return false;
    }
    return Insert(attributes, std::move(parameter), target);
}

// Accepts either "paramid", with a number or "next", or the pair "from_paramid" and "nb_paramid",
// which creates a numbered series. The counter moves on only after a successful insertion.
bool USBParameterLoader::Insert(const Attributes& attributes, USBParameter&& parameter, Target& target)
{
    // This copy is needed because the parameter is moved away below while the name is still used
    // for messages and for the series.
    const std::string name = parameter.mName;
    // Takes the parameter only when its identifier is new.
    auto insertOne = [&](USBParameter&& one) {
        const std::int32_t id = one.mId;
        // The layout writes the item id and offset into the parameter, so it has to come before
        // the move into the table.
        if (NeedsBlockLayout(one))
            LayOutInBlock(one, target.blocks);
        // An existing entry is not overwritten: the first definition of an identifier stays.
        const auto [inserted, fresh] = target.parameters.try_emplace(id, std::move(one));
        if (!fresh) {
            LOG_ERROR(kCategory, "[XML] Error in param ids for node ", name, ": Param Id ", id,
                      " already exists!");
            return false;
        }
        // The initial bytes go to the stored parameter, since the local one has been moved from.
        ApplyInitialData(attributes, inserted->second);
        return true;
    };

    if (const char* paramId = attributes["paramid"]) {
        const std::int32_t id = std::string_view(paramId) == "next" ? target.counter : AutoBase(paramId);
        parameter.mId = id;
        if (!insertOne(std::move(parameter)))
            return false;
        // After "paramid" 120 the counter is 121, which is the identifier that a following "next"
        // receives.
        target.counter = id + 1;
        return true;
    }
    const char* first = attributes["from_paramid"];
    const char* count = attributes["nb_paramid"];
    if (first && count) {
        const std::int32_t firstId = AutoBase(first);
        const std::int32_t copies = Decimal(count);
        for (std::int32_t i = 0; i < copies; ++i) {
            // Each round needs its own copy, as insertOne consumes its argument. With the name "In
            // ", first id 10 and count 3, this gives "In 1" to "In 3" with ids 10 to 12, and the
            // counter ends at 13.
            USBParameter copy = parameter;
            copy.mId = firstId + i;
            copy.mName = name + std::to_string(i + 1);
            // A duplicate ends the series here: the copies already inserted stay, and the counter
            // is not changed.
            if (!insertOne(std::move(copy)))
                return false;
        }
        // A count of zero or less inserts nothing, leaves the counter alone and still counts as
        // success.
        if (copies > 0)
            target.counter = firstId + copies;
        return true;
    }
    LOG_ERROR(kCategory, "[XML] Error in param ids for node ", name);
    return false;
}

}  // namespace Velmara
