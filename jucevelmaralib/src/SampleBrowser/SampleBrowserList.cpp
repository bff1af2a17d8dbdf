/*
 * Fills a column of rows from a root folder and keeps track of the selected one. SetRootFolder
 * drops the old rows, has the subclass make new ones through Populate, then sizes the list to the
 * height LayoutItems returns. The look of the rows is gathered in mStyle from the list's own text,
 * background and border. Clicks, keys and wrapping steps end in the subclass's ItemChosen, while
 * SelectItemByName recolours the rows and records the match. Deletion takes a detour through the
 * message popup before RemoveItemConfirmed runs.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "declarativecore/SShared.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

// The row's key as its list compares it: the file name, or the stem with every extension removed.
std::string RowKey(const std::string& name, bool showExtension)
{
    std::filesystem::path key = std::filesystem::path(name).filename();
    // The loop strips one extension per turn: "kick.v2.wav" becomes "kick.v2", then "kick". A name
    // such as ".wav" counts as having no extension and stays whole.
    if (!showExtension)
        while (key.has_extension())
            key = key.stem();
    return key.string();
}

}  // namespace

SampleBrowserList::SampleBrowserList(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name)
{
    RegisterSignal("IsAdditionalElementClick", &mAdditionalElementClick);
}

SampleBrowserList::~SampleBrowserList()
{
    // The component's child list holds raw pointers, so the rows are detached before mRows frees
    // them.
    ClearRows();
}

void SampleBrowserList::ReadListAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mStyle.selectedTextColour =
        AColour::ReadColourAttribute(&node, "text-color-selected", style, mStyle.selectedTextColour, shared);
    mStyle.selectedBorderColour = AColour::ReadColourAttribute(&node, "border-color-selected", style,
                                                               mStyle.selectedBorderColour, shared);
}

void SampleBrowserList::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    mStyle.justification = Text().GetJustification();
    mStyle.textColour = Text().GetTextColour();
    const juce::Colour background = Background().GetColour();
    // A fully transparent background of whatever hue becomes the one value the style uses for
    // none.
    mStyle.backgroundColour = background.isTransparent() ? juce::Colour(0x00FFFFFFu) : background;
    mStyle.borderColour = Border().GetColour();
    // This part is also read again on a later layout; the colours and the justification are taken
    // here.
    ReadDrawableStyle();
}

void SampleBrowserList::ReadDrawableStyle()
{
    mStyle.font = Text().GetFont();
    mStyle.textX = static_cast<int>(Text().GetBounds().getX());
    mStyle.borderThickness = OwnBorderThickness();
    mStyle.cornerSize = GetRoundedCornersSize();
}

float SampleBrowserList::OwnBorderThickness() const
{
    // A thickness of 0.04 is raised to 0.1, while 0 stays 0.
    const float thickness = Border().GetThickness();
    return !HasBorder() ? 0.0f : (thickness > 0.0f ? std::max(thickness, 0.1f) : thickness);
}

void SampleBrowserList::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>("MessagePopup");
    // The cast gives null for a missing parent as well as for one of another type, and both end in
    // the exception below.
    mZoomableParent = dynamic_cast<ZoomableComponent*>(FindParentSmartComponent(*this));
    if (!mZoomableParent)
        throw std::runtime_error("Parent of SampleBrowserList \"" + GetName() +
                                 "\" should be a zoomablecomponent");
}

void SampleBrowserList::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // SetRootFolder raises this flag around its own LayoutItems and setSize, so a resize caused
    // there does not place the rows a second time.
    if (mStyle.populating)
        return;
    ReadDrawableStyle();
    LayoutItems();
}

void SampleBrowserList::SetRootFolder(const std::string& path, bool force, bool fixedRows,
                                      bool withDefaultRow)
{
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link still counts as present.
    // When nothing is there, the old root and rows stay.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return;
    if (path == mRootFolder && !force)
        return;
    mRootFolder = path;
    ClearRows();
    // Read before Populate, so that rows built during the filling see the new value.
    mStyle.soundDesignMode = SampleBrowserItem::InSoundDesignMode();
    Populate(fixedRows, withDefaultRow);
    mStyle.populating = true;
    // LayoutItems runs first, as an argument, and its result becomes the new height; the width is
    // kept.
    setSize(getWidth(), LayoutItems());
    mStyle.populating = false;
}

void SampleBrowserList::ClearRows()
{
    // The selection fields are left alone here, so mSelectedIndex may lie beyond the new rows;
    // GetRow answers null for such an index.
    for (const auto& row : mRows)
        removeChildComponent(row.get());
    mRows.clear();
}

void SampleBrowserList::AddRow(std::unique_ptr<SampleBrowserItem> row, bool withContainer)
{
    if (withContainer)
        row->SetContainer(this);
    row->setVisible(true);
    addChildComponent(row.get());
    row->AddListener(this);
    // Moving the pointer does not move the row, so the addresses given out above stay valid.
    mRows.push_back(std::move(row));
}

SampleBrowserItem* SampleBrowserList::GetRow(int index) const
{
    return index >= 0 && index < GetRowCount() ? mRows[static_cast<std::size_t>(index)].get() : nullptr;
}

void SampleBrowserList::SelectItemByName(const std::string& name)
{
    if (name.empty()) {
        Unhighlight();
        return;
    }
    mSelectedName.clear();
    mSelectedIndex = -1;
    // The name is compared whole against keys without folders, so "Drums/kick" matches no row.
    // With extensions hidden, "kick" matches but "kick.wav" does not.
    const std::string wanted = std::filesystem::path(name).string();
    // The loop runs past a match because the other rows must get their normal colours back. With
    // extensions hidden, "kick.aiff" and "kick.wav" both light up for "kick", and the later index
    // is kept.
    for (int i = 0; i < GetRowCount(); ++i) {
        SampleBrowserItem& row = *mRows[static_cast<std::size_t>(i)];
        const bool match = RowKey(row.GetName(), mStyle.showExtension) == wanted;
        if (match) {
            mSelectedIndex = i;
            mSelectedName = name;
        }
        row.ApplySelectionColours(match ? mStyle.selectedTextColour : mStyle.textColour,
                                  match ? mStyle.selectedBorderColour : mStyle.borderColour);
    }
}

void SampleBrowserList::Unhighlight()
{
    if (SampleBrowserItem* row = GetRow(mSelectedIndex))
        row->ApplySelectionColours(mStyle.textColour, mStyle.borderColour);
    mSelectedIndex = -1;
    mSelectedName.clear();
    repaint();
}

void SampleBrowserList::SelectWithWrap(int delta)
{
    // A step without a target yields -1, for which ChooseRow does nothing.
    ChooseRow(SampleBrowserModel::WrapTarget(mSelectedIndex, delta, GetRowCount()));
}

void SampleBrowserList::ChooseRow(int index)
{
    if (SampleBrowserItem* row = GetRow(index)) {
        // The index is stored after the call, so it overrides a selection the subclass made
        // meanwhile. The row pointer is not used again, since ItemChosen may rebuild the rows.
        ItemChosen(row);
        mSelectedIndex = index;
    }
}

bool SampleBrowserList::HandleUpDown(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::upKey)
        ChooseRow(SampleBrowserModel::KeyUpTarget(mSelectedIndex, GetRowCount()));
    else if (key == juce::KeyPress::downKey)
        ChooseRow(SampleBrowserModel::KeyDownTarget(mSelectedIndex, GetRowCount()));
    else
        return false;
    return true;
}

void SampleBrowserList::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    auto* row = dynamic_cast<SampleBrowserItem*>(component);
    if (!row || row->GetName() == mSelectedName)
        return;
    // The signal goes out before ItemChosen; a row without a name sends none.
    if (!row->GetName().empty())
        mAdditionalElementClick(row->GetName() == mAdditionalElementName ? 1 : 0);
    ItemChosen(row);
}

void SampleBrowserList::OnRemoveItemClicked(SampleBrowserItem* item)
{
    if (!mMessagePopup || !item)
        return;
    // The name is copied because the row may be gone by the time the popup is answered. The
    // callback also captures this list, which must still exist then.
    const std::string name = item->GetName();
    mMessagePopup->SetPopupType(IMessagePopup::Delete);
    mMessagePopup->SetMessage(GetRemoveConfirmationText(name));
    mMessagePopup->SetButton(
        0, "Ok",
        [this, name] {
            RemoveItemConfirmed(name);
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->Show();
}

void SampleBrowserList::ScrollToAndFocus(const SampleBrowserItem& row)
{
    if (mZoomableParent) {
        // A row at y 40 with height 20 passes 50 as its centre and 10 as the half height.
        const int half = row.getHeight() / 2;
        mZoomableParent->AutoScrollTo(row.getX(), row.getY() + half, half, getHeight());
    }
    TakeFocus();
}

void SampleBrowserList::focusLost(FocusChangeType cause)
{
    SmartComponent::focusLost(cause);
    // Puts back the setting that TakeFocus saved.
    setWantsKeyboardFocus(mSavedWantsFocus);
}

}  // namespace Velmara::JuceVelmaraLib
