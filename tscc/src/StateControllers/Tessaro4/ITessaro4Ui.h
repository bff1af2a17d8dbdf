#pragma once

#include <string>

namespace Velmara::Tessaro::TS4 {

// The components of the device's user interface that the 0xE504 controller looks at; a missing
// component is ignored.
class ITessaro4Ui {
public:
    virtual ~ITessaro4Ui() = default;
    virtual bool IsComponentShowing(const std::string& name) = 0;
    virtual void SetComponentEnabled(const std::string& name, bool enabled) = 0;
    // The settings window's two lowest flag bits: cleared while the firmware is outdated, set
    // again (and the window hidden and shown once more) when it is up to date.
    virtual void SetSettingsWindowFlags(bool set) = 0;
};

}  // namespace Velmara::Tessaro::TS4
