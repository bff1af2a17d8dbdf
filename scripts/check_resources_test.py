#!/usr/bin/python3
"""Tests of check_resources.py on a small resources tree of its own."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_resources  # noqa: E402

FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "fonts")

PARAM_BASE = """<rootnode><internal>
  <param name="BASE_Size"><item text="50%"/><item text="100%"/></param>
  <param name="BASE_Language"><item text="en"/><item text="fr"/></param>
</internal></rootnode>"""

GUI_BASE = """<rootnode syntax_version="2">
  <constants><string name="__SKIN__" value="Dark"/><xmlfile filename="gui_xml/skins/${__SKIN__}.xml"/>
    <string name="LANGUAGE_NAME_en" value="English"/><string name="LANGUAGE_NAME_fr" value="Français"/></constants>
  <resolutions><res name="50%" path="100%" w="1" h="1"/><res name="100%" path="200%" w="2" h="2"/></resolutions>
  <components w="10" h="10"><panel title="Device View" x="0" y="0" w="1" h="1"/></components>
</rootnode>"""

DEVICE_GUI = """<rootnode syntax_version="2">
  <templates><template id="Strip"><attribute name="CH" type="string"/><attribute name="IDX" type="index" default="0"/>
    <panel title="${CH} Fader" x="IDX" y="0" w="1" h="1" param="${CH} Level" bg-image="images/__SIZE__/cap.png"/>
  </template></templates>
  <components x="0" y="0" w="1" h="1">
    <for src="N" from="1" to="2"><template:Strip CH="In ${N}" IDX="N"/></for>
    <panel title="Caption" x="0" y="0" w="1" h="1" text="Tr{Hello}"/>
    <panel title="Icon" x="0" y="0" w="1" h="1" text="&#xE90E;"/>
    <button title="Linked" x="0" y="0" w="1" h="1"/><button title="Coded Button" x="0" y="0" w="1" h="1"/>
    <mixer-tab-button title="Tab" index="2"><content><custom_multiple_params param="In # Level"/></content></mixer-tab-button>
  </components>
  <actions><channel title="C"><multiple_params title="Level" param="In 1 Level"/></channel><connect src="Linked"/></actions>
</rootnode>"""


WIDGETS = """factory.Register("panel", Create);
factory.Register("button", Create);
factory.Register("mixer-tab-button", Create);
actions.Register("channel", Make);
view.Find("Coded Button");
"""


def dictionary(keys):
    units = "".join(f'<trans-unit id="{key}"><source>{key}</source><target>{key}</target></trans-unit>'
                    for key in keys)
    return f'<xliff version="1.2"><file><body>{units}</body></file></xliff>'


def valid_tree():
    """A tree the check accepts; each case below breaks one thing of it."""
    return {
        "jucevelmaralib/src/Widgets.cpp": WIDGETS,
        "jucevelmaralib/src/UIBuilder/UIBuilderShared.cpp": 'if (name == "messagemanager")\n',
        "resources/param_base.xml": PARAM_BASE,
        "resources/gui_base.xml": GUI_BASE,
        "resources/gui_xml/skins/Dark.xml": '<rootnode syntax_version="2"><constants><color name="BG" value="0"/>'
                                            "</constants></rootnode>",
        "resources/gui_xml/skins/Light.xml": '<rootnode syntax_version="2"><constants><color name="BG" value="1"/>'
                                             "</constants></rootnode>",
        "resources/devices/TS/param.xml": '<rootnode><param name="In 1 Level"/><param name="In 2 Level"/></rootnode>',
        "resources/devices/TS/gui.xml": DEVICE_GUI,
        "resources/images/100%/cap.png": "",
        "resources/images/200%/cap.png": "",
        "resources/localization/en-generated.xliff": dictionary(["Hello"]),
        "resources/localization/fr-generated.xliff": dictionary(["Hello"]),
    }


class ResourcesCheck(unittest.TestCase):
    def faults(self, changes):
        files = valid_tree()
        files.update(changes)
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                if text is None:
                    continue
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as stream:
                    stream.write(text)
            os.makedirs(os.path.join(root, "resources", "fonts"))
            for font in ("Velmara.ttf", "fontawesome-webfont.ttf"):
                shutil.copy(os.path.join(FONTS, font), os.path.join(root, "resources", "fonts", font))
            return check_resources.Checker(root).run()

    def test_the_valid_tree_passes(self):
        self.assertEqual(self.faults({}), [])

    def test_each_fault_is_named(self):
        cases = [
            ("unknown element", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace("<panel title=\"Caption\"",
                                                                                   "<pannel title=\"Caption\"")},
             "resources/devices/TS/gui.xml: line 7: unknown element <pannel>"),
            ("unknown action", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace("channel", "chanel")},
             "resources/devices/TS/gui.xml: line 12: unknown element <chanel>"),
            ("parameter of a loop value", {"resources/devices/TS/param.xml":
                                           '<rootnode><param name="In 1 Level"/></rootnode>'},
             'line 3: parameter "In 2 Level" is not in the model\'s parameters'),
            ("loop from zero", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace('from="1" to="2"',
                                                                                  'from="0" to="1"')},
             'line 3: parameter "In 0 Level" is not in the model\'s parameters'),
            ("loop counter", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace(
                '<panel title="Caption"',
                '<for src="X" in="a,b" index="K"><for src="M" from="K+1" to="K+1">'
                '<panel title="M${M}" x="0" y="0" w="1" h="1" param="In ${M} Level"/></for></for>'
                '<panel title="Caption"')},
             'parameter "In 3 Level" is not in the model\'s parameters'),
            ("image of one size folder", {"resources/images/200%/cap.png": None},
             "line 3: image images/200%/cap.png not found"),
            ("malformed file", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace("</actions>", "")},
             "resources/devices/TS/gui.xml: not well-formed XML: mismatched tag"),
            ("glyph", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace("&#xE90E;", "&#xE901;")},
             "resources/devices/TS/gui.xml: line 8: glyph U+E901 is not in the icon font"),
            ("translation", {"resources/localization/fr-generated.xliff": dictionary([])},
             'resources/localization/fr-generated.xliff: no translation of "Hello"'),
            ("dictionary", {"resources/localization/fr-generated.xliff": None},
             "no dictionary resources/localization/fr-generated.xliff for language fr"),
            ("size names", {"resources/param_base.xml": PARAM_BASE.replace("50%", "Small")},
             "gui_base.xml: resolutions ['50%', '100%'] differ from the items of BASE_Size ['Small', '100%']"),
            ("language name", {"resources/gui_base.xml": GUI_BASE.replace("LANGUAGE_NAME_fr", "LANGUAGE_fr")},
             "gui_base.xml: no constant LANGUAGE_NAME_fr"),
            ("control that does nothing", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace('src="Linked"',
                                                                                            'src="C"')},
             'line 9: <button> "Linked" does nothing: no parameter, no action names it'),
            ("control the code no longer binds", {"jucevelmaralib/src/Widgets.cpp": WIDGETS.replace("Coded", "Old")},
             'line 9: <button> "Coded Button" does nothing'),
            ("mix pattern of the tab's mix", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace('index="2"',
                                                                                                'index="3"')},
             'line 10: parameter "In 3 Level" is not in the model\'s parameters'),
            ("mix pattern without its mix", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace("In # Level",
                                                                                               "In 1 Level")},
             'line 10: mix pattern "In 1 Level" has no #'),
            ("skin colours", {"resources/gui_xml/skins/Light.xml": '<rootnode syntax_version="2"><constants/>'
                                                                  "</rootnode>"},
             "skin Light lacks the colour BG of skin Dark"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                found = self.faults(changes)
                self.assertTrue(any(expected in fault for fault in found), f"{expected!r} not in {found}")


if __name__ == "__main__":
    unittest.main()
