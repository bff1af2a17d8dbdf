#pragma once

#include "httpapi/src/service/TsStateObserver.h"

namespace Velmara::httpweld {

// The updates of the 0xE504 model; the monitoring volume is that of the selected speaker set.
class TsLoftStateObserver final : public TsStateObserver {
public:
    explicit TsLoftStateObserver(Clock clock = nullptr);

protected:
    ResourceValue ReadSpecialValue(TessaroLib::TSDevice& device, const ParamDescriptor& descriptor,
                                   ParamCache& cache) override;
};

}  // namespace Velmara::httpweld
