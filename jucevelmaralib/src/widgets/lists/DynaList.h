#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AttributesHolder.h"
#include "jucevelmaralib/src/windows/Flex.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Spinner;

// A connection made inside every new row: the row's "<index><source>" signal to the slot of
// "<index><destination>".
struct DynaListConnection {
    std::string source;
    std::string signal;
    std::string destination;
    std::string slot;
};

// What "dynalist" reads from its element.
struct DynaListAttributes {
    enum Display { vertical = 0, grid = 1 };
    int display = vertical;
    int padding = 0;
    std::string templateName;
    unsigned initialCount = 0;
    std::vector<DynaListConnection> connections;
};

// An attribute given to a new row: on the row itself (empty child name or the row's name) or on
// its descendant of that name.
struct DynaListRowAttribute {
    std::string child;
    std::string attribute;
    AttributeValue value;
};

// "dynalist": rows cloned at run time from the hidden child "template-comp", each clone named with
// its index before the template's names ("0t", "1t", ...), stacked in a column or placed in a grid;
// the slots "Resize", "EmplaceBack" and "DeleteBack" change the row count.
class DynaList : public DeclarativeUI::Flex {
public:
    DynaList(const std::string& name, DynaListAttributes attributes);
    ~DynaList() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Deletes rows from the back, or adds rows one by one, until there are `count`.
    void Resize(unsigned count, const std::vector<DynaListRowAttribute>& attributes = {});
    // Clones the template as a new last row and makes its connections; a missing signal source or
    // destination throws CException.
    void EmplaceBack(const std::vector<DynaListRowAttribute>& attributes = {});
    void DeleteBack(unsigned count);
    const std::vector<DeclarativeUI::SmartComponent*>& GetRows() const { return mRows; }
    const DynaListAttributes& GetListAttributes() const { return mAttributes; }

    // A clone of a kind this list does not know; null makes it a plain SmartComponent.
    virtual std::unique_ptr<DeclarativeUI::SmartComponent> CreateCustomClone(
        const DeclarativeUI::SmartComponent& source, const std::string& name);

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    // A grid places its rows itself: its Flex part is never marked loaded, so never lays them out.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    std::unique_ptr<DeclarativeUI::SmartComponent> CloneComponent(DeclarativeUI::SmartComponent& source,
                                                                  const std::string& prefix);
    std::unique_ptr<DeclarativeUI::SmartComponent> NewOfSameKind(const DeclarativeUI::SmartComponent& source,
                                                                 const std::string& name);
    static std::unique_ptr<DeclarativeUI::SmartComponent> CloneSpinner(const Spinner& source,
                                                                       const std::string& name);
    // The row itself when it bears the name, else its descendant of that name; null when absent.
    DeclarativeUI::SmartComponent* FindInRow(DeclarativeUI::SmartComponent& row, const std::string& name);
    void Connect(DeclarativeUI::SmartComponent& row, const std::string& prefix);
    // Sets the height (and, in a grid, the places) of the rows from `first` on.
    void AdaptSizeToRows(int first);

    DynaListAttributes mAttributes;
    bool mBusy = false;
    std::vector<DeclarativeUI::SmartComponent*> mRows;
    DeclarativeUI::SmartComponent* mTemplate = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
