#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaSliders.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A row of "nb-sliders" image sliders, one per parameter in binding order (element
// "orgella-wavedrawer"), across which the mouse draws a profile: a press or drag sets the slider
// nearest the pointer to the pointer's height (Ctrl holds the first slider pressed), a double
// click puts that slider's parameter (with Shift every one) back to its default. Slider k shows
// frame k of "image" (its "[k]" image, 1-based) and sits lower and further right as its value
// falls. With another number of parameters than sliders the row is inert: every slider at mid
// height, the mouse ignored. The sliders are made in the width at loading and scale with it.
class OrgellaWaveDrawer : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    OrgellaWaveDrawer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                      const std::vector<int>& paramIds, int sliderCount, std::string imageName);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    bool IsInert() const { return mInert; }
    // Null before loading and for an index outside the row.
    DeclarativeUI::SmartComponent* GetSlider(int index) const;
    const SliderHold& GetHold() const { return mHold; }

    // Makes the sliders; an image frame that does not exist throws CException.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;

private:
    DeclarativeUI::SmartComponent& MakeSlider(int number);
    OrgellaSliders Geometry() const;
    void PlaceSlider(std::size_t index);
    void SetFromMouse(const juce::MouseEvent& e);
    void ResetToDefault(int paramId);
    // Opens (true) or closes every bound parameter's change gesture.
    void ChangeGestures(bool begin);

    std::vector<int> mParamIds;
    int mSliderCount;
    bool mLayoutReady = false;
    bool mInert;
    int mReferenceWidth = 0;
    std::string mImageName;
    std::vector<DeclarativeUI::SmartComponent*> mSliders;
    std::vector<float> mBaseXs;
    SliderHold mHold;
};

}  // namespace Velmara::JuceVelmaraLib
