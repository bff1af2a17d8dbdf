/*
 * Implements a button that opens a menu of copy actions for one block and signals the chosen
 * source and target. Create reads the names, block count and index from XML, and the constructor
 * throws if they do not fit together or the bound parameter is unsuitable. A bound parameter holds
 * the order of the blocks, which is cached in mOrder and refreshed on model updates; without one,
 * the index itself is the position. On a press the menu is built from that state, and its result
 * becomes a copy request carried out by whoever listens to the signals, inside an undo transaction
 * when there is a recorder.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockComponent.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <optional>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr int kMaxBlocks = 255;

// Keeps empty parts and trims nothing: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    // Without this an absent attribute would yield one empty name instead of none, and the count
    // checks would refuse it whenever there is more than one block.
    if (text.empty())
        return parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

CopyBlockNames ReadNames(const XmlNode& node, DeclarativeUI::SShared& shared, int count)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto text = [&](std::string_view name) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, "");
    };
    CopyBlockNames names;
    names.count = count;
    names.blockName = text("block-name");
    const std::string display = text("block-display-name");
    // The fallback to the block name is used untranslated; only an explicit display name is
    // translated.
    names.displayName = display.empty() ? names.blockName : shared.Translate(display);
    names.useLetters = GetStyledBoolAttribute(&node, style, "use-letters", false, shared.numericConstants);
    names.indexNames = Split(text("index-names"), ',');
    // The list is split before translation, so each name is looked up by itself.
    for (std::string& item : Split(text("menu-item-names"), ';'))
        names.itemNames.push_back(shared.Translate(item));
    return names;
}

// Why the item names do not fit the blocks, or nothing: there is one name a block, or none.
std::optional<std::string> ItemNamesFault(const CopyBlockNames& names)
{
    if (names.itemNames.empty() || static_cast<int>(names.itemNames.size()) == names.count)
        return std::nullopt;
    return "The number of item names (" + std::to_string(names.itemNames.size()) +
           ") must be the same than the number of block (" + std::to_string(names.count) + ")";
}

// Either list may be left out entirely, but one that is present needs exactly one entry a block: 3
// index names for 4 blocks throw.
void CheckNames(const CopyBlockNames& names)
{
    if (!names.indexNames.empty() && static_cast<int>(names.indexNames.size()) != names.count)
        VELMARA_THROW("CopyBlockComponent: index names must contain as many indexes as the number of blocks");
    if (const std::optional<std::string> fault = ItemNamesFault(names))
        throw CException(*fault, "Velmara::JuceVelmaraLib::CopyBlockComponent::Create", __LINE__);
}

}  // namespace

CopyBlockComponent::CopyBlockComponent(const std::string& title,
                                       DeclarativeUI::IParameterControllerGenerator* generator,
                                       const std::vector<int>& paramIds, CopyBlockNames names, int index,
                                       IPresetManager* presets)
    : Button(title, false),
      IViewControlled(generator, paramIds, this),
      mNames(std::move(names)),
      mIndex(index),
      mPresets(presets)
{
    // Checks the member, since the names parameter was moved from in the initializer list. Both
    // checks throw, so a button with mismatched settings is never constructed.
    CheckNames(mNames);
    CheckParameter();
    RegisterSignal("PerformCopyPaste", &mPerformCopyPaste);
    RegisterSignal("CopyItemClickedVoid", &mCopyItemClicked);
    // Takes effect at the next menu, because the position is looked up from mIndex each time the
    // items are built.
    RegisterSlot<void(int)>("SetIndex", [this](int index) { mIndex = index; });
}

CopyBlockComponent::~CopyBlockComponent() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> CopyBlockComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto& constants = creation.shared.numericConstants;
    const int index = XMLUtils::GetRequiredBoundedAttribute(&creation.node, style, "index", kMaxBlocks + 1,
                                                            constants, creation.title);
    const int count = XMLUtils::GetRequiredBoundedAttribute(&creation.node, style, "nb-blocks", kMaxBlocks,
                                                            constants, creation.title);
    std::vector<int> paramIds;
    // An id of -1 means no parameter: the list stays empty and the button works from its index
    // alone.
    if (attributes.paramId != -1)
        paramIds.push_back(attributes.paramId);
    auto button = std::make_unique<CopyBlockComponent>(creation.title, attributes.builder, paramIds,
                                                       ReadNames(creation.node, creation.shared, count),
                                                       index, creation.builder.GetPresetManager());
    button->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    button->SetToggleAttributes(GetToggleAttribute(creation.node, creation.shared));
    return button;
}

void CopyBlockComponent::CheckParameter() const
{
    if (!IsBound())
        return;
    IParameterController* parameter = const_cast<CopyBlockComponent*>(this)->GetParamControllerAt(0);
    if (!parameter->IsRawData())
        VELMARA_THROW("CopyBlockComponent: parameter should be a data.");
    // Less data than blocks is accepted here: with 8 blocks, 8 bytes or fewer pass and 9 throw.
    if (parameter->GetRawValue().size > static_cast<std::uint32_t>(mNames.count))
        VELMARA_THROW("CopyBlockComponent: parameter data size > number of slot. Should be " +
                      std::to_string(mNames.count) + " bytes.");
}

void CopyBlockComponent::UpdateAfterChildrenLoading()
{
    // Fills mOrder without reading the parameter. The valid flag is not looked at, so having no
    // data yet logs no warning.
    if (IsBound())
        mOrder = ReadBlockOrder(nullptr, 0, mNames.count).order;
    Button::UpdateAfterChildrenLoading();
}

void CopyBlockComponent::UpdateViewFromModel(std::uint32_t)
{
    if (IsBound())
        ReadOrder();
}

void CopyBlockComponent::ReadOrder()
{
    const IParameterController::RawValue raw = GetParamControllerAt(0)->GetRawValue();
    BlockOrder order = ReadBlockOrder(raw.data, raw.size, mNames.count);
    if (!order.valid)
        LOG_WARNING("CopyBlock", "Param " + GetParamControllerAt(0)->GetName() +
                                     " data is not an order of the blocks. Using the identity.");
    // Taken even when the data was invalid, so mOrder is always replaced and never keeps a stale
    // order.
    mOrder = std::move(order.order);
}

bool CopyBlockComponent::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetMenuItemNames")
        return Button::RegisterSlotOnDemand(name);
    // Registered only when something asks for this name; other names are left to Button.
    RegisterSlot<void(const std::string&)>(name, [this](const std::string& text) { SetMenuItemNames(text); });
    return true;
}

void CopyBlockComponent::SetMenuItemNames(const std::string& text)
{
    // The new names are tried on a copy, so a list of the wrong length is logged and the current
    // names stay. An empty text passes the check and clears the item names. Unlike the names read
    // from XML, these are not translated.
    CopyBlockNames names = mNames;
    names.itemNames = Split(text, ';');
    if (const std::optional<std::string> fault = ItemNamesFault(names)) {
        LOG_ERROR("CopyBlock", "SetMenuItemNames \"" + text + "\" ignored: " + *fault);
        return;
    }
    mNames = std::move(names);
}

void CopyBlockComponent::mouseDown(const juce::MouseEvent& e)
{
    Button::mouseDown(e);
    if (isEnabled() || ReactsToMouseWhenDisabled())
        ShowMenu();
    // ShowMenu returns only once the menu has given its result, so the release and exit are played
    // by hand to end the pressed and hovered states. This also happens when no menu was shown.
    mouseUp(e);
    mouseExit(e);
}

// Finds where this block stands in the cached order. If the index is missing from it, the error is
// logged and the index is used as if there were no parameter, so the menu can still be built.
int CopyBlockComponent::CurrentPosition() const
{
    if (!IsBound())
        return mIndex;
    if (const std::optional<int> position = PositionInOrder(mOrder, mIndex))
        return *position;
    LOG_ERROR("CopyBlock", "Index " + std::to_string(mIndex - 1) + "not found in param " +
                               const_cast<CopyBlockComponent*>(this)->GetParamControllerAt(0)->GetName() +
                               " data. Ignoring the param data.");
    return mIndex;
}

void CopyBlockComponent::ShowMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel(&getLookAndFeel());
    AddCopyItems(menu, 0);
    // The items were added with offset 0, so the result can go to CopyTo unchanged.
    CopyTo(PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this)));
}

// The offset lets the items share a menu with other ids; a caller that uses one must subtract it
// before passing the result to CopyTo.
void CopyBlockComponent::AddCopyItems(juce::PopupMenu& menu, int offset) const
{
    for (const CopyMenuItem& item : CopyMenuItems(mNames, CurrentPosition()))
        menu.addItem(item.id + offset, item.text, true, false);
}

void CopyBlockComponent::CopyTo(int result)
{
    // A null order tells the request builder that no parameter rearranges the blocks.
    const std::optional<CopyRequest> request =
        CopyRequestFor(mNames, mIndex, IsBound() ? &mOrder : nullptr, result);
    // A result that stands for no copy ends here, before any transaction is opened or signal sent.
    if (!request)
        return;
    IPresetUndoRecorder* undo = mPresets ? mPresets->GetUndoRecorder() : nullptr;
    // A transaction that is already open is joined and left for its opener to end. With no preset
    // manager or no recorder the copy still runs, just ungrouped.
    const bool grouping = undo && !undo->IsInTransaction();
    if (grouping)
        undo->BeginTransaction(request->transaction, false);
    // Sent between begin and end so that changes made by the listeners during the call fall into
    // the one transaction; the click signal follows once the copy has been requested.
    mPerformCopyPaste(request->source, request->target);
    mCopyItemClicked();
    if (grouping)
        undo->EndTransaction();
}

}  // namespace Velmara::JuceVelmaraLib
