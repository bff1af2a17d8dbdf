/*
 * Draws one cycle of a parameter-controlled waveform over its axes. Create reads the parameter
 * bindings, constructs the component and then applies colours and centring from the markup.
 * Parameter changes arrive in UpdateViewFromModel, which stores the wave index or phase and
 * requests a repaint. Draw later samples the wave from that stored state at the current size, so
 * nothing is cached between paints. The height recorded after loading is the reference for line
 * thickness.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplay.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveShape.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kWaveformDisplaySource = "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplay";
// The uint8 type selects the 0 to 255 overload of withAlpha; 38 of 255 is about 15 % opacity.
constexpr juce::uint8 kFillAlpha = 38;

}  // namespace

WaveformDisplay::WaveformDisplay(const std::string& name,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds, const std::vector<std::string>& paramNames)
    : SmartComponent(name), IViewControlled(generator, paramIds, this)
{
    // The loop below indexes both lists with one counter, so unequal sizes have to be rejected
    // first.
    if (paramIds.size() != paramNames.size())
        throw CException(name + ": The lists of param id and param name must have the same size",
                         kWaveformDisplaySource, __LINE__);
    // The names must be in place before the refresh, because UpdateViewFromModel ignores an id
    // that has no name. If an id occurs twice, emplace keeps its first name.
    for (std::size_t i = 0; i < paramIds.size(); ++i)
        mParamNames.emplace(paramIds[i], paramNames[i]);
    // The current values, not the defaults, show from the start.
    RefreshAllParams();
}

std::unique_ptr<DeclarativeUI::SmartComponent> WaveformDisplay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto display = std::make_unique<WaveformDisplay>(creation.title, attributes.builder, attributes.paramIds,
                                                     attributes.paramNames);
    display->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                            creation.shared);
    return display;
}

void WaveformDisplay::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    // Each member's present value is passed in as the fallback, so the defaults are stated once,
    // in the class.
    mWaveColour = AColour::ReadColourAttribute(&node, "wave-color", style, mWaveColour, shared);
    mAxisColour = AColour::ReadColourAttribute(&node, "axis-color", style, mAxisColour, shared);
    mCentred = GetStyledBoolAttribute(&node, style, "centered", mCentred, shared.numericConstants);
}

void WaveformDisplay::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = mParamNames.find(static_cast<int>(paramId));
    IParameterController* controller = found == mParamNames.end() ? nullptr
                                                                  : FindBoundController(found->first);
    if (controller == nullptr)
        return;
    const float value = controller->GetValue();
    // A value of 0.5 selects index 2, the rising saw, while the phase is used unscaled as a
    // fraction of a cycle. Other names change nothing here.
    if (found->second == "WaveForm")
        mWaveform = BasicWaveIndexOf(value);
    else if (found->second == "Phase")
        mPhase = value;
    repaint();
}

void WaveformDisplay::UpdateAfterChildrenLoading()
{
    // LineScale divides by this height, so the line has its nominal width at the loaded size.
    mReferenceHeight = getHeight();
    LayoutOwnedChildren();
}

void WaveformDisplay::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    // Restores the graphics state on return, so the colours set below do not leak to later
    // drawing. The axes go first to lie beneath the wave.
    const juce::Graphics::ScopedSaveState saved(g);
    DrawAxes(g);
    DrawWave(g);
}

void WaveformDisplay::DrawAxes(juce::Graphics& g) const
{
    g.setColour(mAxisColour);
    if (getWidth() > 0)
        g.fillRect(0, getHeight() / 2, getWidth(), 1);
    if (mCentred && getHeight() > 0)
        g.fillRect(getWidth() / 2, 0, 1, getHeight());
}

void WaveformDisplay::DrawWave(juce::Graphics& g) const
{
    const std::optional<BasicWave> wave = BasicWaveAt(mWaveform);
    // An index without a wave leaves just the axes. A width of at least 1 guarantees one row,
    // which rows.front() below needs.
    if (!wave || getWidth() < 1)
        return;
    const std::vector<int> rows = WaveRows(SampleWaveCycle(*wave, mPhase, mCentred, getWidth()), getHeight());
    const auto height = static_cast<float>(getHeight());
    // The line comes in from beyond the left edge so that its start is not capped.
    juce::Path path;
    path.startNewSubPath(-100.0f, height);
    path.lineTo(-50.0f, static_cast<float>(rows.front()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        path.lineTo(static_cast<float>(i), static_cast<float>(rows[i]));
    const float scale = LineScale();
    // The open line is stroked before the corner is added below; the other way round, the drop to
    // the bottom right would glow too. At half the loading height the widths 6 and 32 become 3 and
    // 16.
    ALookAndFeel::GetInstance()->StrokePathWithGlow(g, path, 6.0f * scale, 32.0f * scale, mWaveColour);
    // Filling closes the path from this corner back to its start at (-100, height), so the area
    // between the wave and the bottom edge is filled.
    path.lineTo(static_cast<float>(getWidth()), height);
    if (g.getClipBounds().isEmpty() || path.isEmpty())
        return;
    g.setColour(mWaveColour.withAlpha(kFillAlpha));
    g.fillPath(path);
}

float WaveformDisplay::LineScale() const
{
    // Before loading (or at a height of 0) there is no reference: unscaled.
    return mReferenceHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mReferenceHeight)
                                : 1.0f;
}

}  // namespace Velmara::JuceVelmaraLib
