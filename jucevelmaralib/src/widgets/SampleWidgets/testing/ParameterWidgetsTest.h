#pragma once

// Test support of the parameter-bound sample widgets: a builder whose parameters come from a model,
// with the library's elements registered, each build by a new builder.

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class ParameterWidgetsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ParameterWidgetsTest() { Reset(); }
    ~ParameterWidgetsTest() override { DestroyComponents(); }

    void Reset()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterSampleWidgetsComponents(fresh->GetFactory());
            return fresh;
        });
    }
    // Builds the components section with a new builder; the build's error is the failure message.
    ::testing::AssertionResult BuildComponents(const std::string& components)
    {
        Reset();
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    std::string BuildError(const std::string& components)
    {
        EXPECT_FALSE(BuildComponents(components));
        return builder->GetLastError();
    }
    static juce::Image Paint(DeclarativeUI::SmartComponent& component) { return PaintAlone(component); }

    ParameterModel model;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
