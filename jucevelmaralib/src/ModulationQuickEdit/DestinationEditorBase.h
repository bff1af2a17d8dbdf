#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/DestinationGroups.h"
#include "jucevelmaralib/src/ModulationQuickEdit/EditorSignals.h"
#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class SoftBar;
class SourceEditorBase;
class ZoomableComponent;

namespace DeclarativeUI {
class IViewControlled;
}

// What a destination editor's element declares besides the sizes: "offset-x-from-source",
// "dest-names" (one per destination when given), "source-editor-name", "subsystem", and the
// destination groups of its "content"/"dest-group" children.
struct DestinationEditorAttributes {
    DestinationEditorAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared,
                                std::uint32_t nbDest);

    int offsetXFromSource = 0;
    std::vector<std::string> destNames;
    std::string sourceEditorName;
    bool subsystem = false;
    DestinationGroups groups;
};

// One destination a source modulates.
struct DestinationEntry {
    int amountParamId = -1;
    int activatedParamId = -1;
    int dest = 0;
    std::string name;
    int sidechainSourceParamId = -1;
    int sidechainAmountParamId = -1;
};

// The quick editor attached to modulation sources: one row per destination the hovered source
// modulates ("<title> Dest <i> Container" with its "Text", "Amount" bar and optional "OffOn",
// "Sidechain Source", "Sidechain Amount" and "Sidechain Amount Border"), opened right under the
// source; every zoomable view among its children is laid out again at the current scale whenever
// it opens (its zoom reset). Hovering a row's amount shows the modulation on the destination's widgets
// through the source editor named "source-editor-name". Signals "DestIsEdited", "DestSwitchModId",
// "GrouptIsEdited", "AmountIsHovered"; slot "SetDestName" (name, dest).
class DestinationEditorBase : public IModulationEditor,
                              public DeclarativeUI::ISmartComponentListener,
                              public DestinationEditorAttributes {
public:
    DestinationEditorBase(const std::string& name, const XmlNode& node, DeclarativeUI::SShared& shared);

    virtual std::vector<DestinationEntry> GetModulationsOfSource(std::uint32_t source) = 0;
    // -1 when the source has no switch of its own.
    virtual int GetSourceActivatedParamId(std::uint32_t source) = 0;

    void Refresh() override;
    const std::vector<DestinationEntry>& GetEntries() const { return mEntries; }
    std::size_t GetRowCount() const { return mRows.size(); }
    SourceEditorBase* GetSourceEditor() const { return mSourceEditor; }

    void setVisible(bool visible) override;
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component,
                                const juce::MouseEvent& event) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;

protected:
    // Names from a parameter replace the attribute's (the matrix editor's "dest-names").
    void SetDestNames(std::vector<std::string> names) { destNames = std::move(names); }
    virtual std::size_t DestinationNameCount() const { return destNames.size(); }

private:
    struct Row {
        DeclarativeUI::SmartComponent* container = nullptr;
        DeclarativeUI::SmartComponent* text = nullptr;
        SoftBar* amount = nullptr;
        DeclarativeUI::SmartComponent* offOn = nullptr;
        DeclarativeUI::SmartComponent* sidechainSource = nullptr;
        SoftBar* sidechainAmount = nullptr;
        DeclarativeUI::SmartComponent* sidechainBorder = nullptr;
    };

    void FindRows();
    void FillRow(Row& row, const DestinationEntry& entry);
    void UpdateSidechainLook(Row& row);
    void PlaceUnderOwner();
    void RowHovered(DeclarativeUI::SmartComponent* component, bool hovered);
    void Highlight(const DestinationEntry& entry, bool on);
    void EmitGroups(int dest, int flag);
    void ClearAllGroups();
    Row* RowOfSidechainSource(const DeclarativeUI::SmartComponent* component);

    EditorSignals mSignals;
    std::vector<Row> mRows;
    std::vector<DestinationEntry> mEntries;
    DeclarativeUI::SmartComponent* mSourceOnOff = nullptr;
    std::vector<ZoomableComponent*> mZoomables;
    SourceEditorBase* mSourceEditor = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
