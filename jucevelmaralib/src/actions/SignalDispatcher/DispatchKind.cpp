/*
 * Maps the configured kind names to kinds and families, and checks a dispatcher's configuration
 * against the rules of its family. A single table drives both lookups. CheckDispatchShape resolves
 * the name first, since the later checks need the family, and then tests arguments, target count
 * and generated slots, throwing at the first broken rule. Reindex arguments are also parsed here,
 * so a bad piece is reported before anything is connected.
 */
#include "jucevelmaralib/src/actions/SignalDispatcher/DispatchKind.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Velmara::JuceVelmaraLib {

namespace {

struct DispatchKindRow {
    std::string_view name;
    DispatchKind kind;
    DispatchFamily family;
};

// The rows must stand in the order of the enum, because FamilyOf uses the kind as an index. A new
// kind needs its row at the same position and a larger array size. The text can differ from the
// enumerator, as in "Void_AddIdx".
constexpr std::array<DispatchKindRow, 24> kDispatchKinds = {{
    {"TransfertVoidToChildren", DispatchKind::TransfertVoidToChildren, DispatchFamily::Transfer},
    {"TransfertIntToChildren", DispatchKind::TransfertIntToChildren, DispatchFamily::Transfer},
    {"TransfertStringToChildren", DispatchKind::TransfertStringToChildren, DispatchFamily::Transfer},
    {"Void_AddIdx", DispatchKind::VoidAddIdx, DispatchFamily::AddIndex},
    {"String_AddIdx", DispatchKind::StringAddIdx, DispatchFamily::AddIndex},
    {"Double_AddIdx", DispatchKind::DoubleAddIdx, DispatchFamily::AddIndex},
    {"SignalAllVoid", DispatchKind::SignalAllVoid, DispatchFamily::SignalAll},
    {"SignalAllInt", DispatchKind::SignalAllInt, DispatchFamily::SignalAll},
    {"SignalAllString", DispatchKind::SignalAllString, DispatchFamily::SignalAll},
    {"SignalAllStringInt", DispatchKind::SignalAllStringInt, DispatchFamily::SignalAll},
    {"SignalAllDouble", DispatchKind::SignalAllDouble, DispatchFamily::SignalAll},
    {"SignalAllDoubleDouble", DispatchKind::SignalAllDoubleDouble, DispatchFamily::SignalAll},
    {"And", DispatchKind::And, DispatchFamily::Logic},
    {"AndVoid", DispatchKind::AndVoid, DispatchFamily::Logic},
    {"Or", DispatchKind::Or, DispatchFamily::Logic},
    {"OrVoid", DispatchKind::OrVoid, DispatchFamily::Logic},
    {"ReindexVoid", DispatchKind::ReindexVoid, DispatchFamily::Reindex},
    {"ReindexInt1", DispatchKind::ReindexInt1, DispatchFamily::Reindex},
    {"ReindexInt2", DispatchKind::ReindexInt2, DispatchFamily::Reindex},
    {"ReindexString", DispatchKind::ReindexString, DispatchFamily::Reindex},
    {"DropInt", DispatchKind::DropInt, DispatchFamily::Drop},
    {"DropIntInt", DispatchKind::DropIntInt, DispatchFamily::Drop},
    {"DropString", DispatchKind::DropString, DispatchFamily::Drop},
    {"DropStringInt", DispatchKind::DropStringInt, DispatchFamily::Drop},
}};

std::string TitledDispatcher(const DispatchShape& shape)
{
    return "The SignalDispatcher " + shape.title;
}

std::string DispatcherPrefix(const DispatchShape& shape)
{
    return "SignalDispatcher " + shape.title + ": ";
}

// Arguments belong to the Reindex family alone: required there, refused elsewhere.
void CheckDispatchArguments(const DispatchShape& shape, DispatchFamily family)
{
    if (family != DispatchFamily::Reindex && !shape.arguments.empty())
        VELMARA_THROW(DispatcherPrefix(shape) + "\"arguments\" are useless for slot " + shape.kindName);
    if (family == DispatchFamily::Reindex && shape.arguments.empty())
        VELMARA_THROW(DispatcherPrefix(shape) + "must have an \"arguments\" attribute for slot " +
                      shape.kindName);
}

void CheckDispatchTargetCount(const DispatchShape& shape, DispatchFamily family)
{
    const std::size_t count = shape.targetCount;
    // The two tests overlap for AddIndex: two targets fail here, none fails at the next test.
    // Reindex passes with no target at all, a case its sending code has to handle.
    if ((family == DispatchFamily::AddIndex || family == DispatchFamily::Reindex) && count > 1)
        VELMARA_THROW(TitledDispatcher(shape) + " cannot have more than one child for slot " +
                      shape.kindName);
    if ((family == DispatchFamily::Drop || family == DispatchFamily::AddIndex) && count != 1)
        VELMARA_THROW(TitledDispatcher(shape) + " must have exactly one child for slot " + shape.kindName);
    if (family == DispatchFamily::Logic && count == 0)
        VELMARA_THROW(TitledDispatcher(shape) + " must have at least one child for slot " + shape.kindName);
}

// Only Drop and Logic are constrained. An AddIndex shape with 0 generated slots passes and ends up
// with no input slot.
void CheckDispatchGeneratedSlots(const DispatchShape& shape, DispatchFamily family)
{
    if (family == DispatchFamily::Drop && shape.generatedSlots != 0)
        VELMARA_THROW(DispatcherPrefix(shape) + "slot " + shape.kindName +
                      " doesn't use 'nb-generated-slots' attribute.");
    if (family == DispatchFamily::Logic && shape.generatedSlots == 0)
        VELMARA_THROW(DispatcherPrefix(shape) + "slot " + shape.kindName +
                      " requires a 'nb-generated-slots' attribute");
}

ReindexEntry ParseReindexPiece(const DispatchShape& shape, const std::string& piece)
{
    if (piece == "_")
        return std::nullopt;
    int value = 0;
    const char* end = piece.data() + piece.size();
    // from_chars alone would accept "-1", and would read "12a" as 12 because it stops at the first
    // unusable character. With only digits left, its remaining failure is overflow, as for
    // "2147483648" with a 32-bit int.
    const bool digits = !piece.empty() &&
                        std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::from_chars(piece.data(), end, value).ec != std::errc())
        VELMARA_THROW(DispatcherPrefix(shape) + "bad argument \"" + piece + "\"  for " + shape.kindName +
                      ". Expected integer or \"_\".");
    return value;
}

}  // namespace

// Exact, case-sensitive search through the table.
std::optional<DispatchKind> ParseDispatchKind(std::string_view name)
{
    const auto found = std::find_if(kDispatchKinds.begin(), kDispatchKinds.end(),
                                    [name](const DispatchKindRow& row) { return row.name == name; });
    if (found == kDispatchKinds.end())
        return std::nullopt;
    return found->kind;
}

DispatchFamily FamilyOf(DispatchKind kind)
{
    return kDispatchKinds[static_cast<std::size_t>(kind)].family;
}

DispatchKind CheckDispatchShape(const DispatchShape& shape)
{
    const std::optional<DispatchKind> kind = ParseDispatchKind(shape.kindName);
    if (!kind)
        VELMARA_THROW(TitledDispatcher(shape) + " cannot handle slot " + shape.kindName);
    const DispatchFamily family = FamilyOf(*kind);
    CheckDispatchArguments(shape, family);
    CheckDispatchTargetCount(shape, family);
    CheckDispatchGeneratedSlots(shape, family);
    // The result is discarded; the call is made for its exception. The caller parses again to keep
    // the table.
    if (family == DispatchFamily::Reindex)
        ParseReindexTable(shape);
    return *kind;
}

// The position of a piece is the index received. The pieces 2, _, 0 turn index 0 into 2, give
// nothing for 1 and turn 2 into 0.
std::vector<ReindexEntry> ParseReindexTable(const DispatchShape& shape)
{
    std::vector<ReindexEntry> table;
    for (const std::string& piece : shape.arguments)
        table.push_back(ParseReindexPiece(shape, piece));
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
