/*
 * Builds a time ruler from XML and paints its bars and beats, in one of three forms: with a fixed
 * resolution, with a parameter that picks the resolution, or with a parameter that switches
 * between the bar scale and the plain time scale. Create reads the settings, chooses the form and
 * then applies the zoom and gesture attributes. Painting relies on levels computed beforehand from
 * the width, the font, the resolution and the number of ticks, so a change to one of these has to
 * be followed by UpdateLevels.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTimeRuler.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSyncedRulerOrigin = "jucevelmaralib/src/widgets/SyncedTimeRuler";

// Throws CException with the caller's text when neither lookup yields a number, so each attribute
// keeps its own message.
double RequiredSyncedNumber(const XmlNode& node, const XmlNode* style, const char* name, const char* missing,
                            const ConstantTable& constants)
{
    const std::optional<double> value = GetStyledNumberAttribute(&node, name, style, constants);
    if (!value)
        throw CException(missing, kSyncedRulerOrigin, __LINE__);
    return *value;
}

// "ruler_height", then "length", then "default_zoom".
struct SyncedSettings {
    TimeRulerSettings ruler;
    int length = 0;
};

SyncedSettings ReadSyncedSettings(const XmlNode& node, const XmlNode* style, const ConstantTable& constants)
{
    SyncedSettings settings;
    // Read first, so with both attributes missing the error names the height. The casts drop
    // fractions: 30.9 becomes 30.
    settings.ruler.rulerHeight = static_cast<int>(
        RequiredSyncedNumber(node, style, "ruler_height", "Time Ruler - undefined ruler height", constants));
    settings.length = static_cast<int>(
        RequiredSyncedNumber(node, style, "length", "Synced Time Ruler - undefined length", constants));
    return settings;
}

// A binding may be written as an attribute or, for several parameters, as a child element.
bool IsSyncedRulerBound(const XmlNode& node, const XmlNode* style)
{
    return FindStyledAttribute(style, &node, "param") != nullptr ||
           FindStyledAttribute(style, &node, "multiple_params") != nullptr ||
           node.first_node("multiple_params") != nullptr;
}

int RoundedTextWidth(const juce::Font& font, const char* text)
{
    // Rounded up, so that a box of this width is never narrower than the text measured.
    return static_cast<int>(std::ceil(font.getStringWidthFloat(text)));
}

std::unique_ptr<DeclarativeUI::SmartComponent> MakeBoundRuler(
    const DeclarativeUI::ComponentCreation& creation, const SyncedSettings& settings,
    std::optional<double> resolution)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    DeclarativeUI::IParameterControllerGenerator* generator = creation.shared.controllerGenerator;
    // With no list of ids the single parameter picks the resolution, and a "resolution" attribute
    // is not used. With a list, its first parameter switches the scale.
    if (parameters.paramIds.empty()) {
        auto ruler = std::make_unique<SyncedTimeRulerControlled>(
            creation.title, settings.ruler, settings.length, generator, parameters.paramId);
        // Called once by hand so that the ruler starts from the parameter's present value and not
        // from the 32 its constructor sets.
        ruler->UpdateViewFromModel(static_cast<std::uint32_t>(parameters.paramId));
        return ruler;
    }
    // A missing resolution becomes 0, which CheckSyncedResolution refuses in the constructor, so
    // this form needs the attribute too.
    return std::make_unique<SyncableTimeRuler>(creation.title, settings.ruler,
                                               static_cast<int>(resolution.value_or(0.0)), settings.length,
                                               generator, parameters.paramIds);
}

}  // namespace

// The length serves both as the number of ticks shown at first and as the largest zoom. A bad
// resolution throws here, before a ruler exists.
SyncedTimeRuler::SyncedTimeRuler(const std::string& name, const TimeRulerSettings& settings, int resolution,
                                 int length)
    : TimeRuler(name, settings),
      mResolution(CheckSyncedResolution(resolution)),
      mLength(length),
      mTicksShown(length)
{
    SetMaxZoom(length);
}

std::unique_ptr<DeclarativeUI::SmartComponent> SyncedTimeRuler::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = creation.shared.numericConstants;
    SyncedSettings settings = ReadSyncedSettings(node, style, constants);
    const bool bound = IsSyncedRulerBound(node, style);
    // Has to be set before the ruler is made, because the constructors take the finished settings.
    settings.ruler.defaultZoom =
        static_cast<float>(GetStyledNumberAttribute(&node, "default_zoom", style, constants).value_or(1.0));
    const std::optional<double> resolution = GetStyledNumberAttribute(&node, "resolution", style, constants);
    // Without a parameter nothing else could supply the resolution; this check also makes
    // *resolution below valid.
    if (!bound && !resolution)
        throw CException("Synced Time Ruler - undefined resolution", kSyncedRulerOrigin, __LINE__);
    std::unique_ptr<DeclarativeUI::SmartComponent> ruler =
        bound ? MakeBoundRuler(creation, settings, resolution)
              : std::make_unique<SyncedTimeRuler>(creation.title, settings.ruler,
                                                  static_cast<int>(*resolution), settings.length);
    // The cast holds because all three kinds derive from SyncedTimeRuler. It comes after
    // construction so that "max-synced-zoom" replaces the largest zoom set while the ruler was
    // being made.
    static_cast<SyncedTimeRuler&>(*ruler).ReadSyncedAttributes(node, style, creation.shared);
    return ruler;
}

void SyncedTimeRuler::ReadSyncedAttributes(const XmlNode& node, const XmlNode* style,
                                           DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    TimeRulerGestures gestures;
    // "auto_zoom_reset" is looked up only when "zoom_reset" is present, whatever value that has.
    if (const XmlAttribute* reset = FindStyledAttribute(style, &node, "zoom_reset")) {
        gestures.zoomReset = xml_tools::GetAttributeBool(GetName(), reset);
        if (const XmlAttribute* automatic = FindStyledAttribute(style, &node, "auto_zoom_reset"))
            gestures.autoZoomReset = xml_tools::GetAttributeBool(GetName(), automatic);
    }
    if (const std::optional<double> zoom =
            GetStyledNumberAttribute(&node, "max-synced-zoom", style, constants))
        SetMaxZoom(static_cast<int>(*zoom));
    gestures.trackpadScroll = GetStyledBoolAttribute(&node, style, "trackpad-scroll", false, constants);
    gestures.trackpadZoom = GetStyledBoolAttribute(&node, style, "trackpad-zoom", false, constants);
    SetGestures(gestures);
}

void SyncedTimeRuler::ShowResolution(int resolution, int ticksShown)
{
    // Throws before any member changes, so a refused resolution leaves the ruler as it was.
    mResolution = CheckSyncedResolution(resolution);
    mTicksShown = ticksShown;
    // Needs both new values above, and must run before the repaint, which reads the levels.
    UpdateLevels();
    repaint();
}

// Measures two sample texts in place of every label: "XX.X" for bars and beats, "X.X.X" for the
// finer levels.
void SyncedTimeRuler::UpdateLevels()
{
    const juce::Font font = Text().GetFont();
    const auto width = static_cast<float>(getWidth());
    mLabelLevels = SyncedLabelLevels(static_cast<float>(RoundedTextWidth(font, "XX.X")),
                                     static_cast<float>(RoundedTextWidth(font, "X.X.X")), width, mTicksShown,
                                     mResolution);
    mLineLevels = SyncedLineLevels(width, mTicksShown, mResolution);
}

void SyncedTimeRuler::LayoutOwnedChildren()
{
    TimeRuler::LayoutOwnedChildren();
    // Runs on layout because the levels depend on the width.
    UpdateLevels();
}

void SyncedTimeRuler::Draw(juce::Graphics& g)
{
    // The band goes first, as the lines and labels are painted over it.
    PaintBand(g);
    PaintSyncedScale(g);
}

void SyncedTimeRuler::PaintSyncedScale(juce::Graphics& g) const
{
    // Keeps the division below from meeting 0. A parameter can bring the count there: a length of
    // 7 at resolution 4 gives 7 * 4 / 32 = 0.
    if (mTicksShown <= 0)
        return;
    const float step = static_cast<float>(getWidth()) / static_cast<float>(mTicksShown);
    PaintLines(g, step, BandHeight());
    PaintLabels(g, step, BandHeight());
}

void SyncedTimeRuler::PaintLines(juce::Graphics& g, float step, int band) const
{
    const int height = getHeight();
    for (int i = 0; i < mTicksShown; ++i) {
        const int level = SyncedTickLevel(i, mResolution);
        if (!mLineLevels[static_cast<std::size_t>(level)])
            continue;
        // Computed from the index and not added up, so rounding does not build up along the ruler:
        // with 600 pixels for 16 ticks the step is 37.5 and tick 3 lies at 112.
        const int x = static_cast<int>(step * static_cast<float>(i));
        // Full within the band, fading by level below it over the views.
        g.setColour(GetMarkerLineColour());
        // Limited to the component's height, for a ruler no taller than its band.
        g.fillRect(x, 0, 1, std::min(band, height));
        if (band < height) {
            g.setColour(GetMarkerLineColour().withAlpha(SyncedLevelAlpha(level)));
            g.fillRect(x, band, 1, height - band);
        }
    }
}

void SyncedTimeRuler::PaintLabels(juce::Graphics& g, float step, int band) const
{
    const juce::Font font = Text().GetFont();
    g.setFont(font);
    g.setColour(GetMarkerTextColour());
    // One box width for all labels, the wider of the two samples, so a label's level needs no
    // check here.
    const int boxWidth = std::max(RoundedTextWidth(font, "XX.X"), RoundedTextWidth(font, "X.X.X"));
    const float indent = 10.0f * GetScaleFactor();
    for (int i = 0; i < mTicksShown; ++i) {
        const int level = SyncedTickLevel(i, mResolution);
        // When the bar labels don't all fit, no finer level shows either, and every fourth bar is
        // still named: at 16 these are ticks 0, 64 and 128, labelled 1, 5 and 9.
        const bool everyFourthBar = !mLabelLevels[0] && i % (4 * mResolution) == 0;
        if (!mLabelLevels[static_cast<std::size_t>(level)] && !everyFourthBar)
            continue;
        const auto x = static_cast<int>(step * static_cast<float>(i) + indent);
        // The text is kept to the upper half of the band.
        g.drawFittedText(SyncedTickLabel(i, mResolution), {x, 0, boxWidth, band / 2},
                         juce::Justification::centredLeft, 1);
    }
}

// 32 only gives the base class a resolution it accepts; UpdateViewFromModel puts the parameter's
// choice in its place.
SyncedTimeRulerControlled::SyncedTimeRulerControlled(const std::string& name,
                                                     const TimeRulerSettings& settings, int length,
                                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                                     int paramId)
    : SyncedTimeRuler(name, settings, 32, length),
      IViewControlled(generator, {paramId}, this),
      mParamId(paramId)
{}

// The id is not needed, as this ruler is bound to a single parameter. Without a controller the
// ruler keeps what it shows.
void SyncedTimeRulerControlled::UpdateViewFromModel(std::uint32_t /*paramId*/)
{
    const IParameterController* controller = FindBoundController(mParamId);
    if (controller == nullptr)
        return;
    const int resolution = SyncedResolutionAt(controller->GetDiscreteIndex());
    SetMaxZoom(32);
    // The length counts ticks at 32 to the bar, so it is scaled to cover the same bars: 64 at
    // resolution 16 gives 32 ticks, 2 bars either way. Multiplying first matters, since 16 / 32
    // alone would be 0.
    ShowResolution(resolution, GetLength() * resolution / 32);
}

// The list must not be empty, because front() is taken from it; MakeBoundRuler builds this form
// only when it holds an id.
SyncableTimeRuler::SyncableTimeRuler(const std::string& name, const TimeRulerSettings& settings,
                                     int resolution, int length,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const std::vector<int>& paramIds)
    : SyncedTimeRuler(name, settings, resolution, length),
      IViewControlled(generator, paramIds, this),
      mSwitchParamId(paramIds.front())
{}

void SyncableTimeRuler::UpdateViewFromModel(std::uint32_t paramId)
{
    const IParameterController* controller = FindBoundController(mSwitchParamId);
    // Changes of the other bound parameters are ignored; only the first one switches the scale.
    if (static_cast<int>(paramId) != mSwitchParamId || controller == nullptr)
        return;
    // Index 0 means the time scale, and a different index the bar scale. The resolution itself
    // stays as constructed.
    mSynced = controller->GetDiscreteIndex() != 0;
    repaint();
}

// The scale is chosen anew on each paint, so a changed mSynced needs no more than a repaint.
void SyncableTimeRuler::Draw(juce::Graphics& g)
{
    PaintBand(g);
    if (mSynced)
        PaintSyncedScale(g);
    else
        PaintTimeScale(g);
}

}  // namespace Velmara::JuceVelmaraLib
