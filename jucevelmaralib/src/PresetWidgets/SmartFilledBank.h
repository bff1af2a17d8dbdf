#pragma once

#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class EditableButton;
class PresetBrowserController;

// A bank filter grid with a right-click menu on each bank item (none for a reserved bank or
// "Soundbay Factory"): delete the bank after a confirmation, rename it through the shared text
// popup (24 characters, the browser's save rules), export it through the browser's toolbar, import
// a picture as its square bank image or delete that image. The browser controller may be absent:
// then only "Delete bank" is offered and it does nothing. Image files are written atomically; a
// bank name that could leave the image folder is refused. Failures are shown on the shared
// "MessagePopup". Other clicks are the grid's own.
template <class Grid>
class ISmartFilledBank : public Grid {
public:
    template <class... Args>
    explicit ISmartFilledBank(PresetBrowserController* controller, Args&&... gridArgs);
    ~ISmartFilledBank() override;

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    // The "Ok" of the delete confirmation: deletes the bank last asked for. False without a
    // controller, and when the deletion was refused (the popup then shows why and stays open).
    bool ConfirmDeleteBank();
    // A name typed into the rename popup: renamed when the save rules allow it, otherwise their
    // reason is shown. False without a controller.
    bool OnRenameEntered(const std::string& oldName, const std::string& newName);
    // Replaces the bank's image by the picture (as PNG), or removes it without one, then what shows
    // it is refreshed. A failure leaves the old image and is shown.
    void UpdateBankImage(const std::string& bank, const std::filesystem::path& path,
                         const juce::Image* image);
    // A new image was written at the path.
    virtual void OnBankImageChanged(const std::string& imagePath) = 0;

    // Not owned; null goes back to the system's chooser.
    void SetChooserPresenter(IFileChooserPresenter* chooser)
    {
        mChooser = chooser ? chooser : &mNativeChooser;
    }
    const std::string& GetPendingBank() const { return mPendingBank; }

protected:
    // The browser's filter views and this grid's items read again.
    void RefreshBanks();

private:
    void ShowMenu(EditableButton& item, const std::string& bank);
    void AskDeleteBank(EditableButton& item, const std::string& bank);
    void OpenRename(const std::string& bank);
    void ExportBank(EditableButton& item, const std::string& bank);
    void ImportImage(EditableButton& item, const std::string& bank);
    bool IsKnownBank(const std::string& bank) const;
    bool WriteImage(const std::filesystem::path& path, const juce::Image* image);
    void ShowFailure(const std::string& message);
    const juce::DrawableText& IconOf(int icon) const;

    PresetBrowserController* mController;
    PopupsHelper mPopups;
    std::string mPendingBank;
    juce::DrawableText mIcons[4];  // delete, rename, export, import image
    JuceFileChooserPresenter mNativeChooser;
    IFileChooserPresenter* mChooser = &mNativeChooser;
};

// The plain bank grid (element "smartfilledbanklist").
class SmartFilledBankList : public ISmartFilledBank<SmartFilledComponent> {
public:
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    using ISmartFilledBank::ISmartFilledBank;
    void OnBankImageChanged(const std::string& imagePath) override;
};

// The bank grid with the bank images (element "smartfilledbankimage"): a new image is reloaded
// into the image manager before the items are refreshed. Each item tells assistive technology it
// is a preset bank and how to move between them; the grid itself is ignored there.
class SmartFilledBankImage : public ISmartFilledBank<SmartFilledWithImage> {
public:
    static constexpr const char* kItemHint = ": preset bank. Navigate through banks with Tab, Press Enter to "
                                             "select one or Escape to stop browsing.";

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    using ISmartFilledBank::ISmartFilledBank;
    void OnBankImageChanged(const std::string& imagePath) override;
    void SetupItem(EditableButton& item) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
};

extern template class ISmartFilledBank<SmartFilledComponent>;
extern template class ISmartFilledBank<SmartFilledWithImage>;

}  // namespace Velmara::JuceVelmaraLib
