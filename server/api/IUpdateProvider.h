#pragma once

#include <cstdint>

// Pending device changes of the API service, reached by a run-time cast of its IService.
class IUpdateProvider {
public:
    // On entry length holds the buffer's capacity. On return: 0 nothing pending (buffer
    // untouched); negative: not even one change fits, minus the capacity it needs (buffer
    // untouched, nothing consumed); else the number of bytes of JSON copied, without a terminating
    // zero. Changes that did not fit stay pending for the next call.
    virtual void GetUpdates(char* buffer, std::int32_t* length) = 0;

    // Called with its context when changes may be pending: right after a write or an action
    // through the API was applied, and once per polling period of the unit the changes come from.
    // It runs on the service's threads and must return quickly. Null stops the calls; the setter
    // returns once no call is under way.
    using UpdateSignal = void (*)(void* context);
    virtual void SetUpdateSignal(UpdateSignal signal, void* context) = 0;

protected:
    ~IUpdateProvider() = default;
};
