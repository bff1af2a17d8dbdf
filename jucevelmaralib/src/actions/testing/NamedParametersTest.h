#pragma once

// Test support: the actions' fixture over parameters that GUI files name by their titles.

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

// A state builder whose parameter names are the titles the test gives its states; a name made of
// digits only is the id itself.
class NamedStateBuilder : public StateBuilder {
public:
    using StateBuilder::StateBuilder;

    std::optional<std::uint32_t> GetParameterId(const std::string& name) override
    {
        for (const auto& [id, state] : parameters.states)
            if (state.title == name)
                return static_cast<std::uint32_t>(id);
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
            return StateBuilder::GetParameterId(name);
        return std::nullopt;
    }
};

class NamedParametersTest : public UIActionsTest {
protected:
    NamedParametersTest()
    {
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<NamedStateBuilder>(newRoot);
            states = fresh.get();
            RegisterButtonsComponents(fresh->GetFactory());
            return fresh;
        });
        RegisterActions();
    }
    // Parameters first, first + 1, ... titled by the names, in order.
    void NameParameters(int first, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            Param(first++).title = name;
    }
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
