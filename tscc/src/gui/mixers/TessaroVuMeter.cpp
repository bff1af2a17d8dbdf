/*
 * Turns a level and a peak into a vertical bar with a blurred glow, through OpenGL when a context
 * is live and as a software image otherwise. Both paths take their segments from VuBarSegments
 * with the settings from BarStyle, so they show the same geometry. In the OpenGL path the segments
 * are cut into bands, GlowRowsOf finds or draws an off-screen row per band, DrawGlow blurs those
 * rows into the view and DrawSegments puts the sharp bar on top. The frame buffer and the list of
 * stacks describe each other and must be filled and dropped together. Parameter changes reach the
 * drawing through the thresholds and hold settings that UpdateViewFromModel stores.
 */
#include "tscc/src/gui/mixers/TessaroVuMeter.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmara::Tessaro {

using namespace juce::gl;
using JuceVelmaraLib::OpenGLGraphicalUtility;

namespace {

// Turns decibels into a gain and passes it through the meter's own curve, so the result is a
// display position that can be compared with the displayed level. -6 dB, for example, is a gain of
// about 0.501 before the curve.
float CurveOfDb(float db)
{
    return JuceVelmaraLib::IVuMeter::ApplyVuCurve(std::pow(10.0f, db / 20.0f));
}

// Converts the hold choice from seconds to ticks: choice 2 gives 50 ticks.
constexpr int kTicksPerSecond = 25;
// The glow's blur length per unit of the interface scale, and its brightening.
constexpr float kGlowBlurPerScale = 4.0f;
constexpr float kGlowBloom = 1.4f;

}  // namespace

// The load threshold stays at -3 dB until a threshold parameter reports a listed choice; the low
// threshold is const and remains at -36 dB.
TessaroVuMeter::TessaroVuMeter(const std::string& name,
                               JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds)
    : SoftVuMeter(name, generator, paramIds),
      mLoadThreshold(CurveOfDb(-3.0f)),
      mLowThreshold(CurveOfDb(-36.0f))
{
    SetUsesOpenGL(true);
}

TessaroVuMeter::~TessaroVuMeter()
{
    ReleaseFrameBuffer();
}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> TessaroVuMeter::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes parameters;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title,
                                                            creation.shared);
    // The position in this list decides a parameter's role in UpdateViewFromModel: 0 is the level,
    // 1 the load threshold, 2 the peak hold.
    std::vector<int> ids{parameters.paramId};
    // The level's id may be repeated among the further ids; it is skipped so that it doesn't take
    // the threshold's place. With level 7 and further ids 7, 8, 9 the list becomes 7, 8, 9.
    for (std::size_t i = 0; i < parameters.paramIds.size() && ids.size() < 3; ++i)
        if (parameters.paramIds[i] != parameters.paramId)
            ids.push_back(parameters.paramIds[i]);
    auto meter = std::make_unique<TessaroVuMeter>(creation.title, creation.shared.controllerGenerator, ids);
    meter->SetVuMeterAttributes(creation.node, creation.shared);
    return meter;
}

void TessaroVuMeter::SetVuMeterAttributes(const JuceVelmaraLib::XmlNode& node,
                                          JuceVelmaraLib::BasicShared& shared)
{
    SoftVuMeter::SetVuMeterAttributes(node, shared);
    const JuceVelmaraLib::XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mGlowSize = JuceVelmaraLib::XMLUtils::GetBoundedFloatAttribute(
        &node, style, "glow-size", kDefaultGlowSize, std::numeric_limits<float>::max(),
        shared.numericConstants);
    using JuceVelmaraLib::AColour;
    // The present colour is handed in as the default, so an absent attribute leaves it as it was.
    mSignal = AColour::ReadColourAttribute(&node, "signal-color", style, mSignal, shared);
    mLoad = AColour::ReadColourAttribute(&node, "load-color", style, mLoad, shared);
    // The presence of the attribute switches the low segment on, so it is looked up before its
    // value is read; otherwise mLowLoad stays empty and VuBarSegments leaves that segment out.
    if (JuceVelmaraLib::FindStyledAttribute(style, &node, "low-load-color") != nullptr)
        mLowLoad = AColour::ReadColourAttribute(&node, "low-load-color", style, juce::Colour(), shared);
}

void TessaroVuMeter::UpdateViewFromModel(std::uint32_t paramId)
{
    const int index = GetParamIdxFromId(static_cast<int>(paramId));
    // The level, and an id without a position in the list, are left to the soft meter.
    if (index <= 0) {
        SoftVuMeter::UpdateViewFromModel(paramId);
        return;
    }
    CallLogged("gui", "meter setting update", [&] {
        JuceVelmaraLib::IParameterController* controller = GetParamController(static_cast<int>(paramId));
        const int choice = controller->GetDiscreteIndex();
        if (index == 1) {
            // A choice outside the table has no value: the former threshold stays and no repaint
            // is asked for.
            if (const std::optional<float> db = LoadThresholdDb(choice)) {
                mLoadThreshold = CurveOfDb(*db);
                repaint();
            }
            return;
        }
        // The top choice is recognised by the controller's value being exactly 1, not by its
        // index.
        const bool infinite = controller->GetValue() == 1.0f;
        // Level and peak restart from zero when the mode flips, so a peak held for ever doesn't
        // survive the return to a timed hold. An unchanged mode leaves them alone.
        if (infinite != mInfinitePeak) {
            mInfinitePeak = infinite;
            mLevel = 0.0f;
            mPeak = 0.0f;
        }
        UpdateMeter();
        mHoldTicks = choice * kTicksPerSecond;
    });
}

VuBarStyle TessaroVuMeter::BarStyle() const
{
    VuBarStyle style;
    style.signal = mSignal;
    style.load = mLoad;
    style.lowLoad = mLowLoad;
    style.loadThreshold = mLoadThreshold;
    style.lowThreshold = mLowThreshold;
    style.scale = GetScaleFactor();
    style.peakCursorSize = GetPeakCursorFraction();
    // JUCE also reports a component as disabled when a parent is. The colour replaces that of
    // every segment, which makes new stacks and so a new pass over the glow rows.
    if (!isEnabled())
        style.disabled = GetDisabledColour();
    return style;
}

// Draws two quads per segment, with the colour running from the edge to the lighter tint in the
// middle and back. The caller sets the program and projection: x is in meter pixels, while y is in
// pixels for the view and in rows for the off-screen buffer.
void TessaroVuMeter::DrawSegments(const std::vector<VuBarSegment>& segments) const
{
    const VuBarColumns bar = BarColumns();
    const float columns[3] = {bar.x, bar.x + bar.width / 2.0f, bar.x + bar.width};
    for (const VuBarSegment& segment : segments) {
        const juce::Colour tint = VuBarTint(segment.colour);
        glBegin(GL_QUAD_STRIP);
        for (int column = 0; column < 3; ++column) {
            const juce::Colour colour = column == 1 ? tint : segment.colour;
            glColor4f(colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(),
                      colour.getFloatAlpha());
            glVertex2f(columns[column], segment.bottom);
            glVertex2f(columns[column], segment.top);
        }
        glEnd();
    }
}

float TessaroVuMeter::ClampedLevel() const
{
    return std::clamp(GetLevel(), 0.0f, 1.0f);
}

// A peak of zero or less becomes 0, which a clamped level can't be below, so no marker is drawn.
float TessaroVuMeter::ClampedPeak() const
{
    return GetPeak() > 0.0f ? std::min(GetPeak(), 1.0f) : 0.0f;
}

// The glow size is the share of the width left free on either side: 0.37 of a 40 pixel meter gives
// a margin of 14.8 and a bar 10.4 wide.
VuBarColumns TessaroVuMeter::BarColumns() const
{
    const float margin = mGlowSize * static_cast<float>(getWidth());
    return {margin, static_cast<float>(getWidth()) - 2.0f * margin};
}

bool TessaroVuMeter::IsDrawnThroughOpenGL() const
{
    const JuceVelmaraLib::IOpenGLRenderContext* context = GetRenderContext();
    return context != nullptr && context->HasOpenGLContext();
}

// Must be kept in step with RenderOpenGL: same segments, columns, blur length and bloom, or the
// two paths will look different.
juce::Image TessaroVuMeter::PaintBar() const
{
    const auto height = static_cast<float>(getHeight());
    return PaintVuBar(getWidth(), getHeight(),
                      VuBarSegments(ClampedLevel(), ClampedPeak(), 0.0f, height, BarStyle()), BarColumns(),
                      {kGlowBlurPerScale * GetScaleFactor(), kGlowBloom});
}

void TessaroVuMeter::Draw(juce::Graphics& g)
{
    // The component's own look (its background), under the bar on both paths.
    JuceVelmaraLib::DeclarativeUI::SmartComponent::Draw(g);
    if (!IsDrawnThroughOpenGL() && getWidth() > 0 && getHeight() > 0)
        g.drawImageAt(PaintBar(), 0, 0);
}

void TessaroVuMeter::RenderOpenGL()
{
    auto* state = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (state == nullptr)
        return;
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const std::vector<VuBarSegment> segments =
        VuBarSegments(ClampedLevel(), ClampedPeak(), 0.0f, height, BarStyle());
    const std::vector<VuBarRun> runs = VuBarRuns(segments);
    // Comes before the program, blending and matrices are set, because it may run an off-screen
    // pass that changes the OpenGL state.
    const std::vector<int> rows = GlowRowsOf(runs);

    state->UseShaderProgram("common/BlurX");
    if (JuceVelmaraLib::IShaderProgram* program = state->GetCurrentProgram()) {
        program->SetUniform("width", width);
        program->SetUniform("texture0", 0);
        program->SetUniform("blurSize", kGlowBlurPerScale * GetScaleFactor());
        program->SetUniform("bloom", kGlowBloom);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Without a frame buffer the glow is left out and the bar below is still drawn.
    if (mGlowRows != nullptr)
        OpenGLGraphicalUtility::WithFreshProjection([&] {
            glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
            DrawGlow(runs, rows);
        });
    // The bar must not go through the blur, so the default program comes back before the segments
    // are drawn over the glow.
    state->UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    DrawSegments(segments);
}

std::vector<int> TessaroVuMeter::GlowRowsOf(const std::vector<VuBarRun>& runs)
{
    const auto rowOf = [](const std::vector<std::vector<juce::Colour>>& stacks,
                          const std::vector<juce::Colour>& stack) {
        const auto found = std::find(stacks.begin(), stacks.end(), stack);
        return found == stacks.end() ? -1 : static_cast<int>(found - stacks.begin());
    };
    // The rows are as wide as the meter, so a new width makes them useless.
    if (mGlowRows != nullptr && mGlowRows->getWidth() != getWidth())
        ReleaseFrameBuffer();
    const bool missing = std::any_of(runs.begin(), runs.end(),
                                     [&](const VuBarRun& run) { return rowOf(mGlowStacks, run.stack) < 0; });
    // Without the frame buffer no row is kept: any band is missing.
    if (missing) {
        // The rows kept so far stay where they are; when they run out, only this frame's.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The lookup is repeated before each addition, so two bands of one frame with equal
            // stacks share a row.
            for (const VuBarRun& run : runs)
                if (rowOf(mGlowStacks, run.stack) < 0)
                    mGlowStacks.push_back(run.stack);
            if (mGlowStacks.size() <= static_cast<std::size_t>(kGlowRows))
                break;
            // Seven kept stacks and two new ones make nine, more than the eight rows, so the list
            // restarts with this frame's alone. Those fit: at most four segments have eight edges,
            // hence seven bands.
            mGlowStacks.clear();
        }
        DrawGlowRows();
    }
    std::vector<int> rows;
    for (const VuBarRun& run : runs)
        rows.push_back(mGlowRows != nullptr ? rowOf(mGlowStacks, run.stack) : -1);
    return rows;
}

// Draws the whole list again, the kept rows included. Needs a current context; if the buffer can't
// be made, both it and the list are left empty, so the next frame tries again.
void TessaroVuMeter::DrawGlowRows()
{
    juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    if (mGlowRows == nullptr) {
        mGlowRows = std::make_unique<juce::OpenGLFrameBuffer>();
        if (context == nullptr || getWidth() <= 0 ||
            !OpenGLGraphicalUtility::InitialiseFrameBuffer(*mGlowRows, *context, getWidth(), kGlowRows)) {
            mGlowRows.reset();
            mGlowStacks.clear();
            return;
        }
    }
    // The off-screen pass leaves its own viewport and scissor: the view's are put back after it.
    GLint viewport[4];
    GLint scissor[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    const GLboolean scissorOn = glIsEnabled(GL_SCISSOR_TEST);
    OpenGLGraphicalUtility::RenderToFrameBufferOrtho(
        [&] {
            std::vector<VuBarSegment> segments;
            // Row r fills the height from r to r + 1, and its colours are laid over one another in
            // stack order, as the segments are in the view.
            for (std::size_t row = 0; row < mGlowStacks.size(); ++row)
                for (const juce::Colour colour : mGlowStacks[row])
                    segments.push_back({colour, static_cast<float>(row), static_cast<float>(row + 1)});
            DrawSegments(segments);
        },
        mGlowRows.get(), static_cast<float>(getWidth()), static_cast<float>(kGlowRows));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (scissorOn == GL_FALSE)
        glDisable(GL_SCISSOR_TEST);
    ++mGlowRowPasses;
}

// Needs an existing frame buffer and one entry in rows for each run.
void TessaroVuMeter::DrawGlow(const std::vector<VuBarRun>& runs, const std::vector<int>& rows)
{
    const auto width = static_cast<float>(getWidth());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mGlowRows->getTextureID());
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (rows[i] < 0)
            continue;
        // The row's centre: the blur reads that row alone.
        const float v = (static_cast<float>(rows[i]) + 0.5f) / static_cast<float>(kGlowRows);
        // Row 2 gives v = 2.5 / 8 = 0.3125 at all four corners, so that single row is stretched
        // over the band's height.
        glTexCoord2f(0.0f, v);
        glVertex2f(0.0f, runs[i].bottom);
        glTexCoord2f(0.0f, v);
        glVertex2f(0.0f, runs[i].top);
        glTexCoord2f(1.0f, v);
        glVertex2f(width, runs[i].top);
        glTexCoord2f(1.0f, v);
        glVertex2f(width, runs[i].bottom);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Asks for a new OpenGL frame where possible and falls back to an ordinary repaint if there is no
// live context or the request is refused.
void TessaroVuMeter::RepaintLevels()
{
    const auto* state = dynamic_cast<const OpenGLGraphicalUtility*>(GetRenderContext());
    if (state == nullptr || !state->HasOpenGLContext() || !state->RequestOpenGLRepaint(*this))
        repaint();
}

// The stacks go with the buffer: if they stayed, GlowRowsOf would find rows that a new buffer
// doesn't hold. The explicit release is made only while a context is current.
void TessaroVuMeter::ReleaseFrameBuffer()
{
    if (mGlowRows != nullptr && juce::OpenGLContext::getCurrentContext() != nullptr)
        mGlowRows->release();
    mGlowRows.reset();
    mGlowStacks.clear();
}

void TessaroVuMeter::LayoutOwnedChildren()
{
    ReleaseFrameBuffer();
    SoftVuMeter::LayoutOwnedChildren();
}

void TessaroVuMeter::OnOpenGLContextClosing()
{
    SoftVuMeter::OnOpenGLContextClosing();
    // The rows belong to the closing context; a later one starts without them and draws them anew.
    ReleaseFrameBuffer();
}

}  // namespace Velmara::Tessaro
