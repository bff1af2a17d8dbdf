#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserController;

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

    explicit TagsController(PresetBrowserController& controller) : mController(controller) {}

    // Called by RefreshAndNotify after the reload: the tags list rebuilds (posted by the list
    // itself) and the favourites navigation is rebuilt.
    std::function<void()> onTagsChanged;

    // The tags shown in the menu (all of them in edit mode), by idx.
    void Reload();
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

    void SetEditMode(bool editMode) { mEditMode = editMode; }
    // Empty for all sounds, "Liked", or a tag's name: the browser then lists that tag's presets.
    void SetSelection(std::string selection) { mSelection = std::move(selection); }
    const std::vector<TagEntry>& GetTags() const { return mTags; }

private:
    bool ChangeTag(const std::vector<std::string>& paths, const std::string& tag, bool add);
    bool IsBrowsingATag() const { return !mSelection.empty() && mSelection != "Liked"; }

    bool mEditMode = false;
    PresetBrowserController& mController;
    std::vector<TagEntry> mTags;
    std::string mSelection;
};

}  // namespace Velmara::JuceVelmaraLib
