#include "simulator/models/SimBehaviour.h"
#include "simulator/models/Tessaro2Behaviour.h"
#include "simulator/models/Tessaro4Behaviour.h"
#include "simulator/models/TessaroExBehaviour.h"

namespace Velmara::Simulator {

const SimBehaviour* FindBehaviour(std::string_view model)
{
    static const Tessaro4::Behaviour tessaro4;
    static const TessaroEx::Behaviour tessaroEx;
    static const Tessaro2::Behaviour tessaro2;
    if (model == "TSLoft")
        return &tessaro4;
    if (model == "TSOctavo")
        return &tessaroEx;
    if (model == "TS2")
        return &tessaro2;
    return nullptr;
}

}  // namespace Velmara::Simulator
