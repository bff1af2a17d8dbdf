#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// How a signal dispatcher reshapes what it receives; the names are the "slot_transfered" texts.
enum class DispatchKind {
    TransfertVoidToChildren,
    TransfertIntToChildren,
    TransfertStringToChildren,
    VoidAddIdx,
    StringAddIdx,
    DoubleAddIdx,
    SignalAllVoid,
    SignalAllInt,
    SignalAllString,
    SignalAllStringInt,
    SignalAllDouble,
    SignalAllDoubleDouble,
    And,
    AndVoid,
    Or,
    OrVoid,
    ReindexVoid,
    ReindexInt1,
    ReindexInt2,
    ReindexString,
    DropInt,
    DropIntInt,
    DropString,
    DropStringInt,
};

// The kinds that share their configuration rules.
enum class DispatchFamily { Transfer, AddIndex, SignalAll, Logic, Reindex, Drop };

// The kind of that name; nothing for a name outside the table.
std::optional<DispatchKind> ParseDispatchKind(std::string_view name);
DispatchFamily FamilyOf(DispatchKind kind);

// One entry of a reindex table: the index sent in place of the received one, nothing for "_".
using ReindexEntry = std::optional<int>;

// What the configuration of one dispatcher is made of, checked before it connects anything.
struct DispatchShape {
    std::string title;
    std::string kindName;
    std::size_t targetCount = 0;
    std::uint32_t generatedSlots = 0;
    std::vector<std::string> arguments;
};

// The kind of the shape; throws CException with the message of the first rule it breaks: an
// unknown kind, "arguments" where the kind takes none or missing where it needs them, too many or
// too few targets, "nb-generated-slots" given where it must be 0 or 0 where it is required. An
// add-index kind needs its one target (it sends to it).
DispatchKind CheckDispatchShape(const DispatchShape& shape);

// The reindex table of the shape's arguments: each piece decimal digits (within an int) or "_";
// any other piece throws CException naming it.
std::vector<ReindexEntry> ParseReindexTable(const DispatchShape& shape);

}  // namespace Velmara::JuceVelmaraLib
