#pragma once

#include "tscc/src/StateControllers/IStateControllerHost.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {

// The meter values one read of the unit changed, the last value of each parameter, posted to the
// GUI thread together: one message per read instead of one per meter.
class MeterBatch {
public:
    void Set(std::int32_t id, float value)
    {
        const auto entry =
            std::find_if(mValues.begin(), mValues.end(),
                         [id](const std::pair<std::int32_t, float>& pending) { return pending.first == id; });
        if (entry == mValues.end())
            mValues.emplace_back(id, value);
        else
            entry->second = value;
    }

    // One call on the GUI thread stores them all. It holds the host only: the controller may be gone
    // by the time it runs.
    void Post(IStateControllerHost& host) &&
    {
        if (!mValues.empty())
            host.SetParametersInGuiThread(std::move(mValues));
    }

private:
    std::vector<std::pair<std::int32_t, float>> mValues;
};

}  // namespace Velmara::Tessaro
