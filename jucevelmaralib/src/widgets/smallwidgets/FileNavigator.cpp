/*
 * Runs a file chooser for a widget and passes the choice on to a parameter and to signals. Create
 * turns the XML element into a navigator, and UpdateAfterChildrenLoading later finds the child
 * whose click opens the chooser. The three Open methods share Choose, which asks the presenter and
 * writes the first path to the parameter; they check the kind of what was chosen and report it
 * through SendChoice. In the other direction, UpdateViewFromModel keeps mLastPath in step with the
 * parameter, and Choose uses it as the start folder unless "UseDefaultPath" is on.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/FileNavigator.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib {

// Hands a single parameter id to IViewControlled, which is why the other methods look only at
// GetParams().front(). The signals are registered by address and the slots capture this, so the
// object must stay where it was built.
FileNavigator::FileNavigator(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             int paramId, const std::string& wildcard)
    : SmartComponent(name),
      IViewControlled(generator, {paramId}, this),
      ISmartComponentListener(name + "_Listener"),
      mWildcard(wildcard)
{
    RegisterSignal("FileChanged", &mFileChanged);
    RegisterSignal("MultiFileChanged", &mMultiFileChanged);
    RegisterSignal("FolderChanged", &mFolderChanged);
    RegisterSignal("FileChangedVoid", &mFileChangedVoid);
    RegisterSlot<void()>("OpenFileBrowser", [this] { OpenFileBrowser(true); });
    RegisterSlot<void()>("OpenMultiFileBrowser", [this] { OpenMultiFileBrowser(true); });
    RegisterSlot<void()>("OpenFolderBrowser", [this] { OpenFolderBrowser(true); });
    // Zero and negative values switch back to the parameter's path.
    RegisterSlot<void(int)>("UseDefaultPath", [this](int value) { mUseDefaultPath = value > 0; });
}

FileNavigator::~FileNavigator() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> FileNavigator::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    DeclarativeUI::ParametersAttributes attributes;
    if (Attribute(node, "param") != nullptr)
        DeclarativeUI::ReadParametersAttributes(node, attributes, creation.title, shared);
    else
        attributes.builder = shared.controllerGenerator;
    // Dereferences its argument, so callers check for a missing attribute first.
    const auto text = [&](const XmlAttribute* attribute) {
        return shared.ResolveConstants(ValueOf(*attribute));
    };
    const XmlAttribute* wildcard = Attribute(node, "wildcard");
    auto navigator = std::make_unique<FileNavigator>(creation.title, attributes.builder, attributes.paramId,
                                                     wildcard != nullptr ? text(wildcard) : "*");
    // Has to come before the loop below, whose paths are resolved against these constants.
    if (const std::string& data = Resources::GetInstance()->GetProgramDataFolder(); !data.empty())
        shared.stringConstants["__PROGRAM_DATA__"] = data;
    // The attribute may be repeated, and the first path that exists wins: with "/nowhere/first"
    // missing and a second path present, the second is kept. If none exists, mDefaultPath stays
    // empty. The error_code overload makes a failed lookup count as missing instead of throwing.
    for (const XmlAttribute* path = node.first_attribute("default-path"); path != nullptr;
         path = path->next_attribute("default-path")) {
        const std::string expanded = text(path);
        std::error_code error;
        if (std::filesystem::exists(expanded, error)) {
            navigator->mDefaultPath = expanded;
            break;
        }
    }
    // An absent attribute leaves the field's initial value.
    for (auto [name, field] : {std::pair{"file-navigator-title", &navigator->mFileTitle},
                               std::pair{"multifile-navigator-title", &navigator->mMultiFileTitle},
                               std::pair{"file-navigator-title", &navigator->mFolderTitle},
                               std::pair{"selector-name", &navigator->mSelectorName}})
        if (const XmlAttribute* attribute = Attribute(node, name))
            *field = text(attribute);
    return navigator;
}

void FileNavigator::UpdateAfterChildrenLoading()
{
    mSelector = mSelectorName.empty() ? nullptr : FindOwnedChild(mSelectorName);
    if (mSelector != nullptr)
        mSelector->AddListener(this);
}

void FileNavigator::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    // The null check matters when no selector was found: a null component would otherwise equal
    // the null mSelector and open the chooser.
    if (component != nullptr && component == mSelector)
        OpenFileBrowser(true);
}

void FileNavigator::UpdateViewFromModel(std::uint32_t paramId)
{
    const DeclarativeUI::ParamEntry& entry = GetParams().front();
    if (entry.controller == nullptr || entry.paramId != static_cast<int>(paramId) ||
        !entry.controller->IsRawData())
        return;
    // An empty value keeps the previous path. No other code here sets mLastPath, so without a
    // parameter the start folder is empty unless the default path is in use.
    if (std::string path = entry.controller->GetValueAsString(); !path.empty())
        mLastPath = std::move(path);
}

// A returned list holds at least one path, which OpenOne relies on when it takes front().
// Cancelling, an empty list and a refused write all give nullopt.
std::optional<std::vector<std::string>> FileNavigator::Choose(FileChooserRequest::Mode mode,
                                                              const std::string& title)
{
    IFileChooserPresenter& presenter = mPresenter != nullptr ? *mPresenter : mNativePresenter;
    auto chosen = presenter.Choose({mode, title, mUseDefaultPath ? mDefaultPath : mLastPath, mWildcard});
    if (!chosen || chosen->empty() || !WritePath(chosen->front()))
        return std::nullopt;
    return chosen;
}

bool FileNavigator::WritePath(const std::string& path)
{
    const DeclarativeUI::ParamEntry& entry = GetParams().front();
    // With no parameter bound there is nothing to write, and success lets the choice still be
    // sent.
    if (entry.controller == nullptr)
        return true;
    if (path.size() > kMaxPathBytes) {
        LOG_ERROR("gui", GetName(), ": the path is longer than ", kMaxPathBytes, " bytes: ", path);
        return false;
    }
    // The parameter gets a fixed block of 256 bytes: a path of 20 bytes is followed by 236 zeros,
    // and one of exactly 256 has no terminator, so its end is known only from textLength. The
    // record points into this local buffer, which lasts only until the method returns.
    std::string buffer(kMaxPathBytes, '\0');
    path.copy(buffer.data(), path.size());
    ParameterValueRecord record;
    record.isText = true;
    record.text = buffer.data();
    record.textLength = buffer.size();
    entry.controller->SetValueWithSource(record, true);
    return true;
}

void FileNavigator::SendChoice(boost::signals2::signal<void(const std::string&)>& signal,
                               const std::string& text)
{
    // The specific signal goes first, so "FileChangedVoid" handlers run after its handlers are
    // done.
    signal(text);
    mFileChangedVoid();
}

bool FileNavigator::OpenOne(FileChooserRequest::Mode mode, const std::string& title,
                            boost::signals2::signal<void(const std::string&)>& signal, bool notify)
{
    const auto chosen = Choose(mode, title);
    if (!chosen)
        return false;
    const std::string& path = chosen->front();
    std::error_code error;
    const bool folder = mode == FileChooserRequest::Mode::folder;
    // The last test compares kinds: a folder in file mode gives true != false and a file in folder
    // mode gives false != true, and both are refused.
    if (path.empty() || !std::filesystem::exists(path, error) ||
        std::filesystem::is_directory(path, error) != folder)
        return false;
    // Set before the signal, so a handler can already read the new path from GetSelectedPath, and
    // set even when notify is false.
    mSelectedPath = path;
    if (notify)
        SendChoice(signal, path);
    return true;
}

bool FileNavigator::OpenFileBrowser(bool notify)
{
    return OpenOne(FileChooserRequest::Mode::file, mFileTitle, mFileChanged, notify);
}

bool FileNavigator::OpenMultiFileBrowser(bool notify)
{
    const auto chosen = Choose(FileChooserRequest::Mode::files, mMultiFileTitle);
    if (!chosen)
        return false;
    std::string text;
    for (const std::string& path : *chosen) {
        std::error_code error;
        // One folder among the paths rejects the whole choice.
        if (std::filesystem::is_directory(path, error))
            return false;
        // Every path is followed by ";", the last one included, so two files give "a;b;".
        text += path + ";";
    }
    if (notify)
        SendChoice(mMultiFileChanged, text);
    return true;
}

bool FileNavigator::OpenFolderBrowser(bool notify)
{
    return OpenOne(FileChooserRequest::Mode::folder, mFolderTitle, mFolderChanged, notify);
}

}  // namespace Velmara::JuceVelmaraLib
