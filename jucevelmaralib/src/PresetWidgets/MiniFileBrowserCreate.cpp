// The element "mini_file_browser" read into a browser: its children into menu entries, its
// parameter binding into the bound browser.

#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowserControlled.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace MiniFileBrowserCreation {

using Entry = MiniFileMenuEntry;
constexpr const char* kContext = "MiniFileBrowser";

// Filled completely before any browser exists, then moved into whichever class MakeBrowser picks,
// so both classes are built from the same settings.
struct MiniFileConfig {
    std::vector<Entry> entries;
    std::vector<std::string> extensions;
    std::string emptySelectionText;
};

std::string FolderBase(DeclarativeUI::SShared& shared, bool samplePath)
{
    return samplePath ? ISamplesManager::GetSamplesFolder("").string() : shared.guiFolder;
}

// Runs while the element is read, so a bad folder stops the build instead of surfacing at the
// first click. It creates nothing: a missing folder marked createIfMissing passes here and is made
// when the menu is built.
void CheckFolder(const Entry& folder)
{
    // With the error_code overloads a failed query does not throw but counts as "does not exist",
    // so an unreachable path is refused unless the folder may be created.
    std::error_code error;
    const bool exists = std::filesystem::exists(folder.text, error);
    if (exists && !std::filesystem::is_directory(folder.text, error))
        VELMARA_THROW("MiniFileBrowser : folder path " + folder.text + " is not a directory.");
    if (!exists && !folder.createIfMissing)
        VELMARA_THROW("MiniFileBrowser : folder path " + folder.text +
                      " doesn't exist. Add create-if-doesnt-exist=\"1\" to this node to force creating the "
                      "folder at runtime.");
}

Entry ReadFolder(XmlNode& node, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* name) {
        return GetStyledBoolAttribute(&node, nullptr, name, false, constants);
    };
    const std::string path = XMLUtils::GetRequiredStringAttribute(shared, "path", &node, nullptr, kContext);
    Entry folder;
    folder.kind = Entry::Kind::folder;
    // The path operator joins a relative path to the base, so "Midi" below "/gui" gives
    // "/gui/Midi", while an absolute path replaces the base altogether. The generic form is needed
    // because the rules find a file's name by searching for '/'.
    folder.text = (std::filesystem::path(FolderBase(shared, flag("is-sample-path"))) / path).generic_string();
    folder.createIfMissing = flag("create-if-doesnt-exist");
    folder.hiddenFromMenu = flag("dont-show-in-list");
    folder.readOnly = flag("is-read-only");
    CheckFolder(folder);
    return folder;
}

// With exactly one accepted extension the node's own attribute is not even read. With none or
// several the choice would be ambiguous, so the attribute is required, and it goes through the
// same lower-casing as the browser's list: ".MID" becomes ".mid".
std::string SaveAsExtension(XmlNode& node, DeclarativeUI::SShared& shared,
                            const std::vector<std::string>& extensions)
{
    if (extensions.size() == 1)
        return extensions.front();
    return MiniFileRules::LowerCaseExtension(
        XMLUtils::GetRequiredStringAttribute(shared, "extension", &node, nullptr, kContext));
}

// Shared by the entries that carry only a label; the default text applies when the node has no
// "text" attribute.
Entry ReadAction(XmlNode& node, DeclarativeUI::SShared& shared, Entry::Kind kind, const char* defaultText)
{
    Entry entry;
    entry.kind = kind;
    entry.text = XMLUtils::GetAttributeString(shared, "text", &node, nullptr, defaultText);
    return entry;
}

// Maps one child element to one entry. The browser's extensions are passed in only for "save_as",
// which may take its extension from them.
Entry ReadEntry(XmlNode& node, DeclarativeUI::SShared& shared, const std::vector<std::string>& extensions)
{
    const std::string name(NameOf(node));
    if (name == "folder")
        return ReadFolder(node, shared);
    if (name == "separator")
        return Entry{.kind = Entry::Kind::separator};
    if (name == "save")
        return ReadAction(node, shared, Entry::Kind::save, "Save");
    if (name == "save_as") {
        Entry entry = ReadAction(node, shared, Entry::Kind::saveAs, "Save as...");
        entry.extension = SaveAsExtension(node, shared, extensions);
        return entry;
    }
    if (name == "delete")
        return ReadAction(node, shared, Entry::Kind::remove, "Delete");
    if (name == "open")
        return ReadAction(node, shared, Entry::Kind::open, "Open...");
    // An unknown child fails the build, so a misspelt element cannot silently drop an item from
    // the menu.
    VELMARA_THROW("MiniFileBrowser : invalid sub-node " + name);
}

MiniFileConfig ReadConfig(XmlNode& node, DeclarativeUI::SShared& shared, const XmlNode* style)
{
    MiniFileConfig config;
    // Has to be read before the children, because a "save_as" child looks at how many extensions
    // the browser accepts.
    config.extensions =
        MiniFileRules::ParseExtensions(XMLUtils::GetAttributeString(shared, "extension", &node, style, ""));
    config.emptySelectionText =
        XMLUtils::GetAttributeString(shared, "empty-selection-text", &node, style, "");
    // Entries are appended in the order the children are visited, and that order becomes the menu
    // order. It also decides which folder Save As uses, since the last writable one wins.
    // "multiple_params" is skipped because it describes the binding, which MakeBrowser reads;
    // ReadEntry would throw on it.
    DeclarativeUI::ForEachChildNode(node, shared, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
        if (NameOf(*child) != "multiple_params")
            config.entries.push_back(ReadEntry(*child, shared, config.extensions));
    });
    return config;
}

// The parameter ids of "file-path" and "file-name" (-1 unbound): a single "param" is the path.
std::pair<int, int> BoundParamIds(const DeclarativeUI::ParametersAttributes& attributes,
                                  const std::string& title)
{
    // No names means the single "param" form: its id becomes the path and the name stays unbound.
    if (attributes.paramNames.empty())
        return {attributes.paramId, -1};
    // A foreign name is only warned about, and the two known parameters are still bound.
    for (const std::string& name : attributes.paramNames)
        if (name != "file-path" && name != "file-name")
            LOG_WARNING("gui", title, " : unsupported parameter ", name);
    // A name that was not given has a negative index, which must become -1 before it could be used
    // to index paramIds. With only "file-name" bound to id 7 the result is {-1, 7}.
    const auto idOf = [&](const char* name) {
        const int index = attributes.GetParamIndexByName(name);
        return index < 0 ? -1 : attributes.paramIds[static_cast<std::size_t>(index)];
    };
    return {idOf("file-path"), idOf("file-name")};
}

std::unique_ptr<MiniFileBrowser> MakeBrowser(const DeclarativeUI::ComponentCreation& creation,
                                             MiniFileConfig config)
{
    XmlNode& node = creation.node;
    // Either form of binding selects the bound browser. Without one the plain browser is built and
    // no parameter attributes are read.
    if (Attribute(node, "param") == nullptr && node.first_node("multiple_params") == nullptr)
        return std::make_unique<MiniFileBrowser>(creation.title, std::move(config.entries),
                                                 std::move(config.extensions),
                                                 std::move(config.emptySelectionText));
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(node, attributes, creation.title, creation.shared);
    const auto [pathId, nameId] = BoundParamIds(attributes, creation.title);
    return std::make_unique<MiniFileBrowserControlled>(
        creation.title, attributes.builder, pathId, nameId, std::move(config.entries),
        std::move(config.extensions), std::move(config.emptySelectionText));
}

}  // namespace MiniFileBrowserCreation

// The order matters: the configuration is read first because the constructors take it, the
// drop-down's attributes are applied to the finished browser, and the initial text is shown last.
std::unique_ptr<DeclarativeUI::SmartComponent> MiniFileBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    // The style node backs the browser's own attributes only; the child elements are read without
    // a style.
    const XmlNode* style = shared.GetPredefinedStyleNode(&creation.node);
    std::unique_ptr<MiniFileBrowser> browser = MiniFileBrowserCreation::MakeBrowser(
        creation, MiniFileBrowserCreation::ReadConfig(creation.node, shared, style));
    browser->SetComboboxViewAttributes(creation.node, style, shared);
    // Calls ShowName rather than the virtual ShowFileName, which in a bound browser would write an
    // empty name into the "file-name" parameter during the build.
    browser->ShowName({});
    return browser;
}

}  // namespace Velmara::JuceVelmaraLib
