#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {

// What a state controller asks of the application controller that owns it.
class IStateControllerHost {
public:
    virtual ~IStateControllerHost() = default;

    // Stores the value on the GUI thread (posted unless called there); with doNotApply the value
    // is only stored and shown, never sent back to the device. Throws std::out_of_range for an
    // unknown id.
    virtual bool SetParameterInGuiThread(std::int32_t id, const std::string& text, bool doNotApply,
                                         float value) = 0;
    // Stores float values together in one call on the GUI thread, without applying them. Like a
    // single value, a device parameter's value posted before a switch to another unit is dropped.
    virtual bool SetParametersInGuiThread(std::vector<std::pair<std::int32_t, float>> values)
    {
        return CallInGuiThread([this, values = std::move(values)] {
            for (const auto& [id, value] : values)
                SetParameterInGuiThread(id, "", true, value);
            return true;
        });
    }
    // Stores the value at once on the calling thread, then routes the change; doNotApply keeps it
    // away from the device.
    virtual void SetParameterValue(float value, std::int32_t id, const std::string& text,
                                   bool doNotApply) = 0;
    // True while a device preset import runs.
    virtual bool IsPresetImportRunning() const = 0;
    virtual bool CallInGuiThread(const std::function<bool()>& call) = 0;
};

}  // namespace Velmara::Tessaro
