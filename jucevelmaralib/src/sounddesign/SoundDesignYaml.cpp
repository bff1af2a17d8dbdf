#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

void SoundDesignerModeController::ExportPackToYaml() {}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
