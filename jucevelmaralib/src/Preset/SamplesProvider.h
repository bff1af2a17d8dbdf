#pragma once

#include "declarativecore/ISamplesProvider.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The program's samples: the given manager (none by default) and the user data folder's "Samples",
// created when it is asked for.
class SamplesProvider : public DeclarativeUI::ISamplesProvider {
public:
    explicit SamplesProvider(ISamplesManager* manager = nullptr) : mManager(manager) {}

    ISamplesManager* GetSamplesManager() const override { return mManager; }
    // Empty, logged on "description", when there is no user data folder or it cannot be made.
    std::string GetSamplesFolder() const override;

private:
    ISamplesManager* mManager;
};

}  // namespace Velmara::JuceVelmaraLib
