#pragma once

// Test support: a builder over a parameter model with the button elements registered.

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The component as it paints itself, on a transparent image of its size.
inline juce::Image Render(DeclarativeUI::SmartComponent& component)
{
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    component.paintEntireComponent(g, false);
    return image;
}

class ButtonsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ButtonsTest() { Reset(); }
    // The buttons go before the clock and the model they use.
    ~ButtonsTest() override { DestroyComponents(); }

    // A new builder over a new root, so that a test can build several files.
    void Reset()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterButtonsComponents(fresh->GetFactory());
            return fresh;
        });
    }

    // Builds the element (its size given unless it says otherwise) and returns it as T.
    template <typename T>
    T& BuildOne(const std::string& element)
    {
        Reset();
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + element + "</components>")))
            << builder->GetLastError();
        return dynamic_cast<T&>(Component("B"));
    }

    // Records "ParameterValueChangedWithParamId" as "<id>:<value>".
    void RecordValueWithId(DeclarativeUI::Signals& signals)
    {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(signals.GetSignal(entry, "ParameterValueChangedWithParamId"));
        boost::any_cast<boost::signals2::signal<void(int, float)>*>(entry.value)
            ->connect([this](int id, float value) {
                journal.push_back(std::to_string(id) + ":" + std::to_string(value));
            });
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    ParameterModel model;
    std::vector<std::string> journal;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
