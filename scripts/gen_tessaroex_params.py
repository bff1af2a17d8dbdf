#!/usr/bin/env python3
"""Writes resources/devices/TSOctavo/param.xml, the parameter description of the 0xE50E unit.

The unit's parameters live in its parameter image, so they are described in the "internal" element
with their value lists and dB ranges; only the sample rate, the clock source and the two ASIO
settings have USB addresses. The state controller reads a value bound to the image as a number when
its parameter has a data size of 4 and as text otherwise, so every numeric parameter carries
datasize 4 and "Device Name" 16. Channel types: Analog 1-8, ADAT 1-8, USB 1-8.
"""
import sys

from param_xml import Params, document, firmware_status, gui_parameters, usb_element, write_description

CHANNEL_TYPES = ("Analog", "ADAT", "USB")
STEREO_PAIRS = ("1-2", "3-4", "5-6", "7-8")
CLOCK_SOURCES = ("Internal", "ADAT", "Word Clock")
# Pair sources: the one-hot mask 1 << index selects the main mix, USB playback, or the inputs.
PAIR_SOURCES = ("Mixer", "USB", "Analog In", "ADAT In")
LOOPBACK_SOURCES = ("Off",) + PAIR_SOURCES

# What each choice of the import window brings back. The mixer (its channels and output level)
# and the device mode always come back.
IMPORT_OPTIONS = {
    "audio": ("Input ", "Speakers ", "Phones ", "Analog ", "ADAT ", "Loopback Source", "SMUX Mode"),
    "clock": ("Wordclock ",),
}


def controller_and_device(p):
    for name in ("IsInit", "Suspend Links", "Unsuspend Links", "ADAT On", "ASIO Enabled", "SetCurrentAsioDevice",
                 "Currently Upgrading"):
        p.status(name)
    p.choice("Device Mode", ("Mixer", "Converter", "Direct"))
    p.text("Device Name", 16)
    p.text("Firmware Version", 16)
    p.text("Minimum Firmware Version", 16, "1.0.0")
    for name in ("Wordclock Impedance", "Wordclock Thru", "SMUX Mode"):
        p.switch(name)


def inputs(p):
    for i in range(1, 9):
        p.status(f"Input {i} Mic")
        p.status(f"Input {i} Jack")
        if i <= 2:
            p.switch(f"Input {i} Inst")
        p.choice(f"Input {i} Type", ("None", "Mic", "Line", "Inst"), exportableparam="false", send_to_device="false")
        for name in ("Phantom", "Phase Invert", "PAD Line", "PAD Mic"):
            p.switch(f"Input {i} {name}")


def mixer(p):
    for kind in CHANNEL_TYPES:
        for i in range(1, 9):
            channel = f"Mixer {kind} {i}"
            p.level(f"{channel} Level", -64, 12, 0)
            p.pan(f"{channel} Pan")
            p.switch(f"{channel} Mute")
            p.switch(f"{channel} Solo")
            p.status(f"{channel} Peak")
            p.channel_name(channel)
            p.channel_group(channel)
            p.switch(f"{channel} Show", defaultvalnorm=1)
        for pair in range(1, 5):
            p.switch(f"Mixer {kind} {pair} Stereo Show")
    # Names of the unit's vocabulary that neither the unit nor the program gives a meaning: the unit has
    # no mute or solo of the mix, so no control shows them and no preset keeps them.
    p.switch("Mixer Output Mute", exportableparam="false", send_to_device="false")
    p.switch("Mixer Output Solo", exportableparam="false", send_to_device="false")
    p.level("Mixer Output Level", -64, 12, 0)


def monitoring_and_outputs(p):
    p.choice("Speakers Source", ("USB 1-2", "Mixer"))
    p.choice("Phones Source", ("USB 1-2", "Mixer", "Speakers"))
    p.switch("Speakers Mono")
    p.switch("Phones Mono")
    for i in range(1, 9):
        # Likewise: the unit has no gain of its outputs.
        p.level(f"Analog Output {i} Gain", -64, 0, 0, exportableparam="false", send_to_device="false")
    for pair in STEREO_PAIRS:
        p.choice(f"Analog {pair} Source", PAIR_SOURCES)
        p.choice(f"ADAT {pair} Source", PAIR_SOURCES)
    p.choice("Loopback Source", LOOPBACK_SOURCES)


def meters(p):
    for kind in CHANNEL_TYPES:
        for i in range(1, 9):
            p.meter(f"Input {kind} {i} Vu")
    for i in range(1, 9):
        p.meter(f"Analog Output {i} Vu")
        p.meter(f"ADAT Output {i} Vu")
    for name in ("Mixer Output Main Vu L", "Mixer Output Main Vu R", "Speakers Left Vu", "Speakers Right Vu",
                 "Phones Left Vu", "Phones Right Vu", "Loopback Left Vu", "Loopback Right Vu"):
        p.meter(name)


def gui(p):
    gui_parameters(p, [f"Mixer {kind} {i}" for kind in CHANNEL_TYPES for i in range(1, 9)])


def description():
    p = Params(IMPORT_OPTIONS, datasize=4)
    for part in (controller_and_device, inputs, mixer, monitoring_and_outputs, meters, firmware_status, gui):
        part(p)
    return document("gen_tessaroex_params.py", usb_element("0xE50E", "TSOctavo", 510, CLOCK_SOURCES, True), p)


def main():
    print(write_description("TSOctavo", description()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
