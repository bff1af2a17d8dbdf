#pragma once

// Test support: a state controller without a model of its own.

#include "tscc/src/StateControllers/SilentStateController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

// Ignores every notification of the unit and handles no write of its own; tests derive from it
// and override what they watch.
class QuietStateController : public SilentStateController {
public:
    using SilentStateController::SilentStateController;

    void RefreshAll() override {}
    bool HandleParamChange(std::int32_t, float, const std::string&) override { return false; }
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>&) override {}
};

}  // namespace Velmara::Tessaro::Testing
