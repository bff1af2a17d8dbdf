/*
 * Looks a product up in a short fixed table of those that get the audio interface kind besides the
 * discovered ones; others yield None.
 */
#include "velmarausblib/src/devices/ProductIds.h"

#include <unordered_map>

namespace Velmara::TessaroLib {

USB::InterfaceKind ForcedInterfaceKindOf(std::uint16_t productId)
{
    static const std::unordered_map<std::uint16_t, USB::InterfaceKind> forced{
        {ProductId::TSEX, USB::InterfaceKind::Audio},
        {ProductId::TSSSComm, USB::InterfaceKind::Audio},
    };
    const auto found = forced.find(productId);
    return found == forced.end() ? USB::InterfaceKind::None : found->second;
}

}  // namespace Velmara::TessaroLib
