#pragma once

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/core/LockedOwner.h"
#include "tscc/src/Controller/core/ParameterChange.h"

#include <functional>
#include <string>

namespace Velmara::Tessaro {

// Hands one queued change to the state controller, holding the controller's lock for the whole
// record: the model's own write first, the generic write of the base class when the model
// declines. Failures are logged; nothing escapes.
template <typename Controller>
void DeliverToStateController(LockedOwner<Controller>& stateController, const ParameterChangeRecord& record,
                              const std::function<std::string(std::int32_t)>& nameOf)
{
    stateController.With([&](Controller* controller) {
        if (controller == nullptr) {
            LOG_ERROR("param", "No device state controller");
            return;
        }
        bool sent = false;
        try {
            sent = controller->HandleParamChange(record.id, record.value, record.text) ||
                   controller->Controller::ApplyParamChange(record.id, record.value, record.text);
        } catch (...) {
            LOG_ERROR("param", "Unexpected failure in InternalParamChanged");
        }
        if (sent)
            return;
        std::string name = std::to_string(record.id);
        try {
            name = nameOf(record.id);
        } catch (...) {
        }
        LOG_ERROR("param", "Param ", name, " could not be sent to device");
    });
}

}  // namespace Velmara::Tessaro
