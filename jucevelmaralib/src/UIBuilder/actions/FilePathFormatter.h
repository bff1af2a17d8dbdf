#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The action of a "file-path-formatter" element: takes a path (the text of a data parameter, or
// the text of its slot "FormatFilePath") and sends the full path, the name with and without
// extension and the parent folder's name on "FilePath", "FileNameWithExt", "FileName" and
// "ParentFolderName". A path the file system refuses (too long, a link loop, no permission) is
// logged and taken as absent. Message thread only.
class FilePathFormatter : public ActionRegistries,
                          public DeclarativeUI::IViewControlled,
                          public DeclarativeUI::ISmartComponentListener {
public:
    struct Options {
        std::string emptyPathFileName;
        std::string emptyPathParentFolderName;
        bool checkPathExists = true;
    };

    // paramId -1: no parameter, the slot instead. A parameter that is not a data one throws.
    FilePathFormatter(const std::string& title, int paramId, Options options,
                      DeclarativeUI::SShared& context);
    ~FilePathFormatter() override;

    // "param", "empty-path-file-name", "empty-path-parent-folder-name", "check-if-path-exists".
    static std::unique_ptr<FilePathFormatter> Create(XmlNode& node, const std::string& title,
                                                     DeclarativeUI::SShared& context);

    void FormatFilePath(const std::string& path);
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

private:
    void FormatParameterPath();

    Options mOptions;
    bool mHasParameter;
    boost::signals2::signal<void(DeclarativeUI::Signatures::String)> mFilePath;
    boost::signals2::signal<void(DeclarativeUI::Signatures::String)> mFileNameWithExtension;
    boost::signals2::signal<void(DeclarativeUI::Signatures::String)> mFileName;
    boost::signals2::signal<void(DeclarativeUI::Signatures::String)> mParentFolderName;
};

}  // namespace Velmara::JuceVelmaraLib
