/*
 * Replaces string constants in a text, in one of two syntaxes chosen by the caller: "${name}"
 * references or bare names found anywhere. References are checked for nesting depth before being
 * expanded; bare names are replaced in one pass per constant. ResolveConstantsInString adds the
 * translation step on top.
 */
#include "declarativecore/ConstantSubstitution.h"

#include "declarativecore/TextTranslation.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/stlutils/stlutils.h"

#include <deque>

namespace Velmara::JuceVelmaraLib {

namespace {

// Bounds that keep a malformed file from exhausting the stack or the memory.
constexpr int kMaxReferenceNesting = 64;
constexpr std::size_t kMaxSubstitutedLength = 1 << 20;

void CheckReferenceNesting(std::string_view text)
{
    // "${A${B}}" reaches depth 2; 64 open references pass and the next one throws. A "}" with
    // nothing open is ignored.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "${") == 0) {
            if (++depth > kMaxReferenceNesting)
                THROW_UIBUILDER_ERROR("Constant references nested too deeply in string: " +
                                      std::string(text));
            ++i;
        } else if (text[i] == '}' && depth > 0) {
            --depth;
        }
    }
}

std::string SubstituteDollarReferences(const StringConstants& constants, std::string_view text,
                                       UnknownConstant unknown)
{
    CheckReferenceNesting(text);
    // Unknown names kept as written stand for themselves.
    std::deque<std::string> keptReferences;
    return stlutils::replace_constants(
        std::string(text), stlutils::ConstantLookup([&](const std::string& name) -> const std::string* {
            const auto found = constants.find(name);
            if (found != constants.end())
                return &found->second;
            if (unknown == UnknownConstant::Fail)
                return nullptr;
            // The look-up hands out pointers, which must stay valid while more names are added. A
            // deque keeps its elements in place on emplace_back, where a vector could move them.
            return &keptReferences.emplace_back("${" + name + "}");
        }));
}

std::string SubstituteBareNames(const StringConstants& constants, std::string_view text)
{
    const std::string whole(text);
    // A text that is exactly one name gives that constant's value as it stands, with no further
    // replacement in it.
    if (const auto found = constants.find(whole); found != constants.end())
        return found->second;
    std::string result = whole;
    bool replaced = false;
    for (const auto& [name, value] : constants) {
        // The passes follow the map's sorted order, so an inserted value is open to later names
        // but not to earlier ones: with A = "B" and B = "C", "A!" becomes "B!" and then "C!".
        // replace_all stands left of || so that it runs for each constant.
        replaced = stlutils::replace_all(result, name, value) || replaced;
        if (result.size() > kMaxSubstitutedLength)
            THROW_UIBUILDER_ERROR("Constant substitution grows too long in string: " + whole);
    }
    // The passes may have formed a name whose turn was over: with AZ = "5" and P = "A", "PZ"
    // becomes "AZ" after the pass for AZ, and this look-up gives "5".
    if (replaced)
        if (const auto found = constants.find(result); found != constants.end())
            return found->second;
    return result;
}

}  // namespace

std::string SubstituteStringConstants(const StringConstants& constants, bool dollarSyntax,
                                      std::string_view text, UnknownConstant unknown)
{
    if (!dollarSyntax)
        return SubstituteBareNames(constants, text);
    // Such a text is returned unparsed, so a stray "}" in it does no harm.
    if (text.find("${") == std::string_view::npos)
        return std::string(text);
    return SubstituteDollarReferences(constants, text, unknown);
}

std::string ResolveConstantsInString(const BasicShared& shared, std::string_view text)
{
    return ResolveConstantsInString(shared, shared.stringConstants, text);
}

std::string ResolveConstantsInString(const BasicShared& shared, const StringConstants& table,
                                     std::string_view text)
{
    // The table is the caller's, but the syntax still comes from the shared context.
    return TranslateIfKey(SubstituteStringConstants(table, shared.useDollarSyntax, text));
}

}  // namespace Velmara::JuceVelmaraLib
