/*
 * Builds a ParamBlockSelector from its XML element. Create reads the selection parameter, the
 * block ranges and the options, constructs the selector, checks the block sizes and then lets
 * TargetReader register the child elements as targets. The selector has to exist before the last
 * two steps, as the size check asks it for the selection's item count and the reader adds to it.
 * Faults are thrown as exceptions, and the unique_ptr then releases the half-configured selector.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockSelector.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::IViewControlled;
using DeclarativeUI::SmartComponent;
using DeclarativeUI::SShared;

std::vector<FoundBlock> ReadBlocks(const XmlNode& node, SShared& shared, const std::string& title)
{
    // The digits of two neighbouring blocks are passed on as single characters: start 1 gives '1'
    // and '2'. Start 8 is the last that works, as 9 has no one-digit successor.
    const int start = ReadStartValue(node, shared, title, false);
    const BlockPatternRules rules{title, "param_block_selector", static_cast<char>('0' + start),
                                  static_cast<char>('0' + start + 1), true};
    const std::vector<std::string> patterns = ReadBlockPatterns(node, title);
    // Without a range no parameter could be assigned to a block, so this is refused before
    // anything is built.
    if (patterns.empty())
        VELMARA_THROW(title + ": param_block_selector needs at least one block-start-param attribute.");
    std::vector<FoundBlock> blocks;
    for (const std::string& pattern : patterns)
        blocks.push_back(FindParamBlock(shared, pattern, rules));
    return blocks;
}

BlockSelectorOptions ReadBlockSelectorOptions(const XmlNode& node, SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const int maxBlock = XMLUtils::GetBoundedIntAttribute(
        &node, nullptr, "max-block", 0, std::numeric_limits<int>::max(), shared.numericConstants);
    // The attribute counts blocks while maxIndex is the highest index: 2 becomes 1, so blocks 0
    // and 1 can be chosen, and the default 0 becomes -1, no limit.
    return {maxBlock > 0 ? maxBlock - 1 : -1,
            GetStyledBoolAttribute(&node, style, "param-first-item-none", false, shared.numericConstants),
            GetStyledBoolAttribute(&node, style, "ignore-params-outside-block-range", false,
                                   shared.numericConstants)};
}

// Guards the int multiplication in ParamBlockSelector::Rebind, where a block distance is
// multiplied by the block size. A size of 12 with 4 items gives 48 and passes; 600000000 with 4
// items gives 2400000000, above the int maximum, and throws.
void CheckBlockSizes(ParamBlockSelector& selector, const std::vector<FoundBlock>& blocks,
                     const std::string& title)
{
    // The type is long long so that the product below can't overflow while it is being tested; a
    // negative item count is treated as 0.
    const long long items = std::max(selector.GetParamControllerAt(0)->GetNbItems(), 0);
    for (const FoundBlock& block : blocks)
        if (static_cast<long long>(block.size) * items > std::numeric_limits<int>::max())
            VELMARA_THROW(title +
                          ": Block size is way too big, there must be a problem in the parameters you gave.");
}

// Every "exclude" attribute, constants resolved, split at commas, each piece resolved again.
std::vector<std::string> ReadExcludes(XmlNode& child, SShared& shared)
{
    std::vector<std::string> names;
    for (DeclarativeUI::XmlAttributeIterator it(&child, "exclude"); it.Current(); it.Next()) {
        const std::string text = shared.ResolveConstants(ValueOf(*it.Current()));
        for (std::size_t start = 0; start <= text.size();) {
            // Without a further comma find returns npos, which min turns into the text's end. For
            // "A,B" the pieces start at 0 and 2, and start then becomes 4, past the size 3, which
            // ends the loop.
            const std::size_t comma = std::min(text.find(',', start), text.size());
            names.push_back(shared.ResolveConstants(text.substr(start, comma - start)));
            start = comma + 1;
        }
    }
    return names;
}

// Turns each child element into AddTarget calls. It keeps references to the selector, the shared
// state and the title, so it must not outlive them; Create uses it as a local for one pass over
// the children.
class TargetReader {
public:
    TargetReader(ParamBlockSelector& selector, SShared& shared, const std::string& title)
        : mSelector(selector), mShared(shared), mTitle(title)
    {}

    void Read(XmlNode& child)
    {
        // Elements with other names are passed over without an error.
        const std::string_view element = NameOf(child);
        if (element == "smartcomponent")
            ReadComponent(child);
        else if (element == "action")
            ReadAction(child);
    }

private:
    std::string Title(XmlNode& child)
    {
        return XMLUtils::GetRequiredStringAttribute(mShared, "title", &child, nullptr, mTitle);
    }

    void ReadComponent(XmlNode& child)
    {
        const std::string name = Title(child);
        // The widget is looked up right here, so it must already exist when the selector is
        // created.
        SmartComponent* component = mShared.FindComponent(name);
        if (!component)
            VELMARA_THROW(mTitle + ": smartcomponent " + name + " not found.");
        const bool withChildren = GetStyledBoolAttribute(&child, mShared.GetPredefinedStyleNode(&child),
                                                         "include-children", false, mShared.numericConstants);
        // The two modes differ in strictness: a widget named alone must be an IViewControlled,
        // whereas with children a plain container is fine and just contributes its descendants.
        if (!withChildren)
            return AddOne(child, *component, name);
        // The named widget is added before the walk and isn't compared with the exclude list,
        // which applies to descendants only.
        AddIfControlled(*component);
        Walk(*component, ReadExcludes(child, mShared));
    }

    void AddOne(XmlNode& child, SmartComponent& component, const std::string& name)
    {
        auto* view = dynamic_cast<IViewControlled*>(&component);
        if (!view)
            VELMARA_THROW(mTitle + ": if include-children is false, smartcomponent \"" + name +
                          "\" must be a IViewControlled.");
        // An exclude list would have no effect on a single widget, so it is reported instead of
        // being ignored.
        if (JuceVelmaraLib::Attribute(child, "exclude"))
            VELMARA_THROW(mTitle + ": exclude is accepted only if include-children is true");
        mSelector.AddTarget(name, *view, &component);
    }

    void AddIfControlled(SmartComponent& component)
    {
        if (auto* view = dynamic_cast<IViewControlled*>(&component))
            mSelector.AddTarget(component.GetName(), *view, &component);
    }

    void Walk(SmartComponent& parent, const std::vector<std::string>& excluded)
    {
        for (std::size_t i = 0; i < parent.GetOwnedChildCount(); ++i) {
            SmartComponent* child = parent.GetOwnedChildAt(i);
            // Skipping a child also skips the recursion below it, so excluding a container leaves
            // out its whole subtree.
            if (!child || std::find(excluded.begin(), excluded.end(), child->GetName()) != excluded.end())
                continue;
            AddIfControlled(*child);
            Walk(*child, excluded);
        }
    }

    void ReadAction(XmlNode& child)
    {
        const std::string name = Title(child);
        auto* view = mShared.GetRequiredComponentListenerAs<IViewControlled>(name, mTitle);
        if (JuceVelmaraLib::Attribute(child, "include-children"))
            VELMARA_THROW(mTitle + ": include-children is not accepted on actions.");
        // Null for the component means that no deletion is followed, so the action has to stay
        // alive as long as the selector may rebind it.
        mSelector.AddTarget(name, *view, nullptr);
    }

    ParamBlockSelector& mSelector;
    SShared& mShared;
    const std::string& mTitle;
};

}  // namespace

std::unique_ptr<ParamBlockSelector> ParamBlockSelector::Create(const DeclarativeUI::ActionCreation& creation)
{
    SShared& shared = creation.shared;
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, shared, "param");
    std::vector<FoundBlock> blocks = ReadBlocks(creation.node, shared, creation.title);
    // The blocks are copied into the selector, as the size check below still needs them.
    auto selector = std::make_unique<ParamBlockSelector>(creation.title, shared.controllerGenerator,
                                                         parameters.paramId, blocks,
                                                         ReadBlockSelectorOptions(creation.node, shared));
    CheckBlockSizes(*selector, blocks, creation.title);
    TargetReader reader(*selector, shared, creation.title);
    DeclarativeUI::ForEachChildNode(creation.node, shared, DeclarativeUI::kNoControlNodeFlags,
                                    [&](XmlNode* child) { reader.Read(*child); });
    return selector;
}

}  // namespace Velmara::JuceVelmaraLib
