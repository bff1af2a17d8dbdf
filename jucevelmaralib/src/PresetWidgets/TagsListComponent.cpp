/*
 * Shows the browser controller's tags as rows and turns clicks, keys, menu choices and preset
 * drops into calls on the TagsController, which owns the tags and the selection. Changes come back
 * through TagsChanged, which posts a Rebuild that recreates the rows, reports the selection
 * through the signals and lays the rows out. The selected tag is held by name, while focus and
 * drag hover are row indices, with -1 standing for the liked button. The liked button and the
 * result list are looked up once the whole GUI is loaded, and either may be absent.
 */
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/TagDetailComponent.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListModel.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kLiked = "Liked";
constexpr int kRenameItem = 1;
constexpr int kTagNameLength = 32;
// The icon font's pen glyph, shown in the rename popup's title.
constexpr const char* kRenameGlyph = "\xEE\xA7\xBE";

// dynamic_cast turns a null pointer into null, so a manager without a controller and one whose
// controller is of another class end in the same exception.
PresetBrowserController& BrowserOf(const DeclarativeUI::ComponentCreation& creation)
{
    auto* browser = dynamic_cast<PresetBrowserController*>(
        RequirePresetBrowser(creation.builder).GetPresetBrowserController());
    if (browser == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return *browser;
}

}  // namespace

// Tab on a row hands the keyboard focus to the list itself.
class TagsListComponent::RowKeys : public juce::KeyListener {
public:
    explicit RowKeys(TagsListComponent& list) : mList(list) {}
    // Returning true consumes the key, so JUCE does not go on to move the focus to the next
    // component; other keys return false and travel on.
    bool keyPressed(const juce::KeyPress& key, juce::Component*) override
    {
        if (key.getKeyCode() != juce::KeyPress::tabKey)
            return false;
        mList.grabKeyboardFocus();
        return true;
    }

private:
    TagsListComponent& mList;
};

TagsListComponent::TagsListComponent(const std::string& title, PresetBrowserController& browser)
    : UserPresetsViewBase(title),
      mBrowser(browser),
      mTags(browser.GetTagsController()),
      mRowKeys(std::make_unique<RowKeys>(*this))
{
    SetShowSeparators(false);
    // Attached before Reload, so the list is already registered if the reload notifies its views.
    // The posted rebuild runs after construction, when the tags are loaded and the signals
    // registered; it reports a selection that the controller kept from an earlier page.
    mTags.AttachView(this);
    if (!mTags.GetSelection().empty())
        PostRebuild();
    mTags.Reload();
    RegisterSignalsAndSlots();
}

TagsListComponent::~TagsListComponent()
{
    mTags.DetachView(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> TagsListComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<TagsListComponent>(creation.title, BrowserOf(creation));
    list->InitFromNode(creation.node, creation.shared);
    list->ReadAttributes(creation.node, creation.shared);
    return list;
}

void TagsListComponent::ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mTagIconX = XMLUtils::GetBoundedIntAttribute(&node, style, "tag-icon-x", mTagIconX, INT_MAX,
                                                 shared.numericConstants);
    if (const auto colour = AColour::ReadOptionalColourAttribute(&node, "switch-color", style, shared))
        mSwitchColour = *colour;
}

void TagsListComponent::RegisterSignalsAndSlots()
{
    RegisterSignal("SelectTag", &mSelectTag);
    RegisterSignal("OpenTagsView", &mOpenTagsView);
    RegisterSignal("HideEditButton", &mHideEditButton);
    RegisterSignal("SetEditButtonText", &mSetEditButtonText);
    RegisterSignal("OpenAllSoundsView", &mOpenAllSoundsView);
    RegisterSignal("OpenFavoritesView", &mOpenFavoritesView);
    // With the selection empty, the posted rebuild clears the row highlight and emits no signal,
    // because neither branch of ShowSelection applies.
    RegisterSlot<void()>("ExitTagsMode", [this] {
        mTags.SetSelection({});
        PostRebuild();
    });
    RegisterSlot<void()>("ToggleEditMode", [this] { ToggleEditMode(); });
    RegisterSlot<void()>("ShouldHideEditButton", [this] {
        if (!mTags.IsEditMode())
            mHideEditButton();
    });
}

void TagsListComponent::ToggleEditMode()
{
    // The mode flips first, so the text describes the new state: entering edit mode gives "Done".
    // The refresh then makes the rows follow, since the set of listed tags depends on the mode.
    mTags.SetEditMode(!mTags.IsEditMode());
    mSetEditButtonText(mTags.IsEditMode() ? "Done" : "Edit");
    mTags.RefreshAndNotify();
}

void TagsListComponent::TagsChanged()
{
    // Recreating destroys the rows, and the change may have started in a handler of one of them;
    // posting lets that handler return first.
    Post([](TagsListComponent& list) { list.Rebuild(true); });
}

juce::Image TagsListComponent::CreateTagIcon(const std::string& colour, bool round)
{
    juce::Image image(juce::Image::ARGB, 100, 100, true);
    juce::Graphics g(image);
    g.setColour(AColour::ParseHexColour(colour));
    if (round)
        g.fillEllipse(0.0f, 0.0f, 100.0f, 100.0f);
    else
        g.fillRoundedRectangle(15.0f, 15.0f, 70.0f, 70.0f, 10.0f);
    return image;
}

void TagsListComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    UserPresetsViewBase::InitAfterAllGUILoaded(shared);
    // Looked up here because either component may be built after this one. Listening to the button
    // brings its clicks, keys and focus changes to the same handlers as those of the rows.
    mLikedButton = shared.FindComponent(kLikedButtonName);
    mResultList = shared.FindComponent(kResultListName);
    if (mLikedButton != nullptr) {
        mLikedButton->AddListener(this);
        mLikedButton->setWantsKeyboardFocus(true);
    }
    setVisible(true);
    Rebuild(true);
}

void TagsListComponent::Rebuild(bool recreate)
{
    if (recreate) {
        ClearItems();
        for (const TagsController::TagEntry& entry : mTags.GetTags()) {
            auto row =
                std::make_unique<TagDetailComponent>(GetName() + "_Item_" + std::to_string(GetItems().size()),
                                                     entry, "Opens the " + entry.displayName + " preset tag");
            row->addKeyListener(mRowKeys.get());
            AddItem(std::move(row));
        }
    }
    ShowSelection();
    Layout();
}

// A selection with a display name is announced, the view signal first and the tag after it. A
// selection without one belongs to a tag that is no longer listed: with "Yellow" selected and then
// hidden, the selection is cleared, a rebuild is posted and all sounds are opened. That next pass
// finds both strings empty and emits nothing, so the fallback happens once.
void TagsListComponent::ShowSelection()
{
    const std::string shown = mTags.GetSelectedDisplayName();
    if (!shown.empty()) {
        if (shown == kLiked)
            mOpenFavoritesView();
        else
            mOpenTagsView();
        mSelectTag(shown);
    } else if (!mTags.GetSelection().empty()) {
        mTags.SetSelection({});
        PostRebuild();
        mOpenAllSoundsView();
    }
}

void TagsListComponent::resized()
{
    UserPresetsViewBase::resized();
    Layout();
}

void TagsListComponent::Layout()
{
    const float scale = GetScaleFactor();
    TagDetailComponent::Look look;
    // Scaled and then cut to a whole pixel: 12 at scale 2 gives 24, 5 at scale 1.5 gives 7.
    look.iconX = static_cast<int>(static_cast<float>(mTagIconX) * scale);
    look.switchColour = mSwitchColour;
    look.margin = 5.0f * scale;
    look.showSwitch = mTags.IsEditMode();
    for (int i = 0; TagDetailComponent* row = GetRow(i); ++i) {
        // Compared by the tag's name, which a rename leaves alone, and not by the display name
        // shown in the row.
        look.selected = row->GetEntry().name == mTags.GetSelection();
        row->SetLook(look);
        row->SetText(row->GetEntry().displayName);
    }
    // Changing the height makes JUCE call resized(), which comes back here; skipping an unchanged
    // height ends that loop.
    const int height = LayOutItemsVertically();
    if (GetItems().empty())
        SetHeight(1);
    else if (height > 0 && height != getHeight())
        SetHeight(height);
    RefreshItemStates();
    repaint();
}

TagDetailComponent* TagsListComponent::GetRow(int index) const
{
    if (index < 0 || index >= static_cast<int>(GetItems().size()))
        return nullptr;
    return dynamic_cast<TagDetailComponent*>(GetItems()[static_cast<std::size_t>(index)].get());
}

bool TagsListComponent::IsItemHighlighted(int index) const
{
    const TagDetailComponent* row = GetRow(index);
    if (row != nullptr && row->GetEntry().name == mTags.GetSelection())
        return true;
    // The index rests at 0 between drags, so it means row 0 only while mDragHover is set.
    return mDragHover && index == mDragHoverIndex;
}

void TagsListComponent::ActivateItem(int index)
{
    // The upper bound comes from the controller's tags, because the index goes straight into that
    // vector below. Rows are recreated later than the tags change, so the two counts can differ
    // for a moment and GetRow may return null.
    if (index < -1 || index >= static_cast<int>(mTags.GetTags().size()))
        return;
    if (index == -1) {
        mTags.SetSelection(kLiked);
        PostSelectionStep();
        SetFocusIndex(-1);
    } else if (mTags.IsEditMode()) {
        ToggleShownInMenu(index);
    } else {
        BrowseTag(index);
    }
}

void TagsListComponent::ToggleShownInMenu(int index)
{
    TagDetailComponent* row = GetRow(index);
    // The name is copied and the tag looked up again by it, because the toggle may replace the
    // entries. Edit mode lists every tag, so one just switched off is still found.
    const std::string tag = mTags.GetTags()[static_cast<std::size_t>(index)].name;
    if (!mTags.ToggleShownInMenu(tag) || row == nullptr)
        return;
    row->SetShownInMenu(mTags.GetTags()[*mTags.FindTag(tag)].showInMenu);
}

void TagsListComponent::BrowseTag(int index)
{
    const std::string tag = mTags.GetTags()[static_cast<std::size_t>(index)].name;
    mTags.SetSelection(tag);
    PresetBrowserController::Filter& filter = mBrowser.CurrentFilter();
    filter.viewMode = 2;
    filter.tag = tag;
    mBrowser.UpdateBrowser(true, true);
    // The row takes the focus at once; the posted step hands it on to the result list if that is
    // showing, otherwise the keyboard stays on the row.
    if (TagDetailComponent* row = GetRow(index); row != nullptr && row->isShowing())
        row->grabKeyboardFocus();
    PostSelectionStep();
}

void TagsListComponent::Post(std::function<void(TagsListComponent&)> step)
{
    juce::MessageManager::callAsync([list = SafePointer<TagsListComponent>(this), step = std::move(step)] {
        if (list != nullptr)
            step(*list);
    });
}

void TagsListComponent::PostSelectionStep()
{
    Post([](TagsListComponent& list) {
        list.Rebuild(false);
        if (list.mResultList != nullptr && list.mResultList->isShowing())
            list.mResultList->grabKeyboardFocus();
    });
}

void TagsListComponent::ShowItemMenu(DeclarativeUI::SmartComponent& item)
{
    if (mTags.IsEditMode())
        return;
    juce::PopupMenu menu;
    menu.addItem(kRenameItem, "Rename");
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(&item));
    if (auto* row = dynamic_cast<TagDetailComponent*>(&item); row != nullptr && chosen == kRenameItem)
        OpenRenamePopup(*row);
    else if (chosen == 0)
        RefreshItemStates();
}

void TagsListComponent::OpenRenamePopup(TagDetailComponent& row)
{
    auto* popup = dynamic_cast<TextInputPopup*>(GetTextInputPopup());
    if (popup == nullptr)
        return;
    // Copied, because a rebuild can destroy the row while the popup is open.
    const TagsController::TagEntry entry = row.GetEntry();
    popup->Open(
        [list = SafePointer<TagsListComponent>(this), entry](const std::string& renamed) {
            // The result tells the popup whether to close: true when the list is gone or the
            // rename worked, false after a refusal, so that the text can be corrected.
            if (list == nullptr)
                return true;
            std::string error;
            if (!list->mTags.RenameTag(entry.name, entry.displayName, renamed, error)) {
                list->ShowInfoMessage("Error", error);
                return false;
            }
            list->mSelectTag(renamed);
            return true;
        },
        kTagNameLength, entry.displayName, "Rename Tag", kRenameGlyph);
    popup->Show();
}

void TagsListComponent::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // A right click on the liked button falls through to the second branch and activates it like a
    // left click. IndexOfItem gives -1 for the button, which ActivateItem takes as the liked
    // presets. A release that ends a drag activates nothing.
    if (e.mods.isRightButtonDown() && component != mLikedButton)
        ShowItemMenu(*component);
    else if (!e.mouseWasDraggedSinceMouseDown())
        ActivateItem(IndexOfItem(component));
    RefreshItemStates();
}

bool TagsListComponent::FocusItem(int index)
{
    if (index < -1 || index >= static_cast<int>(GetItems().size()))
        return false;
    // This is the base's set of item indices, separate from the tag selection in the controller,
    // so moving the focus browses nothing.
    Selection() = {index};
    SetFocusIndex(index);
    juce::Component* target = index == -1 ? mLikedButton.getComponent() : GetRow(index);
    if (target != nullptr && target->isShowing())
        target->grabKeyboardFocus();
    return true;
}

void TagsListComponent::FocusLikedButton()
{
    FocusItem(-1);
}

bool TagsListComponent::UpDownKeyPressed(DeclarativeUI::SmartComponent* component, bool isUp)
{
    const int rows = static_cast<int>(GetItems().size());
    // The liked button counts as position -1 in the cycle. With three rows, down goes from -1 to 0
    // and from 2 to -1, up from -1 to 2 and from 0 to -1. Without rows there is nowhere to go, and
    // false leaves the key unhandled.
    if (component != nullptr && component == mLikedButton) {
        if (rows == 0)
            return false;
        return FocusItem(StepTagFocus(-1, rows, isUp));
    }
    const int index = IndexOfItem(component);
    return index >= 0 && FocusItem(StepTagFocus(index, rows, isUp));
}

void TagsListComponent::FocusGained(DeclarativeUI::SmartComponent* component)
{
    // Without the null check a null component would match an absent button.
    if (component != nullptr && component == mLikedButton)
        SetFocusIndex(-1);
}

bool TagsListComponent::keyPressed(const juce::KeyPress& key)
{
    // Reached when the list itself has the focus, for instance after Tab on a row; either arrow
    // enters the cycle at the liked button.
    if (key.isKeyCode(juce::KeyPress::upKey) || key.isKeyCode(juce::KeyPress::downKey)) {
        FocusLikedButton();
        return true;
    }
    return UserPresetsViewBase::keyPressed(key);
}

std::unique_ptr<juce::AccessibilityHandler> TagsListComponent::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::group);
}

bool TagsListComponent::isInterestedInDragSource(const SourceDetails& details)
{
    return dynamic_cast<IPresetDragSource*>(details.sourceComponent.get()) != nullptr;
}

void TagsListComponent::itemDragEnter(const SourceDetails&)
{
    mDragHoverIndex = 0;
    mDragHover = false;
}

void TagsListComponent::itemDragMove(const SourceDetails& details)
{
    const auto& items = GetItems();
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return item->getBounds().contains(details.localPosition);
    });
    if (found == items.end()) {
        EndDragHover();
        return;
    }
    const int index = static_cast<int>(found - items.begin());
    // Moves within the same row change nothing, so the refresh and the cursor call run once per
    // row entered.
    if (mDragHover && index == mDragHoverIndex)
        return;
    mDragHoverIndex = index;
    mDragHover = true;
    RefreshItemStates();
    mDragSource = dynamic_cast<IPresetDragSource*>(details.sourceComponent.get());
    SetSourceCursor(details, juce::MouseCursor::CopyingCursor);
}

void TagsListComponent::itemDragExit(const SourceDetails& details)
{
    SetSourceCursor(details, juce::MouseCursor::NormalCursor);
    EndDragHover();
}

void TagsListComponent::EndDragHover()
{
    mDragHover = false;
    mDragHoverIndex = 0;
    RefreshItemStates();
}

void TagsListComponent::itemDropped(const SourceDetails& details)
{
    SetSourceCursor(details, juce::MouseCursor::NormalCursor);
    const TagDetailComponent* row = GetRow(mDragHoverIndex);
    // mDragHover is tested because index 0 would otherwise name the first row after a drag has
    // left the rows. The remembered source is compared with the one in the drop before it is
    // called.
    if (mDragHover && mDragSource != nullptr && row != nullptr &&
        mDragSource == dynamic_cast<IPresetDragSource*>(details.sourceComponent.get())) {
        std::vector<std::string> paths;
        for (const DraggedPreset& preset : mDragSource->TakeDraggedPresets())
            paths.push_back(preset.GetPath().generic_string());
        mTags.AddPresetsToTag(paths, row->GetEntry().name);
    }
    EndDragHover();
}

void TagsListComponent::SetSourceCursor(const SourceDetails& details,
                                        juce::MouseCursor::StandardCursorType cursor) const
{
    // The source is held weakly and may have been deleted during the drag.
    if (juce::Component* source = details.sourceComponent.get())
        mSetCursor(*source, cursor);
}

}  // namespace Velmara::JuceVelmaraLib
