#pragma once

#include "httpapi/src/service/TsStateObserver.h"

namespace Velmara::httpweld {

// The updates of the rack: the immersive word (1, 78) is read once per poll, and dim, mute, clock
// sync, the preset name and the reference-level match are computed from several words.
class TsRack16StateObserver final : public TsStateObserver {
public:
    explicit TsRack16StateObserver(Clock clock = nullptr);

protected:
    void ReadState(TessaroLib::TSDevice& device, ParamCache& cache) override;
    ResourceValue ReadSpecialValue(TessaroLib::TSDevice& device, const ParamDescriptor& descriptor,
                                   ParamCache& cache) override;
};

}  // namespace Velmara::httpweld
