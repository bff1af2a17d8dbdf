#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class CopyIcon;
class IPresetManager;

namespace DeclarativeUI {
struct ActionCreation;
}

// The icon texts of a copy selector: all three or none.
struct CopyTexts {
    std::string copy;    // every icon while idle
    std::string copied;  // the source icon while copying
    std::string paste;   // the other icons while copying
};

// The options of a copy selector besides its parameters and icons.
struct CopySelectorOptions {
    int componentCount = 6;  // "nb-components": the linked flags follow that many positions
    bool showOnCopy = false;
    bool resetToFirstIndex = true;
    std::string transactionName;  // its first "@" becomes the destination slot
    CopyTexts texts{};
};

// The "copyselector" action: a row of copy icons ("component" children) that copies one slot onto
// another in two clicks. The first click picks the source and emits "TrigCopy", the second the
// destination and emits "TrigPaste" (inside an undo step when the builder's preset manager has an
// undo system); the slot "PasteDone" ends the copy, and a click on the source while copying cancels
// it. Parameters, in order: the selection (its discrete index is the slot, 0 none), one on-flag per
// icon, and after "nb-components" positions one linked flag per slot: a linked destination makes
// every linked icon light and blink. Each icon hears its status through its slot "UpdateStatus":
// active for the source of a running copy, selected while its on-flag is set, else default.
// Message thread only.
class CopySelector : public DeclarativeUI::ISmartComponentListener,
                     private BindingOwner,
                     public DeclarativeUI::IViewControlled,
                     public DeclarativeUI::Signals,
                     public DeclarativeUI::Slots {
public:
    // presets may be null (no undo steps).
    CopySelector(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds, CopySelectorOptions options, IPresetManager* presets);

    // A "component" that is missing or not a copy icon throws CException.
    static std::unique_ptr<CopySelector> Create(const DeclarativeUI::ActionCreation& creation);

    // Listens to the icon and shows the idle text on it; its index is its place in the row (from 1).
    void AddIcon(CopyIcon& icon);
    void PasteDone();
    int GetSelectedSlot() const { return mSelected; }
    bool IsCopying() const { return mCopying; }

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void Click(int slot);
    void CancelCopy();
    void Select(int slot);
    void SetIconFlag(int slot, bool on);
    bool IsLinked(int slot) const;
    void BlinkAndHide(bool linked);
    void RefreshIcons();
    int StatusOf(int slot) const;
    void SendStatus(int slot);
    void SendStatuses();
    void OpenTransaction(int slot);

    CopySelectorOptions mOptions;
    IPresetManager* mPresets;       // not owned, may be null
    std::vector<CopyIcon*> mIcons;  // not owned; forgotten when one goes
    std::vector<bool> mLinked;
    std::vector<bool> mIconOn;  // per icon, as its on-flag was last set
    int mSelected = 0;
    int mSource = 0;
    bool mCopying = false;
    bool mTransactionOpen = false;
    boost::signals2::signal<void()> mTrigCopy;
    boost::signals2::signal<void()> mTrigPaste;
};

}  // namespace Velmara::JuceVelmaraLib
