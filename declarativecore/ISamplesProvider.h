#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {
class ISamplesManager;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// What the program gives the widgets of samples: its samples manager and the sample root folder.
class ISamplesProvider {
public:
    virtual ~ISamplesProvider() = default;
    // Not owned; null when the program has none.
    virtual ISamplesManager* GetSamplesManager() const = 0;
    // The sample root folder, '/'-separated, without a trailing separator; empty when unknown.
    virtual std::string GetSamplesFolder() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
