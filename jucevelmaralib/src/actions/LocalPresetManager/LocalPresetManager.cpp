/*
 * Lists, loads, saves and deletes XML presets for groups of parameters called targets, from a
 * factory folder and a user folder. Loading and saving both start with InitParamIdsFromTarget,
 * which builds mWorkingList; a parameter's position in that list is the id written to the file, so
 * the two sides must build it alike. SetPresetFolders has to run before presets can be listed, and
 * preset indexes count the factory presets first, then the user's. Operations report failure by
 * their result and leave the reason in mError for GetErrorText.
 */
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"

#include "jucevelmaralib/src/Preset/ImportNames.h"
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetValues.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using xml_tools::Node;

constexpr const char* kCategory = "Local Preset Manager";

// Collects the ids this object needs controllers for: name parameters first, then those of items
// with a binding, then the single parameters of items without one. An id of -1 means that a target
// has no name parameter and is left out. Duplicates are not removed.
std::vector<int> BoundIds(const std::vector<LocalPresetManager::Target>& targets,
                          const std::vector<int>& nameParams)
{
    std::vector<int> ids;
    for (int id : nameParams)
        if (id != -1)
            ids.push_back(id);
    for (const LocalPresetManager::Target& target : targets)
        for (const LocalPresetManager::ControlledItem& item : target) {
            if (item.binding == nullptr)
                continue;
            for (const DeclarativeUI::ParamEntry& entry : item.binding->GetParams())
                ids.push_back(entry.paramId);
        }
    for (const LocalPresetManager::Target& target : targets)
        for (const LocalPresetManager::ControlledItem& item : target)
            if (item.binding == nullptr)
                ids.push_back(item.paramId);
    return ids;
}

// A missing attribute and an empty one both give an empty string, so callers that must tell them
// apart check first_attribute themselves.
std::string AttributeText(const Node& node, const char* name)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    return attribute ? std::string(xml_tools::ValueOf(*attribute)) : std::string();
}

// The stems of the files with the extension in the folder, behind the prefix, sorted.
std::vector<std::string> PresetsIn(const fs::path& folder, const std::string& extension,
                                   const std::string& prefix)
{
    std::vector<std::string> names;
    // With the error code a missing folder gives an empty list and not an exception.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // extension() includes the dot, while the configured extension does not. The comparison is
        // case sensitive.
        if (entry.is_regular_file(error) && entry.path().extension().string() == "." + extension)
            names.push_back(prefix + entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Looks one level below the folder at most. A file Deep in the subfolder Bass is listed as
// "Bass/Deep", and nested names come after all top-level ones, whatever their letters.
std::vector<std::string> ScanFolder(const std::string& folder, const std::string& extension, bool subfolders)
{
    std::vector<std::string> names = PresetsIn(folder, extension, "");
    if (!subfolders)
        return names;
    std::vector<std::string> nested;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_directory(error))
            continue;
        const std::string sub = entry.path().filename().string();
        for (std::string& name : PresetsIn(entry.path(), extension, sub + "/"))
            nested.push_back(std::move(name));
    }
    std::sort(nested.begin(), nested.end());
    names.insert(names.end(), nested.begin(), nested.end());
    return names;
}

// Opens a step on the product's undo history when there is one that is not busy; closes it.
class HistoryStep {
public:
    // The busy check is made once and its outcome kept as a null or set pointer, so the destructor
    // ends a transaction only if this object began it.
    HistoryStep(IPresetUndoRecorder* history, const std::string& name, bool reverse)
        : mHistory(history != nullptr && !history->IsBusy() ? history : nullptr)
    {
        if (mHistory)
            mHistory->BeginTransaction(name, reverse);
    }
    ~HistoryStep()
    {
        if (mHistory)
            mHistory->EndTransaction();
    }
    // A copy would end the same transaction a second time.
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

private:
    IPresetUndoRecorder* mHistory;
};

// The length is set separately from the data, so zero bytes inside a block count. The record is
// given bytes.data(), so bytes must stay alive until the record has been used; the callers build
// and pass it within one expression.
ParameterValueRecord TextRecord(const std::string& bytes)
{
    ParameterValueRecord record;
    record.isText = true;
    record.text = bytes.data();
    record.textLength = bytes.size();
    return record;
}

}  // namespace

// The base class is initialised before the members, so BoundIds reads targets and presetNameParams
// before they are moved from.
LocalPresetManager::LocalPresetManager(const std::string& title,
                                       DeclarativeUI::IParameterControllerGenerator* generator,
                                       std::vector<Target> targets, std::vector<int> presetNameParams,
                                       Options options, IPresetManager* presetManager)
    : ActionRegistries(title),
      IViewControlled(generator, BoundIds(targets, presetNameParams), this),
      ISmartComponentListener(title),
      mTitle(title),
      mTargets(std::move(targets)),
      mPresetNameParams(std::move(presetNameParams)),
      mOptions(std::move(options)),
      mPresetManager(presetManager)
{
    // Gives both vectors one element per target, so a target index that was checked against
    // mTargets is valid in them too. Missing name parameters become -1 and surplus ones are
    // dropped.
    mPresetNameParams.resize(mTargets.size(), -1);
    mCurrentNames.resize(mTargets.size());
    RegisterSignal<void(int)>("LocalPresetLoading", &mLoadingSignal);
    // An index outside the list is ignored here, without the log entry and error that LoadPreset
    // would leave.
    RegisterSlot<void(int)>("LoadIdx", [this](int index) {
        if (index >= 0 && index < PresetCount())
            LoadPreset(index, mLastTarget);
    });
    // The modulo wraps around: with three presets and the last index at 2, the next is (2 + 1) % 3
    // = 0. The check for an empty list also prevents a modulo by zero.
    RegisterSlot<void()>("LoadNext", [this] {
        if (PresetCount() > 0)
            LoadPreset((mLastIndex + 1) % PresetCount(), mLastTarget);
    });
    RegisterSlot<void()>("LoadPrevious", [this] {
        if (PresetCount() > 0)
            LoadPreset(mLastIndex == 0 ? PresetCount() - 1 : mLastIndex - 1, mLastTarget);
    });
}

LocalPresetManager::~LocalPresetManager()
{
    // Handlers may outlive the manager. Clearing their pointer stops their destructor from calling
    // back into a destroyed object.
    for (GuiHandler* handler : mHandlers)
        handler->manager = nullptr;
}

// For the path "Synth/Lead" the results end in Synth/Lead/Factory under the factory root and
// localpresets/<product>/Synth/Lead/User under the user data folder. Throws on an empty path, on
// one that has a root or a part unusable as a file name, and when the system names no user data
// folder.
std::pair<std::string, std::string> LocalPresetManager::PresetFoldersFor(const std::string& factoryRoot,
                                                                         const std::string& path,
                                                                         const std::string& product)
{
    if (path.empty())
        VELMARA_THROW("Local Preset Manager : The preset path is empty.");
    const fs::path relative(path);
    const bool inside = !relative.has_root_path() &&
                        std::all_of(relative.begin(), relative.end(), [](const fs::path& part) {
                            return ImportNames::IsUsableAsFileName(part.string());
                        });
    if (!inside)
        VELMARA_THROW("Local Preset Manager : The preset path must stay inside its folder: " + path);
    const auto userData = Platform::FindFolder(Platform::Folder::UserData);
    if (!userData)
        VELMARA_THROW("Local Preset Manager : The system names no user data folder.");
    return {(fs::path(factoryRoot) / relative / "Factory").string(),
            (fs::path(*userData) / "localpresets" / product / relative / "User").string()};
}

void LocalPresetManager::SetPresetFolders(const std::string& factoryFolder, const std::string& userFolder)
{
    mFactoryFolder = factoryFolder;
    mUserFolder = userFolder;
    // This overload throws when the folder cannot be created, and the lists are then not scanned.
    // The factory folder is only read, so it is not created.
    fs::create_directories(mUserFolder);
    ScanPresets();
}

// Together with the manager's destructor this lets either side go first: whichever is destroyed
// unlinks itself from the other.
LocalPresetManager::GuiHandler::~GuiHandler()
{
    if (manager != nullptr)
        manager->RemoveGuiHandler(this);
}

// The manager keeps a plain pointer and does not own the handler.
void LocalPresetManager::AddGuiHandler(GuiHandler* handler)
{
    handler->manager = this;
    mHandlers.push_back(handler);
}

void LocalPresetManager::RemoveGuiHandler(GuiHandler* handler)
{
    std::erase(mHandlers, handler);
    handler->manager = nullptr;
}

// Rebuilds both lists from disk. Indexes and the pointers returned by ListedName are positions in
// these lists, so neither should be kept across a scan.
void LocalPresetManager::ScanPresets()
{
    mFactoryPresets.clear();
    mUserPresets.clear();
    // The factory folder may be missing: the program ships none for this block.
    mFactoryPresets = ScanFolder(mFactoryFolder, mOptions.extension, mOptions.showSubfolders);
    const auto defaultPreset = std::find(mFactoryPresets.begin(), mFactoryPresets.end(), "Default");
    // Moves "Default" to the front and keeps the order of the rest: Airy, Default, Warm becomes
    // Default, Airy, Warm. A "Default" inside a subfolder has its folder in the name and does not
    // match.
    if (defaultPreset != mFactoryPresets.end())
        std::rotate(mFactoryPresets.begin(), defaultPreset, defaultPreset + 1);
    mUserPresets = ScanFolder(mUserFolder, mOptions.extension, mOptions.showSubfolders);
}

// Translates the combined index: with three factory presets, index 4 is the user preset at 4 - 3 =
// 1. Null means out of range, with kNotFound set.
const std::string* LocalPresetManager::ListedName(int index)
{
    if (index < 0 || index >= PresetCount()) {
        LOG_LOCATED(::ELogLevel::error, kCategory, " Preset idx out of bounds.");
        mError = kNotFound;
        return nullptr;
    }
    const auto factoryCount = static_cast<int>(mFactoryPresets.size());
    return index < factoryCount ? &mFactoryPresets[static_cast<std::size_t>(index)]
                                : &mUserPresets[static_cast<std::size_t>(index - factoryCount)];
}

std::string LocalPresetManager::GetPresetPathFromIdx(int index)
{
    const std::string* name = ListedName(index);
    if (name == nullptr)
        return {};
    const bool factory = index < static_cast<int>(mFactoryPresets.size());
    const fs::path path = fs::path(factory ? mFactoryFolder : mUserFolder) /
                          (*name + "." + mOptions.extension);
    std::error_code error;
    // The list may be older than the folder, so the file is checked again. An empty result means
    // failure, and mError already says whether the index or the file was at fault.
    if (!fs::is_regular_file(path, error)) {
        mError = kCorrupted;
        return {};
    }
    return path.string();
}

std::string LocalPresetManager::GetPresetNameFromIdx(int index)
{
    const std::string* name = ListedName(index);
    if (name == nullptr)
        return {};
    // Drops the subfolder, so "Bass/Deep" is shown as "Deep". The scan puts at most one folder in
    // front, so cutting at the first slash is enough.
    const std::size_t slash = name->find('/');
    return mOptions.showSubfolders && slash != std::string::npos ? name->substr(slash + 1) : *name;
}

bool LocalPresetManager::OpenPreset(OpenedPreset& preset, const std::string& path)
{
    // mError is left alone here, because GetPresetPathFromIdx has already set the more precise
    // reason for an empty path.
    if (path.empty()) {
        LOG_LOCATED(::ELogLevel::error, kCategory, " OpenPreset : specified path is empty.");
        return false;
    }
    try {
        if (xml_tools::LoadDocument(path, preset.document, preset.content))
            preset.root = preset.document.first_node("rootnode");
    } catch (const std::exception&) {
        preset.root = nullptr;
    }
    if (preset.root == nullptr) {
        LOG_LOCATED(::ELogLevel::error, kCategory, " Error on opening XML file (" + path + ")");
        mError = kCannotOpen;
        return false;
    }
    return true;
}

// Compares the declared nb-params with the param nodes really present, so a file that declares 3
// and holds 2 is refused before any parameter is touched. count is written only on success.
bool LocalPresetManager::IsPresetValid(const Node& root, int& count)
{
    const Node* size = root.first_node("size");
    const char* problem = nullptr;
    int params = 0;
    for (const Node* param = root.first_node("param"); param != nullptr; param = param->next_sibling("param"))
        ++params;
    if (size == nullptr)
        problem = " Invalid preset : no size node found.";
    else if (size->first_attribute("nb-params") == nullptr)
        problem = " Invalid preset : invalid size node format.";
    else if (std::atoi(AttributeText(*size, "nb-params").c_str()) != params)
        problem = " Invalid preset : inconsistent nb of param between size node and param nodes.";
    if (problem != nullptr) {
        LOG_LOCATED(::ELogLevel::error, kCategory, problem);
        mError = kCorrupted;
        return false;
    }
    count = params;
    return true;
}

// A preset without a protection flag counts as the user's, and so does one with an unknown flag,
// after a log entry.
bool LocalPresetManager::IsFactory(const Node& root) const
{
    const Node* protection = root.first_node("protection");
    if (protection == nullptr || protection->first_attribute("flag") == nullptr)
        return false;
    const std::string flag = AttributeText(*protection, "flag");
    if (flag == "Factory")
        return true;
    if (flag != "User")
        LOG_LOCATED(::ELogLevel::error, kCategory, " Unkonwn protection flag. Set to User by default");
    return false;
}

void LocalPresetManager::AppendParamIds(const ControlledItem& item)
{
    if (item.binding == nullptr) {
        // An item without a binding has no component to test for visibility here, so it is
        // included in every case.
        mWorkingList.push_back({item.paramId, true});
        return;
    }
    // Parameters of hidden components are marked and not dropped. They keep their place in the
    // list, so the ids of the others do not depend on what is on screen.
    const bool included = !mOptions.saveOnlyShownTargets || item.component == nullptr ||
                          item.component->isShowing();
    const std::vector<DeclarativeUI::ParamEntry>& params = item.binding->GetParams();
    for (std::size_t i = 0; i < params.size(); ++i) {
        const Entry entry{params[i].paramId, included};
        // The prioritary parameter goes to the very front, ahead of earlier items. With
        // prioritaryParam 1, bindings 11, 12 and then 21, 22 give the list 22, 12, 11, 21.
        // Changing this order would change what the ids in existing files refer to.
        if (static_cast<int>(i) == mOptions.prioritaryParam)
            mWorkingList.insert(mWorkingList.begin(), entry);
        else
            mWorkingList.push_back(entry);
    }
}

bool LocalPresetManager::InitParamIdsFromTarget(int target)
{
    // The target has to be valid even when saveAllTargets is on and the list takes in every
    // target.
    if (target < 0 || static_cast<std::size_t>(target) >= mTargets.size()) {
        LOG_LOCATED(::ELogLevel::error, kCategory, " Trying to set param ids from an out of bounds target");
        mError = kParameters;
        return false;
    }
    mWorkingList.clear();
    for (std::size_t t = 0; t < mTargets.size(); ++t)
        if (mOptions.saveAllTargets || static_cast<int>(t) == target)
            for (const ControlledItem& item : mTargets[t])
                AppendParamIds(item);
    // Only parameters this binding holds a usable controller for take part.
    std::erase_if(mWorkingList, [this](const Entry& entry) {
        const IParameterController* controller = GetParamController(entry.paramId);
        return controller == nullptr || !controller->IsValid();
    });
    return true;
}

// The kind of controller decides how the text is decoded, and ValueText must test the kinds in the
// same order to write matching text. The sample path comes first, so a controller that is both a
// path and raw data is treated as a path. entryIndex serves only the log message.
void LocalPresetManager::ApplyValue(int entryIndex, const Entry& entry, const std::string& value)
{
    IParameterController* controller = GetParamController(entry.paramId);
    if (controller->HoldsSamplePath()) {
        SetParamValueWithSource(
            entry.paramId, TextRecord(LocalPresetValues::DecodeFilePath(value, mOptions.pathRoot)), true);
    } else if (controller->IsRawData()) {
        // A negative data size is taken as 0 before the conversion to an unsigned type, where it
        // would become huge.
        const auto size = static_cast<std::size_t>(std::max(controller->GetDataSize(), 0));
        const std::optional<std::string> block = LocalPresetValues::DecodeBlock(value, size);
        if (!block) {
            // Half a block would leave the parameter holding a value nobody saved.
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        " Error while reading preset (bad data for param index " +
                            std::to_string(entryIndex) + " - name " + controller->GetName() + ")");
            return;
        }
        SetParamValueWithSource(entry.paramId, TextRecord(*block), true);
    } else {
        // Text that is not a number gives 0 through atof.
        SetParamValue(entry.paramId, static_cast<float>(std::atof(value.c_str())), true);
    }
}

// Reads all values before writing one, so a param node without a value makes the load fail with no
// parameter changed. Needs the list prepared by InitParamIdsFromTarget and empties it at the end.
bool LocalPresetManager::ApplyPreset(const Node& root, const std::string& displayName)
{
    std::vector<std::pair<int, std::string>> values;
    int position = 0;
    for (const Node* param = root.first_node("param"); param != nullptr;
         param = param->next_sibling("param"), ++position) {
        if (param->first_attribute("value") == nullptr)
            return false;
        // A param node without an id takes its position among the param nodes.
        const int id = param->first_attribute("id") ? std::atoi(AttributeText(*param, "id").c_str())
                                                    : position;
        values.emplace_back(id, AttributeText(*param, "value"));
    }
    const std::string step = (mOptions.historyDescription.empty() ? "Load" : mOptions.historyDescription) +
                             " " + displayName;
    // Lives until the function returns, so all the writes below fall into one undo step, named for
    // example "Load Warm".
    const HistoryStep history(mPresetManager ? mPresetManager->GetHistory() : nullptr, step,
                              mOptions.reverseUndo);
    for (const auto& [id, value] : values)
        if (id >= 0 && static_cast<std::size_t>(id) < mWorkingList.size())
            ApplyValue(id, mWorkingList[static_cast<std::size_t>(id)], value);
    // Parameters the file does not reach go back to their defaults.
    mWorkingList.erase(mWorkingList.begin(), mWorkingList.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                        values.size(), mWorkingList.size())));
    for (const Entry& entry : mWorkingList) {
        IParameterController* controller = GetParamController(entry.paramId);
        // Raw data parameters are not reset here and keep the content they have.
        if (!controller->IsRawData())
            SetParamValue(entry.paramId, controller->GetDefaultValue(), true);
    }
    mWorkingList.clear();
    return true;
}

void LocalPresetManager::EndLoad()
{
    mWorkingList.clear();
    // The signal goes out while mLoading is still set, so a listener that asks for another load
    // from here is refused.
    mLoadingSignal(0);
    mLoading = false;
}

// Refuses to start while another load runs, for instance when a listener of the loading signal
// asks for one. The manager's loading state and the signal enclose the work on success and on
// failure alike.
bool LocalPresetManager::LoadPreset(int index, int target)
{
    if (mLoading)
        return false;
    if (mPresetManager)
        mPresetManager->SetLocalPresetLoading(true);
    mLoading = true;
    mLoadingSignal(1);
    mError = kNoError;

    bool loaded = false;
    // Owns the parsed document, so it has to live as long as its root is in use.
    OpenedPreset preset;
    int count = 0;
    if (InitParamIdsFromTarget(target)) {
        const std::string path = GetPresetPathFromIdx(index);
        if (OpenPreset(preset, path) && IsPresetValid(*preset.root, count)) {
            const std::string name = GetPresetNameFromIdx(index);
            loaded = ApplyPreset(*preset.root, name);
            if (loaded) {
                // The name, the last target and the last index change only after a successful
                // load, so LoadNext and LoadPrevious continue from the last preset that really
                // loaded.
                SetCurrentPresetName(target, name);
                mLastTarget = target;
                mLastIndex = index;
            }
        }
    }
    EndLoad();
    if (mPresetManager)
        mPresetManager->SetLocalPresetLoading(false);
    // The handlers are told after EndLoad has cleared mLoading, which lets them start another load
    // from the callback.
    if (loaded)
        TellLoaded(target, GetCurrentPresetName(target));
    return loaded;
}

// The counterpart of ApplyValue, with the same order of tests. The controller must exist, which
// holds for entries of the working list.
std::string LocalPresetManager::ValueText(int paramId)
{
    const IParameterController* controller = GetParamController(paramId);
    if (controller->HoldsSamplePath())
        return LocalPresetValues::EncodeFilePath(controller->GetValueAsString(), mOptions.pathRoot);
    if (controller->IsRawData()) {
        const IParameterController::RawValue raw = controller->GetRawValue();
        // The string is built with an explicit size, so zero bytes in the block do not end it
        // early.
        return LocalPresetValues::EncodeBlock(std::string(reinterpret_cast<const char*>(raw.data), raw.size));
    }
    return LocalPresetValues::EncodeNumber(controller->GetValue());
}

// Writes the target's current values to the user folder. With keepExisting an existing file is
// reported as kExisting; without it the file is written over.
bool LocalPresetManager::SavePreset(const std::string& name, int target, bool keepExisting)
{
    mError = kNoError;
    // The name becomes one file name: nothing that would make it a path.
    if (!ImportNames::IsUsableAsFileName(name)) {
        mError = kInvalidName;
        return false;
    }
    if (!InitParamIdsFromTarget(target)) {
        mError = kCannotCreate;
        return false;
    }
    const std::string path = (fs::path(mUserFolder) / (name + "." + mOptions.extension)).string();
    std::error_code error;
    // The error code overload does not throw; the result that counts is whether the file can be
    // saved below.
    fs::create_directories(mUserFolder, error);
    if (keepExisting && fs::exists(path, error)) {
        mError = kExisting;
        return false;
    }
    try {
        xml_tools::Document document;
        Node* root = xml_tools::XmlWriter(&document).Init();
        xml_tools::AppendAttribute(document, xml_tools::AppendNode(document, root, "protection"), "flag",
                                   "User");
        // Only entries that will be written are counted, because IsPresetValid refuses a file
        // whose nb-params differs from its number of param nodes.
        const auto included = std::count_if(mWorkingList.begin(), mWorkingList.end(),
                                            [](const Entry& entry) { return entry.included; });
        xml_tools::AppendAttribute(document, xml_tools::AppendNode(document, root, "size"), "nb-params",
                                   std::to_string(included));
        for (std::size_t k = 0; k < mWorkingList.size(); ++k) {
            if (!mWorkingList[k].included)
                continue;
            const int id = mWorkingList[k].paramId;
            const IParameterController* controller = GetParamController(id);
            Node* param = xml_tools::AppendNode(document, root, "param");
            // These additions are for people reading the file: loading uses only id and value.
            if (mOptions.verboseSave) {
                xml_tools::AppendAttribute(document, param, "param-name", controller->GetName());
                if (!controller->IsRawData()) {
                    const auto& items = controller->GetItemList();
                    const int item = controller->GetDiscreteIndex();
                    // The item's label is used only when its index lies inside the list; otherwise
                    // the display value is written as a number.
                    const bool named = controller->IsDiscrete() && item >= 0 &&
                                       item < static_cast<int>(items.size());
                    xml_tools::AppendAttribute(
                        document, param, "mapped-value",
                        named ? items[static_cast<std::size_t>(item)]
                              : LocalPresetValues::EncodeNumber(controller->GetDisplayValue()));
                }
            }
            // k counts skipped entries too. If the middle one of three is hidden, the file holds
            // ids 0 and 2 and nb-params 2.
            xml_tools::AppendAttribute(document, param, "id", std::to_string(k));
            xml_tools::AppendAttribute(document, param, "value", ValueText(id));
        }
        if (!xml_tools::XmlWriter(&document).SaveToFile(path)) {
            LOG_LOCATED(::ELogLevel::error, kCategory, " Failed to save preset " + path);
            mError = kCannotCreate;
            return false;
        }
    } catch (const std::exception& exception) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "[XML] Error on write preset file " + path + " : " + exception.what());
        mError = kCannotWrite;
        return false;
    }
    mWorkingList.clear();
    // The new file has to appear in the list at once. Its arrival can shift the indexes of user
    // presets that sort after it.
    ScanPresets();
    SetCurrentPresetName(target, name);
    return true;
}

// The file is opened first to read its protection flag, so one that cannot be parsed is not
// deleted either.
bool LocalPresetManager::DeletePreset(int index)
{
    mError = kNoError;
    const std::string path = GetPresetPathFromIdx(index);
    OpenedPreset preset;
    if (!OpenPreset(preset, path))
        return false;
    // The factory folder is the program's own data: its presets are never removed.
    if (IsFactory(*preset.root) || index < static_cast<int>(mFactoryPresets.size())) {
        mError = kFactoryRemoval;
        return false;
    }
    std::error_code error;
    // The error code overload returns false both on an error and when the file no longer exists.
    if (!fs::remove(path, error))
        return false;
    ScanPresets();
    return true;
}

// Describes the outcome of the latest operation, since loading, saving and deleting reset mError
// as they start. A code without a case here gives an empty text.
std::string LocalPresetManager::GetErrorText() const
{
    switch (mError) {
        case kNoError:
            return "No error.";
        case kParameters:
            return "Could not load/save parameters.";
        case kNotFound:
            return "File not found.";
        case kCannotOpen:
            return "Could not open file.";
        case kCorrupted:
            return "Corrupted file.";
        case kCannotRead:
            return "Could not read file.";
        case kExisting:
            return "Preset already existing. Please choose another name.";
        case kCannotCreate:
            return "Could not create file.";
        case kInvalidName:
            return "Invalid file name.";
        case kCannotWrite:
            return "Could not write in file.";
        case kFactoryRemoval:
            return "Removing factory presets is not allowed.";
        default:
            return {};
    }
}

// A target out of range gives an empty name, the same as a target that has no preset yet.
std::string LocalPresetManager::GetCurrentPresetName(int target) const
{
    return target >= 0 && static_cast<std::size_t>(target) < mCurrentNames.size()
               ? mCurrentNames[static_cast<std::size_t>(target)]
               : std::string();
}

// Stores the name and, when the target has a usable name parameter, writes it there too. A target
// out of range is ignored.
void LocalPresetManager::SetCurrentPresetName(int target, const std::string& name)
{
    if (target < 0 || static_cast<std::size_t>(target) >= mTargets.size())
        return;
    mCurrentNames[static_cast<std::size_t>(target)] = name;
    const int nameParam = mPresetNameParams[static_cast<std::size_t>(target)];
    if (nameParam == -1 || GetParamController(nameParam) == nullptr)
        return;
    std::string block = name;
    // The block is made exactly as long as the parameter's data: "Lead" in 8 bytes gets four
    // zeros, which clear what is left of a longer name, and a name that is too long is cut. The
    // copy in mCurrentNames stays complete.
    block.resize(static_cast<std::size_t>(std::max(GetParamController(nameParam)->GetDataSize(), 0)), '\0');
    SetParamValueWithSource(nameParam, TextRecord(block), false);
}

void LocalPresetManager::TellLoaded(int target, const std::string& name)
{
    // A handler may load again or unlink itself from its callback.
    const std::vector<GuiHandler*> handlers = mHandlers;
    // Goes through a copy, since a callback may change mHandlers. The search before each call
    // skips handlers that an earlier callback removed, whose pointers may no longer be valid.
    for (GuiHandler* handler : handlers)
        if (std::find(mHandlers.begin(), mHandlers.end(), handler) != mHandlers.end())
            handler->OnPresetLoaded(target, name);
}

// Takes over a preset name that changed in the model, for example through undo, and passes it on.
// With no handler registered it returns at once and leaves the stored names as they are.
void LocalPresetManager::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto id = static_cast<int>(paramId);
    // In mPresetNameParams -1 means no parameter, so an id of -1 would match every target without
    // one.
    if (mHandlers.empty() || id == -1)
        return;
    // The loop does not stop at the first match, because several targets may share one name
    // parameter.
    for (std::size_t target = 0; target < mPresetNameParams.size(); ++target) {
        if (mPresetNameParams[target] != id || GetParamController(id) == nullptr)
            continue;
        const std::string name = GetParamController(id)->GetValueAsString();
        mCurrentNames[target] = name;
        // Walks mHandlers directly, unlike TellLoaded, so PresetNameChanged must not add or remove
        // handlers.
        for (GuiHandler* handler : mHandlers)
            handler->PresetNameChanged(static_cast<int>(target), name);
    }
}

}  // namespace Velmara::JuceVelmaraLib
