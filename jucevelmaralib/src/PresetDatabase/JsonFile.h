#pragma once

#include "basictools/stlutils/JsonBounds.h"
#include "jucevelmaralib/src/PresetDatabase/JsonData.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserController;
class PresetBrowserModel;

// Limits of a tag or playlist file: deeper or longer content is refused before it is parsed.
inline constexpr JsonBounds kJsonFileBounds{16, 64 * 1024};
inline constexpr std::size_t kMaxJsonFileBytes = 32 * 1024 * 1024;

// Parses the text strictly (within kJsonFileBounds) into document and converts it into a fresh
// record that replaces record only when the whole conversion succeeds; a text that parses stays in
// document even when its conversion fails. False on any failure, with its reason.
template <typename T>
bool ReadJsonRecord(std::string_view text, nlohmann::json& document, T& record, std::string& error);
// The compact UTF-8 text of the record; throws on a text that is not valid UTF-8.
template <typename T>
std::string WriteJsonRecord(const T& record);

// One tag or playlist file bound to its record: read once when constructed, written on request.
// Short-lived and used by one thread at a time. T is JsonData::Tag or JsonData::Playlist.
template <typename T>
class JsonFile {
public:
    // The path is normalised (weakly canonical, '/' separators); the file is read at once.
    JsonFile(const std::filesystem::path& fullPath, PresetBrowserController& owner);
    virtual ~JsonFile() = default;
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    // Writes the file, with withDatabase after the rows, which are committed only with the file
    // written. False (file and rows as they were) on any failure or for a damaged file.
    virtual bool Save(bool withDatabase);
    // The rows in one transaction; false (rows as they were) on a failure or for a damaged file.
    virtual bool WriteToDatabase();

    // Fills document and record from the file; a missing file leaves both unchanged and is no
    // failure. A file that cannot be read, parsed or converted logs "[INVALID JSON] The json file
    // is not valid <path>" on "preset" at error, leaves record unchanged and answers false.
    static bool ParseJsonFile(const std::string& path, nlohmann::json& document, T& record);
    // Replaces the file atomically with the record's text, making its folders. A record that
    // cannot be written logs "[INVALID JSON] The json data is not valid <path><reason>" on
    // "preset" at error. False, the old file untouched, on any failure.
    static bool SerializeJsonFile(const std::string& path, const T& record);

    const std::string& GetName() const { return mName; }
    const std::string& GetPath() const { return mPath; }
    T& GetRecord() { return mRecord; }
    const T& GetRecord() const { return mRecord; }
    // Whether a file was found and parsed.
    bool HasDocument() const { return !mDocument.is_null(); }
    // Whether a file was found that did not read: its rows and its content are left alone.
    bool IsDamaged() const { return mDamaged; }

protected:
    // The statements of WriteToDatabase, inside the caller's transaction.
    virtual bool WriteRows() = 0;

    PresetBrowserController& mOwner;
    PresetBrowserModel& mModel;
    std::string mName;
    std::string mPath;
    nlohmann::json mDocument;
    T mRecord;
    bool mDamaged = false;
};

extern template class JsonFile<JsonData::Tag>;
extern template class JsonFile<JsonData::Playlist>;
// The store reads its pack description files through the parser alone.
extern template bool JsonFile<JsonData::PresetPack>::ParseJsonFile(const std::string&, nlohmann::json&,
                                                                   JsonData::PresetPack&);

}  // namespace Velmara::JuceVelmaraLib
