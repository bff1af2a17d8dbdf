/*
 * Splits a path into four texts and sends each on its own signal. The path comes either from one
 * data parameter or, when no parameter is bound, from the slot, and both routes end in
 * FormatFilePath. On the parameter route, a model update and the end of GUI loading both go
 * through FormatParameterPath, which reads the controller's text afresh. An absent path is still
 * announced: the full path goes out empty and the configured placeholder texts replace the names.
 */
#include "jucevelmaralib/src/UIBuilder/actions/FilePathFormatter.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib {

namespace {

namespace fs = std::filesystem;

// The path made weakly canonical, and emptied when it must exist and does not. A path the file
// system refuses is logged and emptied.
fs::path ResolvePath(const std::string& text, bool mustExist)
{
    try {
        // weakly_canonical resolves the part of the path that exists and normalises the rest as
        // text, so a missing file does not throw here. That is why existence needs its own test
        // below.
        const fs::path path = fs::weakly_canonical(fs::path(text));
        if (mustExist && !fs::exists(path))
            return {};
        return path;
    } catch (const std::exception& error) {
        LOG_WARNING("gui", "[FilePathFormatter] Path ", text, " taken as absent: ", error.what());
        return {};
    }
}

// The value -1 stands for no parameter and must not reach the base class as an id, so it becomes
// an empty list.
std::vector<int> ParamIdList(int paramId)
{
    return paramId == -1 ? std::vector<int>() : std::vector<int>{paramId};
}

}  // namespace

FilePathFormatter::FilePathFormatter(const std::string& title, int paramId, Options options,
                                     DeclarativeUI::SShared& context)
    : ActionRegistries(title),
      IViewControlled(context.controllerGenerator, ParamIdList(paramId), this),
      ISmartComponentListener(title),
      mOptions(std::move(options)),
      mHasParameter(paramId != -1)
{
    if (mHasParameter) {
        // The check runs at construction, so a wrong parameter stops the build of the element
        // instead of showing up at the first change.
        const IParameterController* controller = GetParamController(paramId);
        if (!controller || !controller->IsRawData())
            throw CException("[FilePathFormatter] Parameter " + GetParamName(paramId) + " is not a data.",
                             "Velmara::JuceVelmaraLib::FilePathFormatter::FilePathFormatter", __LINE__);
    } else {
        RegisterSlot<void(DeclarativeUI::Signatures::String)>(
            "FormatFilePath", [this](const std::string& path) { FormatFilePath(path); });
    }
    RegisterSignal("FilePath", &mFilePath);
    RegisterSignal("FileNameWithExt", &mFileNameWithExtension);
    RegisterSignal("FileName", &mFileName);
    RegisterSignal("ParentFolderName", &mParentFolderName);
}

FilePathFormatter::~FilePathFormatter() = default;

std::unique_ptr<FilePathFormatter> FilePathFormatter::Create(XmlNode& node, const std::string& title,
                                                             DeclarativeUI::SShared& context)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, title, context, "param");
    Options options;
    options.emptyPathFileName = context.GetAttributeString(&node, nullptr, "empty-path-file-name", {});
    options.emptyPathParentFolderName =
        context.GetAttributeString(&node, nullptr, "empty-path-parent-folder-name", {});
    options.checkPathExists = GetStyledBoolAttribute(&node, context.GetPredefinedStyleNode(&node),
                                                     "check-if-path-exists", true, context.numericConstants);
    return std::make_unique<FilePathFormatter>(title, parameters.paramId, std::move(options), context);
}

void FilePathFormatter::FormatFilePath(const std::string& text)
{
    const fs::path path = ResolvePath(text, mOptions.checkPathExists);
    // A signal runs its receivers before the next one is sent. A receiver of the full path that
    // also collects the names therefore still holds the previous names at that moment.
    mFilePath(path.string());
    const fs::path name = path.filename();
    // The name is also empty for a bare root: "/" goes out as the full path, but both names fall
    // back to the placeholder.
    mFileNameWithExtension(name.empty() ? mOptions.emptyPathFileName : name.string());
    // stem removes just the last extension, so "archive.tar.gz" gives "archive.tar".
    mFileName(name.empty() ? mOptions.emptyPathFileName : path.stem().string());
    // The last element of the parent path is the folder's name: "/home/data/a.txt" gives "data",
    // while "/a.txt" has the root as parent and gives the placeholder.
    const fs::path parent = path.parent_path().filename();
    mParentFolderName(parent.empty() ? mOptions.emptyPathParentFolderName : parent.string());
}

void FilePathFormatter::FormatParameterPath()
{
    if (!mHasParameter)
        return;
    if (IParameterController* controller = GetParamControllerAt(0))
        FormatFilePath(controller->GetValueAsString());
}

// The id can be ignored because at most one parameter is bound.
void FilePathFormatter::UpdateViewFromModel(std::uint32_t)
{
    FormatParameterPath();
}

void FilePathFormatter::onAllGUILoaded()
{
    // Signals are not replayed to receivers that connect later, so the current value is sent here
    // without waiting for a change.
    FormatParameterPath();
}

}  // namespace Velmara::JuceVelmaraLib
