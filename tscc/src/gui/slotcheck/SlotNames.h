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
    std::vector<std::string> names{};
    const FunctionScope* helper = nullptr;
    std::size_t parameter = 0;
};

// Which field of a table's row a loop variable names: the k-th of a structured binding
// (element), or a member (by its designator, else by its place in the struct `type`), or, with
// neither, the row itself or its first field.
struct RowField {
    long element = -1;
    std::string member{};
    std::string type{};
};

// Reads the names that expressions of one source stand for: a string literal; a concatenation
// ("Step_" + n, whose unknown rest makes a prefix); a choice (c ? "A" : "B"); std::string(...)
// and the like around a name; and a name, which stands, in this order, for
//  - the rows of the table that a range-for takes it from ("for (const Row& row : kRows)" with
//    row or row.name; a structured binding's member; a braced list; a variable; a function that
//    returns a table it defines);
//  - its definition in the function, or the values assigned to it there;
//  - the texts the function compares it with (name == "A"; name.starts_with("Set") gives a
//    prefix); a comparison with a table's entry stands for the tables the function defines;
//  - a constant of the source or, failing one, of the tree ("kName", "Class::kName");
//  - the key of the braced row around it ({"Name", [&] { ... }});
//  - the parameter of the function or lambda around it (NameValue::helper).
// Definitions are followed a few levels deep (kMaxDepth in the source).
class NameReader {
public:
    NameReader(const SourceIndex& index, const ParsedSource& source) : mIndex(index), mSource(source) {}

    NameValue Read(TokenRange expression) const { return Evaluate(expression, 0); }

private:
    NameValue Evaluate(TokenRange expression, int depth) const;
    NameValue Choice(TokenRange expression, std::size_t question, int depth) const;
    NameValue Concatenation(const std::vector<TokenRange>& terms, int depth) const;
    NameValue Variable(TokenRange expression, int depth) const;
    NameValue LoopRows(const std::string& name, const std::string& member, std::size_t at, int depth) const;
    NameValue LocalValue(const std::string& name, std::size_t at, int depth) const;
    NameValue Comparisons(const std::string& name, std::size_t at, int depth) const;
    NameValue Constant(TokenRange expression, int depth) const;
    NameValue RowKey(std::size_t at) const;
    NameValue Parameter(const std::string& name, std::size_t at) const;

    NameValue Rows(TokenRange table, const RowField& field, int depth) const;
    NameValue NamedTableRows(TokenRange name, const RowField& field, int depth) const;
    NameValue ReturnedTableRows(std::size_t open, const RowField& field, int depth) const;
    // The rows of the tables that the function defines.
    NameValue FunctionTables(const FunctionScope& function, const RowField& field, int depth) const;
    NameValue RowValue(TokenRange row, const RowField& field, int depth) const;

    const SourceIndex& mIndex;
    const ParsedSource& mSource;
};

// The names of both values joined, each once.
void Join(NameValue& into, const NameValue& more);

}  // namespace Velmara::Tessaro::SlotCheck
