/*
 * Draws a spectrum of two streams with two filter curves and a frequency marker over it, and turns
 * mouse drags into parameter changes. Parameter updates store filter state and set a dirty flag;
 * the next paint, in software or OpenGL, rebuilds the curves from that state. Both paths share
 * Rebuild, Layers and NyquistMarker, so they show the same shapes, and the software path leaves
 * the overlay out when OpenGL renders. The timer tick reveals the marker and carries out the
 * delayed return to idle. Spectrum does the analysis and draws the background.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"

#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// The stream order here is the order in which the ids reach Spectrum.
constexpr const char* kStreamNames[] = {"audio-input", "audio-output"};
// Must stay in the order of the Filter enum: Create fills the id array by position, and the rest
// of the class indexes it by enum value.
constexpr const char* kFilterNames[] = {
    "freq", "freq-cont", "jitter", "pre-filter-on", "pre-filter-freq", "post-filter-on", "post-filter-freq"};

// Throws if the name is missing, so Create needs all nine parameters to be declared. The
// constructor itself accepts -1 for a filter that is not bound.
int NamedId(const DeclarativeUI::ParametersAttributes& attributes, const char* name)
{
    const int index = attributes.GetParamIndexByName(name);
    if (index < 0)
        VELMARA_THROW(std::string(name) + " param not defined");
    return attributes.paramIds[static_cast<std::size_t>(index)];
}

}  // namespace

// The filter ids go to the base along with the streams, and are also kept here in enum order to
// tell which filter an update belongs to.
LoFiFilterScreen::LoFiFilterScreen(const std::string& title,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& streamIds,
                                   const std::array<int, kFilterCount>& filterIds)
    : Spectrum(title, generator, streamIds, 4.0f, {filterIds.begin(), filterIds.end()}), mFilterIds(filterIds)
{
    mNyquistColour.normal = juce::Colour(0xFFFFFFFFu);
    mNyquistColour.component = this;
    mFilterColour.normal = juce::Colour(0xFF0000FFu);
    mFilterColour.component = this;
    RegisterSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> LoFiFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    std::vector<int> streams;
    for (const char* name : kStreamNames)
        streams.push_back(NamedId(attributes, name));
    std::array<int, kFilterCount> filters{};
    for (std::size_t i = 0; i < filters.size(); ++i)
        filters[i] = NamedId(attributes, kFilterNames[i]);
    return std::make_unique<LoFiFilterScreen>(creation.title, attributes.builder, streams, filters);
}

// The colour slots don't set the dirty flag, because the cached curves hold geometry and the
// colours are read at each paint. Each change asks for both kinds of repaint, as either path may
// be drawing.
void LoFiFilterScreen::RegisterSlots()
{
    RegisterSlot<void(const std::string&)>("SetDisplayMode", [this](const std::string& mode) {
        if (mode == "idle") {
            // Idle just notes the time here; Tick makes the switch. A repeated request starts the
            // 300 ms again. The other two modes apply at once, and an unknown mode is ignored.
            mIdleRequestedAt = DeclarativeUI::WidgetNowMs();
            mIdlePending = true;
        } else if (mode == "pre-filter" || mode == "post-filter") {
            mMode = mode == "pre-filter" ? Mode::PreFilter : Mode::PostFilter;
            repaint();
            TriggerOpenGLRepaint();
        }
    });
    RegisterSlot<void(const std::string&)>("SetNyquistColor", [this](const std::string& text) {
        mNyquistColour.normal = AColour::HexToColourOrTransparent(text);
        repaint();
        TriggerOpenGLRepaint();
    });
    RegisterSlot<void(const std::string&)>("SetFilterCurveColor", [this](const std::string& text) {
        mFilterColour.normal = AColour::HexToColourOrTransparent(text);
        repaint();
        TriggerOpenGLRepaint();
    });
}

void LoFiFilterScreen::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                           DeclarativeUI::SShared& shared)
{
    Spectrum::ReadExtraAttributes(element, style, shared);
    mNyquistColour.InitFromXML(&element, style, shared, this, "nyquist-color");
    mFilterColour.InitFromXML(&element, style, shared, this, "filter-curve-color");
    mNyquistThickness = XMLUtils::GetBoundedFloatAttribute(
        &element, style, "nyquist-thickness", mNyquistThickness, FLT_MAX, shared.numericConstants);
    mFilterThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, "filter-curve-thickness",
                                                          mFilterThickness, FLT_MAX, shared.numericConstants);
}

// An unbound filter reads as 0, which the on switches take as off.
float LoFiFilterScreen::Normalised(Filter filter)
{
    IParameterController* controller = FindBoundController(mFilterIds[filter]);
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

// Ids that UpdateFilter doesn't claim, among them "freq-cont" and "jitter", go to the spectrum.
// The dirty flag stays set until a paint rebuilds the curves.
void LoFiFilterScreen::UpdateViewFromModel(std::uint32_t paramId)
{
    if (!UpdateFilter(paramId))
        Spectrum::UpdateViewFromModel(paramId);
    if (mDirty) {
        repaint();
        TriggerOpenGLRepaint();
    }
}

// True when the id is one of the filter parameters.
bool LoFiFilterScreen::UpdateFilter(std::uint32_t paramId)
{
    const auto id = static_cast<int>(paramId);
    if (id == mFilterIds[kPreOn] || id == mFilterIds[kPostOn]) {
        bool& on = id == mFilterIds[kPreOn] ? mPreOn : mPostOn;
        // Strictly above one half: a value of exactly 0.5 counts as off.
        on = Normalised(id == mFilterIds[kPreOn] ? kPreOn : kPostOn) > 0.5f;
        mDirty = true;
    } else if (id == mFilterIds[kPreFreq] || id == mFilterIds[kPostFreq]) {
        float& position = id == mFilterIds[kPreFreq] ? mPrePosition : mPostPosition;
        position = LoFiFilterPosition(Normalised(id == mFilterIds[kPreFreq] ? kPreFreq : kPostFreq));
        mDirty = true;
    } else if (id == mFilterIds[kFreq]) {
        // The normalised value is first mapped to its real range, then halved: a rate of 44100
        // puts the marker at 22050. Without a controller the last frequency is kept.
        if (const IParameterController* controller = FindBoundController(id))
            mNyquist = controller->GetMappedRange().ToValue(controller->GetValue()) * 0.5f;
        mDirty = true;
    } else {
        return false;
    }
    return true;
}

void LoFiFilterScreen::UpdateAfterChildrenLoading()
{
    Spectrum::UpdateAfterChildrenLoading();
    // The curves show the filters as they are from the start, not from their first change.
    for (const int id : mFilterIds)
        if (id != -1)
            UpdateFilter(static_cast<std::uint32_t>(id));
}

// The curves are computed for the current height and band edges, so a new layout makes them stale.
void LoFiFilterScreen::LayoutOwnedChildren()
{
    Spectrum::LayoutOwnedChildren();
    mDirty = true;
}

void LoFiFilterScreen::Tick()
{
    // Once the analysis has band edges the marker stays on. This is checked before the base tick,
    // so edges first made by that tick count from the next one.
    if (!mShowNyquist && !GetAnalysis().GetBandEdges().empty())
        mShowNyquist = true;
    // The switch falls on the first tick at least 300 ms after the request: asked for at 1000, it
    // is still waiting at 1290 and happens from 1300 on. The curves need no rebuild, as the mode
    // affects just their order and strength.
    if (mIdlePending && DeclarativeUI::WidgetNowMs() - mIdleRequestedAt >= 300) {
        mIdlePending = false;
        mMode = Mode::Idle;
        repaint();
        TriggerOpenGLRepaint();
    }
    Spectrum::Tick();
}

void LoFiFilterScreen::mouseDown(const juce::MouseEvent& e)
{
    Spectrum::mouseDown(e);
    mDrag.Press(e.getPosition().x, e.getPosition().y);
    // Lets a drag go on past the edge of the screen; mouseUp puts the pointer back where it was
    // pressed.
    e.source.enableUnboundedMouseMovement(true);
}

void LoFiFilterScreen::mouseDrag(const juce::MouseEvent& e)
{
    // No step means there is nothing to apply yet for this movement, so the parameters stay
    // untouched.
    const std::optional<LoFiDrag::Step> step = mDrag.Move(e.getPosition().x, e.getPosition().y);
    if (!step)
        return;
    const Filter filter = step->axis == LoFiDrag::Axis::Horizontal ? kFreqCont : kJitter;
    // Each step is added to the controller's present value, not to the value at the press, so the
    // drag continues from whatever the parameter holds now.
    if (mFilterIds[filter] != -1)
        SetParamValue(mFilterIds[filter], LoFiDraggedValue(Normalised(filter), step->delta), true);
}

void LoFiFilterScreen::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    const juce::Point<int> press = e.getMouseDownScreenPosition();
    DeclarativeUI::WarpMousePosition(e, press.x, press.y, true);
}

// Curves follow the layout, the Nyquist frequency and the filters' positions.
void LoFiFilterScreen::Rebuild()
{
    if (!mDirty)
        return;
    mDirty = false;
    mPreCurve = mPreOn ? Curve(mPrePosition) : std::vector<juce::Point<float>>{};
    mPostCurve = mPostOn ? Curve(mPostPosition) : std::vector<juce::Point<float>>{};
}

std::vector<juce::Point<float>> LoFiFilterScreen::Curve(float position) const
{
    const SpectrumSettings& settings = GetAnalysis().GetSettings();
    std::vector<juce::Point<float>> points;
    for (const LoFiCurvePoint& point :
         LoFiFilterCurve(position, mNyquist, settings.minFrequency, settings.maxFrequency,
                         GetAnalysis().GetBandEdges(), static_cast<float>(getHeight())))
        points.emplace_back(point.x, point.y);
    return points;
}

// The curves in drawing order: the one of the current mode last and at full strength.
std::vector<LoFiFilterScreen::Layer> LoFiFilterScreen::Layers() const
{
    const std::uint32_t colour = mFilterColour.Get().getARGB();
    // In pre-filter mode the pre curve is at full strength and the post curve at half, or at full
    // if the pre-filter is off. In the other two modes the pre curve is at a quarter and the post
    // curve at full. The post curve alone is filled.
    const Layer pre{mPreCurve, ScaleAlpha(colour, mMode == Mode::PreFilter ? 1.0f : 0.25f), false};
    const Layer post{mPostCurve, ScaleAlpha(colour, mMode == Mode::PreFilter && mPreOn ? 0.5f : 1.0f), true};
    std::vector<Layer> layers;
    if (mMode == Mode::PreFilter)
        layers = {post, pre};
    else
        layers = {pre, post};
    // RenderOpenGL relies on this: it takes the first point of each line, which an empty line
    // doesn't have.
    std::erase_if(layers, [](const Layer& layer) { return layer.line.empty(); });
    return layers;
}

juce::Rectangle<float> LoFiFilterScreen::NyquistMarker() const
{
    // Centred on the frequency: with a scale of 1 and a thickness of 1.5, a position of 100 gives
    // a bar from 99.25 to 100.75.
    const float width = GetScaleFactor() * mNyquistThickness;
    return {FrequencyToPosition(mNyquist) - width / 2.0f, 0.0f, width, static_cast<float>(getHeight())};
}

void LoFiFilterScreen::Draw(juce::Graphics& g)
{
    Spectrum::Draw(g);
    // The base has painted its software part by now; the overlay belongs to RenderOpenGL in this
    // case.
    if (RendersThroughOpenGL())
        return;
    Rebuild();
    const auto height = static_cast<float>(getHeight());
    for (const Layer& layer : Layers()) {
        const juce::Path line = PolylinePath(layer.line, height);
        if (layer.filled) {
            // The area is closed on a copy, so that the stroke below follows the curve and not the
            // bottom and side edges.
            juce::Path area = line;
            area.lineTo(static_cast<float>(getWidth()), height);
            area.lineTo(0.0f, height);
            area.closeSubPath();
            const juce::Colour colour(mFilterColour.Get());
            // Fades from a fifth of the colour's alpha at the top (255 gives 51) to nothing at 85%
            // of the height. It uses the plain filter colour, so the fill doesn't dim with the
            // mode.
            g.setGradientFill(
                juce::ColourGradient(colour.withAlpha(static_cast<juce::uint8>(colour.getAlpha() / 5)), 0.0f,
                                     0.0f, colour.withAlpha(0.0f), 0.0f, 0.85f * height, false));
            g.fillPath(area);
        }
        g.setColour(juce::Colour(layer.colour));
        g.strokePath(line, juce::PathStrokeType(GetScaleFactor() * mFilterThickness));
    }
    if (mShowNyquist) {
        g.setColour(mNyquistColour.Get());
        g.fillRect(NyquistMarker());
    }
}

void LoFiFilterScreen::RenderOpenGL()
{
    Rebuild();
    Spectrum::RenderOpenGL();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    // Set after the base has rendered, so the overlay doesn't depend on the projection left
    // behind. With y up, the curve points can be used without flipping.
    SetPixelProjection(width, height);
    const juce::Colour colour(mFilterColour.Get());
    for (const Layer& layer : Layers()) {
        FloatList strip;
        OpenGLGraphicalUtility::MakeThickPolyline(layer.line, strip, GetScaleFactor() * mFilterThickness);
        if (layer.filled) {
            // Closes the curve along the bottom edge, from right to left, and back to its first
            // point.
            PointList area = layer.line;
            area.emplace_back(width, 0.0f);
            area.emplace_back(0.0f, 0.0f);
            area.push_back(layer.line.front());
            const auto vertex = [&](float x, float y, juce::uint8 alpha) {
                return ColouredVertex{x, y, colour.getRed(), colour.getGreen(), colour.getBlue(), alpha};
            };
            const auto top = static_cast<juce::uint8>(colour.getAlpha() / 5);
            // The polygon limits where the callback's gradient shows. The strip runs from the top
            // down to 0.15 of the height, which with y up is the same place as 85% from the top in
            // Draw.
            OpenGLGraphicalUtility::FillPolygonEvenOdd(area, GL_TRIANGLE_FAN, [&] {
                OpenGLGraphicalUtility::DrawColouredVertices(
                    {vertex(0.0f, height, top), vertex(width, height, top), vertex(0.0f, 0.15f * height, 0),
                     vertex(width, 0.15f * height, 0)},
                    GL_TRIANGLE_STRIP);
            });
        }
        // The colour is set after the fill, whose vertices carry their own colours, because
        // DrawVertices uses the current one.
        OpenGLGraphicalUtility::SetColour(layer.colour);
        DrawVertices(strip, GL_TRIANGLE_STRIP);
    }
    if (mShowNyquist)
        OpenGLGraphicalUtility::MakeQuadVertices(NyquistMarker(), mNyquistColour.Get().getARGB());
}

}  // namespace Velmara::JuceVelmaraLib
