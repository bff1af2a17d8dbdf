/*
 * Turns a path from the model into a drawn waveform in three steps that are joined by timers and
 * flags. A model change only stores the path and starts the load timer; its tick reads the file,
 * resets the zoom, reports the length and starts the grow-in animation. Drawing, in software or
 * OpenGL, recomputes the reduced display when mDirty is set and then sends a zoom report that is
 * still pending. Code that changes the samples, zoom or width therefore has to set mDirty before
 * the next drawing.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/OpenGLPresence.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformPainter.h"

#include "basictools/log/CLog.h"

#include <juce_opengl/juce_opengl.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

SampleWaveformViewer::SampleWaveformViewer(const std::string& name,
                                           DeclarativeUI::IParameterControllerGenerator* generator,
                                           int paramId)
    : SmartComponent(name),
      IViewControlled(generator, {paramId}, this),
      mLoadTimer(DeclarativeUI::MakeWidgetTimer([this] { LoadPending(); })),
      mAnimationTimer(DeclarativeUI::MakeWidgetTimer([this] { AnimationTick(); }))
{
    SetUsesOpenGL(true);
    RegisterSignalsAndSlots();
}

SampleWaveformViewer::~SampleWaveformViewer()
{
    // Both timer callbacks hold this, so they are stopped before the members they use are
    // destroyed.
    mLoadTimer->Stop();
    mAnimationTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> SampleWaveformViewer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    return std::make_unique<SampleWaveformViewer>(creation.title, attributes.builder, attributes.paramId);
}

void SampleWaveformViewer::RegisterSignalsAndSlots()
{
    RegisterSignal("ZoomChanged", &mZoomChanged);
    RegisterSignal("LengthChanged", &mLengthChanged);
    RegisterSignal("SampleLength", &mSampleLength);
    RegisterSignal("SampleLengthAndSR", &mSampleLengthAndRate);
    RegisterSignal("EmptySample", &mEmptySample);
    RegisterSignal("ClickOnEmptyWaveform", &mClickOnEmptyWaveform);
    // Passes emit as false, so a zoom received from another widget is not echoed back by the slot.
    RegisterSlot<void(double, double)>("NewZoom", [this](double range, double start) {
        SetZoom(range, start, false);
        Refresh();
    });
}

void SampleWaveformViewer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                               DeclarativeUI::SShared& shared)
{
    mCurveColour = AColour::ReadColourAttribute(&element, "curve-color", style, mCurveColour, shared);
    mGlowColour = AColour::ReadColourAttribute(&element, "glow-color", style, mGlowColour, shared);
}

std::string SampleWaveformViewer::PathFromParameter()
{
    const std::vector<DeclarativeUI::ParamEntry>& entries = GetParams();
    if (entries.empty() || !entries.front().controller)
        return {};
    return entries.front().controller->GetValueAsString();
}

void SampleWaveformViewer::UpdateViewFromModel(std::uint32_t /*paramId*/)
{
    // EmptySample goes out at once, ahead of the load. While the timer is already running only the
    // path is replaced, so two changes before the tick load just the second.
    mPendingPath = PathFromParameter();
    mEmptySample(mPendingPath.empty() ? 1 : 0);
    if (!mLoadTimer->IsRunning())
        mLoadTimer->Start(0);
}

void SampleWaveformViewer::LoadPending()
{
    // Stopping first makes the timer one-shot and lets a path that arrives during the load start
    // it again.
    mLoadTimer->Stop();
    // Compared as paths, not strings, so "a//b" equals "a/b". mCurrentPath is set even when the
    // load fails, so naming the same file again does not retry it.
    if (std::filesystem::path(mPendingPath) == std::filesystem::path(mCurrentPath))
        return;
    mDirty = true;
    mCurrentPath = mPendingPath;
    if (LoadSampleFile(mCurrentPath))
        Loaded();
    // A failed load shows its empty display as well.
    Refresh();
}

void SampleWaveformViewer::Loaded()
{
    mZoomReportPending = true;
    mGrowIn.Restart();
    if (!mAnimationTimer->IsRunning())
        mAnimationTimer->Start(GrowInAnimation::kPeriodMs);
}

void SampleWaveformViewer::AnimationTick()
{
    // The refresh below also runs on the last tick, so the final amplitude gets drawn after the
    // timer has stopped.
    if (!mGrowIn.Tick())
        mAnimationTimer->Stop();
    Refresh();
}

bool SampleWaveformViewer::LoadSampleFile(const std::string& path)
{
    if (path.empty()) {
        mSamples.clear();
        mPendingPath.clear();
        return false;
    }
    if (!OpenSampleFile(path, mFile) || mFile.Info().channels > 2)
        return Unreadable(path);
    if (static_cast<std::int32_t>(static_cast<std::uint32_t>(mFile.Info().frames)) < 0) {
        mSamples.clear();
        mPendingPath.clear();
        mFile.Close();
        return false;
    }
    mSampleRate = mFile.Info().samplerate;
    ReadSampleData(path, mFile, mSamples);
    mFile.Close();
    mZoomReportPending = true;
    // Comes after the samples are replaced, so that listeners to the zoom and length signals find
    // the new data.
    SetZoom(1.0, 0.0, true);
    EmitLength();
    return true;
}

bool SampleWaveformViewer::Unreadable(const std::string& path)
{
    if (const std::string text = SndfileWrapper::GetLastErrorText(); !text.empty())
        LOG_ERROR("internal", "Failed to read file ", path, " with error: ", text);
    mSamples.clear();
    mFile.Close();
    return false;
}

bool SampleWaveformViewer::OpenSampleFile(const std::string& path, SndfileWrapper& file)
{
    try {
        return file.Open(path);
    } catch (const std::runtime_error&) {
        return false;  // Unreadable logs why
    }
}

double SampleWaveformViewer::ReadSampleData(const std::string& path, SndfileWrapper& file,
                                            std::vector<float>& samples)
{
    bool read = false;
    try {
        // The same vector is given for both channels, which leaves the second one of a stereo file
        // in it. A read that throws or returns false ends with no samples.
        read = file.ReadAll(samples, samples, 0);
    } catch (const std::exception& error) {
        LOG_ERROR("internal", "Failed to read file ", path, " with error: ", error.what());
    }
    if (!read)
        samples.clear();
    return static_cast<double>(samples.size());
}

void SampleWaveformViewer::SetZoom(double range, double start, bool emit)
{
    mZoomStart = start;
    mZoomEnd = start + range;
    mDirty = true;
    if (emit)
        mZoomChanged(range, start);
}

void SampleWaveformViewer::EmitLength()
{
    const auto count = static_cast<double>(mSamples.size());
    // The rate is 0 until a file has been opened, which gives 0 seconds instead of a division by
    // zero; 61000 samples at 1000 Hz give 61.
    mLengthChanged(mSampleRate != 0.0 ? count / mSampleRate : 0.0);
    mSampleLength(static_cast<int>(count));
    mSampleLengthAndRate(count, mSampleRate);
}

void SampleWaveformViewer::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    EmitLength();
}

void SampleWaveformViewer::mouseDown(const juce::MouseEvent& /*e*/)
{
    // Tests the pending path, not the loaded one, so a press between a path change and its load
    // already counts as having a path.
    if (mPendingPath.empty())
        mClickOnEmptyWaveform();
}

void SampleWaveformViewer::LayoutOwnedChildren()
{
    mDirty = true;
    ComputeDisplayData();
}

void SampleWaveformViewer::EnsureDisplayData()
{
    if (mDisplay.IsEmpty())
        mDirty = true;
    if (mDirty)
        ComputeDisplayData();
}

void SampleWaveformViewer::ComputeDisplayData()
{
    mDirty = false;
    ComputeWaveformDisplay(mSamples, mZoomStart, mZoomEnd, getWidth(), mDisplay);
}

// Needs an up-to-date mDisplay, because the last value depends on whether it strokes a line or
// columns; both drawing methods call EnsureDisplayData first.
WaveformLook SampleWaveformViewer::Look(float lineWidth) const
{
    const auto height = static_cast<float>(getHeight());
    return {static_cast<float>(getWidth()),
            height,
            lineWidth,
            height * mGrowIn.GetAmplitude() * 0.05f,
            mCurveColour,
            mGlowColour,
            StrokesALine(mDisplay)};
}

std::vector<WaveformPoint> SampleWaveformViewer::Strip() const
{
    const auto height = static_cast<float>(getHeight());
    // At height 100 and amplitude 1 a sample of 0.5 lies 0.4 x 100 x 0.5 = 20 pixels from the
    // middle row 50. At amplitude 0 the whole strip lies flat on that row.
    return StrokePoints(mDisplay, height * mGrowIn.GetAmplitude() * 0.4f, height / 2.0f);
}

void SampleWaveformViewer::ReportZoomAfterDrawing()
{
    if (!mZoomReportPending)
        return;
    // Cleared before the signal, so a listener that causes another drawing gets no second report.
    // An empty zoom range uses up the report without sending it.
    mZoomReportPending = false;
    if (mZoomEnd != mZoomStart)
        mZoomChanged(mZoomEnd - mZoomStart, mZoomStart);
}

void SampleWaveformViewer::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (RendersThroughOpenGL(*this))
        return;
    EnsureDisplayData();
    PaintWaveform(g, Look(2.0f), Strip());
    ReportZoomAfterDrawing();
}

void SampleWaveformViewer::RenderOpenGL()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts y = 0 at the top with y growing downwards, as in the software drawing, so the same
    // Strip fits both.
    glOrtho(0.0, getWidth() - 1, getHeight(), 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    EnsureDisplayData();
    // OpenGL draws in physical pixels, so the line width follows the render scale: 4 at a scale of
    // 2. Without that context type the scale is 1.
    const auto* state = dynamic_cast<const OpenGLGraphicalUtility*>(GetRenderContext());
    RenderWaveform(Look(2.0f * (state != nullptr ? state->GetRenderScale() : 1.0f)), Strip());
    ReportZoomAfterDrawing();
}

void SampleWaveformViewer::Refresh()
{
    repaint();
    TriggerOpenGLRepaint();
}

}  // namespace Velmara::JuceVelmaraLib
