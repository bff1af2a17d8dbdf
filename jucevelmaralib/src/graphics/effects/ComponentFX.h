#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/effects/ShadowEffect.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

namespace Velmara::JuceVelmaraLib {

// One effect painted with a SmartComponent in one of its layers: 0 behind the component's own
// drawing, 1 after it, 2 after the children. It listens to the component and drops its cached
// image when the component moves or is resized.
class IComponentFX : public juce::ComponentListener {
public:
    IComponentFX(DeclarativeUI::SmartComponent& component, int layer);
    ~IComponentFX() override;
    IComponentFX(const IComponentFX&) = delete;
    IComponentFX& operator=(const IComponentFX&) = delete;

    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;
    // The area the effect covers, in the component's parent.
    virtual juce::Rectangle<int> GetEffectBounds() const;
    virtual std::string GetType() const = 0;
    // Paints the effect; area is the effects' area in the component's coordinates.
    virtual void Draw(juce::Graphics& g, juce::Rectangle<int> area) = 0;
    // Copies the settings from another effect of the same class; another class is logged.
    virtual void CopyToImpl(IComponentFX& other) const = 0;

    DeclarativeUI::SmartComponent& GetComponent() const { return mComponent; }
    int GetLayer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool UsesCache() const { return mUseCache; }
    void SetUseCache(bool useCache);
    juce::Image& CachedImage() { return mCachedImage; }
    void DropCache() { mCachedImage = {}; }

protected:
    float Scale() const { return mComponent.GetScaleFactor(); }
    // Draws the shadow on the component's outer or inner shape: the rectangle forms with
    // approximation allowed, else the path form.
    void DrawShadowOn(juce::Graphics& g, const ShadowEffect& shadow, bool innerShape,
                      bool allowApproximation) const;
    static void LogCopyMismatch(const char* className);

private:
    DeclarativeUI::SmartComponent& mComponent;
    int mLayer;
    bool mEnabled = true;
    bool mUseCache = true;
    juce::Image mCachedImage;
};

class ComponentDropShadow : public IComponentFX {
public:
    ComponentDropShadow(DeclarativeUI::SmartComponent& component, ShadowEffect shadow,
                        bool allowApproximation);
    juce::Rectangle<int> GetEffectBounds() const override;
    std::string GetType() const override { return "drop-shadow"; }
    void Draw(juce::Graphics& g, juce::Rectangle<int> area) override;
    void CopyToImpl(IComponentFX& other) const override;
    const ShadowEffect& GetShadow() const { return mShadow; }

private:
    ShadowEffect mShadow;
    bool mAllowApproximation;
};

class ComponentInnerShadow : public IComponentFX {
public:
    ComponentInnerShadow(DeclarativeUI::SmartComponent& component, int layer, ShadowEffect shadow,
                         bool allowApproximation);
    std::string GetType() const override { return "inner-shadow"; }
    void Draw(juce::Graphics& g, juce::Rectangle<int> area) override;
    void CopyToImpl(IComponentFX& other) const override;
    const ShadowEffect& GetShadow() const { return mShadow; }

private:
    ShadowEffect mShadow;
    bool mAllowApproximation;
};

// Shadow B inside the outer shape, and shadow A, B's copy as an outer shadow, around the inner
// shape (the border between them looks carved).
class ComponentDualInnerShadow : public IComponentFX {
public:
    ComponentDualInnerShadow(DeclarativeUI::SmartComponent& component, int layer, ShadowEffect shadowB,
                             bool allowApproximation);
    std::string GetType() const override { return "dual-inner-shadow"; }
    void Draw(juce::Graphics& g, juce::Rectangle<int> area) override;
    void CopyToImpl(IComponentFX& other) const override;
    const ShadowEffect& GetShadowA() const { return mShadowA; }
    const ShadowEffect& GetShadowB() const { return mShadowB; }

private:
    void SetShadowB(const ShadowEffect& shadow);

    ShadowEffect mShadowA;
    ShadowEffect mShadowB;
    bool mAllowApproximation;
};

}  // namespace Velmara::JuceVelmaraLib
