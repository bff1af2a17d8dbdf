#pragma once

#include "jucevelmaralib/src/SoundStore/PresetPackInfo.h"
#include "jucevelmaralib/src/widgets/lists/ResultList.h"
#include "jucevelmaralib/src/widgets/lists/ResultListHeader.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// The element "storeresultlist": the store's presets in four columns (name, sound designer,
// instrument, type), one row per StoreResultListRow. The owner replaces the rows (SetRows), then
// calls RowsChanged. One row at a time is selected and Delete asks for nothing. Attributes: the
// result list's (row height, fonts, colours, "padding-x").
class StoreResultList : public ResultList, public SRows<StoreResultListRow> {
public:
    explicit StoreResultList(const std::string& name, const ResultListAttributes& attributes);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The row, or an empty row outside the rows.
    const StoreResultListRow& RowAt(int row) const;

    // Column 4 is the pack name, which the list does not show.
    std::string GetCellText(int row, int column) const override;
    void RowsChanged() override { OnRowsReplaced(); }
    bool IsRowSelectable(int row) override { return FindRow(row) != nullptr; }

private:
    StoreResultListRow mEmptyRow;
};

// The element "storeresultlistheader": the titles "Name", "Designer", "Instrument" and "Type" over
// the store's preset list, and an untitled fifth column; its column index is the store's sort
// column. Attributes: the result list's.
class StoreResultListHeader : public ResultListHeader {
public:
    explicit StoreResultListHeader(const std::string& name, const ResultListAttributes& attributes);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
};

}  // namespace Velmara::JuceVelmaraLib
