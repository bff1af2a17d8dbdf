/*
 * Holds the shape of the rack's four records as constant tables and turns a field index into a
 * word position. A field's index is its place in the table, and its first word is the sum of the
 * widths before it, so inserting, removing or resizing an entry moves each later field within the
 * record. Fields picks the table for a state id and the other two functions build on it, so an
 * unknown id ends as an empty record rather than an error.
 */
#include "simulator/models/Rack16Layout.h"

#include <array>
#include <numeric>

namespace Velmara::Simulator::Rack16 {

namespace {

constexpr FieldKind Word = FieldKind::Word;
constexpr FieldKind Bits = FieldKind::Bits;
constexpr FieldKind Text = FieldKind::Text;

// Clippings, clock frequencies, activity, diagnostics.
constexpr FieldShape VolatilesFields[] = {
    {3, Word},  {1, Word},  {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Bits}, {1, Word},
    {1, Word},  {1, Word},  {1, Word}, {1, Word}, {1, Word}, {7, Bits}, {1, Word}, {1, Word},
    {11, Word}, {11, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word},
    {1, Word},  {1, Word},  {2, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word},
    {1, Word},  {1, Word},  {1, Word}, {1, Bits}, {1, Word}, {2, Bits}};

// Mixer, routing, inputs, outputs, monitoring, clock, MIDI and immersive settings.
constexpr FieldShape MainFields[] = {
    {1, Word},  {1, Word},  {1, Word},  {1, Word},  {2, Word},  {1, Word},  {1, Word},  {1, Word},
    {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Bits},  {1, Bits},  {1, Bits},  {1, Bits},
    {1, Word},  {1, Bits},  {1, Bits},  {1, Bits},  {16, Word}, {2, Word},  {1, Word},  {1, Word},
    {1, Bits},  {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Word},
    {1, Bits},  {8, Word},  {4, Bits},  {2, Bits},  {64, Word}, {64, Word}, {4, Bits},  {4, Bits},
    {64, Word}, {64, Word}, {64, Word}, {64, Word}, {4, Bits},  {4, Bits},  {4, Bits},  {4, Bits},
    {4, Bits},  {2, Bits},  {64, Word}, {64, Word}, {4, Bits},  {4, Bits},  {1, Bits},  {1, Bits},
    {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Word},  {1, Bits},  {1, Word},
    {62, Word}, {2, Word},  {1, Bits},  {1, Bits},  {1, Bits},  {1, Bits},  {2, Word},  {2, Word},
    {2, Bits},  {1, Word},  {1, Word},  {1, Word},  {1, Word},  {2, Word},  {1, Bits},  {1, Bits},
    {1, Word},  {1, Word},  {1, Word},  {16, Word}, {16, Word}, {16, Word}, {16, Word}, {1, Word},
    {16, Word}, {16, Word}, {16, Word}, {1, Word},  {1, Word},  {4, Bits},  {4, Bits},  {1, Bits},
    {1, Bits},  {2, Bits}};

// Sixteen analog input, twelve analog output, sixteen ADAT input, sixteen ADAT output and sixteen
// immersive channel names.
constexpr std::array<FieldShape, 76> NamesFields = [] {
    std::array<FieldShape, 76> fields{};
    // Each name has 6 words, 12 characters, so name 3 starts at word 18 and the record has 76 * 6
    // = 456 words.
    fields.fill({6, Text});
    return fields;
}();

// Identity, presets, MIDI mix control, global options.
constexpr FieldShape GlobalsFields[] = {
    {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {8, Text}, {4, Word}, {7, Text}, {1, Word},
    {1, Word}, {6, Text}, {6, Text}, {6, Text}, {6, Text}, {6, Text}, {6, Text}, {6, Text}, {6, Text},
    {1, Word}, {1, Word}, {8, Word}, {8, Word}, {8, Word}, {8, Word}, {8, Word}, {8, Word}, {8, Word},
    {8, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {2, Word}, {1, Word},
    {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Word}, {1, Bits}};

}  // namespace

// The spans view tables with static storage, so they stay valid after the call.
std::span<const FieldShape> Fields(std::uint8_t stateId)
{
    switch (stateId) {
        case VolatilesState:
            return VolatilesFields;
        case MainState:
            return MainFields;
        case NamesState:
            return NamesFields;
        case GlobalsState:
            return GlobalsFields;
        default:
            // With no fields, RecordWords gives 0 and FindField gives nothing for such an id.
            return {};
    }
}

std::size_t RecordWords(std::uint8_t stateId)
{
    const std::span<const FieldShape> fields = Fields(stateId);
    // The size_t start value makes the whole sum run in size_t rather than int.
    return std::accumulate(fields.begin(), fields.end(), std::size_t{0},
                           [](std::size_t sum, const FieldShape& field) { return sum + field.words; });
}

std::optional<FieldPlace> FindField(std::uint8_t stateId, std::uint16_t index)
{
    const std::span<const FieldShape> fields = Fields(stateId);
    // Also catches an unknown state id, whose table is empty, and keeps the unchecked indexing
    // below in range.
    if (index >= fields.size())
        return std::nullopt;
    // For main field 38, the widths of fields 0 to 35 add up to 64, and fields 36 and 37 have 64
    // words each, so first ends at 192.
    std::size_t first = 0;
    for (std::uint16_t i = 0; i < index; ++i)
        first += fields[i].words;
    return FieldPlace{first, fields[index]};
}

}  // namespace Velmara::Simulator::Rack16
