#pragma once

#include "tscc/src/Controller/preferences/IPreferences.h"

#include <mutex>
#include <optional>
#include <string>

namespace Velmara::Tessaro {

// The preferences store: an XML file of "param" elements (name, value and optional device)
// below the user configuration folder, replaced atomically on every save that changes it. A file
// that exists but cannot be read is moved aside by Load before any save can replace it; an entry
// without its name or value is logged and left out, the others are kept. The skin the views of
// this run are built in ("__SKIN__") is kept in memory only.
class Preferences : public IPreferences {
public:
    // relativeName is the file's path below the folder; an empty folder means the user
    // configuration folder of the system.
    explicit Preferences(std::string relativeName, std::string folder = {});

    std::string GetPreferenceFilePath() const override;
    const PreferenceEntries& GetEntries() const override { return mEntries; }
    void Set(const std::string& name, const std::string& value,
             const std::optional<std::string>& device = std::nullopt) override;
    void Remove(const std::string& name, const std::optional<std::string>& device = std::nullopt) override;
    bool Load() override;
    bool Save() override;
    bool IsValidName(const std::string& text) const override;
    std::string TakeSetAsideCopy() override;

protected:
    // Whether this store saves the file (and so owns the temporaries of its saves).
    virtual bool WritesFile() const { return true; }

private:
    // The entries of the old format carried the device in the name: "__<device>__<name>".
    void ConvertOldEntries();
    PreferenceEntries::iterator FindMatch(const std::string& name, const std::optional<std::string>& device);
    bool CreatePathIfNeeded(const std::string& path) const;
    bool WriteFile(const std::string& path, const PreferenceEntries& entries) const;
    // Moves the unreadable file aside so that the next save does not replace its bytes.
    void SetAside(const std::string& path);

    const std::string mParamElement = "param";
    const std::string mNameAttribute = "name";
    const std::string mValueAttribute = "value";
    const std::string mDeviceAttribute = "device";
    PreferenceEntries mEntries;
    // The entries the file holds, after a load that read every entry or after a save; a save of
    // the same entries to a file still there writes nothing.
    std::optional<PreferenceEntries> mStored;
    std::string mSetAsideCopy;
    // An unreadable file that could not be moved aside: saves leave it alone.
    bool mKeepsUnreadableFile = false;
    mutable std::mutex mMutex;
    const std::string mRelativeName;
    const std::string mFolder;
};

// A store that reads the file but never writes it.
class LoadOnlyPreferences final : public Preferences {
public:
    using Preferences::Preferences;
    bool Save() override { return false; }

private:
    bool WritesFile() const override { return false; }
};

}  // namespace Velmara::Tessaro
