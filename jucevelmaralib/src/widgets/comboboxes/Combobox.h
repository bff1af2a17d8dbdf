#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxMenu.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxView.h"
#include "jucevelmaralib/src/widgets/comboboxes/DisplayOrder.h"

#include <boost/signals2/signal.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The combobox of a discrete parameter (element "combobox"): shows the text of the parameter's
// value and, on a click, offers its values in a menu; a choice writes the value. The items are the
// parameter's texts, reordered or filtered ("display-order", "exclude-elements"), grouped into
// submenus, disabled or renamed by attributes and slots.
class Combobox : public ComboboxView, public DeclarativeUI::IViewControlled {
public:
    enum class RenamedElementsPolicy { view = 0, dropdown = 1, full = 2 };
    Combobox(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
             const std::vector<int>& paramIds);
    ~Combobox() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    void SetComboboxAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared,
                               const DeclarativeUI::ParametersAttributes& attributes, bool rebind);

    void SetDisplayOrder(const std::string& text);
    void SetDisplayOrder(const std::vector<int>& params);
    void SetExcludeElements(const std::vector<std::string>& texts);
    void SetDisableElements(const std::vector<std::string>& texts);
    void SetRenamedElements(const std::map<std::string, std::string>& texts, RenamedElementsPolicy policy);
    void AddReplacementText(const std::map<std::string, std::string>& texts);
    void AddSubMenu(const std::string& title, const std::string& text);
    // "SwitchToIdx": writes the value of the parameter index, clamped to the values.
    void SelectParamIndex(int index);
    // "SetNextItem" and "SetPreviousItem": the neighbouring display position, wrapping; nothing
    // while no position is displayed.
    void StepDisplayedItem(int step);

    // The menu as it would open now (the view refreshed from the parameter first).
    ComboboxMenu BuildMenu();
    // Applies a chosen item id of the menu built last (0: dismissed).
    void ApplyMenuResult(int id);
    // Builds the menu, runs it modally (through the menu runner when one is set) and applies the
    // choice; returns the chosen id.
    int ShowPopup();
    // Off: a mouse down leaves opening the menu to whoever listens to the combobox.
    void SetOpensOnMouseDown(bool on) { mShowPopup = on; }
    // The parameter's value texts, in parameter order.
    const std::vector<std::string>& GetItemTexts() { return Texts(); }

    int GetDisplayValue() const { return mDisplayValue; }
    int GetParamIdxDisplayed();
    const DisplayMapping& GetMapping() const { return mMapping; }
    bool IsItemDisabled(int index) const;
    // Sets or clears an item's disabled flag (the one "disable-elements" sets); an index outside
    // the items changes nothing.
    void SetItemDisabled(int index, bool disabled);
    // Raised, a choice returned by the open menu is dropped.
    void AbortPopup() { mPopupAborted = true; }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    int GetMainParamId() override;
    // While the main parameter's learn highlight is painted on an enabled combobox: the highlight
    // colour over the whole combobox, or through the alpha of its "bg-image".
    void DrawMidiAssignOverlay(juce::Graphics& g) override;
    void UpdateTextValue();
    void WriteSelectedItem();

    void mouseDown(const juce::MouseEvent& e) override;
    void UpdateAfterChildrenLoading() override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

protected:
    // The main parameter's controller; null while unbound.
    IParameterController* Main();
    int Count();
    const std::vector<std::string>& Texts();
    // "ClickOnItem" with the index, when connected.
    void FireClickOnItem(int index);

private:
    struct SubMenuRecord {
        std::string title;
        std::vector<int> positions;
    };

    // The parameter index of a value text; -1 when none.
    int FindText(const std::string& text);
    std::string MenuText(int param);
    std::string ShownText();
    void UpdateAllParams();
    void CheckItemTexts(const std::vector<std::string>& texts, const char* attribute);

    int mDisplayValue = 0;
    bool mShowHeader = true;
    bool mUsesIcon = false;
    juce::Colour mActiveItemColour{0x00FFFFFFu};
    int mItemHeight = -1;
    bool mUpdateSelectedText = true;
    bool mForceNotify = false;
    bool mAlignPopupRight = false;
    DisplayMapping mMapping;
    bool mHasAdditionalParam = false;
    std::vector<bool> mDisabledItems;
    std::unordered_map<std::string, std::string> mMenuTexts;
    std::unordered_map<std::string, std::string> mViewTexts;
    std::atomic<bool> mPopupAborted = false;
    std::string mHeaderName;
    bool mShowPopup = true;
    float mItemHeightRatio = 1.0f;
    std::vector<SubMenuRecord> mSubMenus;
    std::vector<std::string> mNoTexts;
    DeclarativeUI::SShared* mShared = nullptr;  // the build's, for the colour slots
    std::unique_ptr<boost::signals2::signal<void(int)>> mSwitchIdx;
    std::unique_ptr<boost::signals2::signal<void(int)>> mClickOnItem;
    std::unique_ptr<boost::signals2::signal<void(const std::string&)>> mClickOnItemString;
};

}  // namespace Velmara::JuceVelmaraLib
