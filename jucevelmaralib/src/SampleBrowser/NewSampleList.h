#pragma once

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The sample list of the sample browser (element "newsamplelist"): the accepted sample files of
// its root folder, sorted, optionally after a row for the default sample. A click loads the sample,
// or with "use-cue-item" only cues it; Up and Down move the cue, Return reloads the main
// selection, Left goes back to the bank list. Attributes: "wildcard" ("*.wav", patterns split at
// ";"), "use-cue-item" (false), "highlight-last-line" (true), "close-on-item-double-click"
// (false), "sample-type" ("sample") and the list attributes (an item height of 0 becomes 30).
class NewSampleList : public NewSampleBrowserList {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void FocusBankList() = 0;
        virtual void OnSampleChosen(const std::string& path, bool clear, std::uint32_t depth) = 0;
        virtual void OnSampleCued(const std::string& path, std::uint32_t depth) = 0;
        virtual void OnSampleRemoveConfirmed(const std::string& path) = 0;
        virtual void OnSampleDoubleClicked(const std::string& path) = 0;
    };

    struct Options {
        std::vector<std::string> acceptedExtensions{".wav"};
        bool useCueItem = false;
        bool highlightLastLine = true;
        bool closeOnItemDoubleClick = false;
    };

    NewSampleList(const std::string& name, Options options);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetOwner(Owner* owner) { mOwner = owner; }
    Owner* GetOwner() const { return mOwner; }
    void SetDefaultSampleName(std::string name) { mDefaultSampleName = std::move(name); }
    void SetFolderMode(bool folderMode) { mFolderMode = folderMode; }
    bool IsFolderMode() const { return mFolderMode; }
    const std::vector<std::string>& GetAcceptedExtensions() const { return mOptions.acceptedExtensions; }
    int GetCueIndex() const { return mCueIndex; }
    const std::string& GetCueName() const { return mCueName; }

    // cue false: the main selection; cue true: the cue selection (border only).
    void SelectItemByName(const std::string& name, bool cue) override;
    // main true: the main selection's index; false: the cue's.
    int GetSelectedIndex(bool main) const override;
    void SetSelectedIndex(int index, bool main) override;
    // (is factory, add the default-sample row)
    void Populate(bool isFactory, bool addDefaultRow) override;
    int LayoutItems() override;
    void RemoveItemConfirmed(const std::string& path) override;
    void ItemChosen(NewSampleBrowserItem* item, bool notify) override;
    std::string GetRemoveConfirmationText(const std::string& path) const override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component,
                                const juce::MouseEvent& event) override;
    // Separator lines above every row and below the last.
    void Draw(juce::Graphics& g) override;

protected:
    // Reads the options shared with the explorer; the item height of 0 becomes 30.
    static Options ReadOptions(const DeclarativeUI::ComponentCreation& creation);
    void ReadCommonAttributes(const DeclarativeUI::ComponentCreation& creation);
    // Places row i at x and the given width (the explorer indents).
    int LayoutRows(const std::function<int(const NewSampleBrowserItem&)>& indent);
    // Chooses the sample row: load or cue, scroll, focus.
    void ChooseSample(NewSampleBrowserItem& item, bool notify);
    NewSampleBrowserItem* RowAt(int index) const;
    const Options& GetOptions() const { return mOptions; }
    std::string StemOf(const std::string& path) const;

private:
    bool StepCue(int direction);
    void SelectMain(const std::string& name);
    void SelectCue(const std::string& name);

    Owner* mOwner = nullptr;
    Options mOptions;
    std::string mDefaultSampleName;
    std::string mCueName;
    int mCueIndex = -1;
    bool mFolderMode = false;
};

}  // namespace Velmara::JuceVelmaraLib
