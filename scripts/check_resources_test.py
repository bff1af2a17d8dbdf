#!/usr/bin/python3
"""Tests of check_resources.py on a small resources tree of its own."""
import os
import shutil
import sys
import tempfile
import unittest
from unittest import mock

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
  <actions><channel title="C" block-start-param="In ${BLOCK_IDX} Level"><multiple_params title="Level" param="In 1 Level"/>
  </channel><connect src="Linked"/>
  <accessibilitylayer title="Keys"><smartcomponent title="Icon" name="Icon"/></accessibilitylayer></actions>
</rootnode>"""

# A gallery page: its widgets bind the parameters it declares, and a button may stand alone.
GALLERY_PAGE = """<rootnode syntax_version="2">
  <gallery-page title="Page" description="A page."><param name="Level"/></gallery-page>
  <components w="1" h="1"><button title="Alone" x="0" y="0" w="1" h="1"/>
    <panel title="Level Panel" x="0" y="0" w="1" h="1" param="Level"/>
    <panel title="Size Panel" x="0" y="0" w="1" h="1" param="GALLERY_Size"/></components>
</rootnode>"""


WIDGETS = """factory.Register("panel", Create);
factory.Register("smartcomponent", Create);
factory.Register("button", Create);
factory.Register("mixer-tab-button", Create);
factory.Register("buttoncontrolled", Create);
factory.Register("combobox", Create);
factory.Register("textbox", Create);
factory.Register("paramtext", Create);
factory.Register("routing-matrix", Create);
SLIDER_VIEW(SoftKnob, "softknob")
actions.Register("channel", Make);
factory.Register("group_dispatcher", Make);
view.Find("Coded Button");
"""

# A view whose controls (a group dispatcher's nodes among them) bind some of the model's parameters and whose
# displays, mix tab and action bind others.
BINDING_GUI = """<rootnode syntax_version="2">
  <templates><template id="Send"><attribute name="N" type="index"/>
    <buttoncontrolled title="Send ${N}" x="0" y="0" w="1" h="1" param="Send ${N}"/>
  </template></templates>
  <components x="0" y="0" w="1" h="1">
    <softknob title="Knob" x="0" y="0" w="1" h="1" param="Knob"/>
    <paramtext title="Knob Value" x="0" y="0" w="1" h="1" param="Shown"/>
    <for src="i" from="1" to="2"><template:Send N="i"/></for>
    <textbox title="Name Box" x="0" y="0" w="1" h="1" param="Name" editable="1"/>
    <buttoncontrolled title="Own Switch" x="0" y="0" w="1" h="1" param="Own Switch"/>
    <textbox title="Label Box" x="0" y="0" w="1" h="1" param="Label"/>
    <combobox title="Choice" x="0" y="0" w="1" h="1" param="Choice"><multiple_params param="Listed"/></combobox>
    <routing-matrix title="Matrix" x="0" y="0" w="1" h="1" routing-dests="Dst:D1" routing-sources="Src:S1"/>
    <mixer-tab-button title="Tab" index="1"><content><custom_multiple_params param="Mix # Level"/></content>
    </mixer-tab-button>
  </components>
  <actions><channel title="C"><multiple_params title="Level" param="Acted"/></channel>
    <group_dispatcher title="G"><node name="N" param="Grouped"><component name="Knob"/></node></group_dispatcher>
  </actions>
</rootnode>"""
BOUND = ("Knob", "Send 1", "Send 2", "Name", "Choice", "Listed", "Matrix_D1_S1", "Matrix_D1_Src", "Matrix_Dst_S1",
         "Matrix_Dst_Src", "Grouped")
UNBOUND = ("Shown", "Label", "Mix 1 Level", "Acted")
BINDING_PARAMS = ("<rootnode><internal>" + "".join(f'<param name="{name}"/>' for name in BOUND + UNBOUND)
                  + '<param name="Own" send-to-device="false"/><param name="Own Switch" send-to-device="false"/>'
                  + "</internal></rootnode>")
BINDING_TREE = {"resources/devices/TS/gui.xml": BINDING_GUI, "resources/devices/TS/param.xml": BINDING_PARAMS}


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
        "resources/gallery/Pages.xml": '<rootnode><page file="Page.xml"/></rootnode>',
        "resources/gallery/Page.xml": GALLERY_PAGE,
    }


def unbound_docs(rows):
    """The document with the rows in the model's section, followed by a section of another name whose row is not
    the model's."""
    return "# Unbound\n\n## TS\n\n" + rows + "\n## Other notes\n\n| a | b |\n|---|---|\n| `Acted` | not a model |\n"


class ResourcesCheck(unittest.TestCase):
    def faults(self, changes):
        return self.checked(changes)[0]

    def checked(self, changes):
        """The faults of the valid tree with the changes, and the checker that found them."""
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
            checker = check_resources.Checker(root)
            return checker.run(), checker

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
            ("array copy", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace(
                '<panel title="Caption"',
                '<array><replace src="R" from="2" to="3"/>'
                '<panel title="R${R}" x="0" y="0" w="1" h="1" param="In ${R} Level"/></array>'
                '<panel title="Caption"')},
             'parameter "In 3 Level" is not in the model\'s parameters'),
            ("with constant", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace(
                '<panel title="Caption"',
                '<with src="A" string="x" src2="W" string2="3"><panel title="W" x="0" y="0" w="1" h="1" '
                'param="In ${W} Level"/></with><panel title="Caption"')},
             'parameter "In 3 Level" is not in the model\'s parameters'),
            ("replace alias", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace(
                '<panel title="Caption"',
                '<panel title="Row" x="0" y="0" w="1" h="1"><replace src="N" from="1" to="2" src2="M" from2="2"/>'
                '<panel title="R${N}" x="0" y="0" w="1" h="1" param="In ${M} Level"/></panel><panel title="Caption"')},
             'parameter "In 3 Level" is not in the model\'s parameters'),
            ("array alias", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace(
                '<panel title="Caption"',
                '<array><group><replace src="N" from="C" to="B"/><panel title="R${N}" x="0" y="0" w="1" h="1" '
                'param="In ${N} Level"/></group></array><panel title="Caption"')},
             'parameter "In B Level" is not in the model\'s parameters'),
            ("unknown constant", {"resources/devices/TS/gui.xml": DEVICE_GUI.replace("${BLOCK_IDX}", "${BLOCK}")},
             'line 12: block-start-param="In ${BLOCK} Level" names an unknown constant'),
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
            ("parameter a gallery page does not declare",
             {"resources/gallery/Page.xml": GALLERY_PAGE.replace('param name="Level"', 'param name="Gain"')},
             'resources/gallery/Page.xml: line 4: parameter "Level" is not in the page\'s declared parameters'),
            ("listed gallery page", {"resources/gallery/Page.xml": None},
             "resources/gallery/Page.xml: listed in gallery/Pages.xml but missing"),
            ("skin colours", {"resources/gui_xml/skins/Light.xml": '<rootnode syntax_version="2"><constants/>'
                                                                  "</rootnode>"},
             "skin Light lacks the colour BG of skin Dark"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                found = self.faults(changes)
                self.assertTrue(any(expected in fault for fault in found), f"{expected!r} not in {found}")


    def test_the_parameters_no_control_binds_are_those_displays_mix_tabs_and_actions_bind(self):
        faults, checker = self.checked(BINDING_TREE)
        self.assertEqual(faults, [])
        self.assertEqual(checker.unbound, {"TS": set(UNBOUND)})

    def test_an_enforced_model_fails_on_a_name_without_its_reason(self):
        cases = [
            ("no document", None, [f'TS: no control binds "{name}"' for name in UNBOUND]),
            ("every name with its reason, patterns too",
             unbound_docs("| `Shown`, `Label` | shown only |\n| `Mix <n> Level` | a tab resets it |\n"
                          "| `Acted` | the channel sets it |\n"), []),
            ("a row without a reason", unbound_docs("| `Shown`, `Label`, `Mix <n> Level` | shown |\n| `Acted` | |\n"),
             ['TS: no control binds "Acted" and docs/unbound-parameters.md gives no reason']),
        ]
        for name, docs, expected in cases:
            with self.subTest(name), mock.patch.object(check_resources, "ENFORCED", {"TS"}):
                found = self.faults({**BINDING_TREE, check_resources.UNBOUND_DOCS: docs})
                self.assertEqual(len(found), len(expected), found)
                for text in expected:
                    self.assertTrue(any(text in fault for fault in found), f"{text!r} not in {found}")

    def test_a_listed_name_a_control_binds_fails_enforced_or_not(self):
        found = self.faults({**BINDING_TREE, check_resources.UNBOUND_DOCS: unbound_docs("| `Send <n>` | old |\n")})
        self.assertEqual(found, ["docs/unbound-parameters.md: TS's \"Send <n>\" names no parameter a user sets that "
                                 "no control binds"])

    def test_a_left_out_row_names_a_parameter_of_the_programs_own_that_no_control_binds(self):
        fault = "docs/unbound-parameters.md: TS's \"{}\" left out of the view names no parameter of the program's own"
        cases = [
            ("the program's own, without a control", "Own", []),
            ("sent to the unit", "Shown", [fault.format("Shown")]),
            ("bound by a control again", "Own Switch", [fault.format("Own Switch")]),
            ("gone from the description", "Gone", [fault.format("Gone")]),
        ]
        reasons = "| `Shown`, `Label` | shown |\n| `Mix <n> Level` | a tab |\n| `Acted` | an action |\n"
        for name, row, expected in cases:
            with self.subTest(name), mock.patch.object(check_resources, "ENFORCED", {"TS"}):
                docs = unbound_docs(reasons + "\n### Left out of the view\n\n| parameter | reason |\n|---|---|\n"
                                    f"| `{row}` | the unit holds none |\n")
                found = self.faults({**BINDING_TREE, check_resources.UNBOUND_DOCS: docs})
                self.assertEqual(len(found), len(expected), found)
                for text in expected:
                    self.assertTrue(any(text in fault for fault in found), f"{text!r} not in {found}")

    def test_names_that_differ_in_their_numbers_share_a_line(self):
        cases = [
            ("one name", ["Level"], ["Level"]),
            ("two numbers", ["Send1_0", "Send1_1", "Send2_0", "Send2_1"], ["Send<n>_<m> (4; n: 1-2, m: 0-1)"]),
            ("a number all share", ["Mix 1 In 1", "Mix 1 In 2"], ["Mix 1 In <n> (2; n: 1-2)"]),
            ("runs with gaps", ["Clip_0", "Clip_1", "Clip_5", "Other"], ["Clip_<n> (3; n: 0-1, 5)", "Other"]),
        ]
        for name, names, expected in cases:
            with self.subTest(name):
                self.assertEqual(check_resources.compact(names), expected)


if __name__ == "__main__":
    unittest.main()
