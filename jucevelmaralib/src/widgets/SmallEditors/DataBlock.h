#pragma once

#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IViewControlled;
struct ParametersAttributes;
}  // namespace DeclarativeUI

// Writes the bytes as the block of a data parameter, without notification of the source.
// The element's parameter list: its "multiple_params", else its "param" alone, else none.
std::vector<int> ParamIdsOf(const DeclarativeUI::ParametersAttributes& attributes);

void WriteDataBlock(DeclarativeUI::IViewControlled& view, int paramId,
                    const std::vector<std::uint8_t>& bytes);

}  // namespace Velmara::JuceVelmaraLib
