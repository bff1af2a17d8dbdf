/*
 * Works out which strings an expression can stand for by reading C++ tokens. Evaluate takes an
 * expression apart by its form and calls itself on the pieces; a name goes to Variable, which
 * tries one kind of source after another, and Rows with its helpers reads one column of a table. A
 * result without names means that the text could not be told, or that it is a function's
 * parameter; a name ending in '*' is known only by its beginning. The depth handed along bounds
 * the recursion, and a definition in another file is read by a NameReader for that file, since
 * token positions hold only within their own source.
 */
#include "tscc/src/gui/slotcheck/SlotNames.h"

#include "tscc/src/gui/slotcheck/CppStatements.h"

#include <algorithm>
#include <optional>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// Definitions lead to definitions (a constant made of constants): deep enough for the tree.
constexpr int kMaxDepth = 8;

// The '*' at the end marks text that goes on in a way the reader cannot tell.
bool IsPrefix(const std::string& name)
{
    return name.ends_with('*');
}

NameValue Names(std::vector<std::string> names)
{
    return NameValue{.names = std::move(names)};
}

// Whether the range is a name, a member or a qualified name: a, a.b, a->b, A::b.
bool IsNameChain(const TokenList& tokens, TokenRange range)
{
    // Names and separators alternate and a name stands at both ends, so a chain has an odd number
    // of tokens: a->b has three. A call such as f(x) has four and fails here.
    if (range.Empty() || range.Size() % 2 == 0)
        return false;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const bool name = (i - range.begin) % 2 == 0;
        if (name ? !tokens[i].IsIdentifier() : !IsOneOf(tokens[i], {".", "->", "::"}))
            return false;
    }
    return true;
}

bool IsQualified(const TokenList& tokens, TokenRange range)
{
    return range.Size() >= 3 && tokens[range.begin + 1].Is("::");
}

// Whether the bracket at open closes on the last token before end. Without this test
// std::string(a) + std::string(b) would pass for one wrapper, though its first parenthesis closes
// before the "+".
bool SpansTo(const TokenList& tokens, std::size_t open, std::size_t end)
{
    return tokens.Match(open) == end - 1;
}

// The expression that a wrapper around the whole range holds: "{x}", std::string(x),
// std::string_view(x), std::move(x), x.c_str(), x.data().
std::optional<TokenRange> Wrapped(const TokenList& tokens, TokenRange range)
{
    const std::size_t b = range.begin;
    const std::size_t e = range.end;
    if (tokens[b].Is("{") && SpansTo(tokens, b, e)) {
        const std::vector<TokenRange> elements = ElementsOf(tokens, b);
        // Braces around several elements are a list, not a wrapped value.
        return elements.size() == 1 ? std::optional(elements[0]) : std::nullopt;
    }
    if (range.Size() >= 5 && tokens[b].Is("std") && tokens[b + 1].Is("::") &&
        IsOneOf(tokens[b + 2], {"string", "string_view", "move"}) && IsOneOf(tokens[b + 3], {"(", "{"}) &&
        SpansTo(tokens, b + 3, e))
        return TokenRange{b + 4, e - 1};
    // The call is the last four tokens, ". c_str ( )", so x.c_str() leaves x as the range from b
    // to e - 4.
    if (range.Size() >= 5 && tokens[e - 4].Is(".") && IsOneOf(tokens[e - 3], {"c_str", "data"}) &&
        tokens[e - 2].Is("("))
        return TokenRange{b, e - 4};
    return std::nullopt;
}

// The terms of the range's top-level "+".
std::vector<TokenRange> Terms(const TokenList& tokens, TokenRange range)
{
    std::vector<TokenRange> terms;
    // FindTopLevel gives the range's end when no "+" is left; the last term then runs to the end,
    // and start passes it, which ends the loop. There is thus one term more than there are
    // top-level "+", and a single term means no concatenation.
    for (std::size_t start = range.begin; start <= range.end;) {
        const std::size_t plus = FindTopLevel(tokens, {start, range.end}, {"+"});
        terms.push_back({start, plus});
        start = plus + 1;
    }
    return terms;
}

// The text of a range of adjacent string literals, or none.
std::optional<std::string> LiteralText(const TokenList& tokens, TokenRange range)
{
    std::string text;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        if (!tokens[i].IsLiteral())
            return std::nullopt;
        text += LiteralValue(tokens[i]);
    }
    return text;
}

// The field of each row that a range-for's variable stands for, when the declaration declares
// the name: a structured binding's member, or the variable itself (with the type it is declared
// with, for its members' places).
std::optional<RowField> DeclaredField(const TokenList& tokens, TokenRange declaration,
                                      const std::string& name, const std::string& member)
{
    // In "const auto& [name, make]" the name "make" gives element 1. A binding without the name
    // yields nothing, so that the caller can try another loop around it.
    if (const std::size_t binding = FindTopLevel(tokens, declaration, {"["}); binding < declaration.end) {
        const std::vector<TokenRange> names = ElementsOf(tokens, binding);
        for (std::size_t k = 0; k < names.size(); ++k)
            if (tokens[names[k].begin].Is(name))
                return RowField{.element = static_cast<long>(k)};
        return std::nullopt;
    }
    if (declaration.Empty() || !tokens[declaration.end - 1].Is(name))
        return std::nullopt;
    RowField field{.member = member};
    // The last identifier before the variable wins, so "const Tables::Row& row" gives the type
    // Row. With a plain auto the type stays unset.
    for (std::size_t i = declaration.begin; i + 1 < declaration.end; ++i)
        if (tokens[i].IsIdentifier() && !IsOneOf(tokens[i], {"const", "auto"}))
            field.type = std::string(tokens[i].text);
    return field;
}

}  // namespace

// Keeps the order in which names were first seen and drops repeats. Only names are merged: a
// helper and parameter held by the second value are not carried over.
void Join(NameValue& into, const NameValue& more)
{
    for (const std::string& name : more.names)
        if (std::find(into.names.begin(), into.names.end(), name) == into.names.end())
            into.names.push_back(name);
}

// The forms are tried from the loosest binding inwards: the conditional before the "+", because in
// c ? "A" : "B" + x the sum belongs to the second arm alone. Splitting at the "+" first would tear
// the conditional apart.
NameValue NameReader::Evaluate(TokenRange expression, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    expression = Unwrapped(tokens, expression);
    // Constants may be defined through one another, even in a circle; past the limit the value
    // counts as unknown instead of recursing on. Depth 8 is still read, depth 9 is not.
    if (depth > kMaxDepth || expression.Empty())
        return {};
    if (const std::optional<TokenRange> inner = Wrapped(tokens, expression))
        return Evaluate(*inner, depth + 1);
    if (const std::size_t question = FindTopLevel(tokens, expression, {"?"}); question < expression.end)
        return Choice(expression, question, depth);
    if (const std::vector<TokenRange> terms = Terms(tokens, expression); terms.size() > 1)
        return Concatenation(terms, depth);
    if (std::optional<std::string> text = LiteralText(tokens, expression))
        return Names({std::move(*text)});
    if (IsNameChain(tokens, expression))
        return Variable(expression, depth);
    return {};
}

// The condition is not judged: either arm may be taken at run time, so the names of both count. A
// chain c ? "A" : d ? "B" : "C" works since the second arm is evaluated as a conditional of its
// own.
NameValue NameReader::Choice(TokenRange expression, std::size_t question, int depth) const
{
    const std::size_t colon = FindTopLevel(mSource.Tokens(), {question + 1, expression.end}, {":"});
    NameValue value = Evaluate({question + 1, colon}, depth + 1);
    Join(value, Evaluate({colon + 1, expression.end}, depth + 1));
    return value;
}

// Builds each combination of the terms' names: {"Set", "Get"} and {"Int", "Text"} give four. It
// starts from one empty text, so that the first term's names come through unchanged.
NameValue NameReader::Concatenation(const std::vector<TokenRange>& terms, int depth) const
{
    std::vector<std::string> texts{""};
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const NameValue term = Evaluate(terms[k], depth + 1);
        // An unknown first term leaves no beginning to go by, so there is no result. An unknown
        // later term ends the name in '*' and the terms after it are dropped: "Route_" +
        // std::to_string(mCount) becomes "Route_*".
        if (term.names.empty()) {
            if (k == 0)
                return {};
            for (std::string& text : texts)
                text += '*';
            return Names(texts);
        }
        std::vector<std::string> joined;
        for (const std::string& text : texts)
            for (const std::string& name : term.names)
                joined.push_back(text + name);
        texts = std::move(joined);
        // Nothing can follow a '*', so the terms end here as soon as one text is a prefix.
        if (std::any_of(texts.begin(), texts.end(), IsPrefix))
            break;
    }
    // The break above may have skipped terms that belonged to the other texts too. With {"A*",
    // "B"} the text "B" is no longer known to be complete and becomes "B*".
    for (std::string& text : texts)
        if (!IsPrefix(text) && std::any_of(texts.begin(), texts.end(), IsPrefix))
            text += '*';
    return Names(texts);
}

// The order decides the answer, as the first reading with names wins. Comparisons come before
// Parameter so that a function testing name == "SetText" gives "SetText" rather than a reference
// to its caller's argument. A qualified name cannot be a local, so it goes straight to the
// constants.
NameValue NameReader::Variable(TokenRange expression, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    if (IsQualified(tokens, expression))
        return Constant(expression, depth);
    const std::string name(tokens[expression.begin].text);
    const std::string member = expression.Size() > 1 ? std::string(tokens[expression.end - 1].text) : "";
    const std::size_t at = expression.begin;
    if (NameValue rows = LoopRows(name, member, at, depth); !rows.names.empty())
        return rows;
    // For a.b a local definition would be that of the object a, not of its member, so locals are
    // read for plain names alone.
    if (member.empty())
        if (NameValue local = LocalValue(name, at, depth); !local.names.empty())
            return local;
    if (NameValue compared = Comparisons(name, at, depth); !compared.names.empty())
        return compared;
    if (NameValue constant = Constant(expression, depth); !constant.names.empty())
        return constant;
    if (NameValue key = RowKey(at); !key.names.empty())
        return key;
    return member.empty() ? Parameter(name, at) : NameValue{};
}

NameValue NameReader::LoopRows(const std::string& name, const std::string& member, std::size_t at,
                               int depth) const
{
    // The outermost function is taken, so that a use inside a lambda still sees the loops around
    // the lambda.
    const FunctionScope* function = mSource.Scopes().Outermost(at);
    if (!function)
        return {};
    // The first loop that declares the name settles it, even when its table cannot be read; the
    // empty result then lets Variable go on to its other readings.
    for (const RangeFor& loop : RangeForsAround(mSource.Tokens(), {function->open, function->close}, at))
        if (const std::optional<RowField> field =
                DeclaredField(mSource.Tokens(), loop.declaration, name, member))
            return Rows(loop.range, *field, depth);
    return {};
}

// Its definition in the function, else the values assigned to it there before.
NameValue NameReader::LocalValue(const std::string& name, std::size_t at, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    const FunctionScope* function = mSource.Scopes().Outermost(at);
    const std::size_t begin = function ? function->open : 0;
    // An initialiser starting with "[" is a lambda, which has no text. A definition found here is
    // final: assignments are looked at only when there is none.
    if (const std::optional<TokenRange> initialiser = LocalInitialiser(tokens, name, begin, at))
        return tokens[initialiser->begin].Is("[") ? NameValue{} : Evaluate(*initialiser, depth + 1);
    NameValue value;
    // Collects the values assigned before the use, whichever branch they stand in: name = "A" in
    // one and name = "B" in the other give both. An assignment after "." or "->" sets a member of
    // some object that merely shares the name.
    for (std::size_t i = begin + 1; i + 1 < at; ++i)
        if (tokens[i].Is(name) && tokens[i + 1].Is("=") && !IsDeclaredAt(tokens, i) &&
            !IsOneOf(tokens[i - 1], {".", "->"}))
            Join(value, Evaluate({i + 2, FindTopLevel(tokens, {i + 2, at}, {";"})}, depth + 1));
    return value;
}

// Takes what the name is compared with as its possible values. A prefix comparison adds '*' to its
// operand's text, since the name may go on after it.
NameValue NameReader::Comparisons(const std::string& name, std::size_t at, int depth) const
{
    const FunctionScope* function = mSource.Scopes().Outermost(at);
    if (!function)
        return {};
    NameValue value;
    bool withTableEntry = false;
    for (const Comparison& comparison :
         ComparisonsOf(mSource.Tokens(), {function->open, function->close}, name)) {
        NameValue compared = Evaluate(comparison.operand, depth + 1);
        withTableEntry = withTableEntry || compared.names.empty();
        for (std::string& text : compared.names)
            if (comparison.prefix && !IsPrefix(text))
                text += '*';
        Join(value, compared);
    }
    // When none of the operands could be read, the name may be compared with entries of a table,
    // so the first column of the function's own tables stands in for the operands.
    if (value.names.empty() && withTableEntry)
        return FunctionTables(*function, {}, depth);
    return value;
}

NameValue NameReader::Constant(TokenRange expression, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    const std::string name(tokens[expression.end - 1].text);
    const std::string owner = IsQualified(tokens, expression) ? std::string(tokens[expression.end - 3].text)
                                                              : "";
    std::vector<VariableDefinition> definitions = mIndex.VariablesNamed(name, &mSource);
    // For A::b the token before the last "::" is the owner, and definitions in other classes are
    // dropped; an unqualified name keeps all of them.
    std::erase_if(definitions, [&](const VariableDefinition& definition) {
        return !owner.empty() && definition.variable->owner != owner;
    });
    // A definition in this file hides those elsewhere. The test of the front entry and the break
    // below rely on the index listing this file's definitions first.
    const bool local = !definitions.empty() && definitions.front().source == &mSource;
    NameValue value;
    for (const VariableDefinition& definition : definitions) {
        if (local && definition.source != &mSource)
            break;
        const NameReader reader(mIndex, *definition.source);
        Join(value, reader.Evaluate({definition.variable->begin, definition.variable->end}, depth + 1));
    }
    return value;
}

// The key of the innermost braced row around the token, in its function: {"Key", ...}.
NameValue NameReader::RowKey(std::size_t at) const
{
    const TokenList& tokens = mSource.Tokens();
    const FunctionScope* function = mSource.Scopes().Outermost(at);
    // Walks backwards and jumps over closed groups, so that only brackets still open around the
    // token are seen. From a lambda's body in {"Reset", [] { ... }} it passes the body's brace,
    // which no literal and comma follow, and stops at the row's, giving "Reset".
    for (std::size_t j = at; j > (function ? function->open : 0);) {
        --j;
        if (IsOneOf(tokens[j], {")", "]", "}"}))
            j = std::min(tokens.Match(j), j);
        else if (tokens[j].Is("{") && j + 2 < tokens.Size() && tokens[j + 1].IsLiteral() &&
                 tokens[j + 2].Is(","))
            return Names({LiteralValue(tokens[j + 1])});
    }
    return {};
}

// The result has no names, just the function and the position counted from 0: for (registry, name)
// the second parameter gives 1. The text itself depends on the calls.
NameValue NameReader::Parameter(const std::string& name, std::size_t at) const
{
    for (const FunctionScope* function : mSource.Scopes().Around(at)) {
        const auto& parameters = function->parameters;
        if (const auto found = std::find(parameters.begin(), parameters.end(), name);
            found != parameters.end())
            return NameValue{.helper = function,
                             .parameter = static_cast<std::size_t>(found - parameters.begin())};
    }
    return {};
}

// Reads one field from each row of a table that is written in braces, named, or returned by a
// call.
NameValue NameReader::Rows(TokenRange table, const RowField& field, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    table = Unwrapped(tokens, table);
    // Checked here as well as in Evaluate, because tables that name other tables come back to Rows
    // without passing through Evaluate.
    if (depth > kMaxDepth || table.Empty())
        return {};
    if (const auto rows = BracedElements(tokens, table)) {
        NameValue value;
        for (const TokenRange& row : *rows)
            Join(value, RowValue(row, field, depth + 1));
        return value;
    }
    if (IsNameChain(tokens, table))
        return NamedTableRows(table, field, depth);
    if (tokens[table.end - 1].Is(")") && tokens[table.begin].IsIdentifier())
        return ReturnedTableRows(tokens.Match(table.end - 1), field, depth);
    return {};
}

// A table by its name: defined in the function before, else at namespace or class level.
NameValue NameReader::NamedTableRows(TokenRange name, const RowField& field, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    const std::string_view last = tokens[name.end - 1].text;
    const FunctionScope* function = mSource.Scopes().Outermost(name.begin);
    // A local definition decides, even if its rows cannot be read. For the others the first
    // definition that gives names is taken, where Constant joins them.
    if (!IsQualified(tokens, name) && function)
        if (const auto initialiser = LocalInitialiser(tokens, last, function->open, name.begin))
            return Rows(*initialiser, field, depth + 1);
    for (const VariableDefinition& definition : mIndex.VariablesNamed(last, &mSource)) {
        const NameReader reader(mIndex, *definition.source);
        if (NameValue value =
                reader.Rows({definition.variable->begin, definition.variable->end}, field, depth + 1);
            !value.names.empty())
            return value;
    }
    return {};
}

// A table that a function returns: the tables its definition holds.
NameValue NameReader::ReturnedTableRows(std::size_t open, const RowField& field, int depth) const
{
    for (const FunctionDefinition& definition :
         mIndex.FunctionsNamed(mSource.Tokens()[open - 1].text, &mSource)) {
        const NameReader reader(mIndex, *definition.source);
        if (NameValue value = reader.FunctionTables(*definition.function, field, depth + 1);
            !value.names.empty())
            return value;
    }
    return {};
}

// Joins the field from each local whose initialiser is a braced list beginning with a braced row:
// {{"A", 1}, {"B", 2}} counts, {1, 2} does not.
NameValue NameReader::FunctionTables(const FunctionScope& function, const RowField& field, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    NameValue value;
    for (std::size_t i = function.open + 1; i + 1 < function.close; ++i) {
        if (!tokens[i].IsIdentifier() || !IsDeclaredAt(tokens, i))
            continue;
        // The window of one token ties the search to the declaration at i, not to another of the
        // same name.
        const std::optional<TokenRange> initialiser = LocalInitialiser(tokens, tokens[i].text, i, i + 1);
        if (!initialiser || !tokens[initialiser->begin].Is("{"))
            continue;
        const auto rows = BracedElements(tokens, *initialiser);
        if (rows && !rows->empty() && tokens[(*rows)[0].begin].Is("{"))
            Join(value, Rows(*initialiser, field, depth));
        // Goes on behind the initialiser, so that its contents are not scanned for declarations.
        i = initialiser->end - 1;
    }
    return value;
}

NameValue NameReader::RowValue(TokenRange row, const RowField& field, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    row = Unwrapped(tokens, row);
    const std::size_t brace = FindTopLevel(tokens, row, {"{"});
    // A row that is not {...} or Row{...} up to its end is a plain value. It can stand for the
    // loop variable itself or for a first element, but has no member or later element to give.
    if (row.Empty() || brace == row.end || !SpansTo(tokens, brace, row.end))
        return field.element <= 0 && field.member.empty() ? Evaluate(row, depth + 1) : NameValue{};
    const std::vector<TokenRange> fields = ElementsOf(tokens, brace);
    std::size_t index = field.element > 0 ? static_cast<std::size_t>(field.element) : 0;
    if (!field.member.empty()) {
        // In {.name = "Reset"} the value starts three tokens after the dot, past the member's name
        // and the "=".
        for (const TokenRange& designated : fields)
            if (designated.Size() > 3 && tokens[designated.begin].Is(".") &&
                tokens[designated.begin + 1].Is(field.member) && tokens[designated.begin + 2].Is("="))
                return Evaluate({designated.begin + 3, designated.end}, depth + 1);
        // Without a designator the member's place in its class gives the field: with members id
        // and name, "name" is field 1. A member the class lacks gives the number of members as the
        // index, past the last field of a row that fits the class. With no such class known, the
        // first field is read.
        if (const ClassScope* scope = mIndex.ClassNamed(field.type)) {
            const auto& members = scope->members;
            index = static_cast<std::size_t>(std::find(members.begin(), members.end(), field.member) -
                                             members.begin());
        }
    }
    return index < fields.size() ? Evaluate(fields[index], depth + 1) : NameValue{};
}

}  // namespace Velmara::Tessaro::SlotCheck
