// The manager's loads and saves of the configuration files and texts.

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/system/Resources.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"
#include "jucevelmaralib/src/midi/MidiConfigNames.h"
#include "jucevelmaralib/src/midi/MidiConfigXml.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace {

void LogParseError(const std::string& path, const std::exception& error)
{
    LOG_ERROR("description", "[XML] Error on parse midi config file ", path, " : ", error.what());
}

bool IsFactoryLayout(const std::string& name)
{
    return std::find(kFactoryMidiConfigLayouts.begin(), kFactoryMidiConfigLayouts.end(), name) !=
           kFactoryMidiConfigLayouts.end();
}

bool FileExists(const std::string& path)
{
    // The error code overload makes an unreadable path count as absent instead of throwing. The
    // empty check covers paths that Standard left unset because their folder was not found.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Makes the folder of a user file; the write reports the failure when it cannot be made.
void MakeParentFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
}

}  // namespace

MidiConfigFiles MidiConfigFiles::Standard()
{
    MidiConfigFiles files;
    if (const auto data = Platform::FindFolder(Platform::Folder::ProgramData))
        files.factoryFile = *data + "/plugin.prefmidi.xml";
    if (const auto folder = Platform::FindFolder(Platform::Folder::UserConfig)) {
        files.userFile = *folder + "/tmp/plugin.prefmidi.xml";
        files.userFallbackFile = *folder + "/tmp/controllers.prefmidi.xml";
    }
    return files;
}

// Gives an empty string both without a product name and when the resource lookup throws. The
// shared folder's text is joined without a separator, so it must end with one.
std::string MidiConfigManager::ProductControllersFile() const
{
    if (mProductDisplayName.empty())
        return {};
    try {
        return Resources::GetInstance()->GetSharedFolder() + "controllers/" + mProductDisplayName + ".xml";
    } catch (const std::exception&) {
        return {};
    }
}

// Common path of the file loads. With kind false it fills the regular configurations, with kind
// true the fallback ones; userFile tells the user's data from shipped data. The file is read in
// full into a local object first, so one that fails to parse leaves the manager as it was.
// Defaults come last because they may name a record from the same file.
bool MidiConfigManager::LoadMIDIConfigs(const std::string& path, bool kind, const ParamIdResolver& resolver,
                                        bool userFile)
{
    MidiConfigFileContent content;
    try {
        if (!ReadMidiConfigFile(path, resolver, kind ? ProductControllersFile() : std::string(), content))
            return false;
    } catch (const std::exception& error) {
        LogParseError(path, error);
        return false;
    }
    if (!kind && !userFile) {
        if (!StoreFactoryRecords(content))
            return false;
    } else {
        StoreLoaded(content, kind, userFile);
    }
    ApplyDefaults(content, kind, userFile);
    return true;
}

// Stores the records in file order. An unknown layout ends the run with false, but the records
// before it stay: with Velmara Strata followed by Custom, Velmara Strata is kept.
bool MidiConfigManager::StoreFactoryRecords(MidiConfigFileContent& content)
{
    for (MidiAssignmentConfig& record : content.records) {
        record.factory = true;
        // Renamed before the layout check and before the identifier is built, so the record is
        // checked and stored under its generic name.
        if (record.GetName() == "Default")
            record.SetName(kGenericMidiConfigId.name);
        if (!IsFactoryLayout(record.GetName())) {
            LOG_ERROR("midi", "The factory midi config ", record.GetName(),
                      " is not recognized as one of the expected layout");
            return false;
        }
        StoreMidiConfig({record.GetName(), true}, record, false);
    }
    if (!ContainsMidiConfig(kEmptyMidiConfigId)) {
        MidiAssignmentConfig empty;
        empty.SetName(true, kEmptyMidiConfigId.name);
        StoreMidiConfig(kEmptyMidiConfigId, empty, false);
    }
    return true;
}

// Regular records that get here come from a user file and keep the factory flag they were read
// with; fallback records are stored as factory ones whatever the file says.
void MidiConfigManager::StoreLoaded(MidiConfigFileContent& content, bool kind, bool userFile)
{
    for (MidiAssignmentConfig& record : content.records) {
        if (kind)
            record.factory = true;
        const MidiConfigId id{record.GetName(), record.factory};
        // A regular record named like the empty configuration meets none of these conditions and
        // is dropped, so a user file cannot give the empty configuration any slots.
        if (!kind && id.name != kEmptyMidiConfigId.name)
            StoreMidiConfig(id, record, false);
        else if (kind && !userFile)
            StoreMidiConfig(id, record, true);
        else if (kind)
            ApplyEditableAssignments(id, record, true);
    }
}

void MidiConfigManager::ApplyDefaults(const MidiConfigFileContent& content, bool kind, bool userFile)
{
    if (kind && userFile) {
        // The user's edits have just changed stored fallback records, so the same name is selected
        // afresh. Default entries in such a file are not used.
        SetCurrentFallbackMidiConfigName(GetCurrentFallbackMidiConfigName());
        return;
    }
    // A default in the regular factory file matches neither branch: the first needs kind, the
    // second userFile.
    if (content.defaultConfig && kind)
        SetCurrentFallbackMidiConfigName(content.defaultConfig->name);
    else if (content.defaultConfig && userFile) {
        mDefaultConfigId = *content.defaultConfig;
        SetCurrentMidiConfigName(mDefaultConfigId);
    }
    // Rows the file does not name keep their value, so a user file loaded after the factory file
    // replaces just the controller defaults it lists.
    for (const auto& [controller, config] : content.controllerDefaults)
        controllerDefaultConfigNames[static_cast<std::size_t>(GetMidiControllerIndex(controller))] = config;
}

// No resolver is passed, so assignments in these files must give parameters by number, not by
// name.
bool MidiConfigManager::LoadMIDIConfigs(const std::string& path, bool factory)
{
    const bool loaded = LoadMIDIConfigs(path, false, ParamIdResolver(), !factory);
    if (!loaded && factory)
        LOG_ERROR("midi", "Failed to load factory MIDI Config on file ", path);
    return loaded;
}

bool MidiConfigManager::LoadFallbackMIDIConfigs(const std::string& path, const ParamIdResolver& resolver,
                                                bool userFile)
{
    const bool loaded = LoadMIDIConfigs(path, true, resolver, userFile);
    if (!loaded)
        LOG_ERROR("midi", "Failed to load controller MIDI Config on file ", path);
    return loaded;
}

// The factory file goes first so that the user's defaults win. Files that do not exist are skipped
// without counting as failures: with neither present the result is true.
bool MidiConfigManager::LoadMIDIConfigs(bool withFactoryFile)
{
    const MidiConfigFiles files = GetFiles();
    bool loaded = true;
    if (withFactoryFile && FileExists(files.factoryFile))
        loaded = LoadMIDIConfigs(files.factoryFile, true);
    // The load stands to the left of &&, so the user file is read even when the factory file
    // failed.
    if (FileExists(files.userFile))
        loaded = LoadMIDIConfigs(files.userFile, false) && loaded;
    return loaded;
}

bool MidiConfigManager::SaveMIDIConfigs(const std::string& path, bool kind)
{
    // Puts pending edits of the current fallback configuration into the list before it is written.
    if (kind)
        CommitCurrentMidiConfig(true);
    try {
        xml_tools::Document document;
        xml_tools::Node* root = xml_tools::XmlWriter(&document).Init();
        xml_tools::AppendAttribute(document, root, "version", "2");
        if (!kind) {
            xml_tools::Node* chosen = xml_tools::AppendNode(document, root, "defaultmidiconfig");
            xml_tools::AppendAttribute(document, chosen, "deprecated", "1");
            xml_tools::AppendAttribute(document, chosen, "name", mDefaultConfigId.name);
            xml_tools::AppendAttribute(document, chosen, "factory", mDefaultConfigId.factory ? "1" : "0");
            // The row indexes both arrays, so a controller's name and its default must sit at the
            // same position. A controller with an empty default gets no element.
            for (std::size_t row = 0; row < kMidiControllerNames.size(); ++row) {
                if (controllerDefaultConfigNames[row].empty())
                    continue;
                xml_tools::Node* node = xml_tools::AppendNode(document, root, "defaultconfigcontrollers");
                xml_tools::AppendAttribute(document, node, "midicontrollername", kMidiControllerNames[row]);
                xml_tools::AppendAttribute(document, node, "config", controllerDefaultConfigNames[row]);
            }
        }
        for (const MidiAssignmentConfig& record : List(kind))
            if (kind || !record.factory)
                WriteMidiConfigNode(document, root, record, kind);
        MakeParentFolder(path);
        if (xml_tools::XmlWriter(&document).SaveToFile(path))
            return true;
        LOG_ERROR("midi", " Failed to save midi config pref on file ", path);
    } catch (const std::exception& error) {
        LOG_ERROR("description", "[XML] Error on write midi config file ", path, " ", error.what());
    }
    return false;
}

bool MidiConfigManager::SaveMIDIConfigsToUserFiles()
{
    const MidiConfigFiles files = GetFiles();
    // Both results are taken before they are combined, so a failed first write does not stop the
    // second.
    const bool configs = SaveMIDIConfigs(files.userFile, false);
    const bool fallbacks = SaveMIDIConfigs(files.userFallbackFile, true);
    return configs && fallbacks;
}

MidiConfigManager::SaveResult MidiConfigManager::SaveMidiConfig(const MidiAssignmentConfig& record,
                                                                bool toFactoryFile)
{
    const MidiConfigFiles files = GetFiles();
    return SaveMidiConfigToFile(record, toFactoryFile ? files.factoryFile : files.userFile, toFactoryFile);
}

MidiConfigManager::SaveResult MidiConfigManager::SaveMidiConfigToFile(const MidiAssignmentConfig& record,
                                                                      const std::string& path, bool kind)
{
    // The write below replaces the whole file, so its records are loaded first and written back
    // with the new one. Loading also has to precede the existence test, which then notices a
    // record that was only on disk, and the store, so that the given record wins over the file's.
    if (FileExists(path))
        LoadMIDIConfigs(path, record.factory);
    const MidiConfigId id{record.GetName(), record.factory};
    SaveResult result;
    result.existed = ContainsMidiConfig(id);
    StoreMidiConfig(id, record, kind);
    SetCurrentMidiConfigName(id);
    // SaveMIDIConfigs does not commit the regular selection, so it is done here, after selecting
    // and before writing.
    CommitCurrentMidiConfig(false);
    result.written = SaveMIDIConfigs(path, false);
    // What the current configuration holds is not on disk: it stays marked.
    if (!result.written)
        GetCurrentMidiConfig(false)->modified = true;
    return result;
}

std::string MidiConfigManager::GetCurrentMidiConfigAsXml() const
{
    try {
        return MidiConfigDocumentText(mCurrentConfig, mCurrentConfig.GetName());
    } catch (const std::exception& error) {
        LOG_ERROR("description", "[XML] Error on write midi config file ", error.what());
        return {};
    }
}

// The name goes into the written document only; the current configuration keeps its own. No parent
// folder is made here, so a missing one makes the export fail.
bool MidiConfigManager::ExportCurrentMIDIConfigOnFile(const std::string& path, const std::string& name) const
{
    try {
        return WriteMidiConfigDocument(mCurrentConfig, name, path);
    } catch (const std::exception& error) {
        LOG_ERROR("description", "[XML] Error on write midi config file ", path, " ", error.what());
        return false;
    }
}

// Takes over the records only and ignores default entries. outName is meaningful for a single
// record: several clear it, and none leaves it as the caller passed it, still with a result of
// true.
bool MidiConfigManager::ImportMIDIConfigFromFile(const std::string& path, std::string& outName)
{
    MidiConfigFileContent content;
    try {
        xml_tools::Document document;
        std::string text;
        xml_tools::Node* root =
            xml_tools::LoadDocument(path, document, text) ? document.first_node("rootnode") : nullptr;
        if (!root) {
            LOG_ERROR("midi", " Error on opening XML file : filename_plug_prefmidi = ", path);
            return false;
        }
        GetMidiConfigsFromXmlDocument(root, content.records, ParamIdResolver());
    } catch (const std::exception& error) {
        LogParseError(path, error);
        return false;
    }
    // Each record is stored before the next name is chosen, so a second Live in the same file is
    // checked against the first and gets another name.
    for (MidiAssignmentConfig& record : content.records) {
        // Checked under the user identifier it is stored under, so that no user configuration is replaced.
        const std::string name = ImportedName(record.GetName(), [this](const std::string& candidate) {
            return ContainsMidiConfig({candidate, false});
        });
        record.SetName(false, name);
        StoreMidiConfig({name, false}, record, false);
        outName = name;
    }
    if (content.records.size() > 1)
        outName.clear();
    return true;
}

// Equal sizes make a one-way search enough: once each stored slot is found in the other map, that
// map can hold no further ones.
bool MidiConfigManager::SameCcSlots(const MidiAssignmentConfig& stored, const MidiAssignmentConfig& read)
{
    if (stored.ccMap.size() != read.ccMap.size())
        return false;
    return std::all_of(stored.ccMap.begin(), stored.ccMap.end(), [&read](const auto& entry) {
        const auto other = read.ccMap.find(entry.first);
        if (other == read.ccMap.end())
            return false;
        const MidiCcAssignment& a = entry.second;
        const MidiCcAssignment& b = other->second;
        return a.paramId == b.paramId && a.relative == b.relative && a.min == b.min && a.max == b.max &&
               a.takeover == b.takeover && a.ignore == b.ignore && a.editable == b.editable &&
               a.nonExclusive == b.nonExclusive;
    });
}

// Makes the first record of the text current and disregards later ones. If its identifier is
// stored with matching CC slots, the stored one is selected; otherwise the record becomes a
// modified user configuration and the store stays as it is.
bool MidiConfigManager::SetCurrentMidiConfigFromXml(const std::string& text)
{
    std::vector<MidiAssignmentConfig> records;
    try {
        xml_tools::Document document;
        std::string content = text;
        xml_tools::ParseContent(document, content, "midi config text", false);
        GetMidiConfigsFromXmlDocument(document.first_node(), records, ParamIdResolver());
    } catch (const std::exception& error) {
        LogParseError("midi config text", error);
        return false;
    }
    if (records.empty())
        return false;
    MidiAssignmentConfig& read = records.front();
    const MidiConfigId id{read.GetName(), read.factory};
    const MidiAssignmentConfig* stored = ContainsMidiConfig(id) ? GetMidiConfig(id) : nullptr;
    if (stored && SameCcSlots(*stored, read)) {
        SetCurrentMidiConfigName(id);
    } else {
        // Name and content are set directly, because SetCurrentMidiConfigName would bring in the
        // stored configuration of that name instead of the one just read.
        read.factory = false;
        read.modified = true;
        mCurrentConfigName = read.GetName();
        mCurrentConfig = std::move(read);
    }
    NotifyMidiConfigChanged();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
