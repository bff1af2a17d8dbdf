#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

inline constexpr const char* UnknownVersion = "unknown";

// Finds a product's installed version in one place.
class VersionFinder {
public:
    virtual ~VersionFinder() = default;
    // True when a version was found and written into version; itemFound tells whether the thing
    // looked at exists, even when no version could be read from it.
    virtual bool FindVersion(std::string& version, bool& itemFound) = 0;
};

// The version information of a file.
class FileVersionFinder : public VersionFinder {
public:
    explicit FileVersionFinder(std::filesystem::path path) : mPath(std::move(path)) {}
    bool FindVersion(std::string& version, bool& itemFound) override;

protected:
    std::filesystem::path mPath;
};

// The "version" member of a JSON file.
class JsonVersionFinder : public FileVersionFinder {
public:
    using FileVersionFinder::FileVersionFinder;
    bool FindVersion(std::string& version, bool& itemFound) override;
};

// A registry value naming an install folder, then the version information of a file in it. The
// registry is a file of the user configuration folder, "registry.json":
//   {"HKEY_LOCAL_MACHINE\\Software\\Maker\\Product": {"InstallDir": "/opt/product"}}
// (key paths compared without regard to case; only text values are read).
class RegKeyVersionFinder : public VersionFinder {
public:
    // keyAndValue: the key path ending with the value name, split at its last '/' or '\'.
    RegKeyVersionFinder(const std::string& keyAndValue, std::string filePath, std::string subFolder);
    bool FindVersion(std::string& version, bool& itemFound) override;

private:
    std::string mKeyPath;
    std::string mValueName;
    std::string mFilePath;
    std::string mSubFolder;
};

// The file standing in for the registry.
std::filesystem::path RegistryFilePath();
// A text value of the registry stand-in; nothing when the root, key or value is missing or not text.
std::optional<std::string> ReadRegistryString(const std::string& keyPath, const std::string& valueName);

// The finders of one product, asked in order: the first that finds a version wins. Without any
// found item the version is "not_installed"; an item found without a version keeps "unknown".
class VersionFinderSet : public VersionFinder {
public:
    void Add(std::unique_ptr<VersionFinder> finder) { mFinders.push_back(std::move(finder)); }
    std::size_t Size() const { return mFinders.size(); }
    bool FindVersion(std::string& version, bool& itemFound) override;

private:
    std::vector<std::unique_ptr<VersionFinder>> mFinders;
};

}  // namespace Velmara::UpdateManager
