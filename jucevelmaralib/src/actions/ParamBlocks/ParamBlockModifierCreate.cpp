/*
 * Builds a ParamBlockModifier from its XML element. Create() resolves the declared patterns to
 * first ids and sizes, attaches the ignore lists, moves those kinds to the ids named by any group
 * children, and hands the result to the constructor as a BlockLayout. The order matters: ignore
 * lists refer to the patterns by their text and groups refer to the kinds by number, so the kinds
 * are filled in before either is read.
 */
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/ParamBlocks/BlockPattern.h"
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockModifier.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SShared;

constexpr const char* kElement = "param_block_modifier";

// The declared block kinds, their patterns as written and the rules the patterns resolve with.
struct Template {
    BlockPatternRules rules;
    // Parallel to kinds: an index found here selects the kind with the same index.
    std::vector<std::string> patterns;
    std::vector<ParamBlock> kinds;
};

BlockPatternRules ReadRules(const XmlNode& node, SShared& shared, const std::string& title, bool hasSize)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const bool letters =
        GetStyledBoolAttribute(&node, style, "use-alphabetical-index", false, shared.numericConstants);
    const int start = ReadStartValue(node, shared, title, letters);
    // A mark is a single character, so start 1 gives '1' and '2', and 8 gives '8' and '9'; a 9
    // would make the second mark ':'. Letters begin at 'A' whatever the start value is.
    const char first = letters ? 'A' : static_cast<char>('0' + start);
    return {title, kElement, first, static_cast<char>(first + 1), !hasSize};
}

// Fills the copy or swap list of the declared kind its "block-start-param" names.
void ReadIgnoreList(XmlNode& child, SShared& shared, Template& blocks, bool copy)
{
    const XmlAttribute* attribute = JuceVelmaraLib::Attribute(child, "block-start-param");
    XMLUtils::GetAttributeRequired(__FILE__, __LINE__, attribute, "block-start-param", blocks.rules.title);
    // The macro is not defined yet, so BLOCK_IDX stays unexpanded and the text can equal a pattern
    // as written.
    const std::string text = shared.Translate(ValueOf(*attribute));
    const auto found = std::find(blocks.patterns.begin(), blocks.patterns.end(), text);
    if (found == blocks.patterns.end())
        VELMARA_THROW(text + " is not a valid param name");
    ParamBlock& kind = blocks.kinds[static_cast<std::size_t>(found - blocks.patterns.begin())];
    std::vector<int>& list = copy ? kind.copyIgnore : kind.swapIgnore;
    {
        // Names resolve with the first block's mark, so the Depth of block 1 is what gets stored,
        // not that of a later block. Unwinding ends the scope too if a name is unknown.
        ScopedBlockMacro macro(shared);
        macro.Define(blocks.rules.firstMark);
        for (XMLUtils::NamedChildIterator it(&child, "multiple_params"); it.Current(); it.Next()) {
            const std::string name = XMLUtils::GetRequiredStringAttribute(shared, "param", it.Current(),
                                                                          nullptr, blocks.rules.title);
            list.push_back(static_cast<int>(shared.GetParamIdByName(name, blocks.rules.title)));
        }
    }
    if (list.empty())
        VELMARA_THROW("No parameters found to add to the list of parameters to ignore");
    // CopyRun and SwapRuns search this list by bisection, which needs ascending order.
    std::sort(list.begin(), list.end());
}

Template ReadTemplate(XmlNode& node, SShared& shared, const std::string& title, bool hasSize)
{
    Template blocks{ReadRules(node, shared, title, hasSize), ReadBlockPatterns(node, title), {}};
    for (const std::string& pattern : blocks.patterns) {
        const FoundBlock found = FindParamBlock(shared, pattern, blocks.rules);
        blocks.kinds.push_back({found.first, found.size, {}, {}});
    }
    for (XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
        const std::string_view name(child->name(), child->name_size());
        if (name == "copy_ignore" || name == "swap_ignore")
            ReadIgnoreList(*child, shared, blocks, name == "copy_ignore");
    }
    if (blocks.kinds.empty())
        VELMARA_THROW(title + ": param_block_modifier needs at least one block-start-param attribute.");
    return blocks;
}

std::vector<int> Shifted(std::vector<int> ids, int offset)
{
    for (int& id : ids)
        id += offset;
    return ids;
}

// A "group" child: block N of the group is template kind N moved to "first-param-block-N".
std::vector<ParamBlock> ReadGroup(XmlNode& group, SShared& shared, const Template& blocks)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&group);
    std::vector<ParamBlock> kinds;
    // Numbering starts at 1 and the first missing or empty attribute ends the group, so a group
    // may name fewer blocks than are declared but not more.
    for (std::size_t n = 1;; ++n) {
        const std::string name = shared.ResolveConstants(
            GetStyledStringAttribute(&group, "first-param-block-" + std::to_string(n), style, ""));
        if (name.empty())
            return kinds;
        if (n > blocks.kinds.size())
            VELMARA_THROW(blocks.rules.title + ": group has more first-param-block attributes than blocks.");
        const ParamBlock& model = blocks.kinds[n - 1];
        const int first = static_cast<int>(shared.GetParamIdByName(name, blocks.rules.title));
        // The ignored ids move with the block: for a kind starting at 11 that ignores 12, a group
        // starting at 21 shifts by 10 and ignores 22.
        kinds.push_back({first, model.size, Shifted(model.copyIgnore, first - model.first),
                         Shifted(model.swapIgnore, first - model.first)});
    }
}

std::vector<std::vector<ParamBlock>> ReadGroups(XmlNode& node, SShared& shared, const Template& blocks)
{
    // Read directly: the control-node walker would expand "group" as one of its own elements.
    std::vector<std::vector<ParamBlock>> groups;
    for (XMLUtils::NamedChildIterator it(&node, "group"); it.Current(); it.Next())
        groups.push_back(ReadGroup(*it.Current(), shared, blocks));
    // Without groups the declared kinds form the single entry.
    if (groups.empty())
        groups.push_back(blocks.kinds);
    return groups;
}

}  // namespace

std::unique_ptr<ParamBlockModifier> ParamBlockModifier::Create(const DeclarativeUI::ActionCreation& creation)
{
    SShared& shared = creation.shared;
    const std::string& title = creation.title;
    const XmlAttribute* sizeAttribute =
        FindStyledAttribute(shared.GetPredefinedStyleNode(&creation.node), &creation.node, "block-size");
    // Whether a size was given has to be known first, because it changes the rules the patterns
    // resolve with.
    const Template blocks = ReadTemplate(creation.node, shared, title, sizeAttribute != nullptr);
    const int maxBlock = XMLUtils::GetRequiredBoundedAttribute(&creation.node, nullptr, "max-block",
                                                               std::numeric_limits<int>::max(),
                                                               shared.numericConstants, title);
    // The result is truncated toward zero, so 2.9 becomes 2, and -1 stands for no block-size.
    const int size = sizeAttribute ? static_cast<int>(std::trunc(DeclarativeUI::EvaluateExpression(
                                         &shared.numericConstants, ValueOf(*sizeAttribute))))
                                   : -1;
    // A block may hold more parameters than block-size, which then limits the run to the first
    // ones, but not fewer.
    for (const ParamBlock& kind : blocks.kinds)
        if (size != -1 && kind.size < size)
            VELMARA_THROW(title + ": param_block_modifier block-size is greater than the size of the block");
    // max-block is a count and the layout takes the last index, so 2 becomes 1; a count of zero or
    // less becomes -1.
    BlockLayout layout(ReadGroups(creation.node, shared, blocks), maxBlock > 0 ? maxBlock - 1 : -1, size);
    return std::make_unique<ParamBlockModifier>(title, shared.controllerGenerator, std::move(layout));
}

}  // namespace Velmara::JuceVelmaraLib
