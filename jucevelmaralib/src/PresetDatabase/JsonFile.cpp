/*
 * Moves records between memory, JSON files and the preset database. Reading passes through a size
 * limit, a bounds check on the raw text, the parser and the record converter, and a failure at any
 * stage gives one logged error and an unchanged record. The constructor reads the file once and
 * remembers whether it was damaged; both writing methods then refuse to act on a damaged one.
 * Saving orders its steps so that the rows are committed only after the file has been written.
 */
#include "jucevelmaralib/src/PresetDatabase/JsonFile.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJsonFileCategory = "preset";

// The file's bytes, or false when it cannot be read or is larger than the limit.
bool ReadBytes(const fs::path& path, std::string& bytes)
{
    std::error_code error;
    // Asked before opening, so that an oversized file is never loaded into memory.
    const auto size = fs::file_size(path, error);
    if (error || size > kMaxJsonFileBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // A stream that failed to open is not bad(), only failed; it yields 0 bytes, which the size
    // comparison catches, as it does a file cut short while being read. An empty file passes here
    // and is refused by the parser.
    return !in.bad() && bytes.size() == size;
}

}  // namespace

template <typename T>
bool ReadJsonRecord(std::string_view text, nlohmann::json& document, T& record, std::string& error)
{
    if (const auto exceeded = FindJsonBoundExceeded(text, kJsonFileBounds)) {
        error = *exceeded;
        return false;
    }
    try {
        // The arguments mean no callback, exceptions on errors and no comments accepted. A parse
        // error throws before the assignment, so document keeps its former content.
        document = nlohmann::json::parse(text, nullptr, true, false);
        // The converter fills fields one after another and may throw midway; the half-filled
        // record is then dropped here instead of reaching the caller.
        T fresh;
        JsonData::FromJson(document, fresh);
        record = std::move(fresh);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

template <typename T>
std::string WriteJsonRecord(const T& record)
{
    // Non-ASCII characters are written as they are rather than escaped, and strict makes invalid
    // UTF-8 throw instead of being replaced or dropped.
    return JsonData::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

template <typename T>
JsonFile<T>::JsonFile(const fs::path& fullPath, PresetBrowserController& owner)
    : mOwner(owner),
      mModel(owner.GetModel()),
      mName(fullPath.stem().string()),
      mPath(PresetBrowserModel::NormalizePath(fullPath, false))
{
    std::error_code error;
    // A missing file parses as a success and so is not damaged. After a failure existence is asked
    // again, so a file that vanished in the meantime does not count as damaged either.
    mDamaged = !ParseJsonFile(mPath, mDocument, mRecord) && fs::exists(mPath, error);
}

template <typename T>
bool JsonFile<T>::ParseJsonFile(const std::string& path, nlohmann::json& document, T& record)
{
    std::error_code missing;
    if (!fs::exists(path, missing))
        return true;
    std::string bytes, error;
    if (!ReadBytes(path, bytes) || !ReadJsonRecord(bytes, document, record, error)) {
        LOG_LOCATED(::ELogLevel::error, kJsonFileCategory, "[INVALID JSON] The json file is not valid ",
                    path);
        return false;
    }
    return true;
}

template <typename T>
bool JsonFile<T>::SerializeJsonFile(const std::string& path, const T& record)
{
    std::string text;
    try {
        // The text is complete before the disk is touched, so a record that cannot be written
        // creates no folders and leaves the old file alone.
        text = WriteJsonRecord(record);
    } catch (const std::exception& exception) {
        LOG_LOCATED(::ELogLevel::error, kJsonFileCategory, "[INVALID JSON] The json data is not valid ", path,
                    exception.what());
        return false;
    }
    std::error_code error;
    // The return value is false for folders that already exist, so only the error code tells a
    // failure.
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error || !WriteFileAtomicallyClearingStale(path, text)) {
        LOG_ERROR(kJsonFileCategory, "Cannot write ", path,
                  (error ? " : " + error.message() : std::string()));
        return false;
    }
    return true;
}

template <typename T>
bool JsonFile<T>::WriteToDatabase()
{
    ScopedTransaction transaction(mModel.GetDatabase());
    // The order matters: a damaged file stops before any row is written, and the commit is reached
    // only when the rows succeeded. Where no transaction was begun there is nothing to commit, and
    // the rows alone decide the result.
    return !mDamaged && WriteRows() && (!transaction.IsBegun() || transaction.Commit());
}

template <typename T>
bool JsonFile<T>::Save(bool withDatabase)
{
    ScopedTransaction transaction(mModel.GetDatabase());
    // Evaluated left to right: failing rows keep the file from being written, and a failing file
    // returns before the commit.
    if (mDamaged || (withDatabase && !WriteRows()) || !SerializeJsonFile(mPath, mRecord))
        return false;
    return !transaction.IsBegun() || transaction.Commit();
}

// The template bodies exist only in this source file, so other sources can link just the record
// types instantiated here; a new record type needs its own lines.
template bool ReadJsonRecord(std::string_view, nlohmann::json&, JsonData::Tag&, std::string&);
template bool ReadJsonRecord(std::string_view, nlohmann::json&, JsonData::Playlist&, std::string&);
template std::string WriteJsonRecord(const JsonData::Tag&);
template std::string WriteJsonRecord(const JsonData::Playlist&);
template class JsonFile<JsonData::Tag>;
template class JsonFile<JsonData::Playlist>;
// Only the parser is instantiated for this type: the whole class would also need a ToJson for it,
// which does not exist.
template bool JsonFile<JsonData::PresetPack>::ParseJsonFile(const std::string&, nlohmann::json&,
                                                            JsonData::PresetPack&);

}  // namespace Velmara::JuceVelmaraLib
