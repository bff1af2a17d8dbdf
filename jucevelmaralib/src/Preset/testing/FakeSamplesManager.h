#pragma once

// Test support: a samples manager whose answers the test sets, and that records its imports.

#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "declarativecore/ISamplesProvider.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class FakeSamplesManager : public ISamplesManager {
public:
    // Tells its listeners that it goes.
    ~FakeSamplesManager() override
    {
        for (IListener* listener : std::set<IListener*>(listeners))
            listener->OnSamplesManagerDeleted(this);
    }

    // The slot's path is the imported one whatever the status.
    int ImportSample(const std::string& path, int paramId, bool) override
    {
        imports.emplace_back(path, paramId);
        slots[paramId].SetName(path);
        return importStatus;
    }
    int CheckSample(const AudioSample& sample, const std::string&) override
    {
        checked.push_back(sample.GetName());
        return checkStatus;
    }
    AudioSample GetSample(int paramId) const override
    {
        const auto found = slots.find(paramId);
        return found == slots.end() ? AudioSample() : found->second;
    }
    std::vector<int> GetSampleParamIds() const override { return paramIds; }
    void AddListener(IListener* listener) override { listeners.insert(listener); }
    void RemoveListener(IListener* listener) override { listeners.erase(listener); }

    // Sets the slot's path without telling anyone, as a preset load would.
    void Hold(int paramId, const std::string& path) { slots[paramId].SetName(path); }
    // A change made by the manager itself.
    void Announce(int paramId, int status, const std::string& path)
    {
        for (IListener* listener : std::set<IListener*>(listeners))
            listener->OnSampleChanged(paramId, status, path);
    }

    int importStatus = kSuccess;
    int checkStatus = kSuccess;
    std::vector<int> paramIds;
    std::map<int, AudioSample> slots;
    std::vector<std::pair<std::string, int>> imports;  // (path, parameter id)
    std::vector<std::string> checked;                  // the paths of the records checked
    std::set<IListener*> listeners;
};

// A provider over a manager and a folder given by the test.
class FakeSamplesProvider : public DeclarativeUI::ISamplesProvider {
public:
    FakeSamplesProvider(ISamplesManager* manager, std::string folder)
        : mManager(manager), mFolder(std::move(folder))
    {}
    ISamplesManager* GetSamplesManager() const override { return mManager; }
    std::string GetSamplesFolder() const override { return mFolder; }

private:
    ISamplesManager* mManager;
    std::string mFolder;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
