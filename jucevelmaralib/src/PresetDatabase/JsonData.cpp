/*
 * Converts tag, playlist and pack records from and to JSON with strict type checks instead of the
 * library's lenient conversions. Small readers each fetch one key, check its type and throw with
 * the key's name on a mismatch; the record converters are built from them, nested lists included.
 * Nothing is caught here, so the first bad field ends the whole conversion and the caller has to
 * handle the exception. Writing mirrors reading, so that the key names on both sides must be
 * changed together.
 */
#include "jucevelmaralib/src/PresetDatabase/JsonData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib::JsonData {
namespace {

using nlohmann::json;

// Returns a reference into the given object, which must outlive its use.
const json& Field(const json& object, const char* key)
{
    // Tested separately because find on a value that is not an object merely finds nothing, which
    // would be reported as a missing key.
    if (!object.is_object())
        throw std::runtime_error("not an object");
    const auto found = object.find(key);
    if (found == object.end())
        throw std::runtime_error(std::string("missing key ") + key);
    return *found;
}

// A finite number truncated toward zero, within [low, high].
double Truncated(const json& value, double low, double high, const char* key)
{
    // Truncating before the range check lets a fraction just outside a bound pass: 2147483647.9
    // becomes 2147483647 and fits in 32 bits, and -0.5 becomes zero and is accepted where the
    // lower bound is 0.
    const double number = std::trunc(value.get<double>());
    // NaN compares false with both bounds and needs its own test. The callers cast the result to
    // an integer type, which is undefined for a value outside that type's range.
    if (!std::isfinite(number) || number < low || number > high)
        throw std::runtime_error(std::string("number out of range: ") + key);
    return number;
}

std::int32_t Int32(const json& object, const char* key)
{
    const json& value = Field(object, key);
    // The library does not count a boolean as a number, so without this branch true and false
    // would be refused.
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // Rounding an integer to a double keeps it on its side of either bound, which are exact.
    if (value.is_number())
        return static_cast<std::int32_t>(Truncated(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max(), key));
    throw std::runtime_error(std::string("not a number: ") + key);
}

std::uint64_t Unsigned64(const json& object, const char* key)
{
    const json& value = Field(object, key);
    // This test must come first, because is_number_integer also holds for unsigned values. Reading
    // the integer directly keeps all 64 bits, whereas a double is exact only up to 2^53.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>();
    // The parser stores an integer without a minus sign as unsigned, so one that arrives here from
    // a file was written with the sign.
    if (value.is_number_integer())
        throw std::runtime_error(std::string("negative: ") + key);
    // Integers too large for 64 bits also arrive here, since the parser turns them into doubles:
    // 18446744073709551616 is 2^64, above the bound, and is refused.
    if (value.is_number_float())
        // The largest double below 2^64.
        return static_cast<std::uint64_t>(Truncated(value, 0, 18446744073709549568.0, key));
    throw std::runtime_error(std::string("not a number: ") + key);
}

std::string Text(const json& object, const char* key)
{
    const json& value = Field(object, key);
    if (!value.is_string())
        throw std::runtime_error(std::string("not a text: ") + key);
    return value.get<std::string>();
}

bool Boolean(const json& object, const char* key)
{
    const json& value = Field(object, key);
    if (!value.is_boolean())
        throw std::runtime_error(std::string("not a boolean: ") + key);
    return value.get<bool>();
}

// Applies read to each element in file order; an exception from one element discards the whole
// list, so no shortened list is ever returned.
template <typename Item, typename Read>
std::vector<Item> List(const json& object, const char* key, Read read)
{
    const json& value = Field(object, key);
    if (!value.is_array())
        throw std::runtime_error(std::string("not a list: ") + key);
    std::vector<Item> items;
    items.reserve(value.size());
    for (const json& element : value)
        items.push_back(read(element));
    return items;
}

template <typename Item, typename Write>
json ListToJson(const std::vector<Item>& items, Write write)
{
    // Starts as an array because a default json is null: an empty list must be written as [] for
    // List to accept it again.
    json list = json::array();
    for (const Item& item : items)
        list.push_back(write(item));
    return list;
}

TaggedPreset TaggedPresetFromJson(const json& value)
{
    TaggedPreset preset;
    preset.name = Text(value, "name");
    preset.path = Text(value, "path");
    preset.dateAdded = Unsigned64(value, "date_added");
    return preset;
}

PlaylistPreset PlaylistPresetFromJson(const json& value)
{
    PlaylistPreset preset;
    preset.name = Text(value, "name");
    preset.uuid = Text(value, "uuid");
    preset.path = Text(value, "path");
    preset.idx = Int32(value, "idx");
    return preset;
}

// Each level checks its own keys, so one malformed preset makes its song, and with it the whole
// playlist, fail.
Song SongFromJson(const json& value)
{
    Song song;
    song.name = Text(value, "name");
    song.idx = Int32(value, "idx");
    song.presets = List<PlaylistPreset>(value, "presets", PlaylistPresetFromJson);
    return song;
}

}  // namespace

void FromJson(const json& value, Tag& record)
{
    // Any 32-bit version is accepted and none changes how the other keys are read.
    record.version = Int32(value, "version");
    record.idx = Int32(value, "idx");
    record.name = Text(value, "name");
    record.displayName = Text(value, "display_name");
    record.color = Text(value, "color");
    record.showInMenu = Boolean(value, "show_in_menu");
    record.presets = List<TaggedPreset>(value, "presets", TaggedPresetFromJson);
}

void FromJson(const json& value, Playlist& record)
{
    record.version = Int32(value, "version");
    record.name = Text(value, "name");
    record.instrument = Text(value, "instrument");
    record.songs = List<Song>(value, "songs", SongFromJson);
    // An older playlist needs no "idx", and one that is present is ignored; the record then keeps
    // the value it came with, 0 in a fresh one.
    if (record.version >= 2)
        record.idx = Int32(value, "idx");
}

void FromJson(const json& value, PresetPack& record)
{
    // A text here, unlike the integer version of tags and playlists: 1 without quotes is refused.
    record.version = Text(value, "version");
    // Only absence is tolerated, leaving the flag as it was; a present value that is not a
    // boolean, null included, still throws.
    if (value.contains("is_preview"))
        record.preview = Boolean(value, "is_preview");
}

json ToJson(const Tag& tag)
{
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // each entry must keep that shape.
    return {{"version", 1},
            {"idx", tag.idx},
            {"name", tag.name},
            {"display_name", tag.displayName},
            {"color", tag.color},
            {"show_in_menu", tag.showInMenu},
            {"presets", ListToJson(tag.presets, [](const TaggedPreset& preset) {
                 return json{{"name", preset.name}, {"path", preset.path}, {"date_added", preset.dateAdded}};
             })}};
}

json ToJson(const Playlist& playlist)
{
    const auto preset = [](const PlaylistPreset& item) {
        return json{{"name", item.name}, {"uuid", item.uuid}, {"path", item.path}, {"idx", item.idx}};
    };
    return {{"version", playlist.version},
            {"name", playlist.name},
            {"instrument", playlist.instrument},
            {"idx", playlist.idx},
            {"songs", ListToJson(playlist.songs, [&](const Song& song) {
                 return json{
                     {"name", song.name}, {"idx", song.idx}, {"presets", ListToJson(song.presets, preset)}};
             })}};
}

}  // namespace Velmara::JuceVelmaraLib::JsonData
