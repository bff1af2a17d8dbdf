/*
 * Lists folders on disk as a browsable tree. ReadAttributes turns an XML element into mSettings,
 * which CreateModel and its helpers then read. CreateModel loads the user folders and hands over
 * to BuildTree, which fills the tree level by level through ScanFolder and attaches the root only
 * when the scan is done. AfterCreate then reshapes, sorts, prunes and renames that tree, so it
 * needs a root in place.
 */
#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace FileBrowserBuild {

namespace fs = std::filesystem;
constexpr const char* kCreateModel = "Velmara::JuceVelmaraLib::FileBrowserDataInterface::CreateModel";
constexpr const char* kScanFolder = "Velmara::JuceVelmaraLib::FileBrowserDataInterface::ScanFolder";

using BrowserContentFiles::LowerCase;
using BrowserContentFiles::SplitList;

// "Presets" gives "Presets/Factory" and "Presets/User", or "Factory/Presets" and "User/Presets"
// for samples; without factoryUserPath it stays the single entry.
std::vector<std::string> RootFolders(const std::string& rootFolder, bool factoryUserPath, bool sampleFolder)
{
    if (!factoryUserPath)
        return {rootFolder};
    std::vector<std::string> folders;
    for (const char* word : {"Factory", "User"})
        folders.push_back(sampleFolder ? std::string(word) + "/" + rootFolder : rootFolder + "/" + word);
    return folders;
}

bool NameBefore(const std::string& a, const std::string& b)
{
    // The casts fix the order whether plain char is signed or not: byte 0xC3 counts as -61 and so
    // comes before "a" (97).
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<signed char>(x) < static_cast<signed char>(y);
    });
}

bool IsEmptyFolder(const BrowserNode& node)
{
    // Children are the accepted entries, so a folder whose files were all filtered out counts as
    // empty although it has files on disk.
    return !node.IsLeaf() && node.children.empty();
}

}  // namespace FileBrowserBuild

using namespace FileBrowserBuild;

void FileBrowserDataInterface::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                              DeclarativeUI::SShared& shared)
{
    IBrowserDataInterface::ReadAttributes(node, style, shared);
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&node, style, name, fallback, constants);
    };
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, "");
    };
    const bool sampleFolder = flag("uses-sample-folder", false);
    mSettings.baseFolder = sampleFolder ? ISamplesManager::GetSamplesFolder("")
                                        : fs::path(Resources::GetInstance()->GetResourcesFolder());
    mSettings.removeOrderPrefix = flag("remove-order-prefix", false);
    mSettings.userFoldersFile = UserFolderListFile::InUserConfiguration(text("user-folders-file"));
    // Lowered once here, because HasAcceptedExtension lowers only the extension found on disk.
    for (const std::string& extension : SplitList(text("extensions")))
        mSettings.extensions.push_back(LowerCase(extension));
    mSettings.ignoredFolders = SplitList(text("ignored-folders"));
    const bool factoryUserPath = flag("uses-factory-user-path", true);
    mSettings.rootFolders =
        RootFolders(XMLUtils::GetRequiredStringAttribute(shared, "root-folder", &node, style, "filebrowser"),
                    factoryUserPath, sampleFolder);
}

void FileBrowserDataInterface::CreateModel()
{
    // The new, rootless tree replaces the former one before the check below, so the early return
    // leaves GetRoot null rather than an outdated tree.
    mTree = std::make_unique<BrowserTree>();
    // Must precede the check, which counts the loaded folders.
    UserFolderList().Load();
    std::error_code error;
    // A missing base folder ends the build only when there are no user folders either; otherwise
    // BuildTree logs each missing root folder and still lists the user's.
    if (!fs::exists(mSettings.baseFolder, error) && mUserFolders.Folders().empty()) {
        LOG_ERROR("filesystem", "Root folder ", QuotedPath(mSettings.baseFolder),
                  "not found on disk. Cannot create data tree", kCreateModel, __LINE__);
        return;
    }
    BuildTree();
}

void FileBrowserDataInterface::BuildTree()
{
    auto root = std::make_unique<FileBrowserNode>(mSettings.baseFolder);
    root->isFile = false;
    std::vector<BrowserNode*> queue;
    std::error_code error;
    // The contents of each root folder go straight under the root and the folder itself gets no
    // node: "Presets/Factory/Bass" appears as "Bass" in the first column.
    for (const std::string& entry : mSettings.rootFolders) {
        const fs::path folder = mSettings.baseFolder / entry;
        if (!fs::is_directory(folder, error)) {
            LOG_ERROR("filesystem", "Folder ", QuotedPath(folder),
                      " not found on disk. Cannot create data tree", kCreateModel, __LINE__);
            continue;
        }
        for (BrowserNode* found : ScanFolder(*root, folder))
            queue.push_back(found);
    }
    // Unlike the root folders, each user folder is a node of its own, and the ignore rules are not
    // applied to its name.
    for (const fs::path& folder : mUserFolders.Folders()) {
        if (!fs::is_directory(folder, error)) {
            LOG_WARNING("filesystem", "Folder ", QuotedPath(folder),
                        " not found on disk. Did not add it to the data-tree.", kCreateModel, __LINE__);
            continue;
        }
        auto node = std::make_unique<FileBrowserNode>(folder);
        node->isUserFolder = true;
        queue.push_back(&root->AddChild(std::move(node)));
    }
    // Each pass scans one level and collects the folders of the next, until a level has none. The
    // cast holds because the queue contains only nodes made here or in ScanFolder.
    while (!queue.empty()) {
        std::vector<BrowserNode*> next;
        for (BrowserNode* node : queue)
            for (BrowserNode* found : ScanFolder(*node, static_cast<FileBrowserNode*>(node)->path))
                next.push_back(found);
        queue = std::move(next);
    }
    // AfterCreate works on GetRoot, so the root has to be attached first.
    mTree->root = std::move(root);
    AfterCreate();
}

// The folder is passed separately because the root node takes in the contents of several root
// folders, none of which is its own path.
std::vector<BrowserNode*> FileBrowserDataInterface::ScanFolder(BrowserNode& node, const fs::path& folder)
{
    const auto& scanned = static_cast<const FileBrowserNode&>(node);
    std::vector<BrowserNode*> folders;
    std::error_code error;
    // A failure of the iteration itself ends the loop and is logged below, with the children added
    // so far kept. Failed queries about a single entry go to kindError, so they don't stop the
    // scan.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code kindError;
        // Tested before is_directory, which follows links; a link to a parent folder would
        // otherwise make the scan go round in circles.
        if (entry.is_symlink(kindError))
            continue;
        const bool isFolder = entry.is_directory(kindError);
        const bool passes = isFolder && PassesFolderRules(node, entry.path().filename().string());
        // A folder refused by its own rules is still judged by extension: an ignored "skip.xml"
        // stays when ".xml" is accepted, and is then scanned like other folders.
        if (!passes && !mSettings.extensions.empty() && !HasAcceptedExtension(entry.path()))
            continue;
        auto child = std::make_unique<FileBrowserNode>(entry.path(), entry.is_regular_file(kindError));
        // Both marks pass from parent to child, so everything below a user folder carries its
        // mark.
        child->isUserFolder = scanned.isUserFolder;
        child->isFactory = scanned.isFactory;
        BrowserNode& added = node.AddChild(std::move(child));
        if (!static_cast<FileBrowserNode&>(added).isFile)
            folders.push_back(&added);
    }
    if (error)
        LOG_ERROR("filesystem", "Folder ", QuotedPath(folder),
                  " couldn't be read from the disk. Cannot create data tree", kScanFolder, __LINE__);
    return folders;
}

bool FileBrowserDataInterface::PassesFolderRules(const BrowserNode& node, const std::string& name) const
{
    const auto& ignored = mSettings.ignoredFolders;
    if (std::find(ignored.begin(), ignored.end(), name) != ignored.end() || name.starts_with("."))
        return false;
    // Only the root has no parent. With "all", "Bass" under the root passes, while "Bass/Deep" is
    // refused because its node "Bass" has one.
    return !(mSettings.IgnoresAll() && node.parent != nullptr);
}

bool FileBrowserDataInterface::HasAcceptedExtension(const fs::path& path) const
{
    // Only the last extension counts, with its dot: "a.b.XML" gives ".xml". A name such as
    // ".hidden" has none.
    const std::string extension = LowerCase(path.extension().string());
    const auto& accepted = mSettings.extensions;
    return std::find(accepted.begin(), accepted.end(), extension) != accepted.end();
}

void FileBrowserDataInterface::AfterCreate()
{
    ApplyContentFiles();
    BrowserNode& root = *GetRoot();
    SortBrowserTree(root);
    RemoveIf(root, IsEmptyFolder);
    // Cut last, so the digits still decide the order: "01 - Lead" stays ahead of "02 - Bass"
    // although "Bass" sorts first. Only the shown name changes, not the path.
    if (mSettings.removeOrderPrefix)
        VisitTree(root, [](BrowserNode& node) { node.name = WithoutOrderPrefix(node.name); });
}

// Needs a root, which is absent after CreateModel found neither base folder nor user folders.
std::size_t FileBrowserDataInterface::AddRootChild(const std::string& name)
{
    GetRoot()->AddChild(FileBrowserNode::Grouping(name));
    return GetRoot()->children.size() - 1;
}

BrowserNode& FileBrowserDataInterface::GetOrCreateChild(BrowserNode& parent, const std::string& name)
{
    // The first child of exactly this name is returned, be it a folder or a file.
    for (const auto& child : parent.children)
        if (child && child->name == name)
            return *child;
    return parent.AddChild(FileBrowserNode::Grouping(name));
}

std::string FileBrowserDataInterface::GetNameFromPath(const std::string& path) const
{
    return fs::path(path).stem().string();
}

bool FileBrowserDataInterface::SaveAs(TextInputPopup* /*input*/, IMessagePopup* /*message*/,
                                      const NameSender& /*sendItemName*/)
{
    LOG_DEBUG("init", "User folder is none. Can't save file.");
    return false;
}

void SortBrowserTree(BrowserNode& node)
{
    for (const auto& child : node.children)
        SortBrowserTree(*child);
    // Entries of equal kind and name, such as "a.xml" and "a.json" both shown as "a", keep the
    // order in which they were added.
    std::stable_sort(node.children.begin(), node.children.end(), [](const auto& a, const auto& b) {
        if (a->IsLeaf() != b->IsLeaf())
            return !a->IsLeaf();
        return NameBefore(a->name, b->name);
    });
}

std::string QuotedPath(const std::filesystem::path& path)
{
    std::string quoted = "\"";
    for (const char c : path.string()) {
        // For example, a&b becomes "a&&b" with its quotes.
        if (c == '"' || c == '&')
            quoted += '&';
        quoted += c;
    }
    return quoted + "\"";
}

std::string WithoutOrderPrefix(const std::string& name)
{
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
        ++digits;
    // For "01 - Bass" digits is 2, the three characters from there match and the name is cut at 5.
    // With "2020" digits equals the size, which compare allows: it sees an empty rest and the name
    // stays.
    if (digits == 0 || name.compare(digits, 3, " - ") != 0)
        return name;
    return name.substr(digits + 3);
}

}  // namespace Velmara::JuceVelmaraLib
