/*
 * Shows a list of store packs as grid items with their own graphics and controls, and turns clicks
 * on those controls into store actions. While the GUI loads, the grid reads a prototype of the
 * item graphics and finds hidden template children; PlaceItemExtras later copies both into the
 * items. DecorateItem then fills an item from the store's pack data, and the bound list sends
 * later changes by pack name. The item's text is the link between the two: it holds the pack name
 * by which notices find their item and clicks find their pack. The binding comes and goes through
 * BindPackList, so the methods that need mList check it first.
 */
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/SoundStore/PackIcon.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksController.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/DrawableImage.h"
#include "jucevelmaralib/src/windows/StatusBar.h"

#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace PackGrid {

// This table and the suffixes below are both indexed by Template values, so their order must stay
// in step with that enumeration.
constexpr const char* kTemplateNames[] = {" Action Template", " Busy Template", " Download Template",
                                          " Downloaded Template", " Status Bar Template"};
// Appended to the item's name: an item named "X" has its action button under "X action".
constexpr const char* kControlSuffixes[] = {" action", " busy", " download", " downloaded", " progress"};
constexpr juce::uint32 kPlayHighlight = 0xFFFFFFFF;

// The item's own control of that name; a control not created yet is no error, so nothing is logged.
SmartComponent* Control(SmartComponent& item, const char* suffix)
{
    return item.FindOwnedChild(item.GetName() + suffix, false, 1);
}

// Null if the item has no such drawable or it is of another type. Callers skip null, which makes
// the item graphics optional.
ADrawable* TextDrawableOf(const SmartComponent& item, const std::string& name)
{
    return dynamic_cast<ADrawable*>(item.FindExtraDrawable(name));
}

void ShowAction(Button& action, const char* caption, bool enabled)
{
    action.SetText(caption);
    action.setEnabled(enabled);
    // Needed because the busy state hides the button; the next ordinary state has to bring it
    // back.
    action.setVisible(true);
}

}  // namespace PackGrid

// The index is that of the item the button sits in and is fixed for the button's life; the pack is
// looked up from it at the time of a click.
PurchasablePacksFilter::IndexedButton::IndexedButton(const std::string& name, int index, Kind kind,
                                                     bool toggleable)
    : Button(name, toggleable), mIndex(index), mKind(kind)
{}

std::unique_ptr<SmartComponent> PurchasablePacksFilter::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    SoundStoreController& store =
        GetSoundStoreControllerOrThrow(RequirePresetBrowser(creation.builder), "PurchasablePacksFilter");
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    Looks looks;
    // The default is transparent, so the marker for new packs stays invisible unless the GUI sets
    // a colour.
    looks.notification = AColour::ReadColourAttribute(&creation.node, "notification-color", style,
                                                      juce::Colour(0x00000000), creation.shared);
    looks.countColourAsBaseline = GetStyledBoolAttribute(
        &creation.node, style, "preset-count-color-as-baseline", false, creation.shared.numericConstants);
    return std::make_unique<PurchasablePacksFilter>(
        creation.title, ReadAttributes(creation.node, creation.shared), store, looks);
}

PurchasablePacksFilter::PurchasablePacksFilter(const std::string& name, Attributes attributes,
                                               SoundStoreController& store, Looks looks)
    : SmartFilledComponent(name, std::move(attributes)), mStore(store), mLooks(looks)
{
    RegisterSlot<void(const std::string&)>("FilterBanks",
                                           [this](const std::string& text) { FilterBanks(text); });
}

PurchasablePacksFilter::~PurchasablePacksFilter()
{
    // Detaching has to happen in this destructor: the list casts the view to IPackListView and
    // calls BindPackList, which needs this part of the object still alive. That call also clears
    // mList.
    if (mList != nullptr)
        mList->DetachView(this);
    // Covers a filter set that was given to the grid without a pack list.
    SetFilterSet(nullptr);
}

void PurchasablePacksFilter::BindPackList(PurchasablePacksController* list)
{
    // List and filter set change together. A list that is destroyed first passes null here, so the
    // grid's destructor does not call into it afterwards.
    mList = list;
    SetFilterSet(list != nullptr ? &list->Items() : nullptr);
}

void PurchasablePacksFilter::FilterBanks(const std::string& text)
{
    // The text may stand anywhere in the name: "pad" is bound as "%pad%", and an empty text
    // matches every name. Packs with the highest product id come first, and the selection is kept.
    if (mList != nullptr)
        mList->Refresh(
            Sql("SELECT DISTINCT name FROM Purchasable_Packs WHERE name LIKE ? ORDER BY product_id DESC",
                {"%" + text + "%"}),
            true);
    repaint();
}

// Templates and item looks.

void PurchasablePacksFilter::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                                 DeclarativeUI::SShared& shared)
{
    SmartFilledComponent::ReadExtraAttributes(element, style, shared);
    const XmlNode* graphics = element.first_node(kItemGraphics);
    if (graphics == nullptr)
        return;
    // The drawables are placed in a cell of the grid, and follow the items' sizes.
    const int height = GetAttributes().itemHeight;
    // The prototype gets the size of one cell: a grid 600 wide with 3 items per row gives 200.
    // With no items per row set, the cell is a square of the item height, which also avoids
    // dividing by zero.
    const int perRow = GetAttributes().perRow;
    // The prototype is no child of the grid; it serves as the source from which items copy their
    // drawables.
    mItemLook = std::make_unique<SmartComponent>(GetName() + " item look");
    mItemLook->setSize(perRow > 0 ? getWidth() / perRow : height, height);
    mItemLook->ReadExtraDrawables(*graphics, shared);
    // Copying goes by name, so the titles are noted in document order. A graphic without a title
    // is not copied to the items.
    for (const XmlNode* child = graphics->first_node(); child != nullptr; child = child->next_sibling())
        if (const XmlAttribute* title = child->first_attribute("title"))
            mItemDrawables.push_back(shared.ResolveConstants(ValueOf(*title)));
}

void PurchasablePacksFilter::UpdateAfterChildrenLoading()
{
    SmartFilledComponent::UpdateAfterChildrenLoading();
    // The colour is taken from the prototype, which selection never recolours, so a deselected
    // item can get its original baseline colour back.
    if (mItemLook != nullptr)
        if (const ADrawable* baseline = PackGrid::TextDrawableOf(*mItemLook, "Sound Bank Baseline"))
            mBaselineColour = baseline->Text().GetTextColour();
    // The templates are children of the grid, so they can be found only once the children are
    // loaded.
    FindTemplates();
}

void PurchasablePacksFilter::FindTemplates()
{
    for (int t = 0; t < kTemplateCount; ++t) {
        SmartComponent* found = FindOwnedChild(GetName() + PackGrid::kTemplateNames[t], true);
        // A template of the wrong type is treated as absent, and its control is then not created.
        // MakeControl relies on this check when it casts the progress template.
        const bool fits = (t == kAction || t == kDownload) ? dynamic_cast<Button*>(found) != nullptr
                          : t == kProgress ? dynamic_cast<CircularStatusBar*>(found) != nullptr
                                           : found != nullptr;
        if (!fits)
            continue;
        // The template stays as a hidden source of look and bounds, and leaves the layout so that
        // it takes no place among the items.
        found->setVisible(false);
        found->SetLayoutMode(DeclarativeUI::LayoutMode::none);
        mTemplates[t] = found;
    }
}

void PurchasablePacksFilter::CopyItemGraphics(EditableButton& item) const
{
    // An item that has drawables already got its copies on an earlier pass; adding them again
    // would double them.
    if (mItemLook == nullptr || item.GetExtraDrawableCount() != 0)
        return;
    for (const std::string& name : mItemDrawables)
        item.AddExtraDrawable(SmartComponent::CopyDrawable(mItemLook->FindExtraDrawable(name)));
    // The copies come with the prototype's size and have to be fitted to this item.
    item.ResizeDrawables();
}

// Item controls.

void PurchasablePacksFilter::PlaceItemExtras(int index)
{
    SmartFilledComponent::PlaceItemExtras(index);
    EditableButton& item = GetItem(index);
    CopyItemGraphics(item);
    // New controls know nothing of the pack yet, so the item is updated once after their creation
    // and not on each later placement.
    if (CreateItemControls(item, index))
        UpdateItem(index);
}

// True if no existing control was met, which includes a grid without templates.
bool PurchasablePacksFilter::CreateItemControls(EditableButton& item, int index)
{
    for (int t = 0; t < kTemplateCount; ++t) {
        if (mTemplates[t] == nullptr)
            continue;
        // The controls of an item are made in one pass, so finding one means the pass was done
        // before.
        if (PackGrid::Control(item, PackGrid::kControlSuffixes[t]) != nullptr)
            return false;
        const auto kind = static_cast<Template>(t);
        PlaceControl(item, MakeControl(kind, item.GetName() + PackGrid::kControlSuffixes[t], index), kind);
        // PlaceControl makes both kinds visible, so the real download state has to be applied
        // after it. On the download button's turn the downloaded marker may not exist yet, which
        // the update allows for.
        if (t == kDownload || t == kDownloaded)
            UpdateDownloadControls(item);
    }
    return true;
}

std::unique_ptr<SmartComponent> PurchasablePacksFilter::MakeControl(Template kind, const std::string& name,
                                                                    int index) const
{
    switch (kind) {
        case kAction:
            return std::make_unique<IndexedButton>(name, index, IndexedButton::Kind::action, false);
        case kDownload:
            // Made toggleable because the toggled look stands for a download in progress.
            return std::make_unique<IndexedButton>(name, index, IndexedButton::Kind::download, true);
        case kProgress: {
            auto bar = std::make_unique<CircularStatusBar>(name);
            // The reference cast would throw on another type; FindTemplates lets nothing but a
            // CircularStatusBar into this slot.
            const auto& source = dynamic_cast<const CircularStatusBar&>(*mTemplates[kProgress]);
            bar->SetRadius(source.GetRadius());
            bar->SetThickness(source.GetThickness());
            return bar;
        }
        default:
            return std::make_unique<SmartComponent>(name);  // the busy control stands in for a spinner
    }
}

void PurchasablePacksFilter::PlaceControl(EditableButton& item, std::unique_ptr<SmartComponent> control,
                                          Template kind)
{
    const SmartComponent& source = *mTemplates[kind];
    const float scale = GetScaleFactor();
    // Template bounds are unscaled and are rounded after scaling: at 1.5 an x of 10 becomes 15 and
    // one of 11 becomes 17, from 16.5.
    const auto scaled = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
    const juce::Rectangle<int> bounds = source.getBounds();
    control->CopyLookFrom(source);
    control->setBounds(scaled(bounds.getX()), scaled(bounds.getY()), scaled(bounds.getWidth()),
                       scaled(bounds.getHeight()));
    // Must come before the move below, which leaves the pointer empty. addChildComponent adds the
    // control without showing it.
    item.addChildComponent(*control);
    SmartComponent* added = item.AddOwnedChild(std::move(control));
    const bool shown = kind == kAction || kind == kDownload || kind == kDownloaded;  // busy, progress hidden
    added->setVisible(shown);
    added->UpdateAfterChildrenLoading();
    added->SetScaleProvider(GetScaleProvider());
    // The busy and progress controls start hidden and take no clicks. The downloaded marker does
    // report them, but ComponentClicked passes over it as it is no IndexedButton.
    if (shown)
        added->AddListener(this);
}

// Item contents.

void PurchasablePacksFilter::DecorateItem(EditableButton& item, const std::string& name, bool selected,
                                          bool available)
{
    SmartFilledComponent::DecorateItem(item, name, selected, available);
    // Only the display is switched off. The text itself has to stay, since FindItem and
    // ComponentClicked read the pack name from it.
    item.SetTextDisplay(false);  // "Sound Bank Name" shows the name
    const PresetPackShortInfo pack = mStore.GetPresetPackShortInfo(name);
    // Refreshed with each decoration, so ProductIdOf can answer later without asking the store.
    mProductIds[name] = pack.productId;
    ShowPackTexts(item, pack, selected);
    ShowPackIcon(item, pack);
    // The marker is never removed; for a pack that is not new it is painted fully transparent.
    if (ADrawable* marker = PackGrid::TextDrawableOf(item, "Sound Bank New Icon"))
        marker->SetTextColour(pack.isNew ? mLooks.notification : juce::Colour(0x00000000));
    UpdateDownloadControls(item);
    SetItemPackState(item, ShownState(pack));
}

void PurchasablePacksFilter::ShowPackTexts(EditableButton& item, const PresetPackShortInfo& pack,
                                           bool selected)
{
    // Selection gives the name, count and baseline the same active colour. Otherwise the count
    // follows the name's colour or the baseline's, as the looks say.
    const juce::Colour selectedColour(GetAttributes().textActive);
    const juce::Colour nameColour = selected ? selectedColour : GridTextColour();
    const juce::Colour secondColour = selected ? selectedColour : mBaselineColour;
    const std::pair<const char*, std::pair<std::string, juce::Colour>> texts[] = {
        {"Sound Bank Name", {pack.name, nameColour}},
        {"Sound Bank Count",
         {std::to_string(pack.presetCount) + " presets",
          mLooks.countColourAsBaseline ? secondColour : nameColour}},
        {"Sound Bank Baseline", {pack.baseline, secondColour}}};
    for (const auto& [drawable, shown] : texts)
        if (ADrawable* text = PackGrid::TextDrawableOf(item, drawable)) {
            text->SetTextColour(shown.second);
            text->SetText(shown.first);
        }
}

void PurchasablePacksFilter::ShowPackIcon(EditableButton& item, const PresetPackShortInfo& pack)
{
    auto* icon = dynamic_cast<DrawableImage*>(item.FindExtraDrawable("Sound Bank Icon"));
    if (icon == nullptr)
        return;
    const std::string path = GetPackIconPath(pack);
    // Decoration runs often, so the image is set and the item repainted only when the path
    // differs. An empty path, for a pack without an icon, replaces an old image too.
    if (path != icon->GetImageName()) {
        icon->SetImageName(path);
        item.repaint();
    }
}

// An installed pack whose files are gone shows as syncing.
int PurchasablePacksFilter::ShownState(const PresetPackShortInfo& pack) const
{
    // Without a bound list the stored state is shown as it is, and the store is not asked about
    // the files.
    if (pack.state == kPackInstalled && mList != nullptr && !mStore.IsPackDownloadedOrInstalled(pack.name))
        return kPackDownloading;
    return pack.state;
}

void PurchasablePacksFilter::SetItemPackState(EditableButton& item, int state)
{
    auto* action = dynamic_cast<Button*>(PackGrid::Control(item, PackGrid::kControlSuffixes[kAction]));
    // The state display hangs on the action button: without it the busy control is left alone too.
    if (action == nullptr)
        return;
    SmartComponent* busy = PackGrid::Control(item, PackGrid::kControlSuffixes[kBusy]);
    // Hidden first for every state, so that leaving the busy state needs no case of its own.
    if (busy != nullptr)
        busy->setVisible(false);
    switch (state) {
        case kPackInstalled:
            PackGrid::ShowAction(*action, "Installed", false);
            break;
        case kPackDownloading:
            PackGrid::ShowAction(*action, "Syncing...", false);
            break;
        case kPackStalled:
            PackGrid::ShowAction(*action, "Retry", true);
            break;
        case kPackAvailable:
            PackGrid::ShowAction(*action, "Install", false);
            break;
        case kPackInstalling:
            PackGrid::ShowAction(*action, "Installing...", false);
            break;
        case 4:  // busy
            action->setVisible(false);
            if (busy != nullptr)
                busy->setVisible(true);
            break;
        // States without a case differ by value: 9 hides the button, while 0, 1 and 8 leave it as
        // the previous state set it.
        default:
            if (state > 8)
                action->setVisible(false);
    }
    item.repaint();
}

void PurchasablePacksFilter::UpdateDownloadControls(EditableButton& item)
{
    if (mList == nullptr)
        return;
    auto* download = dynamic_cast<Button*>(PackGrid::Control(item, PackGrid::kControlSuffixes[kDownload]));
    SmartComponent* downloaded = PackGrid::Control(item, PackGrid::kControlSuffixes[kDownloaded]);
    if (download == nullptr && downloaded == nullptr)
        return;
    const std::string name = item.GetText();
    const PackDownloadState state = mStore.GetPackDownloadState(ProductIdOf(name), name);
    if (download != nullptr) {
        // A downloadable pack has an enabled, untoggled button; a downloading one has it visible
        // but toggled and disabled. An installed pack swaps the button for the marker, and with
        // none both are hidden.
        download->setVisible(state == PackDownloadState::downloadable ||
                             state == PackDownloadState::downloading);
        download->SetToggleState(state == PackDownloadState::downloading);
        download->setEnabled(state == PackDownloadState::downloadable);
    }
    if (downloaded != nullptr)
        downloaded->setVisible(state == PackDownloadState::installed);
}

std::int32_t PurchasablePacksFilter::ProductIdOf(const std::string& name)
{
    const auto cached = mProductIds.find(name);
    if (cached != mProductIds.end())
        return cached->second;
    // The store's answer is cached whatever it is, until the next decoration of that pack
    // overwrites it.
    return mProductIds[name] = mStore.GetPackProductId(name);
}

// The list's notices.

EditableButton* PurchasablePacksFilter::FindItem(const std::string& name) const
{
    // Both limits apply, as the number of items to show and the number of item components may
    // differ. The first match wins, and null means the pack is not shown at present.
    for (int i = 0; i < GetItemCount() && i < GetItemListSize(); ++i)
        if (GetItem(i).GetText() == name)
            return &GetItem(i);
    return nullptr;
}

void PurchasablePacksFilter::ShowPackState(const std::string& name, int state)
{
    // Without the action template no item has an action button, so the search can be spared.
    if (mTemplates[kAction] == nullptr)
        return;
    if (EditableButton* item = FindItem(name))
        SetItemPackState(*item, state);
}

void PurchasablePacksFilter::ResetPackProgress(const std::string& name)
{
    EditableButton* item = mTemplates[kProgress] != nullptr ? FindItem(name) : nullptr;
    if (item == nullptr)
        return;
    if (auto* bar =
            dynamic_cast<IStatusBar*>(PackGrid::Control(*item, PackGrid::kControlSuffixes[kProgress]))) {
        bar->setVisible(false);
        // The bar is given the address of a member and not of a local, so the pointer stays valid
        // for as long as the grid lives.
        bar->Start(&mNoProgress, false, "");
    }
    item->repaint();
}

void PurchasablePacksFilter::UpdatePackDownload(const std::string& name)
{
    if (EditableButton* item = FindItem(name))
        UpdateDownloadControls(*item);
}

// Clicks and hovering.

void PurchasablePacksFilter::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    SmartFilledComponent::ComponentClicked(component, e);
    const auto* button = dynamic_cast<IndexedButton*>(component);
    // A click on the item itself gives a null button here and was dealt with by the base class.
    // The range check drops a button whose item is beyond the current count.
    if (button == nullptr || mList == nullptr || button->GetIndex() < 0 ||
        button->GetIndex() >= GetItemCount())
        return;
    // The name is read at click time, so after the grid has been refilled the click goes to the
    // pack now shown in that cell.
    const std::string name = GetItem(button->GetIndex()).GetText();
    if (button->GetKind() == IndexedButton::Kind::action)
        mStore.OnPackAction(name);
    else
        mStore.InstallPack(mStore.GetPackProductId(name), name);
}

void PurchasablePacksFilter::MouseEntered(SmartComponent* component, const juce::MouseEvent& e)
{
    SmartFilledComponent::MouseEntered(component, e);
    SetPlayHighlight(component, juce::Colour(PackGrid::kPlayHighlight));
}

void PurchasablePacksFilter::MouseExited(SmartComponent* component, const juce::MouseEvent& e)
{
    SmartFilledComponent::MouseExited(component, e);
    // kUnset takes back the highlight colour set on entering.
    SetPlayHighlight(component, juce::Colour(kUnset));
}

void PurchasablePacksFilter::SetPlayHighlight(SmartComponent* component, juce::Colour colour)
{
    // The component may be null or have no play graphic, and both end quietly below.
    ADrawable* play = component != nullptr ? PackGrid::TextDrawableOf(*component, "Sound Bank Play")
                                           : nullptr;
    if (play == nullptr)
        return;
    play->SetTextColour(colour);
    // The border's colour tells whether the highlight changed, which saves a repaint when the same
    // colour is set again.
    if (play->Border().GetColour() == colour)
        return;
    play->Border().SetColour(colour);
    component->repaint();
}

}  // namespace Velmara::JuceVelmaraLib
