#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/Editor/ITutoZoneOverlay.h"
#include "jucevelmaralib/src/Tutorials/ZoneEditing.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ZoomableComponent;

// The overlay (element "tuto_zones_selection") on which a tutorial author marks the zones of a
// step: it dims the GUI outside the zones, outlines each in red and shows its id in a red badge.
// A left drag outside every zone draws a new one; a press on a zone moves it or drags one of its
// edges; a right click offers "Delete" and "Zone ID" (None, 1 to 9). "viewport" names the
// zoomable view it lies over: zones are then kept in its content coordinates (overlay
// coordinates plus its vertical scroll) and the wheel scrolls it.
class TutoZoneSelection : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener,
                          public TutoEditor::ITutoZoneOverlay {
public:
    using Zone = TutoEditor::TutoZone;

    explicit TutoZoneSelection(const std::string& name);
    ~TutoZoneSelection() override;

    // An unknown "viewport" throws CException; one that is no zoomable view is warned about and
    // the overlay works without it.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Takes a copy of the zones (display rectangles as given) and repaints.
    void SetZones(const std::vector<Zone>& zones) override;
    const std::vector<Zone>& GetZones() const override { return mZones; }
    float GetZoneScale() const override { return GetScaleFactor(); }
    void ShowOverlay(bool shown) override { setVisible(shown); }
    const DeclarativeUI::SmartComponent* GetOverlayComponent() const override { return this; }
    // The watched view's vertical scroll; 0 without a view or without its attached component.
    int GetScrollOffsetY() const;
    ZoomableComponent* GetViewport() const { return mViewport; }
    ZoneDragMode GetDragMode() const { return mDragMode; }

    // The id badges; also the frame when the view has no OpenGL context.
    void Draw(juce::Graphics& g) override;
    // Draws the last frame built on the message thread, never the zone list itself.
    void RenderOpenGL() override;
    void resized() override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    // What the OpenGL pass draws: the dimmed rectangles and the outlines, in overlay coordinates.
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<ZoneRect> mask;
        std::vector<ZoneRect> outlines;
    };
    std::shared_ptr<const Frame> GetFrame() const;

private:
    void WatchViewport(const std::string& viewportName, DeclarativeUI::SShared& shared);
    // The right-click menu of the zone; false when it was dismissed.
    bool OfferZoneMenu(std::size_t index);
    void AddDrawnZone(int endX, int endY);
    std::vector<ZoneRect> MaskBase() const;
    // The frame in software, where no OpenGL pass draws it (galleries, pictures).
    void DrawFrame(juce::Graphics& g) const;
    // Builds the OpenGL pass's frame from the zones and repaints.
    void Changed();

    ZoomableComponent* mViewport = nullptr;
    int mStartX = 0;
    int mStartY = 0;
    bool mHasStart = false;
    int mLastDx = 0;
    int mLastDy = 0;
    std::vector<Zone> mZones;
    std::size_t mSelected = 0;
    ZoneDragMode mDragMode = ZoneDragMode::None;
    mutable std::mutex mFrameMutex;  // guards mFrame, swapped on the message thread
    std::shared_ptr<const Frame> mFrame = std::make_shared<Frame>();
};

}  // namespace Velmara::JuceVelmaraLib
