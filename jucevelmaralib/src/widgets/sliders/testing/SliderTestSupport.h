#pragma once

// Test support of the sliders: recording parameters and their generator, a recording pointer,
// slider elements parsed from text with a build context, and mouse events at given points.

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// How a test parameter starts.
struct ParameterSetup {
    float value = 0.0f;
    float defaultValue = 0.0f;
    std::vector<std::string> items;
    MappingTools::MappedRange range;
    bool resetable = true;
    std::string valueText;  // the text GetValueText answers; ValueToText gives "<value>" with 2 decimals
    std::string unit;
    std::optional<std::vector<std::uint8_t>> data;  // a data parameter's bytes
};

// A parameter that records its writes and gestures and, like the parameter model, tells its view
// of every notified write at once (so a write made while handling one runs re-entrantly).
class SliderParameter : public IParameterController {
public:
    SliderParameter(int id, ParameterSetup setup, DeclarativeUI::IParameterView* view = nullptr)
        : id(id), name("P" + std::to_string(id)), setup(std::move(setup)), view(view)
    {
        value = this->setup.value;
    }
    float GetValue() const override { return value; }
    RawValue GetRawValue() const override
    {
        if (!setup.data)
            return {};
        // The interface hands out writable storage.
        return {const_cast<std::uint8_t*>(setup.data->data()),
                static_cast<std::uint32_t>(setup.data->size())};
    }
    std::string GetValueAsString() const override { return {}; }
    std::uint32_t GetColourValue() const override { return 0; }
    bool HasName() const override { return true; }
    bool IsDiscrete() const override { return !setup.items.empty(); }
    int GetNbItems() const override { return static_cast<int>(setup.items.size()); }
    bool IsResetable() const override { return setup.resetable; }
    float GetDefaultValue() const override { return setup.defaultValue; }
    const std::string& GetName() const override { return name; }
    const std::string& GetDisplayName() const override { return name; }
    std::string GetValueText() const override { return setup.valueText; }
    std::string ValueToText(float v) const override { return juce::String(v, 2).toStdString(); }
    const std::string& GetShortName() const override { return name; }
    const std::string& GetUnit() const override { return setup.unit; }
    const std::vector<std::string>& GetItemList() const override { return setup.items; }
    const MappingTools::MappedRange& GetMappedRange() const override { return setup.range; }
    bool IsRawData() const override { return setup.data.has_value(); }
    int GetDataSize() const override { return setup.data ? static_cast<int>(setup.data->size()) : 0; }
    bool BeginChangeGesture() override
    {
        gestures.push_back("begin");
        return true;
    }
    bool EndChangeGesture() override
    {
        gestures.push_back("end");
        return true;
    }
    void SetValue(float v, bool notify) override
    {
        value = v;
        writes.push_back(v);
        Notify(notify);
    }
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override
    {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        setup.data.emplace(first, first + size);
        dataWrites.push_back(*setup.data);
        Notify(notify);
    }

    int id;
    std::string name;
    ParameterSetup setup;
    float value = 0.0f;
    std::vector<float> writes;
    std::vector<std::vector<std::uint8_t>> dataWrites;
    std::vector<std::string> gestures;
    DeclarativeUI::IParameterView* view;

private:
    void Notify(bool notify)
    {
        if (notify && view)
            view->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
};

// Creates SliderParameters from the setups by id (a default setup for any other id) and keeps
// a pointer to the last one made for each id.
class SliderParameterGenerator : public DeclarativeUI::IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView* view) override
    {
        const int id = static_cast<int>(paramId);
        const auto setup = setups.find(id);
        auto* parameter =
            new SliderParameter(id, setup == setups.end() ? ParameterSetup{} : setup->second, view);
        made[id] = parameter;
        return parameter;
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}

    std::map<int, ParameterSetup> setups;
    std::map<int, SliderParameter*> made;
};

// Records where the slider puts the pointer.
class RecordingPointer : public IPointerControl {
public:
    void BeginUnboundedMovement(const juce::MouseEvent&) override { journal.push_back("begin"); }
    void EndUnboundedMovement(const juce::MouseEvent&, juce::Point<int> position) override
    {
        journal.push_back("end " + position.toString().toStdString());
    }
    std::vector<std::string> journal;
};

// JUCE's GUI services for one test, and a build context whose parameter names "p", "a", "b", ...
// are looked up in `ids`.
class SliderTest : public ::testing::Test {
protected:
    SliderTest()
    {
        shared.controllerGenerator = &generator;
        shared.SetSyntaxVersion(2);
        shared.SetParamIdLookup([this](const std::string& name) -> std::optional<std::uint32_t> {
            const auto found = ids.find(name);
            if (found == ids.end())
                return std::nullopt;
            return static_cast<std::uint32_t>(found->second);
        });
    }

    // The root element of the text; the parsed document lives as long as the test.
    XmlNode& Element(const std::string& text)
    {
        documents.push_back(std::make_unique<DeclarativeUI::ParsedXmlFile>(
            DeclarativeUI::ParsedXmlFile::kDefaultNodes, "<test>", text));
        return *documents.back()->GetRoot();
    }

    // A slider created by the factory of `tags` from the element, sized and finished as the
    // builder does; it lives as long as the test.
    ISlider& Build(const std::string& element, int width = 20, int height = 100)
    {
        built.push_back(CreateSlider(&Element(element), "T", nullptr, &shared, *tags));
        auto& slider = dynamic_cast<ISlider&>(*built.back());
        slider.setSize(width, height);
        slider.setVisible(true);
        slider.UpdateAfterChildrenLoading();
        return slider;
    }

    SliderParameter& Parameter(int id) { return *generator.made.at(id); }

    // A mouse event on the component at a point, pressed at `down`.
    static juce::MouseEvent EventAt(juce::Component& component, juce::Point<float> position,
                                    juce::Point<float> down, juce::ModifierKeys mods = {})
    {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, mods, 0.0f, 0.0f,
                                0.0f, 0.0f, 0.0f, &component, &component, juce::Time(), down, juce::Time(), 1,
                                position != down);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    SliderParameterGenerator generator;
    DeclarativeUI::SShared shared;
    std::map<std::string, int> ids{{"p", 1}, {"a", 2}, {"b", 3}, {"q", 4}};
    std::vector<std::unique_ptr<DeclarativeUI::ParsedXmlFile>> documents;
    const SliderTagSet* tags = &LibrarySliderTagSet();
    std::vector<std::unique_ptr<DeclarativeUI::SmartComponent>> built;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
