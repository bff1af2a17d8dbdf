/*
 * Binds the HTTP routes to their handlers and delivers resource changes as JSON arrays in a buffer
 * of the caller. The constructor registers the routes, fills the converter map and hooks the
 * registry's change signal to a callback that can be set later. That callback carries no data:
 * GetUpdates polls the registry, queues the changes as text and hands out as many as fit. One
 * mutex guards the callback and its context, another the queue and the polling.
 */
#include "httpapi/src/service/TessaroHttpApiV1.h"

#include "httpapi/src/framework/CsvToJsonArray.h"
#include "httpapi/src/framework/JsonValues.h"
#include "httpapi/src/service/RequestParts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include <cctype>

namespace Velmara::httpweld {
namespace {

using Companion::HttpMethod;

// These are keys in the form ConverterKey produces, with "i" for an index. An entry written with a
// digit would never be found, while the sides "l" and "r" of aux are letters and need an entry
// each.
constexpr const char* kCsvArrayPaths[] = {
    "/devices",
    "/clock/source_options",
    "/preset/names",
    "/monitoring/source_options",
    "/monitoring/phones/i/source_options",
    "/output/speakers/source_options",
    "/output/phones/i/source_options",
    "/output/aux/l/source_options",
    "/output/aux/r/source_options",
    "/output/spdif/source_options",
    "/output/adat/i/source_options",
    "/output/loopback/source_options",
    "/input/analog/i/pad_options",
    "/input/analog/i/mode_options",
    "/clock/sample_rate_options",
    "/update/endpoints",
};

// The path with every run of decimal digits replaced by "i".
std::string ConverterKey(const std::string& path)
{
    std::string key;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative char values, which bytes
        // above 127 can be.
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
            key += path[i];
            continue;
        }
        // One "i" stands for the whole run: in "/input/analog/12/pad_options" the "1" adds it and
        // the loop below skips the "2", giving "/input/analog/i/pad_options".
        key += 'i';
        while (i + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[i + 1])))
            ++i;
    }
    return key;
}

}  // namespace

TessaroHttpApiV1::TessaroHttpApiV1(const IDeviceDirectory& devices, StateObserverRegistry::ModelTables models)
    : BaseService("tessarohttpapi_v1"), mRegistry(devices, std::move(models))
{
    AddRoutes();
    for (const char* path : kCsvArrayPaths)
        mConverters.emplace(path, std::make_unique<CsvToJsonArray>());
    // This runs on the thread of a write or on a poller's thread, so it can meet SetUpdateSignal.
    mRegistry.SetChangeSignal([this] {
        // The lock is held through the callback. Once SetUpdateSignal has returned, the former
        // callback and context are no longer in use and the caller may release them.
        std::lock_guard lock(mSignalMutex);
        if (mSignal != nullptr)
            mSignal(mSignalContext);
    });
}

void TessaroHttpApiV1::SetUpdateSignal(UpdateSignal signal, void* context)
{
    // Both fields change under one lock, so a callback is never called with the context of
    // another.
    std::lock_guard lock(mSignalMutex);
    mSignal = signal;
    mSignalContext = context;
}

const Converter* TessaroHttpApiV1::FindConverter(const std::string& path) const
{
    // Paths that differ only in their index share one converter; an unlisted path gives null.
    const auto found = mConverters.find(ConverterKey(path));
    return found != mConverters.end() ? found->second.get() : nullptr;
}

// On entry *length is the buffer's capacity. On return it is the number of bytes written, without
// a terminating zero; 0 when there is nothing to deliver or an exception occurred; or, when
// negative, the size needed for the first change.
void TessaroHttpApiV1::GetUpdates(char* buffer, std::int32_t* length)
{
    try {
        // The registry lets only one thread at a time take updates, and this lock ensures it along
        // with guarding the queue.
        std::lock_guard lock(mUpdatesMutex);
        // New changes go behind those left from earlier calls, so the order of delivery is the
        // order of arrival.
        for (const auto& [path, value] : mRegistry.TakeUpdates()) {
            nlohmann::json change = {{"key", path}, {"value", nullptr}};
            ValueToJson(change["value"], value, nullptr);
            mPendingUpdates.push_back(ToJsonText(change));
        }
        if (mPendingUpdates.empty()) {
            *length = 0;
            return;
        }
        // A negative length counts as no room; cast directly, it would become a huge capacity.
        const std::size_t capacity = static_cast<std::size_t>(std::max<std::int32_t>(*length, 0));
        std::string text = "[";
        std::size_t taken = 0;
        for (const std::string& change : mPendingUpdates) {
            // Counts the comma, if one is due, and the closing bracket. With capacity 20 and
            // changes of 8 bytes, the first needs 10 and the second 19; a third would need 28, so
            // two are sent as 19 bytes.
            if (text.size() + (taken != 0 ? 1 : 0) + change.size() + 1 > capacity)
                break;
            text += (taken++ != 0 ? "," : "") + change;
        }
        // Not even one change fits. For one of 30 bytes the answer is -32, brackets included, and
        // it stays queued, so a repeated call with 32 bytes receives it.
        if (taken == 0) {
            *length = -static_cast<std::int32_t>(mPendingUpdates.front().size() + 2);
            return;
        }
        text += ']';
        std::memcpy(buffer, text.data(), text.size());
        *length = static_cast<std::int32_t>(text.size());
        // Changes leave the queue only after they were copied; the rest wait for the next call.
        mPendingUpdates.erase(mPendingUpdates.begin(),
                              mPendingUpdates.begin() + static_cast<std::ptrdiff_t>(taken));
    } catch (...) {
        *length = 0;
    }
}

void TessaroHttpApiV1::AddRoute(HttpMethod method, const std::string& path, RouteHandler handler)
{
    // Routes are registered with the version prefix, while the tables know resource paths without
    // it.
    AddServant(method, "/api/v" + std::to_string(kVersion) + path, handler);
}

// Routes of one method match in registration order: "/monitoring/phones" comes before
// "/monitoring/:param".
void TessaroHttpApiV1::AddRoutes()
{
    constexpr auto Get = HttpMethod::Get;
    constexpr auto Put = HttpMethod::Put;
    constexpr auto Post = HttpMethod::Post;
    constexpr auto Options = HttpMethod::Options;
    // The order of the rows is the order of registration, so a new fixed path belongs above any
    // parameter route of the same method that would also match it. "/preset" has its own POST
    // handler, while the other POST rows use PostResources or PostAction.
    const struct {
        HttpMethod method;
        const char* path;
        RouteHandler handler;
    } routes[] = {
        {Get, "/devices", GetResource},
        {Get, "/version", GetResource},
        {Post, "/update", PostResources},
        {Options, "/update", OptionsGetPost},
        {Get, "/monitoring", GetCollection},
        {Post, "/monitoring", PostResources},
        {Put, "/monitoring", PutResource},
        {Options, "/monitoring", OptionsGetPutPost},
        {Get, "/monitoring/phones", GetCollection},
        {Get, "/monitoring/:param", GetResource},
        {Post, "/monitoring/volume", PostAction},
        {Options, "/monitoring/volume", OptionsGetPost},
        {Get, "/monitoring/phones/:index", GetCollection},
        {Post, "/monitoring/phones", PostResources},
        {Options, "/monitoring/phones", OptionsGetPost},
        {Get, "/monitoring/phones/:index/:param", GetResource},
        {Put, "/monitoring/phones/:index", PutResource},
        {Post, "/monitoring/phones/:index", PostResources},
        {Post, "/monitoring/phones/:index/volume", PostAction},
        {Options, "/monitoring/phones/:index", OptionsGetPutPost},
        {Get, "/clock/:param", GetResource},
        {Get, "/clock", GetCollection},
        {Post, "/clock", PostResources},
        {Put, "/clock", PutResource},
        {Options, "/clock", OptionsGetPutPost},
        {Get, "/preset/:param", GetResource},
        {Get, "/preset", GetCollection},
        {Post, "/preset", PostPreset},
        {Put, "/preset", PutResource},
        {Options, "/preset", OptionsGetPutPost},
        {Get, "/output", GetCollection},
        {Post, "/output", PostResources},
        {Options, "/output", OptionsGetPost},
        {Get, "/output/analog", GetCollection},
        {Get, "/output/analog/:index", GetCollection},
        {Post, "/output/analog", PostResources},
        {Options, "/output/analog", OptionsGetPost},
        {Get, "/output/analog/:index/:param", GetResource},
        {Put, "/output/analog/:index", PutResource},
        {Post, "/output/analog/:index", PostResources},
        {Options, "/output/analog/:index", OptionsGetPutPost},
        {Post, "/output/analog/:index/volume", PostAction},
        {Get, "/output/aux", GetCollection},
        {Get, "/output/aux/:side", GetCollection},
        {Post, "/output/aux", PostResources},
        {Options, "/output/aux", OptionsGetPost},
        {Get, "/output/aux/:side/:param", GetResource},
        {Put, "/output/aux/:side", PutResource},
        {Post, "/output/aux/:side", PostResources},
        {Post, "/output/aux/:side/volume", PostAction},
        {Options, "/output/aux/:side", OptionsGetPutPost},
        {Get, "/output/adat", GetCollection},
        {Options, "/output/adat", OptionsGetPost},
        {Post, "/output/adat", PostResources},
        {Get, "/output/adat/:index", GetCollection},
        {Get, "/output/adat/:index/:param", GetResource},
        {Put, "/output/adat/:index", PutResource},
        {Post, "/output/adat/:index", PostResources},
        {Options, "/output/adat/:index", OptionsGetPutPost},
        {Get, "/output/spdif", GetCollection},
        {Options, "/output/spdif", OptionsGetPutPost},
        {Get, "/output/spdif/:param", GetResource},
        {Put, "/output/spdif", PutResource},
        {Post, "/output/spdif", PostResources},
        {Get, "/output/loopback", GetCollection},
        {Options, "/output/loopback", OptionsGetPutPost},
        {Get, "/output/loopback/:param", GetResource},
        {Put, "/output/loopback", PutResource},
        {Post, "/output/loopback", PostResources},
        {Get, "/input", GetCollection},
        {Post, "/input", PostResources},
        {Options, "/input", OptionsGetPost},
        {Get, "/input/analog", GetCollection},
        {Get, "/input/analog/:index", GetCollection},
        {Post, "/input/analog", PostResources},
        {Options, "/input/analog", OptionsGetPost},
        {Get, "/input/analog/:index/:param", GetResource},
        {Post, "/input/analog/:index/gain", PostAction},
        {Options, "/input/analog/:index/gain", OptionsGetPutPost},
        {Post, "/input/analog/:index", PostResources},
        {Put, "/input/analog/:index", PutResource},
        {Options, "/input/analog/:index", OptionsGetPutPost},
    };
    for (const auto& route : routes)
        AddRoute(route.method, route.path, route.handler);
}

}  // namespace Velmara::httpweld
