/*
 * Finds the behaviour for a model name by exact, case-sensitive comparison.
 */
#include "simulator/models/Rack16Behaviour.h"
#include "simulator/models/SimBehaviour.h"
#include "simulator/models/Tessaro2Behaviour.h"
#include "simulator/models/Tessaro4Behaviour.h"
#include "simulator/models/TessaroExBehaviour.h"

namespace Velmara::Simulator {

const SimBehaviour* FindBehaviour(std::string_view model)
{
    // Being static, the objects outlive the call, so the pointer returned stays valid and is the
    // same for every unit of the model. Nothing that belongs to one unit may be kept in them.
    static const MemBehaviour tessaro4(Tessaro4::WriteMem, Tessaro4::ReadMem);
    static const MemBehaviour tessaroEx(TessaroEx::WriteMem, TessaroEx::ReadMem);
    static const MemBehaviour tessaro2(Tessaro2::WriteMem, Tessaro2::ReadMem);
    static const Rack16::RackBehaviour rack16;
    if (model == "TSLoft")
        return &tessaro4;
    if (model == "TSOctavo")
        return &tessaroEx;
    if (model == "TS2")
        return &tessaro2;
    if (model == "TSRack16")
        return &rack16;
    return nullptr;
}

}  // namespace Velmara::Simulator
