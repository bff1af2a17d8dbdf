#pragma once

// Test support of the small widgets: a builder whose parameters come from a model, with the
// library's elements registered, and a painter that reads pixels.

#include "jucevelmaralib/src/widgets/smallwidgets/SmallWidgetsComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class SmallWidgetsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    SmallWidgetsTest() { Reset(); }
    ~SmallWidgetsTest() override { DestroyComponents(); }

    void Reset()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, *modelInUse);
            RegisterSmallWidgetsComponents(fresh->GetFactory());
            if (registerMore)
                registerMore(fresh->GetFactory());
            return fresh;
        });
    }
    // Builds the components section (with a new builder) and returns the component named `name`.
    template <typename T>
    T& BuildOne(const std::string& components, const std::string& name)
    {
        Reset();
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            << builder->GetLastError();
        return dynamic_cast<T&>(Component(name));
    }
    std::string BuildError(const std::string& components)
    {
        Reset();
        EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")));
        return builder->GetLastError();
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
    // The parameters of the next build: `model` unless a test gives its own.
    ParameterModel* modelInUse = &model;
    // Element names of other libraries the test builds.
    std::function<void(DeclarativeUI::ComponentFactory&)> registerMore;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
