#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A quadratic curve from a start level at x = 0 to an end level at x = 1 bent by a control point
// (element "modulation-curve"), over four parameters: start level, control x, control y, end
// level. A press within sqrt(0.02) of a handle moves it to the pointer at once, and the handle then
// follows the pointer (start and end vertically only), within [0, 1]. Drawn in "background-color",
// "arrow-color" (the two axes) and "line-color".
class ModulationCurve : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr ViewWindow kWindow{-0.055f, 1.1f, 1.1f, 1.2f, true};

    ModulationCurve(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Start, control and end handles in curve units.
    std::array<HandlePosition, 3> GetHandles() const;
    int GetSelectedHandle() const { return mDrag.handle; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int Id(int entry) const;
    void ReadValues();
    void MoveHandle(HandlePosition to);
    HandlePosition Pointer(const juce::MouseEvent& e) const;
    juce::Point<float> Pixel(float x, float y) const;
    void GestureOfHandle(bool begin);

    std::vector<int> mIds;
    std::array<float, 4> mValues{};
    juce::Colour mLineColour;
    juce::Colour mArrowColour;
    juce::Colour mBackgroundColour;
    HandleDrag mDrag;
};

}  // namespace Velmara::JuceVelmaraLib
