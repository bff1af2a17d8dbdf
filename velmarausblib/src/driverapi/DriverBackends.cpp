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

std::optional<std::string> FirstWord(std::istream& stream)
{
    std::string line;
    while (std::getline(stream, line)) {
        const auto begin = line.find_first_not_of(" \t\r");
        if (begin == std::string::npos || line[begin] == '#')
            continue;
        const auto end = line.find_first_of(" \t\r#", begin);
        return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    }
    return std::nullopt;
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
    if (const char* variable = std::getenv(EnvironmentVariable); variable && *variable)
        return std::string(variable);
    if (const std::optional<std::string> folder = Platform::FindFolder(Platform::Folder::UserConfig)) {
        std::ifstream file(std::filesystem::path(*folder) / RegistryFileName);
        if (file)
            if (std::optional<std::string> name = FirstWord(file))
                return name;
    }
    return std::nullopt;
}

DriverStatus DriverBackends::Load(DriverBackend& backend)
{
    const std::optional<std::string> name = SelectedName();
    if (!name)
        return ErrorFileNotFound;
    DriverBackendFactory factory;
    {
        Table& table = GetTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        const auto found = table.factories.find(*name);
        if (found == table.factories.end()) {
            LOG_ERROR("init", "Unknown driver back end \"", *name, "\"");
            return ErrorFileNotFound;
        }
        factory = found->second;
    }
    DriverBackend loaded;
    try {
        loaded = factory();
    } catch (const DriverBackendError& error) {
        LOG_ERROR("init", "Driver back end \"", *name, "\" cannot start: ", error.what());
        throw;
    } catch (const std::exception& error) {
        LOG_ERROR("init", "Driver back end \"", *name, "\" failed to load: ", error.what());
        return ErrorLoadFailed;
    }
    if (!loaded.api)
        return ErrorLoadFailed;
    if (!loaded.api->CheckApiVersion(5, 8))
        return DriverCode::ApiVersionMismatch;
    backend = std::move(loaded);
    return DriverCode::Success;
}

}  // namespace Velmara::USB
