#!/usr/bin/env python3
"""Writes resources/devices/TSRack16/param.xml, the parameter description of the 0xE520 unit, and
resources/preset/Factory/Default.bvp, the software mixer's factory preset at the defaults of its parameters.

The unit's parameters are fields of its four state records, so they are described in the "internal"
element. The value type decides how the state controller reaches a field: "bitfield" one bit of a
bit-packed field, any other type one word. Switches of word fields are therefore two-item lists.
Fields whose words are shown as they are (source and destination ids) are plain values.
"""
import os
import sys

from param_xml import Params, document, firmware_status, gui_only, gui_parameters, usb_element, write_description

CLOCK_SOURCES = ("Internal", "ADAT", "Word Clock")
OFF_ON = ("Off", "On")
MIX_LEVEL = (-128, 6, 0)
GAIN_LEVEL = (-16, 18, 0)
OUTPUT_LEVEL = (-128, 0, 0)



def numbered(prefix, count):
    return [f"{prefix}{n}" for n in range(1, count + 1)]


MIX_SOURCES = ["MainMixL", "MainMixR"] + numbered("AuxSend", 4)
SOURCES = MIX_SOURCES + numbered("Analog", 16) + numbered("ADAT", 16) + numbered("USB", 32)
DESTINATIONS = (["SpeakersL", "SpeakersR"] + numbered("Analog", 8) + ["PhonesL", "PhonesR"] + numbered("ADAT", 16)
                + numbered("USB", 32))
# The routing matrix's groups as the device view shows them: columns are sources, rows destinations.
SOURCE_GROUPS = (("Mix", MIX_SOURCES), ("Cue", ["CueL", "CueR"]), ("AnalogIn", numbered("Analog", 16)),
                 ("ADATIn", numbered("ADAT", 16)), ("USBIn", numbered("USB", 32)))
DESTINATION_GROUPS = (("Monitor", ["SpeakersL", "SpeakersR", "PhonesL", "PhonesR"]),
                      ("AnalogOut", numbered("Analog", 8)), ("ADATOut", numbered("ADAT", 16)),
                      ("USBOut", numbered("USB", 32)))
# The immersive channels' choices: no source or output first.
IMMERSIVE_DESTINATIONS = (["None", "SpeakersL", "SpeakersR"] + [f"Analog {n}" for n in range(1, 9)]
                          + [f"ADAT {n}" for n in range(1, 17)])
IMMERSIVE_SOURCES = (["None"] + [f"USB {n}" for n in range(1, 33)] + [f"Analog {n}" for n in range(1, 17)]
                     + [f"ADAT {n}" for n in range(1, 17)]
                     + ["Main Mix L", "Main Mix R", "Aux 1", "Aux 2", "Aux 3", "Aux 4"])
METERS = ([f"Input {n} Vu" for n in range(32)] + [f"Analog Output {n} Vu" for n in range(8)]
          + ["Speakers Left Vu", "Speakers Right Vu", "Phones Left Vu", "Phones Right Vu"]
          + [f"ADAT Output {n} Vu" for n in range(16)]
          + ["Mixer Output Main Vu L", "Mixer Output Main Vu R"] + [f"Mixer Aux Bus {n} Vu" for n in range(4)]
          + ["Mixer Output Cue Vu L", "Mixer Output Cue Vu R"] + [f"Input {n} Vu" for n in range(32, 64)]
          + ["Loopback Left Vu", "Loopback Right Vu"] + [f"Immersive Channel {n} Vu" for n in range(16)])

# What each choice of the import window brings back. The software mixer (the values of its
# presets) and the unit's own options (clip and peak meters, mute button, power cut, options) always
# come back. The DIN ports' MIDI clock is a MIDI setting.
IMPORT_OPTIONS = {
    "audio": ("ForceRearInput_", "ConsumerMode", "InstLineMode", "PhaseFront", "PhaseBack", "HpfFront", "HpfBack",
              "InputGain", "InputLink", "Act48V", "MonoSpeakers", "DimSpeakers", "DimVal", "AltSpk",
              "GroundLiftOutputs", "FrontOutputMode", "OutputGain_", "OutputLink_", "AdatOutputGain_",
              "MonitorLevelLock", "MonitorReferenceLevel", "MuteSpeakers", "TrimPhones", "LevelSpeakers",
              "MonitoringButtonMode", "ForceDoubleSmux", "OutputSourceSelection_", "Matrix_", "CueSelection",
              "CueModeEnabled", "Immersive", "ImDst", "BassManagementMixLevel"),
    "midi": ("Midi", "MIDIMIXCTL"),
    "clock": ("ClockSrcSelected", "ImpedanceWordClock", "PassThruWordClock"),
}


def numbers(count):
    return [str(n) for n in range(count)]


def raw(p, name, **extra):
    p.add(name, valtype="value", defaultvalnorm=0, datasize=4, **extra)


def reported(p, name):
    """A field the unit keeps up by itself (a measure, an activity, its preset bookkeeping, the learn
    handshake): shown, never exported to a device preset file, so an import never writes it back."""
    raw(p, name, exportableparam="false")


def controller(p):
    for name in ("IsInit", "ASIO Enabled", "SetCurrentAsioDevice", "Production Firmware"):
        p.status(name)
    p.text("Firmware Version", 16)
    p.text("Minimum Firmware Version", 16, "1.0.0")
    firmware_status(p)
    p.switch("Take Screenshot", exportableparam="false")
    p.choice("SampleRateGroup", ("44.1/48 kHz", "88.2/96 kHz", "176.4/192 kHz"), exportableparam="false",
             send_to_device="false")


# The kind of an input pair: a jack in use, else the kind the force bit of the record chooses (its top
# choice when set). The derived choices pair a kind with the link of the pair.
INPUT_TYPES = ("Jack", "Line", "Mic")
LINKED_TYPES = tuple(f"{kind}{link}" for kind in INPUT_TYPES for link in ("", " Linked"))


def derived_choice(p, name, texts):
    p.choice(name, texts, exportableparam="false", send_to_device="false")


def inputs(p):
    for i in range(4):
        p.choice(f"ForceRearInput_{i}", INPUT_TYPES, valtype="bitfield")
    for i in range(2):
        for name in ("ConsumerModeFrontMic", "ConsumerModeFrontLine", "InstLineMode", "PhaseFrontMic",
                     "PhaseFrontLine", "HpfFrontMic", "HpfFrontLine"):
            p.switch(f"{name}_{i}")
        for name in ("InputGainFrontMic", "InputGainComboFrontLine"):
            p.add(f"{name}_{i}", valtype="value", mapping="linear", mapping_min=0, mapping_max=60,
                  defaultvalmapped=0, unit="dB", datasize=4)
        p.level(f"InputGainMiniFrontLine_{i}", *GAIN_LEVEL)
    for i in range(16):
        p.switch(f"ConsumerModeBackLine_{i}")
        p.level(f"InputGainBackLine_{i}", *GAIN_LEVEL)
        p.switch(f"PhaseBackLine_{i}")
        p.switch(f"HpfBackLine_{i}")
    for i in range(2, 4):
        p.switch(f"ConsumerModeFrontLine_{i}")
        p.switch(f"PhaseFrontLine_{i}")
    p.choice("InputLinkFrontLine", OFF_ON)
    p.choice("InputLinkFrontMic", OFF_ON)
    for i in range(8):
        p.switch(f"InputLinkBack_{i}")
    for i in range(4):
        p.switch(f"Act48VFrontMic_{i}")
    reported(p, "DetectsStatus")
    for name in ("FrontInput0_Detect", "FrontInput1_Detect"):
        derived_choice(p, name, ("None", "Line", "Mic", "Line and Mic"))
    for name in ("OutReamp0_Detect", "OutReamp1_Detect", "FrontInput23_Detect"):
        p.status(name)
    derived_choice(p, "CurrentInputType_0", LINKED_TYPES)
    derived_choice(p, "CurrentInputType_1", LINKED_TYPES)
    derived_choice(p, "CurrentInputType_23", INPUT_TYPES)
    derived_choice(p, "CurrentInputLink_12", LINKED_TYPES + ("Not Linkable",))


class PresetMarked(Params):
    """The same parameter list, each parameter added through it marked as a value of the software-mixer
    presets (".bvp")."""

    def __init__(self, p):
        self.__dict__ = p.__dict__
        self.__dict__.setdefault("presets", [])

    def add(self, name, body="", **values):
        if name not in self.names:
            self.presets.append((name, values))
        super().add(name, body, savedinpreset="true", **values)


def normalised_default(values):
    if "defaultvalnorm" in values:
        return float(values["defaultvalnorm"])
    low, high = values["mapping_min"], values["mapping_max"]
    return (values["defaultvalmapped"] - low) / (high - low)


def default_mix_preset(p):
    """The factory mix preset "Default" that a reset of the software mixer loads: every preset
    parameter at its default, in the order of the description, as the control center writes one."""
    lines = ["PresetVersion: 1"]
    for name, values in p.presets:
        lines += [name, f"{normalised_default({**p.common, **values}):.7g}"]
    return "\n".join(lines) + "\n"


def mixer(p):
    p = PresetMarked(p)
    for i in range(64):
        for mix in ("MainMix", "CueMix"):
            p.switch(f"{mix}MuteChannel_{i}")
            p.switch(f"{mix}SoloChannel_{i}")
            p.level(f"{mix}LevelChannel_{i}", *MIX_LEVEL)
            p.add(f"{mix}PanChannel_{i}", valtype="value", mapping="linear", mapping_min=-100, mapping_max=100,
                  defaultvalmapped=0, datasize=4)
            p.switch(f"{mix}ChanShow_{i}", defaultvalnorm=1)
        for aux in range(1, 5):
            p.level(f"SendChannelAux{aux}_{i}", *MIX_LEVEL)
        for aux in range(1, 5):
            p.switch(f"MuteChannelAux{aux}_{i}")
    for i in range(32):
        p.switch(f"MainMixChanStereoShow_{i}")
        p.switch(f"CueMixChanStereoShow_{i}")
    p.level("MasterLevelMainMix", *MIX_LEVEL)
    p.level("MasterLevelCueMix", *MIX_LEVEL)
    for i in range(4):
        p.switch(f"LinkStereoAux_{i}")
        p.switch(f"PrePostChannelAux_{i}")
    for aux in range(1, 5):
        p.level(f"MasterLevelAux{aux}", *MIX_LEVEL)
    for i in range(4):
        p.switch(f"AuxBusMute_{i}")


def mixer_presets(p):
    """What the software mixer's preset toolbar shows and is asked: never sent to the unit."""
    p.text("SLS Preset Name", 32, "Default", send_to_device="false")
    p.status("SLS Preset Modified")
    p.switch("SLS Preset Factory", defaultvalnorm=1, exportableparam="false", send_to_device="false")
    p.status("SLS Preset Reset")


def monitoring_and_outputs(p):
    raw(p, "MonoSpeakers")
    raw(p, "DimSpeakers")
    p.choice("DimValSpeakers", ("-10 dB", "-20 dB", "-30 dB"))
    p.choice("DimValPhones", ("-10 dB", "-20 dB", "-30 dB"))
    p.choice("AltSpkEnable", OFF_ON)
    p.choice("AltSpkFeatureEnable", OFF_ON)
    p.level("AltSpkTrim", *GAIN_LEVEL)
    p.choice("AltSpkDest", ("Analog 3-4", "Analog 5-6", "Analog 7-8"))
    raw(p, "GroundLiftOutputs")
    p.choice("FrontOutputMode", ("Line", "Phones"))
    for i in range(8):
        p.level(f"OutputGain_{i}", *OUTPUT_LEVEL)
    for i in range(4):
        p.switch(f"OutputLink_{i}")
    for i in range(16):
        p.level(f"AdatOutputGain_{i}", *OUTPUT_LEVEL)
    raw(p, "MonitorLevelLock")
    p.level("MonitorReferenceLevel", -40, 0, -20)
    raw(p, "MuteSpeakers")
    p.level("TrimPhones", *GAIN_LEVEL)
    p.level("LevelSpeakers", *OUTPUT_LEVEL)


def routing(p):
    for d, destination in enumerate(DESTINATIONS):
        raw(p, f"OutputSourceSelection_{d}")
        for source in SOURCES:
            p.switch(f"Matrix_{destination}_{source}")
        p.switch(f"CueSelectionL_{d}")
        p.switch(f"CueSelectionR_{d}")
        p.switch(f"Matrix_{destination}_CueL")
        p.switch(f"Matrix_{destination}_CueR")
    raw(p, "CueModeEnabled")


def clock_and_midi(p):
    raw(p, "MidiPreferredMode")
    p.choice("MidiUsbHostCableNumberDiscrete", numbers(16))
    p.choice("MidiDinClockMode", ("Off", "Send", "Receive"))
    p.choice("MonitoringButtonMode", ("Speakers", "Phones"))
    p.choice("ImpedanceWordClock", ("High", "75 Ohm"))
    p.choice("ForceDoubleSmux", OFF_ON)
    p.choice("PassThruWordClock", OFF_ON)
    p.choice("ClockSrcSelected", CLOCK_SOURCES)
    reported(p, "MidiActivity")
    for k in range(5):
        p.choice(f"MidiSource_{k}", ("None", "DIN", "USB Host", "DIN and USB Host"))
    for s in range(16):
        p.switch(f"MidiSourceDinJack1_{s}")
        p.switch(f"MidiSourceUsbHostJack1_{s}")
    for port in ("UsbDevice", "UsbHost", "Din1", "Din2", "ClkSync", "TsRack16Mix"):
        p.status(f"MidiOutActivity_{port}")
    for port in ("UsbDevice", "UsbHost", "Din1", "TsRack16Mix"):
        p.status(f"MidiInActivity_{port}")
    for name in ("ClockFreqInternal", "ClockFreqADAT", "ClockFreqWCLK"):  # measured by the unit
        p.choice(name, ("44.1 kHz", "48.0 kHz", "88.2 kHz", "96.0 kHz", "176.4 kHz", "192.0 kHz"),
                 exportableparam="false")


STRIP_CONTROLS = ("FADER", "PAN", "MUTE", "SOLO", "AUX1", "AUX2", "AUX3", "AUX4")
MASTER_CONTROLS = ("FADER", "AUX1", "AUX2", "AUX3", "AUX4")
BANK_CONTROLS = ("INCRBANK", "DECRBANK")


def midi_mix_control(p):
    """The assignments of the mix controls to MIDI messages with their editors and warnings, the
    channels per bank, and the learn buttons."""
    suffixes = ([f"STRIP{control}_{n}" for n in range(8) for control in STRIP_CONTROLS]
                + [f"MASTER{control}" for control in MASTER_CONTROLS] + [f"CONFIG{control}" for control in BANK_CONTROLS])
    for suffix in suffixes:
        raw(p, f"MIDIMIXCTL{suffix}")
        for editor, top in (("Channel", 15), ("Type", 3), ("Value", 127)):
            p.add(f"MidiMixCtl{editor}_{suffix}", valtype="value", mapping="linear", mapping_min=0, mapping_max=top,
                  mapping_precision=0, defaultvalmapped=0, datasize=4, exportableparam="false")
        p.status(f"MidiMixCtlWarning_{suffix}")
    p.status("ShowMidiMixCtlWarning")
    p.status("MidiMixCtlEnabled")
    raw(p, "MidiMixCtlBankIndex")
    raw(p, "MidiMixCtlChannelsPerBank")
    p.choice("MidiMixCtlChannelsPerBankDiscrete", numbers(9)[1:])
    reported(p, "MidiLearn")
    p.switch("MidiLearnEnable", exportableparam="false")
    sections = [(f"STRIP{n}", STRIP_CONTROLS) for n in range(8)] + [("MASTER", MASTER_CONTROLS), ("CONFIG", BANK_CONTROLS)]
    for section, controls in sections:
        for control in controls:
            p.switch(f"MidiLearn_{section}_{control}", exportableparam="false")


def immersive(p):
    for i in range(6):
        raw(p, f"ImmersiveControls_{i}")
    for i in range(12):
        p.switch(f"ImmersiveGroupsControls_{i}")
    p.level("BassManagementMixLevel", *GAIN_LEVEL)
    p.choice("ImmersiveLfeCutoffFrequency", ("80 Hz", "100 Hz", "120 Hz"))
    p.add("ImmersiveAvDelay", valtype="level", mapping="linear", mapping_min=0, mapping_max=100, defaultvalmapped=0,
          unit="ms", datasize=4)
    for i in range(16):
        p.choice(f"ImmersiveChannelType_{i}", ("Off", "Speaker", "Sub"))
        # A preset holds the channel's output as its list position (the control) and the output's
        # source in the routing: the unit's field and the source shown beside it are not imported.
        raw(p, f"ImmersiveChannelDestination_{i}", exportableparam="false")
        p.choice(f"ImDst{i}", IMMERSIVE_DESTINATIONS)
        p.choice(f"ImSrc{i}", IMMERSIVE_SOURCES, exportableparam="false")
        p.level(f"ImmersiveChannelTrim_{i}", *GAIN_LEVEL)
        p.add(f"ImmersiveChannelDelay_{i}", valtype="level", mapping="linear", mapping_min=0, mapping_max=100,
              defaultvalmapped=0, unit="ms", datasize=4)
        # The delay as the distance sound travels in it (343 m/s).
        p.add(f"ImmersiveChannelDelayMeters_{i}", valtype="value", mapping="linear", mapping_min=0,
              mapping_max=34.3, defaultvalmapped=0, unit="m", datasize=4)
        p.choice(f"ImmersiveBassManagementMode_{i}", ("Off", "On"))
        p.add(f"ImmersiveBassManagementFrequency_{i}", valtype="value", mapping="linear", mapping_min=40,
              mapping_max=200, defaultvalmapped=80, unit="Hz", datasize=4)
    p.level("ImmersiveSpeakersLevelLimit", *OUTPUT_LEVEL)
    raw(p, "ImmersiveEnableReference")
    for i in range(16):
        p.switch(f"ImmersiveClippingStates_{i}", exportableparam="false")
        p.switch(f"ImmersiveChannelTest_{i}", exportableparam="false")
    p.level("ImmersiveSpeakersLevel", *OUTPUT_LEVEL)
    raw(p, "ImmersiveMuteSpeakers")


def device_and_globals(p):
    for i in range(102):
        p.switch(f"ClippingStates_{i}", exportableparam="false")
    p.text("DeviceName", 14)
    p.text("SerialNumber", 16)
    p.text("SN Edit Text", 16)
    reported(p, "CurrentPreset")
    reported(p, "PresetHasChanged")
    for n in range(1, 9):
        p.text(f"PresetName{n}", 12)
    p.text("CurrentPresetName", 12)
    # The store and recall buttons of the slots: each run has consecutive ids.
    for n in range(1, 9):
        p.switch(f"Save{n}", exportableparam="false")
    p.switch("SaveCurrent", exportableparam="false")
    for n in range(0, 9):
        p.switch(f"Load{n}", exportableparam="false")
    p.choice("ClippingReset", ("Manual", "1 s", "3 s", "Hold"))
    p.choice("PeakmeterOrangeThreshold", ("-6 dB", "-3 dB", "-1 dB"))
    raw(p, "MuteButtonMode")
    raw(p, "AfterPowerCut")
    for i in range(16):
        p.switch(f"DeviceOptions_{i}")


def names(p):
    for n in range(1, 17):
        for kind in ("AnalogInName", "ADATInName", "ADATOutName", "ImmersiveChannelName"):
            p.text(f"{kind}{n}", 12)
    for n in range(1, 13):
        p.text(f"AnalogOutName{n}", 12)


def meters(p):
    for name in METERS:
        p.meter(name)


def matrix_group_cells(p):
    """The routing matrix's cells of collapsed groups: a destination or source group crossing an entry or
    another group. They only show whether any connection lies under them."""
    for destination_group, destinations in DESTINATION_GROUPS:
        for source_group, sources in SOURCE_GROUPS:
            names = ([f"Matrix_{destination}_{source_group}" for destination in destinations]
                     + [f"Matrix_{destination_group}_{source}" for source in sources]
                     + [f"Matrix_{destination_group}_{source_group}"])
            for name in names:
                gui_only(p, name, valtype="bitfield", defaultvalnorm=0)


def view_only(p):
    """What only the device view binds: the mixer strips' selection and meter switches, the skin, the
    device preset file buttons and the matrix group cells."""
    channels = [(mix, i) for mix in ("MainMix", "CueMix") for i in range(64)]
    gui_parameters(p, channels, named=lambda channel, role: f"{channel[0]}{role}_{channel[1]}")
    matrix_group_cells(p)


def parameters():
    p = Params(IMPORT_OPTIONS, datasize=4)
    # The view's own parameters come last, so that adding them keeps the identifiers of the others.
    for part in (controller, inputs, mixer, monitoring_and_outputs, routing, clock_and_midi, midi_mix_control, immersive,
                 device_and_globals, names, meters, mixer_presets, view_only):
        part(p)
    return p


def write_default_mix_preset(text):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "resources", "preset", "Factory", "Default.bvp")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(temporary, target)
    return target


def main():
    p = parameters()
    print(write_description("TSRack16", document("gen_tsrack16_params.py",
                                                 usb_element("0xE520", "TSRack16", 520, CLOCK_SOURCES, True), p)))
    print(write_default_mix_preset(default_mix_preset(p)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
