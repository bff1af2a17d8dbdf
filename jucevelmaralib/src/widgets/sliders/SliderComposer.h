#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What every composition does alike, kept out of the template so that each of the hundreds of
// compositions carries only what depends on its kind and mixins.
namespace SliderComposition {

// What a slider is made from: its parameters (the main one first) and its settings. Throws when
// the element names no main parameter.
struct Reading {
    DeclarativeUI::ParametersAttributes parameters;
    ISliderAttribute settings;
};
Reading Read(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared);

// Binds a made slider to the element's parameters, the MIDI assignment manager and its tooltip.
void Bind(ISlider& slider, const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
          const DeclarativeUI::ParametersAttributes& parameters,
          DeclarativeUI::IMidiAssignmentManager* midiManager);

// Marks the first description of the parameter of the slider's last mouse interaction.
void MarkLastInteraction(ISlider& slider, std::vector<DeclarativeUI::ParameterDescription>& descriptions);

// The kind's attribute table named after the view, with the composition's "type" and each
// mixin's attributes.
using AttributesRegistrar = void (*)(AttributesHolder::AttributeTable&);
AttributesHolder::AttributeTable ComposeAttributes(const AttributesHolder::AttributeTable& kindTable,
                                                   std::string_view viewName, std::string_view typeName,
                                                   std::initializer_list<AttributesRegistrar> registrars);

// The answer kept from a mixin: the last one given (not the "no answer" value) wins.
void KeepGiven(juce::Point<int>& kept, juce::Point<int> answer);
void KeepGiven(std::string& kept, std::string answer);

}  // namespace SliderComposition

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
    // reaches the caller. Owned through the base class: a std::unique_ptr type of each of the
    // hundreds of compositions took about as long to compile as the rest of them.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const XmlNode* node, const std::string& title, DeclarativeUI::IMidiAssignmentManager* midiManager,
        DeclarativeUI::SShared* shared)
    {
        const SliderComposition::Reading reading = SliderComposition::Read(node, title, *shared);
        const auto& parameters = reading.parameters;
        auto* slider =
            new SliderComposer(title, reading.settings, shared->controllerGenerator, parameters.paramIds);
        std::unique_ptr<DeclarativeUI::SmartComponent> owner(slider);
        SliderComposition::Bind(*slider, node, title, *shared, parameters, midiManager);
        if constexpr (!std::is_same_v<Kind, ISlider>)
            slider->Kind::ReadXml(node, *shared);
        (slider->template ReadMixin<Mixins>(node, title, *shared, parameters), ...);
        slider->UpdateViewFromModel(static_cast<std::uint32_t>(parameters.paramIds.front()));
        return owner;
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
        (SliderComposition::KeepGiven(position, static_cast<Mixins&>(self).Mixins::GetPopupPosition()), ...);
        return position.x != INT_MAX || position.y != INT_MAX
                   ? position
                   : DeclarativeUI::SmartComponent::GetPopupPosition();
    }

    std::string GetValueText(float value) override
    {
        std::string text = ISlider::GetValueText(value);
        (SliderComposition::KeepGiven(text, static_cast<Mixins&>(*this).Mixins::GetValueText(value)), ...);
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
        // The first mixin that gives one; the later ones are not asked.
        float sensitivity = ISlider::kNoSensitivity;
        ((sensitivity == ISlider::kNoSensitivity ? (void)(sensitivity = DragSensitivityOf<Mixins>(e, paramId))
                                                 : (void)0),
         ...);
        return sensitivity;
    }

    CombinedValue CombineValue(float base, float delta, int paramId) override
    {
        // The first mixin that combines; the later ones are not asked.
        CombinedValue combined{-1.0f, false};
        ((combined.value == -1.0f ? (void)(combined = CombineValueOf<Mixins>(base, delta, paramId))
                                  : (void)0),
         ...);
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
        SliderComposition::MarkLastInteraction(*this, descriptions);
    }

    const AttributesHolder::AttributeTable& GetAttributesTable() const override
    {
        static const AttributesHolder::AttributeTable table = SliderComposition::ComposeAttributes(
            Kind::GetAttributesTable(), Kind::kViewName, FeatureTag::kTypeName, {RegistrarOf<Mixins>()...});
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
    static constexpr SliderComposition::AttributesRegistrar RegistrarOf()
    {
        if constexpr (Traits<M>::attributes)
            return &M::RegisterAttributes;
        else
            return nullptr;
    }

    template <typename M>
    void ReadMixin(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                   const DeclarativeUI::ParametersAttributes& parameters)
    {
        if constexpr (Traits<M>::reader)
            static_cast<M&>(*this).M::ReadXml(node, title, shared, parameters);
    }
};

}  // namespace Velmara::JuceVelmaraLib
