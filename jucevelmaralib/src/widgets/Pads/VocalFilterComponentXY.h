#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// An XY control (element "vocalfilter") drawn as a knob kept inside the largest circle centred in
// the component, with a ring through the knob around the centre, in the foreground colour. The
// knob's position drives X (left to right) and Y (bottom to top). Slot "initcurrentxy" moves a
// knob still at the centre to (0.6, 0.6) of the component.
class VocalFilterComponentXY : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // Fewer than two parameter ids throw CException.
    VocalFilterComponentXY(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The knob across (0 left .. 1 right) and down (0 top .. 1 bottom).
    float GetKnobX() const { return mKnobX; }
    float GetKnobY() const { return mKnobY; }

    void InitCurrentXY();

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void visibilityChanged() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Also resets the parameters of every parameter-bound owned child.
    void ResetAllParams(bool notify) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    void WriteKnob(float knobX, float knobY);

    std::vector<int> mParamIds;
    float mKnobX = 0.5f;
    float mKnobY = 0.5f;
    bool mPressed = false;
    int mReferenceHeight = 0;
};

}  // namespace Velmara::JuceVelmaraLib
