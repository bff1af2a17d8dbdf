#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/StateColour.h"
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleReduction.h"

#include <boost/signals2/signal.hpp>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The base of the widgets that draw one slot of a sample memory: it listens to the slot (or to
// every slot, -1, which has no single sample and draws nothing), reduces the visible window of the
// slot's sample to one minimum/maximum column per pixel of the drawing width and hands them to
// BuildGeometry before the next drawing. Attributes "curve-color", "hover-curve-color",
// "disable-curve-color". Slots "NewZoom" (double range, double start) and "ListenSlot" (int);
// signals "ZoomChanged" (range, start), "LengthChanged" (seconds), "SampleLength" (frames) and
// "SampleLengthAndSR" (frames, sample rate), emitted when the slot's sample changes. A memory
// whose slots do not include the listened one is not bound. Paints in software (Draw); the same
// geometry goes through OpenGL (RenderOpenGL, y upwards) when the view has a context, with the
// message thread's lock held. Message thread only.
class ISampleViewer : public DeclarativeUI::SmartComponent, public MultiSampleMemory::Listener {
public:
    ISampleViewer(const std::string& name, MultiSampleMemory* memory, int slot);
    ~ISampleViewer() override;

    const AttributeTable& GetAttributesTable() const override;
    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;

    void OnSampleMemoryChanged(int slot) override;
    void OnSampleMemoryCleared() override {}

    void UpdateAfterChildrenLoading() override { mDirty = true; }
    void LayoutOwnedChildren() override;
    void BeforeDraw() override { EnsureWaveformPoints(); }
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    // The visible window, fractions of the sample.
    double GetVisibleStart() const { return mVisibleStart; }
    double GetVisibleEnd() const { return mVisibleEnd; }
    int GetListenedSlot() const { return mSlot; }
    // The reduced columns of each channel as last computed.
    const std::vector<WaveformColumn>& GetWaveformPoints(int channel) const { return mPoints[channel != 0]; }
    // The curve colour of the current state: disabled, hovered or normal.
    juce::Colour GetCurrentCurveColour() const { return mCurveColour.Get(); }
    juce::Colour GetCurveColour() const { return mCurveColour.normal; }
    void SetCurveColour(juce::Colour colour);
    juce::Colour GetHoverCurveColour() const { return mCurveColour.hover.value_or(mCurveColour.normal); }
    void SetHoverCurveColour(juce::Colour colour);
    juce::Colour GetDisabledCurveColour() const
    {
        return mCurveColour.disabled.value_or(mCurveColour.normal);
    }
    void SetDisabledCurveColour(juce::Colour colour);

protected:
    // Turns the columns of both channels (the second empty for a mono sample) into geometry.
    virtual void BuildGeometry(const std::vector<WaveformColumn>& first,
                               const std::vector<WaveformColumn>& second) = 0;
    // Software painting of the geometry, y downwards.
    virtual void PaintWaveform(juce::Graphics& g) = 0;
    // OpenGL drawing of the geometry, under the projection of RenderOpenGL.
    virtual void DrawWaveform() = 0;
    virtual void PaintBackground(juce::Graphics& /*g*/) {}
    virtual void PaintForeground(juce::Graphics& /*g*/) {}
    virtual void DrawBackground() {}
    virtual void DrawForeground() {}
    virtual void GetPadding(float /*width*/, float /*height*/, float& paddingX, float& paddingY)
    {
        paddingX = 0.0f;
        paddingY = 0.0f;
    }
    virtual void OnZoomChanged(float /*start*/, float /*end*/) { mDirty = true; }

    // The slot's sample when a memory is bound and the slot holds one; else null.
    const SampleData* ListenedSample() const;
    bool HasSampleToDraw() const;
    // Repaints in software and asks the view for an OpenGL frame.
    void Refresh();
    float GetPaddingX() const { return mPaddingX; }
    float GetPaddingY() const { return mPaddingY; }
    float GetDrawingWidth() const { return mDrawingWidth; }
    float GetDrawingHeight() const { return mDrawingHeight; }

private:
    void RegisterSlots();
    void ListenTo(int slot);
    void EnsureWaveformPoints();
    void ComputeWaveformPoints();
    void EmitLength(const SampleData* sample);

    float mPaddingX = 0.0f;
    float mPaddingY = 0.0f;
    float mDrawingHeight = 0.0f;
    float mDrawingWidth = 0.0f;
    std::vector<WaveformColumn> mPoints[2];
    StateColour mCurveColour;
    int mSlot;
    double mVisibleStart = 0.0;
    double mVisibleEnd = 1.0;
    bool mDirty = true;
    boost::signals2::signal<void(double, double)> mZoomChanged;
    boost::signals2::signal<void(double)> mLengthChanged;
    boost::signals2::signal<void(int)> mSampleLength;
    boost::signals2::signal<void(double, double)> mSampleLengthAndRate;
};

}  // namespace Velmara::JuceVelmaraLib
