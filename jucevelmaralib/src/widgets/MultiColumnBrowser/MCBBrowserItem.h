#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

struct MCBItemConversions;

// The row of a multi-column browser (element "MCBBrowsertextitem"): a toggle button showing the
// file-name part of its node's name. Attributes: those of IMCBBrowserItem and of "button", and
// - "image-is-background" (false) with "image-folder" and "image-extension": the state images of
//   a row are "<image folder>/<base name>_<state><extension>", the base name being the entry's
//   key (its name in lower case) or the image name the conversion file gives it;
// - "icon-folder": a child "<name>_ItemIcon" is copied into each row showing the SVG icon
//   "<icon folder>/<icon name>.svg", tinted like the child in the row's state; the icon name is
//   the conversion file's, else "velmara" for factory content with "use-default-factory-icon"
//   (true), else the key. A child "<name>_SelectedIcon" takes its place on the selected row;
// - "item-conversion-file": lines "<entry name>;<image name>;<icon name>", read once.
// A "\" in these values is a separator like "/".
class MCBBrowserItem : public IMCBBrowserItem {
public:
    MCBBrowserItem(const std::string& name, const std::string& text);
    ~MCBBrowserItem() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // A copy with this item's attributes, icon templates and conversion entries.
    std::unique_ptr<IMCBBrowserItem> CreateCopy(const std::string& text,
                                                RecordedAttributeCopy& attributes) const override;
    using IMCBBrowserItem::CreateCopy;
    // The part after the last "/" or "\" (the whole text without one).
    void SetText(const std::string& text) override;
    using IMCBBrowserItem::SetText;
    // The selected icon shows exactly while selected, the item icon (when both exist) while not.
    void SetSelected(bool selected) override;
    // The on state always draws the row's text; the off state as the declared item says
    // ("text-display").
    void SetToggleState(bool on) override;
    // Tints the item icon like its template in that state, then the base's looks.
    void SetVisualState(const IMCBBrowserItem& source, int state) override;
    // The base's icons, then the row's state images and its own selected and item icons.
    void CreateIcons(const IMCBBrowserItem& source, bool isLeaf, bool isDeletable) override;
    void ReadItemAttributes(const XmlNode& node, DeclarativeUI::SShared& shared) override;
    // "img-pre-selected" while toggled on but not selected, else the button's choice.
    std::string GetStateImage(bool on) const override;

    // Finds the icon templates and reads the conversion file.
    void UpdateAfterChildrenLoading() override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    // The table "MCBBrowsertextitem": "button"'s with the six attributes above.
    const AttributeTable& GetAttributesTable() const override;

    DeclarativeUI::SmartComponent* GetItemIcon() const { return mItemIcon; }
    DeclarativeUI::SmartComponent* GetSelectedIcon() const { return mSelectedIcon; }

private:
    void SetStateImages(const std::string& key);
    void CreateSelectedIcon(DeclarativeUI::SmartComponent& source);
    void CreateItemIcon(DeclarativeUI::SmartComponent& source, const std::string& key);
    std::string IconName(const std::string& key) const;

    std::string mImageFolder;
    std::string mImageExtension;
    bool mImageIsBackground = false;
    DeclarativeUI::SmartComponent* mSelectedIcon = nullptr;
    DeclarativeUI::SmartComponent* mSelectedIconTemplate = nullptr;
    std::string mIconFolder;
    DeclarativeUI::SmartComponent* mItemIcon = nullptr;
    DeclarativeUI::SmartComponent* mItemIconTemplate = nullptr;
    std::string mConversionFile;
    // Shared with the copies: read once, never changed.
    std::shared_ptr<const MCBItemConversions> mConversions;
    bool mUseDefaultFactoryIcon = true;
    bool mOffStateShowsText = true;
};

}  // namespace Velmara::JuceVelmaraLib
