#pragma once

#include "tscc/src/StateControllers/Tessaro2/RebootPrompts.h"

namespace Velmara::Tessaro {

// The 0xE502 reboot question as a modal JUCE alert window (OK/Cancel, or OK alone).
class JuceRebootPrompt : public TS2::IRebootPrompt {
public:
    bool Ask(const std::string& title, const std::string& message, bool withCancel) override;
};

}  // namespace Velmara::Tessaro
