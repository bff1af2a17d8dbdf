#pragma once

#include "jucevelmaralib/src/Tutorials/FocusMask.h"
#include "jucevelmaralib/src/Tutorials/TutorialRecords.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ATopLevelComponent;
class ZoomableComponent;

// The overlay of a running tutorial (element "tuto_focus_component"): darkens the GUI except the
// step's focused components, its zones, the open top-level panels and the shared "SidePanel Tabs
// Container", outlines the holes ("focus-color", default yellow), labels the named zones and shows
// a zone's tooltips while the pointer rests on it. Clicks in a hole pass through; the wheel
// scrolls the "viewport" (a shared `ZoomableComponent`, whose "IsScrolling" reaches the slot
// "ViewportScrolled").
// The mask is rebuilt on the message thread only when something changed (a geometry change is
// coalesced into one rebuild through an asynchronous update); each rebuild publishes an immutable
// snapshot that the software Draw and the OpenGL underlay draw alike.
class TutoFocusComponent : public OpenGLRenderedSmartComponent,
                           public DeclarativeUI::ISmartComponentListener,
                           private juce::AsyncUpdater {
public:
    using TooltipMap = TutoTooltipMap;

    TutoFocusComponent(const std::string& name, DeclarativeUI::SShared& shared);
    ~TutoFocusComponent() override;

    // Throws CException "<title>: viewport comp <name> not found." for an unknown "viewport" and
    // "<name>: can't connect to signal IsScrolling of zoomable <zoomable>" when connecting fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The runner's step operations; each rebuilds the mask.
    void SetZones(const std::vector<TutoZone>& zones);
    void SetTooltips(const TooltipMap& tooltips);
    // Watches the components (leaving the ones before); top-level components are left out.
    void SetFocusedComponents(const std::vector<DeclarativeUI::SmartComponent*>& components);
    void AddTopLevelComponent(ATopLevelComponent* component);
    const std::vector<ATopLevelComponent*>& GetTopLevelComponents() const { return mTopLevels; }

    // Recomputes holes, mask and outline and publishes a new snapshot; nothing while hidden (the
    // overlay stays dirty and rebuilds when shown).
    void RebuildMask();
    // Runs a pending rebuild now (a geometry change posts one).
    void RebuildIfDirty();
    // The last published snapshot (never null); safe to call from any thread.
    std::shared_ptr<const FocusMaskSnapshot> GetSnapshot() const;
    const std::vector<FocusRect>& GetHoles() const;
    int GetRebuildCount() const { return mRebuildCount; }
    bool IsDirty() const { return mDirty; }
    std::uint32_t GetFocusColour() const { return mFocusColour; }
    std::uint32_t GetLabelTextColour() const { return mLabelTextColour; }
    const std::string& GetSelectedZoneId() const;
    bool AreTooltipsShown() const;
    // The zones as last placed (the overlay's own copies).
    const std::vector<TutoZone>& GetZones() const;

    // The outline of the holes as a path of straight lines, one closed sub-path per group of
    // touching holes (non-zero winding).
    static juce::Path BuildOutlinePath(const std::vector<FocusRect>& holes);

    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void visibilityChanged() override;
    bool hitTest(int x, int y) override;
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void DrawOpenGLUnderlay() override;

    void Resized(DeclarativeUI::SmartComponent* component) override;
    void Moved(DeclarativeUI::SmartComponent* component) override;
    bool CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool newVisibility) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    struct State;

    void ReadAttributes(const DeclarativeUI::ComponentCreation& creation);
    void ConnectViewport(ZoomableComponent& viewport);
    void handleAsyncUpdate() override;
    void MarkDirty();
    void Rescale();
    void AddFocusedHoles();
    void AddTopLevelHoles();
    void PlaceZones(std::vector<TutoZone>& zones, bool withContentOffset);
    void PlaceOnZoomable(TutoZone& zone, ZoomableComponent& zoomable, bool withContentOffset);
    void PlaceOnParent(TutoZone& zone, DeclarativeUI::SmartComponent& parent);
    void PlaceTooltips(const TutoZone& zone);
    int CurrentScroll();
    void ApplyScroll(int current);
    void AddZoneHoles();
    void Publish();
    bool UpdateHover(int x, int y);
    void MeasureTooltips(const TutoZone& zone);
    ZoomableComponent* FindViewportOf(DeclarativeUI::SmartComponent& component);
    juce::Rectangle<int> InOverlay(const juce::Component& component) const;
    void DrawMask(juce::Graphics& g, const FocusMaskSnapshot& snapshot) const;
    void DrawLabels(juce::Graphics& g) const;
    void DrawTooltips(juce::Graphics& g) const;

    std::unique_ptr<State> mState;
    DeclarativeUI::SShared& mShared;
    std::vector<ATopLevelComponent*> mTopLevels;
    std::uint32_t mFocusColour = 0xFFFFFF00u;
    std::uint32_t mLabelTextColour = 0xFF000000u;
    bool mDirty = false;
    int mRebuildCount = 0;
};

}  // namespace Velmara::JuceVelmaraLib
