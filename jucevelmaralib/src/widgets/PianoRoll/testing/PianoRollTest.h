#pragma once

// Test support of the step rolls: a builder whose parameters come from a model, the library's
// elements registered, mouse events, signal listeners and a painter.

#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class PianoRollTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ::testing::AssertionResult BuildComponents(const std::string& components)
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterPianoRollComponents(fresh->GetFactory());
            if (registerMore)
                registerMore(fresh->GetFactory());
            return fresh;
        });
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    template <typename T>
    T& BuildOne(const std::string& components, const std::string& name)
    {
        EXPECT_TRUE(BuildComponents(components));
        return dynamic_cast<T&>(Component(name));
    }
    std::string BuildError(const std::string& components)
    {
        EXPECT_FALSE(BuildComponents(components));
        return builder->GetLastError();
    }
    // A data parameter holding `bytes` zero bytes.
    void AddBlock(int id, std::size_t bytes)
    {
        model.AddData(id);
        model.parameters[id].text.assign(bytes, '\0');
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
    // Element names of other libraries the test builds.
    std::function<void(DeclarativeUI::ComponentFactory&)> registerMore;
};

// Calls `slot` on every emission of the component's signal of that name and signature.
template <typename Sig, typename F>
void ListenTo(DeclarativeUI::Signals& signals, const std::string& name, F&& slot)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(signals.GetSignal(entry, name)) << name;
    boost::any_cast<boost::signals2::signal<Sig>*>(entry.value)->connect(std::forward<F>(slot));
}

}  // namespace Velmara::JuceVelmaraLib::Testing
