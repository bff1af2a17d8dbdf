#pragma once

#include "jucevelmaralib/src/PresetDatabase/TagsController.h"
#include "jucevelmaralib/src/PresetWidgets/UserPresetsViewBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}
class IPresetDragSource;
class PresetBrowserController;
class TagDetailComponent;

// The tag list of a preset browser page (element "tagslistcomponent"): one TagDetailComponent per
// tag of the browser controller's TagsController, named title + "_Item_" + position. A click shows
// the tag's presets in the browser, presets dropped on a row are tagged, a row's menu renames its
// tag; in edit mode every tag is listed with a switch that shows or hides it in the menus. The
// keyboard focus cycles through the "Liked Sounds Button" (when the GUI has one) and the rows.
// Attributes: those of UserPresetsViewBase, "tag-icon-x" (x of a row's dot before scaling) and
// "switch-color" (a switch that is on).
// Signals: "SelectTag" (display name), "OpenTagsView", "OpenFavoritesView", "OpenAllSoundsView",
// "SetEditButtonText" ("Done" or "Edit"), "HideEditButton". Slots: "ExitTagsMode",
// "ToggleEditMode", "ShouldHideEditButton".
// Follow-up work (rebuilds, the selection step) is posted to the message thread and dropped when
// the list is gone by then.
class TagsListComponent : public UserPresetsViewBase, private TagsController::IView {
public:
    static constexpr const char* kLikedButtonName = "Liked Sounds Button";
    static constexpr const char* kResultListName = "PRL Body";

    TagsListComponent(const std::string& title, PresetBrowserController& browser);
    ~TagsListComponent() override;

    // Without a browser controller behind the builder's preset manager, throws std::runtime_error
    // "The preset Browser Controller hasn't been created yet"; a bad attribute throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // A 100 x 100 transparent image with the colour (RRGGBB) as a disc touching the edges when
    // round, else as a square of side 70 at (15, 15) with corners of radius 10. A malformed colour
    // throws CException.
    static juce::Image CreateTagIcon(const std::string& colour, bool round);

    // Recreates the rows from the tags (when asked), tells the page what the selection shows, and
    // lays the rows out.
    void Rebuild(bool recreate);
    // Selects and focuses the row (-1: the liked button); false outside -1 to the last row.
    bool FocusItem(int index);
    void OpenRenamePopup(TagDetailComponent& row);

    void ActivateItem(int index) override;
    void ShowItemMenu(DeclarativeUI::SmartComponent& item) override;
    bool IsItemHighlighted(int index) const override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    bool UpDownKeyPressed(DeclarativeUI::SmartComponent* component, bool isUp) override;
    void FocusGained(DeclarativeUI::SmartComponent* component) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

    // Sets the drag source's mouse cursor (the copying one while presets hover a row, the normal
    // one after); tests record it instead.
    using CursorSetter = std::function<void(juce::Component& source, juce::MouseCursor::StandardCursorType)>;
    void SetCursorSetter(CursorSetter setter) { mSetCursor = std::move(setter); }

    void SetTagIconX(int x) { mTagIconX = x; }
    void SetSwitchColour(juce::Colour colour) { mSwitchColour = colour; }
    TagDetailComponent* GetRow(int index) const;
    DeclarativeUI::SmartComponent* GetLikedButton() const { return mLikedButton.getComponent(); }
    bool IsDragHovering() const { return mDragHover; }
    int GetDragHoverIndex() const { return mDragHoverIndex; }

private:
    class RowKeys;

    // Posts a recreating Rebuild.
    void TagsChanged() override;
    void ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    void RegisterSignalsAndSlots();
    void ToggleEditMode();
    void ShowSelection();
    void Layout();
    void ToggleShownInMenu(int index);
    void BrowseTag(int index);
    // Runs the step later on the message thread while the list exists.
    void Post(std::function<void(TagsListComponent&)> step);
    void PostRebuild()
    {
        Post([](TagsListComponent& list) { list.Rebuild(false); });
    }
    void PostSelectionStep();
    void FocusLikedButton();
    void EndDragHover();
    void SetSourceCursor(const SourceDetails& details, juce::MouseCursor::StandardCursorType cursor) const;

    int mTagIconX = 0;
    juce::Colour mSwitchColour{0u};
    PresetBrowserController& mBrowser;
    TagsController& mTags;
    juce::Component::SafePointer<DeclarativeUI::SmartComponent> mLikedButton;
    juce::Component::SafePointer<juce::Component> mResultList;
    int mDragHoverIndex = 0;
    bool mDragHover = false;
    IPresetDragSource* mDragSource = nullptr;
    std::unique_ptr<RowKeys> mRowKeys;
    CursorSetter mSetCursor = [](juce::Component& source, juce::MouseCursor::StandardCursorType cursor) {
        source.setMouseCursor(cursor);
    };
    boost::signals2::signal<void(const std::string&)> mSelectTag;
    boost::signals2::signal<void()> mOpenTagsView;
    boost::signals2::signal<void()> mHideEditButton;
    boost::signals2::signal<void(const std::string&)> mSetEditButtonText;
    boost::signals2::signal<void()> mOpenAllSoundsView;
    boost::signals2::signal<void()> mOpenFavoritesView;
};

}  // namespace Velmara::JuceVelmaraLib
