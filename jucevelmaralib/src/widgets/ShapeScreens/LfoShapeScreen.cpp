/*
 * Shows an LFO cycle with its centre line, a playing position and an optional fade, and lets the
 * mouse edit shape and symmetry. Parameter changes arrive in UpdateViewFromModel, which finds the
 * role of the id and either marks the shape dirty or just asks for a new frame. The rebuild waits
 * for the next frame or GetShape call and refreshes both the samples and the tracer's curve. Draw
 * paints in software and RenderOpenGL through the tracer; both take their geometry from the same
 * helpers, which count y upwards from the bottom edge. The wave table has one sample per pixel
 * column, so a new size needs a new table and a rebuild.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShapeScreen.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenDrawing.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenOpenGL.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

namespace {

// The position of a name is the number of its role: BindRoles stores ids by it and
// UpdateViewFromModel casts it to LfoShapeRole, so the order has to match that enum.
constexpr std::array<const char*, 12> kLfoRoleNames{"Shape",    "Symmetry", "ShapeEdit",     "SymmetryEdit",
                                                    "Unipolar", "Phase",    "Setting",       "Smooth",
                                                    "KeyTrack", "Fade",     "PhaseFeedback", "ValueFeedback"};
constexpr float kLfoDragStep = 0.0016666667f;  // one full range per 600 pixels

// The titled parameters by role; other titles are not roles of the screen.
LfoShapeScreen::RoleIds BindRoles(const DeclarativeUI::ParametersAttributes& attributes)
{
    LfoShapeScreen::RoleIds roles;
    // -1 marks a role without a parameter. If a title occurs twice, the later id wins.
    roles.fill(-1);
    for (std::size_t i = 0; i < std::min(attributes.paramNames.size(), attributes.paramIds.size()); ++i) {
        const auto found = std::find(kLfoRoleNames.begin(), kLfoRoleNames.end(), attributes.paramNames[i]);
        if (found != kLfoRoleNames.end())
            roles[static_cast<std::size_t>(found - kLfoRoleNames.begin())] = attributes.paramIds[i];
    }
    return roles;
}

std::string Trimmed(const std::string& text)
{
    // Strips spaces and tabs at both ends; text made up of these alone becomes empty, which
    // ParseLfoWaveform rejects.
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

LfoShapeScreen::LfoShapeScreen(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds, const RoleIds& roles)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mRoles(roles)
{
    SetUsesOpenGL(true);
    // The two slots differ in the flag they set, which each lambda keeps as its own copy. The fade
    // is an overlay, so a frame is enough and the shape stays as it is.
    for (const bool shown : {true, false})
        RegisterSlot<void()>(shown ? "DisplayFadeCurve" : "HideFadeCurve", [this, shown] {
            mFadeShown = shown;
            RequestFrame();
        });
}

std::unique_ptr<DeclarativeUI::SmartComponent> LfoShapeScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    // There can be no more parameters than roles. Ids with an unknown title are still passed to
    // the base class, but get no role and so no update here.
    if (attributes.paramIds.size() > kLfoRoleNames.size())
        VELMARA_THROW("[LfoShapeScreen] Too many parameters.");
    auto screen = std::make_unique<LfoShapeScreen>(creation.title, attributes.builder, attributes.paramIds,
                                                   BindRoles(attributes));
    screen->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return screen;
}

void LfoShapeScreen::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                         DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // This is a starting value; a change of the Unipolar parameter replaces it later.
    mUnipolar = GetStyledBoolAttribute(&element, style, "unipolar", false, constants);
    ReadWaveforms(element, style, shared);
    GetStyledBoolAttribute(&element, style, "draw-alpha", true, constants);
    mDrawGlow = GetStyledBoolAttribute(&element, style, "draw-glow", true, constants);
    mFadeColour = AColour::ReadColourAttribute(&element, "fade-color", style, mFadeColour, shared);
    mDrawSampleAndHold = GetStyledBoolAttribute(&element, style, "draw-snh", true, constants);
    mLineThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, "line-thickness", mLineThickness,
                                                        FLT_MAX, constants);
    ReadFeedback(element, style, shared);
}

void LfoShapeScreen::ReadWaveforms(const XmlNode& element, const XmlNode* style,
                                   DeclarativeUI::SShared& shared)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, &element, "waveforms");
    if (attribute == nullptr)
        return;
    // An absent attribute keeps the present list; a present one replaces it whole. Constants are
    // resolved before the split, so one constant can hold several names.
    mWaveforms.clear();
    std::stringstream list(shared.ResolveConstants(std::string(ValueOf(*attribute))));
    // "Sine, Saw" gives two entries. An empty item between two commas throws, while a single
    // trailing comma adds no item.
    for (std::string item; std::getline(list, item, ',');) {
        const std::optional<LfoWaveform> waveform = ParseLfoWaveform(Trimmed(item));
        if (!waveform)
            VELMARA_THROW(getName().toStdString() + ": waveforms: '" + Trimmed(item) + "' not found.");
        mWaveforms.push_back(*waveform);
    }
    // Empty text yields no items at all, so the loop cannot reject it. The list must keep at least
    // one entry, because UpdateShapeRole computes size() - 1 on an unsigned number.
    if (mWaveforms.empty())
        VELMARA_THROW(getName().toStdString() + ": waveforms: '' not found.");
}

void LfoShapeScreen::ReadFeedback(const XmlNode& element, const XmlNode* style,
                                  DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // The defaults below depend on the size of the component at this moment, so its bounds have to
    // be set before the attributes are read.
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    mFeedbackColour = AColour::ReadColourAttribute(&element, "feedback-color", style,
                                                   GetCurrentStateStyle().Foreground().GetColour(), shared);
    mFeedbackWidth = XMLUtils::GetBoundedFloatAttribute(&element, style, "feedback-width", 0.5f * width,
                                                        FLT_MAX, constants);
    const float pointSize = XMLUtils::GetBoundedFloatAttribute(&element, style, "feedback-point-size",
                                                               0.08f * height, FLT_MAX, constants);
    // The radius is kept as a fraction of the height, so the disc grows with the widget: at height
    // 100 the default size of 8 gives 0.04, drawn as a radius of 4. A height of 0 cannot be
    // divided by and takes a fixed fraction.
    mPointRadius = height > 0.0f ? pointSize * 0.5f / height : 0.05f;
    const std::string type = GetStyledStringAttribute(&element, "feedback-type", style, "");
    if (type.empty())
        return;
    const std::optional<FeedbackType> parsed = ParseFeedbackType(type);
    if (!parsed)
        VELMARA_THROW("[FunctionEditor] Unknown feedback type " + type);
    mFeedbackType = *parsed;
}

void LfoShapeScreen::UpdateAfterChildrenLoading()
{
    // Both drawing paths multiply by the scale again. A thickness of 4 loaded at scale 2 is stored
    // as 2, drawn as 4 at that scale and as 2 at scale 1. Each further call would divide once
    // more.
    mLineThickness /= GetScaleFactor();
}

float LfoShapeScreen::RoleValue(LfoShapeRole role)
{
    const IParameterController* controller = FindBoundController(GetRoleId(role));
    // A role without a bound controller reads as 0.
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

bool LfoShapeScreen::Change(float& field, float value)
{
    // Stores the value in either case and reports whether it differed. Callers chain it with &&,
    // so what stands before it decides whether the value is stored, and what stands after it only
    // whether a frame follows.
    const bool changed = field != value;
    field = value;
    return changed;
}

void LfoShapeScreen::RequestFrame()
{
    // Requests both kinds of frame, as either Draw or RenderOpenGL may be the one that paints.
    repaint();
    TriggerOpenGLRepaint();
}

void LfoShapeScreen::MarkShapeDirty()
{
    // Only a flag is set, so several parameter changes before the next frame cost a single
    // rebuild.
    mShapeDirty = true;
    RequestFrame();
}

void LfoShapeScreen::ReadSetting()
{
    const IParameterController* setting = FindBoundController(GetRoleId(LfoShapeRole::Setting));
    const int index = setting != nullptr ? setting->GetDiscreteIndex() : 0;
    if (index == mSetting)
        return;
    // Has to be stored before the lambda runs, which compares against it.
    mSetting = index;
    const auto shown = [this](LfoShapeRole role, int selectedAt) {
        const IParameterController* controller = FindBoundController(GetRoleId(role));
        if (controller == nullptr)
            return 0.0f;
        // Smooth is live at setting 0 and Fade at setting 2; at any other setting a parameter
        // shows its default. At setting 1 both do.
        return mSetting == selectedAt ? controller->GetValue() : controller->GetDefaultValue();
    };
    mSmooth = shown(LfoShapeRole::Smooth, 0);
    mFade = shown(LfoShapeRole::Fade, 2);
    MarkShapeDirty();
}

void LfoShapeScreen::UpdateViewFromModel(std::uint32_t paramId)
{
    // The first role with this id is taken; ids without a role are ignored.
    const auto found = std::find(mRoles.begin(), mRoles.end(), static_cast<int>(paramId));
    if (found == mRoles.end())
        return;
    const auto role = static_cast<LfoShapeRole>(found - mRoles.begin());
    if (role == LfoShapeRole::Setting)
        ReadSetting();
    else if (UpdateShapeRole(role, RoleValue(role)))
        MarkShapeDirty();
    else
        UpdateOverlayRole(role, RoleValue(role));
}

// True when the shape changed.
bool LfoShapeScreen::UpdateShapeRole(LfoShapeRole role, float v)
{
    switch (role) {
        case LfoShapeRole::Shape:
            // Spreads 0 .. 1 over the morph list: with three waveforms 0.5 gives position 1,
            // exactly the second, and 0.75 gives 1.5, halfway to the third.
            return Change(mShapePosition, static_cast<float>(mWaveforms.size() - 1) * v);
        case LfoShapeRole::Symmetry:
            return Change(mSymmetry, v);
        case LfoShapeRole::Unipolar: {
            const bool changed = mUnipolar != (v > 0.0f);
            mUnipolar = v > 0.0f;
            return changed;
        }
        case LfoShapeRole::Phase:
            return Change(mPhase, v);
        case LfoShapeRole::Smooth:
            // At other settings the value is not stored, so the default chosen by ReadSetting
            // stays in place; ReadSetting fetches the live value when setting 0 returns.
            return mSetting == 0 && Change(mSmooth, v);
        default:
            return false;
    }
}

// The fade and the feedback are drawn over the shape: a new frame, the shape unchanged.
void LfoShapeScreen::UpdateOverlayRole(LfoShapeRole role, float v)
{
    // Change stands before the visibility tests, so a fade moved while hidden, or a value feedback
    // that is not displayed, is still stored and correct once it shows.
    if ((role == LfoShapeRole::Fade && mSetting == 2 && Change(mFade, v) && mFadeShown) ||
        (role == LfoShapeRole::PhaseFeedback && Change(mPhaseFeedback, v)) ||
        (role == LfoShapeRole::ValueFeedback && Change(mValueFeedback, v) &&
         mShape.sampleAndHoldWeight > 0.0f))
        RequestFrame();
}

void LfoShapeScreen::LayoutOwnedChildren()
{
    // One sample per pixel column lets CurvePoints use the sample index as x. The shape has to be
    // marked dirty afterwards, or it would keep the sample count of the old width.
    mTable = MakeLfoWaveTable(getWidth());
    const auto height = static_cast<float>(getHeight());
    // Leaves a tenth of the height free above and below: at height 100 the margin is 10 and the
    // curve 80 high.
    mTopMargin = 0.1f * height;
    mCurveHeight = height - 0.2f * height;
    MarkShapeDirty();
}

void LfoShapeScreen::RebuildIfDirty()
{
    if (!mShapeDirty)
        return;
    // Smoothing stays off unless mSmooth is above 0; a bound controller's range then converts the
    // stored value to the smoothing time.
    LfoShapeSettings settings{mWaveforms, mShapePosition, mSymmetry, mPhase, 0.0f};
    if (mSmooth > 0.0f) {
        const IParameterController* smooth = FindBoundController(GetRoleId(LfoShapeRole::Smooth));
        settings.smoothSeconds = smooth != nullptr ? smooth->GetMappedRange().ToValue(mSmooth) : mSmooth;
    }
    mShape = BuildLfoShape(settings, mTable);
    mShapeDirty = false;
    // CurvePoints reads mShape and so must follow the build. Its y counts upwards and is flipped
    // here for the tracer.
    std::vector<juce::Point<float>> points = CurvePoints();
    for (juce::Point<float>& point : points)
        point.y = static_cast<float>(getHeight()) - point.y;
    mTracer.SetCurve(points, static_cast<float>(getHeight()));
}

const LfoShape& LfoShapeScreen::GetShape()
{
    RebuildIfDirty();
    return mShape;
}

// y up from the bottom edge.
std::vector<juce::Point<float>> LfoShapeScreen::CurvePoints() const
{
    std::vector<juce::Point<float>> points(mShape.samples.size());
    // At height 100 a sample of 1 lands at 90, 0 at 50 and -1 at 10.
    for (std::size_t j = 0; j < points.size(); ++j)
        points[j] = {static_cast<float>(j), (mShape.samples[j] + 1.0f) * 0.5f * mCurveHeight + mTopMargin};
    return points;
}

juce::Colour LfoShapeScreen::CurveColour() const
{
    // A fully transparent disabled colour counts as not set, and the curve then keeps its normal
    // colour.
    if (!isEnabled() && GetDisabledColour().getAlpha() != 0)
        return GetDisabledColour();
    return GetCurrentStateStyle().Foreground().GetColour();
}

float LfoShapeScreen::CentreLineHeight() const
{
    // For a unipolar shape the line lies at the level of sample -1. The top margin serves for the
    // bottom as well, since both are equal.
    return mUnipolar ? mTopMargin : static_cast<float>(getHeight()) / 2.0f;
}

std::optional<float> LfoShapeScreen::PlayingPosition() const
{
    // A phase feedback of exactly 0 means that nothing is playing.
    if (mPhaseFeedback == 0.0f)
        return std::nullopt;
    // The drawn cycle is already shifted by the phase, so the phase is taken off to find the place
    // on screen: feedback 0.1 with phase 0.25 gives -0.15, wrapped to 0.85.
    const float position = mPhaseFeedback - mPhase;
    return position < 0.0f ? position + 1.0f : position;
}

// The disc of the "point" feedback, y up; none without a playing position.
std::optional<juce::Point<float>> LfoShapeScreen::FeedbackPoint() const
{
    const std::optional<float> position = PlayingPosition();
    if (!position || mFeedbackType != FeedbackType::Point || mShape.samples.empty())
        return std::nullopt;
    const float x = *position * static_cast<float>(getWidth());
    if (mShape.sampleAndHoldWeight == 0.0f) {
        // A position near 1 can lie beyond the last sample, so the lookup is clamped while the
        // disc keeps its true x.
        const float at = std::clamp(x, 0.0f, static_cast<float>(mShape.samples.size() - 1));
        const auto k = static_cast<std::size_t>(at);
        const float next = mShape.samples[std::min(k + 1, mShape.samples.size() - 1)];
        const float sample = mShape.samples[k] + (next - mShape.samples[k]) * (at - static_cast<float>(k));
        return juce::Point<float>(x, (sample + 1.0f) * 0.5f * mCurveHeight + mTopMargin);
    }
    // With any share of sample-and-hold the drawn curve does not give the level, so the value
    // feedback does. At height 100 a value of 1 gives 90 in both modes; 0.5 gives 50 when bipolar
    // and 10, the centre line, when unipolar.
    const float level = (2.0f * mValueFeedback - 1.0f) * mCurveHeight;
    return juce::Point<float>(
        x, mUnipolar ? level + mTopMargin : (level + static_cast<float>(getHeight())) * 0.5f);
}

bool LfoShapeScreen::DrawsCurve() const
{
    // "draw-snh" hides the curve only at a weight of exactly 1; a partial morph is still drawn.
    return mShape.sampleAndHoldWeight != 1.0f || mDrawSampleAndHold;
}

void LfoShapeScreen::Draw(juce::Graphics& g)
{
    // With an OpenGL context the frame belongs to RenderOpenGL, and painting here as well would
    // show everything twice.
    if (GetRenderContext() != nullptr && GetRenderContext()->HasOpenGLContext())
        return;
    // Must come before the tests below, which read the samples and the sample-and-hold weight.
    RebuildIfDirty();
    const auto height = static_cast<float>(getHeight());
    const float half = GetScaleFactor() * mLineThickness * 0.5f;
    g.setColour(CentreLineColour());
    g.fillRect(0.0f, height - CentreLineHeight() - half, static_cast<float>(getWidth()), 2.0f * half);
    if (DrawsCurve() && !mShape.samples.empty())
        DrawCurve(g);
    if (const std::optional<juce::Point<float>> point = FeedbackPoint()) {
        const float radius = height * mPointRadius;
        g.setColour(mFeedbackColour);
        g.fillEllipse(point->x - radius, height - point->y - radius, 2.0f * radius, 2.0f * radius);
    }
    if (mFadeShown)
        DrawFade(g);
}

juce::Colour LfoShapeScreen::CentreLineColour() const
{
    const juce::Colour border = GetCurrentStateStyle().Border().GetColour();
    // Takes 80 percent of the border's alpha, so 255 becomes 204. The cast picks the withAlpha
    // overload for 0 .. 255; a float would be read as 0 .. 1.
    return border.withAlpha(static_cast<juce::uint8>(std::min(std::lround(border.getAlpha() * 0.8f), 255L)));
}

// The software stand-in for the tracer: the curve over a fading fill, with the glow.
void LfoShapeScreen::DrawCurve(juce::Graphics& g) const
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const juce::Path curve = UpwardPolyline(CurvePoints(), height);
    // The fill works on a copy closed along the bottom edge, so the curve itself stays open and
    // its stroke gets no lines down the sides.
    juce::Path area(curve);
    area.lineTo(width, height);
    area.lineTo(0.0f, height);
    area.closeSubPath();
    const juce::Colour colour = CurveColour();
    FillFading(g, area, colour, static_cast<juce::uint8>(colour.getAlpha() * 0.3f), 0.0f, height);
    // The glow needs the project's own look-and-feel and is left out under any other. It is drawn
    // before the stroke, so the line stays sharp on top.
    if (auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()); look != nullptr && mDrawGlow)
        look->DrawGlow(g, curve, 6.0f * GetScaleFactor(), colour);
    g.setColour(colour);
    g.strokePath(curve, juce::PathStrokeType(3.0f * GetScaleFactor()));
}

// Under a line from the bottom-left corner to the top edge at the fade, then along the top.
void LfoShapeScreen::DrawFade(juce::Graphics& g) const
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    juce::Path fade;
    // With a width of 200 and a fade of 0.25 the slope reaches the top edge at x = 50. A fade of 0
    // covers the whole widget. The second triangle fills the half below the diagonal.
    fade.addTriangle(0.0f, height, mFade * width, 0.0f, width, 0.0f);
    fade.addTriangle(0.0f, height, width, 0.0f, width, height);
    g.setColour(mFadeColour);
    g.fillPath(fade);
}

FunctionTracerFrame LfoShapeScreen::TracerFrame() const
{
    const float scale = GetScaleFactor();
    const auto width = static_cast<float>(getWidth());
    FunctionTracerFrame frame;
    frame.looped = true;
    frame.thickness = 3.0f * scale;
    frame.glowSize = mDrawGlow ? 6.0f * scale : 0.0f;
    frame.bipolar = !mUnipolar;
    frame.colour = CurveColour();
    // For the "point" type the tracer shows no feedback of its own, since FeedbackPoint supplies
    // the disc.
    frame.curveFeedback = mFeedbackType != FeedbackType::Point;
    frame.fillFeedback = frame.curveFeedback;
    // A negative width selects a quarter of the widget; others are scaled.
    frame.feedbackWidth = mFeedbackWidth < 0.0f ? 0.25f * width : mFeedbackWidth * scale;
    // Without a playing position the feedback sits at x = 0. Both ends are equal, so it marks a
    // place and not a stretch.
    frame.feedbackX0 = PlayingPosition().value_or(0.0f) * width;
    frame.feedbackX1 = frame.feedbackX0;
    frame.feedbackColour = mFeedbackColour;
    frame.feedbackType = mFeedbackType;
    frame.marginBottom = (static_cast<float>(getHeight()) - mCurveHeight) * 0.5f;
    return frame;
}

void LfoShapeScreen::RenderOpenGL()
{
    auto* gl = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (gl == nullptr)
        return;
    // Brings the tracer's curve up to date as well, so it has to run before Render.
    RebuildIfDirty();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    UseUpwardProjection(width, height);
    const float half = GetScaleFactor() * mLineThickness * 0.5f;
    OpenGLGraphicalUtility::MakeQuadVertices({0.0f, CentreLineHeight() - half, width, 2.0f * half},
                                             CentreLineColour().getARGB());
    if (DrawsCurve()) {
        FunctionTracerFrame frame = TracerFrame();
        frame.time = gl->GetTime();
        mTracer.Render(*gl, getLocalBounds(), frame);
        // Sets the projection again after the tracer, because the disc and the fade below are
        // given in upward coordinates whatever Render leaves behind.
        UseUpwardProjection(width, height);
    }
    if (const std::optional<juce::Point<float>> point = FeedbackPoint())
        OpenGLGraphicalUtility::FillEllipse(height * mPointRadius, height * mPointRadius,
                                            mFeedbackColour.getARGB(), point->x, point->y);
    if (mFadeShown)
        RenderFade();
}

void LfoShapeScreen::RenderFade() const
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const auto vertex = [this](float x, float y) {
        return ColouredVertex{x,
                              y,
                              mFadeColour.getRed(),
                              mFadeColour.getGreen(),
                              mFadeColour.getBlue(),
                              mFadeColour.getAlpha()};
    };
    // The same region as in DrawFade, but with y upwards: the fan starts at the bottom-left corner
    // and its vertices must follow the outline in order.
    OpenGLGraphicalUtility::DrawColouredVertices(
        {vertex(0.0f, 0.0f), vertex(mFade * width, height), vertex(width, height), vertex(width, 0.0f)},
        juce::gl::GL_TRIANGLE_FAN);
}

void LfoShapeScreen::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    // The press position is the start from which Move derives its steps; mouseUp ends both the
    // axis drag and the unbounded drag begun here.
    mDrag.Press(e.getPosition().x, e.getPosition().y);
    StartUnboundedDrag(e);
}

void LfoShapeScreen::mouseDrag(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    const std::optional<AxisDrag::Step> step = mDrag.Move(e.getPosition().x, e.getPosition().y);
    if (!step)
        return;
    // A vertical drag edits the shape and a horizontal one the symmetry. The edit roles are
    // written, not the fields of the screen, so the drawing changes once the Shape or Symmetry
    // parameter reports a new value.
    const LfoShapeRole role = step->axis == AxisDrag::Axis::Vertical ? LfoShapeRole::ShapeEdit
                                                                     : LfoShapeRole::SymmetryEdit;
    // An unbound role writes nothing, not the main parameter.
    if (FindBoundController(GetRoleId(role)) != nullptr)
        SetParamValue(GetRoleId(role), DraggedValue(RoleValue(role), step->delta, kLfoDragStep), true);
}

void LfoShapeScreen::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    mDrag.Release();
    EndUnboundedDrag(e);
}

}  // namespace Velmara::JuceVelmaraLib
