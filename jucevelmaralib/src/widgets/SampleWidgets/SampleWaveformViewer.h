#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplayData.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct WaveformLook;

// Shows the audio file its data parameter names (element "samplewaveformviewer": "param",
// "curve-color", "glow-color"): one channel of it (a stereo file's second), read whole, drawn as a
// line through the samples when zoomed in to fewer samples than pixels, else as one minimum/maximum
// stroke per pixel column, over a centre line and with a glow, growing in after each load. A new
// path loads on the next tick of a widget timer, so that several changes load only the last. Slot
// "NewZoom" (range, start); signals "ZoomChanged" (range, start: on a load and after the first
// drawing that follows it), "LengthChanged" (seconds), "SampleLength" (samples),
// "SampleLengthAndSR" (samples, sample rate), "EmptySample" (1 for an empty path) and
// "ClickOnEmptyWaveform" (a press without a path). Unreadable files are logged on "internal" and
// show nothing. Paints in software (Draw); RenderOpenGL draws the same when the view has an OpenGL
// context, with the message thread's lock held. Message thread only.
class SampleWaveformViewer : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    SampleWaveformViewer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                         int paramId);
    ~SampleWaveformViewer() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // Takes the parameter's path for the next timer tick.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void mouseDown(const juce::MouseEvent& e) override;
    // Recomputes the display for the new size (owned children are not laid out).
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    // Reads the whole file into the samples: true when it could be read. An empty path only empties.
    virtual bool LoadSampleFile(const std::string& path);

    const std::vector<float>& GetSamples() const { return mSamples; }
    double GetSampleRate() const { return mSampleRate; }
    double GetZoomStart() const { return mZoomStart; }
    double GetZoomEnd() const { return mZoomEnd; }
    float GetAmplitude() const { return mGrowIn.GetAmplitude(); }
    const std::string& GetCurrentPath() const { return mCurrentPath; }
    const WaveformDisplay& GetDisplay() const { return mDisplay; }
    juce::Colour GetCurveColour() const { return mCurveColour; }
    juce::Colour GetGlowColour() const { return mGlowColour; }

protected:
    virtual bool OpenSampleFile(const std::string& path, SndfileWrapper& file);
    // The samples read; 0 (and none kept) when the read fails.
    virtual double ReadSampleData(const std::string& path, SndfileWrapper& file, std::vector<float>& samples);

private:
    void RegisterSignalsAndSlots();
    std::string PathFromParameter();
    void LoadPending();
    void Loaded();
    bool Unreadable(const std::string& path);
    void AnimationTick();
    void SetZoom(double range, double start, bool emit);
    void EmitLength();
    void EnsureDisplayData();
    void ComputeDisplayData();
    WaveformLook Look(float lineWidth) const;
    std::vector<WaveformPoint> Strip() const;
    void ReportZoomAfterDrawing();
    void Refresh();

    SndfileWrapper mFile;
    std::string mPendingPath;
    std::string mCurrentPath;
    std::vector<float> mSamples;
    double mSampleRate = 0.0;
    double mZoomStart = 0.0;
    double mZoomEnd = 1.0;
    GrowInAnimation mGrowIn;
    WaveformDisplay mDisplay;
    bool mZoomReportPending = true;
    bool mDirty = true;
    juce::Colour mCurveColour{0x00000000u};
    juce::Colour mGlowColour{0x00000000u};
    boost::signals2::signal<void(double, double)> mZoomChanged;
    boost::signals2::signal<void(double)> mLengthChanged;
    boost::signals2::signal<void(int)> mSampleLength;
    boost::signals2::signal<void(double, double)> mSampleLengthAndRate;
    boost::signals2::signal<void(int)> mEmptySample;
    boost::signals2::signal<void()> mClickOnEmptyWaveform;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mLoadTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mAnimationTimer;
};

}  // namespace Velmara::JuceVelmaraLib
