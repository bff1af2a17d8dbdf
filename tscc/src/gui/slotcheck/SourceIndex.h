#pragma once

#include "tscc/src/gui/slotcheck/CppScopes.h"
#include "tscc/src/gui/slotcheck/CppTokens.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// A source file's path (as reports show it) and text.
struct SourceText {
    std::string path{};
    std::string text{};
};

// One source read into tokens and scopes.
class ParsedSource {
public:
    explicit ParsedSource(SourceText source);
    ParsedSource(const ParsedSource&) = delete;
    ParsedSource& operator=(const ParsedSource&) = delete;

    const std::string& Path() const { return mPath; }
    // The tokens that are the identifier, found through the text.
    std::vector<std::size_t> Occurrences(std::string_view identifier) const;
    const TokenList& Tokens() const { return mTokens; }
    const SourceScopes& Scopes() const { return mScopes; }
    int LineOf(std::size_t token) const { return mTokens.LineOf(token); }

private:
    std::string mPath;
    std::string mText;
    TokenList mTokens;
    SourceScopes mScopes;
};

// A function definition or a variable definition found in the sources.
struct FunctionDefinition {
    const ParsedSource* source = nullptr;
    const FunctionScope* function = nullptr;
};
struct VariableDefinition {
    const ParsedSource* source = nullptr;
    const VariableScope* variable = nullptr;
};

// The program's sources, read once, and what the scanners look up across them: the classes and
// their bases, and the functions and variables by their last name.
class SourceIndex {
public:
    explicit SourceIndex(std::vector<SourceText> sources);

    const std::vector<std::unique_ptr<ParsedSource>>& Sources() const { return mSources; }
    bool IsClass(std::string_view name) const { return mBases.contains(std::string(name)); }
    // Each class defined with its direct bases (a name defined twice joins both lists).
    const std::map<std::string, std::set<std::string>>& Bases() const { return mBases; }
    // The functions (not lambdas) and the namespace or class level variables of that last name,
    // those of `preferred` first.
    std::vector<FunctionDefinition> FunctionsNamed(std::string_view name,
                                                   const ParsedSource* preferred) const;
    std::vector<VariableDefinition> VariablesNamed(std::string_view name,
                                                   const ParsedSource* preferred) const;

    // A class of that name (the first one read), else null.
    const ClassScope* ClassNamed(std::string_view name) const;

    // The class whose member the function at the token is: the qualifier of its name when that
    // is a class, else the class around it; empty for a free function.
    std::string ClassOfFunctionAt(const ParsedSource& source, std::size_t token) const;

private:
    std::vector<std::unique_ptr<ParsedSource>> mSources;
    std::map<std::string, std::set<std::string>> mBases;
    std::map<std::string, const ClassScope*, std::less<>> mClasses;
    std::multimap<std::string, FunctionDefinition, std::less<>> mFunctions;
    std::multimap<std::string, VariableDefinition, std::less<>> mVariables;
};

}  // namespace Velmara::Tessaro::SlotCheck
