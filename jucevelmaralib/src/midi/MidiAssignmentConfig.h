#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// How a CC's value takes over a parameter that moved meanwhile; the configuration only carries it.
enum MidiTakeoverMode : std::int32_t {
    kTakeoverNone,
    kTakeoverHook,
    kTakeoverScale,
    kTakeoverLegacyRelative,
    kTakeoverKnob,
    kTakeoverGlobal
};

// A continuous controller's slot: the parameter it drives (-1 when kept without one), its range in
// steps of 1/127 and its behaviour flags.
struct MidiCcAssignment {
    std::int32_t paramId = -1;
    bool relative = false;
    std::uint8_t min = 0;
    std::uint8_t max = 127;
    std::int32_t takeover = kTakeoverNone;
    bool ignore = false;
    bool editable = false;
    bool onlyIfChanged = false;
    bool nonExclusive = false;
};

// An RPN or NRPN slot: the parameter it drives (-1 when kept without one) and its range in steps
// of 1/16383.
struct MidiRpnAssignment {
    bool sendRpnByAction = false;
    std::int32_t paramId = -1;
    std::uint16_t min = 0;
    std::uint16_t max = 16383;
    bool editable = false;
    bool nonExclusive = false;
};

enum class MidiControlKind : std::int32_t { Cc = 0, Rpn = 1, Nrpn = 2 };

// One control assigned to a parameter.
struct MidiControlRef {
    std::int32_t number = 0;
    std::int32_t channel = 0;
    MidiControlKind kind = MidiControlKind::Cc;
};

// A CC slot as read: absent slots answer found false, range 0 to 1 and zeros.
struct MidiCcEntry {
    int paramId = -1;
    bool found = false;
    float min = 0.0f;
    float max = 1.0f;
    int takeover = kTakeoverNone;
    bool relative = false;
    bool ignore = false;
    bool onlyIfChanged = false;
};

// One MIDI controller configuration: its name, its assignment tables and its flags. A parameter
// is driven by one control only unless a control involved is non-exclusive; "editable" and
// non-exclusive slots stay (with parameter -1) when their parameter goes, "ignore" slots are never
// freed. Ranges are clamped to 0..1 before they are stored in steps. A record made in memory is
// read-only until its owner clears the flag. A value type: copies are deep.
struct MidiAssignmentConfig {
    static constexpr int kNbChannels = 16;
    static constexpr int kNbControllersPerChannel = 130;
    static constexpr int kNbAssignableControllers = kNbChannels * kNbControllersPerChannel;
    static constexpr int kRpnNumbers = 16384;
    static constexpr std::size_t kNameCapacity = 128;

    static int CcKey(int controller, int channel) { return channel * kNbControllersPerChannel + controller; }
    static int RpnKey(int number, int channel) { return channel * kRpnNumbers + number; }

    // At most 127 characters are kept.
    void SetName(std::string_view text);
    void SetName(bool isFactory, std::string_view text);
    std::string GetName() const { return name; }

    // Frees the slot and the parameter's other exclusive controls, then assigns the slot with the
    // range 0 to 1, not relative; a slot kept from before keeps takeover, editable, nonExclusive.
    void AssignCc(int controller, int channel, int paramId, bool ignoreSlot, bool onlyIfChangedSlot);
    // Nothing for an absent or "ignore" slot; an editable or non-exclusive one stays with -1.
    void UnassignCc(int controller, int channel);
    bool HasCcAssignment(int controller, int channel) const { return FindCc(controller, channel) != nullptr; }
    int GetCcParam(int controller, int channel) const;
    float GetCcMin(int controller, int channel) const;
    float GetCcMax(int controller, int channel) const;
    // The setters of an absent slot do nothing (SetCcEditable then answers false).
    void SetCcRange(int controller, int channel, float min, float max);
    bool IsCcRelative(int controller, int channel) const;
    void SetCcRelative(int controller, int channel, bool value);
    void SetCcTakeover(int controller, int channel, int mode);
    bool IsCcEditable(int controller, int channel) const;
    bool SetCcEditable(int controller, int channel, bool value);
    bool IsCcNonExclusive(int controller, int channel) const;
    void SetCcNonExclusive(int controller, int channel, bool value);
    MidiCcEntry GetCcEntry(int controller, int channel) const;
    const MidiCcAssignment* FindCc(int controller, int channel) const;

    // As AssignCc and UnassignCc for the RPN (nrpn false) or NRPN table.
    void AssignRpn(int number, int channel, int paramId, bool sendRpnByAction, bool nrpn);
    void UnassignRpn(int number, int channel, bool nrpn);
    // True, and the parameter, when the slot exists.
    bool GetRpnParam(int number, int channel, int& paramId) const;
    bool GetNrpnParam(int number, int channel, int& paramId) const;
    // (0, 1) when absent.
    std::pair<float, float> GetRpnRange(int number, int channel, bool nrpn) const;
    void SetRpnRange(int number, int channel, float min, float max, bool nrpn);
    void SetRpnEditable(int number, int channel, bool value, bool nrpn);
    bool IsRpnNonExclusive(int number, int channel, bool nrpn) const;
    void SetRpnNonExclusive(int number, int channel, bool value, bool nrpn);
    const MidiRpnAssignment* FindRpn(int number, int channel, bool nrpn) const;

    // The exclusivity rule: frees the parameter's controls unless they or the new control are
    // non-exclusive.
    void RemoveParamAssignments(int paramId, const MidiControlRef& newControl);
    // Copies the source's values into this record's editable slots; the index is left as it was.
    void ApplyEditableAssignmentsFrom(const MidiAssignmentConfig& source);

    static std::uint8_t ToCcSteps(float value);
    static std::uint16_t ToRpnSteps(float value);

    char name[kNameCapacity] = {};
    // CC slots keyed CcKey; RPN and NRPN slots keyed RpnKey.
    std::unordered_map<int, MidiCcAssignment> ccMap;
    std::unordered_map<int, MidiRpnAssignment> rpnMap;
    std::unordered_map<int, MidiRpnAssignment> nrpnMap;
    // Every control assigned to a parameter (not -1), by parameter id.
    std::unordered_multimap<int, MidiControlRef> paramIndex;
    bool modified = false;
    bool readOnly = true;
    bool factory = false;
    bool editable = false;

private:
    MidiCcAssignment* MutableCc(int controller, int channel);
    MidiRpnAssignment* MutableRpn(int number, int channel, bool nrpn);
    std::unordered_map<int, MidiRpnAssignment>& RpnTable(bool nrpn) { return nrpn ? nrpnMap : rpnMap; }
    const std::unordered_map<int, MidiRpnAssignment>& RpnTable(bool nrpn) const
    {
        return nrpn ? nrpnMap : rpnMap;
    }
    bool IsNonExclusive(const MidiControlRef& control) const;
    void Unassign(const MidiControlRef& control);
    void EraseIndexEntry(int paramId, const MidiControlRef& control);
    void AddIndexEntry(int paramId, const MidiControlRef& control);
};

// The former name of the record.
using MidiConfigRecord = MidiAssignmentConfig;

}  // namespace Velmara::JuceVelmaraLib
