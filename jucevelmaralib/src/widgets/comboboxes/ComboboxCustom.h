#pragma once

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/windows/ReferencePosition.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// "combobox-custom": a combobox whose click opens a panel of the GUI ("custom-comp", a pop-up
// placed against the combobox) instead of a menu. The panel's buttons "<panel><n>_Item" (or
// "<panel>_<value text>" with "item-use-text-array") stand for the values, "<panel>_Close" closes it.
class ComboboxCustom : public Combobox,
                       public DeclarativeUI::ISmartComponentListener,
                       public ReferencePositionHandler {
public:
    ComboboxCustom(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds, DeclarativeUI::SmartComponent* popup);
    ~ComboboxCustom() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Listens to the panel and its close button; registers the open and close slots. A missing
    // panel, or one that cannot be placed, throws CException.
    void InitCustomComponent();
    void OpenCustomComponent();
    // Finds the item buttons again, one per value (null where the panel has none).
    void CollectItemButtons();
    // Toggle state, enablement, visibility and (with "set-item-text") text of each item button.
    void RefreshItemButtons();
    bool IsOpen() const { return mIsOpen; }
    const std::vector<ButtonBase*>& GetItemButtons() const { return mItemButtons; }

    void mouseDown(const juce::MouseEvent& e) override;
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    bool CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool visible) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    void ReadCustomAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    std::string ItemButtonName(int index);
    int ItemIndexOf(const DeclarativeUI::SmartComponent* component) const;
    // Writes the value of the parameter index and emits "ParameterValueChangedWithParamId".
    void WriteItem(int index);
    void HidePopup();
    void StopListening();

    DeclarativeUI::SmartComponent* mPopup;
    ReferencePositionHandler* mPopupPositionHandler = nullptr;
    std::string mPopupText;
    bool mIsOpen = false;
    bool mCloseOnClick = false;
    bool mCloseOnDoubleClick = false;
    bool mSetItemText = false;
    bool mItemUseTextArray = false;
    std::vector<ButtonBase*> mItemButtons;
    ButtonBase* mCloseButton = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
