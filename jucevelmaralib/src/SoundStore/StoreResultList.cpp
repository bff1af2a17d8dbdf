/*
 * Builds the store's preset list and the header above it from one table of columns, so that cells
 * and titles share the same widths and insets. Both Create functions first read the element's
 * attributes and pass them to the constructor, which then fills the column vector of its base
 * class. Cell texts are looked up in the current rows at each call, so replaced rows need no
 * second copy here.
 */
#include "jucevelmaralib/src/SoundStore/StoreResultList.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {
namespace StoreResultListColumns {

struct Layout {
    const char* title;
    float width, inset;
};

// The order is the column index, so it must match cases 0 to 3 of GetCellText. The widths are
// fractions of the whole and add up to 1 (0.28 + 3 x 0.24); a new column must take its share from
// the others.
constexpr Layout kColumns[] = {
    {"Name", 0.28f, 0.005f}, {"Designer", 0.24f, 0.0f}, {"Instrument", 0.24f, 0.0f}, {"Type", 0.24f, 0.0f}};

void Place(ResultListColumn& column, const Layout& layout)
{
    column.relativeWidth = layout.width;
    column.relativeInset = layout.inset;
    column.justification = juce::Justification::centredLeft;
}

ResultListAttributes Read(const DeclarativeUI::ComponentCreation& creation)
{
    ResultListAttributes attributes;
    SetResultListAttributes(creation.node, attributes, creation.shared, creation.title);
    return attributes;
}

}  // namespace StoreResultListColumns

StoreResultList::StoreResultList(const std::string& name, const ResultListAttributes& attributes)
    : ResultList(name, attributes, this, {})
{
    SetMultiSelect(false);
    SetDeleteEnabled(false);
    for (const auto& layout : StoreResultListColumns::kColumns)
        StoreResultListColumns::Place(Columns().emplace_back(), layout);
}

std::unique_ptr<DeclarativeUI::SmartComponent> StoreResultList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<StoreResultList>(creation.title, StoreResultListColumns::Read(creation));
}

const StoreResultListRow& StoreResultList::RowAt(int row) const
{
    const StoreResultListRow* found = FindRow(row);
    // A reference is returned, so the fallback has to be a member and not a temporary.
    return found != nullptr ? *found : mEmptyRow;
}

std::string StoreResultList::GetCellText(int row, int column) const
{
    const StoreResultListRow* found = FindRow(row);
    if (found == nullptr)
        return {};
    switch (column) {
        case 0:
            return found->presetName;
        case 1:
            return found->soundDesignerName;
        case 2:
            return found->instrumentName;
        case 3:
            return found->typeName;
        case 4:
            return found->packName;
        default:
            return {};
    }
}

StoreResultListHeader::StoreResultListHeader(const std::string& name, const ResultListAttributes& attributes)
    : ResultListHeader(name, attributes)
{
    SetTitle({});
    Columns().resize(std::size(StoreResultListColumns::kColumns) + 1);
    // The extra column comes on top of the four that already fill the width: at 1000 pixels it is
    // 500 wide and starts where the fourth ends. The loop below stops before it, so its title
    // stays empty.
    Columns().back().relativeWidth = 0.5f;
    for (std::size_t index = 0; index < std::size(StoreResultListColumns::kColumns); ++index) {
        const auto& layout = StoreResultListColumns::kColumns[index];
        StoreResultListColumns::Place(Columns()[index], layout);
        Columns()[index].SetTitles({layout.title});
    }
}

std::unique_ptr<DeclarativeUI::SmartComponent> StoreResultListHeader::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<StoreResultListHeader>(creation.title, StoreResultListColumns::Read(creation));
}

}  // namespace Velmara::JuceVelmaraLib
