#pragma once

#include "tscc/src/gui/routing/RoutingMatrixModel.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class CustomShapedComponent;
}

namespace Velmara::Tessaro {

class MatrixButton;

// The look of every cell (read from the "button-" attributes).
struct RoutingCellStyle {
    juce::Colour background{0x00000000u};
    juce::Colour activeBackground{0x00000000u};
    juce::Colour disabled{0x00000000u};
    bool border = true;
    int borderThickness = 0;
    juce::Colour borderColour{0x00000000u};
    juce::Colour hover{0x00000000u};
    juce::Colour hoverActive{0x00000000u};
    int roundedCornersSize = 0;
};

// An enable state set through the slots; it shows at the next "UpdateDisabledEntries".
struct RoutingEntryEnableRecord {
    bool enabled = true;
    std::string entryName;
    int indexInGroup = 0;
    int globalIndex = 0;
};

enum class RoutingSide { source, destination };

// The layout settings, in unscaled pixels.
struct RoutingMatrixLayout {
    int groupMargin = 10;
    int cellMargin = 5;
    int cellHeight = 10;
    int cellWidth = 20;
    int collapsedGroupWidth = 60;
    int vOffset = 0;
    int hOffset = 0;
};

// "routing-matrix": a grid whose columns are routing sources and rows routing destinations, each
// crossing a toggle cell bound to "Matrix_<destination>_<source>". A collapsed group takes one column
// (row) whose cells stand for the whole group; groups are shown, hidden, collapsed and their entries
// disabled through slots. The routing state lives in the bound parameters only.
class RoutingMatrixComponent : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    // Every cell's parameter must exist in the build's parameters (else CException).
    RoutingMatrixComponent(const std::string& title, std::string_view sources, std::string_view destinations,
                           const std::vector<std::string>& collapsedSources,
                           const std::vector<std::string>& collapsedDestinations,
                           const RoutingCellStyle& style, JuceVelmaraLib::DeclarativeUI::SShared& shared);
    ~RoutingMatrixComponent() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;

    // The cells by indexes: source or destination entry global indexes, or group indexes; null when
    // there is no such cell.
    MatrixButton* FindCell(int sourceEntry, int destinationEntry) const;
    MatrixButton* FindSourceGroupCell(int sourceGroup, int destinationEntry) const;
    MatrixButton* FindDestinationGroupCell(int sourceEntry, int destinationGroup) const;
    MatrixButton* FindGroupPairCell(int sourceGroup, int destinationGroup) const;

    // An index outside the side's groups logs a warning; a change lays the grid out again and emits
    // "ExpandOrCollapse{Src,Dest}Group_<g>".
    void SetGroupExpanded(int index, bool expanded, RoutingSide side);
    void SetGroupVisible(RoutingSide side, int index, bool visible, const std::string& slotName);
    void SetEntryEnabled(RoutingSide side, int group, int entry, bool enabled, const std::string& slotName);
    // Enables each entry cell whose source and destination are both enabled; enabling records are
    // used up, disabling ones stay.
    void ApplyEntryEnableStates();
    // Each group cell on when any entry cell it stands for is on.
    void RefreshGroupCells();
    void Relayout();

    // "MouseHoverCol_<g>_<n>" of a source entry, "MouseHoverRow_<g>_<n>" of a destination entry.
    void EmitColumnHover(int sourceEntry, int value);
    void EmitRowHover(int destinationEntry, int value);
    JuceVelmaraLib::CustomShapedComponent& GetDragLine() { return *mDragLine; }

    void ForEachCell(const std::function<void(MatrixButton&)>& call);
    void SetLayout(const RoutingMatrixLayout& layout) { mLayout = layout; }
    const RoutingMatrixModel& GetModel() const { return mModel; }
    const RoutingCellStyle& GetCellStyle() const { return mCellStyle; }

private:
    using CellTable = std::unordered_map<int, std::unique_ptr<MatrixButton>>;
    using IntSignal = boost::signals2::signal<void(int)>;
    using DoubleSignal = boost::signals2::signal<void(double)>;

    static int Key(int first, int second)
    {
        return static_cast<int>((static_cast<std::uint32_t>(first) << 16) |
                                (static_cast<std::uint32_t>(second) & 0xFFFFu));
    }
    static MatrixButton* Find(const CellTable& table, int first, int second);
    std::vector<RoutingGroup>& Groups(RoutingSide side);
    std::vector<RoutingEntryEnableRecord>& Records(RoutingSide side);
    void CreateCells(JuceVelmaraLib::DeclarativeUI::SShared& shared);
    void AddCell(CellTable& table, int key, const std::string& componentName, const std::string& paramName,
                 const RoutingGroup& sourceGroup, const RoutingEntry& sourceEntry,
                 const RoutingGroup& destinationGroup, const RoutingEntry& destinationEntry,
                 JuceVelmaraLib::DeclarativeUI::SShared& shared);
    void InitSlotsAndSignals();
    // Places the cells of one row (an entry row, or a collapsed group's row without an entry); the
    // row's final x.
    float LayOutRow(float y, const RoutingEntry* destinationEntry, const RoutingGroup& destinationGroup);
    void UpdateParentHeight(int delta);
    void SetGroupCell(MatrixButton* cell, bool on);

    RoutingCellStyle mCellStyle;
    RoutingMatrixModel mModel;
    bool mOwnResizePending = false;
    CellTable mEntryCells;
    CellTable mSourceGroupCells;
    CellTable mDestinationGroupCells;
    CellTable mGroupPairCells;
    std::unique_ptr<JuceVelmaraLib::CustomShapedComponent> mDragLine;
    RoutingMatrixLayout mLayout;
    std::vector<RoutingEntryEnableRecord> mSourceRecords;
    std::vector<RoutingEntryEnableRecord> mDestinationRecords;
    std::vector<std::unique_ptr<DoubleSignal>> mSourceShowSignals;
    std::vector<std::unique_ptr<DoubleSignal>> mDestinationShowSignals;
    std::vector<std::unique_ptr<IntSignal>> mSourceExpandSignals;
    std::vector<std::unique_ptr<IntSignal>> mDestinationExpandSignals;
    std::vector<std::unique_ptr<IntSignal>> mRowHoverSignals;
    std::vector<std::unique_ptr<IntSignal>> mColumnHoverSignals;
};

}  // namespace Velmara::Tessaro
