#pragma once

#include "jucevelmaralib/src/SampleBrowser/NewSampleList.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The sample list as a folder tree (element "samplefolderexplorer"): subfolders first, then
// samples, opened and closed in place and indented by "folder-item-offsetx" (20) per level. The
// last opened branch re-opens after every repopulation. A keyboard cursor moves with Up and Down
// and cues each sample it reaches; Right and Return open folders or choose the cued sample; Left
// closes or goes back to the bank list. Other attributes as "newsamplelist". In bank mode a
// subfolder's removal asks for the folder and the number of files it holds.
class SampleFolderExplorer : public NewSampleList {
public:
    SampleFolderExplorer(const std::string& name, Options options, float indentation);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void Populate(bool isFactory, bool ignored) override;
    int LayoutItems() override;
    void ItemChosen(NewSampleBrowserItem* item, bool notify) override;
    std::string GetRemoveConfirmationText(const std::string& path) const override;
    bool keyPressed(const juce::KeyPress& key) override;

    int GetCursor() const { return mCursor; }
    const std::vector<std::string>& GetExpandedPath() const { return mExpandedPath; }

private:
    void AddFolderContents(std::size_t index, std::uint32_t depth, bool isFactory, const std::string& folder);
    void ToggleFolder(NewSampleBrowserItem& row);
    void SetExpandedPath(const NewSampleBrowserItem& row);
    void ApplyPendingToggles();
    void RestoreExpandedPath();
    void MoveCursorTo(const std::string& name);
    bool HandleKey(const juce::KeyPress& key);
    // Moves the cursor within the rows and cues the sample it reaches.
    void MoveCursor(int step);
    void PressRight(NewSampleBrowserItem& row);
    void PressLeft(NewSampleBrowserItem& row);
    void PressReturn(NewSampleBrowserItem& row);
    void ChooseCue(bool notify);
    void ShowCursor(int previous);

    float mIndentation;
    int mCursor = -1;
    std::vector<std::string> mExpandedPath;
};

}  // namespace Velmara::JuceVelmaraLib
