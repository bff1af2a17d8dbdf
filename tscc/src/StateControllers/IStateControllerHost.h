#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
    // Stores the value at once on the calling thread, then routes the change; doNotApply keeps it
    // away from the device.
    virtual void SetParameterValue(float value, std::int32_t id, const std::string& text,
                                   bool doNotApply) = 0;
    // True while a device preset import runs.
    virtual bool IsPresetImportRunning() const = 0;
    virtual bool CallInGuiThread(const std::function<bool()>& call) = 0;
};

}  // namespace Velmara::Tessaro
