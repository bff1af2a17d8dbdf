#pragma once

#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ActiveFilterList;

// The row of active-filter chips (element "activefilterscomponent", the grid's attributes): one
// chip per selected filter value of the browser's active filter list, in its order; a click on a
// chip, its cross included (or Enter on a focused one), removes that filter. With "cross" each
// chip shows a delete cross; the "last-element" chip (hidden while it is the only one) reports
// "LastAdditionalElementClicked".
class ActiveFiltersComponent : public SimpleFilledComponent, public IFilterView {
public:
    static constexpr const char* kDeleteGlyph = "\xee\xa4\x85";  // U+E905 of the icon font
    static constexpr const char* kIconFont = "Velmara.ttf";

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    ActiveFiltersComponent(const std::string& name, Attributes attributes);
    // Leaves the list's display.
    ~ActiveFiltersComponent() override;

    // Becomes the list's display and shows its entries; null detaches. Not owned.
    void AttachTo(ActiveFilterList* list);
    ActiveFilterList* GetActiveFilterList() const { return mList; }
    bool HasChips() const { return !GetFilledNames().empty(); }
    // Highlights the next chip to the right (left), staying at the last (first); from none the
    // first (last). -1 while none is highlighted.
    void MoveChipSelection(bool right);
    int GetSelectedChip() const { return mSelectedChip; }

    bool IsNameAvailable(const std::string&) const override { return true; }
    bool IsNameSelected(const std::string&) const override { return true; }
    void DecorateItem(EditableButton& item, const std::string& name, bool selected, bool available) override;
    // The flowing rows show every named item again: the additional chip alone stays hidden.
    void Relayout() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void FocusGained(DeclarativeUI::SmartComponent* component) override;
    void FocusLost(DeclarativeUI::SmartComponent* component) override;
    // Tab, Right on the last chip and Left on the first leave the chips for the browser's search
    // field (Tab focuses it, the arrows start editing it), when a browser panel takes them.
    bool keyPressed(const juce::KeyPress& key) override;

    // IFilterView: the chips are the list's values.
    void Fill(const std::vector<std::string>& values, bool multiSelection, bool notify) override;
    void ShowSelection(const std::set<std::string>&) override {}
    std::vector<std::string> GetValues() const override { return GetFilledNames(); }
    std::vector<std::string> GetSelectedValues() const override { return GetFilledNames(); }
    bool IsShowing(const std::string&) const override { return true; }

private:
    // The first chip with the clicked chip's text at its place.
    int ChipPosition(const EditableButton& chip) const;
    void DecorateLastElement(EditableButton& item);
    // A font that cannot be loaded leaves the cross in the default font (logged).
    static void UseIconFont(Button& cross, float size);

    ActiveFilterList* mList = nullptr;
    int mSelectedChip = -1;
};

}  // namespace Velmara::JuceVelmaraLib
