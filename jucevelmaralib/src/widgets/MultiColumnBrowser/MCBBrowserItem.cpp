/*
 * Builds the rows of a multi-column browser from one item declared in GUI XML and gives each row
 * the images and icons of its entry. The declared item reads its attributes, then, after its
 * children are loaded, finds its two icon children and reads the conversion entries. CreateCopy
 * hands these on, so that a copy can make icons of its own in CreateIcons, where the entry's key
 * picks the file names. From then on selection swaps the two icons, toggling decides whether the
 * text is drawn, and visual states and pointer events retint the item icon or mark it hovered.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserItem.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"
#include "jucevelmaralib/src/Browser/MCBItemConversionFile.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <boost/any.hpp>

#include <functional>

namespace Velmara::JuceVelmaraLib {

namespace MCBTextItem {

using DeclarativeUI::SmartComponent;

// A state image of a row: the file "<prefix><suffix><extension>", else the fallback's.
struct StateImage {
    const char* attribute;
    const char* suffix;
    const char* fallback = nullptr;
};

// A fallback is tried once and not followed further: a missing "hover_on" file leads to "on" and
// stops there. The designators must keep the order of the members.
constexpr StateImage kStateImages[] = {
    {.attribute = "img-off", .suffix = "off"},
    {.attribute = "img-hover-off", .suffix = "hover_off", .fallback = "off"},
    {.attribute = "img-on", .suffix = "on"},
    {.attribute = "img-hover-on", .suffix = "hover_on", .fallback = "on"},
    {.attribute = "img-pre-selected", .suffix = "pre_selected", .fallback = "on"},
};

// The name below the folder, "/" between them; the name alone without a folder.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    std::string path = BrowserContentFiles::WithForwardSlashes(folder);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    const std::string file = BrowserContentFiles::WithForwardSlashes(name);
    // The test is on the folder as given, not on the trimmed path: the folder "/" trims to nothing
    // yet must still give "/name". "C:\gui\img\" with "a_" gives "C:/gui/img/a_".
    return folder.empty() ? file : path + "/" + file;
}

using NameMap = std::unordered_map<std::string, std::string>;

// The name the conversion entries give the key; null without one.
const std::string* Mapped(const MCBItemConversions* conversions, NameMap MCBItemConversions::*names,
                          const std::string& key)
{
    // The result points into the map, so it is valid only while the conversions live. The member
    // pointer lets one lookup serve both image and icon names.
    if (conversions == nullptr)
        return nullptr;
    const auto found = (conversions->*names).find(key);
    return found != (conversions->*names).end() ? &found->second : nullptr;
}

// The colour that tints an icon in a row state: 1 the hover look's, 2 and 3 a button's
// "text-color-active" (when set), any other the normal look's.
juce::Colour Tint(SmartComponent& source, int state)
{
    if (state == 1)
        return source.HoverDrawable().Text().GetTextColour();
    const auto* button = dynamic_cast<const Button*>(&source);
    if ((state == 2 || state == 3) && button != nullptr &&
        ButtonColours::IsSet(button->GetColours().textActive))
        return button->GetColours().textActive;
    return source.Text().GetTextColour();
}

// Shows the component hovered, or not, whatever the pointer does (its mouse-hover simulation).
void MarkHovered(SmartComponent& component, bool hovered)
{
    DeclarativeUI::SignalSlotEntry entry;
    // A component without this slot is left as it is. The stored value must be exactly a
    // std::function<void(int)>, since any_cast throws on another type.
    if (component.GetSlot(entry, "SimulateMouseHover"))
        boost::any_cast<std::function<void(int)>>(entry.value)(hovered ? 1 : 0);
}

}  // namespace MCBTextItem

using namespace MCBTextItem;

MCBBrowserItem::MCBBrowserItem(const std::string& name, const std::string& text) : IMCBBrowserItem(name, text)
{}

MCBBrowserItem::~MCBBrowserItem() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> MCBBrowserItem::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto item = std::make_unique<MCBBrowserItem>(creation.title, "Declared_Template");
    item->ReadItemAttributes(creation.node, creation.shared);
    return item;
}

const AttributesHolder::AttributeTable& MCBBrowserItem::GetAttributesTable() const
{
    // Built on the first call, by whichever item makes it, and shared by all later calls. The
    // entries added here are member pointers, not addresses inside that first item, so they fit
    // every item.
    static const AttributeTable table = [this] {
        AttributeTable built = BuildAttributesTable("MCBBrowsertextitem");
        built.AddStringMemberAttribute("image-folder", &MCBBrowserItem::mImageFolder)
            .AddStringMemberAttribute("image-extension", &MCBBrowserItem::mImageExtension)
            .AddBoolMemberAttribute("image-is-background", &MCBBrowserItem::mImageIsBackground, false)
            .AddStringMemberAttribute("icon-folder", &MCBBrowserItem::mIconFolder)
            .AddStringMemberAttribute("item-conversion-file", &MCBBrowserItem::mConversionFile)
            .AddBoolMemberAttribute("use-default-factory-icon", &MCBBrowserItem::mUseDefaultFactoryIcon,
                                    true);
        return built;
    }();
    return table;
}

void MCBBrowserItem::ReadItemAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    IMCBBrowserItem::ReadItemAttributes(node, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto text = [&](const char* name, bool resolved) {
        const std::string value = GetStyledStringAttribute(&node, name, style, "");
        return resolved && !value.empty() ? shared.ResolveConstants(value) : value;
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&node, style, name, fallback, shared.numericConstants);
    };
    mImageFolder = text("image-folder", true);
    mImageExtension = text("image-extension", false);
    mImageIsBackground = flag("image-is-background", false);
    mIconFolder = text("icon-folder", true);
    mConversionFile = text("item-conversion-file", true);
    mUseDefaultFactoryIcon = flag("use-default-factory-icon", true);
}

// The child names start with the item's own name: "Row" looks for "Row_ItemIcon" and
// "Row_SelectedIcon". The text display is noted now, as declared, because SetToggleState
// overwrites it later.
void MCBBrowserItem::UpdateAfterChildrenLoading()
{
    mItemIconTemplate = FindOwnedChild(GetName() + "_ItemIcon");
    mSelectedIconTemplate = FindOwnedChild(GetName() + "_SelectedIcon");
    mOffStateShowsText = GetTextDisplay();
    if (!mConversionFile.empty())
        mConversions = std::make_shared<const MCBItemConversions>(
            ReadItemConversionFile(LocateItemConversionFile(mConversionFile, SharedFolderOrNone())));
    IMCBBrowserItem::UpdateAfterChildrenLoading();
}

std::unique_ptr<IMCBBrowserItem> MCBBrowserItem::CreateCopy(const std::string& text,
                                                            RecordedAttributeCopy& attributes) const
{
    auto copy = std::make_unique<MCBBrowserItem>("tmp", text);
    copy->setBounds(getBounds());
    copy->CopyLookFrom(*this, attributes);
    // The copy borrows the icon templates as raw pointers, so they must outlive its use of them.
    // The loading step is not run for it here, so the text flag is handed over as well; the
    // current display would not do, since a row that is on shows its text whatever was declared.
    copy->mSelectedIconTemplate = mSelectedIconTemplate;
    copy->mItemIconTemplate = mItemIconTemplate;
    copy->mConversions = mConversions;
    copy->mOffStateShowsText = mOffStateShowsText;
    return copy;
}

void MCBBrowserItem::SetText(const std::string& text)
{
    const std::size_t slash = text.find_last_of("/\\");
    DeclarativeUI::SmartComponent::SetText(slash == std::string::npos ? text : text.substr(slash + 1));
    UpdateLabelLayout();
}

void MCBBrowserItem::CreateIcons(const IMCBBrowserItem& source, bool isLeaf, bool isDeletable)
{
    IMCBBrowserItem::CreateIcons(source, isLeaf, isDeletable);
    const std::string key = MCBItemKey(mText);
    if (mImageIsBackground && !mImageFolder.empty())
        SetStateImages(key);
    // A source of another row type gives null and adds no icons here. The selected icon has to be
    // made first, since CreateItemIcon checks for it when it sets the item icon's visibility.
    const auto* item = dynamic_cast<const MCBBrowserItem*>(&source);
    if (item != nullptr && item->mSelectedIconTemplate != nullptr)
        CreateSelectedIcon(*item->mSelectedIconTemplate);
    if (item != nullptr && item->mItemIconTemplate != nullptr)
        CreateItemIcon(*item->mItemIconTemplate, key);
}

void MCBBrowserItem::SetStateImages(const std::string& key)
{
    const std::string* mapped = Mapped(mConversions.get(), &MCBItemConversions::imageNames, key);
    // For the key "grand piano" and the extension ".png", "grand piano_hover_off.png" is tried
    // first and then "grand piano_off.png". The extension has to bring its own dot, as none is
    // added.
    const std::string prefix = JoinPath(mImageFolder, (mapped != nullptr ? *mapped : key) + "_");
    for (const StateImage& image : kStateImages)
        if (!SetImageAttributeFromPath(prefix + image.suffix + mImageExtension, image.attribute) &&
            image.fallback != nullptr)
            SetImageAttributeFromPath(prefix + image.fallback + mImageExtension, image.attribute);
}

void MCBBrowserItem::CreateSelectedIcon(DeclarativeUI::SmartComponent& source)
{
    mSelectedIconTemplate = &source;
    mSelectedIcon = CloneIcon("_SelectedIcon", source);
    mSelectedIcon->setVisible(false);
}

void MCBBrowserItem::CreateItemIcon(DeclarativeUI::SmartComponent& source, const std::string& key)
{
    mItemIconTemplate = &source;
    mItemIcon = CloneIcon("_ItemIcon", source);
    mItemIcon->SetBackgroundImage(JoinPath(mIconFolder, IconName(key) + ".svg"));
    mItemIcon->SetTextColour(source.GetCurrentStateStyle().Text().GetTextColour());
    // With no selected icon to take its place, the item icon stays visible even on a selected row,
    // which agrees with the early return in SetSelected.
    mItemIcon->setVisible(!IsSelected() || mSelectedIcon == nullptr);
}

// A name from the conversion entries wins over the factory icon. With "strings" mapped to "keys"
// the result is "keys"; an unmapped "grand piano" gives "velmara" if protected with the default
// icon enabled, else "grand piano".
std::string MCBBrowserItem::IconName(const std::string& key) const
{
    if (const std::string* mapped = Mapped(mConversions.get(), &MCBItemConversions::iconNames, key))
        return *mapped;
    return mUseDefaultFactoryIcon && IsProtected() ? "velmara" : key;
}

void MCBBrowserItem::SetSelected(bool selected)
{
    IMCBBrowserItem::SetSelected(selected);
    if (mSelectedIcon == nullptr)
        return;
    mSelectedIcon->setVisible(selected);
    if (mItemIcon != nullptr)
        mItemIcon->setVisible(!selected);
}

void MCBBrowserItem::SetToggleState(bool on)
{
    IMCBBrowserItem::SetToggleState(on);
    SetTextDisplay(on || mOffStateShowsText);
    repaint();
}

void MCBBrowserItem::SetVisualState(const IMCBBrowserItem& source, int state)
{
    if (mItemIcon != nullptr && mItemIconTemplate != nullptr)
        mItemIcon->SetTextColour(Tint(*mItemIconTemplate, state));
    IMCBBrowserItem::SetVisualState(source, state);
}

std::string MCBBrowserItem::GetStateImage(bool on) const
{
    // Being on and being selected are separate: a pre-selected row is on without being selected
    // and ends up here.
    if (on && !IsSelected())
        return "img-pre-selected";
    return IMCBBrowserItem::GetStateImage(on);
}

void MCBBrowserItem::mouseEnter(const juce::MouseEvent& e)
{
    IMCBBrowserItem::mouseEnter(e);
    // The icon is a component of its own, so the row passes the hover on to it wherever on the row
    // the pointer is.
    if (mItemIcon != nullptr)
        MarkHovered(*mItemIcon, true);
}

void MCBBrowserItem::mouseExit(const juce::MouseEvent& e)
{
    IMCBBrowserItem::mouseExit(e);
    if (mItemIcon != nullptr)
        MarkHovered(*mItemIcon, false);
}

}  // namespace Velmara::JuceVelmaraLib
