#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamColumns.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A scrolling picture of live streams over the last "nb-seconds-shown" seconds (element
// "streamfeedbacktracer"): "nb-audio-streams" audio streams (parameters "AudioStream0" ...) as
// filled envelope bands, then "nb-val-streams" value streams ("ValStream0" ...) as lines. Per
// stream attributes named by the stream and a suffix ("-color", "-plain", "-line-color",
// "-line-thickness", "-default", "-invert", "-mirror", "-gradient", "-gradient-alpha",
// "-value-computing-type"); "bipolar", "y-relative-padding", "grid-lines-color",
// "grid-lines-thickness", "x-grid-lines" (seconds), "y-grid-lines" (values). Slots
// "ClearDisplayBuffers", "ShowStream" (index, shown), "SetStreamColorForIndex" (colour, index).
// A timer reads whole columns from every ring at 20 ms once all are bound and the widget shows,
// else polls at 100 ms. Message thread only; RenderOpenGL runs under the message thread's lock.
class StreamFeedbackTracer : public DeclarativeUI::SmartComponent,
                             public DeclarativeUI::IViewControlledWithParamList {
public:
    struct Shape {
        float secondsShown = 3.0f;
        unsigned audioCount = 0;
        unsigned valueCount = 0;
    };

    StreamFeedbackTracer(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                         const DeclarativeUI::ParamList& params, Shape shape);
    ~StreamFeedbackTracer() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void NotifyVisibilityChanged(bool visible) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    std::size_t GetStreamCount() const { return mStreams.size(); }
    const boost::circular_buffer<float>& GetHistory(std::size_t stream) const
    {
        return mStreams[stream].history;
    }
    std::uint32_t GetStreamColour(std::size_t stream) const { return mStreams[stream].colour; }
    bool IsShown(std::size_t stream) const { return mStreams[stream].shown != 0; }
    unsigned GetPendingColumns() const { return mPending; }
    float GetStreamRate() const { return mRate; }
    const std::vector<float>& GetXGridLines() const { return mXGrid; }
    ColumnValue GetValueType(std::size_t stream) const { return mStreams[stream].valueType; }
    bool IsBipolar() const { return mBipolar; }
    bool IsTimerRunning() const { return mTimer->IsRunning(); }
    int GetTimerInterval() const { return mTimer->GetInterval(); }

protected:
    // Reads the element's stream attributes (the suffixed per-stream ones and the grid).
    virtual void ReadStreamAttributes(const XmlNode& element, const XmlNode* style,
                                      DeclarativeUI::SShared& shared);
    // The stream ids in stream order: audio streams first.
    const std::vector<int>& GetStreamIds() const { return mIds; }
    bool RendersThroughOpenGL() const;

private:
    struct Stream {
        boost::circular_buffer<float> history;
        std::uint64_t key = 0;  // in the stream registry; 0 while unbound
        std::uint8_t shown = 1;
        std::uint32_t colour = 0;
        std::uint32_t lineColour = 0x00FFFFFF;
        float defaultValue = 0.0f;
        bool invert = false;
        bool mirror = false;
        ColumnValue valueType = ColumnValue::Middle;
        float lineThickness = 2.0f;
        bool gradient = false;
        bool plain = false;
        float gradientAlpha = 0.7f;
        StreamColumns columns;
    };
    void RegisterSlots();
    void ReadAudioStream(Stream& stream, const std::string& name, const XmlNode& element,
                         const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadValueStream(Stream& stream, const std::string& name, const XmlNode& element,
                         const XmlNode* style, DeclarativeUI::SShared& shared);
    std::vector<float> ReadList(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared,
                                const char* name) const;
    void ResizeHistories(float rate);
    void Relayout();
    void Tick();
    void ReadStreams();
    bool AllBound() const;
    bool IsAudio(std::size_t stream) const { return stream < mShape.audioCount; }
    void UpdateColumns();
    std::vector<juce::Point<float>> Vertices(std::size_t stream) const;
    void PaintStream(juce::Graphics& g, std::size_t stream, bool flipped) const;
    void RenderStream(std::size_t stream) const;

    Shape mShape;
    std::vector<int> mIds;
    std::vector<Stream> mStreams;
    float mRate = 0.0f;
    unsigned mPending = 0;
    bool mResync = false;
    bool mBipolar = false;
    float mRelativePadding = 0.05f;
    float mPadding = 0.0f;
    float mUsable = 0.0f;
    std::vector<float> mXGrid;
    std::vector<float> mYGrid;
    float mGridThickness = 1.0f;
    std::uint32_t mGridColour = 0xFFFFE4C4;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
