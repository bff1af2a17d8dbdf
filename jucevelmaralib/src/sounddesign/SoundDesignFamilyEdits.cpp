/*
 * Edits the presets of the selected pack in bulk: copies one preset's FX bus values to the others,
 * turns effect presets into a named variation, and checks whether the presets share one
 * instrument. The list to work on comes from GetPackPresets. Both edits report through SetMessage
 * and can be cancelled part way. The instrument check sets no message of its own and answers
 * through member flags, one of which FilterByParameterValue reads to build its parameter key.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"
#include "jucevelmaralib/src/sounddesign/Products.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignBatchRules.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

constexpr const char* kFxBusPrefix = "FXBus";

struct VariationTarget {
    std::size_t index = 0;
    float value = 0.0f;
    std::string parameter;
};

// The variation of the effect, or the message that refuses the conversion.
std::optional<VariationTarget> FindVariation(int product, const std::string& variation, std::string& refusal)
{
    const std::optional<InstrumentVariations> variations = InstrumentRegistry::GetVariations(product);
    if (variation.empty())
        refusal = "Variation is empty.";
    else if (!InstrumentRegistry::IsEffect(product))
        refusal = "This instrument is not an FX.";
    else if (!variations || variations->names.empty())
        refusal = "This instrument doesn't have variations or they are visible in the browser.";
    // The first check that fails gives the reason. refusal must arrive empty, since leftover text
    // would count as a refusal here. Past this point variations holds at least one name, which the
    // search below relies on.
    if (!refusal.empty())
        return std::nullopt;
    const auto found = std::find(variations->names.begin(), variations->names.end(), variation);
    if (found == variations->names.end()) {
        refusal = "Variation " + variation + " is not a valid variation.";
        return std::nullopt;
    }
    // The position in the registry's list decides the value, so the order of names matters:
    // choosing B from A, B, C passes index 1 and size 3 to VariationValue.
    const auto index = static_cast<std::size_t>(found - variations->names.begin());
    return VariationTarget{index, VariationValue(index, variations->names.size()), variations->parameter};
}

}  // namespace

void SoundDesignerModeController::DuplicateFx(const std::string& baseName)
{
    PresetData base;
    // The scan doesn't stop at a match, so when several readable presets carry the name, the last
    // one becomes the base. An unreadable one is passed over.
    for (const PresetDataId& id : GetPackPresets())
        if (PresetData read; id.name == baseName && ReadPresetFromPath(GetPresetPath(id), read))
            base = std::move(read);
    if (base.id.name.empty() || base.id.bank.empty()) {
        SetMessage("Base Preset " + baseName + " not initialized", MessageKind::Error);
        return;
    }
    const BatchRules rules{.startMessage = "Duplicate FX from " + baseName,
                           .cancellable = true,
                           .stopOnLoadFailure = true,
                           .progress = BatchRules::Progress::StoredOnly,
                           .endMessage = "Duplicate FX from " + baseName + ": OK"};
    RunBatch(rules, [&](PresetData& preset) {
        // The base, and any other preset with its name, is left unedited.
        if (preset.id.name == baseName)
            return false;
        if (preset.id.instrument != kPresetHostProduct) {
            SetMessage("Preset " + preset.id.name + " must be an Soundbay preset", MessageKind::Error);
            return false;
        }
        // Only keys that begin with the prefix are copied, and a missing one is added. An FXBus
        // key that the base lacks keeps its value in the target.
        for (const auto& [name, value] : base.parameters)
            if (name.starts_with(kFxBusPrefix))
                preset.parameters[name] = value;
        return true;
    });
}

void SoundDesignerModeController::ConvertToVariation(const std::string& variation)
{
    std::string refusal;
    const std::optional<VariationTarget> target = FindVariation(mProductId, variation, refusal);
    if (!target) {
        SetMessage(refusal, MessageKind::Error);
        return;
    }
    const std::vector<PresetDataId> presets = GetPackPresets();
    ConversionCounts counts{.listed = presets.size()};
    const std::filesystem::path folder = std::filesystem::path(GetPresetsFolder()) /
                                         InstrumentRegistry::GetFactoryBankName(mProductId).value_or("");
    SetMessage("Converting to variation " + variation, MessageKind::Warning);
    for (const PresetDataId& id : presets) {
        if (IsCancelRequested()) {
            SetMessage("Convertion cancelled " + FormatConversionCounts(counts), MessageKind::Warning);
            return;
        }
        const std::string path = GetPresetPath(id);
        PresetData preset;
        // A failed read or save ends the run. Presets converted before it stay saved, and the
        // counts in the message tell how far the run came.
        if (!ReadPresetFromPath(path, preset)) {
            SetMessage("Error when loading preset " + path + ". " + FormatConversionCounts(counts),
                       MessageKind::Error);
            return;
        }
        // The identity changes before the path is computed, so existing is where the converted
        // preset belongs and not where it was read from.
        preset.id.variationIndex = static_cast<int>(target->index);
        preset.id.bank = variation;
        preset.parameters[target->parameter] = target->value;
        const std::string existing =
            PresetSlots::GetPresetFilePath(preset.id, folder, preset.id.isFactory).string();
        std::error_code error;
        // This overload returns false instead of throwing when the path can't be examined, and the
        // preset then counts as created.
        const bool replacing = std::filesystem::exists(existing, error);
        if (!SaveReplacing(preset, replacing ? existing : "")) {
            SetMessage("Error when saving preset " + preset.id.name + ". " + FormatConversionCounts(counts),
                       MessageKind::Error);
            return;
        }
        ++(replacing ? counts.replaced : counts.created);
        // Equal shares: with 4 presets each saved one adds 0.25.
        AddProgress(1.0 / static_cast<double>(presets.size()));
    }
    SetMessage("Convert to Variation" + variation + ": OK " + FormatConversionCounts(counts),
               MessageKind::Success);
}

void SoundDesignerModeController::CheckPresetsInstrument()
{
    int first = 0;
    for (const PresetDataId& id : GetPackPresets()) {
        PresetData preset;
        ReadPresetFromPath(GetPresetPath(id), preset);  // an unreadable preset counts as product 0
        // Zero means that no product is known yet, so products 0, 5, 5 compare against 5 and pass,
        // while 5, 7 stops at the second preset. An empty pack passes too.
        if (first == 0)
            first = preset.id.instrument;
        if (preset.id.instrument != first) {
            mPackHasOneInstrument = false;
            return;
        }
    }
    mPackHasOneInstrument = true;
    if (first == kPresetHostProduct)
        mPackIsForHost = true;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
