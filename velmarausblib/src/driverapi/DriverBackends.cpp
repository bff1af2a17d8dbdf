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

std::vector<std::string> SelectedWords()
{
    if (const char* variable = std::getenv(DriverBackends::EnvironmentVariable); variable && *variable)
        return Words(variable);
    if (const std::optional<std::filesystem::path> path = RegistryFile()) {
        std::ifstream file(*path);
        for (std::string line; std::getline(file, line);)
            if (std::vector<std::string> words = Words(line); !words.empty())
                return words;
    }
    return {};
}

std::string NothingSelectedText()
{
    const std::optional<std::filesystem::path> path = RegistryFile();
    return std::string("No USB back end is chosen. For real units, install libusb (sudo apt install "
                       "libusb-1.0-0), then set TESSARO_DRIVER=libusb or write libusb in ") +
           (path ? path->string() : std::string(DriverBackends::RegistryFileName)) +
           "; \"sim\" runs the simulated units instead.";
}

std::string KnownNames(const Table& table)
{
    std::string names;
    for (const auto& [name, factory] : table.factories)
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return names;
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
    std::vector<std::string> words = SelectedWords();
    if (words.empty())
        return std::nullopt;
    return std::move(words.front());
}

std::vector<std::string> DriverBackends::SelectedOptions()
{
    std::vector<std::string> words = SelectedWords();
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

DriverStatus DriverBackends::Load(DriverBackend& backend, std::string* failure)
{
    const std::optional<std::string> name = SelectedName();
    if (!name) {
        SetFailure(failure, NothingSelectedText());
        return ErrorFileNotFound;
    }
    DriverBackendFactory factory;
    {
        Table& table = GetTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        const auto found = table.factories.find(*name);
        if (found == table.factories.end()) {
            LOG_ERROR("init", "Unknown driver back end \"", *name, "\"");
            SetFailure(failure, "The USB back end \"" + *name +
                                    "\" is not part of this program; choose one of " + KnownNames(table) +
                                    ".");
            return ErrorFileNotFound;
        }
        factory = found->second;
    }
    const std::string failed = "The USB back end \"" + *name + "\" ";
    DriverBackend loaded;
    try {
        loaded = factory();
    } catch (const DriverBackendError& error) {
        LOG_ERROR("init", "Driver back end \"", *name, "\" cannot start: ", error.what());
        throw;
    } catch (const std::exception& error) {
        LOG_ERROR("init", "Driver back end \"", *name, "\" failed to load: ", error.what());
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
