#pragma once

#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class MCBBrowserListContainer;
class RecordedAttributeCopy;

// The base of a multi-column browser's rows: a toggle button showing one node. A click asks the
// browser (later, on the message loop) to choose the row, a double click to validate the choice;
// a click on the delete icon asks it to remove the node. The declared item is a template ("list-names"
// names the columns it serves, "text-color-pre-selected", "bg-color-pre-selected" and
// "border-color-pre-selected" the pre-selected look, and its children "<name>_SubMenuIcon" and
// "<name>_DeleteIcon" the icons) that the columns copy for every row.
class IMCBBrowserItem : public Button, public DeclarativeUI::ISmartComponentListener {
public:
    IMCBBrowserItem(const std::string& name, const std::string& text);
    ~IMCBBrowserItem() override;

    // A new item of the same kind copying this one, showing the text.
    std::unique_ptr<IMCBBrowserItem> CreateCopy(const std::string& text) const;
    // The same for one of many copies made in a row: the attributes through the record of the
    // first one (which this item must not change meanwhile).
    virtual std::unique_ptr<IMCBBrowserItem> CreateCopy(const std::string& text,
                                                        RecordedAttributeCopy& attributes) const = 0;
    // Shows the entry's text.
    using Button::SetText;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetSelected(bool selected);
    // 0 plain, 1 pre-selected, 2 selected, 3 selected and pre-selected; above 3 only hides the
    // sub-menu icon.
    virtual void SetVisualState(const IMCBBrowserItem& source, int state);
    // The sub-menu icon for a folder, and the delete icon for a deletable entry that is not
    // protected (or in sound-design mode).
    virtual void CreateIcons(const IMCBBrowserItem& source, bool isLeaf, bool isDeletable);
    // Reads "list-names", the toggle attributes and the pre-selected colours.
    virtual void ReadItemAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);

    // Placed for its row in the column and dressed like the template; named after it (with
    // "_<index>" unless the index is -1).
    void SetUpFromTemplate(const IMCBBrowserItem& source, int index, int gapX, int gapY);

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared&) override {}
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress&) override { return false; }
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // The pointer on the delete icon keeps the item hovered; leaving the icon leaves the item too
    // (the icon hides) unless the pointer went back onto the icon.
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    bool IsHovered() const override;

    void SetListContainer(MCBBrowserListContainer* list) { mList = list; }
    MCBBrowserListContainer* GetListContainer() const { return mList; }
    void SetIndex(int index) { mIndex = index; }
    int GetIndex() const { return mIndex; }
    void SetProtected(bool isProtected) { mProtected = isProtected; }
    bool IsProtected() const { return mProtected; }
    bool IsSelected() const { return mSelected; }
    const std::string& GetItemText() const { return mText; }
    const std::vector<std::string>& GetListNames() const { return mListNames; }
    DeclarativeUI::SmartComponent* GetSubMenuIcon() const { return mSubMenuIcon; }
    DeclarativeUI::SmartComponent* GetDeleteIcon() const { return mDeleteIcon; }

protected:
    // A hidden copy of the icon template named "<item name><suffix>", owned by the item.
    DeclarativeUI::SmartComponent* CloneIcon(const std::string& suffix,
                                             const DeclarativeUI::SmartComponent& source);

    std::string mText;

private:
    void CopyAppearance(const IMCBBrowserItem& source);
    void PlaceIcons(float scale);
    bool MayDelete() const;

    int mIndex = -1;
    MCBBrowserListContainer* mList = nullptr;
    bool mSelected = false;
    bool mProtected = true;
    bool mOnDeleteIcon = false;
    DeclarativeUI::SmartComponent* mSubMenuIcon = nullptr;
    DeclarativeUI::SmartComponent* mDeleteIcon = nullptr;
    DeclarativeUI::SmartComponent* mSubMenuIconTemplate = nullptr;
    DeclarativeUI::SmartComponent* mDeleteIconTemplate = nullptr;
    ButtonToggleAttributes mToggleAttributes;
    bool mHasPreSelectedColours = false;
    juce::Colour mPreSelectedText{ButtonColours::kUnset};
    juce::Colour mPreSelectedBackground{ButtonColours::kUnset};
    juce::Colour mPreSelectedBorder{ButtonColours::kUnset};
    std::vector<std::string> mListNames;
};

}  // namespace Velmara::JuceVelmaraLib
