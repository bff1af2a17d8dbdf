#pragma once

// Test support: a builder that knows the list elements, on a widget clock the test moves.

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class ListsBuilderTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ListsBuilderTest() { Reset(); }
    ~ListsBuilderTest() override { DestroyComponents(); }

    void Reset()
    {
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            RegisterListsComponents(fresh->GetFactory());
            return fresh;
        });
    }
    // Builds the components on a new root; the build's error is the failure message.
    ::testing::AssertionResult BuildComponents(const std::string& components)
    {
        Reset();
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    template <typename T>
    T& Widget(const std::string& name)
    {
        return dynamic_cast<T&>(Component(name));
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
