// Included files, the "predefined-styles" section and the "templates" section.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/ComponentTemplate.h"
#include "jucevelmaralib/src/UIBuilder/SyntaxVersion.h"
#include "jucevelmaralib/src/graphics/ResourcePath.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cstring>
#include <fstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Reads style and template definitions, from the main file or from included ones, into the name
// maps of mShared. The section walkers hand an include element to IncludeXmlFile, which loads the
// file, makes it current and calls back into the same walker, so includes can nest. A parsed
// include lives only as long as that call, so definitions are deep-copied into mStylesDocument or
// mTemplatesDocument first. Entries are made in document order, and a base must already be in its
// map when something inherits from it.
constexpr const char* kTemplateInclude = "template-xml-file";

// "Name:Base" -> (Name, Base); a text without a colon has no base.
std::pair<std::string, std::string> SplitBase(const std::string& text)
{
    // Only the first colon splits: "A:B:C" gives A and "B:C", while "A:" gives an empty base,
    // which callers treat as none.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// Terminated like the text of a parsed file, so readers of value() alone stop at its end.
char* CopyText(rapidxml::xml_document<char>& document, const char* text, std::size_t size)
{
    // With a null pointer rapidxml leaves the name or value unset, and it then reads as empty with
    // size 0.
    if (size == 0)
        return nullptr;
    // A null source makes rapidxml reserve the space without filling it. The memory belongs to the
    // document's pool and is freed with it; "title" takes 6 characters, one for the terminator.
    char* copy = document.allocate_string(nullptr, size + 1);
    std::memcpy(copy, text, size);
    copy[size] = '\0';
    return copy;
}

XmlAttribute* CopyAttribute(rapidxml::xml_document<char>& document, const XmlAttribute& attribute)
{
    // The sizes passed on leave out the terminator, as they do in a parsed file.
    return document.allocate_attribute(CopyText(document, attribute.name(), attribute.name_size()),
                                       CopyText(document, attribute.value(), attribute.value_size()),
                                       attribute.name_size(), attribute.value_size());
}

// A copy of the element whose names and values live in the document (rapidxml's clone_node
// shares them with the source, which is freed once its file has been read).
XmlNode* DeepCopy(rapidxml::xml_document<char>& document, const XmlNode& source)
{
    XmlNode* copy = document.allocate_node(
        source.type(), CopyText(document, source.name(), source.name_size()),
        CopyText(document, source.value(), source.value_size()), source.name_size(), source.value_size());
    for (const XmlAttribute* attribute = source.first_attribute(); attribute;
         attribute = attribute->next_attribute())
        copy->append_attribute(CopyAttribute(document, *attribute));
    // Children of all node types are copied, text included, and appending keeps them in source
    // order.
    for (const XmlNode* child = source.first_node(); child; child = child->next_sibling())
        copy->append_node(DeepCopy(document, *child));
    return copy;
}

template <typename Entry>
bool IsSecondLoadOfSameFile(const Entry& existing, const std::string& path, std::int32_t start)
{
    // An entry from path P started at 100 counts as a second load when P is current with start
    // 250, and is skipped. With start 100 again, the name occurs twice within one load and is an
    // error, as it is when the paths differ.
    return existing.origin.path == path && existing.origin.startMicroseconds != start;
}

}  // namespace

std::unique_ptr<ParsedXmlFile> UIBuilder::LoadIncludedXmlFile(const std::string& fileName)
{
    std::string folder;
    if (!ResourcePath::Find(fileName, folder, false, true))
        THROW_UIBUILDER_ERROR(std::string(kTemplateInclude) + ": File " + fileName + " not found");
    const std::string path = folder + ResourcePath::Normalise(fileName);
    // Opened just to tell an unreadable file from one without a root; the stream closes again at
    // once.
    if (!std::ifstream(path).is_open())
        THROW_UIBUILDER_ERROR("Failed to read file " + path);
    std::unique_ptr<ParsedXmlFile> parsed = LoadParsedXmlFile(path);
    if (!parsed || !parsed->GetRoot())
        THROW_UIBUILDER_ERROR("File " + path + " has no root node.");
    const int version = SyntaxVersionOf(*parsed->GetRoot());
    // Checked before any content is used, so mShared.syntaxVersion must be set before the first
    // include.
    if (version != mShared.syntaxVersion)
        THROW_UIBUILDER_ERROR("The file has an incompatible syntax version.\n  " +
                              RelativeToResources(mMainFile) + " uses version " +
                              std::to_string(mShared.syntaxVersion) + ".\n  " + RelativeToResources(path) +
                              " uses version " + std::to_string(version) + ".\n");
    return parsed;
}

void UIBuilder::IncludeXmlFile(const std::string& fileName, const std::function<void(XmlNode& root)>& handler)
{
    // Owns the nodes the handler sees, so a handler must copy whatever it keeps beyond its own
    // return.
    std::unique_ptr<ParsedXmlFile> parsed = LoadIncludedXmlFile(fileName);
    // Named so that it lives until the handler is done, including the includes nested in it.
    const IncludeChain::Link link = mShared.includeChain.Enter(parsed->GetName());
    const CurrentFile previous = mCurrentFile;
    SetCurrentFile(parsed->GetName());
    // On an error the included file stays current: the build names it.
    handler(*parsed->GetRoot());
    // Restored from the saved copy so that the outer file gets back its own startMicroseconds,
    // which the duplicate checks compare. Both records of the current file have to change
    // together.
    mCurrentFile = previous;
    mShared.currentFile = previous.path;
}

ParsedXmlFile& UIBuilder::LoadIncludedFile(const std::string& fileName)
{
    // Keeps the file owned by the builder, so the returned reference stays valid after more files
    // are added. Unlike IncludeXmlFile, this leaves the current file as it is.
    mIncludedFiles.push_back(LoadIncludedXmlFile(fileName));
    return *mIncludedFiles.back();
}

XmlNode& UIBuilder::CopyInto(std::unique_ptr<ParsedXmlFile>& document, const XmlNode& element)
{
    // The document is made on first use, with an empty root that serves only to hold the copies.
    if (!document)
        xml_tools::ParseString("<rootnode/>", document, false);
    XmlNode* copy = DeepCopy(document->GetDocument(), element);
    // Attached only once the copy is complete, so the element may itself belong to this document,
    // as a style's base does.
    document->GetRoot()->append_node(copy);
    return *copy;
}

bool UIBuilder::BuildPredefinedStylesNode(XmlNode* styles)
{
    // A file without this section simply adds no styles; failures are thrown, so the result is
    // true whenever the call returns.
    if (!styles)
        return true;
    for (XmlNode* child = styles->first_node(); child; child = child->next_sibling()) {
        // Comments and text between the elements are passed over.
        if (child->type() != rapidxml::node_element)
            continue;
        const std::string_view name = NameOf(*child);
        if (name == "predef-xml-file")
            IncludePredefinedStylesFile(*child);
        else if (name == "predefined-style")
            BuildPredefinedStyle(*child);
        else
            THROW_UIBUILDER_ERROR("predefined-styles - Node not existing " + std::string(name));
    }
    return true;
}

void UIBuilder::IncludePredefinedStylesFile(XmlNode& include)
{
    const std::string fileName =
        XMLUtils::GetRequiredStringAttribute(mShared, "filename", &include, nullptr, {});
    IncludeXmlFile(fileName, [this](XmlNode& root) {
        mConstants.BuildConstantsAndMacrosNode(root.first_node("constants"), true);
        BuildPredefinedStylesNode(root.first_node("predefined-styles"));
    });
}

void UIBuilder::BuildPredefinedStyle(XmlNode& style)
{
    // A title "Wide:Plain" registers the style as Wide and takes Plain as its base.
    const auto [name, base] =
        SplitBase(XMLUtils::GetRequiredStringAttribute(mShared, "title", &style, nullptr, {}));
    if (const auto existing = mShared.styles.find(name); existing != mShared.styles.end()) {
        // The first load's entry stays in place, so a file may be included from several places.
        if (IsSecondLoadOfSameFile(existing->second, mCurrentFile.path, mCurrentFile.startMicroseconds))
            return;
        THROW_UIBUILDER_ERROR("Style " + name + " already found in predefined styles");
    }
    XmlNode* copy = nullptr;
    if (base.empty()) {
        copy = &CopyInto(mStylesDocument, style);
    } else {
        const auto baseEntry = mShared.styles.find(base);
        if (baseEntry == mShared.styles.end())
            THROW_UIBUILDER_ERROR("Style " + base + " not found in predefined styles so " + name +
                                  " can't inherit from it.");
        // The stored base already contains whatever it inherited, so a chain such as C from B from
        // A needs just this one copy. The base's own node stays unchanged.
        copy = &CopyInto(mStylesDocument, *baseEntry->second.node);
        rapidxml::xml_document<char>& document = mStylesDocument->GetDocument();
        for (XmlAttribute* attribute = style.first_attribute(); attribute;
             attribute = attribute->next_attribute()) {
            // The style's own attribute replaces the inherited one: a base with w="10" h="5" and a
            // style with w="20" give h="5" w="20".
            if (XmlAttribute* old = copy->first_attribute(attribute->name(), attribute->name_size()))
                copy->remove_attribute(old);
            copy->append_attribute(CopyAttribute(document, *attribute));
        }
        // Child elements are added after the inherited ones and replace none of them.
        for (XmlNode* child = style.first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element)
                copy->append_node(DeepCopy(document, *child));
        // The title copied just above still has the "Name:Base" form; the name is kept in the
        // entry instead.
        if (XmlAttribute* title = copy->first_attribute("title"))
            copy->remove_attribute(title);
    }
    // The entry points into mStylesDocument without owning the node, so that document has to
    // outlive it.
    mShared.styles[name] =
        StyleEntry{name, OriginRecord{mCurrentFile.path, mCurrentFile.startMicroseconds}, copy};
}

void UIBuilder::BuildTemplatesNode(XmlNode& templates)
{
    for (XmlNode* child = templates.first_node(); child; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            continue;
        const std::string_view name = NameOf(*child);
        if (name == "template")
            BuildTemplateDefinition(*child);
        else if (name == kTemplateInclude)
            IncludeTemplatesFile(*child);
        else
            THROW_UIBUILDER_ERROR(std::string("templates") + " can only have " + "template" + " children");
    }
}

void UIBuilder::IncludeTemplatesFile(XmlNode& include)
{
    const std::string fileName =
        XMLUtils::GetRequiredStringAttribute(mShared, "filename", &include, nullptr, {});
    IncludeXmlFile(fileName, [this](XmlNode& root) {
        mConstants.BuildConstantsAndMacrosNode(root.first_node("constants"), true);
        XmlNode* templates = root.first_node("templates");
        // Stricter than the include of styles, where a missing section is accepted.
        if (!templates)
            THROW_UIBUILDER_ERROR(std::string(kTemplateInclude) + ": No node " + "templates" + " found");
        BuildTemplatesNode(*templates);
    });
}

void UIBuilder::BuildTemplateDefinition(XmlNode& definition)
{
    const auto [name, base] =
        SplitBase(XMLUtils::GetRequiredStringAttribute(mShared, "id", &definition, nullptr, {}));
    if (const auto existing = mShared.templates.find(name); existing != mShared.templates.end()) {
        // Follows the same rule as styles: a repeated load is ignored, any other repeat of the
        // name is an error.
        if (IsSecondLoadOfSameFile(existing->second, mCurrentFile.path, mCurrentFile.startMicroseconds))
            return;
        THROW_UIBUILDER_ERROR("Template " + name + " already found in templates");
    }
    std::shared_ptr<ComponentTemplateDefinition> built;
    if (base.empty()) {
        // The definition is given the copy, since the parsed element may be freed when its include
        // ends.
        built =
            std::make_shared<ComponentTemplateDefinition>(CopyInto(mTemplatesDocument, definition), mShared);
    } else {
        const auto baseEntry = mShared.templates.find(base);
        if (baseEntry == mShared.templates.end())
            THROW_UIBUILDER_ERROR(std::string("template") + ": trying to inherit from undefined template \"" +
                                  base + "\"");
        // Unlike styles, nothing is merged here: the constructor receives the base definition and
        // the copy of the derived element separately.
        built = std::make_shared<ComponentTemplateDefinition>(
            *baseEntry->second.definition, CopyInto(mTemplatesDocument, definition), mShared);
    }
    // Reached only for a new name, so this never overwrites an earlier template.
    mShared.templates[name] =
        TemplateEntry{OriginRecord{mCurrentFile.path, mCurrentFile.startMicroseconds}, std::move(built)};
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
