/*
 * Builds a ModulationManager from its XML element. Create reads the parameter ids, the colours and
 * the flags, then lets a ModulationManagerReader walk the src, dest and misc children and fill one
 * ModulationManagerAttributes record, the element's own children before those of its predefined
 * style. Sources and destinations are numbered by their order in the XML, and those numbers tie
 * the record's lists together. The filled record moves into the manager, and only then are the
 * slot and signal children handled, since they look up their widgets in it.
 */
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/actions/ModulationManager/ModulationManager.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::IViewControlled;
using DeclarativeUI::SmartComponent;

// The names of a list attribute, trimmed; empty elements are skipped.
std::vector<std::string> SplitNames(const std::string& text, char separator)
{
    std::vector<std::string> names;
    // In "S0, ,S1" the ends are 2, 4 and 7: "S0" is kept, the blank piece is skipped, "S1" is
    // kept, and start becomes 8, past the size, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        // find gives npos when no separator is left; min turns that into the text's end, so the
        // last name is taken and end + 1 can't wrap round to 0.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string name = text.substr(start, end - start);
        const std::size_t first = name.find_first_not_of(" \t\n");
        if (first != std::string::npos)
            names.push_back(name.substr(first, name.find_last_not_of(" \t\n") - first + 1));
        start = end + 1;
    }
    return names;
}

// Reads the "src", "dest" and "misc" children of the element and of its style into the record.
class ModulationManagerReader {
public:
    ModulationManagerReader(const DeclarativeUI::ActionCreation& creation,
                            ModulationManagerAttributes& attributes)
        : mShared(creation.shared), mTitle(creation.title), mAttributes(attributes)
    {}

    // Can run twice on the same record: the counters go on from where they stand. A top-level dest
    // takes its index here, before its content is read.
    void ReadChildren(XmlNode& parent)
    {
        DeclarativeUI::ForEachChildNode(parent, mShared, DeclarativeUI::kNoControlNodeFlags,
                                        [this](XmlNode* child) {
                                            if (child->name() == std::string_view("src"))
                                                ReadSource(*child);
                                            else if (child->name() == std::string_view("dest"))
                                                ReadDestination(*child, mAttributes.destinationCount++);
                                            else if (child->name() == std::string_view("misc"))
                                                ReadMisc(*child);
                                        });
    }

    // The style's children, refused where the element declared its own of the same kind.
    void ReadStyleChildren(XmlNode& style)
    {
        // The counts before the style is read show what the element declared itself. With 1 src of
        // its own and 3 in the style the count goes from 1 to 4 and the build fails; with none of
        // its own it goes from 0 to 3 and the style's sources serve. Misc children aren't
        // compared, so both sets add up.
        const int sources = mAttributes.sourceCount;
        const int destinations = mAttributes.destinationCount;
        ReadChildren(style);
        if (destinations > 0 && mAttributes.destinationCount > destinations)
            Fail(": can't have dest nodes in the predefined-style if there are dests in the "
                 "modulationmanager node. "
                 "(the order would be ambiguous)");
        if (sources > 0 && mAttributes.sourceCount > sources)
            Fail(": can't have src nodes in the predefined-style if there are srcs in the modulationmanager "
                 "node. "
                 "(the order would be ambiguous)");
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { VELMARA_THROW(mTitle + message); }

    // Every element of every attribute of that name, constants resolved.
    template <typename F>
    void ForEachName(const XmlNode& node, const char* attribute, bool semicolons, F&& onName)
    {
        for (const XmlAttribute* list = node.first_attribute(attribute); list != nullptr;
             list = list->next_attribute(attribute)) {
            // Constants are resolved before the split, so one constant can stand for a whole list.
            const std::string text = mShared.ResolveConstants(ValueOf(*list));
            // With semicolons allowed, a single ';' in the text makes it the separator and leaves
            // commas inside the names: "A,B;C" gives "A,B" and "C", while "A,B" gives "A" and "B".
            const char separator = semicolons && text.find(';') != std::string::npos ? ';' : ',';
            for (const std::string& name : SplitNames(text, separator))
                onName(name);
        }
    }

    int ReadInt(const XmlNode& node, const char* name)
    {
        return XMLUtils::GetBoundedIntAttribute(&node, nullptr, name, kNoModulationGroup, kNoModulationGroup,
                                                mShared.numericConstants);
    }

    std::string ReadText(const XmlNode& node, const char* name)
    {
        return XMLUtils::GetAttributeString(mShared, name, &node, nullptr, "");
    }

    void ReadSource(XmlNode& node)
    {
        const int source = mAttributes.sourceCount++;
        const int slot = ReadInt(node, "sc-amount-param-index");
        const int group = ReadInt(node, "group");
        ForEachName(node, "title", false, [&](const std::string& name) {
            auto* button =
                mShared.GetRequiredComponentAs<ButtonControlled>(name, mTitle, "Must be a ButtonControlled.");
            mAttributes.sourceButtons.push_back({source, button, group});
        });
        ForEachName(node, "amount", false, [&](const std::string& name) {
            SmartComponent* widget = mShared.GetRequiredComponent(name, mTitle);
            // An amount entry needs the widget both as a component and as a parameter view, so a
            // component that controls no parameter is refused here.
            auto* view = dynamic_cast<IViewControlled*>(widget);
            if (view == nullptr)
                Fail(": Amount Component " + name + " doesn't control a parameter.");
            mAttributes.amounts.push_back({source, widget, view, 0});
        });
        // Only the side-chain amount takes the index read above as its list entry; the amount,
        // side-chain and activation widgets use entry 0.
        ReadSourceViews(node, "sc-amount", source, slot, mAttributes.sidechainAmounts);
        ReadSourceViews(node, "sidechain", source, 0, mAttributes.sidechains);
        ReadSourceViews(node, "activated", source, 0, mAttributes.activations);
        // allowedGroups has one list per source, at the source's index. The resize makes this
        // source's list the last one, also when it stays empty, which HasGroupRestrictions takes
        // as no restriction.
        mAttributes.allowedGroups.resize(static_cast<std::size_t>(mAttributes.sourceCount));
        mAttributes.allowedGroups.back() = ParseIntegerList(ReadText(node, "only-assign-to-groups"));
    }

    void ReadSourceViews(const XmlNode& node, const char* attribute, int source, int entry,
                         std::vector<ModulationSourceWidget>& out)
    {
        ForEachName(node, attribute, false, [&](const std::string& name) {
            auto* view =
                mShared.GetRequiredComponentAs<IViewControlled>(name, mTitle, "Must be a IViewControlled.");
            out.push_back({source, dynamic_cast<SmartComponent*>(view), view, entry});
        });
    }

    bool IsTaken(const SmartComponent* widget) const
    {
        // A widget may serve in one title or one select of the whole manager. The scan covers what
        // has been read so far, so a repeat fails at its second use, within one dest as well as
        // across two.
        return std::ranges::any_of(mAttributes.destinations,
                                   [&](const auto& e) { return e->widget == widget; }) ||
               std::ranges::any_of(mAttributes.selects, [&](const auto& e) { return e.widget == widget; });
    }

    void ReadDestination(XmlNode& node, int destination)
    {
        // A dest without attributes only groups: the dests nested in it get the same index, so
        // widgets with different groups or flags can show one destination. An empty dest also
        // lands here and still uses up an index, as ReadChildren has counted it already.
        if (node.first_attribute() == nullptr) {
            for (XMLUtils::NamedChildIterator child(&node, "dest"); child.Current() != nullptr; child.Next())
                ReadDestination(*child.Current(), destination);
            return;
        }
        if (node.first_node() != nullptr)
            VELMARA_THROW("[ModulationManager]" + mTitle +
                          ": <dest/> nodes should either have attibutes or child nodes, but not both.");
        const bool onlyOne =
            GetStyledBoolAttribute(&node, nullptr, "only-one-src", false, mShared.numericConstants);
        const auto groups = ParseDestinationGroups(ReadText(node, "group"));
        if (!groups)
            Fail(": dests are currently limited to " + std::to_string(kMaxDestinationGroups) +
                 " groups maximum.");
        ForEachName(node, "title", true, [&](const std::string& name) {
            AddDestinationWidget(name, destination, onlyOne, *groups);
        });
        ForEachName(node, "select", false, [&](const std::string& name) {
            SmartComponent* widget = mShared.GetRequiredComponent(name, mTitle);
            if (IsTaken(widget))
                Fail(": Component " + name + " already used in another select or in a title");
            mAttributes.selects.push_back({destination, widget});
        });
    }

    void AddDestinationWidget(const std::string& name, int destination, bool onlyOne,
                              const DestinationGroups& groups)
    {
        SmartComponent* widget = mShared.GetRequiredComponent(name, mTitle);
        if (IsTaken(widget))
            Fail(": title Component " + name + " already used in another select or in another title");
        auto* view = dynamic_cast<IViewControlled*>(widget);
        if (view == nullptr)
            Fail(": Component " + name + " doesn't control a parameter.");
        auto* target = dynamic_cast<ModulationManagerDest*>(widget);
        if (target == nullptr)
            Fail(": Component " + name + " doesn't have a parameter for modulation amount.");
        // The widget learns its index only after the checks above have passed; nested dests give
        // the same number to several widgets.
        target->SetDestinationIndex(destination);
        // The entry lives behind a unique_ptr, so its address stays the same while the list grows.
        mAttributes.destinations.push_back(std::make_unique<ModulationDestinationEntry>(
            ModulationDestinationEntry{destination, widget, view, target, onlyOne, groups}));
    }

    void ReadMisc(const XmlNode& node)
    {
        const XmlAttribute* titles = node.first_attribute("title");
        XMLUtils::GetAttributeRequired(__FILE__, __LINE__, titles, "title", mTitle);
        const int group = ReadInt(node, "group");
        ForEachName(node, "title", false, [&](const std::string& name) {
            mAttributes.misc.push_back({group, mShared.GetRequiredComponent(name, mTitle)});
        });
    }

    DeclarativeUI::SShared& mShared;
    const std::string& mTitle;
    ModulationManagerAttributes& mAttributes;
};

// A source colour attribute; transparent white is refused, as it means "not given".
std::uint32_t ReadSourceColour(const DeclarativeUI::ActionCreation& creation, const XmlNode* style,
                               const char* name)
{
    // Tells a missing attribute from a written one: past this line a result equal to the marker
    // comes from an attribute that is there, and is refused.
    if (FindStyledAttribute(style, &creation.node, name) == nullptr)
        return kColourNotGiven;
    const std::uint32_t colour = AColour::ReadColourAttribute(&creation.node, name, style,
                                                              juce::Colour(kColourNotGiven), creation.shared)
                                     .getARGB();
    // Only the exact value 0x00FFFFFF is refused; another fully transparent colour such as
    // 0x00000000 passes.
    if (colour == kColourNotGiven)
        VELMARA_THROW(std::string("Cannot use transparentwhite colour for attribute ") + name +
                      " on component " + std::string(creation.node.name()) + "as it is the default value");
    return colour;
}

}  // namespace

bool ModulationManagerAttributes::HasGroupRestrictions() const
{
    return std::ranges::any_of(allowedGroups, [](const std::vector<int>& groups) { return !groups.empty(); });
}

// A destination that belongs to two of the asked groups is added once, as any_of stops at the
// first match, but a widget entered in two of the lists is added once per entry. Groups that no
// entry uses give an empty result. The order matters to AddGroupSignal, which numbers its inputs
// by position.
std::vector<SmartComponent*> ModulationManagerAttributes::GroupMembers(const std::vector<int>& groups) const
{
    const auto listed = [&](int group) { return std::ranges::find(groups, group) != groups.end(); };
    std::vector<SmartComponent*> members;
    for (const ModulationSourceButton& entry : sourceButtons)
        if (listed(entry.group))
            members.push_back(entry.button);
    for (const auto& entry : destinations)
        if (std::ranges::any_of(entry->groups, listed))
            members.push_back(entry->widget);
    for (const ModulationMiscEntry& entry : misc)
        if (listed(entry.group))
            members.push_back(entry.widget);
    return members;
}

std::unique_ptr<ModulationManager> ModulationManager::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    ModulationManagerAttributes attributes;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    attributes.assignedColour = ReadSourceColour(creation, style, "src-color-assigned");
    attributes.defaultColour = ReadSourceColour(creation, style, "src-color-default");
    // The list goes by position: the first id is the first amount, the second the current source,
    // so fewer than two can't describe a manager.
    if (parameters.paramIds.size() < 2)
        VELMARA_THROW(
            creation.title +
            ": ModulationManager requires at least 2 parameters: first mod amount and current mod src");
    const auto flag = [&](const char* name) {
        return GetStyledBoolAttribute(&creation.node, style, name, false, creation.shared.numericConstants);
    };
    attributes.hoverOnSource = flag("hover-on-src");
    attributes.signalAssignedToDestination = flag("signal-assigned-to-dst");
    attributes.allowRemovalMenu = flag("allow-rm-popup");
    ModulationManagerReader reader(creation, attributes);
    reader.ReadChildren(creation.node);
    if (style != nullptr)
        reader.ReadStyleChildren(const_cast<XmlNode&>(*style));
    // The record moves into the manager here, so the reader, which still refers to the local one,
    // must not be used after this.
    auto manager = std::make_unique<ModulationManager>(creation.title, creation.shared.controllerGenerator,
                                                       parameters.paramIds, std::move(attributes));
    // A throw from one of these callbacks destroys the manager with its unique_ptr, so a bad slot
    // or signal child fails the creation as a whole.
    DeclarativeUI::ProcessChildNodes(
        creation.node, creation.shared, "slot",
        [&](XmlNode* child) { manager->AddGroupSlot(*child, creation.shared); },
        DeclarativeUI::kNoControlNodeFlags);
    DeclarativeUI::ProcessChildNodes(
        creation.node, creation.shared, "signal",
        [&](XmlNode* child) { manager->AddGroupSignal(*child, creation.shared); },
        DeclarativeUI::kNoControlNodeFlags);
    return manager;
}

}  // namespace Velmara::JuceVelmaraLib
