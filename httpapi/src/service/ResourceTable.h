#pragma once

#include "httpapi/src/framework/ResourceValue.h"
#include "httpapi/src/framework/Status.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace Velmara::TessaroLib {
class TSDevice;
}

namespace Velmara::httpweld {

class DevicePoller;
class TsStateObserver;

// Reads a resource's current value into out.
using ResourceGetter = std::function<Status(TessaroLib::TSDevice* device, ResourceValue& out)>;
// Applies in; out receives the value echoed to the client. Actions have the same form.
using ResourceSetter =
    std::function<Status(TessaroLib::TSDevice* device, const ResourceValue& in, ResourceValue& out)>;

// The catalogue of one model's resources: getter, setter and actions by resource path, with the
// model's state observer and request budget. Complete before the service serves; read-only after.
class ResourceTable {
public:
    // Sorts after every resource path: the end position of FindChildren.
    static constexpr const char* kSentinel = "}}}}}}}}}}}}}}";

    // The observer (may be null) is owned by the table.
    explicit ResourceTable(std::unique_ptr<TsStateObserver> observer = nullptr);
    ~ResourceTable();
    ResourceTable(const ResourceTable&) = delete;
    ResourceTable& operator=(const ResourceTable&) = delete;

    // Registers the non-empty functions under the path; nothing for an empty path.
    void AddResource(const std::string& path, ResourceGetter getter, ResourceSetter setter);
    // Registers the action under path + "/" + name; nothing when either is empty.
    void AddAction(const std::string& path, const std::string& name, ResourceSetter action);

    // The stored function, or an empty one for an unknown path.
    const ResourceGetter& FindGetter(const std::string& path) const;
    const ResourceSetter& FindSetter(const std::string& path) const;
    const ResourceSetter& FindAction(const std::string& key) const;

    // The first path below prefix + "/", or the sentinel; walk on while paths stay below it.
    std::set<std::string>::const_iterator FindChildren(const std::string& prefix) const;
    const std::set<std::string>& ResourcePaths() const { return mResourcePaths; }

    // Registers "/update/endpoints": a comma-separated path list that subscribes to the observer's
    // changes. Nothing without an observer.
    void AddUpdateEndpoints();
    TsStateObserver* Observer() const { return mObserver.get(); }

    // The model's request budget; null when its requests are not limited.
    DevicePoller* Poller() const { return mPoller.get(); }
    // Replacing the poller stops the previous one.
    void SetPoller(std::unique_ptr<DevicePoller> poller);

private:
    struct Entry {
        ResourceGetter getter;
        ResourceSetter setter;
    };

    std::unordered_map<std::string, Entry> mResources;
    std::unordered_map<std::string, ResourceSetter> mActions;
    std::set<std::string> mResourcePaths{kSentinel};
    std::unique_ptr<TsStateObserver> mObserver;
    std::unique_ptr<DevicePoller> mPoller;
};

}  // namespace Velmara::httpweld
