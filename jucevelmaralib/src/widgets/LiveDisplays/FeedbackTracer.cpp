#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTracer.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumGeometry.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <cfloat>
#include <random>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

FeedbackTracer::FeedbackTracer(const std::string& title,
                               DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : SmartComponent(title),
      IViewControlled(generator, {paramId}, this),
      mParamId(paramId),
      mLastClock(std::chrono::steady_clock::now())
{
    SetUsesOpenGL(true);
    // The shader's time differs between widgets.
    static std::minstd_rand random(std::random_device{}());
    mTimeOffset = static_cast<float>(random() % 100) * 0.01f;
    RegisterSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> FeedbackTracer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    return std::make_unique<FeedbackTracer>(creation.title, attributes.builder, attributes.paramId);
}

void FeedbackTracer::RegisterSlots()
{
    RegisterSlot<void(const std::string&)>("SetFeedbackColor", [this](const std::string& text) {
        mFeedbackColour = AColour::HexToColourOrTransparent(text).getARGB();
        repaint();
        TriggerOpenGLRepaint();
    });
    RegisterSlot<void(int)>("SetBipolar", [this](int value) {
        mBipolar = value != 0;
        repaint();
    });
    RegisterSlot<void(int)>("SetUnipolar", [this](int value) {
        mBipolar = value == 0;
        repaint();
    });
    RegisterSlot<void(int)>("ShowFeedback", [this](int value) {
        if ((value != 0) == mShowFeedback)
            return;
        mShowFeedback = value != 0;
        if (!mShowFeedback)
            mTrace.Clear();
        repaint();
    });
    RegisterSlot<void()>("ResetFeedback", [this] {
        mTrace.Clear();
        mTime = 0.0f;
        mLastClock = std::chrono::steady_clock::now();
        repaint();
    });
}

void FeedbackTracer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                         DeclarativeUI::SShared& shared)
{
    ReadLook(element, style, shared);
    ReadGrid(element, style, shared);
    const std::string type =
        XMLUtils::GetAttributeString(shared, "feedback-data-type", &element, style, "float");
    if (type != "float" && type != "byte")
        VELMARA_THROW(GetName() + ": feedback-data-type unknown: " + type);
    mType = type == "byte" ? FeedbackDataType::Byte : FeedbackDataType::Float;
    unsigned history = XMLUtils::GetBoundedUnsignedAttribute(&element, style, "feedback-history-size", 0,
                                                             UINT_MAX, shared.numericConstants);
    IParameterController* controller = FindBoundController(mParamId);
    if (history == 0 && controller != nullptr && controller->IsRawData())
        history = controller->GetRawValue().size;
    // The trace spreads its history over the width: without one there is nothing to divide by.
    if (history < 1)
        VELMARA_THROW(GetName() + ": feedback-history-size must be at least 1 (no size and no data block).");
    mTrace.SetHistory(history);
}

void FeedbackTracer::ReadLook(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto colour = [&](const char* name, std::uint32_t fallback) {
        return AColour::ReadColourAttribute(&element, name, style, juce::Colour(fallback), shared).getARGB();
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&element, style, name, fallback, constants);
    };
    mFeedbackColour = colour("feedback-color", mFeedbackColour);
    mCentreColour = colour("center-color", mCentreColour);
    mGraduationColour = colour("graduation-color", mGraduationColour);
    mGridColour = colour("grid-color", mGraduationColour);
    mGlowSize =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "glow-size", mGlowSize, FLT_MAX, constants);
    mLineThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, "line-thickness", mLineThickness,
                                                        FLT_MAX, constants);
    mRelativeThickness = flag("line-thickness-relative-to-width", mRelativeThickness);
    mPretty = flag("pretty", mPretty);
    mPrettyDoubleGradient = flag("pretty-double-gradient", mPrettyDoubleGradient);
    mBipolar = flag("bipolar", mBipolar);
    mWithAlpha = flag("with-alpha", mWithAlpha);
    mWithAlphaDoubleGradient = flag("with-alpha-double-gradient", mWithAlphaDoubleGradient);
    mGraduationGradient = flag("graduation-gradient", mGraduationGradient);
    mPulse = flag("pulse", mPulse);
}

// The grid is walked with 8-bit counters: beyond 254 and 255 they would never end, 0 divides by 0.
void FeedbackTracer::ReadGrid(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mHorizontalGrid = XMLUtils::GetBoundedUnsignedAttribute(&element, style, "horizontal-grid",
                                                            mHorizontalGrid, UINT_MAX, constants);
    mVerticalGrid = XMLUtils::GetBoundedUnsignedAttribute(&element, style, "vertical-grid", mVerticalGrid,
                                                          UINT_MAX, constants);
    if (mHorizontalGrid < 1 || mHorizontalGrid > 254)
        VELMARA_THROW(GetName() + ": horizontal-grid must lie between 1 and 254, not " +
                      std::to_string(mHorizontalGrid));
    if (mVerticalGrid < 1 || mVerticalGrid > 255)
        VELMARA_THROW(GetName() + ": vertical-grid must lie between 1 and 255, not " +
                      std::to_string(mVerticalGrid));
}

void FeedbackTracer::UpdateAfterChildrenLoading()
{
    if (mRelativeThickness && getWidth() > 0)
        mLineThickness /= static_cast<float>(getWidth());
}

void FeedbackTracer::UpdateViewFromModel(std::uint32_t /*paramId*/)
{
    // The parameter at index 0, also after a rebinding.
    IParameterController* controller = GetParamControllerAt(0);
    if (!mShowFeedback || controller == nullptr)
        return;
    const IParameterController::RawValue raw = controller->GetRawValue();
    if (mTrace.Append(DecodeFeedback(raw.data, raw.size, mType))) {
        repaint();
        TriggerOpenGLRepaint();
    }
}

void FeedbackTracer::SetParamIdAt(int index, int /*paramId*/)
{
    if (index != 0 || mTrace.GetSampleCount() == 0)
        return;
    mTrace.Clear();
    repaint();
}

float FeedbackTracer::Thickness() const
{
    return mRelativeThickness ? static_cast<float>(getWidth()) * mLineThickness
                              : GetScaleFactor() * mLineThickness;
}

void FeedbackTracer::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    PaintGrid(g);
    const IOpenGLRenderContext* context = GetRenderContext();
    if (context != nullptr && context->HasOpenGLContext())
        return;
    std::vector<juce::Point<float>> points;
    for (const FeedbackTrace::Point& point : mTrace.Layout(
             static_cast<float>(getWidth()), static_cast<float>(getHeight()), Thickness(), mBipolar))
        points.emplace_back(point.x, point.y);
    g.setColour(juce::Colour(mFeedbackColour));
    g.strokePath(PolylinePath(points, static_cast<float>(getHeight())),
                 juce::PathStrokeType(std::max(0.8f * Thickness(), 1.0f)));
}

void FeedbackTracer::PaintGrid(juce::Graphics& g) const
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    juce::Colour colour(mGridColour);
    for (unsigned i = 0; i <= mHorizontalGrid; ++i) {
        colour = juce::Colour(ScaleAlpha(mGridColour, GridLineFactor(i, mHorizontalGrid)));
        g.setColour(colour);
        g.drawRect(1.0f + static_cast<float>(i) * (w - 2.0f) / static_cast<float>(mHorizontalGrid), 1.0f,
                   2.0f, h - 2.0f, 1.0f);
    }
    g.drawRect(1.0f, 1.0f, w - 2.0f, 2.0f, 1.0f);
    g.drawRect(1.0f, h - 1.0f, w - 2.0f, 2.0f, 1.0f);
    g.setColour(juce::Colour(ScaleAlpha(mGridColour, 0.35f)));
    for (unsigned j = 1; j < mVerticalGrid; ++j)
        g.drawRect(1.0f, 1.0f + static_cast<float>(j) * (h - 2.0f) / static_cast<float>(mVerticalGrid),
                   w - 2.0f, 2.0f, 1.0f);
    const float t = Thickness();
    const float usable = h - 2.0f * t;
    if ((mGraduationColour >> 24) != 0) {
        const juce::Colour ticks(ScaleAlpha(mGraduationColour, mShowFeedback ? 1.0f : 0.1f));
        const std::vector<float> positions = mBipolar ? std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}
                                                      : std::vector<float>{0.625f, 0.75f, 0.875f, 1.0f};
        for (const float p : positions)
            PaintLevelLine(
                g, mBipolar ? (1.0f - p) * usable : (p <= 0.5f ? usable : (2.0f - 2.0f * p) * usable), ticks);
    }
    const std::uint32_t centre = mCentreColour == 0x00FFFFFF ? mGraduationColour : mCentreColour;
    PaintLevelLine(g, mBipolar ? usable * 0.5f : usable,
                   juce::Colour(ScaleAlpha(centre, mShowFeedback ? 1.0f : 0.5f)));
}

// A horizontal line at the offset below the top margin, plain or fading to both sides.
void FeedbackTracer::PaintLevelLine(juce::Graphics& g, float offset, juce::Colour colour) const
{
    const auto w = static_cast<float>(getWidth());
    const float t = Thickness();
    if (mGraduationGradient) {
        juce::ColourGradient gradient(colour.withAlpha(0.0f), t, 0.0f, colour.withAlpha(0.0f), w - t, 0.0f,
                                      false);
        gradient.addColour(0.5, colour);
        g.setGradientFill(gradient);
    } else {
        g.setColour(colour);
    }
    g.fillRect(t, std::round(t + offset - t / 4.0f), w - 2.0f * t, std::ceil(t / 2.0f));
}

void FeedbackTracer::SetUniforms(IShaderProgram* program, float time) const
{
    if (program == nullptr)
        return;
    const juce::Colour colour(mFeedbackColour);
    const float rgba[] = {colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(),
                          colour.getFloatAlpha()};
    program->SetUniform("time", &time, 1);
    program->SetUniform("thickness", std::max(0.8f * Thickness(), 1.0f));
    program->SetUniform("glow_size", 0.6f * GetScaleFactor() * mGlowSize);
    program->SetUniform("white_right", mPretty ? 1 : 0);
    program->SetUniform("curve_gradient_opacity", mPrettyDoubleGradient ? 1 : 0);
    program->SetUniform("fill_with_alpha", mWithAlpha ? 1 : 0);
    program->SetUniform("fill_gradient_opacity", mWithAlphaDoubleGradient ? 1 : 0);
    program->SetUniform("pulse", mPulse ? 1 : 0);
    program->SetUniform("bipolar", mBipolar ? 1 : 0);
    program->SetUniform("color", rgba, 4);
}

void FeedbackTracer::RenderOpenGL()
{
    if (mTrace.GetPoints().empty())
        return;
    auto* state = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (state == nullptr)
        return;
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    SetPixelProjection(width, height);
    const auto now = std::chrono::steady_clock::now();
    mTime += std::chrono::duration<float>(now - mLastClock).count();
    mLastClock = now;
    PointList points;
    for (const FeedbackTrace::Point& point : mTrace.Layout(width, height, Thickness(), mBipolar))
        points.emplace_back(point.x, point.y);
    const float glow = 0.6f * GetScaleFactor() * mGlowSize;
    state->UseShaderProgram("common/FeedbackTracer");
    const float time = mTime + mTimeOffset;
    OpenGLGraphicalUtility::SetSegmentUniforms(
        static_cast<int>(std::max(glow, Thickness())), points, static_cast<int>(points.size()),
        {0.0f, 0.0f, width, height}, state->GetCurrentProgram(),
        [this, time](IShaderProgram* program) { SetUniforms(program, time); });
    state->UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
}

}  // namespace Velmara::JuceVelmaraLib
