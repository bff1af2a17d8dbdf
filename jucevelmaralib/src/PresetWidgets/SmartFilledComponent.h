#pragma once

#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class FilterSet;

// A filter grid bound to one filter category of the preset browser (element "smartfilledcomponent",
// the grid's attributes): its items are the category's values, a click toggles a value in the
// category (Ctrl adds it to the selection of a category that replaces), and the category refreshes
// the grid when its values or its selection change. Unbound it behaves as the plain grid.
// "default-selected" selects that one value (commas included) once the GUI is loaded, or when the
// grid is first bound after that. A click tells the category (with "close-on-click"); with
// "preview-panel" it asks the category for a preview of the value instead of toggling it. The
// position the category marks is drawn in the hover colour.
class SmartFilledComponent : public SimpleFilledComponent, public IFilterView {
public:
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    SmartFilledComponent(const std::string& name, Attributes attributes);
    // Leaves the filter set's views.
    ~SmartFilledComponent() override;

    // Joins the set's views and shows its values; null leaves the current set. Not owned: the set
    // outlives the grid or is unbound first.
    void SetFilterSet(FilterSet* set);
    // Reads and toggles the set without joining its views (a grid showing one group of a grouped
    // set fills itself).
    void ReadFilterSet(FilterSet* set);
    FilterSet* GetFilterSet() const { return mFilterSet; }

    std::vector<std::string> GetSelectedNames() const override;
    std::vector<std::string> GetNames() const override;
    bool IsNameAvailable(const std::string& name) const override;
    bool IsNameSelected(const std::string& name) const override;
    void CommitNewName(const std::string& name) override;
    void OnItemToggled(bool state, const std::string& name, bool command, bool notify) override;
    void ToggleNames(const std::vector<std::string>& names, bool command, bool notify) override;
    void ClearSelection(bool refilter) override;
    juce::Colour GetItemBackgroundColour(int index, bool selected) const override;

    // IFilterView
    void Fill(const std::vector<std::string>& values, bool multiSelection, bool notify) override;
    void ShowSelection(const std::set<std::string>& selected) override;
    std::vector<std::string> GetValues() const override;
    std::vector<std::string> GetSelectedValues() const override { return GetSelectedNames(); }
    bool IsShowing(const std::string& value) const override;

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // With "preview-panel" a click toggles nothing: it asks the category for a preview.
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

protected:
    // Every item below the count refreshed from the filter set.
    void RefreshItems();

private:
    void RequestPreview(const DeclarativeUI::SmartComponent& clicked) const;
    // "default-selected" into the bound category, once.
    void ApplyDefaultSelection();

    FilterSet* mFilterSet = nullptr;
    bool mDefaultSelectionPending = false;
};

// A filter grid whose last item takes new values (element "editablesmartfilledcomponent": the
// grid's attributes, "edit-width" (the element's integer, default 100) and "edit-text-color"
// (default opaque white)). The " + " item opens an editor; a new name becomes a value with a fresh
// " + " behind it, an empty one restores the " + ".
class EditableSmartFilledComponent : public SmartFilledComponent {
public:
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    EditableSmartFilledComponent(const std::string& name, Attributes attributes, int editWidth,
                                 juce::Colour editTextColour);

    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;

private:
    void EditEnded(EditableButton& item);

    int mEditWidth;
    juce::Colour mEditTextColour;
};

// A filter grid whose values are image files (element "smartfilledicon"): each item shows its
// file's picture, as wide as its height asks; a value that is no existing file shows none.
class SmartFilledIcon : public SmartFilledComponent {
public:
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    using SmartFilledComponent::SmartFilledComponent;

    void DecorateItem(EditableButton& item, const std::string& name, bool selected, bool available) override;
    void PlaceItemExtras(int index) override;

private:
    void FitWidthToImage(EditableButton& item);
};

}  // namespace Velmara::JuceVelmaraLib
