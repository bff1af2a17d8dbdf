"""Writing the parameter description (param.xml) of a model: the parameter elements of its
"internal" element, with their value lists and dB ranges, and the file around them.

The generators of the models (scripts/gen_*_params.py) describe their parameters with Params and
write the file with write_description.
"""
import os
from xml.sax.saxutils import quoteattr

SAMPLE_RATES = (44100, 48000, 88200, 96000, 176400, 192000)
BUFFER_SIZES = ("Auto", "32", "64", "128", "256", "512", "1024", "2048")


def attrs(**values):
    return "".join(f" {key.replace('_', '-')}={quoteattr(str(value))}" for key, value in values.items())


def items(texts):
    return "".join(f'<item text={quoteattr(str(text))}/>' for text in texts)


# The choices of the import window of a device preset file ("Audio settings", "MIDI settings",
# "Clock settings"), each given as the name prefixes of the parameters it imports.
IMPORT_OPTIONS = ("audio", "midi", "clock")


def import_flag(options, name, values):
    """The attribute that puts an exported parameter under its import option, if it has one."""
    if values.get("exportableparam") == "false":
        return {}
    for option in IMPORT_OPTIONS:
        if name.startswith(tuple(options.get(option, ()))):
            return {f"optional_{option}_import": "true"}
    return {}


class Params:
    """Parameter elements in the order they are added; a name added twice is kept once. An
    exported parameter whose name starts with a prefix of import_options[option] gets that option's
    flag: an import skips it while the user leaves the option unticked."""

    def __init__(self, import_options=None, **common):
        self.lines = []
        self.names = set()
        self.common = common  # attributes every numeric parameter carries
        self.import_options = import_options or {}

    def add(self, name, body="", **values):
        if name in self.names:
            return
        self.names.add(name)
        values = dict(paramid="next", **values, **import_flag(self.import_options, name, values))
        if body:
            self.lines.append(f'    <param name={quoteattr(name)}{attrs(**values)}>{body}</param>')
        else:
            self.lines.append(f'    <param name={quoteattr(name)}{attrs(**values)}/>')

    def switch(self, name, **extra):
        self.add(name, **{"valtype": "bitfield", "defaultvalnorm": 0, **self.common, **extra})

    def status(self, name):
        self.switch(name, exportableparam="false", send_to_device="false")

    def choice(self, name, texts, **extra):
        self.add(name, items(texts), **{"valtype": "enum", "defaultvalnorm": 0, **self.common, **extra})

    def level(self, name, low, high, default, **extra):
        self.add(name, valtype="level", mapping="linear", mapping_min=low, mapping_max=high,
                 mapping_precision=1, defaultvalmapped=default, unit="dB", **self.common, **extra)

    def pan(self, name):
        self.add(name, valtype="value", defaultvalnorm=0.5, **self.common)

    def meter(self, name):
        self.add(name, valtype="value", defaultvalnorm=0, exportableparam="false", send_to_device="false",
                 **self.common)

    def text(self, name, size, default="", **extra):
        # "data-size" (with "data") makes the value raw text from the start, not a float.
        defaults = {"defaultval": default, "data": default} if default else {}
        self.add(name, valtype="string", data_size=size, exportableparam="false", **defaults, **extra)

    def channel_name(self, channel):
        """The name a user gives a mixer channel on its strip: the units keep none, so the program
        keeps it per unit in its preferences; device preset files leave it out."""
        self.text(f"{channel} Name", 16, send_to_device="false", savedindevicepref="true")

    def channel_group(self, channel):
        """The group a user puts a mixer channel in: the units keep none, so the program keeps it per unit
        in its preferences, as the names; device preset files carry it."""
        self.add(f"{channel} Group", valtype="value", mapping="linear", mapping_min=0, mapping_max=8,
                 defaultvalnorm=0, **self.common, send_to_device="false", savedindevicepref="true")

    def period(self, name, default_ms):
        self.add(name, valtype="value", mapping="linear", mapping_min=0, mapping_max=5000,
                 defaultvalmapped=default_ms, unit="ms", exportableparam="false", send_to_device="false")


SKINS = ("Default", "Light")
# The mixer-channel roles a model may lack, with their default: a strip starts unselected, its
# meters enabled and its halves shown.
GUI_CHANNEL_ROLES = {"Select": 0, "VuMeterEnabled": 1, "Show": 1}


def channel_role(channel, role):
    return f"{channel} {role}"


def gui_only(p, name, **values):
    """A parameter the application keeps for its views: never sent to the unit nor exported."""
    p.add(name, **values, exportableparam="false", send_to_device="false")


# The buttons of the device preset files: export, import (pick and check a file), start the import,
# load the factory preset.
PRESET_FILE_ACTIONS = ("Show Export", "Show Import", "LaunchImport", "Load Factory Preset")


def gui_parameters(p, channels, roles=("Select", "VuMeterEnabled"), named=channel_role, copier=None,
                   preset_files=True):
    """The parameters only the GUI binds, added after the model's own ones (a name the model has
    is kept as the model describes it):
    - for each software-mixer channel, the given roles of GUI_CHANNEL_ROLES, named by named(channel, role);
    - with copier=(current, target, mix names), the two mix choices a "mixer-copier" watches;
    - with preset_files, the actions of the device preset file buttons;
    - "Skin", the skin of the device view, kept per device."""
    for channel in channels:
        for role in roles:
            gui_only(p, named(channel, role), valtype="bitfield", defaultvalnorm=GUI_CHANNEL_ROLES[role])
    if copier is not None:
        current, target, mixes = copier
        for name in (current, target):
            gui_only(p, name, body=items(mixes), valtype="enum", defaultvalnorm=0)
    if preset_files:
        for name in PRESET_FILE_ACTIONS:
            gui_only(p, name, valtype="bitfield", defaultvalnorm=0)
    gui_only(p, "Skin", body=items(SKINS), valtype="enum", defaultvalnorm=0, savedindevicepref="true")


FIRMWARE_ACTIONS = ("Firmware Upgrade", "Firmware Upload", "Download Latest Firmware", "Upgrade Latest Firmware")


def firmware_status(p):
    """The parameters in which the firmware update flow shows its state."""
    p.text("Latest Firmware", 16)
    p.text("Last Shown Firmware Version", 16, savedindevicepref="true")
    p.text("Upgrade Status", 256)
    p.add("Upgrade Progress", valtype="value", defaultvalnorm=0, exportableparam="false", send_to_device="false")
    p.status("Currently Upgrading")


def usb_element(product_id, sku, velmara_id, clock_sources, firmware_actions=False):
    """The "usb" element: the sample rate and clock source of clock entity 40 (both go into device
    preset files, under the "Clock settings" import option), the two ASIO settings and, with firmware_actions, the action parameters of the firmware update (a DFU interface)."""
    clock_ids = ",".join(f"{i:X}" for i in range(1, len(clock_sources) + 1))
    return [
        f'  <usb vendor-id="0x7E55" product-id="{product_id}" sku="{sku}" velmara-product-id="{velmara_id}">',
        '    <interface interface-id="0" type="audio-control">',
        '      <entity entity-id="40">',
        f'        <param name="Sample Rate" type="sample-rate" exportableparam="true" optional-clock-import="true"'
        f' paramid="next" valtype="enum">{items(SAMPLE_RATES)}</param>',
        f'        <param name="Clock Source" type="clock" exportableparam="true" optional-clock-import="true"'
        f' clock-ids="{clock_ids}" paramid="next" valtype="enum">'
        f'{items(clock_sources)}</param>',
        "      </entity>",
        "    </interface>",
        '    <interface interface-id="6" type="ASIO">',
        f'      <param name="Buffer Size" entity-id="0" paramid="next" valtype="enum">{items(BUFFER_SIZES)}</param>',
        f'      <param name="ASIO Safe Mode" entity-id="1" paramid="next" valtype="enum">{items(("Off", "On"))}</param>',
        "    </interface>",
        *([
            '    <interface interface-id="2" type="DFU">',
            *(f'      <param name={quoteattr(name)} paramid="next" valtype="bitfield" defaultvalnorm="0"/>'
              for name in FIRMWARE_ACTIONS),
            "    </interface>",
        ] if firmware_actions else []),
        "  </usb>",
    ]


def document(generator, usb_lines, params):
    return "\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        f"<!-- Generated by scripts/{generator}: edit the script, not this file. -->",
        "<rootnode>",
        *usb_lines,
        "  <internal>",
        *params.lines,
        "  </internal>",
        "</rootnode>",
        "",
    ])


def write_description(folder, text):
    """Writes resources/devices/<folder>/param.xml atomically and returns its path."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "resources", "devices", folder, "param.xml")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, target)
    return target
