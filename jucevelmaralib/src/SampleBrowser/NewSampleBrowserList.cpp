/*
 * Holds the rows of a sample list, in display order, and handles their selection, removal and
 * scrolling. The style is gathered from the XML attributes and from the list's own look, and must
 * be ready before rows are made, because each row is built from it. SetRootFolder then drops the
 * old rows, has Populate add new ones and fits the height to them. A click leads to ItemChosen,
 * while a removal first asks in the message popup and then reaches RemoveItemConfirmed. The
 * selection is kept both as a name and as an index, which have to change together.
 */
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"

#include "jucevelmaralib/src/SampleBrowser/FolderEntries.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

// Passed as the upper bound where an attribute has no real limit.
constexpr float kLargestFloat = std::numeric_limits<float>::max();

std::uint32_t ReadColour(const XmlNode& node, const XmlNode* style, const char* name, std::uint32_t fallback,
                         DeclarativeUI::SShared& shared)
{
    return AColour::ReadColourAttribute(&node, name, style, juce::Colour(fallback), shared).getARGB();
}

float ReadNumber(const XmlNode& node, const XmlNode* style, const char* name, float fallback,
                 DeclarativeUI::SShared& shared)
{
    return XMLUtils::GetBoundedFloatAttribute(&node, style, name, fallback, kLargestFloat,
                                              shared.numericConstants);
}

std::string ReadText(const XmlNode& node, const XmlNode* style, const char* name, const std::string& fallback,
                     DeclarativeUI::SShared& shared)
{
    return XMLUtils::GetAttributeString(shared, name, &node, style, fallback);
}

}  // namespace

float VisibleBorderThickness(const ADrawable& look)
{
    if (!look.HasBorder())
        return 0;
    const float thickness = look.Border().GetThickness();
    // A thin border is raised to 0.1, so 0.05 becomes 0.1. Zero stays zero, which rows take to
    // mean no border.
    return thickness > 0 && thickness < 0.1f ? 0.1f : thickness;
}

bool SameRowName(const std::string& a, const std::string& b)
{
    // Paths that differ only in the direction of their slashes name the same row.
    return WithForwardSlashes(a) == WithForwardSlashes(b);
}

NewSampleBrowserList::NewSampleBrowserList(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener")
{
    RegisterColourSlots();
}

NewSampleBrowserList::~NewSampleBrowserList()
{
    // The derived part of the object is already destroyed here, so an override of OnItemRemoved in
    // a derived class is not reached.
    ClearItems();
}

void NewSampleBrowserList::RegisterColourSlots()
{
    // The pointer to member lets one lambda serve three colours. A slot changes just the stored
    // style; existing rows take the new colour at their next ApplySelection. Calls made before
    // mShared is set are ignored.
    const auto add = [this](const char* name, std::uint32_t ItemStyle::*colour) {
        RegisterSlot<void(const std::string&)>(name, [this, colour](const std::string& text) {
            if (mShared)
                mStyle.*colour = AColour::ParseColourString(*mShared, text).getARGB();
        });
    };
    add("SetTextColorSelected", &ItemStyle::selectedTextColour);
    add("SetBorderColorSelected", &ItemStyle::selectedBorderColour);
    add("SetBgColorSelected", &ItemStyle::selectedBackgroundColour);
}

void NewSampleBrowserList::ReadListAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    // The pointer is kept for the colour slots, so the shared object must outlive their use.
    mShared = &shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    // Each read passes the current value as its fallback, so an absent attribute keeps the
    // default.
    mStyle.selectedTextColour =
        ReadColour(node, style, "text-color-selected", mStyle.selectedTextColour, shared);
    mStyle.selectedBorderColour =
        ReadColour(node, style, "border-color-selected", mStyle.selectedBorderColour, shared);
    mStyle.selectedBackgroundColour =
        ReadColour(node, style, "bg-color-selected", mStyle.selectedBackgroundColour, shared);
    mStyle.itemHeight = ReadNumber(node, style, "item-height", mStyle.itemHeight, shared);
    mStyle.itemPaddingX = ReadNumber(node, style, "item-padding-x", mStyle.itemPaddingX, shared);
    mStyle.itemPaddingY = ReadNumber(node, style, "item-padding-y", mStyle.itemPaddingY, shared);
    mStyle.fontSize = ReadNumber(node, style, "fontsize", mStyle.fontSize, shared);
    mStyle.displayIcon =
        GetStyledBoolAttribute(&node, style, "display-icon", mStyle.displayIcon, shared.numericConstants);
    mStyle.sampleIcon = ReadText(node, style, "sample-icon", mStyle.sampleIcon, shared);
    mStyle.folderIcon = ReadText(node, style, "folder-icon", mStyle.folderIcon, shared);
}

NewSampleBrowserItem* NewSampleBrowserList::GetItem(std::size_t index) const
{
    // An index past the end gives null, so callers can pass one that may be out of date.
    return index < mItems.size() ? mItems[index].get() : nullptr;
}

int NewSampleBrowserList::IndexOf(const NewSampleBrowserItem& item) const
{
    // Rows are compared by address, so a row of another list gives -1 even if its name is the
    // same.
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].get() == &item)
            return static_cast<int>(i);
    return -1;
}

void NewSampleBrowserList::SelectItemByName(const std::string& name, bool)
{
    if (name.empty()) {
        ClearSelection();
        return;
    }
    // Cleared before the search, so a name that matches no row leaves nothing selected.
    mSelectedName.clear();
    mSelectedIndex = -1;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        const bool match = SameRowName(mItems[i]->GetName(), name);
        if (match) {
            // The row's own spelling is stored, not the caller's, because ComponentClicked
            // compares names exactly. If two rows match, both are coloured and the later one
            // provides the index.
            mSelectedName = mItems[i]->GetName();
            mSelectedIndex = static_cast<int>(i);
        }
        // Runs for unmatched rows as well, which is what removes the old highlight.
        mItems[i]->ApplySelection(mStyle, match);
    }
}

int NewSampleBrowserList::GetSelectedIndex(bool) const
{
    return mSelectedIndex;
}

void NewSampleBrowserList::SetSelectedIndex(int index, bool)
{
    // Sets the index alone. The stored name and the row colours are left to the caller.
    mSelectedIndex = index;
}

void NewSampleBrowserList::ClearSelection()
{
    // The sign is tested before the cast, since -1 would turn into a huge unsigned index.
    if (NewSampleBrowserItem* selected =
            mSelectedIndex >= 0 ? GetItem(static_cast<std::size_t>(mSelectedIndex)) : nullptr)
        selected->ApplySelection(mStyle, false);
    mSelectedName.clear();
    mSelectedIndex = -1;
    repaint();
}

void NewSampleBrowserList::SetRootFolder(const std::string& path, bool force, bool a, bool b)
{
    // Without force, the same path keeps the rows and the selection as they are.
    if (path == mRootFolder && !force)
        return;
    mRootFolder = path;
    // Old rows go before the folder is checked, so a missing folder leaves the list empty. The
    // path is remembered even then, and trying it again needs force.
    ClearItems();
    std::error_code error;
    if (!std::filesystem::is_directory(path, error))
        return;
    // The mode and the icon font are read once, ahead of Populate, because InsertItem hands them
    // to each row it builds.
    mSoundDesignMode = IsSoundDesignModeOn();
    mStyle.glyphFont = ALookAndFeel::GetInstance()->GetIconFont();
    Populate(a, b);
    ResizeToContent();
}

void NewSampleBrowserList::ClearItems()
{
    // The hook runs first, while the rows are still alive and still children of the list.
    for (auto& item : mItems)
        OnItemRemoved(*item);
    // By index from the last: removing a child by pointer searches the whole child list.
    for (int index = getNumChildComponents() - 1; index >= 0; --index)
        if (dynamic_cast<NewSampleBrowserItem*>(getChildComponent(index)))
            removeChildComponent(index);
    mItems.clear();
    mSelectedName.clear();
    mSelectedIndex = -1;
}

void NewSampleBrowserList::RemoveItemsBelow(std::size_t position, std::uint32_t depth)
{
    // The rows below are the unbroken run that is deeper than the given depth. With depths 0, 1,
    // 2, 1, 0, position 0 and depth 0, rows 1 to 3 go and the last one stays. The position must be
    // that of an existing row. The selected index is not adjusted here.
    auto first = mItems.begin() + static_cast<std::ptrdiff_t>(position + 1);
    auto last = first;
    while (last != mItems.end() && (*last)->GetDepth() > depth)
        ++last;
    for (auto it = first; it != last; ++it) {
        OnItemRemoved(**it);
        removeChildComponent(it->get());
    }
    mItems.erase(first, last);
}

NewSampleBrowserItem& NewSampleBrowserList::AddItem(const std::string& name, NewSampleBrowserItem::Kind kind,
                                                    bool removable)
{
    return InsertItem(mItems.size(), name, kind, removable);
}

NewSampleBrowserItem& NewSampleBrowserList::InsertItem(std::size_t position, const std::string& name,
                                                       NewSampleBrowserItem::Kind kind, bool removable)
{
    // The list's own mode replaces whatever the caller put in the kind.
    kind.soundDesignMode = mSoundDesignMode;
    auto item = std::make_unique<NewSampleBrowserItem>(name, kind, mStyle);
    item->SetContainer(removable ? this : nullptr);
    item->AddListener(this);
    addAndMakeVisible(*item);
    // The reference is to the row itself, not to the vector's slot, so it survives later
    // insertions. The position may be at most the current row count. Row order lives in mItems,
    // because the child list just gets the new row appended.
    return **mItems.insert(mItems.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
}

void NewSampleBrowserList::ResizeToContent()
{
    // The flag keeps LayoutOwnedChildren from laying the rows out a second time if setBounds leads
    // back to it. LayoutItems runs while the arguments are evaluated and supplies the new height.
    mInLayout = true;
    setBounds(getX(), getY(), getWidth(), LayoutItems());
    mInLayout = false;
}

void NewSampleBrowserList::SelectWithWrap(int target, bool notify, bool which)
{
    const int count = static_cast<int>(mItems.size());
    const int index = SampleBrowserModel::WrapTarget(GetSelectedIndex(which), target, count);
    if (index < 0)
        return;
    ItemChosen(mItems[static_cast<std::size_t>(index)].get(), notify);
    // Set after ItemChosen, so this index has the last word. A negative index above means there is
    // no row to go to.
    SetSelectedIndex(index, notify);
}

void NewSampleBrowserList::OnRemoveItemClicked(NewSampleBrowserItem& item)
{
    if (!mMessagePopup)
        return;
    // The name is copied because the row may be gone by the time the question is answered.
    const std::string name = item.GetName();
    mMessagePopup->SetPopupType(IMessagePopup::Delete);
    mMessagePopup->SetMessage(GetRemoveConfirmationText(name));
    // SafePointer turns null when the list is deleted, so a late answer then does nothing.
    juce::Component::SafePointer<NewSampleBrowserList> self(this);
    mMessagePopup->SetButton(
        0, "Ok",
        [self, name] {
            if (self != nullptr)
                self->RemoveItemConfirmed(name);
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->GetComponent()->Show();
}

void NewSampleBrowserList::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    auto* item = dynamic_cast<NewSampleBrowserItem*>(component);
    // A click on the row that is already selected is ignored, as is one from a component that is
    // not a row of this list.
    if (item && IndexOf(*item) >= 0 && item->GetName() != mSelectedName)
        ItemChosen(item, false);
}

void NewSampleBrowserList::TakeKeyboardFocus()
{
    // The previous setting is saved for focusLost to restore. The list must want focus before it
    // grabs it, and JUCE gives focus only to components on screen.
    mSavedFocusWish = getWantsKeyboardFocus();
    setWantsKeyboardFocus(true);
    if (isShowing())
        grabKeyboardFocus();
}

void NewSampleBrowserList::focusLost(FocusChangeType cause)
{
    setWantsKeyboardFocus(mSavedFocusWish);
    SmartComponent::focusLost(cause);
}

void NewSampleBrowserList::ScrollToRow(const NewSampleBrowserItem& item)
{
    // Passes the row's middle and half its height: y 40 and height 20 give 50 and 10.
    if (mZoomableParent)
        mZoomableParent->AutoScrollTo(item.getX(), item.getY() + item.getHeight() / 2, item.getHeight() / 2,
                                      getHeight());
}

void NewSampleBrowserList::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // The colours are taken once, after loading; fonts, insets, borders and scale are read again
    // at each layout.
    mStyle.textColour = Text().GetTextColour().getARGB();
    const int justification = Text().GetJustification();
    // A justification of 0 means none was set, so the text is centred.
    mStyle.justification = justification != 0 ? justification : juce::Justification::centred;
    mStyle.backgroundColour = Background().GetColour().getARGB();
    mStyle.fillColour = mStyle.backgroundColour;
    mStyle.borderColour = Border().GetColour().getARGB();
    RefreshStyleFromLook();
}

void NewSampleBrowserList::RefreshStyleFromLook()
{
    mStyle.font = Text().GetFontBase();
    // The fraction is cut off, so 4.7 becomes 4.
    mStyle.textInsetX = static_cast<int>(Text().GetBounds().getX());
    mStyle.borderThickness = VisibleBorderThickness(*this);
    mStyle.cornerSize = GetRoundedCornersSize();
    mStyle.scale = GetScaleFactor();
}

void NewSampleBrowserList::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // ResizeToContent is already placing the rows, so this call stops after the base class's work.
    if (mInLayout)
        return;
    RefreshStyleFromLook();
    LayoutItems();
}

void NewSampleBrowserList::NotifyVisibilityChanged(bool showing)
{
    if (mZoomableParent && mSelectedIndex >= 0 && !mItems.empty()) {
        // Takes the first row's height for each row: at height 20, index 5 lies at y 100, and a
        // margin of 60 is passed.
        const int rowHeight = mItems.front()->getHeight();
        mZoomableParent->AutoScrollTo(0, rowHeight * mSelectedIndex, 3 * rowHeight,
                                      std::numeric_limits<int>::max());
    }
    SmartComponent::NotifyVisibilityChanged(showing);
}

void NewSampleBrowserList::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mShared = &shared;
    // The cast gives null both for a missing component and for one of another type.
    mMessagePopup = dynamic_cast<IMessagePopup*>(shared.FindComponent("MessagePopup"));
    if (!mMessagePopup)
        throw std::runtime_error("Mandatory component MessagePopup not found");
    // Finds the nearest SmartComponent ancestor, so the zoomable component has to be that one; one
    // further up is not accepted.
    auto* ancestor = findParentComponentOfClass<SmartComponent>();
    mZoomableParent = dynamic_cast<ZoomableComponent*>(ancestor);
    if (!mZoomableParent)
        throw std::runtime_error("Parent of SampleBrowserList \"" + GetName() +
                                 "\" should be a zoomablecomponent");
}

}  // namespace Velmara::JuceVelmaraLib
