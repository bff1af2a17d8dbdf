#pragma once

// Test support: a builder with a root component, GUI files in a temporary resources folder and
// the log lines of the build.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

// A builder with a preference map and parameters whose controllers list the given items.
class TestBuilder : public UIBuilder {
public:
    using UIBuilder::UIBuilder;

    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent*,
                                                    IParameterView*) override
    {
        const auto found = parameterItems.find(paramId);
        if (found == parameterItems.end())
            return nullptr;
        auto* controller = new Test::FakeParameterController(found->second);
        controller->mSetTo = &lastValueSet;
        return controller;
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
    std::string GetPreference(const std::string& name) const override
    {
        const auto found = preferences.find(name);
        return found == preferences.end() ? std::string() : found->second;
    }
    void SetPreference(const std::string& name, const std::string& value) override
    {
        preferences[name] = value;
    }

    std::map<std::uint32_t, std::vector<std::string>> parameterItems;
    std::map<std::string, std::string> preferences;
    float lastValueSet = -1.0f;
};

// A root component, its builder and a folder for GUI files; the "gui" and "timing" lines are
// recorded.
class BuilderTest : public ::testing::Test {
protected:
    BuilderTest() : root(NewRoot()) {}
    ~BuilderTest() override { DestroyComponents(); }

    // Deletes the builder and the components it built. A fixture whose own members the components
    // use (a clock, a model) calls it in its destructor, before those members go.
    void DestroyComponents()
    {
        builder.reset();
        root.reset();
    }

    // Replaces the builder with the given one over a new root: the components of an earlier build
    // go with the old builder, whose parameter controllers they may hold.
    void ReplaceBuilder(const std::function<std::unique_ptr<TestBuilder>(SmartComponent*)>& make)
    {
        DestroyComponents();
        root = NewRoot();
        builder = make(root.get());
    }

    // Writes a file below the resources folder of the test.
    std::string Write(const std::string& relative, const std::string& text)
    {
        return folder.WriteFile(relative, text);
    }

    // Writes "gui.xml" and builds it.
    bool Build(const std::string& text)
    {
        const std::string path = Write("gui.xml", text);
        return builder->BuildUI(path);
    }

    SmartComponent& Component(const std::string& name)
    {
        SmartComponent* found = builder->FindComponent(name);
        if (!found)
            throw std::runtime_error("no component " + name);
        return *found;
    }
    // The component of that name as a T; std::runtime_error when absent or of another type.
    template <typename T>
    T& Built(const std::string& name)
    {
        auto* typed = dynamic_cast<T*>(&Component(name));
        if (!typed)
            throw std::runtime_error(name + " has another type");
        return *typed;
    }

    std::vector<std::string> Lines(const std::string& text) const { return log.LinesWith(text); }

    static std::unique_ptr<SmartComponent> NewRoot()
    {
        auto fresh = std::make_unique<SmartComponent>("root");
        fresh->setSize(400, 300);
        return fresh;
    }

    PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::LogCapture log{{"gui", "timing"}};
    Velmara::Testing::TempFolder folder;
    std::unique_ptr<SmartComponent> root;
    std::unique_ptr<TestBuilder> builder = std::make_unique<TestBuilder>(root.get());
};

// A file of the given syntax version whose sections are the text.
inline std::string GuiFile(const std::string& sections, int syntaxVersion = 2)
{
    return "<?xml version=\"1.0\"?>\n<rootnode syntax_version=\"" + std::to_string(syntaxVersion) + "\">\n" +
           sections + "\n</rootnode>\n";
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
