/*
 * Keeps the getters, setters and actions in hash maps by path, and beside them a sorted set of
 * resource paths that makes prefix walks possible. Registration fills maps and set; lookups return
 * references into the maps or to a shared empty function, so a caller tests the result before
 * calling it.
 */
#include "httpapi/src/service/ResourceTable.h"

#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/TsStateObserver.h"

namespace Velmara::httpweld {
namespace {

// Lookups return by reference, so a miss needs an object that outlives the call.
const ResourceGetter kNoGetter;
const ResourceSetter kNoSetter;

}  // namespace

ResourceTable::ResourceTable(std::unique_ptr<TsStateObserver> observer) : mObserver(std::move(observer)) {}

// The poller goes first: its thread may still run setters of the table.
ResourceTable::~ResourceTable()
{
    mPoller.reset();
}

void ResourceTable::AddUpdateEndpoints()
{
    if (!mObserver)
        return;
    // The raw observer pointer stays usable because this table owns the observer too. With no
    // getter, a read of this path finds only a setter.
    AddResource(
        "/update/endpoints", nullptr,
        [observer = mObserver.get()](TessaroLib::TSDevice*, const ResourceValue& in, ResourceValue& out) {
            const auto* list = std::get_if<std::string>(&in);
            if (list == nullptr)
                return Status::UnexpectedError;
            std::string accepted = *list;
            if (!observer->Subscribe(accepted))
                return Status::UnexpectedError;
            out = accepted;
            return Status::Ok;
        });
}

void ResourceTable::SetPoller(std::unique_ptr<DevicePoller> poller)
{
    mPoller = std::move(poller);
}

void ResourceTable::AddResource(const std::string& path, ResourceGetter getter, ResourceSetter setter)
{
    if (path.empty())
        return;
    mResourcePaths.insert(path);
    // Registering a path again merges: a getter added first survives a later call that brings only
    // a setter.
    Entry& entry = mResources[path];
    if (getter)
        entry.getter = std::move(getter);
    if (setter)
        entry.setter = std::move(setter);
}

void ResourceTable::AddAction(const std::string& path, const std::string& name, ResourceSetter action)
{
    if (path.empty() || name.empty())
        return;
    // Actions stay out of mResourcePaths, so a walk over child paths does not meet them.
    mActions[path + "/" + name] = std::move(action);
}

const ResourceGetter& ResourceTable::FindGetter(const std::string& path) const
{
    const auto found = mResources.find(path);
    return found != mResources.end() ? found->second.getter : kNoGetter;
}

const ResourceSetter& ResourceTable::FindSetter(const std::string& path) const
{
    const auto found = mResources.find(path);
    return found != mResources.end() ? found->second.setter : kNoSetter;
}

const ResourceSetter& ResourceTable::FindAction(const std::string& key) const
{
    const auto found = mActions.find(key);
    return found != mActions.end() ? found->second : kNoSetter;
}

std::set<std::string>::const_iterator ResourceTable::FindChildren(const std::string& prefix) const
{
    // The slash keeps siblings apart: "/output/analog/1" must not match
    // "/output/analog/10/volume".
    const std::string below = prefix + "/";
    const auto first = mResourcePaths.lower_bound(below);
    if (first != mResourcePaths.end() && first->starts_with(below))
        return first;
    // The set holds the sentinel from construction, so the result can be dereferenced.
    return mResourcePaths.find(kSentinel);
}

}  // namespace Velmara::httpweld
