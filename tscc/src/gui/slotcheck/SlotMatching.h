#pragma once

#include "tscc/src/gui/slotcheck/CodeConnections.h"
#include "tscc/src/gui/slotcheck/ElementClasses.h"
#include "tscc/src/gui/slotcheck/GuiConnections.h"
#include "tscc/src/gui/slotcheck/SlotRegistrations.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// A registered slot of a class that nothing connects, and why that is right.
struct SlotExemption {
    const char* owner;
    const char* slot;
    const char* reason;
};

// A registration whose name is read at run time (UnreadRegistration), by its class and the
// expression it registers, and why what it registers is connected.
struct RunTimeName {
    const char* owner;
    const char* expression;
    const char* reason;
};

// What the program's sources say about slots.
struct ProgramSlots {
    RegistrationScan registrations{};
    std::map<std::string, std::set<std::string>> bases{};
    ElementClasses elements{};
    std::vector<CodeConnection> codeConnections{};
};

ProgramSlots ReadProgramSlots(const SourceIndex& index);

// A registration that a connection reaches: its class and its registered name.
using SlotKey = std::pair<std::string, std::string>;

// A GUI file's connection with what it reaches.
struct ResolvedConnection {
    GuiConnection connection{};
    std::set<std::string> classes{};  // the destination's classes with their bases
};

// Matches the connections to the registrations of their destination's class. A destination names
// the elements with its title in its own file, else in any file; without one, those whose title,
// each "${...}" read as any text, fits it (in its file first; a destination's own "${...}" fits
// any text or another "${...}"). An element's classes come from ElementClasses, and each class
// offers the slots its bases register. A connection reaches the registrations of those classes
// whose name is the slot or, for a prefix, begins it; a broadcast reaches the elements of every
// title ("*") or of the titles holding its text. Where the class cannot be told, nothing is
// reached: a destination that names no element with classes (a component the
// code makes and names, a constant) and a code connection to an expression connect no
// registration, so that no slot passes through another class; such slots stand on the exemption
// list, with the reason naming how they are reached.
class SlotMatcher {
public:
    SlotMatcher(const ProgramSlots& program, const GuiContent& gui);

    const std::set<SlotKey>& Connected() const { return mConnected; }
    // The file connections that reach nothing: the destination's classes are unknown, or none of
    // them registers the slot (a fault of the file, or of the reading). A class with a name read at
    // run time may hold any slot.
    const std::vector<ResolvedConnection>& Unreached() const { return mUnreached; }
    // The code connections whose destination's class is unknown.
    const std::vector<CodeConnection>& UnknownDestinations() const { return mUnknownDestinations; }
    // The classes with their bases, transitively.
    std::set<std::string> WithBases(const std::set<std::string>& classes) const;

private:
    void IndexRegistrations();
    void IndexTitles(const GuiContent& gui);
    // The classes the connection's destination is built as, without their bases.
    std::set<std::string> DestinationClasses(const GuiConnection& connection) const;
    std::vector<const TitledElement*> Broadcast(const GuiConnection& connection) const;
    std::vector<const TitledElement*> Named(const GuiConnection& connection) const;
    // Marks the registrations of the classes that the slot reaches; false when there is none.
    bool Reach(const std::set<std::string>& classes, const std::string& slot);

    const ProgramSlots& mProgram;
    std::map<std::string, std::vector<std::string>> mSlotsOf;  // class -> registered names
    std::set<std::string> mNamedAtRunTime;                     // classes with names read at run time
    std::multimap<std::string, const TitledElement*> mTitles;
    std::vector<const TitledElement*> mPatterns;  // titles with "${...}"
    std::set<SlotKey> mConnected;
    std::vector<ResolvedConnection> mUnreached;
    std::vector<CodeConnection> mUnknownDestinations;
};

// Whether a registered name is the slot connected; a prefix (ending in '*') on either side fits
// the names it begins.
bool NameFits(const std::string& registered, const std::string& slot);

// The registrations that nothing connects and no exemption names, by class and slot.
std::vector<Registration> Unconnected(const ProgramSlots& program, const SlotMatcher& matcher,
                                      std::span<const SlotExemption> exemptions);

// The registrations read at run time that no entry names.
std::vector<UnreadRegistration> UnlistedRunTimeNames(const ProgramSlots& program,
                                                     std::span<const RunTimeName> listed);

}  // namespace Velmara::Tessaro::SlotCheck
