#!/usr/bin/env python3
"""Writes resources/devices/TSLoft/param.xml, the parameter description of the 0xE504 unit.

The unit's parameters are reached through its register image, so they are described in the
"internal" element with their value lists and dB ranges; only the sample rate, the clock source
and the two ASIO settings have USB addresses. Channel names number the channels within their
type: Analog 1-8, SPDIF 1-2, ADAT 1-8, USB 1-6. Run it again after editing the tables below.
"""
import sys

from param_xml import Params, document, firmware_status, gui_parameters, usb_element, write_description

MIXERS = (1, 2, 3)
CHANNEL_TYPES = (("Analog", 8), ("SPDIF", 2), ("ADAT", 8), ("USB", 6))
STEREO_PAIRS = ("1-2", "3-4", "5-6", "7-8")
CLOCK_SOURCES = ("Internal", "S/PDIF", "ADAT", "Word Clock")
MIXER_CHOICES = ("Mixer 1", "Mixer 2", "Mixer 3")
OUTPUT_SOURCES = MIXER_CHOICES + ("USB 1-2", "USB 3-4", "USB 5-6")

# What each choice of the import window brings back. The mixers (their channels and output
# levels) always come back.
IMPORT_OPTIONS = {
    "audio": ("Input ", "Analog Output ", "ADAT Output ", "SPDIF ", "Speakers ", "Phones ", "Output Ground Lift",
              "Talkback ", "Listen ", "Bluetooth Routing", "Loopback Source", "SMUX Mode", "Digital Coax Format"),
    "clock": ("Wordclock ",),
}


def controller_and_device(p):
    for name in ("IsInit", "Suspend Links", "Unsuspend Links", "Clock Locked", "Reset Clock Locked",
                 "PSU Connected", "ADAT Enabled", "Disable ADAT Buttons 5-8", "Hide ADAT Channels 5-8",
                 "SPDIF Enabled", "Outdated Firmware", "SettingsTab", "ASIO Enabled", "SetCurrentAsioDevice"):
        p.status(name)
    p.choice("Internal Clock Source", CLOCK_SOURCES, exportableparam="false", send_to_device="false")
    # The unit reports the mixer its first output plays; the tabs choose the one shown. Not a setting
    # a preset keeps.
    p.choice("Current Mixer", MIXER_CHOICES, exportableparam="false", send_to_device="false")
    # Names of the unit's vocabulary that no register the controller reads or writes holds (likewise
    # the word clock's thru below and the line pair's phono switch): no control shows them and no
    # preset keeps them.
    p.choice("Device Mode", ("Normal", "Standalone"), exportableparam="false", send_to_device="false")
    p.text("Device Name", 16)
    p.text("Firmware Version", 16)
    p.text("Minimum Firmware Version", 16, "1.0.0")
    for name in ("Wordclock Impedance", "Wordclock Thru", "SMUX Mode", "Digital Coax Format"):
        p.switch(name, **({"exportableparam": "false", "send_to_device": "false"} if name == "Wordclock Thru" else {}))
    p.choice("SPDIF Type", ("Coaxial", "Optical"))


def monitoring(p):
    p.switch("Speakers A/B Link")
    p.level("Talkback Level", -61, 0, -20)
    p.choice("Talkback Mode", ("Momentary", "Latched"))
    p.choice("Bluetooth Routing", ("Off", "Mixer 1", "Mixer 2", "Mixer 3"))
    p.choice("Listen Mode", ("Solo", "PFL"))
    p.choice("Loopback Source", ("Off", "Mixer 1", "Mixer 2", "Mixer 3"))
    # The unit reports whether talkback is on; it takes no write of it.
    p.status("Talkback State")
    p.level("Speakers Trim Level", -12, 12, 0)
    p.choice("Speakers Dim Level", ("-10 dB", "-20 dB"))
    for target in ("SPK", "Phones 1", "Phones 2", "ADAT 1-2"):
        p.switch(f"Talkback Routing {target}")
    for target in ("SPK", "Phones 1", "Phones 2"):
        p.switch(f"Listen PFL Routing {target}")
    p.choice("Listen Solo Routing", ("SPK", "Phones 1", "Phones 2"))
    p.period("State Polling Time", 200)
    p.period("Clock Polling Time", 1000)
    p.period("SampleRate Polling Time", 1000)
    p.period("VuMeter Polling Time", 100)
    p.period("Level Ignore Update Time", 1000)


def inputs(p):
    for i in range(1, 9):
        if i <= 4:
            p.status(f"Input {i} Mic")
            p.status(f"Input {i} Jack")
            p.switch(f"Input {i} Inst")
            p.choice(f"Input {i} Type", ("None", "Mic", "Line", "Inst"), exportableparam="false",
                     send_to_device="false")
            p.switch(f"Input {i} Phantom")
            p.switch(f"Input {i} Phase Invert Mic")
            p.choice(f"Input {i} Range Mic", ("0 dB", "Pad", "Boost"))
            p.status(f"Input {i} Detect")
            # "Input <i> Range Mic" writes the pad and boost; these names are not the controller's.
            p.status(f"Input {i} PAD Mic")
            p.status(f"Input {i} BOOST Mic")
        else:
            p.choice(f"Input {i} Type", ("Line", "Phono"), exportableparam="false", send_to_device="false")
            p.level(f"Input {i} Gain", 0, 24, 0)
            p.status(f"Input {i} Gain State")
        p.switch(f"Input {i} Phase Invert Line")
        p.switch(f"Input {i} Range Line")
    p.choice("Input 5/6 Commutation State", ("Line", "Phono", "Linked"))
    p.choice("Input 7/8 Commutation State", ("Line", "Phono"))
    p.switch("Input 5/6 Phono", exportableparam="false", send_to_device="false")
    for pair in ("5/6", "7/8"):
        p.switch(f"Input {pair} Link")
        p.status(f"Input {pair} PAD Visibility")
        p.status(f"Input {pair} Link State")


def channels(m, kind, count):
    return [f"Mixer {m} {kind} {i}" for i in range(1, count + 1)]


def mixers(p):
    for m in MIXERS:
        # Names of the unit's vocabulary that neither the unit nor the program gives a meaning: the unit
        # has no mute nor solo of a mix's output, so no control shows them and no preset keeps them.
        p.switch(f"Mixer {m} Output Mute", exportableparam="false", send_to_device="false")
        p.switch(f"Mixer {m} Output Solo", exportableparam="false", send_to_device="false")
        p.level(f"Mixer {m} Output Level", -61, 12, 0)
        for kind, count in CHANNEL_TYPES:
            for channel in channels(m, kind, count):
                p.level(f"{channel} Level", -127, 12, 0)
                p.add(f"{channel} Pan", valtype="value", defaultvalnorm=0.5)
                p.switch(f"{channel} Mute")
                p.switch(f"{channel} Solo")
                p.status(f"{channel} Peak")
                p.channel_name(channel)
                # Channel groups are the program's own: the unit has none, so the program keeps them
                # per unit in its preferences, as the names.
                p.channel_group(channel)
                p.add(f"{channel} Show", valtype="bitfield", defaultvalnorm=1)
            for i in range(1, (count + 1) // 2 + 1):
                if kind != "SPDIF" or i == 1:
                    p.switch(f"Mixer {m} {kind} {i} Stereo Show")


def outputs(p):
    for i in (1, 2, 3):
        p.choice(f"Analog Output {i} Source", OUTPUT_SOURCES)
        p.switch(f"Analog Output {i} Mono")
    p.switch("Analog Output 1 Mute")
    p.switch("Analog Output 1 Dim")
    p.switch("Speakers Switch")
    p.switch("Phones 2 To Speakers B")
    p.switch("Output Ground Lift Pref")
    for i in (1, 2):
        p.level(f"Analog Output {i} Level", -76, 0, -20)
        p.switch(f"Analog Output Aux {i} Reamp")
        p.level(f"Analog Output Aux {i} Level", -61, 12, 0)
        p.choice(f"Analog Output Aux {i} Source", OUTPUT_SOURCES)
    p.switch("Analog Output Aux Link")
    for pair in STEREO_PAIRS:
        p.choice(f"ADAT Output {pair} Source", OUTPUT_SOURCES)
    p.choice("SPDIF Output Source", OUTPUT_SOURCES)


def meters(p):
    for i in range(1, 9):
        p.meter(f"Input Analog {i} Vu")
    for name in ("Input SPDIF Vu L", "Input SPDIF Vu R", "Input SPDIF 1 Vu", "Input SPDIF 2 Vu"):
        p.meter(name)
    for i in range(1, 9):
        p.meter(f"Input ADAT {i} Vu")
    for i in range(1, 7):
        p.meter(f"Input USB {i} Vu")
    for m in MIXERS:
        p.meter(f"Mixer {m} Output Main Vu L")
        p.meter(f"Mixer {m} Output Main Vu R")
    for i in (1, 2, 3):
        p.meter(f"Analog Output {i} Vu L")
        p.meter(f"Analog Output {i} Vu R")
    for i in (1, 2):
        p.meter(f"Analog Output Aux {i} Vu")
        p.meter(f"SPDIF Output {i} Vu")
        p.meter(f"Loopback {i} Vu")
    for i in range(1, 9):
        p.meter(f"ADAT Output {i} Vu")
    p.meter("Talkback Vu")


def gui(p):
    every_channel = [name for m in MIXERS for kind, count in CHANNEL_TYPES for name in channels(m, kind, count)]
    gui_parameters(p, every_channel, copier=("Current Mixer", "Mixer Copy Target", MIXER_CHOICES))


def description():
    p = Params(IMPORT_OPTIONS)
    for part in (controller_and_device, firmware_status, monitoring, inputs, mixers, outputs, meters, gui):
        part(p)
    return document("gen_tessaro4_params.py", usb_element("0xE504", "TSLoft", 504, CLOCK_SOURCES, True), p)


def main():
    print(write_description("TSLoft", description()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
