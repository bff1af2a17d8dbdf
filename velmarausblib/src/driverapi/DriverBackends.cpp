#include "velmarausblib/src/driverapi/DriverBackends.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace Velmara::USB {

namespace {

struct Table {
    std::mutex mutex;
    std::map<std::string, DriverBackendFactory> factories;
};

Table& GetTable()
{
    static Table table;
    return table;
}

// The words of a line up to a comment.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::optional<std::filesystem::path> RegistryFile()
{
    const std::optional<std::string> folder =
        ::Velmara::Platform::FindFolder(::Velmara::Platform::Folder::UserConfig);
    if (!folder)
        return std::nullopt;
    return std::filesystem::path(*folder) / DriverBackends::RegistryFileName;
}

std::string RegistryFileText()
{
    const std::optional<std::filesystem::path> path = RegistryFile();
    return path ? path->string() : std::string(DriverBackends::RegistryFileName);
}

// The registry's words and where they come from (the variable's name or the file's path); no
// words when nothing is selected.
struct RegistrySelection {
    std::vector<std::string> words;
    std::string source;
};

RegistrySelection ReadSelection()
{
    if (const char* variable = std::getenv(DriverBackends::EnvironmentVariable); variable && *variable)
        return {Words(variable), DriverBackends::EnvironmentVariable};
    if (const std::optional<std::filesystem::path> path = RegistryFile()) {
        std::ifstream file(*path);
        for (std::string line; std::getline(file, line);)
            if (std::vector<std::string> words = Words(line); !words.empty())
                return {std::move(words), path->string()};
    }
    return {};
}

std::string NothingSelectedText()
{
    return "No driver back end is set. Write sim (simulated units) or libusb (real units) into " +
           RegistryFileText() + ", or set " + DriverBackends::EnvironmentVariable + ".";
}

std::string KnownNames(const Table& table)
{
    std::string names;
    for (const auto& [name, factory] : table.factories)
        names += (names.empty() ? "" : " or ") + name;
    return names;
}

std::string UnknownNameText(const RegistrySelection& selection, const Table& table)
{
    const std::string unknown = "The driver back end \"" + selection.words.front() + "\" that " +
                                selection.source + " names is unknown: ";
    if (selection.source == DriverBackends::EnvironmentVariable)
        return unknown + "set it to " + KnownNames(table) + ".";
    return unknown + "write " + KnownNames(table) + " there, or set " + DriverBackends::EnvironmentVariable +
           ".";
}

void SetFailure(std::string* failure, std::string text)
{
    if (failure)
        *failure = std::move(text);
}

}  // namespace

void DriverBackends::Register(const std::string& name, DriverBackendFactory factory)
{
    Table& table = GetTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.factories[name] = std::move(factory);
}

void DriverBackends::Unregister(const std::string& name)
{
    Table& table = GetTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.factories.erase(name);
}

std::optional<std::string> DriverBackends::SelectedName()
{
    std::vector<std::string> words = ReadSelection().words;
    if (words.empty())
        return std::nullopt;
    return std::move(words.front());
}

std::vector<std::string> DriverBackends::SelectedOptions()
{
    std::vector<std::string> words = ReadSelection().words;
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

DriverStatus DriverBackends::Load(DriverBackend& backend, std::string* failure)
{
    const RegistrySelection selection = ReadSelection();
    if (selection.words.empty()) {
        SetFailure(failure, NothingSelectedText());
        return ErrorFileNotFound;
    }
    const std::string& name = selection.words.front();
    DriverBackendFactory factory;
    {
        Table& table = GetTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        const auto found = table.factories.find(name);
        if (found == table.factories.end()) {
            SetFailure(failure, UnknownNameText(selection, table));
            return ErrorFileNotFound;
        }
        factory = found->second;
    }
    const std::string failed = "The driver back end \"" + name + "\" ";
    DriverBackend loaded;
    try {
        loaded = factory();
    } catch (const DriverBackendError& error) {
        LOG_ERROR("init", "Driver back end \"", name, "\" cannot start: ", error.what());
        throw;
    } catch (const std::exception& error) {
        SetFailure(failure, failed + "cannot be loaded: " + error.what());
        return ErrorLoadFailed;
    }
    if (!loaded.api) {
        SetFailure(failure, failed + "cannot be loaded.");
        return ErrorLoadFailed;
    }
    if (!loaded.api->CheckApiVersion(5, 8)) {
        SetFailure(failure, failed + "does not support driver API 5.8.");
        return DriverCode::ApiVersionMismatch;
    }
    backend = std::move(loaded);
    return DriverCode::Success;
}

}  // namespace Velmara::USB
