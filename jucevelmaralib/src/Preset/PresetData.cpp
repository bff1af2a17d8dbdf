#include "jucevelmaralib/src/Preset/PresetData.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

PresetDataId::PresetDataId(std::string bank_, std::string name_, std::string type_,
                           std::string soundDesigner_)
    : name(std::move(name_)),
      bank(std::move(bank_)),
      soundDesigner(std::move(soundDesigner_)),
      type(std::move(type_))
{}

}  // namespace Velmara::JuceVelmaraLib
