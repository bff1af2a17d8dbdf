/*
 * Decides whether a save may go ahead and under which identity. CheckSaveRules compares the
 * requested name and bank with the previous info, the current preset and the presets that exist,
 * and gives the reason for a refusal as a message. PrepareSaveAs picks the current preset or one
 * of its parts, marks the request as rejected if it cannot be saved and stamps the host's versions
 * on the id. Both work without a host, which then counts as not being in sound design mode.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSaveAsHelper.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kSaveLogCategory = "preset";
constexpr const char* kMultipleSelection = "Multiple Selection";
constexpr const char* kExistingPreset =
    "You are trying to update to an existing preset.\nOperation not permitted.";

// The number of a decimal text; 0 for any other text.
std::int32_t DecimalNumber(const std::string& text)
{
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so the end check is what turns
    // "12a" into 0 instead of 12. Empty and overflowing text sets the error.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

// Returns false so that a rule can set its message and leave in one statement.
bool Refuse(std::string& message, std::string text)
{
    message = std::move(text);
    return false;
}

}  // namespace

// Returns true if the save is allowed; the message is written only on a refusal. Rules run in
// order and the first that fails decides the text.
bool PresetBrowserController::CheckSaveRules(const PresetInfo& request, const PresetInfo& previous,
                                             std::string& message)
{
    const bool soundDesign = mHost != nullptr && mHost->IsSoundDesignMode();
    const auto isFactoryPreset = [this](const PresetDataId& id) {
        return mHost != nullptr && mHost->IsFactoryPreset(id);
    };
    PresetDataId working;
    working.name = request.name;
    working.bank = request.bankName;
    working.instrument = DecimalNumber(previous.instrumentKey);
    working.isFactory = soundDesign;
    const std::size_t selected = mListView != nullptr ? mListView->GetSelectedRows().size() : 0;

    // An unchanged bank name is not checked again, so a preset can stay in a bank whose name would
    // be refused today.
    if (selected <= 1 && request.bankName != previous.bankName) {
        if (const int code = PresetBrowserModel::CheckName(request.bankName); code != 0)
            return Refuse(message, PresetBrowserModel::ValidateName("bank", code));
        if (!soundDesign && request.bankName == kFactoryFolderName)
            return Refuse(message, "This bank name is not allowed.");
    }
    if (selected > 1) {
        // Several presets can clash only when they move to another bank under their own names; all
        // other edits of a selection pass.
        if (request.name != kMultipleSelection || request.bankName == previous.bankName)
            return true;
        for (const std::string& key : previous.presetKeys) {
            std::vector<std::string> paths;
            mModel.GetDatabase().Query(
                Sql("SELECT file_path FROM Preset_Id WHERE key_id = ?", {std::int64_t{DecimalNumber(key)}}),
                &paths);
            PresetDataId moved = ReadPresetIdByPath(paths.empty() ? std::string() : paths.front());
            moved.bank = request.bankName;
            if (soundDesign)
                moved.isFactory = true;
            // Each preset is tried with its own name in the new bank, and one clash refuses the
            // whole move.
            if (Exists(moved, true) || isFactoryPreset(moved))
                return Refuse(message,
                              "You are trying to move a multiple selection, but one of the preset is "
                              "already existing.\nOperation not permitted.");
        }
        return true;
    }

    if (request.name != previous.name)
        if (const int code = PresetBrowserModel::CheckName(request.name); code != 0)
            return Refuse(message, PresetBrowserModel::ValidateName("preset", code));
    const PresetDataId current = mHost != nullptr ? mHost->GetCurrentPresetId() : PresetDataId();
    const bool exists = Exists(working, true);
    if (isFactoryPreset(working) && !exists && working.bank != current.bank)
        return Refuse(message, kExistingPreset);
    if (soundDesign && !previous.factory && exists)
        return Refuse(message,
                      "You are trying to save a modified USER preset under a FACTORY preset with the "
                      "SAME PRESET and BANK name.\nOperation not permitted.");
    // Finding the current preset itself is no clash. With "Deep" in "Basses" loaded, saving as
    // "Deep" in "Basses" passes, while an existing "Taken" in "Basses" is refused.
    if (exists && (working.name != current.name || working.bank != current.bank))
        return Refuse(message, kExistingPreset);
    return true;
}

// Changes the request: the part is normalized and rejected may be set. An id is returned even for
// a rejected request, so the caller has to look at that flag.
PresetDataId PresetBrowserController::PrepareSaveAs(SaveRequest& request)
{
    const PresetDataId current = mHost != nullptr ? mHost->GetCurrentPresetId() : PresetDataId();
    if (mHost != nullptr) {
        const nlohmann::json description = {
            {"path", GetPresetFilePath(current)},
            {"preset_name", current.name},
            {"type_name", current.type},
            {"instrument_name", InstrumentRegistry::GetInstrumentNameOrEmpty(current.instrument)}};
        mHost->ReportEvent("Preset", request.part != 0 ? "Save As Part" : "Save As", description.dump(),
                           true);
    }
    PresetDataId id = current;
    if (InstrumentRegistry::IsMultiPartInstrument(current.instrument)) {
        // A single preset, mode 0, is always part 1, whatever was asked for.
        request.part = current.mode != 0 ? request.part : 1;
        if (request.part > 0 && mHost != nullptr) {
            const std::vector<PresetDataId> parts = mHost->GetPartIdentities();
            // Parts count from 1, so part 2 reads index 1. If the host reports fewer parts, the id
            // stays that of the current preset.
            if (parts.size() >= static_cast<std::size_t>(request.part))
                id = parts[static_cast<std::size_t>(request.part - 1)];
        }
    } else {
        request.part = 0;
    }
    const bool soundDesign = mHost != nullptr && mHost->IsSoundDesignMode();
    if (id.isFactory && !soundDesign && id.mode == 0) {
        LOG_NOTICE(kSaveLogCategory, "can t save factory preset, use save as instead");
        request.rejected = true;
    }
    if (id.name.empty() || id.bank.empty()) {
        LOG_NOTICE(kSaveLogCategory,
                   "can t save preset with no name or bank or type, use save as instead p b t ",
                   id.ToString());
        request.rejected = true;
    }
    StampHostVersions(id, mInstrument, true);
    return id;
}

std::vector<std::string> PresetBrowserController::FlattenCharacteristics(
    const Characteristics& characteristics)
{
    // Joins the names of all kinds in the container's order; the kinds are dropped and repeated
    // names stay.
    std::vector<std::string> names;
    for (const auto& [kind, kindNames] : characteristics)
        names.insert(names.end(), kindNames.begin(), kindNames.end());
    return names;
}

}  // namespace Velmara::JuceVelmaraLib
