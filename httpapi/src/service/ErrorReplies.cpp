/*
 * Turns the status a request ended with into an HTTP reply whose message says what was wrong and,
 * where it can, what to send instead. ReplyOutcome sets the status line and, for codes from 400
 * on, takes the caller's message or asks ExplainStatus for one. ExplainStatus finds the unit
 * through the registry and builds the sentence from helpers that look up units, resource names and
 * the poller's holds. They read the state at the time of the reply, which may have moved on since
 * the request was refused.
 */
#include "httpapi/src/service/ErrorReplies.h"

#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/RequestParts.h"
#include "httpapi/src/service/ResourceTable.h"
#include "httpapi/src/service/StateObserverRegistry.h"
#include "server/api/IResponse.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <tuple>

namespace Velmara::httpweld {
namespace {

// Resource paths are kept without this prefix and start with a slash; the messages put it in front
// so that a path can be used as it is printed.
const std::string kPrefix = "/api/v1";
const std::string kUpdatePath = "/update";

template <typename Texts>
std::string Joined(const Texts& texts)
{
    // The items keep the order of the container, so a set comes out sorted. An empty container
    // gives the word none, which keeps the sentence around it readable.
    std::string text;
    for (const std::string& item : texts)
        text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

// Numbers in numeric order, then names in byte order.
struct SegmentOrder {
    // The keys hold references to a and b, which outlive the comparison.
    bool operator()(const std::string& a, const std::string& b) const { return Key(a) < Key(b); }
    static std::tuple<bool, std::size_t, const std::string&> Key(const std::string& segment)
    {
        // The characters are taken as unsigned because isdigit is undefined for negative values.
        const bool number =
            !segment.empty() &&
            std::all_of(segment.begin(), segment.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        // False sorts before true, so numbers come first. Among them the shorter one is smaller
        // and equal lengths compare as text: 2 comes before 10, and 10 before 12, without a
        // conversion that could overflow. Names share the size 0 and compare by text alone.
        return {!number, number ? segment.size() : 0, segment};
    }
};

// The serials of the comma-separated target that are not connected; none for no target or "*".
std::set<std::string> Missing(const std::string& target, const std::set<std::string>& connected)
{
    std::set<std::string> missing;
    if (target.empty() || target == "*")
        return missing;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = target.find(',', start);
        // For the last serial comma is npos, and substr cuts the oversized length to the end of
        // the text. With A connected, the target "A,B" gives 'B'. Spaces are not trimmed and an
        // empty item counts as a serial; the quotes make both visible in the message.
        if (std::string serial = target.substr(start, comma - start); !connected.contains(serial))
            missing.insert("'" + serial + "'");
        if (comma == std::string::npos)
            return missing;
        start = comma + 1;
    }
}

std::string Hex(std::uint16_t productId)
{
    // Four hexadecimal digits hold any 16-bit value, so the text needs 7 bytes with its prefix and
    // the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", productId);
    return text;
}

std::string UnitsThatHave(const RequestSubject& subject)
{
    // Both answers start with a space, since callers append them straight after a full stop.
    const std::set<std::string> serials = subject.registry.SerialsWith(subject.path);
    if (serials.empty())
        return " No connected unit has it.";
    return " Units that have it: " + Joined(serials) + " (name one in the header targeted-device).";
}

std::string OptionsHint(const RequestSubject& subject)
{
    // The allowed values are a sibling resource with the suffix _options. The hint is given only
    // when some connected unit has that resource, so that it does not send the reader to a path
    // that fails.
    const std::string options = subject.path + "_options";
    if (subject.registry.SerialsWith(options).empty())
        return {};
    return " The allowed values: GET " + kPrefix + options + ".";
}

// The path without its last segment; empty for a path of one segment.
std::string ParentOf(const std::string& path)
{
    // A path such as /mute has its slash at 0 and gives an empty parent, which ends the climb in
    // WhatIsThere.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Where the path leaves the unit's resources: the names the unit has at that level.
std::string WhatIsThere(const RequestSubject& subject, const std::string& serial)
{
    // Without a serial there is no unit whose table could be searched.
    if (serial.empty())
        return {};
    const ResourceTable& table = subject.registry.TableOf(serial);
    // Climbs until a level has children: for /monitoring/x/y with nothing below /monitoring/x, the
    // names below /monitoring are listed.
    for (std::string parent = ParentOf(subject.path); !parent.empty(); parent = ParentOf(parent)) {
        const std::string below = parent + "/";
        std::set<std::string, SegmentOrder> names;
        // The walk stops at the first path outside the parent, so it counts on the children lying
        // next to each other in the table.
        for (auto child = table.FindChildren(parent);
             child != table.ResourcePaths().end() && child->starts_with(below); ++child)
            names.insert(child->substr(below.size(), child->find('/', below.size()) - below.size()));
        if (!names.empty())
            return " Below " + kPrefix + parent + " it has: " + Joined(names) + ".";
    }
    return {};
}

// Why the unit turned the request down for now, and when to send it again: the period's budget
// is spent, or a write of the resource (or one that pauses the unit's writes) holds it back.
std::string ExplainHold(const RequestSubject& subject, const std::string& serial)
{
    const std::string unit = "unit " + serial;
    const DevicePoller* poller = subject.registry.TableOf(serial).Poller();
    // Cooldowns and pauses hold back writes only, so a read, or a unit without a poller, gets the
    // default hold, whose cause is the budget.
    const DevicePoller::WriteHold hold = poller != nullptr && subject.write ? poller->HoldOf(subject.path)
                                                                            : DevicePoller::WriteHold{};
    const std::string ms = std::to_string(hold.ms) + " ms";
    switch (hold.cause) {
        case DevicePoller::WriteHold::Cause::Cooldown:
            return "The " + unit + " takes one write of " + kPrefix + hold.startedBy + " per " + ms +
                   "; retry after that time (" + ms + ").";
        case DevicePoller::WriteHold::Cause::Pause:
            return "The " + unit + " takes no write for " + ms + " after a write of " + kPrefix +
                   hold.startedBy + "; retry after that time (" + ms + ").";
        case DevicePoller::WriteHold::Cause::Budget:
            break;
    }
    // The length is taken from the poller and not from the hold, whose ms is 0 for a read.
    const std::string period = poller != nullptr ? " (" + std::to_string(poller->PeriodMs()) + " ms)" : "";
    return "The request budget of " + unit +
           " for this polling period is spent; retry after one polling period" + period + ".";
}

// Why a subscription failed: the events follow one unit, which the agent polls from its first event
// tick on.
std::string ExplainSubscription(const RequestSubject& subject)
{
    const std::set<std::string> served = subject.registry.ServedSerials(subject.registry.GetSerials());
    if (served.empty())
        return "No connected unit is of a model the API serves; there is nothing to subscribe to.";
    const std::string& events = *served.begin();
    const bool all = subject.target.empty() || subject.target == "*";
    // Without a target one served unit is unambiguous and more than one is not. A named target
    // must equal the first served serial exactly, so a list that contains it gets this advice too.
    if (all ? served.size() > 1 : subject.target != events)
        return "The events follow unit " + events +
               " (the served unit whose serial sorts first); subscribe with the header targeted-device: " +
               events + ".";
    return "The agent has not polled unit " + events +
           " for changes since it started; retry after the agent's next event tick (200 ms).";
}

}  // namespace

std::string ExplainStatus(Status status, const RequestSubject& subject)
{
    // The registry resolves a target separately for writes and reads, so the message must ask in
    // the same way as the request did. The serial can be empty, which the cases below allow for.
    const std::string serial = subject.write ? subject.registry.WriteSerial(subject.target)
                                             : subject.registry.ReadSerial(subject.target);
    const std::string resource = kPrefix + subject.path;
    const std::string unit = "unit " + serial;
    switch (status) {
        case Status::DeviceNotFound: {
            // No connected unit is told first, as otherwise each named serial would be listed as
            // missing.
            const std::set<std::string> connected = subject.registry.GetSerials();
            if (connected.empty())
                return "No unit is connected.";
            const std::set<std::string> missing = Missing(subject.target, connected);
            // Every named unit is connected: the one read lacks a resource that another model has.
            if (missing.empty())
                return "The " + unit + " has no resource " + resource + "." + UnitsThatHave(subject) +
                       WhatIsThere(subject, serial);
            return "The header targeted-device names " + Joined(missing) +
                   ", which is not connected. Connected units: " + Joined(connected) + ".";
        }
        case Status::InvalidDevice: {
            const auto productId = subject.registry.ProductIdOf(serial);
            // A question mark stands in when the registry has no product id for the serial.
            return "The " + unit + " (product " + (productId ? Hex(*productId) : "?") +
                   ") is of a model the API does not serve." + UnitsThatHave(subject);
        }
        case Status::NotAvailable:
            return "The " + (serial.empty() ? std::string("API") : unit) + " has no resource " + resource +
                   "." + UnitsThatHave(subject) + WhatIsThere(subject, serial);
        case Status::ReadOnlyResource:
            return resource + " can be read but not written.";
        case Status::InvalidValueType:
            return resource + " does not take a value of that JSON type." + OptionsHint(subject);
        case Status::InvalidValue:
            return resource + " does not take that value on " + unit + "." + OptionsHint(subject);
        case Status::InvalidRequest:
            return resource + " does not apply to " + unit + " in its current configuration.";
        case Status::EmptyRequestBody:
            return "This request needs a JSON body, for example {\"mute\": true}.";
        case Status::InvalidContentType:
            return "Send the header Content-Type: application/json exactly (no charset or other parameter), "
                   "or leave it out on a request without a body.";
        case Status::RequestBodyParsingFailed:
            return "The body must be JSON; a PUT or action takes an object whose first member (in name "
                   "order) is the field to write or the action, with a value the field takes." +
                   OptionsHint(subject);
        case Status::TooManyRequests:
            return ExplainHold(subject, serial);
        case Status::Ok:
        case Status::Ignored:
            return {};
        case Status::UnexpectedError:
            // Subscriptions are told apart by their path, before the write case, because they fail
            // for reasons of their own. A read of another resource leaves the switch for the
            // general sentence at the end.
            if (subject.path == kUpdatePath || subject.path == kUpdatePath + "/endpoints")
                return ExplainSubscription(subject);
            if (subject.write)
                return "The " + unit + " did not take the write of " + resource +
                       " (the agent's log has the cause)." + OptionsHint(subject);
            break;
        case Status::NoValue:
            break;
    }
    return resource + " could not be served on " + unit +
           " (an unexpected error); the agent's log has the cause.";
}

void ReplyOutcome(Status status, IResponse& response, const RequestSubject& subject,
                  const std::string& message)
{
    ReplyStatus(status, response);
    const HttpAnswer answer = ToHttpAnswer(status);
    // Answers below 400 keep the status line alone; a message passed with them is dropped.
    if (answer.code < 400)
        return;
    ReplyJson(response, {{"error", answer.reason},
                         {"message", message.empty() ? ExplainStatus(status, subject) : message}});
}

}  // namespace Velmara::httpweld
