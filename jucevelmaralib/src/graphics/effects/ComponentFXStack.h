#pragma once

#include "jucevelmaralib/src/SmartComponent/IComponentEffects.h"
#include "jucevelmaralib/src/graphics/effects/ComponentFX.h"

#include "declarativecore/BasicShared.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The ordered effects of one SmartComponent, read from its "fx1", "fx2", ... attributes.
class ComponentFXStack : public DeclarativeUI::IComponentEffects {
public:
    // Null when the element has no (or an empty) "fx1"; an unknown type or a bad offset throws
    // CException.
    static std::unique_ptr<ComponentFXStack> Create(DeclarativeUI::SmartComponent& component,
                                                    const XmlNode* node, const XmlNode* style,
                                                    BasicShared& context);
    // A new effect of that type name, with default settings; null for an unknown name.
    static std::unique_ptr<IComponentFX> MakeEffect(const std::string& type,
                                                    DeclarativeUI::SmartComponent& component);

    void Append(std::unique_ptr<IComponentFX> effect) { mEffects.push_back(std::move(effect)); }
    std::size_t GetCount() const { return mEffects.size(); }
    IComponentFX& GetEffect(std::size_t index) const { return *mEffects.at(index); }

    juce::Rectangle<int> GetBounds() const override;
    void Draw(juce::Graphics& g, int layer, juce::Rectangle<int> area) override;
    void CopyTo(DeclarativeUI::SmartComponent& target) const override;
    std::size_t GetEffectCount() const override { return GetCount(); }
    void SetEffectActive(std::size_t index, bool active) override { GetEffect(index).SetEnabled(active); }

private:
    std::vector<std::unique_ptr<IComponentFX>> mEffects;
};

}  // namespace Velmara::JuceVelmaraLib
