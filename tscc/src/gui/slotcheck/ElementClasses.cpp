/*
 * Works out from source text which classes each GUI element is built as. Read walks the sources
 * once and fills three maps: registered names to classes, slider views to kinds, and slider types
 * to mixins. A registration's creator is searched for classes it makes itself, and when there are
 * none, the bodies it calls are searched the same way. ClassesOf then answers from the maps alone,
 * with no further use of the index. Conditions in the code are not evaluated, so each branch of a
 * creator contributes its classes.
 */
#include "tscc/src/gui/slotcheck/ElementClasses.h"

#include "tscc/src/gui/slotcheck/CppCalls.h"
#include "tscc/src/gui/slotcheck/SlotNames.h"

#include <cctype>
#include <utility>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// How many calls deep a creator is followed to the classes it makes.
constexpr int kCreatorDepth = 3;

// Whether the "<" at `at` opens the template arguments of a function that makes an object of
// its argument: make_unique<X>, make_shared<X>, a factory template of ours (CreatorOf<X>,
// TitleOnly<X>, MakeBar<X>) or a templated call operator (named.operator()<X>).
bool MakesItsArgument(const TokenList& tokens, std::size_t at)
{
    // The caller must make sure that a token stands before the "<".
    const Token& before = tokens[at - 1];
    if (before.IsIdentifier())
        return before.Is("make_unique") || before.Is("make_shared") ||
               std::isupper(static_cast<unsigned char>(before.text[0]));
    // In "named.operator()<X>" the tokens before the "<" are "operator", "(" and ")", so the
    // keyword is three back.
    return before.Is(")") && at >= 3 && tokens[at - 3].Is("operator");
}

// The last name of each argument of the template argument list that opens at `open`.
std::vector<std::string> TemplateArguments(const TokenList& tokens, std::size_t open)
{
    // SkipAngles returns `open` itself when the "<" opens no list; `close` then lies before it,
    // the loop does not run, and the result is one empty name. The result thus has at least one
    // entry, which callers of front() rely on.
    const std::size_t close = tokens.SkipAngles(open) - 1;
    std::vector<std::string> names(1);
    int depth = 0;
    // Each later name at depth 0 replaces the one before: "Tessaro::WithTessaroFader" gives
    // "WithTessaroFader", and "Roll<kSize>" gives "Roll" because kSize lies at depth 1.
    for (std::size_t i = open + 1; i < close; ++i) {
        if (tokens[i].Is("<"))
            ++depth;
        else if (tokens[i].Is(">"))
            --depth;
        else if (depth == 0 && tokens[i].Is(","))
            names.emplace_back();
        else if (depth == 0 && tokens[i].IsIdentifier())
            names.back() = std::string(tokens[i].text);
    }
    return names;
}

// The classes that the tokens make themselves: X::Create..., make_unique<X> and the like.
std::set<std::string> MadeClasses(const SourceIndex& index, const TokenList& tokens, TokenRange creator)
{
    std::set<std::string> classes;
    for (std::size_t i = creator.begin; i < creator.end; ++i) {
        // Without template arguments this is i + 1, so one test covers both "Knob::Create" and
        // "Roll<kSize>::Create".
        const std::size_t colons = tokens.SkipAngles(i + 1);
        if (colons + 1 < creator.end && tokens[i].IsIdentifier() && tokens[colons].Is("::") &&
            tokens[colons + 1].text.starts_with("Create") && index.IsClass(tokens[i].text))
            classes.emplace(tokens[i].text);
        // Just the first template argument counts as the class made, and it must be a class the
        // index knows; this drops values such as kSize.
        if (i > creator.begin && tokens[i].Is("<") && MakesItsArgument(tokens, i))
            if (const std::string made = TemplateArguments(tokens, i).front(); index.IsClass(made))
                classes.insert(made);
    }
    return classes;
}

// The bodies that the name at `i` of a creator stands for: a lambda stored in the function
// around, else the functions of that name (those of one source, the creator's first).
std::vector<std::pair<const ParsedSource*, TokenRange>> CalledBodies(const SourceIndex& index,
                                                                     const ParsedSource& source,
                                                                     std::size_t i)
{
    const TokenList& tokens = source.Tokens();
    // The local lambda is tried first because a local name hides a function of the same name. An
    // initialiser that does not start with "[" is no lambda, and the lookup goes on to the
    // functions.
    if (const FunctionScope* around = source.Scopes().Outermost(i))
        if (const auto lambda = LocalInitialiser(tokens, tokens[i].text, around->open, i);
            lambda && tokens[lambda->begin].Is("["))
            return {{&source, *lambda}};
    std::vector<std::pair<const ParsedSource*, TokenRange>> bodies;
    // Overloads in the first definition's source are all followed; functions of the same name in
    // other sources are left out. Each range is paired with its source, since its indexes count
    // that source's tokens.
    const std::vector<FunctionDefinition> definitions = index.FunctionsNamed(tokens[i].text, &source);
    for (const FunctionDefinition& definition : definitions)
        if (definition.source == definitions.front().source)
            bodies.push_back(
                {definition.source, {definition.function->open + 1, definition.function->close}});
    return bodies;
}

// The classes that a creator makes, following its calls (see ElementClasses).
std::set<std::string> CreatorClasses(const SourceIndex& index, const ParsedSource& source, TokenRange creator,
                                     int depth)
{
    const TokenList& tokens = source.Tokens();
    std::set<std::string> classes = MadeClasses(index, tokens, creator);
    // Calls are followed just when the tokens make no class themselves. The depth limit also ends
    // the recursion for functions that call each other.
    if (!classes.empty() || depth >= kCreatorDepth)
        return classes;
    for (std::size_t i = creator.begin; i < creator.end; ++i) {
        // A creator of a single token is a function or lambda passed by name, as in Register(name,
        // plain), so it is followed without a "(" after it.
        const bool called = i + 1 < creator.end && tokens[i + 1].Is("(");
        if (tokens[i].IsIdentifier() && (called || creator.Size() == 1))
            for (const auto& [body, range] : CalledBodies(index, source, i))
                classes.merge(CreatorClasses(index, *body, range, depth + 1));
    }
    return classes;
}

}  // namespace

ElementClasses ElementClasses::Read(const SourceIndex& index)
{
    ElementClasses elements;
    for (const auto& source : index.Sources()) {
        const TokenList& tokens = source->Tokens();
        const NameReader reader(index, *source);
        // The "<" tells a use with explicit template arguments from other mentions of the name.
        for (const std::size_t i : source->Occurrences("MakeSliderTagRow"))
            if (i + 1 < tokens.Size() && tokens[i + 1].Is("<"))
                elements.AddSliderTag(index, *source, TemplateArguments(tokens, i + 1));
        // For a type that has several rows the last one read wins, so within one source a
        // SLIDER_TAG row replaces a MakeSliderTagRow one.
        for (const char* function : {"Register", "SLIDER_VIEW", "SLIDER_TAG"})
            for (const std::size_t i : source->Occurrences(function)) {
                const std::optional<Call> call = CallAt(tokens, i);
                if (call && call->arguments.size() >= 2)
                    elements.Add(index, *source, reader, *call);
            }
    }
    return elements;
}

void ElementClasses::Add(const SourceIndex& index, const ParsedSource& source, const NameReader& reader,
                         const Call& call)
{
    const TokenList& tokens = source.Tokens();
    const auto& arguments = call.arguments;
    // A Register call counts when it is made on an object, as in factory.Register(...). Its
    // classes are added to those already known for the name, so several registrations of one name
    // give their union.
    if (tokens[call.name].Is("Register") && !ObjectOf(tokens, call.name).Empty()) {
        const std::set<std::string> classes = CreatorClasses(index, source, arguments[1], 0);
        for (const std::string& name : reader.Read(arguments[0]).names)
            mElements[name].insert(classes.begin(), classes.end());
    } else if (tokens[call.name].Is("SLIDER_VIEW")) {
        for (const std::string& view : reader.Read(arguments[1]).names)
            mSliderKinds[view] = std::string(tokens[arguments[0].begin].text);
    } else if (tokens[call.name].Is("SLIDER_TAG")) {
        std::vector<std::string> mixins;
        // Mixins start at the third argument, after the tag and its type name. The last token
        // drops a qualifier, so the names agree with those that TemplateArguments gives.
        for (std::size_t k = 2; k < arguments.size(); ++k)
            mixins.emplace_back(tokens[arguments[k].end - 1].text);
        for (const std::string& type : reader.Read(arguments[1]).names)
            mSliderMixins[type] = mixins;
    }
}

void ElementClasses::AddSliderTag(const SourceIndex& index, const ParsedSource& source,
                                  const std::vector<std::string>& arguments)
{
    // A tag without mixins leaves no entry; ClassesOf then gives the slider's kind alone.
    if (arguments.size() < 2)
        return;
    for (const VariableDefinition& definition : index.VariablesNamed("kTypeName", &source)) {
        // Many tags can have a kTypeName, so the owner decides: for MakeSliderTagRow<TSFader,
        // WithMagnetism> it must be TSFader.
        if (definition.variable->owner != arguments.front())
            continue;
        // The definition may be in another source than the row, and its token range has to be read
        // with that source's reader.
        const NameReader reader(index, *definition.source);
        for (const std::string& type :
             reader.Read({definition.variable->begin, definition.variable->end}).names)
            mSliderMixins[type] = std::vector<std::string>(arguments.begin() + 1, arguments.end());
    }
}

std::set<std::string> ElementClasses::ClassesOf(const std::string& element, const std::string& type,
                                                const std::string& view) const
{
    // A "slider" is looked up by its view when it has one, other elements by their own name. A
    // name that is no slider kind falls back to the registered elements, where type and view play
    // no part.
    const auto kind = mSliderKinds.find(element == "slider" && !view.empty() ? view : element);
    if (kind == mSliderKinds.end()) {
        const auto found = mElements.find(element);
        return found == mElements.end() ? std::set<std::string>{} : found->second;
    }
    std::set<std::string> classes{kind->second};
    // An unknown type adds nothing. For a "slider" with view "softknob" and type "tsfader",
    // SoftKnob is joined by the mixins of the tsfader row.
    if (const auto mixins = mSliderMixins.find(type); mixins != mSliderMixins.end())
        classes.insert(mixins->second.begin(), mixins->second.end());
    return classes;
}

}  // namespace Velmara::Tessaro::SlotCheck
