/*
 * Turns a declared template item into the rows of a column and passes pointer events on those rows
 * to the browser. A copy arrives with its attributes from CreateCopy, SetUpFromTemplate then
 * places it and hands over the template's look and icon templates, and CreateIcons clones the
 * icons from these. The list and index given to a row decide its place and let a click name its
 * column and row to the browser. The toggle state is what is drawn and mSelected is the actual
 * choice; a pre-selected row can differ in the two.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBColumnLayout.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/RecordedAttributeCopy.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace MCBItemBase {

MCBBox BoxOf(juce::Rectangle<int> bounds)
{
    return {bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight()};
}

bool SoundDesignModeOn()
{
    // Asked at each use and not kept in the item, so rows made after a mode change follow the new
    // mode.
    return ReadDeveloperModeFiles().soundDesignMode;
}

}  // namespace MCBItemBase

using namespace MCBItemBase;

IMCBBrowserItem::IMCBBrowserItem(const std::string& name, const std::string& text)
    : Button(name, true), ISmartComponentListener(name), mText(text)
{}

IMCBBrowserItem::~IMCBBrowserItem()
{
    // Undoes the AddListener of CreateIcons, so the icon keeps no pointer to a listener that is
    // being destroyed.
    if (mDeleteIcon != nullptr)
        mDeleteIcon->RemoveListener(this);
}

std::unique_ptr<IMCBBrowserItem> IMCBBrowserItem::CreateCopy(const std::string& text) const
{
    // The record serves this single copy; a caller making many rows passes one record to the other
    // overload instead.
    RecordedAttributeCopy attributes;
    return CreateCopy(text, attributes);
}

void IMCBBrowserItem::SetSelected(bool selected)
{
    SetToggleState(selected);
    mSelected = selected;
}

// The source must be the template and not this row: state 1 overwrites the row's active colours,
// and states 2 and 3 take the normal ones back from the source. State 0 leaves the active colours
// as they are and only switches the row off.
void IMCBBrowserItem::SetVisualState(const IMCBBrowserItem& source, int state)
{
    if (mSubMenuIcon != nullptr)
        mSubMenuIcon->setVisible(false);
    if (state == 0) {
        SetSelected(false);
    } else if (state == 1) {
        // Without any pre-selected colour the row keeps its toggle state and glyph; only the
        // sub-menu icon, hidden above, has changed.
        if (!source.mHasPreSelectedColours)
            return;
        // Each colour counts by itself: with a text and a background colour but no border colour,
        // the row keeps its present active border.
        if (ButtonColours::IsSet(source.mPreSelectedText))
            SetTextColourActive(source.mPreSelectedText);
        if (ButtonColours::IsSet(source.mPreSelectedBackground))
            SetBackgroundColourActive(source.mPreSelectedBackground);
        if (ButtonColours::IsSet(source.mPreSelectedBorder))
            SetBorderColourActive(source.mPreSelectedBorder);
        if (mSubMenuIcon != nullptr)
            mSubMenuIcon->setVisible(true);
        // Sets the toggle state alone and not SetSelected, so IsSelected stays false for a row
        // that is merely pre-selected.
        SetToggleState(true);
        // The pre-selected colours, but the glyph of an entry that is not chosen.
        if (!mSelected)
            ShowStateGlyph(false);
    } else if (state == 2 || state == 3) {
        SetTextColourActive(source.GetColours().textActive);
        SetBackgroundColourActive(source.GetColours().backgroundActive);
        SetBorderColourActive(source.GetColours().borderActive);
        // State 2 hides the icon again and state 3 shows it, since 3 also stands for a
        // pre-selected row.
        if (mSubMenuIcon != nullptr)
            mSubMenuIcon->setVisible(state == 3);
        SetSelected(true);
        // A pre-selected entry chosen without leaving the on state takes the on glyph back.
        ShowStateGlyph(true);
    }
}

bool IMCBBrowserItem::MayDelete() const
{
    // The developer-mode files matter only for a protected row; an unprotected one is answered
    // without reading them.
    return !mProtected || SoundDesignModeOn();
}

// Needs the icon templates, which a copy gets in CopyAppearance. A leaf ends up with no sub-menu
// icon and a row that may not be deleted with no delete icon, so the other methods test both
// pointers for null.
void IMCBBrowserItem::CreateIcons(const IMCBBrowserItem&, bool isLeaf, bool isDeletable)
{
    if (mSubMenuIconTemplate != nullptr && !isLeaf)
        mSubMenuIcon = CloneIcon("_SubMenuIcon", *mSubMenuIconTemplate);
    if (mDeleteIconTemplate != nullptr && isDeletable && MayDelete()) {
        mDeleteIcon = CloneIcon("_DeleteIcon", *mDeleteIconTemplate);
        mDeleteIcon->AddListener(this);
    }
    PlaceIcons(GetScaleFactor());
}

DeclarativeUI::SmartComponent* IMCBBrowserItem::CloneIcon(const std::string& suffix,
                                                          const DeclarativeUI::SmartComponent& source)
{
    auto icon = std::make_unique<DeclarativeUI::SmartComponent>(GetName() + suffix);
    icon->setBounds(source.getBounds());
    icon->CopyLookFrom(source);
    // The template's own visibility comes with its attributes: a copy starts hidden all the same.
    icon->setVisible(false);
    // The icon becomes a child component first; the move below then gives its ownership to the
    // item, which keeps the returned plain pointer valid.
    addChildComponent(*icon, -1);
    return AddOwnedChild(std::move(icon));
}

void IMCBBrowserItem::PlaceIcons(float scale)
{
    const std::pair<DeclarativeUI::SmartComponent*, DeclarativeUI::SmartComponent*> icons[] = {
        {mSubMenuIcon, mSubMenuIconTemplate}, {mDeleteIcon, mDeleteIconTemplate}};
    for (const auto& [icon, source] : icons)
        if (icon != nullptr && source != nullptr) {
            // Starts from the template's declared bounds and not from the icon's present ones, so
            // placing the icons again does not scale them twice.
            const MCBBox box = ScaleIcon(BoxOf(source->GetDeclaredBounds()), scale);
            icon->setBounds(box.x, box.y, box.w, box.h);
            StoreRelativeBoundsInParent(*icon);
        }
}

void IMCBBrowserItem::ReadItemAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mListNames.clear();
    // Constants are resolved before the split, so one constant may hold several names: "L0;L1"
    // gives the two columns L0 and L1.
    stlutils::split(mListNames, false,
                    shared.ResolveConstants(GetStyledStringAttribute(&node, "list-names", style, "")), ";");
    if (mListNames.empty())
        LOG_WARNING("GUI",
                    "Mandatory attribute list-names not found or is empty for component : ", GetName());
    mToggleAttributes = GetToggleAttribute(node, shared);
    SetToggleAttributes(mToggleAttributes);
    // An absent attribute gives the kUnset marker, which SetVisualState reads as "leave this
    // colour alone".
    const auto colour = [&](std::string_view name) {
        const XmlAttribute* attribute = FindStyledAttribute(style, &node, name);
        return attribute != nullptr ? AColour::ColourFromXmlAttribute(attribute, shared)
                                    : juce::Colour(ButtonColours::kUnset);
    };
    mPreSelectedText = colour("text-color-pre-selected");
    mPreSelectedBackground = colour("bg-color-pre-selected");
    mPreSelectedBorder = colour("border-color-pre-selected");
    mHasPreSelectedColours = ButtonColours::IsSet(mPreSelectedText) ||
                             ButtonColours::IsSet(mPreSelectedBackground) ||
                             ButtonColours::IsSet(mPreSelectedBorder);
}

void IMCBBrowserItem::SetUpFromTemplate(const IMCBBrowserItem& source, int index, int gapX, int gapY)
{
    // The attribute values came with CreateCopy, from the same template.
    CopyAppearance(source);
    // The list has to be set before this call for a list with several items per row; without one
    // the item is placed as in a single column.
    const int columns = mList != nullptr ? mList->GetNumberOfColumns() : 1;
    // With 100 x 20 items, two columns and a gap of 4 below each row, index 2 lands at (0, 24) and
    // index 3 at (100, 24).
    const MCBBox box = PlaceItem(BoxOf(source.getBounds()), GetScaleFactor(), index, columns, gapX, gapY);
    setBounds(box.x, box.y, box.w, box.h);
    // Index 3 of the template "Row" is named "Row_3"; -1 keeps "Row".
    const std::string name = index == -1 ? source.GetName() : source.GetName() + "_" + std::to_string(index);
    SetAttributeValue("title", AttributeValue(name));
}

void IMCBBrowserItem::CopyAppearance(const IMCBBrowserItem& source)
{
    mToggleAttributes = source.mToggleAttributes;
    // The toggle record holds no off-state border: the one copied with the attributes stays.
    const juce::Colour border = Border().GetColour();
    SetToggleAttributes(mToggleAttributes);
    Border().SetColour(border);
    mHasPreSelectedColours = source.mHasPreSelectedColours;
    mPreSelectedText = source.mPreSelectedText;
    mPreSelectedBackground = source.mPreSelectedBackground;
    mPreSelectedBorder = source.mPreSelectedBorder;
    mListNames = source.mListNames;
    // Calls Button's version directly: the override would search this copy's children for icon
    // templates, which are taken from the source just below.
    Button::UpdateAfterChildrenLoading();
    mSubMenuIconTemplate = source.mSubMenuIconTemplate;
    mDeleteIconTemplate = source.mDeleteIconTemplate;
}

void IMCBBrowserItem::UpdateAfterChildrenLoading()
{
    // A pointer taken over from the template is kept; a search on a copy could come upon its own
    // cloned icon, which has the same name suffix.
    if (mSubMenuIconTemplate == nullptr)
        mSubMenuIconTemplate = FindOwnedChild(GetName() + "_SubMenuIcon");
    if (mDeleteIconTemplate == nullptr)
        mDeleteIconTemplate = FindOwnedChild(GetName() + "_DeleteIcon");
    Button::UpdateAfterChildrenLoading();
}

void IMCBBrowserItem::mouseEnter(const juce::MouseEvent& e)
{
    // The mode is asked again here, so an icon made in sound-design mode is not shown on a
    // protected row once the mode is off.
    if (mDeleteIcon != nullptr && MayDelete())
        mDeleteIcon->setVisible(true);
    // The row covers the column, so the event is passed on in the column's coordinates.
    if (mList != nullptr)
        mList->mouseEnter(e.getEventRelativeTo(mList));
    Button::mouseEnter(e);
}

void IMCBBrowserItem::mouseExit(const juce::MouseEvent& e)
{
    if (mDeleteIcon != nullptr) {
        const juce::Point<int> at = e.getEventRelativeTo(this).getPosition();
        // Moving onto the icon counts as staying in the row, so Button is not told of an exit.
        // With the icon at (80, 2, 16, 16), a pointer at (85, 5) returns here and one at (110, 7)
        // hides the icon.
        if (mDeleteIcon->getBounds().contains(at))
            return;
        mDeleteIcon->setVisible(false);
    }
    Button::mouseExit(e);
}

void IMCBBrowserItem::mouseDown(const juce::MouseEvent& e)
{
    // The second press of a double click has a click count of 2 and is dropped, or it would change
    // the toggle state again.
    if (e.getNumberOfClicks() < 2)
        Button::mouseDown(e);
}

void IMCBBrowserItem::mouseUp(const juce::MouseEvent& e)
{
    DeclarativeUI::SmartComponent::mouseUp(e);
    if (e.getNumberOfClicks() > 1 || mList == nullptr)
        return;
    // The row looks chosen at once; the browser makes the choice when the posted call runs.
    SetToggleState(true);
    // The call holds the browser safely: the row may be rebuilt before it runs.
    juce::Component::SafePointer<IMCBBrowser> browser(mList->GetOwner());
    // Column and row are copied as numbers because neither the list nor this row is certain to
    // exist when the call runs.
    const int column = mList->GetIndex();
    const int row = mIndex;
    juce::MessageManager::callAsync([browser, column, row] {
        if (browser == nullptr)
            return;
        try {
            browser->ItemClicked(column, row);
        } catch (const std::exception& error) {
            // A column the browser cannot make (no list template): the click opens nothing.
            LOG_ERROR("gui", browser->GetName(), " : ", error.what());
        }
    });
}

void IMCBBrowserItem::mouseDoubleClick(const juce::MouseEvent&)
{
    if (mList != nullptr && mList->GetOwner() != nullptr)
        mList->GetOwner()->ValidateSelection(true);
}

void IMCBBrowserItem::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // A release after a drag is no click, so pulling the pointer away from the icon cancels the
    // removal.
    if (component != mDeleteIcon || mDeleteIcon == nullptr || e.mouseWasDraggedSinceMouseDown())
        return;
    // The node is looked up at the moment of the click; RequestRemoveItem does nothing for null.
    if (IMCBBrowser* browser = mList != nullptr ? mList->GetOwner() : nullptr)
        browser->RequestRemoveItem(browser->FindNode(mList->GetIndex(), mIndex));
}

void IMCBBrowserItem::MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    // The null test matters for a row without a delete icon, where a null component would
    // otherwise compare equal.
    if (component == nullptr || component != mDeleteIcon)
        return;
    mOnDeleteIcon = true;
    if (isShowing())
        repaint();
}

void IMCBBrowserItem::MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    if (component == nullptr || component != mDeleteIcon)
        return;
    // Cleared before mouseExit below, so that IsHovered no longer answers for the icon while the
    // exit is handled.
    mOnDeleteIcon = false;
    if (isShowing())
        repaint();
    mouseExit(e);
}

bool IMCBBrowserItem::IsHovered() const
{
    // The icon is a child component, so Button alone would see the pointer leave the row when it
    // enters the icon.
    return mOnDeleteIcon || Button::IsHovered();
}

}  // namespace Velmara::JuceVelmaraLib
