#pragma once

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The sample files of one bank folder (element "samplelist"), optionally after a first row that
// stands for no sample. Attributes: "item-height" (30), "wildcard" (patterns split at ";", "*.wav"),
// "sample-type" ("sample"). Rows show the file stem; separators are drawn between rows, in the
// selected colour around the selected row. Up and Down move with wrapping, Left gives the focus to
// the bank list, Return closes the browser on the selected row.
class SampleList : public SampleBrowserList {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void FocusBankList() = 0;
        virtual void OnSampleChosen(const std::string& path, bool clear) = 0;
        virtual void OnSampleRemoveConfirmed(const std::string& path) = 0;
        virtual void CloseBrowser(const std::string& selectedName) = 0;
    };

    explicit SampleList(const std::string& name) : SampleBrowserList(name) {}

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetOwner(Owner* owner) { mOwner = owner; }
    void SetDefaultRowName(const std::string& name) { mDefaultRowName = name; }
    // Lower case, with the dot.
    const std::vector<std::string>& GetAcceptedExtensions() const { return mAcceptedExtensions; }

    bool keyPressed(const juce::KeyPress& key) override;
    void Draw(juce::Graphics& g) override;

protected:
    int LayoutItems() override;
    void Populate(bool fixedRows, bool withDefaultRow) override;
    void RemoveItemConfirmed(const std::string& path) override;
    void ItemChosen(SampleBrowserItem* item) override;
    std::string GetRemoveConfirmationText(const std::string& path) override;

private:
    float mItemHeight = 30.0f;
    Owner* mOwner = nullptr;
    std::string mDefaultRowName;
    std::vector<std::string> mAcceptedExtensions{".wav"};
};

}  // namespace Velmara::JuceVelmaraLib
