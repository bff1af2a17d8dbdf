#pragma once

// Test support of the sample widgets: a builder whose parameters come from a model with the
// sample memories and the sample widgets registered, WAV files written by the test, a painter, and
// recorders of the widgets' signals.

#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"
#include "jucevelmaralib/src/samplememory/testing/SoundFiles.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The component painted alone (with its BeforeDraw) into an image of its size.
inline juce::Image PaintAlone(DeclarativeUI::SmartComponent& component)
{
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    component.paintEntireComponent(g, false);
    return image;
}

// Every emission of a component's signal, as tuples of its arguments.
template <typename... Args>
std::shared_ptr<std::vector<std::tuple<Args...>>> RecordSignal(DeclarativeUI::Signals& source,
                                                               const std::string& name)
{
    auto record = std::make_shared<std::vector<std::tuple<Args...>>>();
    DeclarativeUI::SignalSlotEntry entry;
    EXPECT_TRUE(source.GetSignal(entry, name)) << name;
    if (auto* const* signal = boost::any_cast<boost::signals2::signal<void(Args...)>*>(&entry.value))
        (*signal)->connect([record](Args... args) { record->emplace_back(args...); });
    return record;
}

// Calls a component's slot as a GUI file's connection would.
template <typename Sig, typename... Args>
void CallSlot(DeclarativeUI::Slots& target, const std::string& name, Args... args)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(target.GetSlot(entry, name)) << name;
    boost::any_cast<std::function<Sig>>(entry.value)(args...);
}

class SampleWidgetsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    static constexpr int kPath1 = 1;
    static constexpr int kPath2 = 2;

    SampleWidgetsTest()
    {
        model.AddData(kPath1);
        model.AddData(kPath2);
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterSampleMemoryComponents(fresh->GetFactory());
            RegisterSampleWidgetsComponents(fresh->GetFactory());
            return fresh;
        });
    }
    ~SampleWidgetsTest() override { DestroyComponents(); }

    // Builds a memory of index 5 over two slots (the parameters kPath1, kPath2) and the components.
    void BuildWithMemory(const std::string& components)
    {
        const std::string memory =
            R"(<sharedcomponents><multi_sample_memory title="Samples" memory-index="5">)"
            R"(<multiple_params title="sample-path-1" param="1"/><multiple_params title="sample-path-2" param="2"/>)"
            "</multi_sample_memory></sharedcomponents>";
        EXPECT_TRUE(
            Build(DeclarativeUI::Testing::GuiFile(memory + "<components>" + components + "</components>")))
            << builder->GetLastError();
    }

    std::string WriteWav(const std::string& name, int channels, int rate, int frames,
                         const SampleShape& shape)
    {
        return WriteSoundFile((folder.Path() / name).string(), channels, rate, frames, shape);
    }
    static juce::Image Paint(DeclarativeUI::SmartComponent& component) { return PaintAlone(component); }

    ParameterModel model;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
