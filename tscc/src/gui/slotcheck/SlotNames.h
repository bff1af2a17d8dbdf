#pragma once

#include "tscc/src/gui/slotcheck/CppCalls.h"
#include "tscc/src/gui/slotcheck/SourceIndex.h"

#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// What a slot name written in a source stands for: the names it can take, a name ending in '*'
// being the prefix of names completed at run time; or, for a name that the function around it is
// given, that function (a helper registering for its callers) and the parameter's index. Neither:
// the name is read at run time (from a GUI file, a member) and this reader cannot tell it.
struct NameValue {
    std::vector<std::string> names;
    const FunctionScope* helper = nullptr;
    std::size_t parameter = 0;
};

// Reads the names that expressions of one source stand for: a string literal; a concatenation
// ("Step_" + n, whose unknown rest makes a prefix); a choice (c ? "A" : "B"); std::string(...)
// and the like around a name; and a name, which stands, in this order, for
//  - the rows of the table that a range-for takes it from ("for (const Row& row : kRows)" with
//    row or row.name, by designator or by the member's place in Row; a structured binding's
//    member; a braced list; a variable; a function that returns a table it defines);
//  - its definition in the function, or the values assigned to it there;
//  - the texts the function compares it with (name == "A"; name.starts_with("Set") gives a
//    prefix); a comparison with a table's entry stands for the tables the function defines;
//  - a constant of the source or, failing one, of the tree ("kName", "Class::kName");
//  - the key of the braced row around it ({"Name", [&] { ... }});
//  - the parameter of the function or lambda around it (NameValue::helper).
class NameReader {
public:
    NameReader(const SourceIndex& index, const ParsedSource& source) : mIndex(index), mSource(source) {}

    NameValue Read(TokenRange expression) const { return Evaluate(expression, 0); }

private:
    NameValue Evaluate(TokenRange expression, int depth) const;
    NameValue Concatenation(const std::vector<TokenRange>& terms, int depth) const;
    NameValue Variable(TokenRange expression, int depth) const;
    // The values assigned to the variable in [begin, at).
    NameValue Assignments(const std::string& name, std::size_t begin, std::size_t at, int depth) const;
    NameValue LoopRows(const std::string& name, const std::string& member, std::size_t at, int depth) const;
    NameValue Comparisons(const std::string& name, std::size_t at, int depth) const;
    NameValue RowKey(std::size_t at, std::size_t limit) const;
    // The rows of the tables the function defines.
    NameValue FunctionTables(const FunctionScope& function, long element, const std::string& member,
                             const std::string& type, int depth) const;
    NameValue Constant(TokenRange expression, int depth) const;
    NameValue Rows(TokenRange table, long element, const std::string& member, const std::string& type,
                   int depth) const;
    NameValue RowValue(TokenRange row, long element, const std::string& member, const std::string& type,
                       int depth) const;

    const SourceIndex& mIndex;
    const ParsedSource& mSource;
};

// The names of both values joined, each once.
void Join(NameValue& into, const NameValue& more);

}  // namespace Velmara::Tessaro::SlotCheck
