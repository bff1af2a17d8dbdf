/*
 * Walks the children of an XML element, carries out the control elements among them and hands the
 * ordinary ones to a callback. ProcessChildNodes starts a ChildWalker, whose Walk is entered again
 * for the body of a branch, loop round or <with>, so nested elements expand in document order.
 * These calls share BasicShared: the constants in force, the nesting depth, the expansion budget
 * and the file name for messages. A <with> adds its constants before its body and removes them
 * after it, so a callback has to read them while it runs.
 */
#include "declarativecore/ControlNodes.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/ForLoop.h"
#include "declarativecore/ReplaceNodes.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Counts active Walk calls, the outermost included. From a counter of zero, 199 nested <if> bodies
// pass and the 200th throws.
constexpr int kMaxControlNodeDepth = 200;
constexpr std::string_view kTemplatePrefix = "template:";
constexpr const char* kArrayAndReplaceRefused =
    "<array> and <replace> nodes are not supported in this context. Use <for> instead.";

std::string AttributeText(const XmlNode& node, const char* name)
{
    const XmlAttribute* attribute = node.first_attribute(name);
    return attribute ? std::string(ValueOf(*attribute)) : std::string();
}

// The decimal text of a number truncated toward zero.
std::string TruncatedText(double value)
{
    char text[400];
    // "%.0f" rounds, so the fraction has to go first: 2.7 must give "2", not "3". The buffer holds
    // even the largest double, which has 309 digits.
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value));
    return text;
}

// Keeps the nesting of control elements bounded over one walk and its callbacks.
class DepthGuard {
public:
    // The counter lives in the shared state and not in the walker, so a callback that starts
    // another walk on the same state adds to the same depth.
    explicit DepthGuard(BasicShared& shared) : mShared(shared)
    {
        if (++mShared.controlNodeDepth > kMaxControlNodeDepth) {
            // A destructor doesn't run for an object whose constructor threw, so the increment is
            // undone here. Otherwise the counter would stay one too high after the error.
            --mShared.controlNodeDepth;
            THROW_UIBUILDER_ERROR(
                "Elements nested deeper than " + std::to_string(kMaxControlNodeDepth) + " levels" +
                (mShared.currentFile.empty() ? std::string() : " in file " + mShared.currentFile));
        }
    }
    ~DepthGuard() { --mShared.controlNodeDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    BasicShared& mShared;
};

// Logs how long a titled <for> or <array> took on the "timing" channel.
class ExpansionTimer {
public:
    ExpansionTimer(const XmlNode& element, ControlNodeFlags flags)
    {
        const XmlAttribute* title = element.first_attribute("title");
        if (!(flags & TimingLogs) || !title)
            return;
        const XmlNode* parent = element.parent();
        mLabel = "Build Array " + std::string(ValueOf(*title)) +
                 " - parent : " + (parent ? AttributeText(*parent, "title") : std::string());
        mStart = std::chrono::steady_clock::now();
    }
    ~ExpansionTimer()
    {
        // An empty label means the constructor found no timing flag or no title. A label in use is
        // never empty, because it starts with fixed text.
        if (mLabel.empty())
            return;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStart);
        LOG_INFO("timing", mLabel, " : ", elapsed.count(), " us");
    }
    ExpansionTimer(const ExpansionTimer&) = delete;
    ExpansionTimer& operator=(const ExpansionTimer&) = delete;

private:
    std::string mLabel;
    std::chrono::steady_clock::time_point mStart;
};

// Keeps a reference to the callback and a view of the filter, so both must outlive the walk.
// Nested bodies use the same filter, callback and flags as the outer level.
class ChildWalker {
public:
    ChildWalker(BasicShared& shared, std::string_view filter, const ChildNodeCallback& callback,
                ControlNodeFlags flags)
        : mShared(shared), mFilter(filter), mCallback(callback), mFlags(flags)
    {}

    void Walk(XmlNode& node)
    {
        const DepthGuard depth(mShared);
        if (node.first_node("replace") || node.first_node("group")) {
            if (mFlags & RejectArrayAndReplace)
                THROW_UIBUILDER_ERROR(kArrayAndReplaceRefused);
            if (node.first_node("for"))
                THROW_UIBUILDER_ERROR("Can't mix <for> and <replace> inside the same node");
            ExpandReplaceNode(mShared, node, mFilter, mCallback, mFlags & NumericLoopVariables);
            return;
        }
        // Both flags are local to one call, so a chain inside a nested body can't affect the one
        // around it. afterIfOrElseIf tells whether <elseif> or <else> may come next; branchPending
        // tells whether no branch of the chain has held so far.
        bool afterIfOrElseIf = false;
        bool branchPending = false;
        for (XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element)
                continue;
            const std::string_view name = NameOf(*child);
            bool isIfLike = false;
            if (name == "attribute") {
                continue;  // template attribute declarations keep the if-chain open
            } else if (name == "for") {
                Loop(*child);
            } else if (name.size() > kTemplatePrefix.size() &&
                       name.substr(0, kTemplatePrefix.size()) == kTemplatePrefix) {
                // The name must be longer than the prefix to get here. A bare "template:" has no
                // id and is treated as an ordinary child.
                Template(*child, name.substr(kTemplatePrefix.size()));
            } else if (name == "if") {
                isIfLike = true;
                branchPending = !Branch(*child);
            } else if (name == "elseif") {
                if (!afterIfOrElseIf)
                    THROW_UIBUILDER_ERROR("<elseif> node is only accepted after a <if> or <elseif>.");
                isIfLike = true;
                // Once a branch has held, later conditions aren't evaluated, so an unknown
                // constant in one of them raises no error.
                if (branchPending)
                    branchPending = !Branch(*child);
            } else if (name == "else") {
                if (!afterIfOrElseIf)
                    THROW_UIBUILDER_ERROR("<else> node is only accepted after a <if> or <elseif>.");
                // isIfLike stays false here, which closes the chain: a second <else> directly
                // after this one is an error.
                if (branchPending)
                    Walk(*child);
            } else if (name == "with") {
                With(*child);
            } else if (name == "array") {
                if (mFlags & RejectArrayAndReplace)
                    THROW_UIBUILDER_ERROR(kArrayAndReplaceRefused);
                const ExpansionTimer timer(*child, mFlags);
                ExpandReplaceNode(mShared, *child, mFilter, mCallback, mFlags & NumericLoopVariables);
            } else if (name == "message") {
                Message(*child);
            } else if (mFilter.empty() || name == mFilter) {
                // The filter is applied to ordinary children alone. Control elements expand
                // whatever the filter says, since matching children may sit inside them.
                mCallback(child);
            }
            // An element that the filter drops still closes the chain. Text between elements
            // doesn't, because it is skipped before this point.
            afterIfOrElseIf = isIfLike;
        }
    }

private:
    // Evaluates the condition of an <if> or <elseif> and walks its body when it holds.
    bool Branch(XmlNode& element)
    {
        const XmlAttribute* constant = element.first_attribute("constant");
        XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, constant, "constant", "if");
        const XmlAttribute* sign = element.first_attribute("positive_or_negative");
        const bool positiveOrNegative =
            sign && xml_tools::ParseBool(ValueOf(*sign), NameOf(element), "positive_or_negative");
        // Truncation comes before the comparison: 1.5 becomes 1 and holds, while 0.9 becomes 0 and
        // fails in both modes. A value of 2 holds only with positive_or_negative set.
        const double value =
            std::trunc(EvaluateExpression(&mShared.numericConstants, mShared.Translate(ValueOf(*constant))));
        const bool holds = positiveOrNegative ? value > 0 : value == 1;
        if (holds)
            Walk(element);
        return holds;
    }

    // Moves all variables forward together and walks the body once per round, until one of them
    // has no further value.
    void Loop(XmlNode& element)
    {
        std::vector<ForVariable> variables = ParseForNode(element, mShared);
        const ExpansionTimer timer(element, mFlags);
        const bool alsoDoubles = mFlags & NumericLoopVariables;
        while (true) {
            bool all = true;
            // Advance stands left of && so that it runs for every variable. The other way round,
            // one finished variable would keep those after it from moving.
            for (ForVariable& variable : variables)
                all = variable.Advance(mShared, alsoDoubles) && all;
            if (!all)
                break;
            // The budget is shared by nested loops and charged before the body, so with 50 left
            // the 51st round throws.
            if (--mShared.expansionsLeft < 0)
                THROW_XMLUTILS_ERROR(
                    "Array and loop expansion exceeds its limit" +
                    (mShared.currentFile.empty() ? std::string() : " in file " + mShared.currentFile));
            Walk(element);
        }
        // A variable may still hold its constants when another one ended first.
        for (ForVariable& variable : variables)
            variable.Stop(mShared, alsoDoubles);
    }

    void Template(XmlNode& element, std::string_view id)
    {
        if (!mShared.templateExpander)
            THROW_UIBUILDER_ERROR("Template instance " + std::string(id) +
                                  " needs the component templates of the UI builder.");
        mShared.templateExpander(element, id, mFilter, mCallback, mFlags);
    }

    void With(XmlNode& element)
    {
        // All values are computed before any constant is added, so an attribute can't use a name
        // that the same <with> is about to define.
        const WithValues values = ParseWithNode(element, mShared);
        ScopedConstants scope;
        for (const auto& [name, text] : values.strings) {
            mShared.AddStringConstant(name, text, false);
            scope.strings.push_back(name);
        }
        for (const auto& [name, number] : values.numbers) {
            // A number is defined twice: 2.7 counts as 2.7 in expressions but reads "2" when
            // substituted into text.
            AddDoubleConstant(mShared, number, name, false);
            mShared.AddStringConstant(name, TruncatedText(number), false);
            scope.numbers.push_back(name);
        }
        for (const auto& [name, colour] : values.colours) {
            AddColourConstant(mShared.colourConstants, name, colour, false);
            scope.colours.push_back(name);
        }
        Walk(element);
        scope.RemoveFrom(mShared);
    }

    void Message(const XmlNode& element)
    {
        // Checked before the text is resolved, so a message that won't be logged costs no
        // evaluation and can't raise an expression error.
        if (!CLog::GetInstance()->IsEnabled("gui", ELogLevel::notice))
            return;
        const std::string text = mShared.ResolveConstants(AttributeText(element, "text"));
        std::string line = "[XML][DEBUG] Message node " + AttributeText(element, "title") + ": " + text;
        // The presence of the attribute decides, not its value: eval="0" evaluates too.
        if (element.first_attribute("eval"))
            line += ". Evaluated to: " + TruncatedText(EvaluateExpression(&mShared.numericConstants, text));
        LOG_NOTICE("gui", line);
    }

    BasicShared& mShared;
    std::string_view mFilter;
    const ChildNodeCallback& mCallback;
    ControlNodeFlags mFlags;
};

}  // namespace

WithValues ParseWithNode(const XmlNode& with, BasicShared& shared)
{
    WithValues values;
    // The first source has no number, the next is "src2". Reading stops at the first gap, so a
    // "src3" without "src2" is ignored, and an element with no "src" gives empty lists.
    for (int k = 1;; ++k) {
        const std::string srcName = NumberedName("src", k);
        const XmlAttribute* src = with.first_attribute(srcName.c_str(), srcName.size());
        if (!src)
            return values;
        const std::string names[3] = {NumberedName("string", k), NumberedName("double", k),
                                      NumberedName("color", k)};
        const XmlAttribute* given[3];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            given[i] = with.first_attribute(names[i].c_str(), names[i].size());
            count += given[i] != nullptr;
        }
        if (count == 0)
            THROW_UIBUILDER_ERROR("<with>: " + srcName + " needs " + names[0] + " or " + names[1] + " or " +
                                  names[2] + ".");
        if (count > 1) {
            // At least two of the three are given here. If the string isn't, they must be double
            // and color; if all three are, the message names string and double.
            const int first = given[0] ? 0 : 1;
            const int second = given[first + 1] ? first + 1 : 2;
            THROW_UIBUILDER_ERROR("<with>: " + srcName + " can't have both " + names[first] + " and " +
                                  names[second] + ".");
        }
        const std::string name(ValueOf(*src));
        if (given[0]) {
            values.strings.emplace_back(name, shared.ResolveConstants(ValueOf(*given[0])));
        } else if (given[1]) {
            values.numbers.emplace_back(
                name, EvaluateExpression(&shared.numericConstants, shared.Translate(ValueOf(*given[1]))));
        } else {
            if (!shared.colourParser)
                THROW_UIBUILDER_ERROR("<with>: " + srcName +
                                      " needs the colour parser of the look and feel.");
            values.colours.emplace_back(name, shared.colourParser(shared, ValueOf(*given[2])));
        }
    }
}

void ProcessChildNodes(XmlNode& node, BasicShared& shared, std::string_view filter,
                       const ChildNodeCallback& callback, ControlNodeFlags flags)
{
    // The wrapper encloses the whole walk, callbacks included, so what a callback throws also
    // passes through it.
    AsBuildError(kUIBuilderUtilsOrigin, __LINE__,
                 [&] { ChildWalker(shared, filter, callback, flags).Walk(node); });
}

void ForEachChildNode(XmlNode& node, BasicShared& shared, ControlNodeFlags flags,
                      const ChildNodeCallback& callback)
{
    ProcessChildNodes(node, shared, {}, callback, flags);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
