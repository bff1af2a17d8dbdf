#pragma once

// Test support of the live displays: a builder whose parameters come from a live parameter model,
// with the live displays registered, a manual widget clock, a root shown on the desktop (the
// displays read their streams only while showing), a painter and a slot caller.

#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDisplayComponents.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <boost/any.hpp>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class LiveBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    LiveBuilder(DeclarativeUI::SmartComponent* root, LiveParameterModel& model)
        : TestBuilder(root), mModel(model)
    {
        RegisterLiveDisplayComponents(GetFactory());
    }
    IParameterController* CreateParameterController(std::uint32_t paramId,
                                                    DeclarativeUI::SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        return mModel.CreateParameterController(paramId, component, view);
    }

private:
    LiveParameterModel& mModel;
};

class LiveDisplaysTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ~LiveDisplaysTest() override { DestroyComponents(); }

    // Builds the components section with a new builder, shown; the build's error is the failure.
    ::testing::AssertionResult BuildComponents(const std::string& components)
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            return std::make_unique<LiveBuilder>(newRoot, model);
        });
        root->setVisible(true);
        root->addToDesktop(0);
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    std::string BuildError(const std::string& components)
    {
        EXPECT_FALSE(BuildComponents(components));
        return builder->GetLastError();
    }
    static juce::Image Paint(DeclarativeUI::SmartComponent& component)
    {
        juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g(image);
        component.paintEntireComponent(g, false);
        return image;
    }
    // Calls a component's slot as a GUI file's connection would.
    template <typename Sig, typename... Args>
    static void CallSlot(DeclarativeUI::Slots& target, const std::string& name, Args... args)
    {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(target.GetSlot(entry, name)) << name;
        boost::any_cast<std::function<Sig>>(entry.value)(args...);
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    LiveParameterModel model;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
