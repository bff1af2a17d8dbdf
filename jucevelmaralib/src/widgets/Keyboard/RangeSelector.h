#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/RangeAxis.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A key zone drawn over the child "<title>_Child" (element "rangeselector"): "param-id-start" and
// "param-id-stop" hold its ends as positions along the child's width; outside them the widget is
// shaded, each end has a handle ("selector-img-path1", "selector-img-path2", else a marker in
// "selector-color") that a press within 10 pixels of the top grabs. Changes of "split-param-stop"
// and "split-param-start" are copied into the ends.
class RangeSelector : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // Parameter ids: start, stop, split stop, split start (-1 for none). Ends outside [0, 1] or
    // in the wrong order throw CException.
    RangeSelector(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  const std::vector<int>& paramIds);
    ~RangeSelector() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Finds the child (missing: CException) and listens to its mouse and its descendants'.
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // The grab tolerance follows the widget's scale.
    void LayoutOwnedChildren() override;
    void DrawOverlay(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    int GetGrabTolerance() const { return mGrabTolerance; }
    bool IsDragging() const { return mDragging; }
    RangeEnd GetDraggedEnd() const { return mDragged; }

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void CheckEnds();
    float EndValue(RangeEnd end);
    int EndId(RangeEnd end) const;
    RangeAxis Axis() const;
    void WriteEnd(RangeEnd end, double value);
    void DrawHandle(juce::Graphics& g, int index, float x);
    // A drawable child's own mouse editing, off while a handle is held.
    void AllowChildDrawing(bool allowed);

    DeclarativeUI::SmartComponent* mChild = nullptr;
    bool mDragging = false;
    RangeEnd mDragged = RangeEnd::None;
    int mSplitStopId = -1;
    int mSplitStartId = -1;
    int mReferenceWidth = 1;
    int mGrabTolerance = 10;
    std::vector<std::string> mHandleImages;
    juce::Colour mMarkerColour{0x00FFFFFFu};
};

}  // namespace Velmara::JuceVelmaraLib
