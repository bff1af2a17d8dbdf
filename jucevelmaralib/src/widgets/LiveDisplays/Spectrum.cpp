/*
 * Reads the settings of a live spectrum display, binds its streams and drives the analysis that
 * turns their samples into curves. Bind takes a stream parameter to a key in the stream registry;
 * a timer tick looks the keys up afresh, lets the analysis drain the rings and asks for a repaint
 * when a frame came out. ReadExtraAttributes replaces the analysis object, so the new one needs
 * its layout and sample rate again: Relayout gives the first at once, Bind the second. The
 * per-stream vectors share one index, the position in mStreamIds, while the slots count from 1.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {
namespace {

// Display-mode names in the order of SpectrumDisplayMode.
constexpr const char* kModeNames[] = {"curve", "gradient", "plain-curve", "curve-gradient",
                                      "plain-curve-outlined"};

// The suffix counts from 1: of two streams the first reads "spectrum-color-1" and the second
// "spectrum-color-2", while a lone stream reads the bare name.
std::string StreamAttribute(const std::string& name, std::size_t stream, std::size_t count)
{
    return count == 1 ? name : name + "-" + std::to_string(stream + 1);
}

// Splits at the first comma, so further commas stay in the colour text. Without shared data the
// width is evaluated over a null constants table and the colour is read as hex.
SpectrumColourBand ParseBand(const std::string& piece, DeclarativeUI::SShared* shared)
{
    const std::size_t comma = piece.find(',');
    if (comma == std::string::npos)
        VELMARA_THROW(
            "Bad syntax for spectrum color attribute. Expected \"width1,color1;width2,color2;...\"");
    const std::string width = piece.substr(0, comma);
    const std::string colour = piece.substr(comma + 1);
    const auto* constants = shared != nullptr ? &shared->numericConstants : nullptr;
    const juce::Colour parsed = shared != nullptr ? AColour::ParseColourString(*shared, colour)
                                                  : AColour::ParseHexColour(colour);
    return {static_cast<float>(DeclarativeUI::EvaluateExpression(constants, width)), parsed.getARGB()};
}

// Appends to its own copy of the first list, so the caller's list keeps its length and the streams
// come before the other parameters.
std::vector<int> Concatenated(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// A ';' is what marks a band list: "10,FF0000" is taken whole as a colour, while "10,FF0000;"
// gives one band of width 10. Empty pieces are skipped, so a text of ';' alone gives an empty list
// and callers must allow for that.
std::vector<SpectrumColourBand> ParseSpectrumColours(const std::string& text, DeclarativeUI::SShared* shared)
{
    if (text.empty())
        return {SpectrumColourBand{}};
    if (text.find(';') == std::string::npos) {
        const juce::Colour colour = shared != nullptr ? AColour::ParseColourString(*shared, text)
                                                      : AColour::ParseHexColour(text);
        return {{-1.0f, colour.getARGB()}};
    }
    std::vector<SpectrumColourBand> bands;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The minimum turns "not found" into the text's size; npos + 1 would wrap to 0 and restart
        // the loop. For "a,b;" the first piece ends at 3 and start becomes 4; the next pass gets
        // end 4, adds nothing and leaves start at 5, past the size.
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start)
            bands.push_back(ParseBand(text.substr(start, end - start), shared));
        start = end + 1;
    }
    return bands;
}

// The bases are initialised before the members, so the list for IViewControlled is built from the
// arguments and not from mStreamIds. A default analysis is made at once because slots and layout
// use mAnalysis without a null test; ReadExtraAttributes swaps in the configured one.
Spectrum::Spectrum(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& streamIds, float alphaMappingOrder,
                   const std::vector<int>& otherIds)
    : SmartComponent(title),
      IViewControlled(generator, Concatenated(streamIds, otherIds), this),
      mStreamIds(streamIds),
      mStreamKeys(streamIds.size(), 0),
      mBands(streamIds.size()),
      mOutlineColours(streamIds.size(), 0xFFFFE4C4),
      mAnalysis(std::make_unique<SpectrumAnalysis>(SpectrumSettings{}, streamIds.size())),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); })),
      mAlphaOrder(alphaMappingOrder)
{
    SetUsesOpenGL(true);
    // Just the streams have to be raw data; the ids in otherIds are not checked here.
    for (const int id : mStreamIds) {
        IParameterController* controller = GetParamController(id);
        if (controller == nullptr || !controller->IsRawData())
            VELMARA_THROW("Spectrum : " + (controller ? controller->GetName() : std::to_string(id)) +
                          " param must be a stream data.");
    }
    RegisterSlots();
}

// The timer's callback captures this, so it is stopped before the members it reads are destroyed.
Spectrum::~Spectrum()
{
    mTimer->Stop();
}

// Checks what the constructor can't do without, a stream parameter and a usable mapping order, and
// throws with the element's title otherwise. The remaining attributes are left to
// ReadExtraAttributes.
std::unique_ptr<DeclarativeUI::SmartComponent> Spectrum::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    if (attributes.paramId == -1)
        VELMARA_THROW(creation.title + ": Stream parameter ID is mandatory.");
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const float order = XMLUtils::GetBoundedFloatAttribute(&creation.node, style, "alpha-mapping-order", 4.0f,
                                                           FLT_MAX, creation.shared.numericConstants);
    if (order == 0.0f)
        VELMARA_THROW(creation.title + ": Exponential mapping can't have 0 order (not defined)");
    // The list counts from two entries on; with none or one, paramId is the single stream.
    const std::vector<int> streams = attributes.paramIds.size() <= 1 ? std::vector<int>{attributes.paramId}
                                                                     : attributes.paramIds;
    return std::make_unique<Spectrum>(creation.title, attributes.builder, streams, order);
}

// The lambdas capture this and work on the same vectors as the drawing. An index outside 1 to the
// number of streams changes nothing, though the repaint is still requested.
void Spectrum::RegisterSlots()
{
    RegisterSlot<void(const std::string&)>("SetSpectrumColor", [this](const std::string& text) {
        for (std::size_t stream = 0; stream < mBands.size(); ++stream)
            SetFirstBandColour(stream, text);
        TriggerOpenGLRepaint();
    });
    RegisterSlot<void(const std::string&, int)>(
        "SetSpectrumColorForIndex", [this](const std::string& text, int index) {
            if (index >= 1 && index <= static_cast<int>(mBands.size()))
                SetFirstBandColour(static_cast<std::size_t>(index - 1), text);
            TriggerOpenGLRepaint();
        });
    RegisterSlot<void(const std::string&, int)>(
        "SetSpectrumOutlineColorForIndex", [this](const std::string& text, int index) {
            if (index >= 1 && index <= static_cast<int>(mOutlineColours.size()))
                mOutlineColours[static_cast<std::size_t>(index - 1)] =
                    AColour::HexToColourOrTransparent(text).getARGB();
            TriggerOpenGLRepaint();
        });
    RegisterSlot<void(int, int)>("DisplaySpectrum", [this](int index, int show) {
        // DisplaySpectrum goes through SetDisplayed and not a flag of the widget, as the analysis
        // also skips the transform of a hidden stream and restarts its average when it is shown
        // again.
        if (index >= 1 && index <= static_cast<int>(mStreamIds.size()))
            mAnalysis->SetDisplayed(static_cast<std::size_t>(index - 1), show > 0);
        TriggerOpenGLRepaint();
    });
    RegisterSlot<void(int, int)>("SetdBScale", [this](int minimum, int maximum) {
        mMinDb = static_cast<float>(minimum);
        mMaxDb = static_cast<float>(maximum);
        repaint();
    });
}

// Recolours the first band and leaves its width and the later bands alone. The list can be empty,
// for a stream without a colour attribute or a text of ';' alone, and front() on an empty vector
// is undefined.
void Spectrum::SetFirstBandColour(std::size_t stream, const std::string& text)
{
    if (!mBands[stream].empty())
        mBands[stream].front().colour = AColour::HexToColourOrTransparent(text).getARGB();
}

// The order matters: ReadDisplay sets the padding and smoothing that Relayout uses, and the
// settings are checked before the old analysis is given up, so a throw leaves mAnalysis valid.
void Spectrum::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                   DeclarativeUI::SShared& shared)
{
    ReadColours(element, style, shared);
    const SpectrumSettings settings = ReadSettings(element, style, shared);
    ReadDisplay(element, style, shared);
    // The new analysis knows neither the displayed flags nor the point count, so both are passed
    // on right after it is made.
    mAnalysis = std::make_unique<SpectrumAnalysis>(settings, mStreamIds.size());
    const bool displayed =
        GetStyledBoolAttribute(&element, style, "display-spectrum", true, shared.numericConstants);
    for (std::size_t i = 0; i < mStreamIds.size(); ++i)
        mAnalysis->SetDisplayed(i, displayed);
    Relayout();
}

// An attribute that is absent keeps the present value: the bands are replaced just when the
// attribute is found, and the outline colour is its own fallback.
void Spectrum::ReadColours(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const std::size_t count = mStreamIds.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string bands = StreamAttribute("spectrum-color", i, count);
        if (FindStyledAttribute(style, &element, bands) != nullptr)
            mBands[i] = ParseSpectrumColours(
                shared.ResolveConstants(GetStyledStringAttribute(&element, bands, style, "")), &shared);
        mOutlineColours[i] = AColour::ReadColourAttribute(&element,
                                                          StreamAttribute("spectrum-outline-color", i, count),
                                                          style, juce::Colour(mOutlineColours[i]), shared)
                                 .getARGB();
    }
    const auto colour = [&](const char* name, std::uint32_t fallback) {
        return AColour::ReadColourAttribute(&element, name, style, juce::Colour(fallback), shared).getARGB();
    };
    mGridColour = colour("grid-color", 0xFF4F4F4F);
    mHighlightColour = colour("grid-highlight-color", 0xFF717171);
    // The bold lines and the amplitude labels fall back to the highlight colour, so that one has
    // to be read first.
    mBoldColour = colour("bold-lines-highlight-color", mHighlightColour);
    mAmplitudeColour = colour("amplitude-labels-color", mHighlightColour);
}

// Fills a fresh settings object and returns it after CheckSpectrumSettings has accepted it; an
// unknown axis name or an impossible combination throws.
SpectrumSettings Spectrum::ReadSettings(const XmlNode& element, const XmlNode* style,
                                        DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto number = [&](const char* name, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(&element, style, name, fallback, FLT_MAX, constants);
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&element, style, name, fallback, constants);
    };
    SpectrumSettings settings;
    settings.windowSize = XMLUtils::GetBoundedUnsignedAttribute(&element, style, "window-size-samples", 16384,
                                                                UINT_MAX, constants);
    if (const std::string axis =
            shared.ResolveConstants(GetStyledStringAttribute(&element, "frequency-axis", style, "log"));
        axis == "log" || axis == "lin")
        settings.logAxis = axis == "log";
    else
        VELMARA_THROW(GetName() + ": Parameter frequency-axis has unknown value: " + axis +
                      ". Can only be log or lin");
    // -1 means "not given" for both the overlap and the hop size: HopSize passes over negative
    // values and, with neither given, uses half a window.
    settings.overlapFactor = number("overlap-factor", -1.0f);
    settings.hopMs = number("hop-size-ms", -1.0f);
    settings.minFrequency = number("min-frequency", 1.0f);
    settings.maxFrequency = number("max-frequency", 22050.0f);
    settings.timeAverageMs = number("time-avg-ms", 70.0f);
    settings.windowFollowsRate = flag("window-size-follows-sample-rate", false);
    settings.tiltAmount = number("tilt-amount", 0.0f);
    settings.tiltCentre = number("tilt-center-frequency", 1000.0f);
    CheckSpectrumSettings(settings, GetName());
    return settings;
}

// Attributes whose fallback is the member itself keep their present value when absent; the others
// return to the fixed default written here.
void Spectrum::ReadDisplay(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto number = [&](const char* name, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(&element, style, name, fallback, FLT_MAX, constants);
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&element, style, name, fallback, constants);
    };
    mAutoScale = flag("db-auto-scale", false);
    // Auto scale starts from an inverted range, minimum above maximum, so that the first level
    // taken in can replace both ends. "min-db" and "max-db" are not read in that case.
    mMinDb = mAutoScale ? FLT_MAX : number("min-db", -160.0f);
    mMaxDb = mAutoScale ? -FLT_MAX : number("max-db", 0.0f);
    mExpAlpha = flag("want-exp-alpha-mapping", false);
    mPaddingRatio = number("padding-ratio", 0.0f);
    mSmoothingWidth = number("smoothing-width", mSmoothingWidth);
    if (FindStyledAttribute(style, &element, "display-mode") != nullptr) {
        const std::string mode =
            shared.ResolveConstants(GetStyledStringAttribute(&element, "display-mode", style, ""));
        const auto found = std::find(std::begin(kModeNames), std::end(kModeNames), mode);
        if (found == std::end(kModeNames))
            VELMARA_THROW(GetName() + ": Parameter display-mode has unknown value: " + mode +
                          ". Can only be curve, curve-gradient or gradient");
        // The position in kModeNames becomes the enum value, so the table and SpectrumDisplayMode
        // must keep the same order: "plain-curve" is found at 2 and gives the mode with value 2.
        mMode = static_cast<SpectrumDisplayMode>(found - std::begin(kModeNames));
    }
    mFillPrettyAlpha = flag("fill-pretty-alpha", false);
    mFrequencyLabels = flag("display-frequency-labels", true);
    mVerticalLines = flag("display-vertical-lines", true);
    mAmplitudeLabels = flag("display-amplitude-labels", true);
    mLabelsOnTop = flag("frequency-labels-on-top", true);
    mFlip = flag("flip-curve", false);
    mDbInterval = XMLUtils::GetBoundedIntAttribute(&element, style, "db-lines-interval", mDbInterval, INT_MAX,
                                                   constants);
    if (mDbInterval < 1)
        VELMARA_THROW(GetName() + ": attribute db-lines-interval must be at least 1, not " +
                      std::to_string(mDbInterval));
    mClip = flag("clip-curve-in-bounds", true);
    mPullPeriod = XMLUtils::GetBoundedIntAttribute(&element, style, "pull-period-ms", 10, INT_MAX, constants);
    mCurveThickness = number("spectrum-curve-thickness", mCurveThickness);
}

// Binds the streams one after the other. A call that finds no record returns with the timer
// stopped, and a later successful one starts it again.
void Spectrum::UpdateAfterChildrenLoading()
{
    for (std::size_t i = 0; i < mStreamIds.size(); ++i)
        Bind(i);
}

// Starts the timer whether or not the streams are bound; Tick returns early until they are.
void Spectrum::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    mTimer->Start(mPullPeriod);
}

// A changed stream parameter is bound again, since it may now name another record. Ids that are
// not streams, such as those from otherIds, are ignored here.
void Spectrum::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = std::find(mStreamIds.begin(), mStreamIds.end(), static_cast<int>(paramId));
    if (found != mStreamIds.end())
        Bind(static_cast<std::size_t>(found - mStreamIds.begin()));
}

// A record without a ring or a rate binds nothing: the stream is left unread.
void Spectrum::Bind(std::size_t stream)
{
    // Stopped first, so that an early return leaves no timer running for a stream that can't be
    // read.
    mTimer->Stop();
    mStreamKeys[stream] = ReadReadableStreamKey(GetParamController(mStreamIds[stream]));
    const StreamRecord* record = FindReadableStream(mStreamKeys[stream]);
    if (record == nullptr)
        return;
    // Setting the rate rebuilds the transform size, window and axis, so it is done just for a real
    // change. The analysis has one rate for its streams: the stream bound last decides it.
    if (record->sampleRate != mAnalysis->GetSampleRate())
        mAnalysis->SetSampleRate(record->sampleRate);
    mTimer->Start(mPullPeriod);
}

// Looks the keys up in the registry on each call instead of remembering pointers, so a record that
// has gone is noticed at the next tick.
bool Spectrum::AllBound() const
{
    return std::all_of(mStreamKeys.begin(), mStreamKeys.end(),
                       [](std::uint64_t key) { return FindReadableStream(key) != nullptr; });
}

// Hidden or partly bound, the widget leaves its rings undrained. What piles up meanwhile is cut
// down to the newest frames by Pull.
void Spectrum::Tick()
{
    if (!isShowing() || !AllBound())
        return;
    // Pull has to stand on the left of the || below: with the operands swapped, the first stream
    // to complete a frame would keep the later ones from being drained in that tick.
    bool analysed = false;
    // A publisher that went since binding leaves its key finding nothing: the stream is skipped.
    for (std::size_t i = 0; i < mStreamKeys.size(); ++i)
        if (StreamRecord* record = FindReadableStream(mStreamKeys[i]))
            analysed = mAnalysis->Pull(i, *record->ring) || analysed;
    if (analysed)
        RepaintAfterFrame();
}

// Through OpenGL only the software labels need painting again; in software everything does.
void Spectrum::RepaintAfterFrame()
{
    if (RendersThroughOpenGL() && mMode != SpectrumDisplayMode::Gradient && mAmplitudeLabels)
        repaint(0, 0, static_cast<int>(AmplitudeLabelWidth()), getHeight());
    else
        repaint();
    TriggerOpenGLRepaint();
}

// The base class goes first; the number of points then follows the widget's width.
void Spectrum::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    Relayout();
}

// One point for each pixel column between the paddings: a ratio of 0.25 at a width of 400 leaves
// 0.5 x 400 = 200 points. The smoothing width grows with the scale factor. SetLayout resets the
// curves, so they start from silence after each call.
void Spectrum::Relayout()
{
    const auto points = static_cast<unsigned>((1.0f - 2.0f * mPaddingRatio) * static_cast<float>(getWidth()));
    mAnalysis->SetLayout(points, SmoothingKernel(GetScaleFactor() * mSmoothingWidth));
}

// Under auto scale a click forgets the range reached so far, and it widens anew from the levels
// drawn next. With a fixed scale just the repaint remains.
void Spectrum::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (mAutoScale) {
        mMinDb = FLT_MAX;
        mMaxDb = -FLT_MAX;
    }
    RepaintAfterFrame();
}

// The result is in the analysis's points, without the padding at the widget's left edge.
float Spectrum::FrequencyToPosition(float frequency) const
{
    return mAnalysis->FrequencyToPosition(frequency);
}

float Spectrum::LabelFontSize() const
{
    return Text().GetFontSize();
}

}  // namespace Velmara::JuceVelmaraLib
