/*
 * Loads and saves a chosen set of parameters as small XML files of key and value texts. Loads
 * start from a registered slot or from a change of the load parameter, and pass through Load,
 * which either runs LoadStep directly or wraps it in an undo transaction. LoadFile then reads the
 * pairs, decodes all of them, resets the parameters and applies the writes, in that order, so a
 * bad file changes no preset parameter. Saving filters parameters by their conditions, and
 * CurrentPairs uses the same filter for undo. Failures travel as integer codes to ReportError.
 */
#include "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetManager.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetValues.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kCategory = "MiniPresetManager";

// Collects every parameter the manager has to be bound to: the preset's own, those its save
// conditions look at, and the two optional control parameters. The set drops duplicates, as one
// parameter may serve in several conditions. The constructor calls this for a base class, before
// params and options are moved into the members.
std::vector<int> BoundIds(const std::vector<MiniPresetManager::Param>& params,
                          const MiniPresetManager::Options& options)
{
    std::set<int> ids;
    for (const auto& param : params) {
        ids.insert(param.paramId);
        for (const auto& condition : param.conditions)
            ids.insert(condition.paramId);
    }
    // A negative id means the option is not in use.
    for (int id : {options.loadParamId, options.presetLoadingParamId})
        if (id >= 0)
            ids.insert(id);
    return {ids.begin(), ids.end()};
}

std::string Generic(const std::string& path)
{
    std::string generic = path;
    std::replace(generic.begin(), generic.end(), '\\', '/');
    return generic;
}

// The file of a name in the sample folder, empty for an empty name. A name that begins with a
// separator is appended as it stands, as the sample paths of saved mini presets are; any other
// name gets one separator.
std::string InSampleFolder(const std::string& folder, const std::string& name)
{
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    if (name.empty())
        return name;
    // Joining is done on plain text because the path operator / would drop the folder for a name
    // that begins with a separator. Here "/samples" with "/kit.xml" gives "/samples/kit.xml", and
    // "/samples" with "kit.xml" gives the same.
    if (folder.empty() || separator(folder.back()) || separator(name.front()))
        return folder + name;
    return folder + "/" + name;
}

// The flag found is only ever cleared, never set, so one flag can gather the result of several
// lookups.
std::string Attribute(const xml_tools::Node& node, const char* name, bool& found)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    found = found && attribute != nullptr;
    return attribute ? std::string(xml_tools::ValueOf(*attribute)) : std::string();
}

// Codes index kEndings directly: 1 to 3 are load failures, 4 and 5 save failures, and anything
// else gives an empty message. Code 1 for "a.xml" ends in "loading file a.xml. File not found."
std::string ErrorMessage(int code, const std::string& name)
{
    static const char* const kEndings[] = {"",
                                           ". File not found.",
                                           ". File could not be opened.",
                                           ". File content is corrupted.",
                                           ". File content could not be created.",
                                           ". File could not be written on disk."};
    if (code < 1 || code > 5)
        return {};
    const char* action = code <= 3 ? "loading" : "saving";
    return std::string("An error occured when ") + action + " file " + name + kEndings[code];
}

}  // namespace

MiniPresetManager::MiniPresetManager(const std::string& title,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     std::vector<Param> params, Options options,
                                     IPresetManager* presetManager,
                                     std::function<void(const std::string&)> showError)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, BoundIds(params, options), this),
      mParams(std::move(params)),
      mOptions(std::move(options)),
      mPresetManager(presetManager),
      mShowError(std::move(showError))
{
    // The load parameter's value is read as a file path, so a parameter of another kind is refused
    // here, before any slot is registered.
    if (mOptions.loadParamId >= 0) {
        IParameterController* load = GetParamController(mOptions.loadParamId);
        if (!load->IsRawData() || load->IsAudioSample())
            VELMARA_THROW("[MiniPresetManager] Param '" + load->GetName() +
                          "' must be a data and not an audio sample object.[" + title + "]");
    }
    RegisterSlots();
}

void MiniPresetManager::RegisterSlots()
{
    // An empty name stays empty instead of becoming the folder itself, which lets Load ignore it.
    const auto below = [](const std::string& folder, const std::string& name) {
        return name.empty() ? name : (std::filesystem::path(folder) / name).string();
    };
    RegisterSlot<void(const std::string&)>(
        "LoadPreset", [this, below](const std::string& name) { Load(below(mOptions.userFolder, name)); });
    RegisterSlot<void(const std::string&)>("LoadPresetFromSampleFolder", [this](const std::string& name) {
        Load(InSampleFolder(mOptions.sampleFolder, name));
    });
    RegisterSlot<void(const std::string&)>(
        "LoadPresetFromResourcesFolder",
        [this, below](const std::string& name) { Load(below(mOptions.resourcesFolder, name)); });
    RegisterSlot<void(const std::string&)>("SavePreset", [this, below](const std::string& name) {
        // The message shows the name as the caller gave it, whereas load errors show the full
        // path.
        ReportError(Save(below(mOptions.userFolder, name)), name);
    });
}

void MiniPresetManager::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) != mOptions.loadParamId)
        return;
    IParameterController* load = GetParamController(mOptions.loadParamId);
    // When the controller suppresses the load, the path is only remembered as the loaded one and
    // the parameters keep their values. With dontReload set, a later load of that path then
    // returns early.
    if (load->SuppressesMiniPresetLoad())
        mLastLoadedPath = Generic(load->GetValueAsString());
    else
        Load(load->GetValueAsString());
}

void MiniPresetManager::Load(const std::string& path)
{
    if (path.empty())
        return;
    // Without a preset manager or an undo system the load still happens, just without an undo
    // step.
    if (mOptions.undoRedoTransaction && mPresetManager && mPresetManager->GetUndoSystem())
        LoadAsUndoStep(path);
    else
        LoadStep(path);
}

void MiniPresetManager::LoadStep(const std::string& path)
{
    // The loading parameter stays at 1 for the whole load, including the error report, and returns
    // to 0 when LoadFile gives an error code too.
    SetLoading(1.0f);
    ReportError(LoadFile(path), path);
    SetLoading(0.0f);
}

void MiniPresetManager::LoadAsUndoStep(const std::string& path)
{
    // The values must be captured before LoadStep below overwrites them.
    Pairs before = CurrentPairs();
    // Restore writes in the order of the pairs, so parameters saved as A, B, C are written back as
    // C, B, A.
    if (mOptions.reversedUndo)
        std::reverse(before.begin(), before.end());
    IPresetUndoRecorder& recorder = *mPresetManager->GetUndoSystem();
    // The step is named after the file without folder or extension: "/user/Bright.xml" gives "Load
    // Bright".
    const std::string name = "Load " + std::filesystem::path(path).stem().string();
    recorder.BeginTransaction(name, false);
    // Both actions hold their own copies, since they can run long after this method has returned.
    // Redo keeps only the path, undo the captured texts.
    recorder.AddAction([this, path] { LoadStep(path); }, [this, before] { Restore(before); }, name);
    recorder.EndTransaction(true);
    LoadStep(path);
}

int MiniPresetManager::Restore(const Pairs& pairs)
{
    SetLoading(1.0f);
    std::vector<std::pair<int, MiniPresetWrite>> writes;
    const int code = Decode(pairs, writes);
    // Writes are applied only if every pair decoded, so a failure leaves the parameters as they
    // are.
    if (code == kNone)
        Apply(writes);
    ReportError(code, {});
    SetLoading(0.0f);
    return code;
}

void MiniPresetManager::SetLoading(float value)
{
    if (mOptions.presetLoadingParamId >= 0)
        SetParamValue(mOptions.presetLoadingParamId, value, false);
}

int MiniPresetManager::LoadFile(const std::string& path)
{
    // Separators are unified so that "kits\a.xml" and "kits/a.xml" count as the same file in the
    // comparison.
    const std::string generic = Generic(path);
    // Skipping a repeated load counts as success, so nothing is reported.
    if (mOptions.dontReload && generic == mLastLoadedPath)
        return kNone;
    Pairs pairs;
    std::vector<std::pair<int, MiniPresetWrite>> writes;
    int code = ReadPairs(path, pairs);
    if (code == kNone)
        code = Decode(pairs, writes);
    if (code != kNone)
        return code;
    // Nothing has been changed up to here. The reset must come before Apply: it gives resetable
    // parameters missing from the file their default, and would wipe the loaded values if it ran
    // afterwards.
    ResetParams();
    Apply(writes);
    mLastLoadedPath = generic;
    return kNone;
}

int MiniPresetManager::ReadPairs(const std::string& path, Pairs& pairs)
{
    std::error_code error;
    // The overload with an error code does not throw on file system errors; a missing file and a
    // folder both end up as kNotFound.
    if (!std::filesystem::is_regular_file(path, error))
        return kNotFound;
    xml_tools::Document document;
    std::string content;
    try {
        if (!xml_tools::LoadDocument(path, document, content))
            return kUnreadable;
    } catch (const std::exception&) {
        return kCorrupted;
    }
    const xml_tools::Node* root = document.first_node("rootnode");
    if (!root)
        return kCorrupted;
    for (const xml_tools::Node* node = root->first_node("param"); node; node = node->next_sibling("param")) {
        // The flag starts anew for each node, and a single node without key or value rejects the
        // whole file.
        bool found = true;
        pairs.emplace_back(Attribute(*node, "key", found), Attribute(*node, "value", found));
        if (!found)
            return kCorrupted;
    }
    return kNone;
}

// Turns texts into writes without touching a parameter. The writes keep the order of the pairs, so
// for a key that occurs twice the later value is applied last.
int MiniPresetManager::Decode(const Pairs& pairs, std::vector<std::pair<int, MiniPresetWrite>>& writes)
{
    for (const auto& [key, text] : pairs) {
        // A reference to the binding, which clang 14 cannot name inside a lambda.
        const std::string& wanted = key;
        const auto param =
            std::find_if(mParams.begin(), mParams.end(), [&](const Param& p) { return p.key == wanted; });
        // Keys this manager does not know are skipped, so files holding further parameters still
        // load.
        if (param == mParams.end())
            continue;
        auto write = DecodeMiniPresetValue(*GetParamController(param->paramId), text, mOptions.sampleFolder);
        if (!write) {
            LOG_LOCATED(::ELogLevel::error, kCategory, " cannot decode value for key " + key);
            return kCorrupted;
        }
        writes.emplace_back(param->paramId, std::move(*write));
    }
    return kNone;
}

void MiniPresetManager::ResetParams()
{
    for (const Param& param : mParams) {
        IParameterController* controller = GetParamController(param.paramId);
        if (!controller->IsResetable())
            continue;
        // Raw data is emptied, whereas other parameters are written only if they differ from their
        // default, which avoids needless changes.
        if (controller->IsRawData())
            controller->SetRawValue("", 0, false);
        else if (controller->GetValue() != controller->GetDefaultValue())
            SetParamValue(param.paramId, controller->GetDefaultValue(), false);
    }
}

void MiniPresetManager::Apply(const std::vector<std::pair<int, MiniPresetWrite>>& writes)
{
    for (const auto& [id, write] : writes) {
        if (!write.isData) {
            SetParamValue(id, write.normalised, false);
            continue;
        }
        // The record points into write.bytes, which writes keeps alive during the call, and passes
        // the length beside the pointer.
        ParameterValueRecord record;
        record.isText = true;
        record.text = write.bytes.data();
        record.textLength = write.bytes.size();
        SetParamValueWithSource(id, record, false);
    }
}

// All conditions must hold, while the values inside one condition are alternatives: with "On" and
// "Auto" listed, a current item "Off" keeps the parameter out of the preset.
bool MiniPresetManager::IsSaveConditionMet(const Param& param)
{
    for (const SaveCondition& condition : param.conditions) {
        IParameterController* controller = GetParamController(condition.paramId);
        const auto& items = controller->GetItemList();
        // A negative index becomes a huge unsigned number, fails the range check below and yields
        // an empty item, which matches only a condition that lists an empty text.
        const auto index = static_cast<std::size_t>(controller->GetDiscreteIndex());
        const std::string item = index < items.size() ? items[index] : std::string();
        if (std::find(condition.values.begin(), condition.values.end(), item) == condition.values.end())
            return false;
    }
    const IParameterController* controller = GetParamController(param.paramId);
    // Raw data is written whatever it holds; another parameter is left out only if it is marked as
    // omitted at default and stands exactly at its default.
    return controller->IsRawData() || !controller->IsOmittedAtDefault() ||
           controller->GetValue() != controller->GetDefaultValue();
}

// Gives the same keys and value texts that Save would write now, in the order of mParams, but in
// memory.
MiniPresetManager::Pairs MiniPresetManager::CurrentPairs()
{
    Pairs pairs;
    for (const Param& param : mParams)
        if (IsSaveConditionMet(param))
            pairs.emplace_back(
                param.key, MiniPresetValueToText(*GetParamController(param.paramId), mOptions.sampleFolder));
    return pairs;
}

int MiniPresetManager::Save(const std::string& path)
{
    xml_tools::Document document;
    xml_tools::XmlWriter writer(&document);
    xml_tools::Node* root = writer.Init();
    if (!root) {
        LOG_LOCATED(::ELogLevel::error, kCategory, " Error on creating XML document.");
        return kNotCreated;
    }
    // The version node appears only when the registry knows one for the product. ReadPairs visits
    // only "param" nodes, so it has no effect on loading.
    if (const auto version = InstrumentRegistry::GetInstrumentVersion(CurrentProductId()))
        xml_tools::AppendAttribute(document, xml_tools::AppendNode(document, root, "instrument_version"),
                                   "value", *version);
    for (const Param& param : mParams) {
        if (!IsSaveConditionMet(param))
            continue;
        const IParameterController* controller = GetParamController(param.paramId);
        xml_tools::Node* node = xml_tools::AppendNode(document, root, "param");
        xml_tools::AppendAttribute(document, node, "key", param.key);
        xml_tools::AppendAttribute(document, node, "value",
                                   MiniPresetValueToText(*controller, mOptions.sampleFolder));
        // The normalised number is extra information, as loading reads only "key" and "value".
        if (!controller->IsRawData())
            xml_tools::AppendAttribute(document, node, "normalized",
                                       PrintMiniPresetNumber(controller->GetValue()));
    }
    std::error_code error;
    // The error is not examined here, because a folder that could not be created shows up as a
    // failed SaveToFile.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!writer.SaveToFile(path)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, " Failed to save preset " + path);
        return kNotWritten;
    }
    return kNone;
}

void MiniPresetManager::ReportError(int code, const std::string& name)
{
    const std::string message = ErrorMessage(code, name);
    // A code without a message leaves mLastReport as it was, so it keeps the last failure even
    // after later successes.
    if (message.empty())
        return;
    mLastReport = message;
    if (mShowError)
        mShowError(message);
}

}  // namespace Velmara::JuceVelmaraLib
