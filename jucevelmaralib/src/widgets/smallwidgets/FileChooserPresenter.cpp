/*
 * Translates a request into a JUCE file chooser, waits for the user's answer and returns the
 * picked paths as plain strings.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

std::optional<std::vector<std::string>> JuceFileChooserPresenter::Choose(const FileChooserRequest& request)
{
    // The texts are converted explicitly as UTF-8, because a juce::String made directly from a
    // char pointer expects plain ASCII. The last argument asks for the system's own dialog.
    juce::FileChooser chooser(juce::String::fromUTF8(request.title.c_str()),
                              juce::File(juce::String::fromUTF8(request.startFolder.c_str())),
                              juce::String::fromUTF8(request.wildcard.c_str()), true);
    bool chosen = false;
    switch (request.mode) {
        case FileChooserRequest::Mode::file:
            chosen = chooser.browseForFileToOpen();
            break;
        case FileChooserRequest::Mode::files:
            chosen = chooser.browseForMultipleFilesToOpen();
            break;
        case FileChooserRequest::Mode::folder:
            chosen = chooser.browseForDirectory();
            break;
        case FileChooserRequest::Mode::save:
            // The argument turns on the question before an existing file is overwritten.
            chosen = chooser.browseForFileToSave(true);
            break;
    }
    // A cancel gives no list at all, which callers can tell from a list of paths.
    if (!chosen)
        return std::nullopt;
    std::vector<std::string> paths;
    for (const juce::File& file : chooser.getResults())
        paths.push_back(file.getFullPathName().toStdString());
    return paths;
}

}  // namespace Velmara::JuceVelmaraLib
