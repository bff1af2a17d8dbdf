#include "tscc/src/gui/slotcheck/SlotNames.h"

#include <algorithm>
#include <optional>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// Definitions lead to definitions (a constant made of constants): deep enough for the tree.
constexpr int kMaxDepth = 8;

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

// The token after a statement that begins at `start`: a block, or up to its ";", an if's block
// followed by its else.
std::size_t StatementEnd(const TokenList& tokens, std::size_t start, std::size_t limit)
{
    for (std::size_t i = start; i < limit; ++i) {
        const Token& token = tokens[i];
        if (token.Is(";"))
            return i + 1;
        if (token.Is("(") || token.Is("[")) {
            i = std::min(tokens.Match(i), limit);
        } else if (token.Is("{")) {
            i = std::min(tokens.Match(i), limit);
            const bool block = i == start || IsOneOf(tokens[tokens.Match(i) - 1], {")", "else", "do"});
            if (block && !(i + 1 < limit && tokens[i + 1].Is("else")))
                return i + 1;
        }
    }
    return limit;
}

// The end of the operand that begins at `start`, at the first top-level token that ends it.
std::size_t OperandEnd(const TokenList& tokens, std::size_t start, std::size_t limit)
{
    for (std::size_t i = start; i < limit; ++i) {
        const Token& token = tokens[i];
        if (IsOneOf(token, {")", ";", "&&", "||", ",", "?", ":", "]", "}", "{"}))
            return i;
        if (token.Is("(") || token.Is("["))
            i = std::min(tokens.Match(i), limit);
    }
    return limit;
}

// The start of the operand that ends before `end`.
std::size_t OperandStart(const TokenList& tokens, std::size_t end, std::size_t limit)
{
    std::size_t i = end;
    while (i > limit) {
        const Token& token = tokens[i - 1];
        if (IsOneOf(token, {"(", ";", "&&", "||", ",", "?", "{", "}", "!", "["}))
            break;
        i = token.Is(")") || token.Is("]") ? tokens.Match(i - 1) : i - 1;
    }
    return i;
}

// The elements of a braced list, an std::array's inner braces taken for the list.
std::optional<std::vector<TokenRange>> BracedElements(const TokenList& tokens, TokenRange range)
{
    if (range.Empty() || !tokens[range.begin].Is("{") || tokens.Match(range.begin) != range.end - 1)
        return std::nullopt;
    std::vector<TokenRange> elements = ElementsOf(tokens, range.begin);
    if (elements.size() == 1 && tokens[elements[0].begin].Is("{") &&
        tokens.Match(elements[0].begin) == elements[0].end - 1) {
        std::vector<TokenRange> inner = ElementsOf(tokens, elements[0].begin);
        if (!inner.empty() && tokens[inner[0].begin].Is("{"))
            return inner;
    }
    return elements;
}

}  // namespace

void Join(NameValue& into, const NameValue& more)
{
    for (const std::string& name : more.names)
        if (std::find(into.names.begin(), into.names.end(), name) == into.names.end())
            into.names.push_back(name);
}

NameValue NameReader::Evaluate(TokenRange expression, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    expression = Unwrapped(tokens, expression);
    if (depth > kMaxDepth || expression.Empty())
        return {};
    const std::size_t b = expression.begin;
    const std::size_t e = expression.end;
    if (tokens[b].Is("{") && tokens.Match(b) == e - 1) {
        const std::vector<TokenRange> elements = ElementsOf(tokens, b);
        return elements.size() == 1 ? Evaluate(elements[0], depth + 1) : NameValue{};
    }
    if (e - b >= 4 && tokens[b].Is("std") && tokens[b + 1].Is("::") &&
        IsOneOf(tokens[b + 2], {"string", "string_view", "move"}) && IsOneOf(tokens[b + 3], {"(", "{"}) &&
        tokens.Match(b + 3) == e - 1)
        return Evaluate({b + 4, e - 1}, depth + 1);
    if (e - b >= 5 && tokens[e - 4].Is(".") && IsOneOf(tokens[e - 3], {"c_str", "data"}) &&
        tokens[e - 2].Is("("))
        return Evaluate({b, e - 4}, depth + 1);
    if (const std::size_t choice = FindTopLevel(tokens, expression, {"?"}); choice < e) {
        const std::size_t colon = FindTopLevel(tokens, {choice + 1, e}, {":"});
        NameValue value = Evaluate({choice + 1, colon}, depth + 1);
        Join(value, Evaluate({colon + 1, e}, depth + 1));
        return value;
    }
    std::vector<TokenRange> terms;
    for (std::size_t start = b; start <= e;) {
        const std::size_t plus = FindTopLevel(tokens, {start, e}, {"+"});
        terms.push_back({start, plus});
        start = plus + 1;
    }
    if (terms.size() > 1)
        return Concatenation(terms, depth);
    if (std::all_of(&tokens[b], &tokens[b] + (e - b), [](const Token& t) { return t.IsLiteral(); })) {
        std::string text;
        for (std::size_t i = b; i < e; ++i)
            text += LiteralValue(tokens[i]);
        return Names({text});
    }
    if (IsNameChain(tokens, expression))
        return Variable(expression, depth);
    return {};
}

NameValue NameReader::Concatenation(const std::vector<TokenRange>& terms, int depth) const
{
    std::vector<std::string> texts{""};
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const NameValue term = Evaluate(terms[k], depth + 1);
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
        if (std::any_of(texts.begin(), texts.end(), IsPrefix)) {
            for (std::string& text : texts)
                if (!IsPrefix(text))
                    text += '*';
            return Names(texts);
        }
    }
    return Names(texts);
}

NameValue NameReader::Variable(TokenRange expression, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    if (IsQualified(tokens, expression))
        return Constant(expression, depth);
    const std::string root(tokens[expression.begin].text);
    const std::string member = expression.Size() > 1 ? std::string(tokens[expression.end - 1].text) : "";
    const std::size_t at = expression.begin;
    if (NameValue rows = LoopRows(root, member, at, depth); !rows.names.empty())
        return rows;
    const FunctionScope* outermost = mSource.Scopes().Outermost(at);
    const std::size_t begin = outermost ? outermost->open : 0;
    if (member.empty()) {
        if (const auto initialiser = LocalInitialiser(tokens, root, begin, at))
            return tokens[initialiser->begin].Is("[") ? NameValue{} : Evaluate(*initialiser, depth + 1);
        if (NameValue assigned = Assignments(root, begin, at, depth); !assigned.names.empty())
            return assigned;
    }
    if (NameValue compared = Comparisons(root, at, depth); !compared.names.empty())
        return compared;
    if (NameValue constant = Constant(expression, depth); !constant.names.empty())
        return constant;
    if (NameValue key = RowKey(at, begin); !key.names.empty())
        return key;
    if (!member.empty())
        return {};
    for (const FunctionScope* function : mSource.Scopes().Around(at)) {
        const auto& parameters = function->parameters;
        if (const auto found = std::find(parameters.begin(), parameters.end(), root);
            found != parameters.end())
            return NameValue{.helper = function,
                             .parameter = static_cast<std::size_t>(found - parameters.begin())};
    }
    return {};
}

NameValue NameReader::Assignments(const std::string& name, std::size_t begin, std::size_t at, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    NameValue value;
    for (std::size_t i = begin + 1; i + 1 < at; ++i)
        if (tokens[i].Is(name) && tokens[i + 1].Is("=") && !IsDeclaredAt(tokens, i) &&
            !tokens[i - 1].Is(".") && !tokens[i - 1].Is("->"))
            Join(value, Evaluate({i + 2, FindTopLevel(tokens, {i + 2, at}, {";"})}, depth + 1));
    return value;
}

NameValue NameReader::LoopRows(const std::string& name, const std::string& member, std::size_t at,
                               int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    const FunctionScope* outermost = mSource.Scopes().Outermost(at);
    if (!outermost)
        return {};
    for (std::size_t loop = at; loop-- > outermost->open;) {
        if (!tokens[loop].Is("for") || !tokens[loop + 1].Is("("))
            continue;
        const std::size_t close = std::min(tokens.Match(loop + 1), outermost->close);
        const std::size_t colon = FindTopLevel(tokens, {loop + 2, close}, {":"});
        if (colon == close || at < close || at >= StatementEnd(tokens, close + 1, outermost->close))
            continue;
        long element = -2;
        std::string type;
        if (const std::size_t binding = FindTopLevel(tokens, {loop + 2, colon}, {"["}); binding < colon) {
            const std::vector<TokenRange> names = ElementsOf(tokens, binding);
            for (std::size_t k = 0; k < names.size(); ++k)
                if (tokens[names[k].begin].Is(name))
                    element = static_cast<long>(k);
        } else if (tokens[colon - 1].Is(name)) {
            element = -1;
            for (std::size_t i = loop + 2; i + 1 < colon; ++i)
                if (tokens[i].IsIdentifier() && !IsOneOf(tokens[i], {"const", "auto"}))
                    type = std::string(tokens[i].text);
        }
        if (element != -2)
            return Rows({colon + 1, close}, element, member, type, depth);
    }
    return {};
}

NameValue NameReader::Comparisons(const std::string& name, std::size_t at, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    const FunctionScope* function = mSource.Scopes().Outermost(at);
    if (!function)
        return {};
    NameValue value;
    bool withTableEntry = false;
    const auto compare = [&](TokenRange other, bool prefix) {
        NameValue compared = Evaluate(other, depth + 1);
        if (compared.names.empty())
            withTableEntry = true;
        for (std::string& text : compared.names)
            if (prefix && !IsPrefix(text))
                text += '*';
        Join(value, compared);
    };
    for (std::size_t i = function->open + 1; i + 1 < function->close; ++i) {
        if (!tokens[i].Is(name) || tokens[i - 1].Is(".") || tokens[i - 1].Is("->") || tokens[i - 1].Is("::"))
            continue;
        const Token& after = tokens[i + 1];
        if (after.Is("==") || after.Is("!="))
            compare({i + 2, OperandEnd(tokens, i + 2, function->close)}, false);
        else if (tokens[i - 1].Is("==") || tokens[i - 1].Is("!="))
            compare({OperandStart(tokens, i - 1, function->open), i - 1}, false);
        else if (after.Is(".") && tokens[i + 2].Is("starts_with") && tokens[i + 3].Is("("))
            if (const auto arguments = ElementsOf(tokens, i + 3); arguments.size() == 1)
                compare(arguments[0], true);
    }
    if (value.names.empty() && withTableEntry)
        return FunctionTables(*function, 0, "", "", depth);
    return value;
}

NameValue NameReader::RowKey(std::size_t at, std::size_t limit) const
{
    const TokenList& tokens = mSource.Tokens();
    for (std::size_t j = at; j > limit;) {
        --j;
        const Token& token = tokens[j];
        if (token.Is(")") || token.Is("]") || token.Is("}")) {
            j = std::min(tokens.Match(j), j);
        } else if (token.Is("{") && j + 2 < tokens.Size() && tokens[j + 1].IsLiteral() &&
                   tokens[j + 2].Is(",")) {
            return Names({LiteralValue(tokens[j + 1])});
        }
    }
    return {};
}

NameValue NameReader::FunctionTables(const FunctionScope& function, long element, const std::string& member,
                                     const std::string& type, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    NameValue value;
    for (std::size_t i = function.open + 1; i + 1 < function.close; ++i) {
        if (!tokens[i].IsIdentifier() || !IsDeclaredAt(tokens, i))
            continue;
        const auto initialiser = LocalInitialiser(tokens, std::string(tokens[i].text), i, i + 1);
        if (!initialiser || !tokens[initialiser->begin].Is("{"))
            continue;
        const auto rows = BracedElements(tokens, *initialiser);
        if (rows && !rows->empty() && tokens[(*rows)[0].begin].Is("{"))
            Join(value, Rows(*initialiser, element, member, type, depth));
        i = initialiser->end - 1;
    }
    return value;
}

NameValue NameReader::Constant(TokenRange expression, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    const std::string name(tokens[expression.end - 1].text);
    const std::string owner = expression.Size() >= 3 ? std::string(tokens[expression.end - 3].text) : "";
    std::vector<VariableDefinition> definitions = mIndex.VariablesNamed(name, &mSource);
    std::erase_if(definitions, [&](const VariableDefinition& definition) {
        return IsQualified(tokens, expression) && definition.variable->owner != owner;
    });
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

NameValue NameReader::Rows(TokenRange table, long element, const std::string& member, const std::string& type,
                           int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    table = Unwrapped(tokens, table);
    if (depth > kMaxDepth || table.Empty())
        return {};
    if (const auto rows = BracedElements(tokens, table)) {
        NameValue value;
        for (const TokenRange& row : *rows)
            Join(value, RowValue(row, element, member, type, depth + 1));
        return value;
    }
    const std::size_t last = table.end - 1;
    if (IsNameChain(tokens, table)) {
        const FunctionScope* outermost = mSource.Scopes().Outermost(table.begin);
        const std::string name(tokens[last].text);
        if (!IsQualified(tokens, table) && outermost)
            if (const auto initialiser = LocalInitialiser(tokens, name, outermost->open, table.begin))
                return Rows(*initialiser, element, member, type, depth + 1);
        NameValue value;
        for (const VariableDefinition& definition : mIndex.VariablesNamed(name, &mSource)) {
            const NameReader reader(mIndex, *definition.source);
            Join(value, reader.Rows({definition.variable->begin, definition.variable->end}, element, member,
                                    type, depth + 1));
            if (!value.names.empty())
                return value;
        }
        return value;
    }
    if (tokens[last].Is(")") && tokens[table.begin].IsIdentifier()) {
        const std::size_t open = tokens.Match(last);
        for (const FunctionDefinition& definition : mIndex.FunctionsNamed(tokens[open - 1].text, &mSource)) {
            const NameReader reader(mIndex, *definition.source);
            NameValue value = reader.FunctionTables(*definition.function, element, member, type, depth + 1);
            if (!value.names.empty())
                return value;
        }
    }
    return {};
}

NameValue NameReader::RowValue(TokenRange row, long element, const std::string& member,
                               const std::string& type, int depth) const
{
    const TokenList& tokens = mSource.Tokens();
    row = Unwrapped(tokens, row);
    if (row.Empty())
        return {};
    const std::size_t brace = FindTopLevel(tokens, row, {"{"});
    if (brace == row.end || tokens.Match(brace) != row.end - 1)
        return element <= 0 && member.empty() ? Evaluate(row, depth + 1) : NameValue{};
    const std::vector<TokenRange> fields = ElementsOf(tokens, brace);
    if (fields.empty())
        return {};
    if (!member.empty()) {
        for (const TokenRange& field : fields)
            if (field.Size() > 3 && tokens[field.begin].Is(".") && tokens[field.begin + 1].Is(member) &&
                tokens[field.begin + 2].Is("="))
                return Evaluate({field.begin + 3, field.end}, depth + 1);
        if (const ClassScope* scope = mIndex.ClassNamed(type)) {
            const auto& members = scope->members;
            const auto found = std::find(members.begin(), members.end(), member);
            const auto index = static_cast<std::size_t>(found - members.begin());
            return index < fields.size() ? Evaluate(fields[index], depth + 1) : NameValue{};
        }
    }
    const std::size_t index = element > 0 ? static_cast<std::size_t>(element) : 0;
    return index < fields.size() ? Evaluate(fields[index], depth + 1) : NameValue{};
}

}  // namespace Velmara::Tessaro::SlotCheck
