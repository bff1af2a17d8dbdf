/*
 * Turns a for element into loop variables and steps them, publishing the current value of each as
 * a constant in the shared tables. ParseForNode reads the numbered sources until one is missing,
 * checks that their value counts agree, and adds the optional index counter last. Advance then
 * publishes the next value or, at the end, removes the constants and returns false; Stop does that
 * removal for a loop left early. Advance and Stop of one variable need the same alsoDoubles,
 * because it decides whether the numeric constant is written and erased.
 */
#include "declarativecore/ForLoop.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/stlutils/stlutils.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

std::string InFile(const BasicShared& shared)
{
    return shared.currentFile.empty() ? std::string() : " in file " + shared.currentFile;
}

// A loop bound: the expression's value truncated toward zero, refused outside the int range.
std::int64_t EvaluateBound(const BasicShared& shared, const XmlAttribute& attribute,
                           const std::string& source)
{
    const double value = DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(attribute));
    // The negated test also refuses NaN, which fails every ordered comparison. Truncation comes
    // after it, so 3.9 gives 3 and -3.9 gives -3, while 2147483647.5 is refused.
    if (!(std::fabs(value) <= std::numeric_limits<std::int32_t>::max()))
        THROW_XMLUTILS_ERROR("<for>: " + source + ": value of " + std::string(attribute.name()) +
                             " out of range" + InFile(shared));
    return static_cast<std::int64_t>(std::trunc(value));
}

void ReadRange(ForVariable& variable, const XmlNode& element, BasicShared& shared, const XmlAttribute& from,
               const XmlAttribute& to, int k, const std::string& source)
{
    variable.inclusive =
        GetStyledBoolAttribute(&element, nullptr, "inclusive", true, shared.numericConstants);
    const std::string incName = NumberedName("inc", k);
    const int step = XMLUtils::GetBoundedIntAttribute(
        &element, nullptr, incName, 1, std::numeric_limits<std::int32_t>::max(), shared.numericConstants);
    // A step of 0 or less would never reach the last value.
    if (step < 1)
        THROW_XMLUTILS_ERROR("<for>: " + source + " needs a step of at least 1, not " + incName + " = " +
                             std::to_string(step) + InFile(shared));
    variable.step = step;

    // The raw texts are tested before any evaluation, so from a to n is a letter range even when
    // constants named a and n exist; a to n+1 is evaluated as numbers.
    if (IsOneLetter(ValueOf(from)) && IsOneLetter(ValueOf(to))) {
        const char first = from.value()[0];
        const bool upper = std::isupper(static_cast<unsigned char>(first)) != 0;
        // The last letter takes the case of the first, so from A to e runs A to E. Otherwise the
        // gap between the cases in the character codes would count as part of the range.
        const auto last = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(to.value()[0]))
                                                  : std::tolower(static_cast<unsigned char>(to.value()[0])));
        variable.from = std::string(1, first);
        variable.to = std::string(1, last);
        variable.descending = last < first;
        variable.numeric = false;
        return;
    }
    const std::int64_t first = EvaluateBound(shared, from, source);
    const std::int64_t last = EvaluateBound(shared, to, source);
    variable.from = std::to_string(first);
    variable.to = std::to_string(last);
    variable.descending = last < first;
    variable.numeric = true;
}

// Steps that fit in the distance, plus one for the first value: 1 to 10 by 4 has distance 9, and 9
// / 4 = 2, so 3 values (1, 5, 9). The 64-bit distance holds even the span between the two extreme
// int bounds.
std::int64_t CountOf(const ForVariable& variable)
{
    if (variable.isList)
        return static_cast<std::int64_t>(variable.values.size());
    const std::int64_t distance = variable.numeric
                                      ? std::llabs(std::stoll(variable.to) - std::stoll(variable.from))
                                      : std::llabs(variable.to[0] - variable.from[0]);
    return distance / variable.step + 1;
}

}  // namespace

std::vector<ForVariable> ParseForNode(const XmlNode& element, BasicShared& shared)
{
    std::vector<ForVariable> variables;
    // -1 marks that no source has been counted yet, so the first one sets the count and later ones
    // must match it. 0 can't serve for this, as a list without values counts 0.
    std::int64_t commonCount = -1;
    for (int k = 1;; ++k) {
        const std::string srcName = NumberedName("src", k);
        const XmlAttribute* src = Attribute(element, srcName);
        if (!src) {
            // The first missing number ends the reading, so sources must be numbered without a
            // gap. Only now is the common count known, which the index needs as its upper bound:
            // three values per source give a counter from 1 to 3.
            if (const XmlAttribute* index = Attribute(element, "index")) {
                ForVariable counter;
                counter.name = shared.ResolveConstants(ValueOf(*index));
                counter.from = "1";
                counter.to = std::to_string(commonCount);
                counter.numeric = true;
                variables.push_back(std::move(counter));
            }
            if (k == 1)
                THROW_XMLUTILS_ERROR("<for>: requires at least one src.");
            return variables;
        }
        const std::string source(ValueOf(*src));
        const std::string fromName = NumberedName("from", k);
        const std::string toName = NumberedName("to", k);
        const std::string inName = NumberedName("in", k);
        const XmlAttribute* from = Attribute(element, fromName);
        const XmlAttribute* to = Attribute(element, toName);
        const XmlAttribute* in = Attribute(element, inName);

        ForVariable variable;
        variable.name = source;
        if (in) {
            if (from || to)
                THROW_XMLUTILS_ERROR("<for>: " + source + " can't have both '" + inName + "' and '" +
                                     fromName + "'/'" + toName + "' for the same src.");
            stlutils::split(variable.values, false, shared.ResolveConstants(ValueOf(*in)), ",");
            variable.isList = true;
            if (!variable.values.empty()) {
                variable.from = variable.values.front();
                variable.to = variable.values.back();
            }
        } else {
            if (!from || !to)
                THROW_XMLUTILS_ERROR("<for>: " + source + " needs '" + fromName + "' and '" + toName +
                                     "', or '" + inName + "'.");
            ReadRange(variable, element, shared, *from, *to, k, source);
        }
        const std::int64_t count = CountOf(variable);
        if (count > kMaxLoopValues)
            THROW_XMLUTILS_ERROR("<for>: " + source + " runs over " + std::to_string(count) +
                                 " values, more than " + std::to_string(kMaxLoopValues) + InFile(shared));
        if (commonCount >= 0 && count != commonCount)
            THROW_XMLUTILS_ERROR("<for>: All src must have the same number of values (" +
                                 std::to_string(count) + " values for " + source + " conflicts with " +
                                 std::to_string(commonCount) + " for previous srcs.");
        commonCount = count;
        variables.push_back(std::move(variable));
    }
}

// Returns false so that Advance can end with it. The numeric constant is erased under the same
// condition under which Publish writes it.
bool ForVariable::Finish(BasicShared& shared, bool alsoDoubles)
{
    shared.stringConstants.erase(name);
    if (alsoDoubles && numeric)
        shared.numericConstants.Erase(name);
    mActive = false;
    return false;
}

void ForVariable::Stop(BasicShared& shared, bool alsoDoubles)
{
    if (mActive)
        Finish(shared, alsoDoubles);
}

void ForVariable::Publish(BasicShared& shared, bool alsoDoubles, bool first)
{
    if (first)
        shared.AddStringConstant(name, current, false);
    else
        shared.stringConstants[name] = current;
    if (!alsoDoubles || !numeric)
        return;
    const double number = std::stod(current);
    if (first)
        AddDoubleConstant(shared, number, name, false);
    else
        shared.numericConstants.Set(name, number);
}

bool ForVariable::Advance(BasicShared& shared, bool alsoDoubles)
{
    if (!mStarted) {
        if (isList && values.empty())
            return false;
        current = from;
        mStarted = true;
        Publish(shared, alsoDoubles, true);
        // Set after Publish, so that when the first definition throws, Stop erases nothing.
        mActive = true;
    } else if (isList) {
        if (++position >= values.size())
            return Finish(shared, alsoDoubles);
        current = values[position];
        Publish(shared, alsoDoubles, false);
    } else {
        const std::int64_t signedStep = descending ? -step : step;
        const std::int64_t now = numeric ? std::stoll(current) : current[0];
        const std::int64_t last = numeric ? std::stoll(to) : to[0];
        // Computed in 64 bits and tested before use: 9 + 4 = 13 passes 10 and ends the range, and
        // only a letter code that lies within the range is narrowed to char.
        const std::int64_t next = now + signedStep;
        // The range stops before passing its last value, whether or not the step lands on it.
        if (descending ? next < last : next > last)
            return Finish(shared, alsoDoubles);
        current = numeric ? std::to_string(next) : std::string(1, static_cast<char>(next));
        Publish(shared, alsoDoubles, false);
    }
    // An exclusive range ends on reaching its last value: that value was just published, and
    // Finish takes it away again, so 1 to 3 gives 1 and 2. A step that jumps over the last value
    // has already ended the range above.
    if (inclusive || current != to)
        return true;
    return Finish(shared, alsoDoubles);
}

// Erases by name alone, so a name redefined since then is removed too, whatever its value.
void ScopedConstants::RemoveFrom(BasicShared& shared) const
{
    for (const std::string& name : strings)
        shared.stringConstants.erase(name);
    for (const std::string& name : numbers) {
        shared.numericConstants.Erase(name);
        shared.stringConstants.erase(name);
    }
    for (const std::string& name : colours)
        shared.colourConstants.erase(name);
}

}  // namespace Velmara::JuceVelmaraLib
