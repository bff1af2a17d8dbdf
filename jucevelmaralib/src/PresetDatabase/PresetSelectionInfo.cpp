/*
 * Gathers what the database knows about the selected presets into one PresetInfo. LoadFromKeys
 * starts from a cleared state and folds the row of each preset in through MergeField, while
 * SetFromInfo takes a given description and looks its preset up. Both leave the keys in
 * mInfo.presetKeys, which LoadCharacteristics reads, so one of them has to run before it.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"

#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

// A key's number; 0 for a text that is no key.
int KeyNumber(const std::string& key)
{
    int number = 0;
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", "" and a
    // number out of range give 0.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? number : 0;
}

// "(?,?)" for the keys.
Sql KeyList(const std::vector<std::string>& keys)
{
    std::vector<std::int64_t> numbers;
    // A text that is no key still takes its placeholder, bound to 0.
    for (const std::string& key : keys)
        numbers.push_back(KeyNumber(key));
    return Sql("(") + BoundList(numbers) + ")";
}

void Add(Characteristics& characteristics, const std::string& type, const std::string& name)
{
    std::vector<std::string>& names = characteristics[type];
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

std::vector<std::vector<std::string>> ReadTable(Database& database, const Sql& sql)
{
    std::vector<std::vector<std::string>> rows;
    // A failing statement looks like a short result: the caller gets the rows gathered up to then.
    database.Execute(sql, Database::CollectTable, &rows);
    return rows;
}

}  // namespace

std::string& PresetInfo::Text(Field field)
{
    // The order must match the Field enumeration, whose number is the index here. FieldCount
    // itself is no valid argument.
    std::string* const texts[] = {&name,     &typeKey,  &typeName,      &subtypeKey, &subtypeName,
                                  &packKey,  &bankName, &soundDesigner, &artist,     &instrumentKey,
                                  &favorite, &filePath, &comment};
    return *texts[field];
}

void PresetSelectionInfo::Clear()
{
    for (int field = 0; field < PresetInfo::FieldCount; ++field)
        mInfo.Text(static_cast<PresetInfo::Field>(field)).clear();
    mInfo.presetKeys.clear();
    mInfo.characteristics.clear();
    mInfo.factory = false;
    mInfo.hidden = false;
    mInfo.mixed = 0;
}

void PresetSelectionInfo::MergeField(int field, const std::string& value)
{
    // Leaving a mixed field alone keeps it mixed: after "a" and "b" the text is empty, and a third
    // value would otherwise fill it again.
    if (field < 0 || field >= PresetInfo::FieldCount || mInfo.IsMixed(static_cast<PresetInfo::Field>(field)))
        return;
    std::string& text = mInfo.Text(static_cast<PresetInfo::Field>(field));
    // An empty text counts as not yet filled, so "" followed by "b" gives "b" without the mixed
    // bit.
    if (text.empty()) {
        text = value;
    } else if (text != value) {
        text.clear();
        // Comment is field 12, so a difference there sets the bit 4096.
        mInfo.mixed |= 1u << field;
    }
}

void PresetSelectionInfo::LoadFromKeys(const std::vector<int>& keys)
{
    // MergeField compares with what is already there, so values left from the former selection
    // would mark fields as mixed.
    Clear();
    if (keys.empty())
        return;
    const std::vector<std::int64_t> numbers(keys.begin(), keys.end());
    using F = PresetInfo::Field;
    // The columns of SqlSelectPresetsForIds after the key, in order.
    constexpr F kColumns[] = {F::Comment,  F::Name,       F::PackKey,    F::InstrumentKey, F::SoundDesigner,
                              F::Artist,   F::TypeKey,    F::TypeName,   F::BankName,      F::Favorite,
                              F::FilePath, F::SubtypeKey, F::SubtypeName};
    // The statement stops inside its parenthesis; two keys complete it with "?,?)".
    for (const auto& row :
         ReadTable(mModel.GetDatabase(), Sql(SqlSelectPresetsForIds()) + BoundList(numbers) + ")")) {
        // A usable row has at least 15 columns: the key, the 13 fields and the factory flag at the
        // end.
        if (row.size() < std::size(kColumns) + 2)
            continue;
        mInfo.presetKeys.push_back(row[0]);
        for (std::size_t i = 0; i < std::size(kColumns); ++i)
            MergeField(kColumns[i], row[i + 1]);
        mInfo.factory = mInfo.factory || (row.back() != "0" && !row.back().empty());
    }
}

bool PresetSelectionInfo::SetFromInfo(const PresetInfo& info)
{
    // This also takes over the keys the information brings along; a key found below is appended to
    // them.
    mInfo = info;
    Sql sql("SELECT pi.key_id FROM Preset_Id pi ");
    if (!info.filePath.empty()) {
        sql += Sql("WHERE pi.file_path = ? AND pi.name = ?", {info.filePath, info.name});
    } else {
        // The instrument key is bound three times, since it may be the preset's own instrument or
        // that of either part.
        sql +=
            Sql("INNER JOIN Packs p ON p.key_id = pi.pack INNER JOIN Instruments i ON i.key_id = "
                "pi.instrument_key WHERE p.name = ? AND (i.key_id = ? OR pi.instrument_key_part1 = ? OR "
                "pi.instrument_key_part2 = ?) AND pi.name = ? AND p.factory = ? AND pi.hide_in_browser = ?",
                {info.bankName, info.instrumentKey, info.instrumentKey, info.instrumentKey, info.name,
                 std::int64_t{info.factory ? 1 : 0}, std::int64_t{info.hidden ? 1 : 0}});
    }
    std::vector<std::string> keys;
    mModel.GetDatabase().Query(sql, &keys);
    // Of several matches the last one counts, and finding none is no failure.
    if (!keys.empty() && !keys.back().empty())
        mInfo.presetKeys.push_back(keys.back());
    return true;
}

Characteristics PresetSelectionInfo::LoadCharacteristics(int index)
{
    Characteristics characteristics;
    if (mInfo.presetKeys.empty())
        return characteristics;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const bool one = index >= 0 && static_cast<std::size_t>(index) < mInfo.presetKeys.size();
    const Sql keys = KeyList(one ? std::vector<std::string>{mInfo.presetKeys[index]} : mInfo.presetKeys);
    // A row holds the name before its type, so the two change places for Add.
    for (const auto& row : ReadTable(mModel.GetDatabase(), Sql(SqlSelectPresetCharacteristics) + keys +
                                                               SqlOrderPresetCharacteristics))
        if (row.size() == 2)
            Add(characteristics, row[1], row[0]);
    return characteristics;
}

void PresetSelectionInfo::RegisterTypeAndSubtype(const std::string& type, const std::string& subtype)
{
    // A subtype without a type has nothing to be entered under, so it is dropped as well.
    if (type.empty())
        return;
    mModel.GetOrInsertTypeV2(type);
    if (!subtype.empty())
        mModel.GetOrInsertSubtypeV2(subtype, type);
}

std::string PresetSelectionInfo::BuildPresetFileFilter(const std::string& first, const std::string& second)
{
    if (first.empty())
        return second.empty() ? "" : "*." + second;
    return second.empty() ? "*." + first : "*." + first + ";*." + second;
}

}  // namespace Velmara::JuceVelmaraLib
