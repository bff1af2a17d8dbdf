/*
 * Turns an element's parameter attributes into a plain id list and writes raw bytes to a data
 * parameter.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/IParameterController.h"

namespace Velmara::JuceVelmaraLib {

std::vector<int> ParamIdsOf(const DeclarativeUI::ParametersAttributes& attributes)
{
    // A non-empty list wins over the single id; a negative single id means that none was given.
    if (!attributes.paramIds.empty())
        return attributes.paramIds;
    return attributes.paramId >= 0 ? std::vector<int>{attributes.paramId} : std::vector<int>{};
}

void WriteDataBlock(DeclarativeUI::IViewControlled& view, int paramId, const std::vector<std::uint8_t>& bytes)
{
    // Bytes travel as text with an explicit length, since they may contain zeros and have no
    // terminator.
    ParameterValueRecord record;
    record.isText = true;
    record.text = reinterpret_cast<const char*>(bytes.data());
    record.textLength = bytes.size();
    view.SetParamValueWithSource(paramId, record, false);
}

}  // namespace Velmara::JuceVelmaraLib
