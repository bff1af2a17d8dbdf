/*
 * Turns the "replace" children of an element into a list of copies, then runs a callback over the
 * repeated children once per copy. ReplaceNodeGetListOfAliasMap gathers the entries (the
 * container, then its groups) and hands each "replace" to ReplaceReader, which counts through the
 * range and appends to one result vector. ExpandReplaceNode takes the finished list and writes a
 * copy's aliases into the constants before it visits that copy's children, so what a child sees
 * depends on the copy being visited. All copies draw on one budget in BasicShared, and running out
 * of it throws.
 */
#include "declarativecore/ReplaceNodes.h"

#include "declarativecore/ConstantSubstitution.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/ForLoop.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace Velmara::JuceVelmaraLib {

namespace {

// FormatArrayIndex takes these as its mode, and callers elsewhere pass the plain numbers, so the
// values must stay as they are.
constexpr int kDecimal = 0;
constexpr int kLowerCase = 1;
constexpr int kUpperCase = 2;

// Zero-based and blind to case: 'a' and 'A' give 0, 'z' gives 25. The cast matters because
// std::tolower is undefined for negative char values.
int LetterPosition(char letter)
{
    return std::tolower(static_cast<unsigned char>(letter)) - 'a';
}

// Whatever is not lower case counts as upper case, so callers check with IsOneLetter first.
int LetterMode(char letter)
{
    return std::islower(static_cast<unsigned char>(letter)) ? kLowerCase : kUpperCase;
}

// A counter bound: the expression truncated toward zero (absent: 0), kept in the int range.
std::int64_t EvaluateCounter(const BasicShared& shared, const XmlAttribute* attribute)
{
    if (!attribute)
        return 0;
    const double value = DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(*attribute));
    // The negated comparison also catches NaN, which would pass a plain "greater than" test and
    // then have no defined conversion to an integer.
    if (!(std::fabs(value) <= std::numeric_limits<std::int32_t>::max()))
        THROW_XMLUTILS_ERROR("<replace>: value of " + std::string(attribute->name()) + " out of range");
    return static_cast<std::int64_t>(std::trunc(value));
}

// An extra counter (src2, src3 and so on). It has no end of its own: start is its value in the
// first copy, and it then moves in step with the main counter.
struct Counter {
    std::string name;
    std::int64_t start = 0;
    int mode = kDecimal;
};

// The value text of a whole-number alias, or nothing.
std::optional<double> ReadWholeNumber(const std::string& text)
{
    // "Whole" refers to the text, not to the number: "2.5" gives 2.5, while "2.5px" gives nothing
    // because strtod stops at the "p".
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would be mistaken for a failure.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE)
        return std::nullopt;
    return value;
}

// Takes one copy from the budget, counting down before the test: with 2 left, two calls pass and
// the third throws. The budget lives in shared, so nested arrays expanded with the same context
// use it up together.
void ConsumeExpansion(BasicShared& shared)
{
    if (--shared.expansionsLeft < 0)
        THROW_XMLUTILS_ERROR("Array and loop expansion exceeds its limit" +
                             (shared.currentFile.empty() ? std::string() : " in file " + shared.currentFile));
}

class ReplaceReader {
public:
    ReplaceReader(BasicShared& shared, std::vector<ReplaceInstance>& result)
        : mShared(shared), mResult(result)
    {}

    void Read(const XmlNode& replace, XmlNode* entry)
    {
        const XmlAttribute* srcAttribute = Attribute(replace, "src");
        const std::string src = srcAttribute ? std::string(ValueOf(*srcAttribute)) : std::string();
        const XmlAttribute* fromAttribute = Attribute(replace, "from");
        const XmlAttribute* toAttribute = Attribute(replace, "to");

        std::int64_t from = 0;
        std::int64_t to = 0;
        int mainMode = kDecimal;
        // Letters count only when both bounds are single letters. With from="a" to="3" both go to
        // the expression evaluator, where "a" is looked up as a constant; with from="a" to="c" a
        // constant named a is not consulted. The case of from decides the case of the output.
        if (fromAttribute && toAttribute && IsOneLetter(ValueOf(*fromAttribute)) &&
            IsOneLetter(ValueOf(*toAttribute))) {
            mainMode = LetterMode(fromAttribute->value()[0]);
            from = LetterPosition(fromAttribute->value()[0]);
            to = LetterPosition(toAttribute->value()[0]);
        } else {
            from = EvaluateCounter(mShared, fromAttribute);
            to = EvaluateCounter(mShared, toAttribute);
        }
        const std::vector<Counter> extras = ReadExtraCounters(replace, from, to);

        const std::int64_t low = std::min(from, to);
        // Both ends are included, so the count is at least 1. For from=3, to=1 the low end is 1,
        // the count 3 and the direction -1, giving 3, 2, 1. The 64-bit type holds the difference
        // of two bounds at opposite ends of the int range.
        const std::int64_t count = std::max(from, to) - low + 1;
        if (count > kMaxLoopValues)
            THROW_XMLUTILS_ERROR("<replace>: " + src + " runs over " + std::to_string(count) +
                                 " values, more than " + std::to_string(kMaxLoopValues));
        const std::int64_t direction = to < from ? -1 : 1;
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t value = from + i * direction;
            // A fresh map for each value, so aliases set by items for one value do not leak into
            // the next.
            AliasMap aliases;
            // Without a src name the copies are still made, just without an alias for the main
            // counter.
            if (!src.empty())
                aliases[src] = FormatArrayIndex(value, mainMode);
            // The offset from the first value carries the sign: with from=3, to=1 and from2=10 the
            // extra counter runs 10, 9, 8.
            for (const Counter& extra : extras)
                aliases[extra.name] = FormatArrayIndex(extra.start + (value - from), extra.mode);
            // With items there is one copy per item and value, so 2 values and 2 items give 4
            // copies.
            if (replace.first_node("item"))
                AddItems(replace, aliases, entry);
            else
                Add(aliases, entry, "[XML] Array - Duplicate node - No item - Add one duplicate. Src = ", src,
                    std::to_string(low + i));
        }
    }

private:
    std::vector<Counter> ReadExtraCounters(const XmlNode& replace, std::int64_t from, std::int64_t to) const
    {
        std::vector<Counter> extras;
        // Numbering starts at 2 and ends at the first gap, so a src4 without a src3 is not read.
        for (int k = 2;; ++k) {
            const XmlAttribute* src = Attribute(replace, NumberedName("src", k));
            if (!src)
                return extras;
            Counter counter{std::string(ValueOf(*src))};
            const XmlAttribute* start = Attribute(replace, NumberedName("from", k));
            if (start && IsOneLetter(ValueOf(*start))) {
                counter.mode = LetterMode(start->value()[0]);
                counter.start = LetterPosition(start->value()[0]);
                // The value in the last copy, which is enough to check because the counter moves
                // in one direction. For from=0, to=5 and from2="x" it is 23 + 5 = 28, past z; for
                // from=5, to=0 and from2="b" it is 1 - 5 = -4, before a.
                const std::int64_t last = counter.start + (to - from);
                // Letters stay within a..z in either direction.
                if (last >= 26 || last < 0)
                    THROW_XMLUTILS_ERROR("Can't use letters in array node because it would go after Z.");
            } else {
                counter.start = EvaluateCounter(mShared, start);
            }
            extras.push_back(std::move(counter));
        }
    }

    // Changes the caller's map as it goes: aliases of earlier items stay set, so a later item can
    // refer to them in its dest and its copy carries them too.
    void AddItems(const XmlNode& replace, AliasMap& aliases, XmlNode* entry)
    {
        for (const XmlNode* item = replace.first_node("item"); item; item = item->next_sibling("item")) {
            const XmlAttribute* src = Attribute(*item, "src");
            XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, src, "src", "item");
            const XmlAttribute* dest = Attribute(*item, "dest");
            XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, dest, "dest", "item");
            // Under C++17 the right side is evaluated first, so the map has no new empty entry for
            // this name while dest is being resolved.
            aliases[std::string(ValueOf(*src))] = ResolveConstantsInString(mShared, aliases, ValueOf(*dest));
            // Further pairs are resolved after the first one and may use it. A numbered src
            // without its dest throws.
            for (int k = 2;; ++k) {
                const XmlAttribute* extraSrc = Attribute(*item, NumberedName("src", k));
                if (!extraSrc)
                    break;
                const std::string destName = NumberedName("dest", k);
                const XmlAttribute* extraDest = Attribute(*item, destName);
                XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, extraDest, destName, "item");
                aliases[std::string(ValueOf(*extraSrc))] =
                    ResolveConstantsInString(mShared, aliases, ValueOf(*extraDest));
            }
            Add(aliases, entry,
                "[XML] Array - Duplicate node - Item - Add one duplicate. Src = ", std::string(ValueOf(*src)),
                std::string(ValueOf(*dest)));
        }
    }

    void Add(const AliasMap& aliases, XmlNode* entry, const char* logText, const std::string& src,
             const std::string& dest)
    {
        // The budget is charged before the copy is stored, so a runaway array stops before the
        // list grows past the limit.
        ConsumeExpansion(mShared);
        LOG_NOTICE("gui", logText, src, " Dest = ", dest);
        // The pair gets its own copy of the map, which AddItems needs because it goes on changing
        // the one it passed.
        mResult.emplace_back(aliases, entry);
    }

    BasicShared& mShared;
    std::vector<ReplaceInstance>& mResult;
};

}  // namespace

std::string FormatArrayIndex(std::int64_t value, int mode)
{
    // Letter modes do no range check and rely on value being 0 to 25. Main counters meet this
    // because both bounds are letters, extra ones through the check in ReadExtraCounters.
    if (mode == kLowerCase)
        return std::string(1, static_cast<char>(97 + value));
    if (mode == kUpperCase)
        return std::string(1, static_cast<char>(65 + value));
    return std::to_string(value);
}

std::vector<ReplaceInstance> ReplaceNodeGetListOfAliasMap(XmlNode& element, BasicShared& shared)
{
    // The container comes first, so its own copies precede those of its groups.
    std::vector<XmlNode*> entries = {&element};
    for (XmlNode* child = element.first_node(); child; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            continue;
        // Only elements after the first group are refused, a "replace" included; those before it
        // are accepted.
        if (NameOf(*child) == "group")
            entries.push_back(child);
        else if (entries.size() > 1)
            ThrowXmlError("Group failed in " + std::string(NameOf(element)) +
                              ": as soon as there is a group, we cant have different children - "
                              "move it to a group wihtout replace",
                          "Velmara::JuceVelmaraLib::ReplaceNodeGetListOfAliasMap", __LINE__);
    }

    std::vector<ReplaceInstance> result;
    ReplaceReader reader(shared, result);
    for (XmlNode* entry : entries) {
        const XmlNode* replace = entry->first_node("replace");
        // An entry without "replace" still yields one copy with no aliases, so its children are
        // visited once, and it is charged to the budget too.
        if (!replace) {
            ConsumeExpansion(shared);
            result.emplace_back(AliasMap(), entry);
            continue;
        }
        // Sibling "replace" nodes add up and do not multiply: ranges of 3 and 2 values give 5
        // copies, not 6.
        for (; replace; replace = replace->next_sibling("replace"))
            reader.Read(*replace, entry);
    }
    LOG_NOTICE("gui", "[XML] Array - Duplicate node ", result.size(), " times.");
    return result;
}

void ExpandReplaceNode(BasicShared& shared, XmlNode& element, std::string_view filter,
                       const DeclarativeUI::ChildNodeCallback& onChild, bool alsoDoubles)
{
    // The whole list is built before the first callback, so constants changed by onChild do not
    // affect which copies are made. Nothing here restores the constants afterwards.
    for (const auto& [aliases, source] : ReplaceNodeGetListOfAliasMap(element, shared)) {
        OverrideStringConstants(shared.stringConstants, aliases, shared.useDollarSyntax);
        // Reads the text just written to the string constant. If it is not a number, the numeric
        // constant keeps the value of an earlier copy.
        if (alsoDoubles)
            for (const auto& [name, value] : aliases)
                if (const auto number = ReadWholeNumber(shared.stringConstants[name]))
                    shared.numericConstants.Set(name, *number);
        for (XmlNode* child = source->first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element)
                continue;
            const std::string_view name = NameOf(*child);
            // Groups are skipped because each has its own entry in the list; passing them on here
            // would hand over the group element itself as well as its children.
            if (name == "replace" || name == "group" || (!filter.empty() && name != filter))
                continue;
            onChild(child);
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib
