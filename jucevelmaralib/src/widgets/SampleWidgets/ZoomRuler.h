#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ZoomWindow.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A ruler (element "zoomruler") over a zoomable view, scaled from 0 to "max-value" (default 10)
// across the whole, showing the visible window; it is also the view's zoom: a sideways drag
// scrolls the window, a vertical one zooms about where the drag began (down zooms in, never beyond
// "max-zoom-factor", default 512), a double click shows the whole. Every change it makes is sent
// as "ZoomChanged" (range, start); its slot "NewZoom" (range, start) only shows a window chosen
// elsewhere. Slots "ResetZoom", "SetMaxValue" (double), "SetMaxValueInt" (int). The pointer is
// hidden while dragging unless "display-mouse". Paints in software; message thread only.
class ZoomRuler : public DeclarativeUI::SmartComponent {
public:
    explicit ZoomRuler(const std::string& name);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    void ReadRulerAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

    const ZoomWindow& GetWindow() const { return mWindow; }

    void UpdateAfterChildrenLoading() override { ResetZoom(); }
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;

private:
    void RegisterRulerSlots();
    void SetMaxValue(double value);
    void ResetZoom();
    // Sends the window, through single precision.
    void EmitWindow();
    void PaintTicks(juce::Graphics& g, int width, int height);

    ZoomWindow mWindow;
    int mLastX = 0;
    int mLastY = 0;
    float mMaxValue = 10.0f;
    bool mDisplayMouse = false;
    boost::signals2::signal<void(double, double)> mZoomChanged;
};

}  // namespace Velmara::JuceVelmaraLib
