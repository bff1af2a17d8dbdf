#pragma once

#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Lets the user choose a file, several files or a folder (element "file_navigator"; slots
// "OpenFileBrowser", "OpenMultiFileBrowser", "OpenFolderBrowser", "UseDefaultPath") and publishes
// the choice through "FileChanged", "MultiFileChanged", "FolderChanged", "FileChangedVoid" and an
// optional text parameter, which also gives the chooser its start folder. A click on the child
// named by "selector-name" opens the file chooser.
class FileNavigator : public DeclarativeUI::SmartComponent,
                      public DeclarativeUI::IViewControlled,
                      public DeclarativeUI::ISmartComponentListener {
public:
    // The longest path, in UTF-8 bytes, that the text parameter holds.
    static constexpr std::size_t kMaxPathBytes = 256;

    FileNavigator(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  int paramId, const std::string& wildcard);
    ~FileNavigator() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Not owned; the native chooser when null.
    void SetChooserPresenter(IFileChooserPresenter* presenter) { mPresenter = presenter; }
    const std::string& GetDefaultPath() const { return mDefaultPath; }
    const std::string& GetLastPath() const { return mLastPath; }
    const std::string& GetSelectedPath() const { return mSelectedPath; }
    const std::string& GetFileTitle() const { return mFileTitle; }

    virtual bool OpenFileBrowser(bool notify);
    virtual bool OpenMultiFileBrowser(bool notify);
    virtual bool OpenFolderBrowser(bool notify);

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    // The chosen paths once the first is written to the parameter; nothing when cancelled or refused.
    std::optional<std::vector<std::string>> Choose(FileChooserRequest::Mode mode, const std::string& title);
    // One file or one folder, sent through the signal.
    bool OpenOne(FileChooserRequest::Mode mode, const std::string& title,
                 boost::signals2::signal<void(const std::string&)>& signal, bool notify);
    // Writes the path to the bound parameter; false (logged, nothing written) for a path longer
    // than the parameter holds.
    bool WritePath(const std::string& path);
    void SendChoice(boost::signals2::signal<void(const std::string&)>& signal, const std::string& text);

    DeclarativeUI::SmartComponent* mSelector = nullptr;
    std::string mSelectorName;
    std::string mFileTitle = "Please select a file to load...";
    std::string mMultiFileTitle = "Please select one or multiple files to load...";
    std::string mFolderTitle = "Please select a folder to load...";
    std::string mDefaultPath;
    std::string mLastPath;
    std::string mWildcard;
    std::string mSelectedPath;
    boost::signals2::signal<void(const std::string&)> mFileChanged;
    boost::signals2::signal<void(const std::string&)> mMultiFileChanged;
    boost::signals2::signal<void(const std::string&)> mFolderChanged;
    boost::signals2::signal<void()> mFileChangedVoid;
    bool mUseDefaultPath = false;
    JuceFileChooserPresenter mNativePresenter;
    IFileChooserPresenter* mPresenter = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
