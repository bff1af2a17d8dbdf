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

// A path of five points in the unit square shown as a diamond (element "envelopemixer"): parameters
// X0, Y0 … X4, Y4, then, with "compute-coeff", the four corner weights of the dragged point. Each
// handle is drawn with the images "img-path" + "<n>Off.png" while dragged and "<n>On.png" else;
// segments in "line-color", the first highlighted one (slots "segment-<k>-hl" and
// "segment-<k>-no-hl", k 1..4) in "hl-line-color". Dragging follows the point editors' precision.
class EnvelopeMixer : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr ViewWindow kWindow{-0.08f, 1.16f, -0.08f, 1.16f, false};

    // Throws CException "EnvelopeMixer::Create : unable to find parameter attached to <name>" for
    // the first of X0..Y4 without a parameter.
    EnvelopeMixer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::array<HandlePosition, 5>& GetPoints() const { return mPoints; }
    int GetSelectedPoint() const { return mDrag.handle; }
    // The segment drawn in the highlight colour, 1..4, or 0.
    int GetHighlightedSegment() const;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int Id(int entry) const;
    void ReadPoints();
    void RegisterHighlightSlots();
    HandlePosition Pointer(const juce::MouseEvent& e) const;
    juce::Point<float> Pixel(HandlePosition model) const;
    void DrawHandle(juce::Graphics& g, int n) const;

    std::vector<int> mIds;
    DragPrecision mPrecision;
    bool mComputeWeights = false;
    juce::Colour mLineColour;
    juce::Colour mHighlightColour;
    std::array<HandlePosition, 5> mPoints{};
    std::array<bool, 4> mHighlighted{};
    float mImageWidthRatio = 0.0f;
    float mImageHeightRatio = 0.0f;
    HandleDrag mDrag;
};

}  // namespace Velmara::JuceVelmaraLib
