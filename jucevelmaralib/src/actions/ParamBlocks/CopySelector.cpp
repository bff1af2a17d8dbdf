/*
 * Drives a two-click copy between slots, each shown by an icon. A click selects a slot, writes the
 * selection and the icon flags to the parameters, and emits a signal; the copying itself is left
 * to whatever is connected to the signals, which reports back through the "PasteDone" slot.
 * Between the first click and that report the selector stays in copy mode, so further clicks paste
 * the same source onto other slots. Slots count from 1 while the icon vectors count from 0, and
 * slot 0 means that nothing is selected. Linked flags travel the other way, from the parameters
 * into a cached list that decides which icons light up together.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/CopySelector.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <boost/any.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SShared;

// An attribute read as the C library's integer; the default when absent.
int ReadInteger(const XmlNode& node, const char* name, int defaultValue)
{
    // Text that does not begin with a number reads as 0, so "show-on-copy" is on for a value of 1
    // and off for a word such as "true".
    const XmlAttribute* attribute = JuceVelmaraLib::Attribute(node, name);
    return attribute ? std::atoi(std::string(ValueOf(*attribute)).c_str()) : defaultValue;
}

CopyTexts ReadTexts(const XmlNode& node, SShared& shared)
{
    // Presence is what counts: an attribute given with empty text still keeps the other two, while
    // one left out drops all three.
    const char* names[] = {"copy-text", "copied-text", "paste-text"};
    for (const char* name : names)
        if (!JuceVelmaraLib::Attribute(node, name))
            return {};
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(shared, name, &node, nullptr, "");
    };
    return {text(names[0]), text(names[1]), text(names[2])};
}

CopySelectorOptions ReadCopySelectorOptions(const XmlNode& node, SShared& shared)
{
    CopySelectorOptions options;
    options.componentCount = ReadInteger(node, "nb-components", 6);
    options.showOnCopy = ReadInteger(node, "show-on-copy", 0) == 1;
    options.transactionName = XMLUtils::GetAttributeString(shared, "transaction_name", &node, nullptr, "");
    options.texts = ReadTexts(node, shared);
    options.resetToFirstIndex = GetStyledBoolAttribute(&node, shared.GetPredefinedStyleNode(&node),
                                                       "reset-to-first-index", true, shared.numericConstants);
    return options;
}

CopyIcon& FindIcon(XmlNode& child, SShared& shared)
{
    const std::string name =
        XMLUtils::GetRequiredStringAttribute(shared, "name", &child, nullptr, "[Copy Selector]");
    DeclarativeUI::SmartComponent* component = shared.FindComponent(name);
    if (!component)
        VELMARA_THROW("[Copy Selector] Component " + name + " does not exist.");
    auto* icon = dynamic_cast<CopyIcon*>(component);
    if (!icon)
        VELMARA_THROW("[Copy Selector] Component " + name + " is not an CopyIcon.");
    return *icon;
}

}  // namespace

// The linked flags are sized from mOptions and not from the options argument, which has been moved
// from by then; this relies on mOptions being declared before mLinked. The lower limit of 0 keeps
// a negative count from turning into a huge unsigned size.
CopySelector::CopySelector(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, CopySelectorOptions options,
                           IPresetManager* presets)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, paramIds, this),
      mOptions(std::move(options)),
      mPresets(presets),
      mLinked(static_cast<std::size_t>(std::max(mOptions.componentCount, 0)), false)
{
    RegisterSignal("TrigCopy", &mTrigCopy);
    RegisterSignal("TrigPaste", &mTrigPaste);
    RegisterSlot<void()>("PasteDone", [this] { PasteDone(); });
}

std::unique_ptr<CopySelector> CopySelector::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    auto selector = std::make_unique<CopySelector>(
        creation.title, creation.shared.controllerGenerator, parameters.paramIds,
        ReadCopySelectorOptions(creation.node, creation.shared), creation.builder.GetPresetManager());
    // The order of the children fixes the slot numbers: the first "component" becomes slot 1, and
    // its on-flag is the parameter at position 1.
    for (XMLUtils::NamedChildIterator it(&creation.node, "component"); it.Current(); it.Next())
        selector->AddIcon(FindIcon(*it.Current(), creation.shared));
    return selector;
}

void CopySelector::AddIcon(CopyIcon& icon)
{
    // mIcons and mIconOn grow together, since StatusOf and Select use the same index for both.
    mIcons.push_back(&icon);
    mIconOn.push_back(false);
    icon.AddListener(this);
    icon.SetText(mOptions.texts.copy);
}

void CopySelector::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    // An icon that is not in the row is ignored, which also covers clicks arriving after
    // ComponentDeleted has emptied it.
    const auto found = std::find(mIcons.begin(), mIcons.end(), component);
    if (found != mIcons.end())
        Click(static_cast<int>(found - mIcons.begin()) + 1);
}

void CopySelector::ComponentDeleted(DeclarativeUI::SmartComponent*)
{
    // All icons are dropped when one goes, so no pointer to a deleted icon is left and the
    // remaining slots are not renumbered. The loops over the icons then do nothing, but PasteDone
    // can still close an open undo step.
    mIcons.clear();
    mIconOn.clear();
}

void CopySelector::UpdateViewFromModel(std::uint32_t paramId)
{
    const int position = GetParamIdxFromId(static_cast<int>(paramId));
    // Position 0 is the selection and the next componentCount positions come before the linked
    // flags. With a count of 4, position 5 gives flag 0, which is slot 1; positions 0 to 4 give
    // negative numbers and are skipped.
    const int flag = position - mOptions.componentCount - 1;
    if (flag >= 0 && flag < static_cast<int>(mLinked.size()))
        mLinked[static_cast<std::size_t>(flag)] = GetParamControllerAt(position)->GetValue() > 0.0f;
}

void CopySelector::Click(int slot)
{
    if (mCopying && slot == mSource) {
        CancelCopy();
        return;
    }
    // Runs before mCopying is set on a first click, so a linked source lights just its own icon;
    // on a paste mCopying is already true and a linked destination lights its whole group.
    Select(slot);
    if (mCopying) {
        // Statuses and undo step come before the signal, because a connected paste may change
        // parameters at once and may call PasteDone before the emission returns. Nothing after it
        // relies on the copy state.
        SendStatuses();
        OpenTransaction(slot);
        mTrigPaste();
        return;
    }
    // Receivers of this signal already find the selection parameter on the source, while
    // IsCopying() still answers false.
    mTrigCopy();
    mCopying = true;
    mSource = slot;
    if (mOptions.showOnCopy)
        for (CopyIcon* icon : mIcons)
            icon->setVisible(true);
    mIcons[static_cast<std::size_t>(slot - 1)]->StartPulse();
    RefreshIcons();
}

// The source's icon offers to cancel while copying: its click pastes nothing.
void CopySelector::CancelCopy()
{
    // Cleared before Select(0) and RefreshIcons, which both choose their idle behaviour by this
    // flag.
    mCopying = false;
    Select(0);
    RefreshIcons();
}

void CopySelector::Select(int slot)
{
    IParameterController* selection = GetParamControllerAt(0);
    // The parameter takes a value from 0 to 1 spread over its items: with 7 items slot 2 is
    // written as 2/6. The test for more than one item avoids dividing by zero.
    const int items = selection->GetNbItems();
    SetParamValue(GetParamIdFromIdx(0),
                  items > 1 ? static_cast<float>(slot) / static_cast<float>(items - 1) : 0.0f, true);
    mSelected = slot;
    const bool linked = mCopying && IsLinked(slot);
    for (int k = 1; k <= static_cast<int>(mIcons.size()); ++k) {
        const bool on = linked ? IsLinked(k) : k == slot;
        mIconOn[static_cast<std::size_t>(k - 1)] = on;
        SetIconFlag(k, on);
    }
}

void CopySelector::SetIconFlag(int slot, bool on)
{
    // An icon without a parameter at its position still keeps its state in mIconOn; just the
    // parameter write is skipped.
    if (slot < static_cast<int>(GetParams().size()))
        SetParamValue(GetParamIdFromIdx(slot), on ? 1.0f : 0.0f, true);
}

bool CopySelector::IsLinked(int slot) const
{
    return slot >= 1 && slot <= static_cast<int>(mLinked.size()) &&
           mLinked[static_cast<std::size_t>(slot - 1)];
}

void CopySelector::PasteDone()
{
    // The step is ended just when this selector opened it, so a surrounding transaction begun by
    // someone else stays open.
    if (IUndoSystem* undo = mPresets ? mPresets->GetUndoSystem() : nullptr; mTransactionOpen && undo)
        undo->EndTransaction();
    mTransactionOpen = false;
    // Must come before the reset, as Select(0) would set mSelected to 0 and no icon would blink.
    // It also needs the statuses sent before the paste, by which the source is still recognised as
    // active and stays visible.
    BlinkAndHide(IsLinked(mSelected));
    mCopying = false;
    if (mOptions.resetToFirstIndex)
        Select(0);
    RefreshIcons();
}

// The pasted icon blinks (every linked one for a linked destination); with show-on-copy the
// others hide unless one is the active source.
void CopySelector::BlinkAndHide(bool linked)
{
    for (int k = 1; k <= static_cast<int>(mIcons.size()); ++k) {
        CopyIcon* icon = mIcons[static_cast<std::size_t>(k - 1)];
        if (linked ? IsLinked(k) : k == mSelected)
            icon->StartPulse();
        else if (mOptions.showOnCopy && icon->GetStatus() != CopyIcon::kActive)
            icon->setVisible(false);
    }
}

// The status goes before the paste mode, so that the source's tooltip offers to cancel, and after
// the copy mode, which resets an icon with tooltips to the default status.
void CopySelector::RefreshIcons()
{
    for (int k = 1; k <= static_cast<int>(mIcons.size()); ++k) {
        CopyIcon* icon = mIcons[static_cast<std::size_t>(k - 1)];
        if (mCopying)
            SendStatus(k);
        icon->SetMode(mCopying ? 1 : 0);
        if (!mCopying)
            SendStatus(k);
        // While copying, this is reached from the first click alone, so mSelected is the source
        // here and gets the "copied" text.
        icon->SetText(!mCopying        ? mOptions.texts.copy
                      : k == mSelected ? mOptions.texts.copied
                                       : mOptions.texts.paste);
        icon->repaint();
    }
}

int CopySelector::StatusOf(int slot) const
{
    // Checked before the on-flag, so the source stays active during a paste even though Select has
    // moved the highlight to the destination.
    if (mCopying && slot == mSource)
        return CopyIcon::kActive;
    return mIconOn[static_cast<std::size_t>(slot - 1)] ? CopyIcon::kSelected : CopyIcon::kDefault;
}

// Through the icon's slot, which takes the block index from 0.
void CopySelector::SendStatus(int slot)
{
    DeclarativeUI::SignalSlotEntry entry;
    // The cast needs exactly this function type; a slot "UpdateStatus" registered with another
    // signature makes any_cast throw.
    if (mIcons[static_cast<std::size_t>(slot - 1)]->GetSlot(entry, "UpdateStatus"))
        boost::any_cast<std::function<void(int, int)>>(entry.value)(slot - 1, StatusOf(slot));
}

void CopySelector::SendStatuses()
{
    for (int k = 1; k <= static_cast<int>(mIcons.size()); ++k)
        SendStatus(k);
}

// A paste already inside this selector's open step stays in it, so that "PasteDone" closes it.
void CopySelector::OpenTransaction(int slot)
{
    IUndoSystem* undo = mPresets ? mPresets->GetUndoSystem() : nullptr;
    if (mTransactionOpen && undo)
        return;
    mTransactionOpen = false;
    // mTransactionOpen stays false when another transaction is running, so the paste joins it and
    // PasteDone leaves it alone.
    if (!undo || undo->IsInTransaction())
        return;
    std::string name = mOptions.transactionName.empty() ? GetListenerName() : mOptions.transactionName;
    // The position comes from the transaction name, and finding one means that name was not empty,
    // so it fits the copy being edited. "Copy to slot @" becomes "Copy to slot 3" for slot 3; an
    // "@" in the title used as a fallback stays as it is.
    if (const std::size_t at = mOptions.transactionName.find('@'); at != std::string::npos)
        name.replace(at, 1, std::to_string(slot));
    mTransactionOpen = true;
    undo->BeginTransaction(name, true);
}

}  // namespace Velmara::JuceVelmaraLib
