/*
 * Declares the modal implementation of IUserPrompts, which keeps no state between calls. The
 * message answers with a bool, and the choosers answer with a path, empty when the user chose
 * nothing.
 */
#pragma once

#include "tscc/src/Controller/core/ITessaroView.h"

namespace Velmara::Tessaro {

// The prompts as modal JUCE windows.
class JuceUserPrompts : public IUserPrompts {
public:
    bool ShowMessageWithOk(const std::string& title, const std::string& message, int width,
                           int height) override;
    std::string ChooseFileToOpen(const std::string& title, const std::string& startFolder,
                                 const std::string& pattern) override;
    std::string ChooseFileToSave(const std::string& title, const std::string& startFolder,
                                 const std::string& pattern) override;
};

}  // namespace Velmara::Tessaro
