/*
 * Reads each source into tokens and scopes and builds the maps by which the scanners look up
 * classes, functions and variables across sources. The maps hold pointers into the parsed sources,
 * which the index owns and does not change after its constructor, so what a lookup returns is
 * valid as long as the index lives.
 */
#include "tscc/src/gui/slotcheck/SourceIndex.h"

#include <utility>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// The entries of a multimap under the key, those of the preferred source first.
template <typename Definition>
std::vector<Definition> Named(const std::multimap<std::string, Definition, std::less<>>& map,
                              std::string_view name, const ParsedSource* preferred)
{
    std::vector<Definition> found;
    const auto [first, last] = map.equal_range(name);
    // Two passes put the preferred source first and keep the order of reading within each group.
    // With a null `preferred` the first pass finds nothing and the second returns all.
    for (auto it = first; it != last; ++it)
        if (it->second.source == preferred)
            found.push_back(it->second);
    for (auto it = first; it != last; ++it)
        if (it->second.source != preferred)
            found.push_back(it->second);
    return found;
}

}  // namespace

// Members are initialized in the order of their declaration: the tokens are read from mText, not
// from the parameter, whose text has been moved out by then.
ParsedSource::ParsedSource(SourceText source)
    : mPath(std::move(source.path)),
      mText(std::move(source.text)),
      mTokens(mText),
      mScopes(ReadScopes(mTokens))
{}

std::vector<std::size_t> ParsedSource::Occurrences(std::string_view identifier) const
{
    std::vector<std::size_t> found;
    for (std::size_t at = mText.find(identifier); at != std::string::npos;
         at = mText.find(identifier, at + 1)) {
        const std::size_t token = mTokens.IndexAt(at);
        // The text search also hits parts of longer words: "Row" is found in "kRows", but the
        // token there is not equal to it and is dropped.
        if (token < mTokens.Size() && mTokens[token].Is(identifier))
            found.push_back(token);
    }
    return found;
}

SourceIndex::SourceIndex(std::vector<SourceText> sources)
{
    // Each source has its own allocation, so its address stays the same while the vector grows.
    for (SourceText& source : sources)
        mSources.push_back(std::make_unique<ParsedSource>(std::move(source)));
    for (const auto& source : mSources) {
        const SourceScopes& scopes = source->Scopes();
        for (const ClassScope& scope : scopes.classes)
            if (!scope.name.empty()) {
                // A class name met again adds its bases here, while emplace below keeps the first
                // scope.
                mBases[scope.name].insert(scope.bases.begin(), scope.bases.end());
                mClasses.emplace(scope.name, &scope);
            }
        for (const FunctionScope& function : scopes.functions)
            if (!function.lambda)
                mFunctions.emplace(LastName(function.name), FunctionDefinition{source.get(), &function});
        for (const VariableScope& variable : scopes.variables)
            mVariables.emplace(variable.name, VariableDefinition{source.get(), &variable});
    }
    for (auto& [name, bases] : mBases)
        bases.erase("");
}

std::vector<FunctionDefinition> SourceIndex::FunctionsNamed(std::string_view name,
                                                            const ParsedSource* preferred) const
{
    return Named(mFunctions, name, preferred);
}

std::vector<VariableDefinition> SourceIndex::VariablesNamed(std::string_view name,
                                                            const ParsedSource* preferred) const
{
    return Named(mVariables, name, preferred);
}

const ClassScope* SourceIndex::ClassNamed(std::string_view name) const
{
    const auto found = mClasses.find(name);
    return found == mClasses.end() ? nullptr : found->second;
}

std::string SourceIndex::ClassOfFunctionAt(const ParsedSource& source, std::size_t token) const
{
    // "Knob::Init" gives Knob when that is a known class. A qualifier that is not one, such as a
    // namespace, falls through to the class around the token, which also serves members defined
    // inline.
    if (const FunctionScope* function = source.Scopes().Outermost(token)) {
        const std::string qualifier = LastName(Qualifier(function->name));
        if (IsClass(qualifier))
            return qualifier;
    }
    const ClassScope* around = source.Scopes().ClassAround(token);
    return around ? around->name : std::string();
}

}  // namespace Velmara::Tessaro::SlotCheck
