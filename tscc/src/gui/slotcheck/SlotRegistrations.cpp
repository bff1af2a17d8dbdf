/*
 * Finds slot registrations by walking the calls of a growing set of forms, each saying which
 * argument of which function names the slot. FindForms starts from RegisterSlot and adds helpers
 * until a round finds no new one; only then does ScanRegistrations walk the sources again with the
 * full set. That second walk gives each call to its classes through OwnersAt, or lists it as
 * unread. Forms and found calls point into the SourceIndex, so it must stay alive during the scan,
 * while the result holds only strings and line numbers.
 */
#include "tscc/src/gui/slotcheck/SlotRegistrations.h"

#include "tscc/src/gui/slotcheck/CppCalls.h"
#include "tscc/src/gui/slotcheck/SlotNames.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// A function that registers the slot named by one of its arguments. A lambda's calls count only
// within the function that defines it (`source`, `within`).
struct Form {
    std::string name{};
    std::size_t nameArgument = 0;
    std::size_t fewestArguments = 1;
    std::size_t mostArguments = std::numeric_limits<std::size_t>::max();
    const ParsedSource* source = nullptr;
    const FunctionScope* within = nullptr;

    // The scope pointers are part of the key, so lambdas of one name in two functions stay two
    // forms, while functions that agree in last name, name index and argument counts become one.
    bool operator<(const Form& other) const
    {
        return std::tie(name, nameArgument, fewestArguments, mostArguments, source, within) <
               std::tie(other.name, other.nameArgument, other.fewestArguments, other.mostArguments,
                        other.source, other.within);
    }
    bool Takes(const ParsedSource& at, std::size_t token, std::size_t arguments) const
    {
        // `within` is read only when `source` is set, so a form must set both or neither.
        if (source && (source != &at || !(within->open < token && token < within->close)))
            return false;
        // The first test keeps arguments[nameArgument] in range for ForEachFormCall even if
        // fewestArguments is smaller. A form with nameArgument 1 and bounds 3 to 3 takes a call of
        // three arguments and refuses one of two.
        return arguments > nameArgument && fewestArguments <= arguments && arguments <= mostArguments;
    }
};

// A registering call found: its source, call and the name it passes.
struct FormCall {
    const ParsedSource* source = nullptr;
    Call call{};
    TokenRange argument{};
    NameValue name;
};

// Every call of the forms in the sources, each with the value of its name argument.
void ForEachFormCall(const SourceIndex& index, const std::set<Form>& forms,
                     const std::function<void(const FormCall&)>& visit)
{
    for (const auto& source : index.Sources()) {
        // Grouping by name searches the text once per name, however many forms share it. The
        // pointers lead into `forms`, which must not change during the walk.
        std::map<std::string, std::vector<const Form*>> byName;
        for (const Form& form : forms)
            if (!form.source || form.source == source.get())
                byName[form.name].push_back(&form);
        const TokenList& tokens = source->Tokens();
        const NameReader reader(index, *source);
        for (const auto& [name, named] : byName)
            for (const std::size_t i : source->Occurrences(name)) {
                const std::optional<Call> call = CallAt(tokens, i);
                if (!call)
                    continue;
                // Forms of one name may differ in the argument they read, so one call can be
                // visited once for each form that takes it.
                for (const Form* form : named)
                    if (form->Takes(*source, i, call->arguments.size())) {
                        const TokenRange argument = call->arguments[form->nameArgument];
                        visit({source.get(), *call, argument, reader.Read(argument)});
                    }
            }
    }
}

// The form of a helper whose parameter gives the name, or none for an unnamed lambda or a
// function that answers the builder's requests by name.
std::optional<Form> HelperForm(const ParsedSource& source, const FunctionScope& helper, std::size_t parameter)
{
    // A form for RegisterSlotOnDemand would turn each call that hands a request on to a base class
    // into a registration.
    if (helper.name.empty() || LastName(helper.name) == "RegisterSlotOnDemand")
        return std::nullopt;
    Form form{.name = LastName(helper.name),
              .nameArgument = parameter,
              .fewestArguments = helper.required,
              .mostArguments = helper.parameters.size()};
    if (helper.lambda) {
        form.source = &source;
        form.within = source.Scopes().Outermost(helper.open);
        // Without a function around it there is no range to limit the lambda's calls to, so it
        // gets no form.
        if (!form.within)
            return std::nullopt;
    }
    return form;
}

// The forms: RegisterSlot and every helper found, helpers of helpers included.
std::set<Form> FindForms(const SourceIndex& index)
{
    std::set<Form> forms{Form{.name = "RegisterSlot"}};
    // For a helper B that calls a helper A of RegisterSlot, round one adds A, round two adds B and
    // round three adds nothing, which ends the loop.
    for (std::size_t known = 0; known != forms.size();) {
        known = forms.size();
        std::set<Form> found;
        ForEachFormCall(index, forms, [&](const FormCall& call) {
            if (call.name.helper)
                if (auto form = HelperForm(*call.source, *call.name.helper, call.name.parameter))
                    found.insert(std::move(*form));
        });
        forms.merge(found);
    }
    return forms;
}

// The classes a registration at the token belongs to (see ScanRegistrations).
std::set<std::string> OwnersAt(const SourceIndex& index, const ParsedSource& source, std::size_t token)
{
    // A member function settles the owner at once; the search for callers below is only for
    // functions without a class.
    if (std::string owner = index.ClassOfFunctionAt(source, token); !owner.empty())
        return {owner};
    std::set<std::string> owners{};
    const FunctionScope* function = source.Scopes().Outermost(token);
    if (!function)
        return owners;
    const TokenList& tokens = source.Tokens();
    const std::string name = LastName(function->name);
    // Calls inside the function's own body are skipped. The search goes one step: a caller that is
    // itself a free function adds no owner.
    for (const std::size_t i : source.Occurrences(name))
        if (!(function->open < i && i < function->close) && CallAt(tokens, i))
            if (std::string owner = index.ClassOfFunctionAt(source, i); !owner.empty())
                owners.insert(owner);
    return owners;
}

}  // namespace

RegistrationScan ScanRegistrations(const SourceIndex& index)
{
    const std::set<Form> forms = FindForms(index);
    RegistrationScan scan{};
    std::set<std::tuple<std::string, std::string, std::string, int>> seen{};
    ForEachFormCall(index, forms, [&](const FormCall& call) {
        // The name is the helper's parameter here, so this call goes in neither list; the calls of
        // the helper carry the actual names.
        if (call.name.helper)
            return;
        const ParsedSource& source = *call.source;
        const int line = source.LineOf(call.call.name);
        const std::set<std::string> owners = OwnersAt(index, source, call.call.name);
        const TokenRange argument = call.argument;
        if (owners.empty() || call.name.names.empty()) {
            // Of several owners only the first in alphabetical order is reported with an unread
            // name.
            const std::string owner = owners.empty() ? "" : *owners.begin();
            scan.unread.push_back({owner, std::string(source.Tokens().Text(argument.begin, argument.end)),
                                   source.Path(), line});
            return;
        }
        for (const std::string& owner : owners)
            for (const std::string& slot : call.name.names)
                if (seen.emplace(owner, slot, source.Path(), line).second)
                    scan.registrations.push_back({owner, slot, source.Path(), line});
    });
    return scan;
}

}  // namespace Velmara::Tessaro::SlotCheck
