#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A shape chosen by "env-type" (through "shape-order", its value's index to a shape number) and
// bent by "env-param", drawn as a line over a fill that fades to the baseline, in the "bg-"
// colour. Dragging up raises "env-param-cont" (600 pixels for the range), written without
// notification. A type value beyond the order keeps the current shape. Paints in Draw; through
// OpenGL when its view has a context. Message thread only; RenderOpenGL runs under the message
// thread's lock.
class AmountShapeScreen : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::IViewControlledWithParamList {
public:
    enum Role { kType, kAmount, kAmountEdit };

    AmountShapeScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                      const DeclarativeUI::ParamList& params, std::vector<int> order);

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    int GetShape() const { return mShape; }
    float GetBaseline() const { return mBaseline; }
    // The curve's points, x the column, y up from the bottom edge; rebuilt when something changed.
    const std::vector<juce::Point<float>>& GetCurve();

protected:
    // The value of the shape at x (0 .. 1 across the drawn width) for the column.
    virtual float ShapeValue(int shape, float amount, float x, int column) const = 0;
    // The baseline and band height, as fractions of the height, for the shape.
    virtual std::pair<float, float> VerticalLayout(int shape) const = 0;
    // The fill's alpha at the top of the band.
    virtual juce::uint8 TopAlpha() const = 0;
    // The fill under the curve, drawn where the curve's area let it through: the shape colour at
    // TopAlpha along the band's top edge, fading to transparent at the baseline.
    void PaintFillGradient(float width) const;
    float GetDrawnWidth() const { return mDrawnWidth; }

    // Reads the parameters and "shape-order" (at most `count` items; `error` otherwise) and makes
    // the screen; the default order is the identity.
    template <typename Screen>
    static std::unique_ptr<DeclarativeUI::SmartComponent> CreateScreen(
        const DeclarativeUI::ComponentCreation& creation, std::size_t count, const std::string& error);

private:
    static std::vector<int> ReadShapeOrder(const DeclarativeUI::ComponentCreation& creation,
                                           std::size_t count, const std::string& error);
    void UpdateLayout();
    void MarkDirty();
    void RebuildIfDirty();
    juce::Colour ShapeColour() const;
    float ParamValue(Role role);

    float mAmount = 0.0f;
    int mShape = 0;
    std::vector<int> mOrder;
    float mBaseline = 0.0f;
    float mBandHeight = 0.0f;
    float mLeftMargin = 1.0f;
    float mDrawnWidth = 0.0f;
    std::vector<juce::Point<float>> mCurve;
    bool mDirty = true;
    int mLastY = 0;
};

// "grainshapescreen": the nine grain windows; shape 4 goes below zero and sits higher.
class GrainShapeScreen : public AmountShapeScreen {
public:
    using AmountShapeScreen::AmountShapeScreen;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

protected:
    float ShapeValue(int shape, float amount, float x, int column) const override;
    std::pair<float, float> VerticalLayout(int shape) const override;
    juce::uint8 TopAlpha() const override { return 76; }
};

// "trancegateshapescreen": the five gate step shapes.
class TranceGateShapeScreen : public AmountShapeScreen {
public:
    using AmountShapeScreen::AmountShapeScreen;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

protected:
    float ShapeValue(int shape, float amount, float x, int column) const override;
    std::pair<float, float> VerticalLayout(int) const override { return {0.1f, 0.8f}; }
    juce::uint8 TopAlpha() const override { return 50; }
};

}  // namespace Velmara::JuceVelmaraLib
