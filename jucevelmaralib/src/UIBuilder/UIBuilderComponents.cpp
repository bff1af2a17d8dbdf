// The component tree: children, elements, file components, templates built at run time and the
// element-name factory.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentTemplate.h"
#include "jucevelmaralib/src/UIBuilder/ScopedTimer.h"

#include "basictools/log/CLog.h"
#include "declarativecore/ConstantsSection.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <array>
#include <chrono>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Children that their parent's own reader takes care of.
constexpr std::array<std::string_view, 14> kSkippedElements = {
    "graphics", "multiple_params", "input-submenu", "output-submenu", "submenu", "signals", "point",
    "content", "lookandfeel", "item-constants", "project-save-popup",
    // The pack grid's item drawables.
    "item-graphics",
    // A magnetic slider's drag axis.
    "zone", "magnet-values"};

// Exact, case-sensitive match. The build and CollectTitles both ask here, which keeps the indexed
// titles in step with the components that really get built.
bool IsSkipped(std::string_view name)
{
    return std::find(kSkippedElements.begin(), kSkippedElements.end(), name) != kSkippedElements.end();
}

// Uses the steady clock, so a change of the system time cannot distort a measurement. Fractions
// are cut off: 1999 nanoseconds count as 1.
std::int64_t MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

// Counts one more level for its life.
class NestingLevel {
public:
    // Keeps a reference to the counter, which must therefore outlive this object. The destructor
    // lowers it even when an exception leaves the scope.
    explicit NestingLevel(int& level) : mLevel(++level) {}
    ~NestingLevel() { --mLevel; }
    // A copy would lower the counter a second time for a single increase.
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& mLevel;
};

bool HasChildNodes(const XmlNode& element)
{
    return element.first_node() != nullptr;
}

}  // namespace

// Returns the element's own name unless it is the generic tag. For that one the type is read from
// its "component" attribute or predefined style, with smartcomponent as the default, so
// component="slider" gives "slider". An empty type is an error.
std::string ResolveGenericElementName(const XmlNode& element, SShared& shared)
{
    std::string name(NameOf(element));
    if (name != "component")
        return name;
    const XmlNode* style = shared.GetPredefinedStyleNode(&element);
    std::string type = XMLUtils::GetAttributeString(shared, "component", &element, style, "smartcomponent");
    if (type.empty())
        THROW_UIBUILDER_ERROR(
            "Use of generic component tag <component/> but \" component\" attribute is left "
            "empty.");
    return type;
}

// Builds the children of one element into the given parent, in document order. It returns true
// whenever it returns at all; a child that cannot be built ends the walk with an exception.
bool UIBuilder::BuildChildrenNodes(XmlNode& element, SmartComponent* parent, int depth)
{
    ConstantTable& constants = mShared.numericConstants;
    constants.Set("PW", parent->getWidth());
    constants.Set("PH", parent->getHeight());
    ForEachChildNode(element, mShared, NumericLoopVariables | TimingLogs, [&](XmlNode* child) {
        const std::string_view name = NameOf(*child);
        // A nested components element is only a wrapper: its children join the same parent at the
        // same depth.
        if (name == "components")
            BuildChildrenNodes(*child, parent, depth);
        else if (name != "params")
            BuildComponentNode(*child, parent, depth);
        // Building a child that has children of its own leaves that child's size in PW and PH.
        // With a parent 400 wide and a child 50 wide, PW would stay 50 for the next sibling
        // without this reset.
        constants.Set("PW", parent->getWidth());
        constants.Set("PH", parent->getHeight());
        parent->SetSiblingConstants(constants);
    });
    return true;
}

// Creates one component, attaches it, then builds or defers its children.
// UpdateAfterChildrenLoading follows in either case, so with deferred children it runs before they
// exist.
void UIBuilder::BuildComponentNode(XmlNode& element, SmartComponent* parent, int depth)
{
    const std::string name = ResolveGenericElementName(element, mShared);
    if (IsSkipped(name))
        return;
    // Handled before the title check because this element reads its own attributes and may end up
    // adding no component of its own.
    if (name == "xmlfile_component") {
        BuildXMLFileComponentNode(parent, depth, element);
        return;
    }
    auto start = std::chrono::steady_clock::now();
    const XmlAttribute* titleAttribute = Attribute(element, "title");
    if (!titleAttribute)
        THROW_UIBUILDER_ERROR(name + ": Attribute (" + "title" + ") required not defined." +
                              " Parent: " + parent->GetName());
    const std::string title = mShared.BasicShared::ResolveConstants(ValueOf(*titleAttribute));
    bool buildChildren = true;
    std::unique_ptr<SmartComponent> created = CreateComponent(element, name, title, buildChildren);
    // Null means that neither the factory nor the custom components know the name. The depth sets
    // the indent of the message: depth 2 gives eight spaces and then "(2)".
    if (!created) {
        std::string indent;
        for (int level = 0; level < depth; ++level)
            indent += "    ";
        THROW_UIBUILDER_ERROR("[XML] " + indent + "(" + std::to_string(depth) +
                              ") Failed to create component using an unknown xml node named '" + name +
                              "' with title = '" + title + "'");
    }
    // Ownership moves on to the parent, so the plain pointer stays usable for the steps below.
    SmartComponent* component = AddComponent(parent, std::move(created), element);
    // Times add up per element name. The clock is restarted after the children, so their time is
    // not counted as this element's.
    mElementTimes[name] += MicrosecondsSince(start);

    // The order of the tests matters: a component that builds its own children must not be
    // deferred, and children that were deferred must not be built here as well.
    if (buildChildren && !DeferChildren(name, element, *component, depth) &&
        !BuildChildrenNodes(element, component, depth + 1))
        THROW_UIBUILDER_ERROR("[XML] Error to build children of node " + name + " title = " + title);
    start = std::chrono::steady_clock::now();
    component->UpdateAfterChildrenLoading();
    mElementTimes[name] += MicrosecondsSince(start);
}

// Attaches the component before reading its attributes, so its parent chain is in place while they
// are evaluated. Registration under its name comes last.
SmartComponent* UIBuilder::AddComponent(SmartComponent* parent, std::unique_ptr<SmartComponent> component,
                                        XmlNode& element)
{
    SmartComponent* added = component.get();
    parent->addAndMakeVisible(added, -1);
    added->AttachToView();
    ResetGeometryConstants(mShared.numericConstants);
    SmartComponent::GetSmartComponentAttribute(element, *added, mShared);
    const std::string name = added->GetName();
    parent->AddOwnedChild(std::move(component));
    // emplace leaves an existing entry alone, so after a duplicate name the first component stays
    // registered. The second one already belongs to its parent by then.
    if (!mShared.components.emplace(name, RegisteredComponent{added, added, added}).second)
        THROW_UIBUILDER_ERROR("Component " + name + " already found.");
    // Only late builds keep this list. BuildWaitingChildren uses its tail to initialise what was
    // added, or to undo it.
    if (mLateBuilds > 0)
        mAddedComponents.push_back(added);
    RegisterTextTooltip(*added);
    return added;
}

// Follows the same path as BuildChildrenNodes without creating anything, and collects the titles
// the build would register. False means that some titles cannot be told in advance; the walk still
// goes on to the remaining children.
bool UIBuilder::CollectTitles(XmlNode& element, TitleIndex& index)
{
    bool complete = true;
    ForEachChildNode(element, mShared, NumericLoopVariables, [&](XmlNode* child) {
        const std::string name = ResolveGenericElementName(*child, mShared);
        if (name == "components") {
            // The recursive call stands on the left of the && so that it still runs once an
            // earlier child has made the result false.
            complete = CollectTitles(*child, index) && complete;
            return;
        }
        if (name == "params" || IsSkipped(name))
            return;
        const XmlAttribute* title = Attribute(*child, "title");
        // The titles inside a file component are known only after reading its file, so the index
        // counts as incomplete and the container around it is built at once.
        if (name == "xmlfile_component" || !title) {
            complete = false;  // the build says what is wrong
            return;
        }
        index.titles.push_back(mShared.BasicShared::ResolveConstants(ValueOf(*title)));
        const ComponentFactory::Entry* entry = mFactory.Find(name);
        // The element's own title counts, but its children are not built by the normal walk and so
        // add no titles.
        if (entry && entry->buildsOwnChildren)
            return;
        // One past this child's own title. With A indexed, then B holding C and D, first is 2
        // after B is added, titles[1] is B, and the stretch from 2 up to 4 covers C and D.
        const std::size_t first = index.titles.size();
        complete = CollectTitles(*child, index) && complete;
        // The key joins node and title, so a node met again under another title gets its own
        // stretch.
        if (index.titles.size() > first && MayDefer(name))
            index.containers.emplace(std::pair{child, index.titles[first - 1]},
                                     TitleIndex::Stretch{first, index.titles.size()});
    });
    return complete;
}

// Builds the sections of another GUI file into the parent. Constants, styles and templates come
// first because the components may use them, and actions come last because they refer to the
// components.
void UIBuilder::BuildXMLFileComponentNode(SmartComponent* parent, int depth, XmlNode& element)
{
    const std::string title = XMLUtils::GetRequiredStringAttribute(mShared, "title", &element, nullptr, {});
    if (HasChildNodes(element))
        THROW_UIBUILDER_ERROR("XML File component " + title + " Should not have children");
    const auto timer = PhaseTimer("XML File component " + title, ELogLevel::info);
    const std::string fileName =
        XMLUtils::GetRequiredStringAttribute(mShared, "filename", &element, nullptr, {});
    LOG_INFO("gui", "Read xmlfilecomponent ", fileName);
    // While this level is held DeferChildren declines, so hidden containers in the file get their
    // children at once.
    const NestingLevel inside(mFileComponentDepth);
    IncludeXmlFile(fileName, [&](XmlNode& root) {
        mConstants.BuildConstantsAndMacrosNode(root.first_node("constants"), false);
        BuildPredefinedStylesNode(root.first_node("predefined-styles"));
        if (XmlNode* templates = root.first_node("templates"))
            BuildTemplatesNode(*templates);
        if (XmlNode* components = root.first_node("components")) {
            // Attributes on the components element need a component to carry them, so a container
            // named after the title is added. Without attributes the children go straight into the
            // parent and no component takes the title.
            if (components->first_attribute()) {
                SmartComponent* container =
                    AddComponent(parent, std::make_unique<SmartComponent>(title), *components);
                BuildChildrenNodes(*components, container, depth);
                container->UpdateAfterChildrenLoading();
            } else {
                BuildChildrenNodes(*components, parent, depth);
            }
        }
        if (XmlNode* actions = root.first_node("actions"))
            BuildActionsNode(*actions);
    });
}

// Builds a named template into a parent after loading. A null parent is logged and ignored, while
// an unknown name or a definition without components throws.
void UIBuilder::BuildTemplate(const std::string& name, SmartComponent* parent,
                              const std::map<std::string, TemplateVariable>& variables)
{
    if (!parent) {
        LOG_WARNING("gui", "Can't build a template with no parent to attach to.");
        return;
    }
    const auto found = mShared.templates.find(name);
    if (found == mShared.templates.end() || !found->second.definition)
        THROW_UIBUILDER_ERROR("There is no template named \"" + name + "\".");
    // Must live until the end of the method, since both the components and the actions below
    // resolve the template's variables.
    TemplateConstantsScope scope(mShared, true);
    // The type held by the variant picks the store: text, a colour as its ARGB value, or else a
    // double.
    for (const auto& [variable, value] : variables) {
        if (const auto* text = std::get_if<std::string>(&value))
            scope.StoreText(variable, variable, *text);
        else if (const auto* colour = std::get_if<juce::Colour>(&value))
            scope.StoreColour(variable, colour->getARGB());
        else
            scope.StoreNumber(variable, std::get<double>(value));
    }
    XmlNode* definition = found->second.definition->definitionNode;
    XmlNode* components = definition->first_node("components");
    if (!components) {
        const std::string text =
            "Invalid XML node provided to UIBuilder::BuildTemplate, could not find a \"components\" node.";
        LOG_ERROR("gui", text);
        THROW_UIBUILDER_ERROR(text);
    }
    BuildChildrenNodes(*components, parent, 0);
    if (XmlNode* actions = definition->first_node("actions"))
        BuildActionsNode(*actions);
}

// The factory is asked first, so a registered element wins over a custom component of the same
// name. buildChildren is cleared here but not set to true, so the caller must start it as true.
std::unique_ptr<SmartComponent> UIBuilder::CreateComponent(XmlNode& node, const std::string& elementName,
                                                           const std::string& title, bool& buildChildren)
{
    if (const ComponentFactory::Entry* entry = mFactory.Find(elementName)) {
        if (entry->buildsOwnChildren)
            buildChildren = false;
        return entry->create(ComponentCreation{node, elementName, title, mShared, *this});
    }
    return CreateCustomComponent(node, elementName, title);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
