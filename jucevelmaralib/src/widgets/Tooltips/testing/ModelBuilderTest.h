#pragma once

// Test support: a builder test over a parameter model whose every build is made by a new
// ModelBuilder knowing the element names the fixture registers (and those a test adds), and a
// painter.

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class ModelBuilderTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ~ModelBuilderTest() override { DestroyComponents(); }

    // The element names every new builder knows.
    virtual void RegisterElements(ModelBuilder& builder) = 0;

    // Builds the components (and the actions, when given) by a new builder; the earlier build's
    // widgets go, and so do their bindings in the model.
    ::testing::AssertionResult BuildComponents(const std::string& components, const std::string& actions = {})
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterElements(*fresh);
            if (registerMore)
                registerMore(fresh->GetFactory());
            return fresh;
        });
        for (auto& [id, parameter] : model.parameters)
            parameter.views.clear();
        const std::string sections = "<components>" + components + "</components>" +
                                     (actions.empty() ? "" : "<actions>" + actions + "</actions>");
        if (Build(DeclarativeUI::Testing::GuiFile(sections)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    std::string BuildError(const std::string& components)
    {
        EXPECT_FALSE(BuildComponents(components));
        return builder->GetLastError();
    }
    template <typename T>
    T& BuildOne(const std::string& components, const std::string& name)
    {
        EXPECT_TRUE(BuildComponents(components));
        return dynamic_cast<T&>(Component(name));
    }

    // The component drawn alone into an image.
    static juce::Image Paint(DeclarativeUI::SmartComponent& component)
    {
        juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g(image);
        component.Draw(g);
        return image;
    }

    ParameterModel model;
    // Element names of other libraries a test builds.
    std::function<void(DeclarativeUI::ComponentFactory&)> registerMore;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
