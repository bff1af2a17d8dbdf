#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockMenu.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

// The button of one of several like blocks (element "copyblockcomp") whose click lists the other
// blocks; the one chosen gets "PerformCopyPaste"(source, target) (0-based) and then
// "CopyItemClickedVoid"(), inside one undo step named after both blocks when the preset manager
// keeps a history. Attributes: "index" and "nb-blocks" (required), "block-name",
// "block-display-name", "use-letters", "index-names" (","), "menu-item-names" (";"), the button's
// toggle attributes and at most one data parameter whose bytes order the blocks (a permutation of
// 0..count-1; other data counts as the identity, logged). Slots "SetIndex"(int) and
// "SetMenuItemNames"(string, ";"-separated).
class CopyBlockComponent : public Button, public DeclarativeUI::IViewControlled {
public:
    CopyBlockComponent(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& paramIds, CopyBlockNames names, int index,
                       IPresetManager* presets);
    ~CopyBlockComponent() override;

    // Throws CException for index names or item names whose number is not the block count, and for
    // a parameter that is not data or holds more bytes than there are blocks.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void mouseDown(const juce::MouseEvent& e) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    // Shows the menu of the other blocks and copies to the one chosen.
    void ShowMenu();
    // The items of that menu, their ids shifted by `offset`, for another widget's menu.
    void AddCopyItems(juce::PopupMenu& menu, int offset) const;
    // Copies to the block of menu result `result`; nothing outside 1..count.
    void CopyTo(int result);
    // What the slot "SetMenuItemNames" does: the ";"-separated names replace the menu texts; a
    // number of names that is neither 0 nor the block count is logged and changes nothing.
    void SetMenuItemNames(const std::string& text);
    int GetBlockCount() const { return mNames.count; }
    int GetIndex() const { return mIndex; }
    const std::vector<std::uint8_t>& GetOrder() const { return mOrder; }

private:
    bool IsBound() const { return HasController(); }
    void CheckParameter() const;
    void ReadOrder();
    int CurrentPosition() const;
    bool ReactsToMouse() const;

    CopyBlockNames mNames;
    int mIndex;
    std::vector<std::uint8_t> mOrder;
    IPresetManager* mPresets;
    boost::signals2::signal<void(int, int)> mPerformCopyPaste;
    boost::signals2::signal<void()> mCopyItemClicked;
};

}  // namespace Velmara::JuceVelmaraLib
