#include "simulator/models/SimBehaviour.h"
#include "simulator/models/Tessaro4Behaviour.h"

namespace Velmara::Simulator {

const SimBehaviour* FindBehaviour(std::string_view model)
{
    static const Tessaro4::Behaviour tessaro4;
    if (model == "TSLoft")
        return &tessaro4;
    return nullptr;
}

}  // namespace Velmara::Simulator
