#pragma once

// Test support: the sample widgets' fixture that also builds an element alone, with a new builder,
// to see why it fails.

#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class SampleWidgetBuildTest : public SampleWidgetsTest {
protected:
    // Builds the components section with a new builder (the components of an earlier build go)
    // and returns the component named `name`.
    template <typename T>
    T& BuildOne(const std::string& components, const std::string& name)
    {
        Renew();
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            << builder->GetLastError();
        return Built<T>(name);
    }
    // The error of building the element alone.
    std::string BuildError(const std::string& element)
    {
        Renew();
        EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile("<components>" + element + "</components>")));
        return builder->GetLastError();
    }

private:
    void Renew()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterSampleWidgetsComponents(fresh->GetFactory());
            return fresh;
        });
    }
};

}  // namespace Velmara::JuceVelmaraLib::Testing
