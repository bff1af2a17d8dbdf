#pragma once

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Buttons/features/ButtonFeature.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// An IButton with one feature. The feature reads its attributes after the button's and, through
// the hooks it defines, takes over the button's value, state, drawing, layout or hover state;
// `Kind` is an empty tag naming the composition.
template <typename Kind, typename Feature>
class ButtonComposer final : public IButton, public Feature {
public:
    explicit ButtonComposer(const std::string& name) : IButton(name) {}
    ButtonComposer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds)
        : IButton(name, generator, paramIds)
    {}

    IButton& GetButton() override { return *this; }
    const IButton& GetButton() const override { return *this; }

    // The builder's attribute hook: the image button's attributes, then the feature's, so that what
    // the feature decides (an increment button is always monostable) stands.
    void ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override
    {
        IButton::ReadExtraAttributes(node, style, shared);
        Feature::SetAttributes(node, style, shared);
    }

    float GetValueForState(bool state) const override
    {
        if constexpr (requires(const Feature& f) { f.ValueForState(state); })
            return Feature::ValueForState(state);
        else
            return IButton::GetValueForState(state);
    }
    bool GetStateFromParam(int paramId) override
    {
        if constexpr (requires(Feature & f) { f.StateFromParam(paramId); })
            return Feature::StateFromParam(paramId);
        else
            return IButton::GetStateFromParam(paramId);
    }
    bool IsHovered() const override
    {
        if constexpr (requires(const Feature& f) { f.IsGroupHovered(); })
            return Feature::IsGroupHovered() || IButton::IsHovered();
        else
            return IButton::IsHovered();
    }
    void Draw(juce::Graphics& g) override
    {
        if constexpr (requires(Feature & f) { f.BeforeFeatureDraw(); })
            Feature::BeforeFeatureDraw();
        IButton::Draw(g);
        if constexpr (requires(Feature & f) { f.DrawFeature(g); })
            Feature::DrawFeature(g);
    }
    void LayoutOwnedChildren() override
    {
        IButton::LayoutOwnedChildren();
        if constexpr (requires(Feature & f) { f.LayoutFeature(); })
            Feature::LayoutFeature();
    }
};

}  // namespace Velmara::JuceVelmaraLib
