/*
 * Connects a view to one slot of a sample memory, reduces the visible part of its sample to one
 * set of columns per channel and leaves the shapes to the subclass's BuildGeometry. A change in
 * the memory resets the zoom to the whole sample and announces the new zoom and length through
 * signals. Drawing takes one of two routes, Draw for JUCE and RenderOpenGL for a context, and both
 * go through background, waveform and foreground in that order. The visible range is kept as
 * fractions of the sample, from 0 to 1.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/OpenGLPresence.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

ISampleViewer::ISampleViewer(const std::string& name, MultiSampleMemory* memory, int slot)
    : SmartComponent(name), mSlot(slot)
{
    SetUsesOpenGL(true);
    mCurveColour.normal = juce::Colour(kWhite);
    mCurveColour.component = this;
    // A viewer without a memory is allowed: it registers nowhere, and the sample queries then
    // report nothing to draw.
    if (memory != nullptr)
        memory->AddListener(this, slot);
    RegisterSignal("ZoomChanged", &mZoomChanged);
    RegisterSignal("LengthChanged", &mLengthChanged);
    RegisterSignal("SampleLength", &mSampleLength);
    RegisterSignal("SampleLengthAndSR", &mSampleLengthAndRate);
    RegisterSlots();
}

ISampleViewer::~ISampleViewer() = default;

void ISampleViewer::RegisterSlots()
{
    // The slot takes a range and a start, while OnZoomChanged takes a start and an end: a range of
    // 0.25 from 0.5 shows 0.5 to 0.75.
    RegisterSlot<void(double, double)>("NewZoom", [this](double range, double start) {
        mVisibleStart = start;
        mVisibleEnd = start + range;
        OnZoomChanged(static_cast<float>(start), static_cast<float>(start + range));
        Refresh();
    });
    RegisterSlot<void(int)>("ListenSlot", [this](int slot) { ListenTo(slot); });
}

const DeclarativeUI::SmartComponent::AttributeTable& ISampleViewer::GetAttributesTable() const
{
    // Built once, by the first viewer that asks, and then shared by all of them; this works
    // because the entries hold member function pointers and not the object that built them.
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "isampleviewer");
        const juce::Colour white(kWhite);
        built.AddColourAttribute<ISampleViewer>("curve-color", &ISampleViewer::GetCurveColour,
                                                &ISampleViewer::SetCurveColour, white);
        built.AddColourAttribute<ISampleViewer>("hover-curve-color", &ISampleViewer::GetHoverCurveColour,
                                                &ISampleViewer::SetHoverCurveColour, white);
        built.AddColourAttribute<ISampleViewer>("disable-curve-color", &ISampleViewer::GetDisabledCurveColour,
                                                &ISampleViewer::SetDisabledCurveColour, white);
        return built;
    }();
    return table;
}

void ISampleViewer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                        DeclarativeUI::SShared& shared)
{
    mCurveColour.InitFromXML(&element, style, shared, this, "curve-color");
}

void ISampleViewer::SetCurveColour(juce::Colour colour)
{
    if (colour != mCurveColour.normal) {
        mCurveColour.normal = colour;
        Refresh();
    }
}

void ISampleViewer::SetHoverCurveColour(juce::Colour colour)
{
    if (mCurveColour.hover != colour) {
        mCurveColour.hover = colour;
        Refresh();
    }
}

void ISampleViewer::SetDisabledCurveColour(juce::Colour colour)
{
    if (mCurveColour.disabled != colour) {
        mCurveColour.disabled = colour;
        Refresh();
    }
}

void ISampleViewer::ListenTo(int slot)
{
    MultiSampleMemory* memory = GetMemory();
    if (memory == nullptr)
        return;
    // The special value for all slots has to pass before the range check. The sign is tested ahead
    // of the cast, which would turn a negative slot into a huge unsigned number.
    if (slot != MultiSampleMemory::kAllSlots &&
        (slot < 0 || static_cast<unsigned>(slot) >= memory->GetSlotCount())) {
        // Moving there would leave the memory.
        LOG_WARNING("gui", GetName(), ": no slot ", slot, " in its sample memory");
        return;
    }
    // The registration is removed under the old slot number, so this must come before mSlot
    // changes.
    memory->RemoveListener(this, mSlot);
    mSlot = slot;
    memory->AddListener(this, slot);
    // Called directly because switching slots changes what is shown without any change in the
    // memory itself; it resets the zoom and sends the new slot's length.
    OnSampleMemoryChanged(slot);
}

void ISampleViewer::OnSampleMemoryChanged(int /*slot*/)
{
    mVisibleStart = 0.0;
    mVisibleEnd = 1.0;
    OnZoomChanged(0.0f, 1.0f);
    // Range first, then start, in the order the "NewZoom" slot takes them, so viewers can be
    // linked directly.
    mZoomChanged(1.0, 0.0);
    EmitLength(ListenedSample());
    Refresh();
}

void ISampleViewer::EmitLength(const SampleData* sample)
{
    // Without a sample "LengthChanged" is not sent, so its receivers keep the last duration. The
    // rate goes out as 1 rather than 0, so a receiver that divides the length by it gets 0.
    if (sample == nullptr) {
        mSampleLength(0);
        mSampleLengthAndRate(0.0, 1.0);
        return;
    }
    const auto frames = static_cast<float>(sample->frames);
    // Frames over rate gives seconds: 22050 frames at 44100 are 0.5.
    mLengthChanged(static_cast<double>(frames / sample->sampleRate));
    mSampleLength(static_cast<int>(sample->frames));
    mSampleLengthAndRate(static_cast<double>(sample->frames), static_cast<double>(sample->sampleRate));
}

const SampleData* ISampleViewer::ListenedSample() const
{
    const MultiSampleMemory* memory = GetMemory();
    // A negative slot names no single sample and must be stopped before the cast to unsigned.
    if (memory == nullptr || mSlot < 0)
        return nullptr;
    const SampleData* sample = memory->GetSample(static_cast<unsigned>(mSlot));
    return sample != nullptr && sample->channels != 0 ? sample : nullptr;
}

bool ISampleViewer::HasSampleToDraw() const
{
    const MultiSampleMemory* memory = GetMemory();
    return memory != nullptr && mSlot >= 0 && !memory->IsSlotEmpty(static_cast<unsigned>(mSlot));
}

void ISampleViewer::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    GetPadding(width, height, mPaddingX, mPaddingY);
    // Padding applies on both sides, so a width of 100 with a padding of 5 leaves 90 for drawing.
    mDrawingHeight = height - 2.0f * mPaddingY;
    mDrawingWidth = width - 2.0f * mPaddingX;
    // The number of columns depends on the drawing width, so a new layout makes the old ones
    // invalid.
    mDirty = true;
}

void ISampleViewer::EnsureWaveformPoints()
{
    if (!mDirty)
        return;
    mDirty = false;
    ComputeWaveformPoints();
}

void ISampleViewer::ComputeWaveformPoints()
{
    // Clearing comes first so that without a sample BuildGeometry still runs, with two empty
    // lists, and can drop its previous shapes.
    mPoints[0].clear();
    mPoints[1].clear();
    if (const SampleData* sample = ListenedSample()) {
        // Only a count of exactly 2 uses the second channel; a mono sample, or one with more
        // channels, is drawn from the first alone.
        const std::size_t channels = sample->channels == 2 ? 2 : 1;
        const std::vector<float>* data[2] = {&sample->first, &sample->second};
        for (std::size_t c = 0; c < channels; ++c)
            mPoints[c] = ReduceToColumns(data[c]->data(),
                                         std::min<std::size_t>(sample->frames, data[c]->size()),
                                         mVisibleStart, mVisibleEnd, mDrawingWidth);
    }
    BuildGeometry(mPoints[0], mPoints[1]);
}

void ISampleViewer::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    // With OpenGL active the waveform is RenderOpenGL's work, and painting it here too would draw
    // it twice.
    if (RendersThroughOpenGL(*this))
        return;
    PaintBackground(g);
    PaintWaveform(g);
    PaintForeground(g);
}

void ISampleViewer::RenderOpenGL()
{
    EnsureWaveformPoints();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one component pixel with the origin at the bottom left, so y grows upwards, as
    // in the geometry. The identity modelview set below also lets drawing code give clip planes in
    // these same pixels.
    glOrtho(0.0, getWidth(), 0.0, getHeight(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    DrawBackground();
    DrawWaveform();
    DrawForeground();
}

void ISampleViewer::Refresh()
{
    repaint();
    TriggerOpenGLRepaint();
}

}  // namespace Velmara::JuceVelmaraLib
