/*
 * Turns a flat token list into the classes, functions and initialised variables it defines.
 * ReadScopes starts a ScopeReader at declaration level; Declarations cuts the tokens into
 * declarations and hands a "{" to Open, which acts on the kind that Classify gives it. Namespaces
 * and classes are read recursively, while a function is recorded and its body searched for lambdas
 * only, so classes and variables local to a function are not recorded. Positions are token indexes
 * and make sense only with the same token list.
 */
#include "tscc/src/gui/slotcheck/CppScopes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// Reads the scopes of a token list, declaration level first.
class ScopeReader {
public:
    ScopeReader(const TokenList& tokens, SourceScopes& scopes) : mTokens(tokens), mScopes(scopes) {}

    // The declarations of a namespace, a class or the whole source in [begin, end).
    void Declarations(std::size_t begin, std::size_t end, std::string owner = {})
    {
        // The first token of the declaration being read. It moves on after a ";" or a closed body
        // but stays put over an initialiser's braces, so "T name{1};" is still whole when its ";"
        // is reached.
        std::size_t head = begin;
        for (std::size_t i = begin; i < end; ++i) {
            const Token& token = mTokens[i];
            if (token.Is(";")) {
                AddVariable(head, i, owner);
                AddMember(head, i);
                head = i + 1;
            } else if (token.Is("}")) {
                head = i + 1;
            } else if (token.Is("(") || token.Is("[")) {
                // Skipped so that braces inside brackets, such as the "{}" of a default argument,
                // are not taken for the declaration's own.
                i = std::min(mTokens.Match(i), end);
            } else if (token.Is("{")) {
                const std::size_t close = std::min(mTokens.Match(i), end);
                if (Open(head, i, close, owner))
                    head = close + 1;
                i = close;
            }
        }
    }

private:
    enum class Brace { namespaceBody, classBody, functionBody, initialiser };

    // Reads the brace at `open` whose declaration starts at `head`; true when the declaration
    // ends with it.
    bool Open(std::size_t head, std::size_t open, std::size_t close, const std::string& owner)
    {
        switch (Classify(head, open)) {
            case Brace::namespaceBody: {
                // The class stack is emptied while the namespace is read, which makes AddMember
                // add nothing for its variables; the second swap restores it.
                std::vector<std::size_t> outside;
                std::swap(outside, mClassDepth);
                Declarations(open + 1, close, owner);
                std::swap(outside, mClassDepth);
                return true;
            }
            case Brace::classBody: {
                // Entered before its body is read, so that AddMember can reach it. The stack holds
                // indexes, since a nested class added meanwhile may move the vector's elements.
                mScopes.classes.push_back(ReadClass(head, open, close));
                mClassDepth.push_back(mScopes.classes.size() - 1);
                // The name is copied into the by-value parameter `owner`; a reference into
                // `classes` could dangle once a nested class makes the vector grow.
                Declarations(open + 1, close, mScopes.classes.back().name);
                mClassDepth.pop_back();
                return true;
            }
            case Brace::functionBody:
                AddFunction(ReadFunction(head, open, close));
                return true;
            case Brace::initialiser:
                // False keeps the declaration open: after "mValue{0}" a constructor still has
                // further initialisers or its body to come.
                Body(open + 1, close);
                return false;
        }
        return false;
    }

    // The first token after the template headers that begin the declaration.
    std::size_t AfterTemplates(std::size_t head, std::size_t end) const
    {
        // A loop, as a member template of a class template has two headers when defined outside
        // its class.
        while (head + 1 < end && mTokens[head].Is("template") && mTokens[head + 1].Is("<")) {
            const std::size_t after = mTokens.SkipAngles(head + 1);
            if (after == head + 1)
                break;
            head = after;
        }
        return head;
    }

    // The index of the first token of [begin, end) at the top level that is one of the words,
    // brackets and template argument lists skipped; end when none is.
    std::size_t FindTopLevel(std::size_t begin, std::size_t end,
                             std::initializer_list<std::string_view> words) const
    {
        for (std::size_t i = begin; i < end; ++i) {
            const Token& token = mTokens[i];
            // Tested before the skipping below, since callers also look for "(", "{" and "["
            // themselves.
            if (IsOneOf(token, words))
                return i;
            if (token.Is("(") || token.Is("[") || token.Is("{"))
                i = std::min(mTokens.Match(i), end);
            else if (token.Is("<") && i > begin && mTokens[i - 1].IsIdentifier())
                i = std::max(i, mTokens.SkipAngles(i) - 1);
        }
        return end;
    }

    // The order of the tests matters. "enum class X {" holds both words, so enum is tested before
    // class. "auto f = [](int a) {" has a top-level "(" and would pass for a function if "=" were
    // not tested first.
    Brace Classify(std::size_t head, std::size_t open) const
    {
        head = AfterTemplates(head, open);
        if (head == open)
            return Brace::initialiser;
        if (mTokens[head].Is("namespace") || (mTokens[head].Is("extern") && mTokens[head + 1].IsLiteral()))
            return Brace::namespaceBody;
        for (std::size_t i = head; i < open; ++i)
            if (mTokens[i].Is("enum"))
                return Brace::initialiser;
        const std::size_t assign = FindTopLevel(head, open, {"="});
        // "A& operator=(const A& other) {" has a top-level "=" too, so one that follows "operator"
        // does not count.
        if (assign < open && !(assign > head && mTokens[assign - 1].Is("operator")))
            return Brace::initialiser;
        const std::size_t paren = FindTopLevel(head, open, {"("});
        // In "void F(struct A a) {" the keyword is inside the brackets, which FindTopLevel skips,
        // so it stays a function. With no "(" at all `paren` equals `open`, and "class A : public
        // B {" is a class.
        if (FindTopLevel(head, open, {"class", "struct", "union"}) < paren)
            return Brace::classBody;
        if (paren == open)
            return Brace::initialiser;
        // A constructor's member initialiser ("mValue{0}") follows a name; its body a bracket.
        const std::size_t parameters = std::min(mTokens.Match(paren), open);
        // For "View::View() : mA{0}, mB(1) {" the first brace follows the name mA and is an
        // initialiser; the second follows ")" and is the body, with `head` still at the
        // constructor's start. Without a ":" the token before the brace does not matter, so "int
        // F() const {" is a body.
        const bool initialisers = FindTopLevel(parameters, open, {":"}) < open;
        const Token& before = mTokens[open - 1];
        if (initialisers && !before.Is(")") && !before.Is("}"))
            return Brace::initialiser;
        return Brace::functionBody;
    }

    // A declaration in [head, end) that initialises a variable: "T name = x" or "T name{...}"
    // ("T name[] = {...}" too).
    void AddVariable(std::size_t head, std::size_t end, const std::string& owner)
    {
        head = AfterTemplates(head, end);
        std::size_t initialiser = FindTopLevel(head, end, {"="});
        std::size_t begin = initialiser + 1;
        if (initialiser == end) {
            initialiser = FindTopLevel(head, end, {"{"});
            begin = initialiser;
        }
        // In "int kRates[] = {1, 2};", tokens 0 to 10, "=" is 4 and follows "]", so `name` moves
        // to the "[" at 2 and token 1 gives "kRates". The recorded range is [5, 10), the braces.
        std::size_t name = initialiser;
        if (name > head && mTokens[name - 1].Is("]"))
            name = mTokens.Match(name - 1);
        if (initialiser == end || name <= head || name > end || !mTokens[name - 1].IsIdentifier())
            return;
        mScopes.variables.push_back(VariableScope{
            .name = std::string(mTokens[name - 1].text), .owner = owner, .begin = begin, .end = end});
    }

    // A data member of the class being read: a declaration of no function, type or alias.
    void AddMember(std::size_t head, std::size_t end)
    {
        // An access label has no ";" of its own, so it stands at the head of the declaration after
        // it and would count as part of the type.
        while (head + 1 < end && IsOneOf(mTokens[head], {"public", "private", "protected"}) &&
               mTokens[head + 1].Is(":"))
            head += 2;
        // Brackets inside template arguments are skipped, so "std::function<void()> mDone;" still
        // counts as a data member.
        if (mClassDepth.empty() || head >= end || FindTopLevel(head, end, {"("}) < end)
            return;
        for (std::size_t i = head; i < end; ++i)
            if (IsOneOf(mTokens[i],
                        {"using", "friend", "typedef", "static", "enum", "class", "struct", "template"}))
                return;
        // The name ends where the first initialiser, array bound or bit-field width begins: "int
        // mCount : 3;" gives mCount. With none of them the searches all return `end`.
        std::size_t name = std::min({FindTopLevel(head, end, {"="}), FindTopLevel(head, end, {"{"}),
                                     FindTopLevel(head, end, {"["}), FindTopLevel(head, end, {":"})});
        if (name > head + 1 && mTokens[name - 1].IsIdentifier())
            mScopes.classes[mClassDepth.back()].members.emplace_back(mTokens[name - 1].text);
    }

    ClassScope ReadClass(std::size_t head, std::size_t open, std::size_t close) const
    {
        head = AfterTemplates(head, open);
        ClassScope scope{.open = open, .close = close};
        const std::size_t keyword = FindTopLevel(head, open, {"class", "struct", "union"});
        const std::size_t colon = FindTopLevel(keyword, open, {":"});
        // The last name wins, so "struct Outer::Inner" gives Inner. Template arguments are skipped
        // so that a specialisation's argument does not replace the name.
        for (std::size_t i = keyword + 1; i < colon; ++i)
            if (mTokens[i].IsIdentifier() && !mTokens[i].Is("final"))
                scope.name = std::string(mTokens[i].text);
            else if (mTokens[i].Is("<"))
                i = std::max(i, mTokens.SkipAngles(i) - 1);
        // Without a ":" `colon` equals `open`, so `start` lies past `open` and no base is read.
        for (std::size_t start = colon + 1; start < open;) {
            const std::size_t comma = FindTopLevel(start, open, {","});
            scope.bases.push_back(BaseName(start, comma));
            start = comma + 1;
        }
        return scope;
    }

    // The last name of a base specifier, before its template arguments.
    std::string BaseName(std::size_t begin, std::size_t end) const
    {
        std::string name;
        for (std::size_t i = begin; i < end; ++i) {
            if (mTokens[i].Is("<"))
                break;
            if (mTokens[i].IsIdentifier() &&
                !IsOneOf(mTokens[i], {"public", "protected", "private", "virtual"}))
                name = std::string(mTokens[i].text);
        }
        return name;
    }

    FunctionScope ReadFunction(std::size_t head, std::size_t open, std::size_t close) const
    {
        head = AfterTemplates(head, open);
        const std::size_t paren = FindTopLevel(head, open, {"("});
        FunctionScope function{.name = NameBefore(head, paren), .open = open, .close = close};
        ReadParameters(paren, std::min(mTokens.Match(paren), open), function);
        return function;
    }

    // The qualified name that ends just before `end` ("A::B::F", "operator==", "~A").
    std::string NameBefore(std::size_t head, std::size_t end) const
    {
        std::string name;
        // `i` is one past the last token not yet used. "View::~View(" takes "View", then "~", then
        // the qualifier, and gives "View::~View".
        std::size_t i = end;
        if (i > head + 1 && mTokens[i - 2].Is("operator")) {
            name = "operator" + std::string(mTokens[i - 1].text);
            i -= 2;
        } else if (i > head && mTokens[i - 1].IsIdentifier()) {
            name = std::string(mTokens[i - 1].text);
            i -= 1;
            if (i > head && mTokens[i - 1].Is("~")) {
                name = "~" + name;
                i -= 1;
            }
        }
        while (i > head + 1 && mTokens[i - 1].Is("::")) {
            const std::size_t qualifier = OpeningAngle(head, i - 2);
            if (qualifier <= head || !mTokens[qualifier - 1].IsIdentifier())
                break;
            name = std::string(mTokens[qualifier - 1].text) + "::" + name;
            i = qualifier - 1;
        }
        return name;
    }

    // The "<" that opens the template argument list closed at `last`, or last + 1 when `last` is
    // no ">" ("Roll<kSize>::" qualifies with Roll).
    std::size_t OpeningAngle(std::size_t head, std::size_t last) const
    {
        if (!mTokens[last].Is(">"))
            return last + 1;
        int depth = 0;
        // Scans backwards and counts nested lists, so the "<" returned is the partner of the ">"
        // at `last`. When there is none, `head` is returned, which makes NameBefore stop.
        for (std::size_t i = last + 1; i-- > head;) {
            if (mTokens[i].Is(">"))
                ++depth;
            else if (mTokens[i].Is("<") && --depth == 0)
                return i;
        }
        return head;
    }

    // The parameters between the brackets at `open` and `close`, into the scope.
    void ReadParameters(std::size_t open, std::size_t close, FunctionScope& scope) const
    {
        for (std::size_t start = open + 1; start < close;) {
            const std::size_t comma = FindTopLevel(start, close, {","});
            const std::size_t end = FindTopLevel(start, comma, {"="});
            // A name needs a type before it, so a lone "int" is an unnamed parameter. The default
            // is cut off first, or its last token would be taken for the name.
            const bool named = end > start + 1 && mTokens[end - 1].IsIdentifier();
            scope.parameters.push_back(named ? std::string(mTokens[end - 1].text) : std::string());
            // "(Slots* source, int count = 1)" gives two parameters and leaves `required` at 1.
            if (end == comma)
                scope.required = scope.parameters.size();
            start = comma + 1;
        }
    }

    void AddFunction(FunctionScope function)
    {
        const std::size_t open = function.open;
        const std::size_t close = function.close;
        // Recorded before its body is searched, so an enclosing function comes before its lambdas.
        // Body and AddFunction call each other, one level of nesting at a time.
        mScopes.functions.push_back(std::move(function));
        Body(open + 1, close);
    }

    // The lambdas of a body or an initialiser in [begin, end).
    void Body(std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i)
            if (mTokens[i].Is("[") && IntroducesLambda(i))
                if (std::optional<FunctionScope> lambda = ReadLambda(begin, i, end)) {
                    // Goes on after the lambda: AddFunction searches its body, and reading on
                    // inside it would record nested lambdas twice.
                    i = lambda->close;
                    AddFunction(std::move(*lambda));
                }
    }

    // The lambda whose captures open at `captures`: "[...] <...>(...) specifiers {...}"; none when
    // no body follows. Its name is the variable it initialises.
    std::optional<FunctionScope> ReadLambda(std::size_t begin, std::size_t captures, std::size_t end) const
    {
        std::size_t at = mTokens.SkipAngles(std::min(mTokens.Match(captures), end) + 1);
        std::size_t parameters = end;
        if (at < end && mTokens[at].Is("(")) {
            parameters = at;
            at = std::min(mTokens.Match(at), end) + 1;
        }
        // Passes over "mutable", "noexcept" or "-> T" on the way to the body; meeting one of the
        // other tokens first means there is no body.
        while (at < end && !IsOneOf(mTokens[at], {"{", ";", ",", ")", "}"}))
            ++at;
        if (at >= end || !mTokens[at].Is("{"))
            return std::nullopt;
        const bool named = captures > begin + 1 && mTokens[captures - 1].Is("=") &&
                           mTokens[captures - 2].IsIdentifier();
        FunctionScope lambda{.name = named ? std::string(mTokens[captures - 2].text) : std::string(),
                             .lambda = true,
                             .open = at,
                             .close = std::min(mTokens.Match(at), end)};
        if (parameters < end)
            ReadParameters(parameters, std::min(mTokens.Match(parameters), end), lambda);
        return lambda;
    }

    // A "[" after a name, a bracket or a literal indexes; "[[" opens an attribute.
    bool IntroducesLambda(std::size_t i) const
    {
        // Turns away the first "[" of an attribute; the second fails the last test below, as it
        // has a "[" before it.
        if (i + 1 < mTokens.Size() && mTokens[i + 1].Is("["))
            return false;
        if (i == 0)
            return true;
        const Token& before = mTokens[i - 1];
        // "return [this] {" starts a lambda although "return" is an identifier token, while
        // "values[0]" and "F()[0]" are indexing.
        return !(before.IsIdentifier() && !IsOneOf(before, {"return", "case"})) && !before.Is(")") &&
               !before.Is("]") && !before.IsLiteral() && !before.Is("[");
    }

    const TokenList& mTokens;
    SourceScopes& mScopes;
    std::vector<std::size_t> mClassDepth;  // the classes being read, innermost last
};

}  // namespace

std::vector<const FunctionScope*> SourceScopes::Around(std::size_t token) const
{
    std::vector<const FunctionScope*> around;
    for (const FunctionScope& function : functions)
        if (function.open < token && token < function.close)
            around.push_back(&function);
    // Bodies that hold the same token are nested, so the one that opens last is the innermost. The
    // pointers lead into `functions` and hold only while that vector is unchanged.
    std::sort(around.begin(), around.end(), [](auto* a, auto* b) { return a->open > b->open; });
    return around;
}

const FunctionScope* SourceScopes::Outermost(std::size_t token) const
{
    // There is at most one match: bodies are searched for lambdas only, so recorded functions
    // never nest in each other. A token in a lambda outside a function gives null.
    for (const FunctionScope& function : functions)
        if (!function.lambda && function.open < token && token < function.close)
            return &function;
    return nullptr;
}

const ClassScope* SourceScopes::ClassAround(std::size_t token) const
{
    const ClassScope* found = nullptr;
    // Nested classes all hold the token, so the one with the greatest `open` is kept.
    for (const ClassScope& scope : classes)
        if (scope.open < token && token < scope.close && (!found || scope.open > found->open))
            found = &scope;
    return found;
}

SourceScopes ReadScopes(const TokenList& tokens)
{
    SourceScopes scopes;
    ScopeReader(tokens, scopes).Declarations(0, tokens.Size());
    return scopes;
}

std::string LastName(const std::string& qualified)
{
    const std::size_t colons = qualified.rfind("::");
    return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}

std::string Qualifier(const std::string& qualified)
{
    // Without "::" there is no qualifier: "Wire" gives an empty string here and "Wire" from
    // LastName.
    const std::size_t colons = qualified.rfind("::");
    return colons == std::string::npos ? std::string() : qualified.substr(0, colons);
}

}  // namespace Velmara::Tessaro::SlotCheck
