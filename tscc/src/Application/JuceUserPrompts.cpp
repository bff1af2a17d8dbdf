/*
 * Shows messages and file choosers modally and hands the outcome back as plain values: a bool for
 * the message, a full path for a file.
 */
#include "tscc/src/Application/JuceUserPrompts.h"

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::Tessaro {

bool JuceUserPrompts::ShowMessageWithOk(const std::string& title, const std::string& message, int width,
                                        int height)
{
    return JuceVelmaraLib::ShowOkMessage(title, message, width, height);
}

std::string JuceUserPrompts::ChooseFileToOpen(const std::string& title, const std::string& startFolder,
                                              const std::string& pattern)
{
    juce::FileChooser chooser(title, juce::File(startFolder), pattern);
    // The result is read only after the browse call reports a choice; a cancelled chooser gives an
    // empty string.
    return chooser.browseForFileToOpen() ? chooser.getResult().getFullPathName().toStdString()
                                         : std::string();
}

std::string JuceUserPrompts::ChooseFileToSave(const std::string& title, const std::string& startFolder,
                                              const std::string& pattern)
{
    juce::FileChooser chooser(title, juce::File(startFolder), pattern);
    // Passing true makes the chooser warn before an existing file is accepted for overwriting.
    return chooser.browseForFileToSave(true) ? chooser.getResult().getFullPathName().toStdString()
                                             : std::string();
}

}  // namespace Velmara::Tessaro
