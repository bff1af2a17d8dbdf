#!/usr/bin/env python3
"""Writes resources/devices/TS2/param.xml, the parameter description of the 0xE502 unit.

The unit's settings live in its state block, so they are described in the "internal" element with
their value lists and dB ranges; only the sample rate, the clock source and the two ASIO settings
have USB addresses. The model's parameter enumeration (146 names, in its order) comes first, then
the names its state controller uses beside it: the front-panel controls of the button test, the
control-center button, the firmware flags and the settings every model has; last, the firmware
update's state and the parameters only the views bind.
"""
import sys

from param_xml import Params, document, firmware_status, gui_parameters, usb_element, write_description

CLOCK_SOURCES = ("Internal", "External")
THREE_STATES = ("Off", "On", "Auto")
SOURCES = ("Mix", "Cue 1", "Cue 2")
TESTS = ("None", "Push Buttons", "White Backlights", "White LEDs", "Vu Meters", "Blue LEDs", "Red LEDs",
         "Green Backlights")
FRONT_PANEL = ("PHONES_1_SRC", "PHONES_1_MONO", "PHONES_2_MONO", "PHONES_2_SRC", "CH_1_INST", "CH_1_20DB",
               "CH_1_PHASE", "CH_1_48V", "TALKBACK", "SPEAKER_AB", "MAIN_MUTE", "MAIN_DIM", "MAIN_MONO",
               "MAIN_SRC", "CH_2_INST", "CH_2_20DB", "CH_2_PHASE", "CH_2_48V")

# What each choice of the import window brings back. The mixer (the inputs' solo, mute, pan,
# volume and links, the mix output and its assignment) and the power mode always come back. The
# unit takes its external clock from its digital input, so that input goes with the clock.
IMPORT_OPTIONS = {
    "audio": ("Channel ", "Phono/Line ", "Talkback ", "Phone ", "Master ", "Balance AB", "Volume Link",
              "Digital Out", "ADAT Enabled"),
    "clock": ("Digital In", "WordClock Load"),
}


def enumeration(p):
    inputs = range(1, 13)
    for i in inputs:
        p.switch(f"In {i} Solo")
    for i in inputs:
        p.switch(f"In {i} Mute")
    for i in inputs:
        p.pan(f"In {i} Pan")
    for i in inputs:
        p.level(f"In {i} Volume", -64, 12, 0)
    p.level("Master LEVEL A", -128, 0, -20)
    p.level("Master LEVEL B", -128, 0, -20)
    p.level("Level Mix Output", -64, 0, 0)
    p.level("Master DIM LEVEL", -30, -10, -20)
    p.level("Balance AB", -12, 12, 0)
    p.level("Phono/Line PREGAIN1", 0, 20, 0)
    p.level("Phono/Line PREGAIN2", 0, 20, 0)
    p.level("Talkback Gain", -64, 0, -20)
    for name in ("Talkback Speaker", "Talkback Phone1", "Talkback Phone2"):
        p.switch(name)
    # Whether the talkback button is held: the unit reports it and takes no write of it.
    p.switch("Talkback Active", exportableparam="false")
    for pair in ("1/2", "3/4", "5/6", "7/8", "9/10", "11/12"):
        p.switch(f"In {pair} Link")
    for channel in (1, 2):
        for name in ("PHANTOM", "MIC PHASE INVERT", "MIC PAD", "LINE PHASE INVERT", "LINE PAD", "LINE ON JACK"):
            p.switch(f"Channel {channel} {name}")
    for phone in (1, 2):
        p.choice(f"Phone {phone} SOURCE", SOURCES)
        p.switch(f"Phone {phone} MONO")
    for name in ("LINK", "PHONO", "INST", "PAD1", "PAD2"):
        p.switch(f"Phono/Line {name}")
    p.choice("Master SOURCE", SOURCES)
    p.switch("Master MONO")
    p.choice("Master DEST", ("A", "B"))
    p.switch("Master DIM")
    p.switch("Master MUTE")
    p.switch("Volume Link")
    p.choice("Power Mode", ("USB Bus", "Power Supply"))
    p.choice("ADAT Enabled", THREE_STATES)
    for target in ("MAIN", "CUE1", "CUE2"):
        p.switch(f"Assign Mix to {target}")
    p.choice("Digital In", ("Off", "S/PDIF Coaxial", "S/PDIF Optical", "ADAT"))
    p.choice("Digital Out", ("Off", "S/PDIF", "ADAT"))
    p.choice("Digital Out Routing", SOURCES)
    # "Clock Source" (101) is the clock parameter of the "usb" element.
    p.status("PLL Locked")
    p.switch("WordClock Load")
    # 104-107 repeat the names of 48, 49, 53 and 54.
    for name in ("Phone 2 TO SPEAKER B", "Phone 2 RE-AMPING", "Phone 2 GROUNDLIFT"):
        p.switch(name)
    for channel in (1, 2):
        p.choice(f"Detected Input {channel}", ("None", "Mic", "Jack"), exportableparam="false",
                 send_to_device="false")
    for name in ("Channel 1 MIC", "Channel 2 MIC", "Channel 1 LINE", "Channel 2 LINE", "Channel 1 INST",
                 "Channel 2 INST", "Nb ADAT Channels"):
        p.status(name)
    meters = [f"In {i} Vu" for i in range(1, 5)] + ["Talkback 1 Vu", "Talkback 2 Vu"]
    meters += [f"In {i} Vu" for i in range(5, 13)]
    meters += ["Out Left Vu", "Out Right Vu", "Mix Output Left Vu", "Mix Output Right Vu"]
    for name in meters:
        p.meter(name)
    p.text("Device Name", 14)
    p.text("Serial Number", 16, send_to_device="false")
    # "Sample Rate" (140) is the sample-rate parameter of the "usb" element.
    p.text("External Sample Rate", 16, send_to_device="false")
    p.choice("Current Test", TESTS, exportableparam="false")
    p.status("Test Buttons")
    p.switch("Diagnostic Failed", exportableparam="false")
    p.switch("Diagnostic Finished", exportableparam="false")


def controller(p):
    for name in FRONT_PANEL + ("OPEN_TSCC", "FW Version 1.1.1 or under", "IsInit", "ASIO Enabled",
                               "SetCurrentAsioDevice", "Currently Upgrading"):
        p.status(name)
    p.text("Firmware Version", 16, send_to_device="false")
    p.text("Minimum Firmware Version", 16, "1.0.0")


def gui(p):
    # The mixer shows each input as one half of a pair; "In n/n+1 Link" joins the halves.
    gui_parameters(p, [f"In {i}" for i in range(1, 13)], roles=("Select", "VuMeterEnabled", "Show"))
    for i in range(1, 13):
        p.channel_name(f"In {i}")


def description():
    p = Params(IMPORT_OPTIONS)
    for part in (enumeration, controller, firmware_status, gui):
        part(p)
    return document("gen_tessaro2_params.py", usb_element("0xE502", "TS2", 502, CLOCK_SOURCES, True), p)


def main():
    print(write_description("TS2", description()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
