#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

// The preset manager as the browser controller's host: its mode, its current preset and parts,
// its usage events; a factory preset is one whose file lies in the factory bank. Not owned; the
// manager outlives it.
class PresetManagerBrowserHost : public IPresetBrowserHost {
public:
    explicit PresetManagerBrowserHost(IPresetManager& manager) : mManager(manager) {}

    bool IsSoundDesignMode() override;
    bool IsFactoryPreset(const PresetDataId& id) override;
    // A value that is a JSON text travels parsed, any other as a JSON string.
    void ReportEvent(const std::string& category, const std::string& action, const std::string& value,
                     bool flag) override;
    PresetDataId GetCurrentPresetId() override;
    std::vector<PresetDataId> GetPartIdentities() override;
    void AdjustProductIds(std::vector<std::int64_t>&) override {}
    // A load request to the manager's preset loader for the manager's product.
    void LoadPresetFile(const std::string& path, int part) override;
    // The manager's current values of the part under the identity, written and listed.
    bool SaveCurrentPresetAs(const PresetDataId& id, int part) override;
    void SetCurrentPresetFavorite(bool favorite) override;
    bool CanDeleteFactoryPresets() override;

private:
    IPresetManager& mManager;
};

}  // namespace Velmara::JuceVelmaraLib
