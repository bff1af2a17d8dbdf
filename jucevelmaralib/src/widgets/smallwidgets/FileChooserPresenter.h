#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What a file chooser is asked for. A save chooser asks before it overwrites a file, and its start
// may name the file it suggests.
struct FileChooserRequest {
    enum class Mode { file, files, folder, save };
    Mode mode = Mode::file;
    std::string title;
    std::string startFolder;
    std::string wildcard = "*";
};

// Shows a file chooser and returns the chosen paths; nothing when the user cancels. Tests replace
// it.
class IFileChooserPresenter {
public:
    virtual ~IFileChooserPresenter() = default;
    virtual std::optional<std::vector<std::string>> Choose(const FileChooserRequest& request) = 0;
};

// The system's native chooser through JUCE, opened modally.
class JuceFileChooserPresenter : public IFileChooserPresenter {
public:
    std::optional<std::vector<std::string>> Choose(const FileChooserRequest& request) override;
};

}  // namespace Velmara::JuceVelmaraLib
