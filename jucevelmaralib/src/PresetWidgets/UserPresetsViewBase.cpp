/*
 * Keeps a vertical list of buttons that the view owns, styles and listens to. InitFromNode reads
 * the look into members, AddItem applies it to a new button once, and LayOutItemsVertically later
 * gives the visible buttons their bounds. Because styling happens on adding, the attributes have
 * to be read before the items are added. ClearItems empties the list but sets aside a button the
 * mouse is held on, since deleting it would cut off the drag that started there. The "IsEmpty"
 * signal is emitted after the list has changed, so a slot that looks at the items sees the new
 * state.
 */
#include "jucevelmaralib/src/PresetWidgets/UserPresetsViewBase.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

// A hover colour given as white, whatever its alpha, leaves the items without one.
bool IsUnsetHoverColour(juce::Colour colour)
{
    // The mask drops the alpha: 0x80FFFFFF and 0xFFFFFFFF both count as unset, 0xFFFFFFFE does
    // not. The initial value 0 is not white either, so it is handed to the items as it is.
    return (colour.getARGB() & 0x00FFFFFFu) == 0x00FFFFFFu;
}

}  // namespace

UserPresetsViewBase::UserPresetsViewBase(const std::string& title)
    : SmartComponent(title),
      ISmartComponentListener(title + "_Listener"),
      mDraggingLine(std::make_unique<DeclarativeUI::SmartComponent>(title + "_DraggingLine"))
{
    // Added without being made visible: the line stays hidden until ShowDraggingLine.
    addChildComponent(*mDraggingLine);
    mDraggingLine->setWantsKeyboardFocus(false);
    RegisterSignal("IsEmpty", &mIsEmpty);
}

UserPresetsViewBase::~UserPresetsViewBase()
{
    // The kept item is still a child of this view. It is destroyed here, while the view is whole,
    // because a JUCE component takes itself out of its parent as it is destroyed.
    mKeptItem.reset();
    DeleteItems();
}

void UserPresetsViewBase::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    // Only the name is stored; the component is looked up in InitAfterAllGUILoaded, as it may be
    // created after this view.
    mMinimumHeightComponentName = XMLUtils::GetAttributeString(shared, "minimum-height-component", &node,
                                                               style, mMinimumHeightComponentName);
    ReadColours(node, style, shared);
    ReadSizes(node, style, shared);
}

void UserPresetsViewBase::ReadColours(const XmlNode& node, const XmlNode* style,
                                      DeclarativeUI::SShared& shared)
{
    const std::pair<const char*, juce::Colour*> colours[] = {
        {"item-hover-color", &mItemHoverColour}, {"item-active-color", &mItemActiveColour},
        {"text-color-hover", &mTextColourHover}, {"text-color-active", &mTextColourActive},
        {"text-color-grey", &mTextColourGrey},   {"separator-color", &mSeparatorColour}};
    for (const auto& [name, colour] : colours)
        if (const auto read = AColour::ReadOptionalColourAttribute(&node, name, style, shared))
            *colour = *read;
    // This colour belongs to a child component rather than to a member, so it is applied and
    // repainted at once.
    if (const auto line = AColour::ReadOptionalColourAttribute(&node, "dragging-line-color", style, shared)) {
        mDraggingLine->Background().SetColour(*line);
        mDraggingLine->repaint();
    }
}

void UserPresetsViewBase::ReadSizes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    // The cast cuts the fraction off: an expression worth 60.9 gives 60.
    if (const auto height = GetStyledNumberAttribute(&node, "item-h", style, shared.numericConstants))
        mItemHeight = static_cast<int>(*height);
    mItemCornerSize = XMLUtils::GetBoundedFloatAttribute(&node, style, "item-rounded-corners-size",
                                                         mItemCornerSize, FLT_MAX, shared.numericConstants);
    mItemSpacing = XMLUtils::GetBoundedFloatAttribute(&node, style, "item-spacing", mItemSpacing, FLT_MAX,
                                                      shared.numericConstants);
}

void UserPresetsViewBase::AddItem(std::unique_ptr<Button> item)
{
    StyleItem(*item);
    addAndMakeVisible(*item);
    item->AddListener(this);
    item->setWantsKeyboardFocus(true);
    // The move leaves the pointer empty, so everything that uses the item comes before it.
    mItems.push_back(std::move(item));
    mIsEmpty(0);
}

void UserPresetsViewBase::StyleItem(Button& item) const
{
    // Set only when it differs, which spares an item that already agrees with the view.
    if (item.Text().GetJustification() != Text().GetJustification())
        item.Text().SetJustification(Text().GetJustification());
    item.SetBackgroundColourActive(mItemActiveColour);
    // A fully transparent text colour counts as not given, and the item keeps its own.
    if (Text().GetTextColour().getAlpha() != 0)
        item.SetTextColourInactive(Text().GetTextColour());
    item.SetBackgroundColourHover(IsUnsetHoverColour(mItemHoverColour) ? juce::Colour(ButtonColours::kUnset)
                                                                       : mItemHoverColour);
    item.Background().SetColour(Background().GetColour());
    item.SetBackgroundColourInactive(Background().GetColour());
    // A text colour of 0 is one the view was not given: the item keeps its caption colour.
    const auto orUnset = [](juce::Colour colour) {
        return colour.getARGB() == 0 ? juce::Colour(ButtonColours::kUnset) : colour;
    };
    item.SetTextColourHover(orUnset(mTextColourHover));
    item.SetTextColourActive(orUnset(mTextColourActive));
    // The scale is taken at the moment of adding. A corner size of 0 leaves the item's own corners
    // alone.
    if (mItemCornerSize > 0.0f)
        item.SetRoundedCornersSize(mItemCornerSize * GetScaleFactor());
    PlaceItemText(item);
    item.setVisible(true);
}

void UserPresetsViewBase::PlaceItemText(Button& item) const
{
    // An item that has not been laid out may still be 0 wide; with an inset of 10 its text would
    // get a width of -10 without the lower bound of 0.
    const float inset = Text().GetBounds().getX();
    item.Text().SetRelativeBounds(
        {inset, 0.0f, std::max(0.0f, item.getWidth() - inset), static_cast<float>(item.getHeight())});
}

void UserPresetsViewBase::ShowDraggingLine(int y)
{
    // std::clamp needs a lower bound that is not above the upper one, hence the inner maximum for
    // a list less than 3 pixels high. In a list of 200 the top is at most 197: y 50 gives 49, y
    // 10000 gives 197 and y -5 gives 0.
    const int top = std::clamp(y - 1, 0, std::max(0, getHeight() - kDraggingLineHeight));
    mDraggingLine->setBounds(0, top, getWidth(), kDraggingLineHeight);
    mDraggingLine->setVisible(true);
    // Items added after the constructor lie above the line, so it is raised each time; false keeps
    // it from being activated.
    mDraggingLine->toFront(false);
}

void UserPresetsViewBase::HideDraggingLine()
{
    mDraggingLine->setVisible(false);
}

void UserPresetsViewBase::ClearItems()
{
    // With no item held, an item kept earlier goes back into the list, so that DeleteItems
    // detaches and destroys it with the rest. With one held and none kept yet, that item is taken
    // out of the list first.
    if (FindItemHeldByMouse() == nullptr) {
        if (mKeptItem)
            mItems.push_back(std::move(mKeptItem));
    } else if (!mKeptItem) {
        KeepHeldItem();
    }
    DeleteItems();
    mSelection.clear();
    mFocusIndex = -1;
    repaint();
    // Emitted even if the list was empty before, so a slot can get 1 twice in a row.
    mIsEmpty(1);
}

void UserPresetsViewBase::KeepHeldItem()
{
    const int index = IndexOfItem(FindItemHeldByMouse());
    // Covers a null item as well, for which IndexOfItem answers -1.
    if (index < 0)
        return;
    mKeptItem = std::move(mItems[static_cast<std::size_t>(index)]);
    // The moved-from slot holds null and has to go, because DeleteItems dereferences each entry.
    mItems.erase(mItems.begin() + index);
    // The item is hidden but stays a child of the view, and without its listener its clicks no
    // longer reach the list.
    mKeptItem->setVisible(false);
    mKeptItem->RemoveListener(this);
}

void UserPresetsViewBase::DeleteItems()
{
    // Listener and parent are undone while the buttons still exist; clearing the vector then
    // destroys them.
    for (const auto& item : mItems) {
        item->RemoveListener(this);
        removeChildComponent(item.get());
    }
    mItems.clear();
}

// The item a held button was pressed on ("dragging" is JUCE's word for a pressed source): while a
// button is down JUCE sends its events to the component it was pressed on, wherever the pointer has
// moved since (during a drag of presets, over another list).
Button* UserPresetsViewBase::FindItemHeldByMouse()
{
    for (const juce::MouseInputSource& source : juce::Desktop::getInstance().getMouseSources()) {
        if (!source.isDragging())
            continue;
        // The component under the mouse may be a part inside the button, so the search climbs
        // through the parents until one of them is an item.
        for (const juce::Component* c = source.getComponentUnderMouse(); c != nullptr;
             c = c->getParentComponent())
            if (const int index = IndexOfItem(c); index >= 0)
                return mItems[static_cast<std::size_t>(index)].get();
    }
    return nullptr;
}

int UserPresetsViewBase::IndexOfItem(const juce::Component* component) const
{
    const auto found = std::find_if(mItems.begin(), mItems.end(),
                                    [component](const auto& item) { return item.get() == component; });
    return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
}

void UserPresetsViewBase::RefreshItemStates()
{
    // IsItemHighlighted is virtual, so a derived list can highlight by another rule and still use
    // this loop.
    for (std::size_t i = 0; i < mItems.size(); ++i)
        mItems[i]->SetToggleState(IsItemHighlighted(static_cast<int>(i)));
}

bool UserPresetsViewBase::IsItemHighlighted(int index) const
{
    return mSelection.contains(index);
}

int UserPresetsViewBase::GetScaledItemHeight() const
{
    return static_cast<int>(static_cast<float>(mItemHeight) * GetScaleFactor());
}

int UserPresetsViewBase::GetScaledItemSpacing() const
{
    // The spacing stays a float until it is scaled: 1.5 at scale 2 gives 3, where truncating first
    // would give 2.
    return static_cast<int>(mItemSpacing * GetScaleFactor());
}

int UserPresetsViewBase::GetSeparatorThickness() const
{
    return std::max(1, static_cast<int>(GetScaleFactor()));
}

int UserPresetsViewBase::LayOutItemsVertically()
{
    const int height = GetScaledItemHeight();
    int y = 0;
    // A flag rather than the index, because hidden items are skipped and the first visible one may
    // stand anywhere. Two items of height 10 with spacing 4 get the tops 0 and 14, and the answer
    // is 24, with no spacing after the last.
    bool first = true;
    for (const auto& item : mItems) {
        if (!item->isVisible())
            continue;
        if (!first)
            y += GetScaledItemSpacing();
        first = false;
        item->setBounds(0, y, getWidth(), height);
        // The text width depends on the item's width, so it is placed again after each change of
        // bounds.
        PlaceItemText(*item);
        y += height;
    }
    return y;
}

void UserPresetsViewBase::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mMinimumHeightComponent =
        mMinimumHeightComponentName.empty() ? nullptr : shared.FindComponent(mMinimumHeightComponentName);
    PopupsHelper::Init(shared);
}

void UserPresetsViewBase::DrawOverlay(juce::Graphics& g)
{
    SmartComponent::DrawOverlay(g);
    if (!mShowSeparators)
        return;
    const int thickness = GetSeparatorThickness();
    g.setColour(mSeparatorColour);
    // The separator covers the lowest rows of the item itself, not the spacing below: an item with
    // its bottom at 40 and a thickness of 1 has row 39 filled.
    for (const auto& item : mItems)
        if (item->isVisible())
            g.fillRect(0, item->getBottom() - thickness, getWidth(), thickness);
}

}  // namespace Velmara::JuceVelmaraLib
