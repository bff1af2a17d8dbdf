/*
 * Connects the unit's MIDI routing, mixer assignments and learn word with the controls that show
 * and edit them. For most bindings a report from the unit runs the first callback, which shows the
 * value and recomputes what depends on it, and a user's change runs the second, which sends. The
 * editors and learn buttons have no binding here: HandleMidiChange takes them by name, packs their
 * values into one word and sends that. Arming mRecentlyMoved after a change keeps the unit's echo
 * from undoing it. The duplicate warnings rest on mAssignments and mDuplicateGroups, which are
 * used under mAssignmentsMutex, while the resulting Show calls wait until it is released.
 */
#include "basictools/version/VersionNumber.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"
#include "tscc/src/StateControllers/TsRack16/Ts16BindingKinds.h"
#include "velmarausblib/src/devices/GenericUsbDevice.h"

#include <algorithm>
#include <regex>
#include <vector>

// MIDI mix control: the MIDI message assigned to each control of the mixer (packed as type x 0x4000
// + channel x 256 + value), its editors and duplicate warnings, and MIDI learn (bits 0-3 control,
// 4-7 section, 8 active).
namespace Velmara::Tessaro::TsRack16 {

namespace {

using namespace Ts16Fw;

constexpr const char* kAssignmentPrefix = "MIDIMIXCTL";
constexpr int kTypeOff = 0x8000;  // types 2 and 3 never count as duplicates
// Fills a four-bit field of the learn word. No table below uses 15, so a word that carries it
// matches no button when decoded.
constexpr int kNoCode = 15;

struct Named {
    const char* name;
    int code;
};

// The codes are the section numbers in bits 4-7 of the learn word; ControlsOf depends on 8 and 9
// being the two sections that are not strips.
constexpr Named kSections[] = {{"STRIP0", 0}, {"STRIP1", 1}, {"STRIP2", 2}, {"STRIP3", 3}, {"STRIP4", 4},
                               {"STRIP5", 5}, {"STRIP6", 6}, {"STRIP7", 7}, {"MASTER", 8}, {"CONFIG", 9}};
constexpr Named kStripControls[] = {{"FADER", 0}, {"PAN", 1},  {"MUTE", 2}, {"SOLO", 3},
                                    {"AUX1", 4},  {"AUX2", 5}, {"AUX3", 6}, {"AUX4", 7}};
// The AUX codes differ from those of a strip (AUX1 is 1 here, 4 there), so the section has to be
// known before a control's code is looked up or read.
constexpr Named kMasterControls[] = {{"FADER", 0}, {"AUX1", 1}, {"AUX2", 2}, {"AUX3", 3}, {"AUX4", 4}};
constexpr Named kBankControls[] = {{"INCRBANK", 0}, {"DECRBANK", 1}};

// Every section other than 8 and 9 gets the strip controls, kNoCode included.
std::span<const Named> ControlsOf(int section)
{
    if (section == 8)
        return kMasterControls;
    if (section == 9)
        return kBankControls;
    return kStripControls;
}

// The code of the first entry whose name occurs in the text.
int CodeIn(std::span<const Named> table, const std::string& text)
{
    for (const Named& entry : table)
        if (text.find(entry.name) != std::string::npos)
            return entry.code;
    return kNoCode;
}

// Turns MIDIMIXCTLSTRIPFADER_3 into STRIPFADER_3, the ending shared by that assignment's editors
// and its warning. It cuts by length without comparing the prefix, so the name must start with it.
std::string SuffixOf(const std::string& assignment)
{
    return assignment.substr(std::string(kAssignmentPrefix).size());
}

// The strip of an assignment; 0 for the master and bank controls.
int StripOf(const std::string& assignment)
{
    // The whole name has to match, so MIDIMIXCTLSTRIPFADER_3 gives 3. Master and bank controls
    // share the 0 of the first strip and so pass the strips-per-bank test whenever a bank holds at
    // least one strip.
    static const std::regex strip("MIDIMIXCTLSTRIP.+_([0-9]+)");
    std::smatch match;
    return std::regex_match(assignment, match, strip) ? std::stoi(match[1].str()) : 0;
}

// Type 1, channel 2, value 7 gives 16384 + 512 + 7 = 0x4207. The parts must fit their fields,
// since a larger one would carry into its neighbour.
int Pack(int type, int channel, int value)
{
    return type * 0x4000 + channel * 256 + value;
}

// The MIDI destinations (sub index of the jack flags) and their combined choices.
constexpr std::pair<int, const char*> kMidiDestinations[] = {
    {5, "MidiSource_0"}, {6, "MidiSource_1"}, {7, "MidiSource_2"}, {4, "MidiSource_3"}, {8, "MidiSource_4"}};
constexpr int kMixControlDestination = 8;
constexpr const char* kMixControlFirmware = "1.9.1";

}  // namespace

// Firmware 1.9.1 itself already counts as new.
bool TessaroRack16StateController::HasOldMidiFirmware()
{
    return !(VersionNumber(kMixControlFirmware) <= Param("Firmware Version").GetValueAsString());
}

void TessaroRack16StateController::BindMidiSources()
{
    BindingKinds<StateBinding> bind{*this, mHandlers.state};
    static const tsss_state_param_index_e choiceFields[] = {iMIDISOURCEDINJACK1, iMIDISOURCEDINJACK2,
                                                            iMIDISOURCEDINCLOCK, iMIDISOURCEUSBHOSTJACK1};
    // The first four destinations get no report callback: their choice is put together from two
    // jack flags, so UpdateMidiSource shows it when either flag is reported. The fifth is bound
    // separately below.
    for (int k = 0; k < 4; ++k) {
        const int destination = kMidiDestinations[k].first;
        mHandlers.state.Bind(Param(kMidiDestinations[k].second), choiceFields[k], destination, nullptr,
                             [this, bind, destination](StateBinding* binding) {
                                 ApplyMidiSource(bind.Bound(binding), destination);
                                 mRecentlyMoved.Arm(bind.Bound(binding).mId);
                             });
    }
    // The mix-control destination: a choice of its own from firmware 1.9.1 on, two jack flags before.
    mHandlers.state.Bind(
        Param("MidiSource_4"), iMIDISOURCETSSSMIXERCTRL, 0,
        [this, bind](StateBinding* binding) {
            // On old firmware UpdateMidiSource derives this choice from the jack flags, and
            // showing the field as well would let two sources overwrite each other. While the
            // version is still empty the field is shown.
            if (!Param("Firmware Version").GetValueAsString().empty() && HasOldMidiFirmware())
                return;
            USBParameter& choice = bind.Bound(binding);
            Show(choice, choice.GetNormalisedValue(bind.Read(binding)));
        },
        [this, bind](StateBinding* binding) {
            USBParameter& choice = bind.Bound(binding);
            // Old firmware gets two jack flags, newer firmware the choice as one number. Rounding
            // keeps a scaled value just under a whole number from being cut to the one below.
            if (HasOldMidiFirmware())
                ApplyMidiSource(choice, kMixControlDestination);
            else
                bind.Send(binding,
                          static_cast<std::uint16_t>(std::lround(choice.GetScaledValue(ValueOf(choice)))));
        });
    // Here s is both the sub index of the flag and the destination. UpdateMidiSource ignores the
    // values of s that are not in kMidiDestinations.
    for (int s = 0; s < 16; ++s) {
        for (const auto& [prefix, index] : {std::pair{"MidiSourceDinJack1_", iMIDISOURCEDINJACK1},
                                            std::pair{"MidiSourceUsbHostJack1_", iMIDISOURCEUSBHOSTJACK1}}) {
            mHandlers.state.Bind(
                Param(Numbered(prefix, s)), index, s,
                [this, bind, s](StateBinding* binding) {
                    // A switch the user has just moved is left alone, but the combined choice is
                    // still recomputed, because it comes from the records and not from the
                    // switches.
                    if (!bind.Moved(binding))
                        ShowIfChanged(bind.Bound(binding), bind.Read(binding) != 0 ? 1.0f : 0.0f);
                    UpdateMidiSource(s);
                },
                [bind](StateBinding* binding) {
                    bind.Send(binding,
                              static_cast<std::uint16_t>(static_cast<int>(ValueOf(bind.Bound(binding)))));
                });
        }
    }
}

// Shows the combined choice of a destination as din + 2 * usb: with both jacks on it is 3, with
// the USB host jack alone 2. ApplyMidiSource does the reverse.
void TessaroRack16StateController::UpdateMidiSource(int destination)
{
    const auto found = std::find_if(std::begin(kMidiDestinations), std::end(kMidiDestinations),
                                    [destination](const auto& entry) { return entry.first == destination; });
    // From firmware 1.9.1 on the mix-control choice has its own field, so the jack flags must not
    // overwrite it.
    if (found == std::end(kMidiDestinations) ||
        (destination == kMixControlDestination && !HasOldMidiFirmware()))
        return;
    // Reads the record, since a parameter's new value may still be on its way to the GUI thread.
    const auto flag = [this, destination](const char* prefix) {
        std::uint16_t value = 0;
        mHandlers.state.GetParamValue(Param(Numbered(prefix, destination)).mId, value);
        return value != 0 ? 1 : 0;
    };
    const int din = flag("MidiSourceDinJack1_");
    const int usb = flag("MidiSourceUsbHostJack1_");
    USBParameter& choice = Param(found->second);
    Show(choice, choice.GetNormalisedValue(static_cast<float>(din + 2 * usb)));
    if (destination == kMixControlDestination)
        Show(Param("MidiMixCtlEnabled"), din != 0 || usb != 0 ? 1.0f : 0.0f);
}

// Splits the choice into its two jack flags: 2 becomes din 0 and usb 1. Both are written each
// time, so a jack that is no longer chosen is switched off as well.
void TessaroRack16StateController::ApplyMidiSource(const USBParameter& choice, int destination)
{
    const int combined = static_cast<int>(choice.GetScaledValue(ValueOf(choice)));
    if (const auto device = LockBulkDevice()) {
        std::uint16_t din = static_cast<std::uint16_t>(combined % 2);
        std::uint16_t usb = static_cast<std::uint16_t>(combined / 2);
        device->SetParam(iMIDISOURCEDINJACK1, static_cast<std::uint16_t>(destination), &din,
                         StateBinding::kStateId);
        device->SetParam(iMIDISOURCEUSBHOSTJACK1, static_cast<std::uint16_t>(destination), &usb,
                         StateBinding::kStateId);
    }
    // Shown even if no device could be locked; the enabled state follows the choice.
    if (destination == kMixControlDestination)
        Show(Param("MidiMixCtlEnabled"), combined != 0 ? 1.0f : 0.0f);
}

void TessaroRack16StateController::BindMidiMixControl()
{
    BindingKinds<VolatilesBinding> volatiles{*this, mHandlers.volatiles};
    mHandlers.volatiles.Bind(
        Param("MidiLearn"), iMIDILEARN, 0,
        [this, volatiles](VolatilesBinding* binding) {
            // Also skips the decoding, so that an old learn word does not change the buttons while
            // the user's own is on its way.
            if (volatiles.Moved(binding))
                return;
            const std::uint16_t learn = volatiles.Read(binding);
            ShowIfChanged(volatiles.Bound(binding), learn);
            DecodeMidiLearn(learn);
        },
        [this, volatiles](VolatilesBinding* binding) {
            SendMidiLearn(static_cast<int>(ValueOf(volatiles.Bound(binding))));
        });

    BindingKinds<GlobalsBinding> globals{*this, mHandlers.globals};
    // Binds one packed assignment. A report is shown, spread over its three editors and checked
    // for duplicates; a change of the packed parameter itself is sent as it is.
    const auto bindAssignment = [this, globals](const std::string& name,
                                                tsss_globals_state_param_index_e index, int sub) {
        mHandlers.globals.Bind(
            Param(name), index, sub,
            [this, globals](GlobalsBinding* binding) {
                if (globals.Moved(binding))
                    return;
                const USBParameter& assignment = globals.Bound(binding);
                const int packed = globals.Read(binding);
                ShowIfChanged(assignment, static_cast<float>(packed));
                const std::string suffix = SuffixOf(assignment.mName);
                USBParameter& channel = Param("MidiMixCtlChannel_" + suffix);
                USBParameter& type = Param("MidiMixCtlType_" + suffix);
                USBParameter& value = Param("MidiMixCtlValue_" + suffix);
                const auto scaled = [](const USBParameter& p) {
                    return static_cast<int>(p.GetScaledValue(ValueOf(p)));
                };
                // The editors are touched only when together they stand for another word, so the
                // echo of a word just built from them does not move them. For 0x4207 the shifts
                // give channel 2, type 1 and value 7.
                if (Pack(scaled(type), scaled(channel), scaled(value)) != packed) {
                    Show(channel, channel.GetNormalisedValue(static_cast<float>((packed >> 8) & 15)));
                    Show(type, type.GetNormalisedValue(static_cast<float>((packed >> 14) & 3)));
                    Show(value, value.GetNormalisedValue(static_cast<float>(packed & 0xFF)));
                }
                // Takes the reported word, not the parameter, which may not hold it yet. Without
                // force, a repeated report of the same word changes no warning.
                UpdateMixCtlWarnings(assignment.mId, packed,
                                     static_cast<int>(ValueOf(Param("MidiMixCtlChannelsPerBank"))), false);
            },
            [globals](GlobalsBinding* binding) {
                globals.Send(binding,
                             static_cast<std::uint16_t>(static_cast<int>(ValueOf(globals.Bound(binding)))));
            });
    };
    // Must stay in the order of kStripControls, because the loop uses one index for both.
    static const tsss_globals_state_param_index_e strips[] = {
        iMIDIMIXCTLSTRIPFADER, iMIDIMIXCTLSTRIPPAN,  iMIDIMIXCTLSTRIPMUTE, iMIDIMIXCTLSTRIPSOLO,
        iMIDIMIXCTLSTRIPAUX1,  iMIDIMIXCTLSTRIPAUX2, iMIDIMIXCTLSTRIPAUX3, iMIDIMIXCTLSTRIPAUX4};
    for (int n = 0; n < 8; ++n)
        for (std::size_t c = 0; c < std::size(kStripControls); ++c)
            bindAssignment(
                Numbered(std::string(kAssignmentPrefix) + "STRIP" + kStripControls[c].name + "_", n),
                strips[c], n);
    // Must stay in the order of kMasterControls, for the same reason.
    static const tsss_globals_state_param_index_e masters[] = {iMIDIMIXCTLMASTERFADER, iMIDIMIXCTLMASTERAUX1,
                                                               iMIDIMIXCTLMASTERAUX2, iMIDIMIXCTLMASTERAUX3,
                                                               iMIDIMIXCTLMASTERAUX4};
    for (std::size_t c = 0; c < std::size(kMasterControls); ++c)
        bindAssignment(std::string(kAssignmentPrefix) + "MASTER" + kMasterControls[c].name, masters[c], 0);
    bindAssignment("MIDIMIXCTLCONFIGINCRBANK", iMIDIMIXCTLCONFIGINCRBANK, 0);
    bindAssignment("MIDIMIXCTLCONFIGDECRBANK", iMIDIMIXCTLCONFIGDECRBANK, 0);
    globals.Raw("MidiMixCtlBankIndex", iMIDIMIXCTLBANKINDEX, 0);

    // The strips per bank, as a number and as a choice (number - 1).
    GlobalsBinding& perBank = mHandlers.globals.Bind(
        Param("MidiMixCtlChannelsPerBank"), iMIDIMIXCTLCHANNELSPERBANK, 0,
        [this, globals](GlobalsBinding* binding) {
            USBParameter& choice = *binding->GetNamedParam("DiscreteParam");
            // The number and the choice show the same field, so a recent move of either one holds
            // back the report for both.
            if (globals.Moved(binding) || IsRecentlyMoved(choice.mId))
                return;
            const std::uint16_t count = globals.Read(binding);
            ShowIfChanged(globals.Bound(binding), count);
            // A count outside the choices (a unit starts with 0) shows the nearest one.
            const float last = static_cast<float>(std::max<std::size_t>(choice.mItems.size(), 1) - 1);
            // The lower bound of 1 on the size keeps the limit at 0 when the choice has no items,
            // where size - 1 would wrap round. A count of 0 gives -1 and is clamped to the first
            // choice; a count of 4 gives index 3.
            const float shown =
                choice.GetNormalisedValue(std::clamp(static_cast<float>(count) - 1.0f, 0.0f, last));
            if (ValueOf(choice) == shown)
                return;
            // The previous count has to be taken from the choice before the new one is shown over
            // it; index 3 stands for 4 strips.
            const int old = static_cast<int>(choice.GetScaledValue(ValueOf(choice)) + 1.0f);
            Show(choice, shown);
            RecheckStripWarnings(old, count);
        },
        [this, globals](GlobalsBinding* binding) {
            USBParameter& number = globals.Bound(binding);
            USBParameter& choice = *binding->GetNamedParam("DiscreteParam");
            // Finds out which of the two controls was changed by comparing with the count in the
            // record. With 8 there, a choice of 4 differs and is taken over into the number; if
            // the choice still says 8, the number must be the one that changed. If both say 8
            // there is nothing to send.
            const int current = globals.Read(binding);
            int count = static_cast<int>(choice.GetScaledValue(ValueOf(choice)) + 1.0f);
            if (count == current) {
                count = static_cast<int>(ValueOf(number));
                if (count == current)
                    return;
                Show(choice, choice.GetNormalisedValue(static_cast<float>(count) - 1.0f));
                // Keeps a report that still carries the old count from setting the choice back
                // before the unit has taken the new one.
                mRecentlyMoved.Arm(choice.mId);
            } else {
                Show(number, static_cast<float>(count));
            }
            globals.Send(binding, static_cast<std::uint16_t>(count));
            // Needs the count from before the change, hence the copy in current, taken ahead of
            // the Send.
            RecheckStripWarnings(current, count);
        });
    // Both callbacks look the choice up by this name, so it has to be attached before the first
    // report or change arrives.
    perBank.AddNamedParam("DiscreteParam", &Param("MidiMixCtlChannelsPerBankDiscrete"));
}

// True means the name belongs to the MIDI controls, even if nothing had to be sent; false leaves
// the change to the caller.
bool TessaroRack16StateController::HandleMidiChange(const std::string& name, float value)
{
    // Also takes names such as MidiMixCtlChannelsPerBank, which have no underscore and are then
    // passed over by ApplyMixCtlEditors.
    if (name.find("MidiMixCtl") != std::string::npos) {
        ApplyMixCtlEditors(name);
        return true;
    }
    if (name.find("MidiLearn_") != std::string::npos) {
        const std::string target = name.substr(name.find("MidiLearn_") + std::string("MidiLearn_").size());
        const int section = CodeIn(kSections, target);
        // Pressing MidiLearn_STRIP2_PAN gives 256 + 2 * 16 + 1 = 0x121. Releasing it gives 0x021:
        // the same target without the active bit.
        const int learn = static_cast<int>(value) * 256 + section * 16 + CodeIn(ControlsOf(section), target);
        if (learn != static_cast<int>(ValueOf(Param("MidiLearn")))) {
            // Armed before sending, because SendMidiLearn decodes the word at once and would
            // otherwise show this button again.
            mRecentlyMoved.Arm(Param(name).mId);
            SendMidiLearn(learn);
        }
        return true;
    }
    if (name.find("MidiLearnEnable") != std::string::npos) {
        // Switching learn off clears the whole word and with it the lit button. Switching it on
        // sends nothing by itself; the word goes out when a control's button is pressed.
        if (value == 0.0f) {
            mRecentlyMoved.Arm(Param(name).mId);
            SendMidiLearn(0);
        }
        return true;
    }
    return false;
}

void TessaroRack16StateController::ApplyMixCtlEditors(const std::string& name)
{
    // The first group takes letters only, so the name splits at its first underscore:
    // MidiMixCtlChannel_STRIPFADER_3 gives the suffix STRIPFADER_3, with its own underscore
    // intact.
    static const std::regex editor("MidiMixCtl([a-zA-Z]+)_(.+)");
    std::smatch match;
    if (!std::regex_match(name, match, editor))
        return;
    const std::string suffix = match[2].str();
    const auto scaled = [this](const std::string& editorName) {
        const USBParameter& p = Param(editorName);
        return static_cast<unsigned>(p.GetScaledValue(ValueOf(p)));
    };
    const unsigned channel = scaled("MidiMixCtlChannel_" + suffix);
    const unsigned type = scaled("MidiMixCtlType_" + suffix);
    const unsigned value = scaled("MidiMixCtlValue_" + suffix);
    USBParameter& target = Param(kAssignmentPrefix + suffix);
    const int packed = Pack(static_cast<int>(type), static_cast<int>(channel), static_cast<int>(value));
    // A channel or value out of range is dropped, not clamped: channel 16 would set a bit above
    // the channel field and read back as 0. An unchanged word is not sent again.
    if (channel > 15 || value > 127 || packed == static_cast<int>(ValueOf(target)))
        return;
    Show(target, static_cast<float>(packed));
    UpdateMixCtlWarnings(target.mId, packed, static_cast<int>(ValueOf(Param("MidiMixCtlChannelsPerBank"))),
                         false);
    BindingKinds<GlobalsBinding> globals{*this, mHandlers.globals};
    // The word is handed to Send directly, as the binding's own callback would take it from the
    // parameter, whose new value may not have arrived yet.
    for (GlobalsBinding* binding : mHandlers.globals.FindParamHandlers(target.mId))
        globals.Send(binding, static_cast<std::uint16_t>(packed));
}

// Compares the other assignments with the old and the new word of this one and changes the
// warnings that follow from the difference. The parameter perBank is the count that applies from
// now on; force is for a changed count, where the word itself stays the same.
void TessaroRack16StateController::UpdateMixCtlWarnings(std::int32_t id, int packed, int perBank, bool force)
{
    std::vector<std::pair<std::int32_t, float>> warnings;  // shown after the lock
    bool showGlobal = false;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        // An id not seen before is entered as 0, so a first report of 0 ends here unless forced.
        // The copy is needed because the entry is overwritten further down.
        const int old = mAssignments[id];
        if (packed == old && !force)
            return;
        const std::string name = Parameters().GetParam(id).mName;
        const float banks = ValueOf(Param("MidiMixCtlChannelsPerBank"));
        const int strip = StripOf(name);
        std::vector<std::int32_t> wasDuplicate;
        std::vector<std::int32_t> isDuplicate;
        for (const auto& [other, value] : mAssignments) {
            // Skipping the others of type 2 and 3 covers this assignment too, since equal words
            // have equal types.
            if (other == id || (value & 0xC000) >= kTypeOff)
                continue;
            const int otherStrip = StripOf(Parameters().GetParam(other).mName);
            // If the shown count differs from perBank, an old match counts only when both strips
            // lie within the shown one: with 4 still shown, strip 5 had no duplicate.
            if (value == old &&
                (banks == static_cast<float>(perBank) || (banks > otherStrip && banks > strip)))
                wasDuplicate.push_back(other);
            if (value == packed && otherStrip < perBank && strip < perBank)
                isDuplicate.push_back(other);
        }
        mAssignments[id] = packed;
        const auto warn = [this, &warnings](std::int32_t assignment, float on) {
            warnings.emplace_back(
                Param("MidiMixCtlWarning_" + SuffixOf(Parameters().GetParam(assignment).mName)).mId, on);
        };
        const std::size_t before = wasDuplicate.size();
        const std::size_t after = isDuplicate.size();
        if (before > after) {
            // The counter follows joins and departures rather than whole groups: three equal words
            // entered one after another bring it to 2, and moving two of them to unused words
            // brings it back to 0.
            mDuplicateGroups = std::max(mDuplicateGroups - 1, 0);
            if (isDuplicate.empty()) {
                // A single former partner is now alone and loses its warning. Two or more still
                // duplicate each other and keep theirs.
                if (before == 1)
                    warn(wasDuplicate[0], 0.0f);
                warn(id, 0.0f);
            } else if (after == 1) {
                // The new partner was alone until now and needs its warning; this assignment
                // already has one from its former group.
                warn(isDuplicate[0], 1.0f);
            }
        } else if (before < after) {
            ++mDuplicateGroups;
            // This assignment had no warning before, so it gets one together with all its new
            // partners.
            if (wasDuplicate.empty()) {
                for (std::int32_t other : isDuplicate)
                    warn(other, 1.0f);
                warn(id, 1.0f);
            } else if (before == 1) {
                // At least two new partners exist here, which already warn because of each other,
                // and this assignment's own warning stays on. Only the partner left behind
                // changes.
                warn(wasDuplicate[0], 0.0f);
            }
        } else if (!isDuplicate.empty()) {
            // As many partners as before, but perhaps others. In a forced check both lists can
            // hold the same one; its "off" is queued first, so the later "on" is what remains.
            if (before == 1)
                warn(wasDuplicate[0], 0.0f);
            for (std::int32_t other : isDuplicate)
                warn(other, 1.0f);
            warn(id, 1.0f);
        }
        showGlobal = mDuplicateGroups > 0;
    }
    for (const auto& [warning, on] : warnings)
        Show(Parameters().GetParam(warning), on);
    Show(Param("ShowMidiMixCtlWarning"), showGlobal ? 1.0f : 0.0f);
}

// Only the strips between the two counts enter or leave the bank: going from 4 to 6 checks strips
// 4 and 5. Equal counts check nothing.
void TessaroRack16StateController::RecheckStripWarnings(int oldPerBank, int newPerBank)
{
    constexpr int kStrips = 8;
    std::vector<std::pair<std::int32_t, int>> strips;  // checked after the lock
    {
        // The words are copied and the lock released before the checks, because
        // UpdateMixCtlWarnings takes the same mutex and would block on it.
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        for (const Named& control : kStripControls) {
            for (int n = std::min(oldPerBank, newPerBank);
                 n < std::max(oldPerBank, newPerBank) && n < kStrips; ++n) {
                const std::int32_t id =
                    Param(Numbered(std::string(kAssignmentPrefix) + "STRIP" + control.name + "_", n)).mId;
                strips.emplace_back(id, mAssignments[id]);
            }
        }
    }
    for (const auto& [id, packed] : strips)
        UpdateMixCtlWarnings(id, packed, newPerBank, true);
}

void TessaroRack16StateController::SendMidiLearn(int learn)
{
    USBParameter& parameter = Param("MidiLearn");
    Show(parameter, static_cast<float>(learn));
    if (const auto device = LockBulkDevice()) {
        std::uint16_t word = static_cast<std::uint16_t>(learn);
        device->SetParam(iMIDILEARN, 0, &word, VolatilesBinding::kStateId);
    }
    // HandleMidiChange arms the button or the enable switch and not this parameter, so after a
    // press the other buttons are still brought up to date here.
    if (!IsRecentlyMoved(parameter.mId))
        DecodeMidiLearn(learn);
}

// Brings the buttons in line with a learn word: 0x121 is active, section 2, control 1, so
// MidiLearn_STRIP2_PAN is lit and any other lit button goes out.
void TessaroRack16StateController::DecodeMidiLearn(int learn)
{
    const bool active = (learn & 0x100) != 0;
    const int control = learn & 15;
    const int section = (learn >> 4) & 15;
    const USBParameter* learned = nullptr;
    for (const Named& s : kSections) {
        for (const Named& c : ControlsOf(s.code)) {
            USBParameter& button = Param(std::string("MidiLearn_") + s.name + "_" + c.name);
            // A pair of codes that is in no table leaves learned null, and every lit button is
            // switched off.
            if (s.code == section && c.code == control)
                learned = &button;
            else if (ValueOf(button) == 1.0f)
                Show(button, 0.0f);
        }
    }
    const float on = active ? 1.0f : 0.0f;
    if (learned && ValueOf(*learned) != on && !IsRecentlyMoved(learned->mId))
        Show(*learned, on);
    const USBParameter& enable = Param("MidiLearnEnable");
    // The switch is only turned on here; an inactive word leaves it as it is.
    if (active && ValueOf(enable) != 1.0f && !IsRecentlyMoved(enable.mId))
        Show(enable, 1.0f);
}

}  // namespace Velmara::Tessaro::TsRack16
