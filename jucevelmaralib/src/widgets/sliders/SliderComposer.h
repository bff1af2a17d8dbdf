#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One slider class: a kind (ISlider or a class derived from it) joined with the feature mixins of
// a tag, in that order of bases. The operations both sides take part in are folded over the
// mixins at compile time, with the neutral answers of SliderFeatureTraits' operations:
// hit tests are ANDed (all called), every painter paints, the last popup position and the last
// non-empty value text win, the first mouse hook, wheel hook, drag sensitivity other than 1000 and
// combined value other than -1 win. FeatureTag names the combination and holds its type string.
template <typename Kind, typename FeatureTag, typename... Mixins>
class SliderComposer final : public Kind, public Mixins... {
    static_assert(std::is_base_of_v<ISlider, Kind>);
    static_assert(sizeof...(Mixins) > 0 && (std::is_base_of_v<SliderFeature, Mixins> && ...));

    template <typename M>
    using Traits = SliderFeatureTraits<M>;

public:
    using ParameterDescriptions = std::vector<DeclarativeUI::ParameterDescription>;

    SliderComposer(const std::string& title, const ISliderAttribute& settings,
                   DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds)
        : Kind(title, settings, generator, paramIds), Mixins()...
    {}

    // Reads the element, builds the slider, binds and registers it; any failure destroys it and
    // reaches the caller.
    static std::unique_ptr<SliderComposer> Create(const XmlNode* node, const std::string& title,
                                                  DeclarativeUI::IMidiAssignmentManager* midiManager,
                                                  DeclarativeUI::SShared* shared)
    {
        DeclarativeUI::ParametersAttributes parameters;
        DeclarativeUI::ReadParametersAttributes(*node, parameters, title, *shared, "param");
        if (parameters.paramIds.empty() || parameters.paramIds.front() != parameters.paramId) {
            parameters.paramIds.insert(parameters.paramIds.begin(), parameters.paramId);
            parameters.paramNames.insert(parameters.paramNames.begin(), std::string());
        }
        if (parameters.paramIds.front() == -1)
            ThrowXmlError(title + ": a slider needs a main parameter (\"param\")",
                          "widgets/sliders/SliderComposer", __LINE__);
        ISliderAttribute settings;
        ISlider::ReadSliderAttributes(node, *shared, settings);
        auto slider = std::make_unique<SliderComposer>(title, settings, shared->controllerGenerator,
                                                       parameters.paramIds);
        slider->InitFromAttributes(title, *node, *shared, parameters, false);
        slider->InitMidiAssignables(midiManager, slider.get());
        DeclarativeUI::RegisterParamTooltip(*slider, *slider, parameters, *shared);
        if constexpr (!std::is_same_v<Kind, ISlider>)
            slider->Kind::ReadXml(node, *shared);
        (slider->template ReadMixin<Mixins>(node, title, *shared, parameters), ...);
        slider->UpdateViewFromModel(static_cast<std::uint32_t>(parameters.paramIds.front()));
        return slider;
    }

    // SliderFeature.
    ISlider* GetSlider() override { return this; }
    const ISlider* GetSlider() const override { return this; }

    bool hitTest(int x, int y) override
    {
        if (this->IsAlphaHitTestDisabled())
            return true;
        bool hit = Kind::hitTest(x, y);
        ((hit = HitTestOf<Mixins>(x, y) && hit), ...);
        return hit;
    }

    void Draw(juce::Graphics& g) override
    {
        if constexpr (!std::is_same_v<Kind, ISlider>) {
            if (this->mDisplayState != 1)
                Kind::Draw(g);
        }
        (PaintOf<Mixins>(g), ...);
    }

    juce::Point<int> GetPopupPosition() const override
    {
        auto& self = const_cast<SliderComposer&>(*this);
        juce::Point<int> position{INT_MAX, INT_MAX};
        const auto ask = [&position](juce::Point<int> answer) {
            if (answer.x != INT_MAX || answer.y != INT_MAX)
                position = answer;
        };
        (ask(static_cast<Mixins&>(self).Mixins::GetPopupPosition()), ...);
        return position.x != INT_MAX || position.y != INT_MAX
                   ? position
                   : DeclarativeUI::SmartComponent::GetPopupPosition();
    }

    std::string GetValueText(float value) override
    {
        std::string text = ISlider::GetValueText(value);
        const auto ask = [&text](std::string answer) {
            if (!answer.empty())
                text = std::move(answer);
        };
        (ask(static_cast<Mixins&>(*this).Mixins::GetValueText(value)), ...);
        return text;
    }

    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId) override
    {
        if (Kind::AllowsFeatureMouseHooks() && (MouseHookOf<Mixins>(eventKind, e, paramId) || ...))
            return true;
        return Kind::HandleMouseHook(eventKind, e, paramId);
    }

    bool HandleWheelHook(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel,
                         int& paramId) override
    {
        if constexpr ((Traits<Mixins>::wheelHook || ...))
            return (WheelHookOf<Mixins>(e, wheel) || ...);
        else
            return ISlider::HandleWheelHook(e, wheel, paramId);
    }

    float GetDragSensitivity(const juce::MouseEvent& e, int paramId) override
    {
        float sensitivity = ISlider::kNoSensitivity;
        const auto ask = [&](auto answer) {
            if (sensitivity == ISlider::kNoSensitivity)
                sensitivity = answer();
        };
        (ask([&] { return DragSensitivityOf<Mixins>(e, paramId); }), ...);
        return sensitivity;
    }

    CombinedValue CombineValue(float base, float delta, int paramId) override
    {
        CombinedValue combined{-1.0f, false};
        const auto ask = [&](auto answer) {
            if (combined.value == -1.0f)
                combined = answer();
        };
        (ask([&] { return CombineValueOf<Mixins>(base, delta, paramId); }), ...);
        if (combined.value == -1.0f)
            combined = {base + delta, false};
        return combined;
    }

    std::string_view GetViewType() const override { return Kind::kViewName; }
    std::string_view GetFeatureType() const override { return FeatureTag::kTypeName; }

    void UpdateViewFromModel(std::uint32_t paramId) override
    {
        Kind::UpdateViewFromModel(paramId);
        (ParameterChangedOf<Mixins>(static_cast<int>(paramId)), ...);
    }

    void ParamValueChanged(int paramId, float value) override
    {
        ISlider::ParamValueChanged(paramId, value);
        if constexpr ((Traits<Mixins>::repaintOnReport || ...))
            this->repaint();
    }

    void DescribeParameterWithValue(ParameterDescriptions& descriptions) override
    {
        ISlider::DescribeParameterWithValue(descriptions);
        (CollectParametersOf<Mixins>(descriptions), ...);
        MarkLastInteraction(descriptions);
    }

    const AttributesHolder::AttributeTable& GetAttributesTable() const override
    {
        static const AttributesHolder::AttributeTable table = [this] {
            AttributesHolder::AttributeTable built(Kind::GetAttributesTable(), std::string(Kind::kViewName));
            built.AddConstantAttribute("type", AttributeValue(std::string(FeatureTag::kTypeName)));
            (RegisterAttributesOf<Mixins>(built), ...);
            return built;
        }();
        return table;
    }

private:
    template <typename M>
    bool HitTestOf(int x, int y)
    {
        if constexpr (Traits<M>::hitTest)
            return static_cast<M&>(*this).M::HitTest(x, y);
        else
            return true;
    }

    template <typename M>
    void PaintOf(juce::Graphics& g)
    {
        if constexpr (Traits<M>::paint)
            static_cast<M&>(*this).M::Paint(g);
    }

    template <typename M>
    bool MouseHookOf(int eventKind, const juce::MouseEvent& e, int& paramId)
    {
        if constexpr (Traits<M>::mouseHook)
            return static_cast<M&>(*this).M::HandleMouseHook(eventKind, e, paramId);
        else
            return false;
    }

    template <typename M>
    bool WheelHookOf(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
    {
        if constexpr (Traits<M>::wheelHook)
            return static_cast<M&>(*this).M::HandleWheel(e, wheel);
        else
            return false;
    }

    template <typename M>
    float DragSensitivityOf(const juce::MouseEvent& e, int paramId)
    {
        if constexpr (Traits<M>::dragSensitivity)
            return static_cast<M&>(*this).M::GetDragSensitivity(e, paramId);
        else
            return ISlider::kNoSensitivity;
    }

    template <typename M>
    CombinedValue CombineValueOf(float base, float delta, int paramId)
    {
        if constexpr (Traits<M>::combineValue)
            return static_cast<M&>(*this).M::CombineValue(base, delta, paramId);
        else
            return {-1.0f, false};
    }

    template <typename M>
    void ParameterChangedOf(int paramId)
    {
        if constexpr (Traits<M>::parameterChanged)
            static_cast<M&>(*this).M::OnParameterChanged(paramId);
    }

    template <typename M>
    void CollectParametersOf(ParameterDescriptions& descriptions)
    {
        if constexpr (Traits<M>::collectParameters)
            static_cast<M&>(*this).M::CollectParameters(descriptions);
    }

    template <typename M>
    static void RegisterAttributesOf(AttributesHolder::AttributeTable& table)
    {
        if constexpr (Traits<M>::attributes)
            M::RegisterAttributes(table);
    }

    template <typename M>
    void ReadMixin(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                   const DeclarativeUI::ParametersAttributes& parameters)
    {
        if constexpr (Traits<M>::reader)
            static_cast<M&>(*this).M::ReadXml(node, title, shared, parameters);
    }

    // Marks the first description of the parameter of the last mouse interaction.
    void MarkLastInteraction(ParameterDescriptions& descriptions)
    {
        if (this->mLastParamId == -1)
            return;
        const auto& params = this->GetParams();
        const auto entry = std::find_if(params.begin(), params.end(), [this](const auto& param) {
            return param.paramId == this->mLastParamId;
        });
        if (entry == params.end() || !entry->controller)
            return;
        const auto marked = std::find_if(
            descriptions.begin(), descriptions.end(),
            [&](const auto& description) { return description.controller == entry->controller.get(); });
        if (marked != descriptions.end())
            marked->active = true;
    }
};

}  // namespace Velmara::JuceVelmaraLib
