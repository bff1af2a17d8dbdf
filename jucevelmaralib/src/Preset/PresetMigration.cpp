/*
 * Rewrites the parameters and assignment texts of an older preset in place, choosing most rules by
 * product number and saved version. UpdateToCurrentVersion normalises the identities, runs
 * MigrateParameters for the preset itself, drops part lists that do not apply and then runs it for
 * each remaining part. Assignments are 4-byte strings that are decoded to a number, changed and
 * encoded again, with the top bit as a flag and all ones meaning that nothing is assigned. The
 * variation index and host version functions are not part of that path.
 */
#include "jucevelmaralib/src/Preset/PresetMigration.h"

#include "jucevelmaralib/src/Preset/FactoryPatches.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetClassification.h"
#include "jucevelmaralib/src/Preset/PresetMacros.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace Velmara::JuceVelmaraLib::PresetMigration {

namespace {

constexpr std::uint32_t kFlag = 0x80000000u;
// This marker also has the top bit set, so code must compare against it before treating a value as
// a flagged reference.
constexpr std::uint32_t kNoParameter = 0xFFFFFFFFu;
constexpr int kMacroSlots = 36;
const std::array<const char*, 4> kMacros = {"Macro1", "Macro2", "Macro3", "Macro4"};

// Calls change(value) for every macro assignment of the macro that holds a parameter; stores what
// it returns when that differs.
template <typename Change>
void ForEachMacroAssignment(PresetData& data, const std::string& prefix, const std::string& macro,
                            Change change)
{
    for (int slot = 1; slot <= kMacroSlots; ++slot) {
        const auto entry = data.stringValues.find(prefix + macro + "_Mapped" + std::to_string(slot));
        if (entry == data.stringValues.end())
            continue;
        const std::optional<std::uint32_t> value = DecodeReference(entry->second);
        if (!value || *value == kNoParameter)
            continue;
        const std::uint32_t changed = change(*value);
        if (changed != *value && changed != kNoParameter)
            entry->second = EncodeReference(changed);
    }
}

bool IsWhole(float value)
{
    return std::trunc(value) == value;
}

// Moves values from steps of 1/32 to steps of 1/31 by keeping the step number: 0.5 is step 16 and
// becomes 16/31, about 0.516. No version guards this rule, so the second test, also made on the
// original value, lets steps of 1/31 stand. It matters at 1.0, which the first test turns into
// 32/31 and the second brings back to 31/31.
void MigrateAlgorithm(PresetData& data, const std::string& prefix)
{
    const auto entry = data.parameters.find(prefix + "Algorithm");
    if (entry == data.parameters.end())
        return;
    const float step = static_cast<float>(1.0 / 31.0);
    const float before = entry->second;
    if (IsWhole(before * 32.0f))
        entry->second = before * 32.0f * step;
    if (IsWhole(before * 31.0f))
        entry->second = before * 31.0f * step;
}

void MigrateCompressorInputGains(PresetData& data)
{
    // The new gain is 2x - 0.5 held to 0..1: 0.6 becomes 0.7, 0.5 stays, and everything from 0.75
    // up ends at 1.
    for (const char* name :
         {"FX1_Compressor_InputGain", "FX2_Compressor_InputGain", "FX3_Compressor_InputGain"}) {
        if (const auto entry = data.parameters.find(name); entry != data.parameters.end())
            entry->second = std::clamp(2.0f * entry->second - 0.5f, 0.0f, 1.0f);
    }
}

void MigrateVibratoDepth(PresetData& data)
{
    const auto entry = data.parameters.find("Vibrato_Depth");
    if (entry == data.parameters.end())
        return;
    // t rises from 0 at x = 0 through 1 at x = 0.5 to 2 at x = 1. The two branches mirror each
    // other around the middle and meet at 1, so the curve has no jump. The logarithm then maps
    // 0..2 back to 0..1, so the ends stay put and 0.5 becomes about 0.894.
    const float x = entry->second;
    const float norm = std::exp(-3.5f) - 1.0f;
    const float t = x <= 0.5f ? 1.0f - (std::exp((1.0f - 2.0f * x) * -3.5f) - 1.0f) / norm
                              : (std::exp((2.0f * x - 1.0f) * -3.5f) - 1.0f) / norm + 1.0f;
    entry->second = std::log(0.5f * t * (std::exp(6.5f) - 1.0f) + 1.0f) * static_cast<float>(1.0 / 6.5);
}

void RenameHostMacros(PresetData& data)
{
    // extract takes the old entry out and gives an empty node when there is none, so absent macros
    // add nothing. An entry already under the new key is overwritten.
    for (const std::string macro : kMacros) {
        if (const auto node = data.parameters.extract(macro))
            data.parameters["__" + macro] = node.mapped();
        if (const auto node = data.stringValues.extract(macro + "_Name"))
            data.stringValues["__" + macro + "_Name"] = node.mapped();
    }
}

void RebaseUserControllerMappings(PresetData& data)
{
    // Each row gives a product, the last version that needs the change and the range to rebase.
    // The loop stops at the first row matching product and version, so if a product gets several
    // rows, the lowest version must come first.
    static const struct {
        std::int32_t product;
        VersionNumber atMost;
        std::int32_t lo;
        std::int32_t hi;
    } rows[] = {{38, VersionNumber("2.1.1"), 369, 386},
                {4, VersionNumber("3.5.1"), 1004, 1009},
                {11, VersionNumber("2.5.1"), 108, 132},
                {27, VersionNumber("1.5.1"), 254, 256}};
    const VersionNumber version = ParseVersionTriple(data.id.instrumentVersion);
    for (const auto& row : rows) {
        if (row.product == data.id.instrument && version <= row.atMost) {
            RebaseMappedReferences(data, row.lo, row.hi);
            return;
        }
    }
}

// Gives 10448, 10466 and so on up to 10862. Renumbering keeps the distance from the first number,
// so 10466 becomes 18 and not 1.
std::vector<std::uint32_t> Product35Macro3Numbers()
{
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t k = 0; k < 24; ++k)
        numbers.push_back(10448 + 18 * k);
    return numbers;
}

// Gives 36 numbers from 10444 to 10545; the round for k = 0 adds 10445, 10446 and 10453. 10444
// must stay in front, because each new number is measured from the first: 10453 becomes 9.
std::vector<std::uint32_t> Product52Macro4Numbers()
{
    std::vector<std::uint32_t> numbers{10444};
    for (std::uint32_t k = 0; k <= 10; ++k) {
        numbers.push_back(10445 + 9 * k);
        numbers.push_back(10446 + 9 * k);
        numbers.push_back(10453 + 9 * k);
    }
    numbers.push_back(10544);
    numbers.push_back(10545);
    return numbers;
}

void MigrateMacroAssignments(PresetData& data, std::int32_t product, const VersionNumber& version,
                             const std::string& prefix)
{
    const auto renumber = [&](const char* macro, const std::vector<std::uint32_t>& numbers) {
        RenumberMacroAssignments(data, prefix, macro, numbers, 0);
    };
    const auto shiftAll = [&](const std::vector<std::uint32_t>& thresholds,
                              const std::vector<std::uint32_t>& increments) {
        for (const char* macro : kMacros)
            ShiftMacroAssignments(data, prefix, macro, thresholds, increments);
    };
    switch (product) {
        case 15:
            if (version <= VersionNumber("2.8.0"))
                renumber("Macro3", {10514});
            break;
        case 25:
            if (version <= VersionNumber("1.8.0"))
                renumber("Macro1", {11390});
            break;
        case 35:
            if (version <= VersionNumber("1.4.0"))
                renumber("Macro3", Product35Macro3Numbers());
            break;
        case 36:
            if (version <= VersionNumber("1.4.0"))
                renumber("Macro4", {11030, 11031, 11032, 11033});
            break;
        case 52:
            if (version <= VersionNumber("1.1.1")) {
                renumber("Macro1", {10566, 10567, 10579});
                renumber("Macro4", Product52Macro4Numbers());
            }
            break;
        case 68:
            if (version <= VersionNumber("0.90.0"))
                shiftAll({92, 136, 269, 402}, {2, 1, 1, 1});
            break;
        case 75:
            if (version <= VersionNumber("0.90.1"))
                shiftAll({91}, {5});
            break;
        default:
            break;
    }
}

void DoubleDryWetOfSelectorNine(PresetData& data)
{
    for (const auto& [selector, dryWet] :
         {std::pair{"FX1_SELECTOR", "FX1_Dry_Wet"}, {"FX2_SELECTOR", "FX2_Dry_Wet"}}) {
        const auto choice = data.parameters.find(selector);
        const auto level = data.parameters.find(dryWet);
        if (choice == data.parameters.end() || level == data.parameters.end())
            continue;
        // The selector splits 0..1 into 13 equal choices, so 9 covers 9/13 up to but not including
        // 10/13. The clamp puts 1.0, which would give 13, on choice 12.
        if (std::clamp(static_cast<int>(13.0f * choice->second), 0, 12) == 9)
            level->second = std::min(2.0f * level->second, 1.0f);
    }
}

bool IsHostProduct(std::int32_t product)
{
    return product == kPresetHostProduct || product == 1;
}

}  // namespace

std::optional<std::uint32_t> DecodeReference(const std::string& bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    // Going through unsigned char keeps bytes of 0x80 and above from sign-extending into the
    // higher bytes. Anything after the fourth byte is ignored.
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::string EncodeReference(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

VersionNumber ParseVersionTriple(std::string_view text)
{
    // An empty text never reaches the parsing constructor and compares as at most 0.0.0, so a
    // preset without a version counts as older than the limits used here.
    return text.empty() ? VersionNumber() : VersionNumber(text);
}

bool IsVersionLowerOrEqual(std::string_view a, std::string_view b)
{
    return ParseVersionTriple(a) <= ParseVersionTriple(b);
}

bool UpdateToCurrentVersion(PresetData& data)
{
    NormalizeClassification(data.id);
    // The preset itself is migrated before its part lists may be cleared, and the parts after, so
    // dropped parts are not visited.
    MigrateParameters(data, 0);
    for (PresetDataId& part : data.parts)
        NormalizeClassification(part);
    constexpr std::int32_t kLayeredProduct = 58;
    if (data.id.instrument == kLayeredProduct && data.id.mode == 0) {
        data.partParts.clear();
        data.parts.clear();
    }
    // Both size checks are needed because the loop indexes entries 0 and 1 of each list. The part
    // itself stays; only its nested list is emptied.
    if (data.id.instrument == kPresetHostProduct && data.id.mode == 1 && data.parts.size() > 1 &&
        data.partParts.size() > 1) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (data.parts[i].instrument == kLayeredProduct)
                data.partParts[i].clear();
        }
    }
    for (unsigned part = 1; part <= data.parts.size(); ++part)
        MigrateParameters(data, part);
    return true;
}

// Part 0 reads the preset's identity and part n reads parts[n - 1], so part must not exceed
// parts.size(). Product 0 ends the call before any rule runs.
bool MigrateParameters(PresetData& data, unsigned part)
{
    const PresetDataId& identity = part == 0 ? data.id : data.parts[part - 1];
    const std::int32_t product = identity.instrument;
    if (product == 0)
        return true;
    const VersionNumber version = ParseVersionTriple(identity.instrumentVersion);
    const std::string prefix = part == 0 ? std::string()
                                         : InstrumentRegistry::GetSlotNaming(part, kPresetHostProduct).first;
    // Two versions are in play: ownVersion belongs to the preset, version to the part being
    // migrated. For part 0 they are equal.
    const VersionNumber ownVersion = ParseVersionTriple(data.id.instrumentVersion);

    constexpr std::int32_t kAlgorithmProduct = 25;
    constexpr std::int32_t kEffectsProduct = 51;
    if (product == kAlgorithmProduct)
        MigrateAlgorithm(data, prefix);
    if (product == kEffectsProduct && ownVersion <= VersionNumber("0.90.1"))
        MigrateCompressorInputGains(data);
    if (product == kEffectsProduct && ownVersion <= VersionNumber("0.90.5"))
        MigrateVibratoDepth(data);
    if (IsHostProduct(data.id.instrument) && !(VersionNumber("4.90.0") <= ownVersion))
        RenameHostMacros(data);

    const bool hostMulti = data.id.instrument == kPresetHostProduct && data.id.mode == 1;
    // In a host multi preset the unprefixed mappings survive only when the registry calls the host
    // multi-part and both part instruments are set. Removal comes before the renumbering below,
    // which then finds no such entries.
    if (part == 0 && hostMulti &&
        !(InstrumentRegistry::IsMultiPartInstrument(kPresetHostProduct) && data.id.instrumentPart1 != 0 &&
          data.id.instrumentPart2 != 0)) {
        LOG_NOTICE("common", "Remove macros on slot 0 on soundbay single preset");
        // Qualified: argument lookup also finds the macro list's function of that name.
        RemoveMacroMappings(data);
    }
    if (data.id.isFactory)
        ApplyFactoryPatch(data, product);
    else
        RebaseUserControllerMappings(data);
    MigrateMacroAssignments(data, product, version, prefix);
    if (hostMulti && VersionNumber("5.4.1") <= version && version <= VersionNumber("5.4.3"))
        DoubleDryWetOfSelectorNine(data);
    return true;
}

void RebaseMappedReferences(PresetData& data, std::int32_t lo, std::int32_t hi)
{
    for (auto& [key, bytes] : data.stringValues) {
        // rfind with position 0 tests for a prefix, so keys that start with a slot prefix are not
        // touched.
        if (key.rfind("__Mapped__", 0) != 0)
            continue;
        const std::optional<std::uint32_t> value = DecodeReference(bytes);
        if (!value || *value == kNoParameter)
            continue;
        // As a signed number a flagged reference is negative and falls below the ranges used here,
        // so a second pass leaves rebased entries alone.
        const auto reference = static_cast<std::int32_t>(*value);
        if (reference >= lo && reference <= hi)
            bytes = EncodeReference(static_cast<std::uint32_t>(reference - lo) | kFlag);
    }
}

void RenumberMacroAssignments(PresetData& data, const std::string& prefix, const std::string& macro,
                              const std::vector<std::uint32_t>& numbers, std::uint32_t base)
{
    if (numbers.empty())
        return;
    ForEachMacroAssignment(data, prefix, macro, [&](std::uint32_t value) {
        // The list holds plain numbers and the flag is added for the comparison, so an unflagged
        // 11032 is left alone. With base 0 and a list starting at 11030, flagged 11032 becomes
        // flagged 2.
        const auto found = std::find_if(numbers.begin(), numbers.end(),
                                        [&](std::uint32_t number) { return value == (number | kFlag); });
        return found == numbers.end() ? value : (base + (*found - numbers.front())) | kFlag;
    });
}

void ShiftMacroAssignments(PresetData& data, const std::string& prefix, const std::string& macro,
                           const std::vector<std::uint32_t>& thresholds,
                           const std::vector<std::uint32_t>& increments)
{
    if (thresholds.empty() || thresholds.size() != increments.size())
        return;
    ForEachMacroAssignment(data, prefix, macro, [&](std::uint32_t value) {
        // The raises add up, and each later threshold sees the value already raised: with {92,
        // 136} and {2, 1}, 134 goes to 136 and then to 137. Run it once on the saved numbers, as a
        // second run shifts them again.
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            if (value >= thresholds[i])
                value += increments[i];
        }
        return value;
    });
}

bool UpdateSlotVariationIndex(PresetData& data, int kind)
{
    const std::int32_t product = kind == 0   ? data.id.instrument
                                 : kind == 1 ? data.id.instrumentPart1
                                             : data.id.instrumentPart2;
    const auto variations = InstrumentRegistry::GetVariations(product);
    if (!variations)
        return true;
    const std::string name = (kind == 0 ? "" : "_Slot" + std::to_string(kind) + "_") + variations->parameter;
    const auto value = data.parameters.find(name);
    if (value == data.parameters.end())
        return false;
    const int count = static_cast<int>(variations->names.size());
    // With four names 0.49 gives int(1.96) = 1, and 1.0 gives 4, which the clamp brings to 3. No
    // names would make the clamp's upper bound -1, below its lower one, so that case is set to 0
    // first.
    const int index =
        count == 0 ? 0
                   : std::clamp(static_cast<int>(static_cast<float>(count) * value->second), 0, count - 1);
    if (kind == 0) {
        data.id.variationIndex = index;
        return true;
    }
    (kind == 1 ? data.id.instrumentPart1VariationIdx : data.id.instrumentPart2VariationIdx) = index;
    if (static_cast<std::size_t>(kind) <= data.parts.size())
        data.parts[kind - 1].variationIndex = index;
    return true;
}

void StampHostVersion(std::int32_t product, PresetDataId& id, bool stampLast)
{
    if (product != kPresetHostProduct)
        return;
    const std::optional<std::string> version = InstrumentRegistry::GetInstrumentVersion(product);
    if (!version)
        return;
    // The first version is written only while it is empty and then kept; the last version is
    // replaced on each call with the flag.
    if (id.isFactory && id.sbVersionFirst.empty())
        id.sbVersionFirst = *version;
    if (stampLast)
        id.sbVersionLast = *version;
}

}  // namespace Velmara::JuceVelmaraLib::PresetMigration
