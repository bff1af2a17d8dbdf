#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerScene.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A transparent overlay (element "samplemarker") over a waveform view that shows and edits the
// sample start and end and the loop start and end, each bound to the parameter titled "Sample
// Start", "Sample End", "Loop Start", "Loop End"; it also follows "Loop Active", "Tune Position",
// "Feedback" (a playback line) and "Snap To Zero Crossing Points" (dragged markers then snap to
// the zero crossings of the sample in the "memory-index" memory's "listen-slot"). Markers are
// dragged by their handles and lines; every move keeps the start before the end and the loop
// inside the sample, at least a gap wide ("min-loop-w" frames or "min-loop-w-in-ms", exclusive,
// sized by the slots "SampleLength" and "SampleLengthAndSR"), and writes the moved parameters.
// Looks: "marker-height-ratio", "sample-marker-color", "loop-marker-color", "marker-hover-color",
// "loop-fill-color", "fill-outside-markers" (in "fg-color"), "hide-loop-markers-when-unactive",
// "with-bottom-line", "loop-markers-shape" ("half" or "full"), "preserve-loop-size". Slots
// "NewZoom" (range, start) and the others of the class; signal "OptimalZoom" (range, start).
// Paints in software (Draw); the same shapes go through OpenGL (RenderOpenGL, y downwards) when
// the view has a context, with the message thread's lock held. Message thread only.
class SampleMarker : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // The parameter roles, in the order of their titles.
    enum Role {
        sampleStartRole,
        sampleEndRole,
        loopStartRole,
        loopEndRole,
        loopActiveRole,
        tunePositionRole,
        feedbackRole,
        snapRole,
        roleCount
    };

    // Snaps positions to the zero crossings of a memory slot's sample, read at each snap; it
    // leaves the memory when destroyed. Without a memory it only limits positions to 0 .. 1.
    class ZeroCrossingPointSnapper : public MultiSampleMemory::Listener {
    public:
        ZeroCrossingPointSnapper(MultiSampleMemory* memory, int slot);
        float Snap(float position) const;
        void OnSampleMemoryChanged(int /*slot*/) override {}
        void OnSampleMemoryCleared() override {}
    };

    // A binding without parameters throws CException.
    SampleMarker(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const DeclarativeUI::ParametersAttributes& parameters);
    ~SampleMarker() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // Both gap attributes together throw CException; a bound snapping parameter makes the snapper
    // (the memory and slot attributes are then required).
    void ReadMarkerAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

    const AttributeTable& GetAttributesTable() const override;

    const MarkerPositions& GetPositions() const { return mPositions; }
    MarkerKind GetHoveredMarker() const { return mHovered; }
    float GetMinimumGap() const { return mRules.gap; }
    bool IsLoopActive() const { return mLoopActive; }
    bool IsSnapping() const { return mSnapping; }

    // The snapped position when snapping is on, else the position limited to 0 .. 1.
    virtual float SnapPosition(float position);
    // The handles of the four markers at their positions.
    virtual void RebuildHandles();

    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    bool hitTest(int x, int y) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    juce::Colour GetSampleMarkerColour() const;
    void SetSampleMarkerColour(juce::Colour colour);
    juce::Colour GetLoopMarkerColour() const;
    void SetLoopMarkerColour(juce::Colour colour);
    juce::Colour GetHoverColour() const { return juce::Colour(mColours.hover); }
    void SetHoverColour(juce::Colour colour) { mColours.hover = colour.getARGB(); }
    juce::Colour GetLoopFillColour() const { return juce::Colour(mColours.loopFill); }
    void SetLoopFillColour(juce::Colour colour) { mColours.loopFill = colour.getARGB(); }

private:
    void RegisterMarkerSlots();
    void RegisterHoverSlots();
    void ReadLooks(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadFlags(const XmlNode& node, const XmlNode* style, const ConstantTable& constants);
    void ReadGapAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // The current values of every bound parameter, without the constraint pass.
    void ReadAllParams();
    void ReadMarkerParams();
    float ParamValue(Role role);
    // The role of a parameter id; roleCount when it has none.
    Role RoleOf(int paramId) const;
    // A marker parameter's change: the positions follow, then (unless locked) the value is kept
    // within its limits.
    void FollowMarkerParam(Role role);
    void SetMarkerValue(float value, int paramId, bool forced);
    // Takes the new positions and writes the moved markers' parameters (and the marker's own when
    // asked); their changes coming back only refresh the positions.
    void CommitPositions(const MarkerPositions& positions, MarkerMoves moves, MarkerKind own, bool writeOwn);
    void WriteRole(Role role, float value, bool notify);
    void FollowLoopActive(bool active);
    void SetHovered(MarkerKind kind);
    // What the overlay paints now.
    std::vector<MarkerShape> BuildScene() const;
    MarkerHitScene HitScene() const;
    float LineWidth() const;
    void KeepPreservedLength();
    void Refresh();

    std::array<int, roleCount> mRoleIds{};
    MarkerPositions mPositions;
    MarkerColours mColours;
    std::array<MarkerTriangle, kMarkerCount> mHandles{};
    MarkerKind mHovered = MarkerKind::none;
    float mTune = 0.5f;
    float mFeedback = 0.0f;
    MarkerAxis mAxis;
    MarkerRules mRules;
    int mMinimumLoopFrames = 0;
    float mMinimumLoopMs = 1.0f;
    float mHeightRatio = 0.15f;
    bool mLoopActive = false;
    bool mUpdateLocked = false;
    bool mFillOutside = true;
    bool mHideLoopWhenInactive = false;
    bool mLoopMovedWhileInactive = false;
    bool mBottomLine = false;
    bool mFullLoopShape = false;
    bool mConstraintsDeactivated = false;
    bool mSnapping = false;
    std::unique_ptr<ZeroCrossingPointSnapper> mSnapper;
    boost::signals2::signal<void(double, double)> mOptimalZoom;
};

}  // namespace Velmara::JuceVelmaraLib
