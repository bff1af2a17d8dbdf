#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRulerView.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What a time ruler is made with: the time at the content's right end, the band's height in
// pixels at the declared size, and the zoom it starts at and goes back to (at least 1).
struct TimeRulerSettings {
    float maxTime = 0.0f;
    int rulerHeight = 0;
    float defaultZoom = 1.0f;
};

// What a double click, a wheel and a pinch do to a time ruler.
struct TimeRulerGestures {
    bool zoomReset = false;      // a double click resets the zoom ...
    bool autoZoomReset = false;  // ... or sends "AutoZoomReset" instead
    bool trackpadScroll = false;
    bool trackpadZoom = false;
};

// A time axis (element "timeruler": "max_time", "ruler_height", "default_zoom", "max-zoom-factor"
// or "min-time-interval", "zoom_reset", "auto_zoom_reset", "display-mouse", "trackpad-scroll",
// "trackpad-zoom", "specific-zoom-levels", "marker-text-color", "marker-line-color") drawn as a
// band of ticks and labels from 0 to the maximum time. It zooms and scrolls the views under it by
// resizing and moving itself inside its parent, which clips it: a vertical drag zooms about the
// press (after a dead zone of half the band), a sideways one scrolls, as do the trackpad's
// gestures when enabled. Every change is sent as "ZoomChanged" (visible fraction, offset
// fraction); slots "AutoZoom" (fraction), "ResetZoom", "NewZoom" (visible, offset: shown, not
// sent), "SetMaxValue" (double) and "SetMaxValueInt" (int). Message thread only.
class TimeRuler : public DeclarativeUI::SmartComponent {
public:
    TimeRuler(const std::string& name, const TimeRulerSettings& settings);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // The zoom limit, levels, gestures and pointer attributes; both zoom limits throw CException.
    void ReadRulerAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // The marker colours, the foreground's when not given.
    void ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;

    // The shift that brings a position of the ruler near an edge of its window back inside (the
    // edge scroll of a drag).
    int GetEdgeScrollStep(int position, int margin) const { return mView.EdgeScrollStep(position, margin); }
    // Scrolls the content by dx pixels, stopping at either end, and sends the new zoom.
    void ScrollBy(int dx);
    const TimeRulerView& GetView() const { return mView; }
    const std::vector<float>& GetZoomLevels() const { return mZoomLevels; }
    juce::Colour GetMarkerTextColour() const { return mMarkerTextColour; }
    juce::Colour GetMarkerLineColour() const { return mMarkerLineColour; }

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void mouseMagnify(const juce::MouseEvent& e, float scaleFactor) override;

protected:
    // The band's height now: its share of the declared height, applied to the current one.
    int BandHeight() const;
    void SetMaxZoom(int maxZoom) { mView.maxZoom = maxZoom; }
    void SetGestures(const TimeRulerGestures& gestures) { mGestures = gestures; }
    // The band filled with the background colour.
    void PaintBand(juce::Graphics& g) const;
    // The plain graduation: ticks and labels of the time from 0 to the maximum.
    void PaintTimeScale(juce::Graphics& g) const;

private:
    void RegisterRulerSlots();
    void ReadZoomLimit(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadGestures(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void SetMaxValue(double value);
    void ResetZoom(float zoom);
    // Moves and resizes the ruler to the view, marking it as its own zoom.
    void ApplyView();
    void EmitZoomChanged();
    // The pointer's x for the drag: on the screen, or within its display when the pointer is hidden;
    // none off every display.
    std::optional<int> PointerX(const juce::MouseEvent& e) const;
    int PointerY(const juce::MouseEvent& e) const;

    float mMaxTime;
    float mHeightRatio = 1.0f;
    int mRulerHeight;
    float mDefaultZoom;
    TimeRulerView mView;
    TimeRulerDrag mDrag;
    int mLastLayoutWidth = 0;
    int mLastLayoutHeight = 0;
    bool mPressed = false;
    bool mPointerHidden = false;
    TimeRulerGestures mGestures;
    float mMinTimeInterval = -1.0f;
    bool mDisplayMouse = true;
    juce::Colour mMarkerTextColour{0xFFFFFFFFu};
    juce::Colour mMarkerLineColour{0xFFFFFFFFu};
    std::vector<float> mZoomLevels;
    bool mInZoom = false;
    bool mEmitting = false;
    boost::signals2::signal<void(double, double)> mZoomChanged;
    boost::signals2::signal<void()> mAutoZoomReset;
};

}  // namespace Velmara::JuceVelmaraLib
