/*
 * Shows one period of a stream as a line, in software or through OpenGL. Model updates and a retry
 * timer lead to Bind, which looks the stream up by key and starts the tick timer; each tick moves
 * the due samples from the stream's ring into the scope model, which fills the display buffer and
 * says whether to redraw. Frequencies arrive separately and are only marked as changed, so that
 * the next tick while showing derives the period from them. Both classes share this path and
 * differ only in how they draw.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/Oscilloscope.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Checks the number of parameters before construction, because the constructor reads mIds[1]
// without a check of its own. The first id is the stream, the second the frequencies.
template <typename Scope>
std::unique_ptr<DeclarativeUI::SmartComponent> CreateScope(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    if (attributes.paramIds.size() < 2)
        VELMARA_THROW("[Oscilloscope] " + creation.title + " needs a stream and a frequencies parameter.");
    return std::make_unique<Scope>(creation.title, attributes.builder, attributes.paramIds);
}

}  // namespace

Oscilloscope::Oscilloscope(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds)
    : SmartComponent(title),
      IViewControlled(generator, paramIds, this),
      mIds(paramIds),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); })),
      mInitTimer(DeclarativeUI::MakeWidgetTimer([this] { RetryBinding(); }))
{
    Text().SetTextColour(juce::Colour(0xffaaaaaau));
    IParameterController* frequencies = FindBoundController(mIds[1]);
    if (frequencies == nullptr || !frequencies->IsRawData())
        VELMARA_THROW("[Oscilloscope] Paremeter used for frequencies data is not a data.");
    // The buffer is sized once from the parameter's bytes, 8 bytes giving 2 floats, and starts as
    // zeros. ReadFrequencies never grows it.
    mFrequencies.resize(static_cast<std::size_t>(frequencies->GetDataSize()) / sizeof(float));
}

Oscilloscope::~Oscilloscope()
{
    // Both callbacks capture this, so the timers are stopped before the members they use are
    // destroyed.
    mTimer->Stop();
    mInitTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> Oscilloscope::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateScope<Oscilloscope>(creation);
}

void Oscilloscope::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                       DeclarativeUI::SShared& shared)
{
    if (const auto zoom = GetStyledNumberAttribute(&element, "zoom", style, shared.numericConstants))
        mZoom = static_cast<float>(*zoom);
}

void Oscilloscope::UpdateAfterChildrenLoading()
{
    mInitTimer->Start(100);
    // A starting value of 20 ms, which also serves as the fallback for EstimatePeriod as long as
    // no frequency is positive.
    mModel.SetPeriod(0.02f);
}

void Oscilloscope::RetryBinding()
{
    // The attempt that binds leaves the timer running, and the next firing stops it. After that, a
    // rebinding comes from a model update of the stream parameter.
    if (mStreamKey != 0)
        mInitTimer->Stop();
    else
        UpdateViewFromModel(static_cast<std::uint32_t>(mIds[0]));
}

void Oscilloscope::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) == mIds[0])
        Bind();
    else if (static_cast<int>(paramId) == mIds[1])
        ReadFrequencies();
}

// A record without a ring or a rate binds nothing.
void Oscilloscope::Bind()
{
    // Stopped first, so that a parameter that has lost its stream leaves no tick running when the
    // lookup below returns early.
    mTimer->Stop();
    mStreamKey = ReadReadableStreamKey(FindBoundController(mIds[0]));
    const StreamRecord* stream = FindReadableStream(mStreamKey);
    if (stream == nullptr)
        return;
    if (stream->sampleRate != mModel.GetSampleRate()) {
        mModel.SetSampleRate(stream->sampleRate);
        mModel.SetPeriod(EstimatePeriod(mFrequencies, mModel.GetPeriod()));
    }
    // Time counts from the binding. Without this the first tick would ask for the samples of all
    // the time since the last tick of an earlier binding, or since 0.
    mLastTick = DeclarativeUI::WidgetNowMs();
    mTimer->Start(20);
}

void Oscilloscope::ReadFrequencies()
{
    IParameterController* controller = FindBoundController(mIds[1]);
    const IParameterController::RawValue raw = controller->GetRawValue();
    // The smaller of both sizes wins: 12 bytes arriving for a buffer of 2 floats copy 2, and a
    // shorter payload overwrites only the first entries.
    const std::size_t count = std::min(mFrequencies.size(), raw.size / sizeof(float));
    // An empty payload may come with a null pointer, which memcpy must not get even for zero
    // bytes.
    if (count > 0)
        std::memcpy(mFrequencies.data(), raw.data, count * sizeof(float));
    mFrequenciesChanged = true;
}

void Oscilloscope::Tick()
{
    mModel.ConsumeShown();
    // While the widget is hidden the flag stays set, so the new period is taken up on the first
    // tick that finds it showing.
    if (mFrequenciesChanged && isShowing()) {
        mModel.SetPeriod(EstimatePeriod(mFrequencies, mModel.GetPeriod()));
        mFrequenciesChanged = false;
    }
    // The publisher may have gone since binding: its key then finds nothing.
    if (StreamRecord* stream = FindReadableStream(mStreamKey)) {
        const std::uint32_t now = DeclarativeUI::WidgetNowMs();
        // Two ticks within the same millisecond have no samples due. The unsigned difference stays
        // right when the counter wraps: from 0xFFFFFFF0 to 4 is 20 ms.
        if (now != mLastTick) {
            const int due = mModel.DueSamples(now - mLastTick);
            mLastTick = now;
            // A negative count turned into size_t would ask for a huge block, hence the lower
            // limit of 0.
            std::vector<float> block(static_cast<std::size_t>(std::max(due, 0)));
            // Read is evaluated as an argument, so it has run on the block before Append starts,
            // and Append takes the count that Read returned.
            mModel.Append(block.data(), stream->ring->Read(block.data(), due));
        }
    }
    // The forced redraw is cleared only once Process reports a change to draw, so a request made
    // too early is not lost.
    if (mModel.Process(mDisplay, isShowing(), mForceRedraw)) {
        mForceRedraw = false;
        repaint();
        TriggerOpenGLRepaint();
    }
}

void Oscilloscope::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // One value per pixel column, reset to zero on each layout.
    mDisplay.assign(static_cast<std::size_t>(std::max(getWidth(), 0)), 0.0f);
}

void Oscilloscope::NotifyVisibilityChanged(bool showing)
{
    // A silent stream is not drawn again by itself, so becoming visible has to force a redraw.
    if (showing)
        mForceRedraw = true;
    SmartComponent::NotifyVisibilityChanged(showing);
}

bool Oscilloscope::RendersThroughOpenGL() const
{
    const IOpenGLRenderContext* context = GetRenderContext();
    return context != nullptr && context->HasOpenGLContext();
}

void Oscilloscope::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    g.setColour(Text().GetTextColour());
    g.drawText("Sample rate : " + juce::String(mModel.GetSampleRate(), 6) + " Hz", 10, 10, 300, 30,
               juce::Justification::topLeft, true);
    g.drawText("Period : " + juce::String(mModel.GetPeriod(), 6) + " s", 10, 40, 300, 30,
               juce::Justification::topLeft, true);
    PaintLine(g);
}

void Oscilloscope::PaintLine(juce::Graphics& g) const
{
    if (getWidth() < 1)
        return;
    const int h = getHeight() / 2;
    // The line starts at mid-height in column 0, before the first sample's point, and ends one
    // column short of the width.
    std::vector<juce::Point<float>> points{{0.0f, static_cast<float>(h)}};
    // Positive samples go up. With a height of 100, h is 50, and a sample of 0.8 at zoom 0.5 gives
    // y = 50 - 20 = 30.
    for (int k = 0; k + 1 < getWidth() && static_cast<std::size_t>(k) < mDisplay.size(); ++k)
        points.emplace_back(
            static_cast<float>(k),
            static_cast<float>(
                h - static_cast<int>(static_cast<float>(h) * mDisplay[static_cast<std::size_t>(k)] * mZoom)));
    g.setColour(juce::Colour(0xff21dd98u));
    g.strokePath(PolylinePath(points),
                 juce::PathStrokeType(2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

OpenGLOscilloscope::OpenGLOscilloscope(const std::string& title,
                                       DeclarativeUI::IParameterControllerGenerator* generator,
                                       const std::vector<int>& paramIds)
    : Oscilloscope(title, generator, paramIds)
{
    SetUsesOpenGL(true);
}

std::unique_ptr<DeclarativeUI::SmartComponent> OpenGLOscilloscope::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateScope<OpenGLOscilloscope>(creation);
}

void OpenGLOscilloscope::Draw(juce::Graphics& g)
{
    // Calls the base of Oscilloscope directly, which leaves out the two text readouts. The
    // software line is the fallback for a view without a context.
    SmartComponent::Draw(g);
    if (!RendersThroughOpenGL())
        PaintLine(g);
}

}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {
namespace {

// Quads between two strips, each in its colour, the colours blended across.
void FillBetween(const ScopeGlow::Strip& a, const ScopeGlow::Strip& b, juce::uint8 alphaA, juce::uint8 alphaB)
{
    // The strips are paired by index, so they need equal lengths, and a quad needs two points of
    // each.
    if (a.size() != b.size() || a.size() < 2)
        return;
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        glColor4ub(0x46, 0xff, 0xc6, alphaA);
        glVertex2f(a[i].x, a[i].y);
        glVertex2f(a[i + 1].x, a[i + 1].y);
        // The b corners run backwards so that the four vertices go round the quad instead of
        // crossing it.
        glColor4ub(0x46, 0xff, 0xc6, alphaB);
        glVertex2f(b[i + 1].x, b[i + 1].y);
        glVertex2f(b[i].x, b[i].y);
    }
    glEnd();
}

}  // namespace

void OpenGLOscilloscope::RenderOpenGL()
{
    SetPixelProjection(static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    // The last argument follows the scale but not below 1.5: scale 1 gives 3.4, while scale 0.4
    // would give 1.36 and is raised.
    const ScopeGlow glow = BuildScopeGlow(GetDisplay(), GetZoom(), getWidth(), getHeight(),
                                          std::max(1.5f, 3.4f * GetScaleFactor()));
    // Drawn from the faintest bands to the strongest, so the core, which reaches alpha 255 at the
    // line, ends up on top of the halo.
    FillBetween(glow.upper, glow.middle, 0, 20);
    FillBetween(glow.lower, glow.middle, 0, 20);
    FillBetween(glow.above, glow.line, 0, 51);
    FillBetween(glow.below, glow.line, 0, 51);
    FillBetween(glow.outer, glow.line, 13, 255);
    FillBetween(glow.inner, glow.line, 13, 255);
}

}  // namespace Velmara::JuceVelmaraLib
