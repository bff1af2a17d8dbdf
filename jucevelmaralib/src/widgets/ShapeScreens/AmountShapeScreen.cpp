/*
 * Draws a curve of one value per pixel column and lets a vertical drag edit a parameter. Parameter
 * changes and layouts only update the stored state and mark the curve dirty; the next paint or
 * GetCurve rebuilds it, so several changes between paints cost one rebuild. Draw and RenderOpenGL
 * paint from the same points, whose y runs up from the bottom edge, and Draw has to turn them over
 * for JUCE. The derived screens supply the values, the vertical layout and the fill's alpha.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapeScreen.h"

#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapes.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/AxisDrag.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenDrawing.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenOpenGL.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <numeric>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kAmountDragStep = 1.0f / 600.0f;

}  // namespace

AmountShapeScreen::AmountShapeScreen(const std::string& name,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const DeclarativeUI::ParamList& params, std::vector<int> order)
    : SmartComponent(name), IViewControlledWithParamList(generator, this, params, 3), mOrder(std::move(order))
{
    SetUsesOpenGL(true);
}

// Defined here and not in the header, so it can be instantiated only in this source file, as the
// two Create functions below do.
template <typename Screen>
std::unique_ptr<DeclarativeUI::SmartComponent> AmountShapeScreen::CreateScreen(
    const DeclarativeUI::ComponentCreation& creation, std::size_t count, const std::string& error)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto screen = std::make_unique<Screen>(
        creation.title, attributes.builder,
        DeclarativeUI::MakeParamList(attributes, {"env-type", "env-param", "env-param-cont"}),
        ReadShapeOrder(creation, count, error));
    screen->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return screen;
}

std::vector<int> AmountShapeScreen::ReadShapeOrder(const DeclarativeUI::ComponentCreation& creation,
                                                   std::size_t count, const std::string& error)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const XmlAttribute* attribute = FindStyledAttribute(style, &creation.node, "shape-order");
    // Only a missing attribute gives the identity (0, 1, 2 .. count - 1); one that is present but
    // resolves to empty text fails with the caller's error.
    if (attribute == nullptr) {
        std::vector<int> identity(count);
        std::iota(identity.begin(), identity.end(), 0);
        return identity;
    }
    const std::optional<std::vector<int>> order =
        ParseShapeOrder(creation.shared.ResolveConstants(std::string(ValueOf(*attribute))), count);
    if (!order)
        VELMARA_THROW(error);
    return *order;
}

std::unique_ptr<DeclarativeUI::SmartComponent> GrainShapeScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateScreen<GrainShapeScreen>(
        creation, 9,
        "[GrainShapeScreen] grainshapescreen should declare at most 9 shape "
        "indexes separated by ',' in the shape-order attribute");
}

std::unique_ptr<DeclarativeUI::SmartComponent> TranceGateShapeScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateScreen<TranceGateShapeScreen>(
        creation, 5,
        "[TranceGateShapeScreen] TranceGateShapeScreen should declare at "
        "most 5 shape indexes separated by ',' in the shape-order attribute");
}

float GrainShapeScreen::ShapeValue(int shape, float amount, float x, int) const
{
    return GrainShapeValue(shape, amount, x);
}

std::pair<float, float> GrainShapeScreen::VerticalLayout(int shape) const
{
    // At a height of 100, shape 4 has its zero at 20 and the others at 10, yet a value of 1
    // reaches 90 in both; the extra room below takes the negative values.
    return shape == 4 ? std::pair{0.2f, 0.7f} : std::pair{0.1f, 0.8f};
}

float TranceGateShapeScreen::ShapeValue(int shape, float amount, float x, int column) const
{
    return TranceGateShapeValue(shape, amount, x, column, GetDrawnWidth());
}

void AmountShapeScreen::UpdateAfterChildrenLoading()
{
    MarkDirty();
}

void AmountShapeScreen::LayoutOwnedChildren()
{
    UpdateLayout();
    MarkDirty();
}

// Turns the shape's fractions into pixels, so it must run again after a change of size or shape.
// It calls a pure virtual method and therefore cannot be called from the constructor; the pixel
// fields keep their initial values until the first layout.
void AmountShapeScreen::UpdateLayout()
{
    const auto height = static_cast<float>(getHeight());
    const auto [baseline, band] = VerticalLayout(mShape);
    mBaseline = baseline * height;
    mBandHeight = band * height;
    mLeftMargin = std::max(1.0f, 3.0f * GetScaleFactor());
    mDrawnWidth = static_cast<float>(getWidth()) - 2.0f * mLeftMargin;
}

void AmountShapeScreen::MarkDirty()
{
    mDirty = true;
    repaint();
    TriggerOpenGLRepaint();
}

float AmountShapeScreen::ParamValue(Role role)
{
    const IParameterController* controller = FindBoundController(GetRoleParamId(role));
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

void AmountShapeScreen::UpdateViewFromModel(std::uint32_t paramId)
{
    // The largest unsigned id becomes -1 and is dropped before it can be compared with the roles'
    // ids.
    const auto id = static_cast<int>(paramId);
    if (id == -1)
        return;
    if (id == GetRoleParamId(kAmount) && ParamValue(kAmount) != mAmount) {
        mAmount = ParamValue(kAmount);
        MarkDirty();
    } else if (id == GetRoleParamId(kType)) {
        // The value's index selects an entry of the order: with "4,0,2" index 0 shows shape 4, and
        // index 3 changes nothing.
        const int index = FindBoundController(id)->GetDiscreteIndex();
        if (index < 0 || static_cast<std::size_t>(index) >= mOrder.size() || mOrder[index] == mShape)
            return;
        mShape = mOrder[static_cast<std::size_t>(index)];
        // The layout depends on mShape, so it follows the assignment and precedes the rebuild that
        // MarkDirty asks for.
        UpdateLayout();
        MarkDirty();
    }
}

void AmountShapeScreen::RebuildIfDirty()
{
    if (!mDirty)
        return;
    mCurve.resize(static_cast<std::size_t>(std::max(getWidth() + 1, 0)));
    for (int i = 0; i <= getWidth(); ++i) {
        // With a width of 202 and a margin of 3, 196 pixels are drawn: column 3 is x = 0 and
        // column 199 is x = 1. The columns outside stay on the baseline.
        const float x = (static_cast<float>(i) - mLeftMargin) / mDrawnWidth;
        const float v = x < 0.0f || x > 1.0f ? 0.0f : ShapeValue(mShape, mAmount, x, i);
        mCurve[static_cast<std::size_t>(i)] = {static_cast<float>(i), mBaseline + v * mBandHeight};
    }
    mDirty = false;
}

const std::vector<juce::Point<float>>& AmountShapeScreen::GetCurve()
{
    RebuildIfDirty();
    return mCurve;
}

juce::Colour AmountShapeScreen::ShapeColour() const
{
    return GetCurrentStateStyle().Background().GetColour();
}

void AmountShapeScreen::mouseDown(const juce::MouseEvent& e)
{
    mLastY = e.getPosition().y;
    StartUnboundedDrag(e);
}

void AmountShapeScreen::mouseDrag(const juce::MouseEvent& e)
{
    const int y = e.getPosition().y;
    const int id = GetRoleParamId(kAmountEdit);
    // The drag writes the edit parameter only; the drawn amount follows when UpdateViewFromModel
    // reports the amount parameter.
    if (FindBoundController(id) != nullptr)
        SetParamValue(id, DraggedValue(ParamValue(kAmountEdit), mLastY - y, kAmountDragStep), false);
    // Each event applies just the distance since the previous one, so the last position must move
    // along even when nothing is bound.
    mLastY = y;
}

void AmountShapeScreen::mouseUp(const juce::MouseEvent& e)
{
    DeclarativeUI::WarpMousePosition(e, 0, 0, false);
}

void AmountShapeScreen::Draw(juce::Graphics& g)
{
    // RenderOpenGL paints the same picture when there is a context, so painting here too would
    // draw it twice.
    if (GetRenderContext() != nullptr && GetRenderContext()->HasOpenGLContext())
        return;
    RebuildIfDirty();
    const auto height = static_cast<float>(getHeight());
    const juce::Path line = UpwardPolyline(mCurve, height);
    juce::Path area(line);
    // The margin is at least one pixel, so the curve ends on the baseline at the right edge; this
    // line and the closing run back along it.
    area.lineTo(0.0f, height - mBaseline);
    area.closeSubPath();
    g.saveState();
    // Keeps the fill inside the band, so negative parts of a curve get none. The clip is lifted
    // before the stroke, which leaves the line itself visible below the baseline.
    g.reduceClipRegion(juce::Rectangle<float>(0.0f, height - mBaseline - mBandHeight,
                                              static_cast<float>(getWidth()), mBandHeight)
                           .getSmallestIntegerContainer());
    FillFading(g, area, ShapeColour(), TopAlpha(), height - mBaseline - mBandHeight, height - mBaseline);
    g.restoreState();
    g.setColour(ShapeColour());
    g.strokePath(line, juce::PathStrokeType(3.0f * GetScaleFactor()));
}

void AmountShapeScreen::PaintFillGradient(float width) const
{
    PaintFadingGradient(ShapeColour(), TopAlpha(), width, mBaseline + mBandHeight, mBaseline);
}

void AmountShapeScreen::RenderOpenGL()
{
    if (dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext()) == nullptr)
        return;
    RebuildIfDirty();
    const auto width = static_cast<float>(getWidth());
    UseUpwardProjection(width, static_cast<float>(getHeight()));
    if (mCurve.empty())
        return;
    // A copy takes the closing point, because mCurve must stay one point per column for the line
    // below and for later paints.
    PointList area = mCurve;
    area.emplace_back(0.0f, mBaseline);
    OpenGLGraphicalUtility::FillPolygonEvenOdd(area, juce::gl::GL_TRIANGLE_FAN,
                                               [&] { PaintFillGradient(width); });
    FloatList strip;
    OpenGLGraphicalUtility::MakeThickPolyline(mCurve, strip, 3.0f * GetScaleFactor());
    DrawTriangleStrip(strip, ShapeColour());
}

}  // namespace Velmara::JuceVelmaraLib
