/*
 * Lists the slots that the scanned sources name in calls, driven by a table of call forms.
 * ScanCodeConnections looks up the forms in each source, has CallAt tell calls from declarations
 * and reads the slot's name with a NameReader. DestinationClass decides whether the destination is
 * the calling object itself; if so the index gives its class, otherwise the owner stays empty. A
 * new call form needs a row in the table, and a new case in the switch if its destination is found
 * in another way.
 */
#include "tscc/src/gui/slotcheck/CodeConnections.h"

#include "tscc/src/gui/slotcheck/CppCalls.h"
#include "tscc/src/gui/slotcheck/SlotNames.h"

#include <optional>
#include <string_view>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// Where a slot-naming call finds its destination.
enum class Destination {
    connector,  // the second argument of the SignalConnector the call is made on
    argument,   // an argument of the call
    caller,     // the object whose member makes the call
    object,     // the object the call is made on, the caller without one
};

struct SlotNamingCall {
    std::string_view function;
    std::size_t slotArgument;
    Destination destination;
    // Matters only for Destination::argument; the 0 of the other forms leaves the number of
    // arguments that ScanCodeConnections asks for unchanged.
    std::size_t destinationArgument = 0;
};

constexpr SlotNamingCall kSlotNamingCalls[] = {
    {"Connect", 1, Destination::connector},
    {"ConnectOnce", 3, Destination::argument, 2},
    {"ConnectAmountSignals", 1, Destination::caller},
    {"GetSlot", 1, Destination::object},
};

bool IsSelf(const TokenList& tokens, TokenRange expression)
{
    // "(*this)" loses its brackets first and then its "*", which leaves "this". An empty range has
    // size 0 and gives false before a token is read.
    expression = Unwrapped(tokens, expression);
    if (expression.Size() == 2 && tokens[expression.begin].Is("*"))
        ++expression.begin;
    return expression.Size() == 1 && tokens[expression.begin].Is("this");
}

// The destination argument of the SignalConnector that the call at `name` is made on: a
// temporary ("SignalConnector(a, b).Connect") or a variable defined before in the function.
std::optional<TokenRange> ConnectorDestination(const ParsedSource& source, std::size_t name)
{
    const TokenList& tokens = source.Tokens();
    const TokenRange object = ObjectOf(tokens, name);
    if (object.Empty())
        return std::nullopt;
    // The list's size stands for "not found", which the check below turns into no destination.
    std::size_t open = tokens.Size();
    if (tokens[object.end - 1].Is(")")) {
        open = tokens.Match(object.end - 1);
    } else if (object.Size() == 1) {
        // The search covers the outermost function, not just the lambda around the call, so a
        // connector defined before a lambda is still found. It runs backwards, so the nearest
        // earlier definition wins.
        const FunctionScope* function = source.Scopes().Outermost(name);
        for (std::size_t i = object.begin; function && i-- > function->open;)
            if (tokens[i].Is(tokens[object.begin].text) && IsDeclaredAt(tokens, i) && tokens[i + 1].Is("(")) {
                open = i + 1;
                break;
            }
    }
    // The class name stands one token before the bracket in "SignalConnector(a, b)" and two before
    // it in "SignalConnector c(a, b)". Comparing with `back` first keeps the index from wrapping
    // below zero.
    const auto connectorAt = [&](std::size_t back) {
        return open >= back && tokens[open - back].Is("SignalConnector");
    };
    if (open >= tokens.Size() || !(connectorAt(1) || connectorAt(2)))
        return std::nullopt;
    const std::vector<TokenRange> arguments = ElementsOf(tokens, open);
    return arguments.size() == 2 ? std::optional(arguments[1]) : std::nullopt;
}

// The class of the destination of the call, or empty (see CodeConnection).
std::string DestinationClass(const SourceIndex& index, const ParsedSource& source, const Call& call,
                             const SlotNamingCall& form)
{
    const TokenList& tokens = source.Tokens();
    bool self = false;
    switch (form.destination) {
        case Destination::connector: {
            const std::optional<TokenRange> destination = ConnectorDestination(source, call.name);
            self = destination && IsSelf(tokens, *destination);
            break;
        }
        case Destination::argument:
            self = IsSelf(tokens, call.arguments[form.destinationArgument]);
            break;
        case Destination::caller:
            self = true;
            break;
        case Destination::object: {
            const TokenRange object = ObjectOf(tokens, call.name);
            self = object.Empty() || IsSelf(tokens, object);
            break;
        }
    }
    return self ? index.ClassOfFunctionAt(source, call.name) : std::string();
}

}  // namespace

std::vector<CodeConnection> ScanCodeConnections(const SourceIndex& index)
{
    std::vector<CodeConnection> connections{};
    for (const auto& source : index.Sources()) {
        const TokenList& tokens = source->Tokens();
        const NameReader reader(index, *source);
        for (const SlotNamingCall& form : kSlotNamingCalls)
            for (const std::size_t i : source->Occurrences(form.function)) {
                const std::optional<Call> call = CallAt(tokens, i);
                // Both indexes must be in range before DestinationClass and Read use them:
                // ConnectOnce needs more than max(3, 2), so at least 4 arguments.
                if (!call || call->arguments.size() <= std::max(form.slotArgument, form.destinationArgument))
                    continue;
                const std::string owner = DestinationClass(index, *source, *call, form);
                // Adds one entry per name read, so an argument that yields no name adds nothing.
                // "ViewportScrolled()" is cut to "ViewportScrolled"; without a bracket find gives
                // npos and substr keeps the whole name.
                for (const std::string& slot : reader.Read(call->arguments[form.slotArgument]).names)
                    connections.push_back(
                        {owner, slot.substr(0, slot.find('(')), source->Path(), source->LineOf(i)});
            }
    }
    return connections;
}

}  // namespace Velmara::Tessaro::SlotCheck
