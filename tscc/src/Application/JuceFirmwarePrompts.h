/*
 * Declares the modal implementation of IFirmwarePrompts: two questions answer with a
 * FirmwarePromptAnswer, one with a plain bool. It holds no state of its own, so a temporary object
 * is enough to ask.
 */
#pragma once

#include "tscc/src/Controller/core/FirmwarePrompts.h"

namespace Velmara::Tessaro {

// The firmware and software-update questions as modal JUCE windows.
class JuceFirmwarePrompts : public IFirmwarePrompts {
public:
    FirmwarePromptAnswer AskFirmwareUpdate(const std::string& title, const std::string& message) override;
    FirmwarePromptAnswer AskOutdatedFirmwareUpdate(const std::string& title,
                                                   const std::string& message) override;
    bool AskSoftwareUpdate(const std::string& title, const std::string& message) override;
    void ShowFailure(const std::string& title, const std::string& message) override;
};

}  // namespace Velmara::Tessaro
