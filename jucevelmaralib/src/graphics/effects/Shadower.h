#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// What the shadower asks of a child that can be switched on (a toggle button).
class IToggleable {
public:
    virtual ~IToggleable() = default;
    virtual bool IsToggledOn() const = 0;
};

// A wrapper of exactly one child that draws a soft black rectangular shadow behind it. Radius
// and offset are fractions of the shadower's height once the child is built, so the shadow
// scales with the widget. The toggle mode hides it while a toggleable child is on (1) or off
// (other values but 0).
class Shadower : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    explicit Shadower(const std::string& name);

    // "radius" (4), "off-x" (2), "off-y" (2), "alpha" (0.4), "clip-shadow" (false),
    // "toggle-mode" (1).
    static std::unique_ptr<Shadower> Create(const XmlNode& node, const std::string& name,
                                            DeclarativeUI::SShared& context);

    // Makes radius and offsets fractions of the height; throws unless there is exactly one child.
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;

    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void Moved(DeclarativeUI::SmartComponent* component) override;
    void VisibilityChanged(DeclarativeUI::SmartComponent* component, bool showing) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    bool IsShadowVisible() const { return mShadowVisible; }
    void SetShadow(float radius, float offsetX, float offsetY, float alpha)
    {
        mRadius = radius;
        mOffsetX = offsetX;
        mOffsetY = offsetY;
        mAlpha = alpha;
    }
    void SetClipShadow(bool clip) { mClipShadow = clip; }
    void SetToggleMode(int mode) { mToggleMode = mode; }

private:
    bool ComputeShadowVisible() const;

    float mRadius = 4.0f;
    float mOffsetX = 2.0f;
    float mOffsetY = 2.0f;
    float mAlpha = 0.4f;
    bool mClipShadow = false;
    int mToggleMode = 1;
    bool mShadowVisible = true;
    DeclarativeUI::SmartComponent* mChild = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
