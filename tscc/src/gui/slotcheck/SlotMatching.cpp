/*
 * Finds out which registered slots are reached by the connections in GUI files and in code. A
 * connection's destination leads to titled elements, these to the classes they are built as, and
 * these with their bases to the slots registered for them. The SlotMatcher constructor does all of
 * this: it fills its indexes first, then runs the connections through Reach, which notes each
 * registration it meets. Unconnected afterwards compares those notes with the registrations,
 * leaving out the exempted ones.
 */
#include "tscc/src/gui/slotcheck/SlotMatching.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <utility>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// The texts between the "${...}" of a title: the pieces a text must hold, in order.
std::vector<std::string_view> LiteralPieces(std::string_view pattern)
{
    // A text with n variables gives n + 1 pieces, empty ones included: "Row ${K}" gives "Row " and
    // "". Fits and Normalised rely on this count.
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t open = pattern.find("${", start);
        pieces.push_back(pattern.substr(start, open == std::string_view::npos ? open : open - start));
        if (open == std::string_view::npos)
            return pieces;
        const std::size_t close = pattern.find('}', open);
        // A "${" that is never closed takes the rest of the text, so "Row ${K" gives the same
        // pieces as "Row ${K}".
        start = close == std::string_view::npos ? pattern.size() : close + 1;
    }
}

bool HasVariable(std::string_view text)
{
    return text.find("${") != std::string_view::npos;
}

// Whether the text fits the pattern, each "${...}" of the pattern standing for any text.
bool Fits(std::string_view pattern, std::string_view text)
{
    const std::vector<std::string_view> pieces = LiteralPieces(pattern);
    // One piece means that the pattern has no variable, so the texts must be equal.
    if (pieces.size() == 1)
        return pattern == text;
    // The size check keeps the first and last piece from sharing characters: "aba" starts with
    // "ab" and ends with "ba", but does not fit "ab${X}ba", which needs at least four.
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back()) ||
        pieces.front().size() + pieces.back().size() > text.size())
        return false;
    std::size_t at = pieces.front().size();
    const std::size_t end = text.size() - pieces.back().size();
    for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
        // Taking the earliest place for each middle piece leaves the most room for those after it,
        // so no other place needs to be tried. A piece may not run into the last one, which begins
        // at `end`.
        at = text.find(pieces[k], at);
        if (at == std::string_view::npos || at + pieces[k].size() > end)
            return false;
        at += pieces[k].size();
    }
    return true;
}

// Both with their "${...}" made alike.
std::string Normalised(std::string_view text)
{
    // "Row ${K}" and "Row ${N}" both become "Row ${}", so the names of the variables do not matter
    // in a comparison.
    std::string normalised;
    const std::vector<std::string_view> pieces = LiteralPieces(text);
    for (std::size_t k = 0; k < pieces.size(); ++k)
        normalised += std::string(pieces[k]) + (k + 1 < pieces.size() ? "${}" : "");
    return normalised;
}

// Whether the title can be the destination; a text that is only "${...}" fits nothing.
bool TitleFits(std::string_view title, std::string_view destination)
{
    const auto literal = [](std::string_view text) {
        const std::vector<std::string_view> pieces = LiteralPieces(text);
        return std::any_of(pieces.begin(), pieces.end(),
                           [](std::string_view piece) { return !piece.empty(); });
    };
    // Without this check a destination like "${NAME}" would fit every title and count all their
    // classes as reached.
    if (!literal(title) || !literal(destination))
        return false;
    // With variables on both sides the fixed pieces must be the same: "A ${X}" does not match
    // "${Y} B", though one text could fit both. With variables on one side, that side is the
    // pattern.
    if (HasVariable(destination))
        return HasVariable(title) ? Normalised(title) == Normalised(destination) : Fits(destination, title);
    return Fits(title, destination);
}

}  // namespace

ProgramSlots ReadProgramSlots(const SourceIndex& index)
{
    return ProgramSlots{.registrations = ScanRegistrations(index),
                        .bases = index.Bases(),
                        .elements = ElementClasses::Read(index),
                        .codeConnections = ScanCodeConnections(index)};
}

// A '*' at the end of either name stands for any rest. Slot "Set*" fits a registered SetValue, and
// also a registered "S*", since one stem begins with the other.
bool NameFits(const std::string& registered, const std::string& slot)
{
    // Called only for names that end with '*', so there is a last character to cut off. The view
    // points into the caller's string.
    const auto stem = [](const std::string& name) {
        return std::string_view(name).substr(0, name.size() - 1);
    };
    if (slot.ends_with('*'))
        return registered.starts_with(stem(slot)) ||
               (registered.ends_with('*') && stem(slot).starts_with(stem(registered)));
    if (registered.ends_with('*'))
        return slot.starts_with(stem(registered));
    return registered == slot;
}

// Both indexes must be filled before the first connection is looked up. IndexTitles keeps pointers
// to the elements of `gui`, which must stay in place while they are used.
SlotMatcher::SlotMatcher(const ProgramSlots& program, const GuiContent& gui) : mProgram(program)
{
    IndexRegistrations();
    IndexTitles(gui);
    for (const GuiConnection& connection : gui.connections) {
        const std::set<std::string> classes = DestinationClasses(connection);
        // Reach is called for its notes as well as its answer. An unreached connection is kept
        // with all classes that were searched, bases included.
        if (!Reach(classes, connection.slot))
            mUnreached.push_back({connection, WithBases(classes)});
    }
    // A connection in code names its class directly and needs no title. Without an owner it is set
    // aside as unknown; with one, it marks slots, but a failure to reach one is not recorded.
    for (const CodeConnection& connection : program.codeConnections)
        if (connection.owner.empty())
            mUnknownDestinations.push_back(connection);
        else
            Reach({connection.owner}, connection.slot);
}

void SlotMatcher::IndexRegistrations()
{
    for (const Registration& registration : mProgram.registrations.registrations) {
        std::vector<std::string>& slots = mSlotsOf[registration.owner];
        // A class can register the same slot more than once; the list keeps it once, in the order
        // found.
        if (std::find(slots.begin(), slots.end(), registration.slot) == slots.end())
            slots.push_back(registration.slot);
    }
    // These classes register a slot whose name could not be read, so Reach accepts any slot for
    // them.
    for (const UnreadRegistration& unread : mProgram.registrations.unread)
        mNamedAtRunTime.insert(unread.owner);
}

// The titles of the elements built as classes the reading knows.
void SlotMatcher::IndexTitles(const GuiContent& gui)
{
    for (const TitledElement& element : gui.elements) {
        // An element without a known class could lead to no slot, so it is left out, and a
        // destination that names it finds nothing.
        if (mProgram.elements.ClassesOf(element.element, element.type, element.view).empty())
            continue;
        // A title with variables goes into both indexes: mTitles for exact and broadcast lookups,
        // mPatterns for destinations without variables.
        if (HasVariable(element.title))
            mPatterns.push_back(&element);
        mTitles.emplace(element.title, &element);
    }
}

std::set<std::string> SlotMatcher::WithBases(const std::set<std::string>& classes) const
{
    std::set<std::string> all;
    std::deque<std::string> next(classes.begin(), classes.end());
    while (!next.empty()) {
        std::string name = std::move(next.front());
        next.pop_front();
        // A class seen before is skipped with its bases, so shared bases are visited once and a
        // cycle comes to an end.
        if (!all.insert(name).second)
            continue;
        if (const auto bases = mProgram.bases.find(name); bases != mProgram.bases.end())
            next.insert(next.end(), bases->second.begin(), bases->second.end());
    }
    return all;
}

// The components that the programs' code puts in a build's registry by name, with their class:
// the view component that a unit's GUI (the control center) and a gallery page are shown in.
constexpr std::pair<const char*, const char*> kComponentsNamedInCode[] = {{"View Component", "ViewComp"}};

std::set<std::string> SlotMatcher::DestinationClasses(const GuiConnection& connection) const
{
    std::set<std::string> classes;
    for (const TitledElement* element : connection.broadcast ? Broadcast(connection) : Named(connection))
        classes.merge(mProgram.elements.ClassesOf(element->element, element->type, element->view));
    // The names put in by code are a last resort, used when no titled element gave a class. A
    // broadcast does not use them.
    if (classes.empty() && !connection.broadcast)
        for (const auto& [name, owner] : kComponentsNamedInCode)
            if (connection.destination == name)
                classes.insert(owner);
    return classes;
}

std::vector<const TitledElement*> SlotMatcher::Broadcast(const GuiConnection& connection) const
{
    std::vector<const TitledElement*> named;
    for (const auto& [title, element] : mTitles)
        if (connection.destination == "*" || title.find(connection.destination) != std::string::npos)
            named.push_back(element);
    return named;
}

std::vector<const TitledElement*> SlotMatcher::Named(const GuiConnection& connection) const
{
    std::vector<const TitledElement*> fitting;
    // The exact text is tried first, and a hit ends the search even if it lies in another file and
    // a pattern in the connection's own file would fit.
    const auto [first, last] = mTitles.equal_range(connection.destination);
    for (auto it = first; it != last; ++it)
        fitting.push_back(it->second);
    if (fitting.empty() && HasVariable(connection.destination)) {
        for (const auto& [title, element] : mTitles)
            if (TitleFits(title, connection.destination))
                fitting.push_back(element);
    } else if (fitting.empty()) {
        // Patterns are enough here: a title without variables could fit this destination only by
        // being equal, which the lookup above has ruled out.
        for (const TitledElement* element : mPatterns)
            if (TitleFits(element->title, connection.destination))
                fitting.push_back(element);
    }
    // When something that fits lies in the connection's own file, elements of other files are
    // dropped. Otherwise all of them stay and their classes are searched together.
    const bool own = std::any_of(fitting.begin(), fitting.end(), [&](const TitledElement* element) {
        return element->file == connection.file;
    });
    if (own)
        std::erase_if(fitting,
                      [&](const TitledElement* element) { return element->file != connection.file; });
    return fitting;
}

bool SlotMatcher::Reach(const std::set<std::string>& classes, const std::string& slot)
{
    bool reached = false;
    // The loop does not stop at the first hit, because each registration that fits must be marked;
    // the rest would show up as unconnected. The mark goes to the class that registers the slot,
    // often a base of the destination's class.
    for (const std::string& owner : WithBases(classes)) {
        // A class with names made at run time counts as reached, but nothing is marked for it
        // here.
        reached = reached || mNamedAtRunTime.contains(owner);
        if (const auto slots = mSlotsOf.find(owner); slots != mSlotsOf.end())
            for (const std::string& registered : slots->second)
                if (NameFits(registered, slot)) {
                    mConnected.emplace(owner, registered);
                    reached = true;
                }
    }
    return reached;
}

std::vector<Registration> Unconnected(const ProgramSlots& program, const SlotMatcher& matcher,
                                      std::span<const SlotExemption> exemptions)
{
    // Starts with the exempted slots and then also takes the reported ones, so that one set serves
    // both to exempt and to remove repeats.
    std::set<SlotKey> listed;
    for (const SlotExemption& exemption : exemptions)
        listed.emplace(exemption.owner, exemption.slot);
    std::vector<Registration> unconnected;
    for (const Registration& registration : program.registrations.registrations) {
        const SlotKey key{registration.owner, registration.slot};
        // The insert runs only for slots that are not connected, and fails for one that is
        // exempted or already reported.
        if (!matcher.Connected().contains(key) && listed.insert(key).second)
            unconnected.push_back(registration);
    }
    // Each pair of owner and slot occurs once by now, so the order is fully settled and does not
    // depend on that of the scan.
    std::sort(unconnected.begin(), unconnected.end(), [](const Registration& a, const Registration& b) {
        return std::tie(a.owner, a.slot) < std::tie(b.owner, b.slot);
    });
    return unconnected;
}

std::vector<UnreadRegistration> UnlistedRunTimeNames(const ProgramSlots& program,
                                                     std::span<const RunTimeName> listed)
{
    std::vector<UnreadRegistration> unlisted;
    // An entry covers a registration when both owner and expression agree, so a new expression in
    // a listed class is still reported. Repeats and the order of the scan are kept.
    for (const UnreadRegistration& unread : program.registrations.unread)
        if (std::none_of(listed.begin(), listed.end(), [&](const RunTimeName& name) {
                return unread.owner == name.owner && unread.expression == name.expression;
            }))
            unlisted.push_back(unread);
    return unlisted;
}

}  // namespace Velmara::Tessaro::SlotCheck
