#pragma once

#include "jucevelmaralib/src/PresetDatabase/Sql.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserController;
class TagFile;
namespace JsonData {
struct Tag;
}

// The tags the browser shows and the user's tag operations, over the tag files and their rows; a
// member of the browser controller.
// Runs on the message thread. A tag name outside the default tags makes the operations that take
// one throw Velmara::CException (from TagFile).
class TagsController {
public:
    struct TagEntry {
        std::string name;
        std::string displayName;
        std::string color;
        bool showInMenu = false;
        bool operator==(const TagEntry&) const = default;
    };

    // The tag list widget while it exists: told by RefreshAndNotify that the tags changed.
    class IView {
    public:
        virtual ~IView() = default;
        virtual void TagsChanged() = 0;
    };

    explicit TagsController(PresetBrowserController& controller) : mController(controller) {}

    // A later view replaces an earlier one; detaching a view that is not the attached one does
    // nothing.
    void AttachView(IView* view) { mView = view; }
    void DetachView(const IView* view)
    {
        if (mView == view)
            mView = nullptr;
    }

    // Called by RefreshAndNotify after the view was told and the favourites navigation rebuilt.
    std::function<void()> onTagsChanged;

    // The tags shown in the menu (all of them in edit mode), by idx.
    void Reload();
    // Reloads, tells the view, rebuilds the controller's "My Favorites" menu, then onTagsChanged.
    void RefreshAndNotify();
    std::optional<std::size_t> FindTag(const std::string& name) const;
    // "Liked" for the liked presets, the selected tag's display name, else empty.
    std::string GetSelectedDisplayName() const;

    // Adds the presets (absolute paths) to the tag's file and rows; the file is written only after
    // the rows. False when the rows or the file could not be written (both then as they were).
    bool AddPresetsToTag(const std::vector<std::string>& paths, const std::string& tag);
    bool RemovePresetsFromTag(const std::vector<std::string>& paths, const std::string& tag);
    // False with the reason in error for an unknown or taken display name, a name CheckName
    // refuses, or a failed database or file write.
    bool RenameTag(const std::string& tag, const std::string& current, const std::string& renamed,
                   std::string& error);

    // Edit mode's switch of a listed tag: its show_in_menu flipped in its row, then in its file,
    // then in the listed entry. False (all three as they were) when the row or the file could not
    // be written.
    bool ToggleShownInMenu(const std::string& tag);

    void SetEditMode(bool editMode) { mEditMode = editMode; }
    bool IsEditMode() const { return mEditMode; }
    // Empty for all sounds, "Liked", or a tag's name: the browser then lists that tag's presets.
    void SetSelection(std::string selection) { mSelection = std::move(selection); }
    const std::string& GetSelection() const { return mSelection; }
    const std::vector<TagEntry>& GetTags() const { return mTags; }

private:
    enum class TagWrite { Written, RowRefused, FileRefused };
    // Sets the column of the tag's row and applies the change to its record, then writes its file;
    // the row's change is committed only with the file written.
    TagWrite WriteTagChange(TagFile& file, const std::string& column, const SqlValue& value,
                            const std::function<void(JsonData::Tag&)>& change);
    bool ChangeTag(const std::vector<std::string>& paths, const std::string& tag, bool add);
    bool IsBrowsingATag() const { return !mSelection.empty() && mSelection != "Liked"; }

    bool mEditMode = false;
    PresetBrowserController& mController;
    IView* mView = nullptr;
    std::vector<TagEntry> mTags;
    std::string mSelection;
};

}  // namespace Velmara::JuceVelmaraLib
