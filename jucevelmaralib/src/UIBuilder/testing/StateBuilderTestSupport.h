#pragma once

// Test support: a builder whose parameters are states the test sets up and reads.

#include "jucevelmaralib/src/DeclarativeUI/testing/ParameterStateTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

class StateBuilder : public TestBuilder {
public:
    using TestBuilder::TestBuilder;

    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent* component,
                                                    IParameterView* view) override
    {
        return parameters.CreateParameterController(paramId, component, view);
    }

    DeclarativeUI::Test::StateGenerator parameters;
};

// A BuilderTest over a StateBuilder that registers the widget library's elements.
template <void (*Register)(ComponentFactory&)>
class StateBuilderTest : public BuilderTest {
protected:
    StateBuilderTest() { Reset(); }

    // A fresh builder over a new root (the parameter states start again).
    void Reset()
    {
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<StateBuilder>(newRoot);
            states = fresh.get();
            Register(fresh->GetFactory());
            return fresh;
        });
    }
    DeclarativeUI::Test::ParameterState& Param(int id) { return states->parameters.states[id]; }
    // Builds the elements inside a "components" section.
    bool BuildComponents(const std::string& elements)
    {
        return Build(GuiFile("<components>" + elements + "</components>"));
    }

    StateBuilder* states = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
