#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A five-point envelope (element "envelopeeditor") over 11 parameters in this order: Y1, X1, Y2, X2,
// Y3, X3, Y4, X4, Y5, an alternative X4 shown while the switch (the 11th, truncated) is not 0, and
// the switch. Dragging point k writes its length and level (point 1 its level only, point 5 X4 and,
// unless "y5-locked", Y5) by minus the travel over "mouse-precision" (Ctrl or the right button:
// "mouse-precision-finetune"); a press farther than 0.1 units from every point picks none. Drawn
// in "line-color": a glowing line, a fading fill and the handles.
class EnvelopeEditor : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr ViewWindow kWindow{-0.05f, 4.29f, 1.03f, 1.06f, true};

    EnvelopeEditor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const EnvelopeShape& GetShape() const { return mShape; }
    // The picked point, 0..4, or -1.
    int GetSelectedPoint() const { return mDrag.handle; }
    int GetHandleSize() const { return mHandleSize; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int Id(int entry) const;
    void ReadPoints();
    HandlePosition Pointer(const juce::MouseEvent& e) const;
    juce::Point<float> Pixel(HandlePosition p) const;
    void DrawHandles(juce::Graphics& g, const std::array<HandlePosition, 5>& points) const;

    std::vector<int> mIds;
    DragPrecision mPrecision;
    bool mY5Locked = false;
    juce::Colour mLineColour;
    EnvelopeShape mShape;
    HandleDrag mDrag;
    int mHandleSize = 0;
};

}  // namespace Velmara::JuceVelmaraLib
