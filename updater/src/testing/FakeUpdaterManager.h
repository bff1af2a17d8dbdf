#pragma once

// Test support: an update manager whose product state the test sets.

#include "updater/src/UpdaterManager.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Updater::Testing {

namespace UM = UpdateManager;

// A manager whose product state the test sets; it records the operations it is asked for.
class FakeManager : public IUpdaterManager {
public:
    void AddProduct(const UM::LocalProductInfo& installed) override
    {
        added = installed;
        calls.push_back("add");
    }
    ProductStatus Status(const UM::ProductKey& key) const override
    {
        if (!status || key != UM::ProductKey{"tool", "soft", "0"})
            throw std::out_of_range("invalid map<K, T> key");
        return *status;
    }
    bool LaunchDownload(const UM::ProductKey&, bool force) override
    {
        calls.push_back(force ? "download forced" : "download");
        return acceptDownload;
    }
    bool LaunchInstall(const UM::ProductKey&, bool silent) override
    {
        calls.push_back(silent ? "install silent" : "install");
        return acceptInstall;
    }
    void RefreshProduct(const UM::ProductKey&) override { calls.push_back("refresh"); }
    bool CancelDownload(const UM::ProductKey&) override
    {
        calls.push_back("cancel");
        if (stateAfterCancel)
            Report(*stateAfterCancel);
        return true;
    }
    void Step() override { calls.push_back("step"); }
    void AddListener(UM::IEventListener<UM::ProductChangedEvent>* newListener) override
    {
        listener = newListener;
    }
    void RemoveListener(UM::IEventListener<UM::ProductChangedEvent>* removed) override
    {
        if (listener == removed)
            listener = nullptr;
    }

    // Sets the product's state and tells the listener, as the manager's operations do.
    void Report(UM::ProductState state, double downloadProgress = 0, double installProgress = 0)
    {
        status = ProductStatus{state, downloadProgress, installProgress, {}};
        if (listener != nullptr)
            listener->OnEvent({{"tool", "soft", "0"}});
    }

    std::optional<ProductStatus> status = ProductStatus{UM::ProductState::UpdateNeeded, 0, 0, {}};
    // The state the removal of the download leaves, reported from inside CancelDownload as the
    // manager does; none: no report.
    std::optional<UM::ProductState> stateAfterCancel;
    bool acceptDownload = true;
    bool acceptInstall = true;
    std::vector<std::string> calls;
    UM::LocalProductInfo added;
    UM::IEventListener<UM::ProductChangedEvent>* listener = nullptr;
};

}  // namespace Velmara::Updater::Testing
