#pragma once

#include "tscc/src/gui/slotcheck/SourceIndex.h"

#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// A slot the program's code connects or calls by a name it writes (a prefix, ending in '*', for
// a name completed at run time: it reaches the registrations it begins). `owner` is the destination's
// class when the code names the destination as its own object ("this", "*this", or no object);
// empty when the destination is another expression ("slider", "item"), whose class this reader
// does not follow.
struct CodeConnection {
    std::string owner{};
    std::string slot{};
    std::string file{};
    int line = 0;
};

// The calls of the sources that name a slot: SignalConnector(source, destination).Connect(signal,
// slot) (or through a SignalConnector variable), ConnectOnce(source, signal, destination, slot),
// ModulationManager's ConnectAmountSignals(widgets, slot, error) into its own slot, and
// destination.GetSlot(entry, slot), which calls the slot by name. Slot names are read by
// NameReader, their argument lists left out; a name read at run time (a GUI file's text) makes no
// such call.
std::vector<CodeConnection> ScanCodeConnections(const SourceIndex& index);

}  // namespace Velmara::Tessaro::SlotCheck
