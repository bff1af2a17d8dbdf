#pragma once

#include "tscc/src/gui/slotcheck/CppTokens.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// A class, struct or union defined in a source: its name and its direct bases, each without
// namespace and template arguments; `open` and `close` are its braces' tokens.
struct ClassScope {
    std::string name{};
    std::vector<std::string> bases{};
    std::vector<std::string> members{};  // the data members, in order
    std::size_t open = 0;
    std::size_t close = 0;
};

// A function's or a lambda's body. `name` is the name written before the parameters, its
// qualifiers kept ("Button::RegisterSlotOnDemand"); a lambda's is the variable it initialises, or
// empty. `parameters` holds each parameter's name, empty for an unnamed one; the first `required`
// have no default.
struct FunctionScope {
    std::string name{};
    bool lambda = false;
    std::vector<std::string> parameters{};
    std::size_t required = 0;
    std::size_t open = 0;
    std::size_t close = 0;
};

// A variable defined at namespace or class level with an initialiser: [begin, end) holds the
// initialiser's tokens ("= x;" gives x, "{...}" the braces); `owner` is the class around it.
struct VariableScope {
    std::string name{};
    std::string owner{};
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The classes, functions and variables of one source, read from its tokens with its braces: what a
// declaration before a "{" says decides whether the brace opens a namespace, a class, a function
// or an initialiser (a constructor's member initialisers included). Lambdas are found in bodies.
struct SourceScopes {
    std::vector<ClassScope> classes{};
    std::vector<FunctionScope> functions{};  // in the order of their bodies
    std::vector<VariableScope> variables{};

    // The functions and lambdas whose bodies hold the token, innermost first.
    std::vector<const FunctionScope*> Around(std::size_t token) const;
    // The outermost one (a function, not a lambda), else null.
    const FunctionScope* Outermost(std::size_t token) const;
    // The innermost class whose body holds the token, else null.
    const ClassScope* ClassAround(std::size_t token) const;
};

SourceScopes ReadScopes(const TokenList& tokens);

// The last name of a qualified one ("A::B::F" gives "F") and what qualifies it ("A::B").
std::string LastName(const std::string& qualified);
std::string Qualifier(const std::string& qualified);

}  // namespace Velmara::Tessaro::SlotCheck
