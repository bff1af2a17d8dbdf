/*
 * Streams samples from registry rings into a fixed-length history per stream, and keeps count of
 * the pixel columns that the next drawing has to recompute. Create reads the stream counts, the
 * constructor ties stream k to parameter k, and the attribute readers fill in the looks.
 * UpdateViewFromModel then stores a registry key and sizes the histories by the record's rate. The
 * timer callback, first started after the children have loaded, looks the keys up again, moves
 * equal amounts from the rings and asks for a repaint. mPending links the two halves: layout,
 * clearing and reading raise it, drawing resets it.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include "basictools/core/CException.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {
namespace {

// The order is a contract: index k here is index k in mStreams and mIds, and IsAudio relies on
// audio coming first. With 1 audio and 2 value streams the result is AudioStream0, ValStream0,
// ValStream1, so the value numbering starts again at 0.
std::vector<std::string> StreamNames(unsigned audio, unsigned values)
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < audio; ++i)
        names.push_back("AudioStream" + std::to_string(i));
    for (unsigned i = 0; i < values; ++i)
        names.push_back("ValStream" + std::to_string(i));
    return names;
}

}  // namespace

StreamFeedbackTracer::StreamFeedbackTracer(const std::string& title,
                                           DeclarativeUI::IParameterControllerGenerator* generator,
                                           const DeclarativeUI::ParamList& params, Shape shape)
    : SmartComponent(title),
      IViewControlledWithParamList(generator, this, params, params.supportedNames.size()),
      mShape(shape),
      mStreams(shape.audioCount + shape.valueCount),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    SetUsesOpenGL(true);
    for (std::size_t k = 0; k < mStreams.size(); ++k) {
        const int id = GetRoleParamId(CheckRequiredParam(k));
        // A missing controller and one without raw data both end construction, so a finished
        // widget has an id for each of its streams.
        IParameterController* controller = FindBoundController(id);
        if (controller == nullptr || !controller->IsRawData())
            VELMARA_THROW(
                "StreamFeedbackTracer : " + (controller ? controller->GetName() : std::to_string(id)) +
                " param must be a stream data.");
        // Pushed in loop order, so a position in mIds is also the position in mStreams;
        // UpdateViewFromModel depends on this.
        mIds.push_back(id);
    }
    RegisterSlots();
}

StreamFeedbackTracer::~StreamFeedbackTracer()
{
    // The timer callback captures this, so it is stopped before the members it uses are destroyed.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> StreamFeedbackTracer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const ConstantTable& constants = creation.shared.numericConstants;
    Shape shape;
    shape.secondsShown = XMLUtils::GetBoundedFloatAttribute(&creation.node, style, "nb-seconds-shown", 3.0f,
                                                            FLT_MAX, constants);
    shape.audioCount = XMLUtils::GetBoundedUnsignedAttribute(&creation.node, style, "nb-audio-streams", 0,
                                                             UINT_MAX, constants);
    shape.valueCount = XMLUtils::GetBoundedUnsignedAttribute(&creation.node, style, "nb-val-streams", 0,
                                                             UINT_MAX, constants);
    // The counts must be known before the object exists, because they decide both the parameter
    // names and the size of mStreams. The remaining stream attributes are read later, by
    // ReadStreamAttributes.
    if (shape.audioCount == 0 && shape.valueCount == 0)
        VELMARA_THROW(creation.title + ": You must specify at least one stream");
    const DeclarativeUI::ParamList params =
        DeclarativeUI::MakeParamList(attributes, StreamNames(shape.audioCount, shape.valueCount));
    return std::make_unique<StreamFeedbackTracer>(creation.title, attributes.builder, params, shape);
}

void StreamFeedbackTracer::RegisterSlots()
{
    RegisterSlot<void()>("ClearDisplayBuffers", [this] {
        // Samples are overwritten in place, so the history keeps its length and the time scale
        // stays the same. Marking the full width as pending makes the next drawing recompute old
        // columns too, not just newly scrolled ones.
        for (Stream& stream : mStreams)
            if (!stream.history.empty())
                std::fill(stream.history.begin(), stream.history.end(), stream.defaultValue);
        mPending = static_cast<unsigned>(std::max(getWidth(), 0));
    });
    RegisterSlot<void(int, int)>("ShowStream", [this](int index, int shown) {
        // Just the low byte of the argument counts: 1 shows the stream, 0 hides it, and 256 also
        // hides it since 256 & 0xFF is 0. An index out of range is ignored.
        if (index >= 0 && index < static_cast<int>(mStreams.size()))
            mStreams[static_cast<std::size_t>(index)].shown = static_cast<std::uint8_t>(shown & 0xFF);
    });
    RegisterSlot<void(const std::string&, int)>("SetStreamColorForIndex", [this](const std::string& text,
                                                                                 int index) {
        if (index < 0 || index >= static_cast<int>(mStreams.size()))
            return;
        // The colour is looked up at drawing time and is not part of the column geometry, so a
        // repaint is enough and no columns become pending.
        mStreams[static_cast<std::size_t>(index)].colour = AColour::HexToColourOrTransparent(text).getARGB();
        repaint();
        TriggerOpenGLRepaint();
    });
}

void StreamFeedbackTracer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                               DeclarativeUI::SShared& shared)
{
    ReadStreamAttributes(element, style, shared);
}

void StreamFeedbackTracer::ReadStreamAttributes(const XmlNode& element, const XmlNode* style,
                                                DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    if (const auto bipolar = GetStyledNumberAttribute(&element, "bipolar", style, constants))
        mBipolar = *bipolar != 0.0;
    mRelativePadding = static_cast<float>(
        XMLUtils::GetBoundedFloatAttribute(&element, style, "y-relative-padding", 0.05f, FLT_MAX, constants));
    // The padding is taken at both top and bottom, so 0.5 would leave a usable height of zero. The
    // upper limit is therefore excluded.
    if (mRelativePadding < 0.0f || mRelativePadding >= 0.5f)
        VELMARA_THROW(
            "StreamFeedbackTracer: y-relative-padding attribute's value must be 0 <= x < 0.5, but is " +
            juce::String(mRelativePadding, 6).toStdString());
    // The same name list as in Create, so the attribute prefixes match the parameters stream by
    // stream.
    const std::vector<std::string> names = StreamNames(mShape.audioCount, mShape.valueCount);
    for (std::size_t k = 0; k < mStreams.size(); ++k) {
        if (IsAudio(k))
            ReadAudioStream(mStreams[k], names[k], element, style, shared);
        else
            ReadValueStream(mStreams[k], names[k], element, style, shared);
    }
    // The current colour serves as the fallback, so an absent attribute leaves it unchanged.
    mGridColour =
        AColour::ReadColourAttribute(&element, "grid-lines-color", style, juce::Colour(mGridColour), shared)
            .getARGB();
    mGridThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, "grid-lines-thickness",
                                                        mGridThickness, FLT_MAX, constants);
    mXGrid = ReadList(element, style, shared, "x-grid-lines");
    mYGrid = ReadList(element, style, shared, "y-grid-lines");
    // Must come last: the column looks copy the bipolar flag, padding, line thickness and value
    // type read above.
    Relayout();
}

void StreamFeedbackTracer::ReadAudioStream(Stream& stream, const std::string& name, const XmlNode& element,
                                           const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto colour = [&](const char* suffix, std::uint32_t fallback) {
        return AColour::ReadColourAttribute(&element, name + suffix, style, juce::Colour(fallback), shared)
            .getARGB();
    };
    const auto flag = [&](const char* suffix) {
        return GetStyledBoolAttribute(&element, style, name + suffix, false, constants);
    };
    stream.colour = colour("-color", 0xFFFFE4C4);
    stream.plain = flag("-plain");
    // The default has a zero alpha byte, which the drawing code takes as no edge line at all.
    stream.lineColour = colour("-line-color", 0x00FFFFFF);
    stream.lineThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, name + "-line-thickness", 2.0f,
                                                              FLT_MAX, constants);
    // This value fills the history before real samples arrive and again after a clear. It is
    // stored as given, without the inversion applied to incoming samples.
    stream.defaultValue = static_cast<float>(
        GetBoundedNumberAttribute(&element, style, name + "-default", constants, 0.0, DBL_MAX));
    stream.invert = flag("-invert");
    stream.mirror = flag("-mirror");
}

void StreamFeedbackTracer::ReadValueStream(Stream& stream, const std::string& name, const XmlNode& element,
                                           const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* suffix) {
        return GetStyledBoolAttribute(&element, style, name + suffix, false, constants);
    };
    stream.colour =
        AColour::ReadColourAttribute(&element, name + "-color", style, juce::Colour(0xFFFF0000u), shared)
            .getARGB();
    stream.defaultValue = static_cast<float>(
        GetBoundedNumberAttribute(&element, style, name + "-default", constants, 0.0, DBL_MAX));
    stream.invert = flag("-invert");
    stream.lineThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, name + "-line-thickness", 2.0f,
                                                              FLT_MAX, constants);
    stream.gradient = flag("-gradient");
    stream.gradientAlpha = XMLUtils::GetBoundedFloatAttribute(&element, style, name + "-gradient-alpha", 0.7f,
                                                              FLT_MAX, constants);
    stream.mirror = flag("-mirror");
    const std::string attribute = name + "-value-computing-type";
    // Without the attribute the stream keeps its present value type, Middle unless set before.
    // Being an early exit, it also skips whatever is added below it.
    if (FindStyledAttribute(style, &element, attribute) == nullptr)
        return;
    const std::string type = GetStyledStringAttribute(&element, attribute, style, "middle");
    if (type != "middle" && type != "min" && type != "max")
        VELMARA_THROW("StreamFeedbackTracer: Attribute " + attribute + " - value '" + type +
                      "' not expected.");
    stream.valueType = type == "min"   ? ColumnValue::Min
                       : type == "max" ? ColumnValue::Max
                                       : ColumnValue::Middle;
}

std::vector<float> StreamFeedbackTracer::ReadList(const XmlNode& element, const XmlNode* style,
                                                  DeclarativeUI::SShared& shared, const char* name) const
{
    std::vector<float> values;
    // Constants are resolved in the whole text first, then the pieces between commas are evaluated
    // as expressions: "1,2" gives 1 and 2. An empty text gives an empty list, which draws no grid
    // lines.
    const std::string text = shared.ResolveConstants(GetStyledStringAttribute(&element, name, style, ""));
    if (text.empty())
        return values;
    std::vector<std::string> pieces;
    stlutils::split(pieces, false, text, ",");
    for (const std::string& piece : pieces) {
        try {
            values.push_back(
                static_cast<float>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, piece)));
        } catch (const std::exception&) {
            // Thrown anew so that the message names the piece and the attribute at fault.
            VELMARA_THROW("Cannot convert " + piece + " to float in attribute " + name);
        }
    }
    return values;
}

void StreamFeedbackTracer::ResizeHistories(float rate)
{
    // No rate is known until a stream has been bound, and NotifyVisibilityChanged may call with
    // that initial 0. The existing histories and rate then stay as they are.
    if (rate <= 0.0f)
        return;
    mRate = rate;
    // The fraction is cut off: 1000 samples per second over 3 seconds gives 3000 samples. A
    // product below 1 gives an empty history, and drawing skips such a stream.
    const auto capacity = static_cast<std::size_t>(static_cast<unsigned>(rate * mShape.secondsShown));
    for (Stream& stream : mStreams) {
        stream.history = boost::circular_buffer<float>(capacity);
        // Filled to capacity at once, so later each push_back drops the oldest sample and the
        // history spans the same time from the start. Earlier content is lost.
        stream.history.insert(stream.history.end(), capacity, stream.defaultValue);
    }
}

void StreamFeedbackTracer::UpdateAfterChildrenLoading()
{
    // Fetches the keys of streams published already; the others are picked up when their parameter
    // changes. The timer begins at the slow rate and Tick raises it once everything is bound.
    for (const int id : GetRoleParamIds())
        if (id != -1)
            UpdateViewFromModel(static_cast<std::uint32_t>(id));
    mTimer->Start(100);
}

// A record without a ring or a rate leaves the stream unbound.
void StreamFeedbackTracer::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = std::find(mIds.begin(), mIds.end(), static_cast<int>(paramId));
    if (found == mIds.end())
        return;
    Stream& stream = mStreams[static_cast<std::size_t>(found - mIds.begin())];
    // The key is stored even if no record is found for it, since AllBound repeats the lookup on
    // every tick.
    stream.key = ReadReadableStreamKey(FindBoundController(*found));
    const StreamRecord* record = FindReadableStream(stream.key);
    // One rate serves all streams, so a record with a different rate resets every history, not
    // just its own. An equal rate leaves the collected samples alone.
    if (record != nullptr && record->sampleRate != mRate)
        ResizeHistories(record->sampleRate);
}

void StreamFeedbackTracer::LayoutOwnedChildren()
{
    // The base class lays out first; the columns are then sized from the widget's current bounds.
    SmartComponent::LayoutOwnedChildren();
    Relayout();
}

// The padding, the columns and their look follow the size and the attributes.
void StreamFeedbackTracer::Relayout()
{
    // Resized columns hold nothing usable, so all of them are pending. A negative width counts as
    // 0.
    mPending = static_cast<unsigned>(std::max(getWidth(), 0));
    mPadding = static_cast<float>(getHeight()) * mRelativePadding;
    // With a height of 200 and a relative padding of 0.05, the padding is 10 and 180 remains
    // usable.
    mUsable = static_cast<float>(getHeight()) - 2.0f * mPadding;
    for (std::size_t k = 0; k < mStreams.size(); ++k)
        mStreams[k].columns.Resize({mPending, static_cast<float>(getHeight()), mUsable, mBipolar, IsAudio(k),
                                    GetScaleFactor() * mStreams[k].lineThickness, mStreams[k].valueType});
}

void StreamFeedbackTracer::NotifyVisibilityChanged(bool visible)
{
    mPending = static_cast<unsigned>(std::max(getWidth(), 0));
    // The notice comes once the widget shows: what the rings gathered while it was hidden is old.
    if (visible) {
        // Called with the unchanged rate just to refill the histories with default values, so the
        // picture restarts without a stale stretch.
        ResizeHistories(mRate);
        // The skipping itself waits for ReadStreams, where the rings are looked up.
        mResync = true;
    }
    SmartComponent::NotifyVisibilityChanged(visible);
}

bool StreamFeedbackTracer::AllBound() const
{
    // Looked up afresh instead of remembered, because a publisher can leave the registry at any
    // time. One unbound stream holds back all the others, which keeps them in step.
    return std::all_of(mStreams.begin(), mStreams.end(),
                       [](const Stream& stream) { return FindReadableStream(stream.key) != nullptr; });
}

void StreamFeedbackTracer::Tick()
{
    // Stopped first and restarted in both branches, so the interval can switch between 20 and 100
    // ms from one tick to the next.
    mTimer->Stop();
    if (AllBound() && isShowing()) {
        ReadStreams();
        repaint();
        TriggerOpenGLRepaint();
        mTimer->Start(20);
    } else {
        mTimer->Start(100);
    }
}

// Reads nothing when a publisher went since AllBound: its key finds nothing.
void StreamFeedbackTracer::ReadStreams()
{
    // Two passes: all rings are collected before the first sample is read. If a record is gone,
    // the return leaves no stream ahead of the others.
    std::vector<RingBuffer<float>*> rings;
    std::vector<int> available;
    for (Stream& stream : mStreams) {
        StreamRecord* record = FindReadableStream(stream.key);
        if (record == nullptr)
            return;
        rings.push_back(record->ring);
        if (mResync)
            rings.back()->SkipToWrite();
        available.push_back(rings.back()->Available());
    }
    // Cleared only after the whole pass. An early return above keeps the request, so the next tick
    // skips the backlog in all rings again.
    mResync = false;
    if (mStreams.empty())
        return;
    // All streams give the same number of samples, so their columns stay aligned in time. With
    // backlogs of 1000 and 1300 and 480 samples per column, the plan is 2 columns or 960 samples
    // from each; the rest waits for a later tick.
    const StreamReadPlan plan = PlanStreamRead(
        available, SamplesPerColumn(mShape.secondsShown, mRate, static_cast<float>(getWidth())));
    // One buffer reused for all streams; its content is valid just for the stream being copied.
    std::vector<float> block(plan.samples);
    for (std::size_t index = 0; index < mStreams.size(); ++index) {
        Stream& stream = mStreams[index];
        const int read = rings[index]->Read(block.data(), static_cast<int>(plan.samples));
        // Runs to the count really read, not the planned one. Inversion is applied here, so 0.25
        // enters the history as 0.75 and GetHistory returns inverted values.
        for (int i = 0; i < read; ++i)
            stream.history.push_back(stream.invert ? 1.0f - block[static_cast<std::size_t>(i)]
                                                   : block[static_cast<std::size_t>(i)]);
    }
    // Added up, since several ticks can pass before a drawing resets it. The width is the cap:
    // with 300 columns, 299 pending plus 2 new gives 300, a full recompute.
    mPending = std::min(static_cast<unsigned>(std::max(getWidth(), 0)), mPending + plan.columns);
}

}  // namespace Velmara::JuceVelmaraLib
