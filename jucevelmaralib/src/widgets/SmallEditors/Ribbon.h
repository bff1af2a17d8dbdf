#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditing.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A spring-loaded touch strip (element "ribbon") bound to one parameter that rests at 0.5: a drag
// moves the value by the travel from the press point over twice the width, a release puts 0.5 back
// at once. The thumb (the required "image", drawn in a square of the strip's height) shows while
// the strip is used or the value is away from rest, and goes one second after it is back at rest.
class Ribbon : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    Ribbon(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
           const std::vector<int>& paramIds);
    ~Ribbon() override;
    // Throws CException for a missing "image" and "Can't find image <path> for ribbon <name>".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    bool IsThumbShown() const { return mShown; }
    int GetPressX() const { return mPressX; }
    // The thumb's left edge as drawn now.
    int GetThumbLeft();

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    RibbonStrip Strip() const;
    float Value();
    bool AtRest();
    void Tick();

    int mParamId;
    bool mShown = false;
    int mPressX = -1;
    int mThumbX = -1;
    bool mDragging = false;
    bool mPressed = false;
    bool mReturning = false;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
