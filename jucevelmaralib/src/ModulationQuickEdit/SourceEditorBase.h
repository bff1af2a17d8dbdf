#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/EditorSignals.h"
#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"
#include "jucevelmaralib/src/ModulationQuickEdit/KnobGridLayout.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationDisplayTarget.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorAttributes.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class SidechainDropZone;
class SoftKnob;
class SourceEditorSidechain;

// One modulation that reaches a destination.
struct ModulationEntry {
    std::uint8_t source = 0;
    int amountParamId = -1;
    int activatedParamId = -1;
    bool hasActivated = false;
    std::uint8_t sidechainSource = 0;
    bool hasSidechainSource = false;
    int sidechainAmountParamId = -1;
    int sidechainActivatedParamId = -1;
    bool hasSidechainActivated = false;
    bool hasSidechain = false;
};

// A modulation as the editor shows it.
struct KnobEntry : ModulationEntry {
    juce::Colour colour;
    juce::Colour sidechainColour{0xff0000ff};
    bool isProvisional = false;
};

// The quick editor attached to modulation destinations: one knob per modulation reaching the
// hovered destination, in its source's colour, laid out in rows of "max-knob-per-row" (children
// "<title> Amount <i>", "<title> Sidechain <i>", "<title> Fixed Modulation Placeholder <i>" and
// "<title> Background"). A source dragged over the destination shows the modulation the drop would
// create (amount 0.625) until the drag leaves. Hovering a knob shows the modulation on the
// destination's widgets (100 ms) and signals "SrcAssignedToCurrentDst", "OneAmountIsHovered",
// "EditedModAmountId", "EditedModAmountDestId", "EditedModAmountSrc"; showing and hiding signal
// "SrcIsEdited". While a source is dragged, a drop zone "Drop Amount <i>" over each knob whose
// modulation has no sidechain takes a second source as its sidechain (amount 0.75). Slots
// "SetSrcIsBipolar", "SetSrcTooltip", "SetSrcColor". With "src-tooltips", each knob's tooltip names
// its source; an amount knob's adds the range of values the modulation spans on the destination.
class SourceEditorBase : public IModulationEditor,
                         public DeclarativeUI::ISmartComponentListener,
                         public juce::DragAndDropTarget,
                         public SourceEditorAttributes {
public:
    enum SourceTimerId { kSourcesSignalTimer = 2, kHoverEndTimer = 3, kKnobHoverTimer = 4 };
    static constexpr int kHoverDelayMs = 100;
    static constexpr float kProvisionalAmount = 0.625f;
    static constexpr float kSidechainAmount = 0.75f;
    static constexpr std::uint8_t kDimmedAlpha = 51;

    SourceEditorBase(const std::string& name, const XmlNode& node, const XmlNode* style,
                     DeclarativeUI::SShared& shared);
    ~SourceEditorBase() override;

    // The modulations of one destination, in display order.
    virtual std::vector<ModulationEntry> GetModulationsOfDest(std::uint32_t dest) = 0;
    virtual bool IsModulationActivated(std::uint32_t /*source*/, std::uint32_t /*dest*/) { return true; }
    // True when no knob shows the source.
    virtual bool IsSourceUnassigned(std::uint32_t source);
    virtual std::string GetSourceName(std::uint32_t source, std::uint32_t dest, int paramId);
    virtual bool IsSidechainActivated(std::uint32_t /*source*/, std::uint32_t /*dest*/) { return true; }
    // Creates a modulation at 0.625; the amount's id, or nothing when no slot is free.
    virtual std::optional<int> AssignSource(std::uint32_t source, std::uint32_t dest) = 0;
    virtual std::optional<int> AssignSidechain(std::uint32_t source, std::uint32_t dest,
                                               std::uint32_t sidechain) = 0;
    virtual void UnassignModulation(int amountParamId) = 0;
    virtual void UnassignSidechain(int paramId) = 0;
    virtual void ClearIdleSidechain(std::uint32_t source, std::uint32_t dest) = 0;
    virtual void ShowModulationOnOwner(const KnobEntry& entry);
    virtual void ClearModulationOnOwner();

    void Refresh() override;
    // Rebuilds the knob entries of the current destination from the parameters.
    void CollectEntries();

    // Drop destinations register under their destination index (not owned; unregister before going).
    void RegisterDestination(int dest, IModulationDisplayTarget* target);
    void UnregisterDestination(int dest, IModulationDisplayTarget* target);
    // Shows the modulation on every widget registered under the destination; nothing without one.
    void HighlightDestination(int dest, std::uint32_t source, int amountParamId, int activatedParamId,
                              bool hasActivated);
    void ResetDestinationHighlight(int dest);

    // The drag of a source over an owner: entering makes it the owner and, when the source does not
    // modulate it yet, creates the provisional modulation; leaving undoes it (keeping the knobs in
    // place when the drag went into the editor); dropping keeps it.
    void BeginSourceDrag(OwnerComp* owner, std::uint8_t source);
    void EndSourceDrag(bool intoEditor);
    void DropSource();

    const std::vector<KnobEntry>& GetKnobEntries() const { return mEntries; }
    const std::vector<SoftKnob*>& GetAmountKnobs() const { return mAmountKnobs; }
    const std::vector<SoftKnob*>& GetSidechainKnobs() const { return mSidechainKnobs; }
    // Amount knobs, sidechain knobs and drop zones are equally many: the sidechain features work.
    bool AreKnobListsConsistent() const;
    // One per sidechain knob, in its order.
    const std::vector<SidechainDropZone*>& GetDropZones() const { return mDropZones; }
    DeclarativeUI::SmartComponent* GetBackground() const { return mBackground; }
    bool HasProvisional() const { return mProvisionalAmountParamId.has_value(); }
    bool IsSourceDragInProgress() const { return mSourceDragInProgress; }
    bool IsDisabled() const override { return mDisabled; }

    // The sidechain a drag over a drop zone made (the parameter that undoes it).
    std::optional<int> GetProvisionalSidechain() const { return mProvisionalSidechainParamId; }
    void SetProvisionalSidechain(std::optional<int> paramId) { mProvisionalSidechainParamId = paramId; }
    void SetSourceDragInProgress(bool inProgress) { mSourceDragInProgress = inProgress; }
    // Hides the drop zones and gives every knob its entry's colour at full opacity.
    void EndSidechainDrag();

    // SmartComponent.
    void setVisible(bool visible) override;
    void Hide() override;
    void UpdateAfterChildrenLoading() override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    // Listener of the knobs.
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;
    // Drags of modulation sources.
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

protected:
    void timerCallback(int timerId) override;
    void SetDisabled(bool disabled);
    // The colour of a source; opaque blue for an index without one.
    juce::Colour SourceColour(std::uint32_t source) const;

private:
    void FindChildren();
    std::optional<int> KnobIndexOf(const DeclarativeUI::SmartComponent* component) const;
    KnobGridInput GridInput() const;
    void LayOut();
    void LayOutGrid(const KnobGridInput& in);
    void LayOutInPlace(int knob, int sidechainKnob);
    void ApplyBackgroundLook();
    void PlaceKnob(std::size_t index, GridPoint place, int knob, int sidechainKnob);
    void ColourKnobs(std::size_t index, bool dimmed);
    // The tooltips of entry `index`'s knobs, when the sources have names.
    void RebuildTooltips(std::size_t index);
    // The value line of an amount knob's tooltip: from the owner's shown value, when it has one.
    void AppendValueLine(juce::AttributedString& tooltip, const KnobEntry& entry, SoftKnob& amount);
    void MakeDropZones();
    // Drop zone `zone` over entry `index`'s knob at `at`.
    void PlaceDropZone(std::size_t index, std::size_t zone, juce::Point<int> at, int knob, int sidechainKnob);
    void HideKnobsFrom(std::size_t first);
    std::vector<DeclarativeUI::SmartComponent*> VisiblePlaceholders() const;
    juce::Point<int> KnobOrigin() const;
    void EmitSourcesAssigned();
    void EmitSourcesEdited(bool shown);
    void ClearIdleSidechains();
    void SetSourceColour(const std::string& text, int source);

    DeclarativeUI::SShared& mShared;
    EditorSignals mSignals;
    std::vector<KnobEntry> mEntries;
    std::vector<SoftKnob*> mAmountKnobs;
    std::vector<SoftKnob*> mSidechainKnobs;
    std::vector<DeclarativeUI::SmartComponent*> mPlaceholders;
    std::unique_ptr<SourceEditorSidechain> mSidechain;
    std::vector<SidechainDropZone*> mDropZones;
    std::optional<int> mProvisionalSidechainParamId;
    DeclarativeUI::SmartComponent* mBackground = nullptr;
    // The background's look as loaded, before scaling: border thickness (0 without a border, at
    // least 0.1 with one) and rounded-corner size.
    float mBackgroundBorder = 0.0f;
    float mBackgroundCorner = 0.0f;
    std::map<int, std::vector<IModulationDisplayTarget*>> mDestinations;
    std::optional<int> mProvisionalAmountParamId;
    std::optional<std::size_t> mHoveredKnob;
    bool mSourceDragInProgress = false;
    bool mKeepLayout = false;
    std::uint8_t mDraggedSource = 0;
    bool mDisabled = false;
};

}  // namespace Velmara::JuceVelmaraLib
