#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

// The names of the browser's current results, in their order.
inline std::vector<std::string> ResultNames(JuceVelmaraLib::PresetBrowserController& browser)
{
    std::vector<std::string> names;
    for (const auto& result : browser.GetModel().Results())
        names.push_back(result.preset.name);
    return names;
}

}  // namespace Velmara::Gallery::Testing
