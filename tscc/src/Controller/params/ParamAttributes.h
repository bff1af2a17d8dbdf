#pragma once

#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Velmara::LoaderAttributes {

// Every attribute name the loader reads on a "param" element, kept sorted.
inline constexpr std::array<std::string_view, 51> kParamAttributeNames = {
    "block-id",
    "bytesize",
    "cascadupdateparam",
    "channel-number",
    "channel-number-left",
    "channel-number-right",
    "clock-ids",
    "control-selector",
    "data",
    "data-size",
    "datasize",
    "defaultval",
    "defaultvalmapped",
    "defaultvalnorm",
    "display_name",
    "entity-id",
    "exportableparam",
    "forcedimport",
    "from_paramid",
    "index",
    "item-id",
    "item-name",
    "item-offset",
    "item-size",
    "loadonlyatinit",
    "mapping",
    "mapping-fine-precision",
    "mapping-max",
    "mapping-min",
    "mapping-precision",
    "name",
    "nb_paramid",
    "optional-audio-import",
    "optional-clock-import",
    "optional-midi-import",
    "paramid",
    "poll-frequency",
    "predefined-style",
    "recipient",
    "report-id",
    "request",
    "resetable",
    "savedindevicepref",
    "savedinglobalpref",
    "savedinpreset",
    "send-to-device",
    "singleid",
    "type",
    "unit",
    "valtype",
    "value",
};

static_assert(std::ranges::is_sorted(kParamAttributeNames));

namespace ParamAttributeTable {

inline constexpr std::size_t kSlots = 128;  // a power of two, over twice the names
static_assert(2 * kParamAttributeNames.size() < kSlots);

constexpr std::size_t Hash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash & (kSlots - 1);
}

// Open addressing: each slot holds a name's position plus one, 0 when empty.
constexpr std::array<std::uint8_t, kSlots> MakeSlots()
{
    std::array<std::uint8_t, kSlots> slots{};
    for (std::size_t index = 0; index < kParamAttributeNames.size(); ++index) {
        std::size_t slot = Hash(kParamAttributeNames[index]);
        while (slots[slot] != 0)
            slot = (slot + 1) & (kSlots - 1);
        slots[slot] = static_cast<std::uint8_t>(index + 1);
    }
    return slots;
}

inline constexpr std::array<std::uint8_t, kSlots> kSlotsOfNames = MakeSlots();

}  // namespace ParamAttributeTable

// The position of a name among kParamAttributeNames; kParamAttributeNames.size() when absent.
constexpr std::size_t ParamAttributeIndex(std::string_view name)
{
    using namespace ParamAttributeTable;
    for (std::size_t slot = Hash(name); kSlotsOfNames[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
        const std::size_t index = kSlotsOfNames[slot] - 1u;
        if (kParamAttributeNames[index] == name)
            return index;
    }
    return kParamAttributeNames.size();
}

// One of kParamAttributeNames, found when the program is compiled: a name missing from the list
// does not compile.
struct ParamAttributeName {
    consteval ParamAttributeName(const char* name) : text(name), index(ParamAttributeIndex(name))
    {
        if (index == kParamAttributeNames.size())
            throw "not an attribute of kParamAttributeNames";
    }
    std::string_view text;
    std::size_t index;
};

// The attributes of one "param" element, found in one walk over them; a later attribute of a
// repeated name is ignored, as rapidxml's look-up by name ignores it.
class ParamAttributes {
public:
    explicit ParamAttributes(const xml_tools::Node& node)
    {
        for (const xml_tools::Attribute* attribute = node.first_attribute(); attribute;
             attribute = attribute->next_attribute()) {
            const std::size_t index =
                ParamAttributeIndex(std::string_view(attribute->name(), attribute->name_size()));
            if (index < mFound.size() && mFound[index] == nullptr)
                mFound[index] = attribute;
        }
    }

    const xml_tools::Attribute* Find(ParamAttributeName name) const { return mFound[name.index]; }
    // The attribute's text as written; null when absent.
    const char* operator[](ParamAttributeName name) const
    {
        const xml_tools::Attribute* attribute = mFound[name.index];
        return attribute ? attribute->value() : nullptr;
    }

private:
    std::array<const xml_tools::Attribute*, kParamAttributeNames.size()> mFound{};
};

}  // namespace Velmara::LoaderAttributes
