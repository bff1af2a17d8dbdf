#include "jucevelmaralib/src/midi/MidiAssignmentConfig.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace {

// Nearest step, halves away from zero; values outside 0..1 (and NaN) are clamped first so that
// they cannot wrap around the step type.
int ToSteps(float value, int steps)
{
    if (!(value > 0.0f))
        return 0;
    return static_cast<int>(std::min(value, 1.0f) * static_cast<float>(steps) + 0.5f);
}

float FromCcSteps(std::uint8_t steps)
{
    return static_cast<float>(steps) * (1.0f / 127.0f);
}

float FromRpnSteps(std::uint16_t steps)
{
    return static_cast<float>(steps) * (1.0f / 16383.0f);
}

bool Matches(const MidiControlRef& a, const MidiControlRef& b)
{
    return a.kind == b.kind && a.number == b.number && a.channel == b.channel;
}

}  // namespace

std::uint8_t MidiAssignmentConfig::ToCcSteps(float value)
{
    return static_cast<std::uint8_t>(ToSteps(value, 127));
}

std::uint16_t MidiAssignmentConfig::ToRpnSteps(float value)
{
    return static_cast<std::uint16_t>(ToSteps(value, 16383));
}

void MidiAssignmentConfig::SetName(std::string_view text)
{
    const std::size_t length = std::min(text.size(), kNameCapacity - 1);
    std::memset(name, 0, kNameCapacity);
    std::memcpy(name, text.data(), length);
}

void MidiAssignmentConfig::SetName(bool isFactory, std::string_view text)
{
    SetName(text);
    factory = isFactory;
}

const MidiCcAssignment* MidiAssignmentConfig::FindCc(int controller, int channel) const
{
    const auto found = ccMap.find(CcKey(controller, channel));
    return found == ccMap.end() ? nullptr : &found->second;
}

MidiCcAssignment* MidiAssignmentConfig::MutableCc(int controller, int channel)
{
    return const_cast<MidiCcAssignment*>(FindCc(controller, channel));
}

const MidiRpnAssignment* MidiAssignmentConfig::FindRpn(int number, int channel, bool nrpn) const
{
    const auto& table = RpnTable(nrpn);
    const auto found = table.find(RpnKey(number, channel));
    return found == table.end() ? nullptr : &found->second;
}

MidiRpnAssignment* MidiAssignmentConfig::MutableRpn(int number, int channel, bool nrpn)
{
    return const_cast<MidiRpnAssignment*>(FindRpn(number, channel, nrpn));
}

void MidiAssignmentConfig::AddIndexEntry(int paramId, const MidiControlRef& control)
{
    if (paramId != -1)
        paramIndex.emplace(paramId, control);
}

void MidiAssignmentConfig::EraseIndexEntry(int paramId, const MidiControlRef& control)
{
    auto [entry, end] = paramIndex.equal_range(paramId);
    for (; entry != end; ++entry)
        if (Matches(entry->second, control)) {
            paramIndex.erase(entry);
            return;
        }
}

void MidiAssignmentConfig::AssignCc(int controller, int channel, int paramId, bool ignoreSlot,
                                    bool onlyIfChangedSlot)
{
    const MidiControlRef control{controller, channel, MidiControlKind::Cc};
    UnassignCc(controller, channel);
    if (paramId != -1)
        RemoveParamAssignments(paramId, control);
    AddIndexEntry(paramId, control);
    MidiCcAssignment& slot = ccMap[CcKey(controller, channel)];
    slot.paramId = paramId;
    slot.relative = false;
    slot.min = 0;
    slot.max = 127;
    slot.ignore = ignoreSlot;
    slot.onlyIfChanged = onlyIfChangedSlot;
}

void MidiAssignmentConfig::UnassignCc(int controller, int channel)
{
    const auto found = ccMap.find(CcKey(controller, channel));
    if (found == ccMap.end() || found->second.ignore)
        return;
    const int former = found->second.paramId;
    if (found->second.editable || found->second.nonExclusive)
        found->second.paramId = -1;
    else
        ccMap.erase(found);
    EraseIndexEntry(former, {controller, channel, MidiControlKind::Cc});
}

int MidiAssignmentConfig::GetCcParam(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    return slot ? slot->paramId : -1;
}

float MidiAssignmentConfig::GetCcMin(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    return slot ? FromCcSteps(slot->min) : 0.0f;
}

float MidiAssignmentConfig::GetCcMax(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    return slot ? FromCcSteps(slot->max) : 1.0f;
}

void MidiAssignmentConfig::SetCcRange(int controller, int channel, float min, float max)
{
    if (MidiCcAssignment* slot = MutableCc(controller, channel)) {
        slot->min = ToCcSteps(min);
        slot->max = ToCcSteps(max);
    }
}

bool MidiAssignmentConfig::IsCcRelative(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    return slot && slot->relative;
}

void MidiAssignmentConfig::SetCcRelative(int controller, int channel, bool value)
{
    if (MidiCcAssignment* slot = MutableCc(controller, channel))
        slot->relative = value;
}

void MidiAssignmentConfig::SetCcTakeover(int controller, int channel, int mode)
{
    if (MidiCcAssignment* slot = MutableCc(controller, channel))
        slot->takeover = mode;
}

bool MidiAssignmentConfig::IsCcEditable(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    return slot && slot->editable;
}

bool MidiAssignmentConfig::SetCcEditable(int controller, int channel, bool value)
{
    MidiCcAssignment* slot = MutableCc(controller, channel);
    if (slot)
        slot->editable = value;
    return slot != nullptr;
}

bool MidiAssignmentConfig::IsCcNonExclusive(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    return slot && slot->nonExclusive;
}

void MidiAssignmentConfig::SetCcNonExclusive(int controller, int channel, bool value)
{
    if (MidiCcAssignment* slot = MutableCc(controller, channel))
        slot->nonExclusive = value;
}

MidiCcEntry MidiAssignmentConfig::GetCcEntry(int controller, int channel) const
{
    const MidiCcAssignment* slot = FindCc(controller, channel);
    if (!slot)
        return {};
    return {.paramId = slot->paramId,
            .found = true,
            .min = FromCcSteps(slot->min),
            .max = FromCcSteps(slot->max),
            .takeover = slot->takeover,
            .relative = slot->relative,
            .ignore = slot->ignore,
            .onlyIfChanged = slot->onlyIfChanged};
}

void MidiAssignmentConfig::AssignRpn(int number, int channel, int paramId, bool sendRpnByAction, bool nrpn)
{
    const MidiControlRef control{number, channel, nrpn ? MidiControlKind::Nrpn : MidiControlKind::Rpn};
    UnassignRpn(number, channel, nrpn);
    if (paramId != -1)
        RemoveParamAssignments(paramId, control);
    AddIndexEntry(paramId, control);
    MidiRpnAssignment& slot = RpnTable(nrpn)[RpnKey(number, channel)];
    slot.paramId = paramId;
    slot.sendRpnByAction = sendRpnByAction;
}

void MidiAssignmentConfig::UnassignRpn(int number, int channel, bool nrpn)
{
    auto& table = RpnTable(nrpn);
    const auto found = table.find(RpnKey(number, channel));
    if (found == table.end())
        return;
    const int former = found->second.paramId;
    if (found->second.editable || found->second.nonExclusive)
        found->second.paramId = -1;
    else
        table.erase(found);
    EraseIndexEntry(former, {number, channel, nrpn ? MidiControlKind::Nrpn : MidiControlKind::Rpn});
}

bool MidiAssignmentConfig::GetRpnParam(int number, int channel, int& paramId) const
{
    const MidiRpnAssignment* slot = FindRpn(number, channel, false);
    if (slot)
        paramId = slot->paramId;
    return slot != nullptr;
}

bool MidiAssignmentConfig::GetNrpnParam(int number, int channel, int& paramId) const
{
    const MidiRpnAssignment* slot = FindRpn(number, channel, true);
    if (slot)
        paramId = slot->paramId;
    return slot != nullptr;
}

std::pair<float, float> MidiAssignmentConfig::GetRpnRange(int number, int channel, bool nrpn) const
{
    const MidiRpnAssignment* slot = FindRpn(number, channel, nrpn);
    return slot ? std::pair(FromRpnSteps(slot->min), FromRpnSteps(slot->max)) : std::pair(0.0f, 1.0f);
}

void MidiAssignmentConfig::SetRpnRange(int number, int channel, float min, float max, bool nrpn)
{
    if (MidiRpnAssignment* slot = MutableRpn(number, channel, nrpn)) {
        slot->min = ToRpnSteps(min);
        slot->max = ToRpnSteps(max);
    }
}

void MidiAssignmentConfig::SetRpnEditable(int number, int channel, bool value, bool nrpn)
{
    if (MidiRpnAssignment* slot = MutableRpn(number, channel, nrpn))
        slot->editable = value;
}

bool MidiAssignmentConfig::IsRpnNonExclusive(int number, int channel, bool nrpn) const
{
    const MidiRpnAssignment* slot = FindRpn(number, channel, nrpn);
    return slot && slot->nonExclusive;
}

void MidiAssignmentConfig::SetRpnNonExclusive(int number, int channel, bool value, bool nrpn)
{
    if (MidiRpnAssignment* slot = MutableRpn(number, channel, nrpn))
        slot->nonExclusive = value;
}

bool MidiAssignmentConfig::IsNonExclusive(const MidiControlRef& control) const
{
    if (control.kind == MidiControlKind::Cc)
        return IsCcNonExclusive(control.number, control.channel);
    return IsRpnNonExclusive(control.number, control.channel, control.kind == MidiControlKind::Nrpn);
}

void MidiAssignmentConfig::Unassign(const MidiControlRef& control)
{
    if (control.kind == MidiControlKind::Cc)
        UnassignCc(control.number, control.channel);
    else
        UnassignRpn(control.number, control.channel, control.kind == MidiControlKind::Nrpn);
}

void MidiAssignmentConfig::RemoveParamAssignments(int paramId, const MidiControlRef& newControl)
{
    if (IsNonExclusive(newControl))
        return;
    std::vector<MidiControlRef> freed;
    auto [entry, end] = paramIndex.equal_range(paramId);
    while (entry != end) {
        if (entry->second.number != -1 && !IsNonExclusive(entry->second)) {
            freed.push_back(entry->second);
            entry = paramIndex.erase(entry);
        } else {
            ++entry;
        }
    }
    for (const MidiControlRef& control : freed)
        Unassign(control);
}

void MidiAssignmentConfig::ApplyEditableAssignmentsFrom(const MidiAssignmentConfig& source)
{
    for (auto& [key, slot] : ccMap) {
        if (!slot.editable)
            continue;
        const auto other = source.ccMap.find(key);
        const MidiCcAssignment taken = other == source.ccMap.end() ? MidiCcAssignment() : other->second;
        slot.paramId = taken.paramId;
        slot.min = taken.min;
        slot.max = taken.max;
        slot.relative = taken.relative;
        slot.ignore = taken.ignore;
    }
    for (bool nrpn : {true, false})
        for (auto& [key, slot] : RpnTable(nrpn)) {
            const auto& table = source.RpnTable(nrpn);
            const auto other = table.find(key);
            if (!slot.editable || other == table.end())
                continue;
            slot.paramId = other->second.paramId;
            slot.min = other->second.min;
            slot.max = other->second.max;
        }
}

}  // namespace Velmara::JuceVelmaraLib
