#pragma once

// Test support: a file chooser that answers what the test sets and keeps the requests.

#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Every request gets `answer` (nothing: the user cancelled).
class FakeFileChooser : public IFileChooserPresenter {
public:
    std::optional<std::vector<std::string>> Choose(const FileChooserRequest& request) override
    {
        requests.push_back(request);
        return answer;
    }
    std::optional<std::vector<std::string>> answer;
    std::vector<FileChooserRequest> requests;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
