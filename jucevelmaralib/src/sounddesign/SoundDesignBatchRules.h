#pragma once

#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <string>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// What differs between the batch edits: their messages, whether a cancel stops them, what a
// preset that cannot be read does, how a changed preset is stored and which presets count as done.
struct SoundDesignerModeController::BatchRules {
    enum class Progress { None, EveryPreset, StoredOnly };
    std::string startMessage;  // none when empty
    bool startBeforeList = false;
    bool cancellable = false;
    bool stopOnLoadFailure = false;  // else the preset is skipped
    bool writeInPlace = false;       // else saved through the preset manager
    Progress progress = Progress::EveryPreset;
    std::string endMessage;  // none when empty
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
