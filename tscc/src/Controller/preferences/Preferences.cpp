/*
 * Keeps name-value settings in memory and moves them to and from an XML file. Load fills mEntries
 * and then rewrites names of the old format; Set and Remove change memory only, so a change
 * reaches the disk at the next Save. Save compares the entries with mStored, its picture of the
 * file, and calls WriteFile when they differ or the file is not found. One non-recursive mutex
 * guards these steps, so the private helpers run with it already held and must not lock it
 * themselves. Load clears the entries first, so anything set before it is lost.
 */
#include "tscc/src/Controller/preferences/Preferences.h"

#include "basictools/core/CException.h"
#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace Velmara::Tessaro {

namespace {

constexpr const char* kGui = "gui";
constexpr const char* kInternal = "internal";
constexpr std::string_view kOldFormatMarker = "__";
// The skin the views are built in, handed from the view to its builders for one run; a stored
// one is dropped before the first view is built, so it is not written.
constexpr std::string_view kSkinOfThisRun = "__SKIN__";

// Builds the optional tail of a log line: device "A" with the words " and device " gives " and
// device A", and no device gives an empty string.
std::string DeviceSuffix(const std::optional<std::string>& device, const char* words)
{
    return device ? words + *device : std::string();
}

// Only a missing attribute throws; one that is present but empty is accepted. ReadEntry catches
// the exception, so one bad element does not end the load.
const char* RequiredAttribute(const xml_tools::Node& node, const std::string& name)
{
    const auto* attribute = node.first_attribute(name.c_str());
    if (!attribute)
        VELMARA_THROW("Attribute (" + name + ") required not defined");
    return attribute->value();
}

// The entry of a "param" element; nothing, logged, for one without its name or value, so that
// the next save keeps the other entries.
std::optional<PreferenceEntry> ReadEntry(const xml_tools::Node& node, const std::string& nameAttribute,
                                         const std::string& valueAttribute,
                                         const std::string& deviceAttribute, const std::string& path)
{
    try {
        PreferenceEntry entry;
        entry.name = RequiredAttribute(node, nameAttribute);
        entry.value = RequiredAttribute(node, valueAttribute);
        // A missing device attribute leaves the entry global, whereas an empty one gives a device
        // with empty text; the two do not compare equal.
        if (const auto* device = node.first_attribute(deviceAttribute.c_str()))
            entry.device = device->value();
        return entry;
    } catch (const std::exception& error) {
        LOG_ERROR(kGui, "[XML] Error on parse preferences file ", path, " : ", error.what(),
                  "; the entry is left out");
        return std::nullopt;
    }
}

// An entry that has a device is already in the new format, so converted entries are not split
// again. The two excluded names begin with the marker but are global: "__LANGUAGE__" would
// otherwise be split into device "LANGUAGE" and an empty name.
bool IsOldFormatName(const PreferenceEntry& entry)
{
    return !entry.device && entry.name.starts_with(kOldFormatMarker) && entry.name != kSkinOfThisRun &&
           entry.name != "__LANGUAGE__";
}

// Load and Save both filter through here, so mStored and the entries to be written are compared on
// equal terms: a change of the skin alone does not cause a write.
PreferenceEntries StoredEntries(const PreferenceEntries& entries)
{
    PreferenceEntries stored;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(stored),
                 [](const PreferenceEntry& entry) { return entry.name != kSkinOfThisRun; });
    return stored;
}

}  // namespace

// Falls back to the current directory when the system's configuration folder is not found.
Preferences::Preferences(std::string relativeName, std::string folder)
    : mRelativeName(std::move(relativeName)),
      mFolder(folder.empty() ? Platform::FindFolder(Platform::Folder::UserConfig).value_or(".")
                             : std::move(folder))
{}

// Reads const members only and takes no lock, which lets Load call it while holding the mutex.
std::string Preferences::GetPreferenceFilePath() const
{
    std::string path = (std::filesystem::path(mFolder) / mRelativeName).string();
    LOG_INFO(kGui, "Get pref file returne ", path);
    return path;
}

bool Preferences::IsValidName(const std::string& text) const
{
    if (AcceptsEveryName())
        return true;
    // The loop variable is unsigned because plain char may be signed: byte 0xC3 would then be
    // negative and pass the comparison with 0x80.
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// With the entries ("Vol", no device) and ("Vol", "A"), a search for "Vol" on "A" passes over the
// first, since an empty optional is unequal to "A". The iterator is valid only until mEntries
// changes, so the caller keeps the lock while using it.
PreferenceEntries::iterator Preferences::FindMatch(const std::string& name,
                                                   const std::optional<std::string>& device)
{
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
        if (it->name == name && (!device || it->device == device))
            return it;
    return mEntries.end();
}

void Preferences::Set(const std::string& name, const std::string& value,
                      const std::optional<std::string>& device)
{
    // A refused entry is only logged, as Set returns nothing; a caller that must know asks
    // IsValidName first. The value is checked as well as the name.
    if (!IsValidName(name) || !IsValidName(value) || (device && !IsValidName(*device))) {
        LOG_ERROR(kInternal, "Cannot write preference ", name, " with value ", value,
                  DeviceSuffix(device, " and device "));
        return;
    }
    LOG_INFO(kGui, "Set pref ", name, " to ", value, DeviceSuffix(device, " and device "));
    std::lock_guard<std::mutex> lock(mMutex);
    const auto match = FindMatch(name, device);
    if (match != mEntries.end())
        match->value = value;
    else
        mEntries.push_back({name, value, device});
}

void Preferences::Remove(const std::string& name, const std::optional<std::string>& device)
{
    if (!IsValidName(name) || (device && !IsValidName(*device))) {
        LOG_ERROR(kInternal, "Cannot remove preference ", name, DeviceSuffix(device, " for device "));
        return;
    }
    LOG_INFO(kGui, "Remove pref ", name, DeviceSuffix(device, " for device "));
    std::lock_guard<std::mutex> lock(mMutex);
    const auto match = FindMatch(name, device);
    if (match != mEntries.end())
        mEntries.erase(match);
}

bool Preferences::Load()
{
    LOG_INFO(kGui, "Loading Preferences");
    std::lock_guard<std::mutex> lock(mMutex);
    mEntries.clear();
    // With mStored empty, a Save after a load that fails cannot conclude that the file is already
    // up to date.
    mStored.reset();
    const std::string path = GetPreferenceFilePath();
    // A save cut short by a crash left its temporary file; no save runs now (same lock).
    if (WritesFile()) {
        if (const std::size_t removed = RemoveStaleTemporaries(path))
            LOG_INFO(kGui, "Removed ", removed, " unfinished preferences file(s) beside ", path);
    }
    try {
        xml_tools::Document document;
        std::string content;
        bool read = false;
        // A parser exception is treated like a failed read, so a malformed file reaches the branch
        // below that can move it aside, instead of the outer handler, which only logs.
        try {
            read = xml_tools::LoadDocument(path, document, content);
        } catch (const std::exception&) {
            read = false;
        }
        const auto* root = read ? document.first_node("rootnode") : nullptr;
        if (!root) {
            // A file that does not exist yet, as on a first run, also ends here; the existence
            // check keeps it from being set aside.
            LOG_LOCATED(::ELogLevel::error, kGui, " Error on opening preferences XML file : ", path);
            if (WritesFile() && std::filesystem::exists(path))
                SetAside(path);
            return false;
        }
        bool readAll = true;
        for (auto* node = root->first_node(mParamElement.c_str()); node;
             node = node->next_sibling(mParamElement.c_str())) {
            if (auto entry = ReadEntry(*node, mNameAttribute, mValueAttribute, mDeviceAttribute, path))
                mEntries.push_back(std::move(*entry));
            else
                readAll = false;
        }
        // Taken before the old names are converted, so a conversion makes the entries differ from
        // mStored and the next Save writes the new format. If an element was left out, mStored
        // stays empty and that Save writes too.
        if (readAll)
            mStored = StoredEntries(mEntries);
    } catch (const std::exception& error) {
        LOG_ERROR(kGui, "[XML] Error on parse preferences file ", path, " : ", error.what());
        return false;
    } catch (...) {
        LOG_ERROR(kGui, "[XML] Error on parse preferences file ", path);
        return false;
    }
    ConvertOldEntries();
    return true;
}

void Preferences::SetAside(const std::string& path)
{
    // Once the move succeeds the original path is free, and later saves can create a new file
    // there.
    if (const auto copy = MoveAsideAsCorrupt(path)) {
        mSetAsideCopy = copy->string();
        mKeepsUnreadableFile = false;
        LOG_WARNING(kGui, "Unreadable preferences file moved to ", mSetAsideCopy, "; starting from defaults");
        return;
    }
    mKeepsUnreadableFile = true;
    LOG_ERROR(kGui, "Unreadable preferences file ", path, " could not be moved aside; it is not saved over");
}

std::string Preferences::TakeSetAsideCopy()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // The exchange empties the member, so a second call returns an empty string.
    return std::exchange(mSetAsideCopy, {});
}

void Preferences::ConvertOldEntries()
{
    const std::size_t markerSize = kOldFormatMarker.size();
    for (auto& entry : mEntries) {
        if (!IsOldFormatName(entry))
            continue;
        // The last marker separates device from name, so a device may itself contain "__". For
        // "__Dev__Volume" it is at 5: the device is the 3 characters from 2, "Dev", and the name
        // starts at 7, "Volume". For "__Dev" it is at 0, and "Dev" becomes both device and name.
        const std::size_t last = entry.name.rfind(kOldFormatMarker);
        std::string device;
        std::string name;
        if (last < markerSize) {  // the leading marker is the only one
            device = entry.name.substr(markerSize);
            name = device;
        } else {
            device = entry.name.substr(markerSize, last - markerSize);
            name = entry.name.substr(last + markerSize);
        }
        entry.name = name;
        entry.device = device;
        LOG_INFO(kGui, "Convert pref ", name, " to new format with device ", device);
    }
}

bool Preferences::Save()
{
    LOG_INFO(kGui, "Saving Preferences");
    const std::string path = GetPreferenceFilePath();
    std::lock_guard<std::mutex> lock(mMutex);
    // The file is checked again on each save, so saving resumes once the unreadable file is gone.
    if (mKeepsUnreadableFile && std::filesystem::exists(path)) {
        LOG_LOCATED(::ELogLevel::error, kGui, " Failed to save preferences on file ", path,
                    ": it is unreadable and could not be moved aside");
        return false;
    }
    PreferenceEntries stored = StoredEntries(mEntries);
    std::error_code unknown;  // a file not known to be there is written
    // An empty mStored is unequal even to an empty list, so without a known file content the file
    // is written.
    if (mStored == stored && std::filesystem::exists(path, unknown))
        return true;
    try {
        if (!WriteFile(path, stored))
            return false;
        // Updated only after a successful write; after a failure the entries still differ and the
        // next Save tries again.
        mStored = std::move(stored);
        return true;
    } catch (const std::exception& error) {
        LOG_LOCATED(::ELogLevel::error, kGui, "[XML] Error on write preferences file ", path, " : ",
                    error.what());
    } catch (...) {
        LOG_LOCATED(::ELogLevel::error, kGui, "[XML] Error on write preferences file ", path);
    }
    return false;
}

bool Preferences::WriteFile(const std::string& path, const PreferenceEntries& entries) const
{
    xml_tools::Document document;
    xml_tools::XmlWriter writer(&document);
    auto* root = writer.Init();
    if (!root) {
        LOG_LOCATED(::ELogLevel::error, kGui, " Error on opening XML document.");
        return false;
    }
    for (const auto& entry : entries) {
        auto* node = xml_tools::AppendNode(document, root, mParamElement);
        xml_tools::AppendAttribute(document, node, mNameAttribute, entry.name);
        xml_tools::AppendAttribute(document, node, mValueAttribute, entry.value);
        // Written only when set, so that a global entry is read back without a device.
        if (entry.device)
            xml_tools::AppendAttribute(document, node, mDeviceAttribute, *entry.device);
    }
    if (!CreatePathIfNeeded(path))
        return false;
    if (!writer.SaveToFile(path)) {
        LOG_LOCATED(::ELogLevel::error, kGui, " Failed to save preferences on file ", path);
        return false;
    }
    return true;
}

bool Preferences::CreatePathIfNeeded(const std::string& path) const
{
    const auto folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has no parent folder, and there is nothing to create.
    if (folder.empty() || std::filesystem::exists(folder, error))
        return true;
    // create_directories returns false without an error when the folder already exists, for
    // instance because another process has just made it; that counts as success.
    if (std::filesystem::create_directories(folder, error) || !error)
        return true;
    LOG_LOCATED(::ELogLevel::error, kGui, " Failed to create preference file path: ", path);
    return false;
}

}  // namespace Velmara::Tessaro
