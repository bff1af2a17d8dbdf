#pragma once

// Test support: a builder over a parameter model with the button and keyboard elements registered.

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class KeyboardsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    KeyboardsTest() { Reset(); }
    ~KeyboardsTest() override { DestroyComponents(); }

    void Reset()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterKeyboardComponents(fresh->GetFactory());
            if (registerTestComponents)
                registerTestComponents(fresh->GetFactory());
            return fresh;
        });
    }

    // Continuous parameters first .. first + count - 1 at 0.
    void AddParameters(int first, int count)
    {
        for (int id = first; id < first + count; ++id)
            model.Add(id);
    }

    // Builds the elements; false with the builder's error recorded.
    bool BuildElements(const std::string& elements)
    {
        Reset();
        return Build(DeclarativeUI::Testing::GuiFile("<components>" + elements + "</components>"));
    }

    template <typename T>
    T& BuildOne(const std::string& elements, const std::string& title = "K")
    {
        EXPECT_TRUE(BuildElements(elements)) << builder->GetLastError();
        return dynamic_cast<T&>(Component(title));
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    ParameterModel model;
    // Registers a test's own elements in every fresh builder, when set.
    std::function<void(DeclarativeUI::ComponentFactory&)> registerTestComponents;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
