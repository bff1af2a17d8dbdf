#!/usr/bin/env python3
"""Checks that every #include "..." of the project follows the allowed edges between libraries.

The compiler already refuses an include of a library that a target does not link (each library
exports only its own include root); this check names the library edges the design allows, so a
new link that reaches up a layer fails here with the offending file and include.

Usage: check_layers.py <source root>
"""
import os
import re
import sys

# The libraries bottom-up: (folder, library, libraries it may include directly). A library may also
# include whatever those may include. A library's testing/ folder is <library>_testing; its
# *_test.cpp files are <library>_tests.
LIBRARIES = [
    ("basictools", "basictools", []),
    ("localization/src", "localization", ["basictools"]),
    ("declarativecore", "declarativecore", ["localization"]),
    ("jucevelmaralib/src/imagefiles", "imagefiles", []),
    ("jucevelmaralib/src/Utils", "velmara_utils", []),
    ("jucevelmaralib/src/graphics", "graphics", ["declarativecore", "imagefiles", "velmara_utils"]),
    ("jucevelmaralib/src/DeclarativeUI", "declarativeui", ["declarativecore"]),
    ("jucevelmaralib/src/midi", "midi", ["declarativeui"]),
    ("jucevelmaralib/src/SmartComponent", "smartcomponent", ["declarativeui", "graphics"]),
    ("jucevelmaralib/src/graphics/opengl", "glgraphics", ["smartcomponent"]),
    ("jucevelmaralib/src/UIBuilder", "uibuilder", ["smartcomponent", "midi", "presetmanager"]),
    ("jucevelmaralib/src/graphics/effects", "effects", ["glgraphics", "uibuilder"]),
    ("jucevelmaralib/src/RealPointer", "realpointer", []),
    ("jucevelmaralib/src/widgets/sliders", "sliders", ["tooltips", "effects", "uibuilder"]),
    ("jucevelmaralib/src/RootView", "rootview", ["uibuilder", "windows", "glgraphics"]),
    ("jucevelmaralib/src/Preset", "presets", ["basictools", "ziptool", "declarativecore"]),
    ("jucevelmaralib/src/PresetDatabase", "presetdatabase", ["presets"]),
    ("jucevelmaralib/src/UserPresets", "userpresets", ["presetdatabase"]),
    ("jucevelmaralib/src/PresetWidgets", "presetwidgets",
     ["presetmanager", "presets", "userpresets", "presetdatabase_popups", "buttons", "textboxes", "smallwidgets", "accessibility",
      "comboboxes", "lists", "sliders", "smartcomponent", "uibuilder", "localpresetmanager", "rootview", "browser",
      "multicolumnbrowser", "tutorials", "sounddesign"]),
    ("jucevelmaralib/src/Browser", "browser",
     ["presets", "lists", "windows", "textboxes", "dialogs", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/MultiColumnBrowser", "multicolumnbrowser",
     ["browser", "lists", "windows", "buttons", "dialogs", "presetmanager", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/SoundStore", "soundstore",
     ["presetdatabase", "presetmanager", "presetwidgets", "lists", "textboxes", "buttons", "dialogs", "smartcomponent",
      "uibuilder", "windows"]),
    ("jucevelmaralib/src/windows", "windows", ["buttons", "glgraphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/Tooltips", "tooltips", ["glgraphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/MessageManager", "messagemanager", ["tooltips", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/Buttons", "buttons", ["tooltips", "effects", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/dialogs", "dialogs", ["buttons", "smartcomponent", "uibuilder", "windows"]),
    ("jucevelmaralib/src/PresetDatabasePopups", "presetdatabase_popups", ["presetdatabase", "dialogs"]),
    ("jucevelmaralib/src/widgets/TextBoxes", "textboxes", ["dialogs", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/VuMeters", "vumeters", ["buttons", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/comboboxes", "comboboxes", ["buttons", "tooltips", "windows", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/accessibility", "accessibility", ["smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/TextLayout", "smallwidgets",
     ["buttons", "classicsliders", "comboboxes", "presets", "sliders", "smartcomponent", "uibuilder", "windows"]),
    ("jucevelmaralib/src/widgets/smallwidgets", "smallwidgets",
     ["buttons", "classicsliders", "comboboxes", "dialogs", "presets", "sliders", "smartcomponent", "uibuilder", "windows"]),
    ("jucevelmaralib/src/widgets/lists", "lists", ["glgraphics", "buttons", "windows", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/classicsliders", "classicsliders", ["sliders", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/PresetManager", "presetmanager", ["presets", "declarativecore"]),
    ("jucevelmaralib/src/actions/LocalPresetManager", "localpresetmanager", ["presetmanager", "smartcomponent"]),
    ("jucevelmaralib/src/actions", "actions",
     ["buttons", "classicsliders", "comboboxes", "envelopeeditors", "samplewidgets", "smalleditors", "lists", "uibuilder",
      "smartcomponent", "windows", "localpresetmanager", "dialogs"]),
    ("jucevelmaralib/src/samplememory", "samplememory", ["dialogs", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/SampleWidgets", "samplewidgets",
     ["samplememory", "lists", "buttons", "presets", "presetmanager", "glgraphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/SampleBrowser", "samplebrowser",
     ["lists", "buttons", "dialogs", "smallwidgets", "textboxes", "windows", "presets", "presetmanager",
      "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/EnvelopeEditors", "envelopeeditors",
     ["buttons", "classicsliders", "sliders", "glgraphics", "presetmanager", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/legacy", "legacywidgets",
     ["shapescreens", "envelopeeditors", "dialogs", "buttons", "presets", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/LiveDisplays", "livedisplays",
     ["glgraphics", "envelopeeditors", "windows", "tooltips", "smartcomponent", "uibuilder", "velmara_utils"]),
    ("jucevelmaralib/src/widgets/ShapeScreens", "shapescreens",
     ["envelopeeditors", "classicsliders", "sliders", "glgraphics", "effects", "graphics", "smartcomponent",
      "uibuilder"]),
    ("jucevelmaralib/src/widgets/SmallEditors", "smalleditors",
     ["tooltips", "classicsliders", "sliders", "buttons", "comboboxes", "lists", "windows", "dialogs", "textboxes", "localpresetmanager",
      "presetmanager", "glgraphics", "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/midi/widgets", "midiwidgets",
     ["midi", "lists", "textboxes", "classicsliders", "dialogs", "smallwidgets", "buttons", "smartcomponent",
      "uibuilder", "presetmanager", "presets", "comboboxes"]),
    ("jucevelmaralib/src/widgets/Keyboard", "keyboards",
     ["classicsliders", "sliders", "buttons", "glgraphics", "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/PianoRoll", "pianorolls",
     ["lists", "classicsliders", "sliders", "glgraphics", "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/FreePianoRoll", "pianoroll", ["dialogs", "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/ModulationQuickEdit", "modulationquickedit",
     ["sliders", "classicsliders", "buttons", "lists", "glgraphics", "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/Modulation", "modulationwidgets",
     ["modulationquickedit", "pads", "smalleditors", "smallwidgets", "classicsliders", "sliders", "buttons", "glgraphics",
      "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/widgets/Pads", "pads",
     ["smalleditors", "classicsliders", "sliders", "buttons", "glgraphics", "graphics", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/Tutorials", "tutorials",
     ["actions", "presetmanager", "presets", "presetdatabase", "buttons", "textboxes", "dialogs", "comboboxes", "lists", "windows",
      "glgraphics", "graphics", "smallwidgets", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/sounddesign", "sounddesign",
     ["presetmanager", "presets", "buttons", "textboxes", "comboboxes", "lists", "dialogs", "windows", "smallwidgets",
      "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/debug", "debugwindow", ["buttons", "textboxes", "rootview", "presetmanager", "smartcomponent", "uibuilder"]),
    ("jucevelmaralib/src/WidgetFamilies", "widgetfamilies",
     ["effects", "windows", "tooltips", "messagemanager", "buttons", "dialogs", "textboxes", "vumeters",
      "presetwidgets", "browser", "multicolumnbrowser", "soundstore", "comboboxes", "smallwidgets", "lists", "actions", "classicsliders",
      "accessibility", "samplememory", "samplewidgets", "samplebrowser", "envelopeeditors", "legacywidgets", "livedisplays", "shapescreens", "smalleditors", "midiwidgets", "keyboards", "pianorolls", "pianoroll", "pads", "modulationquickedit", "modulationwidgets", "tutorials", "sliders", "uibuilder"]),
    ("ziptool/src", "ziptool", ["basictools"]),
    ("ziptool/src/poco", "ziptool_poco", ["ziptool"]),
    ("velmarausblib/src", "velmarausblib", ["basictools"]),
    ("simulator", "simulator", ["velmarausblib", "ipc"]),
    ("simulator/app", "TessaroSimBus", ["simulator"]),
    ("usbemulation", "usbemulation", ["simulator"]),
    ("usbemulation/app", "TessaroUsbEmulator", ["usbemulation"]),
    ("ipc", "ipc", ["velmarausblib"]),
    ("firmware_update", "firmware_update", ["velmarausblib", "ziptool_poco"]),
    ("UpdateManager/src", "updatemanager", ["basictools", "ziptool_poco"]),
    ("tscc/src/Controller/preferences", "preferences", ["basictools"]),
    ("tscc/src/Controller/params", "params", ["declarativecore", "velmarausblib"]),
    ("tscc/src/StateControllers", "statecontrollers", ["params", "velmarausblib"]),
    ("tscc/src/platform", "tscc_platform", ["ipc"]),
    ("tscc/src/Controller/core", "tscc_core",
     ["preferences", "statecontrollers", "ipc", "tscc_platform", "updatemanager", "firmware_update"]),
    ("tscc/src/gui/mixers", "tscc_mixers", ["uibuilder", "buttons", "vumeters", "glgraphics", "textboxes"]),
    ("tscc/src/gui/httpapi", "tscc_httpapi", ["textboxes", "uibuilder", "tscc_platform"]),
    ("tscc/src/gui/routing", "tscc_routing", ["params", "uibuilder", "buttons", "windows", "textboxes"]),
    ("tscc/src/gui", "tscc_gui",
     ["tscc_core", "tscc_mixers", "tscc_httpapi", "tscc_routing", "uibuilder", "textboxes", "vumeters", "sliders", "tooltips", "buttons", "dialogs", "windows",
      "presetwidgets", "effects", "messagemanager", "comboboxes", "smallwidgets", "lists", "actions", "classicsliders", "accessibility",
      "samplememory", "rootview", "presetmanager", "widgetfamilies", "debugwindow", "tutorials", "sounddesign"]),
    ("tscc/src/Application", "tscc_app", ["tscc_gui", "dialogs"]),
    ("tscc/src/Application/onscreen", "tscc_app_onscreen", ["tscc_app"]),
    ("tscc", "TessaroCenter", ["tscc_app", "simulator"]),
    ("gallery/src/model", "gallery_model", ["declarativecore"]),
    ("gallery/src", "gallery", ["gallery_model", "widgetfamilies", "sliders", "preferences", "uibuilder",
                                 "userpresets", "presetdatabase", "presetmanager", "presetwidgets", "browser",
                                 "sounddesign", "soundstore", "tutorials", "livedisplays", "smalleditors", "midiwidgets", "textboxes",
                                 "keyboards", "tscc_platform"]),
    ("gallery", "ToolkitGallery", ["gallery"]),
    ("server/api", "server_api", []),
    ("server/common", "server_common", []),
    ("server/src", "server_core", ["server_api", "server_common"]),
    ("server/exports", "server", ["server_core"]),
    ("httpapi/api", "httpweld_api", []),
    ("httpapi/src/framework", "httpweld_framework", ["server_api", "server_common"]),
    ("httpapi/src/service", "httpweld_service", ["httpweld_framework", "httpweld_api", "velmarausblib"]),
    ("httpapi/exports", "httpweld", ["httpweld_service"]),
    ("httpapi/host", "httpweld_host", ["httpweld_api", "velmarausblib"]),
    ("agent/src", "agent_core", ["tscc_core", "httpweld_host", "httpweld_api", "server_api", "ipc", "tscc_platform"]),
    ("agent/app", "TessaroAgent", ["agent_core", "simulator"]),
    ("updater/src", "updater_core", ["updatemanager"]),
    ("updater/app", "updater", ["updater_core"]),
    ("bench", "bench",
     ["tscc_core", "simulator", "smartcomponent", "usbemulation", "server_core_testing", "basictools_testing",
      "httpweld_service_testing", "presetdatabase", "presets_testing", "presetwidgets", "browser", "soundstore",
      "multicolumnbrowser", "multicolumnbrowser_testing", "dialogs_testing", "samplewidgets", "envelopeeditors",
      "envelopeeditors_testing", "samplebrowser", "samplebrowser_testing", "tooltips_testing", "livedisplays",
      "livedisplays_testing", "declarativecore_testing", "shapescreens", "uibuilder_testing", "smalleditors", "classicsliders", "midiwidgets", "pads", "pianorolls", "pianoroll",
      "actions", "smartcomponent_testing", "modulationquickedit", "modulationwidgets", "tutorials",
      "sounddesign", "sounddesign_testing"]),
    ("fuzz", "fuzz", ["declarativecore", "ipc", "imagefiles", "velmarausblib", "server_core", "httpweld_framework",
                       "params", "preferences", "presets", "ziptool", "simulator", "localization", "firmware_update",
                       "basictools_testing", "uibuilder", "declarativecore_testing", "effects", "sliders",
                       "classicsliders", "tscc_core", "agent_core", "presetdatabase", "userpresets", "envelopeeditors", "legacywidgets",
                       "pianoroll", "tutorials", "samplememory"]),
]

# Test support and tests may reach further than the library they serve: the simulated units stand
# in for hardware in the tests of the layers below them.
TEST_EDGES = {
    "velmarausblib": ["simulator_testing", "basictools_testing"],
    "simulator": ["velmarausblib_testing", "basictools_testing"],
    "usbemulation": ["velmarausblib_testing", "basictools_testing"],
    "firmware_update": ["simulator_testing", "velmarausblib_testing", "basictools_testing"],
    "updatemanager": ["basictools_testing"],
    "statecontrollers": ["simulator_testing", "velmarausblib_testing"],
    "tscc_core": ["statecontrollers_testing", "simulator_testing", "velmarausblib_testing",
                  "updatemanager_testing", "firmware_update_testing", "ipc_testing"],
    "tscc_app": ["tscc_core_testing", "server_core_testing"],
    "tscc_app_onscreen": ["tscc_core_testing", "simulator", "realpointer_testing"],
    "tscc_gui": ["tscc_core_testing", "realpointer_testing"],
    "tscc_routing": ["tscc_mixers_testing"],
    "smallwidgets": ["tooltips_testing"],
    "sliders": ["realpointer_testing"],
    "gallery": ["sliders_testing", "realpointer_testing"],
    "vumeters": ["realpointer_testing"],
    "textboxes": ["sliders_testing", "realpointer_testing"],
    "lists": ["tooltips_testing"],
    "samplememory": ["tooltips_testing"],
    "samplewidgets": ["tooltips_testing"],
    "samplebrowser": ["tooltips_testing"],
    "envelopeeditors": ["tooltips_testing"],
    "livedisplays": ["tooltips_testing"],
    "shapescreens": ["tooltips_testing"],
    "smalleditors": ["tooltips_testing"],
    "midiwidgets": ["tooltips_testing"],
    "keyboards": ["tooltips_testing"],
    "pianorolls": ["tooltips_testing"],
    "pianoroll": ["tooltips_testing"],
    "pads": ["smalleditors_testing", "tooltips_testing"],
    "presetwidgets": ["tooltips_testing"],
    "updater_core": ["updatemanager_testing", "basictools_testing"],
    "server": ["server_core_testing"],
    "httpweld_service": ["server_core_testing", "simulator_testing"],
    "httpweld_host": ["simulator_testing", "basictools_testing"],
    "agent_core": ["tscc_core_testing", "simulator_testing", "velmarausblib_testing", "basictools_testing", "ipc_testing",
                   "server_core_testing", "httpweld_service_testing"],
}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
SKIPPED_FOLDERS = {".git", "thirdparty", "resources", "docs", "scripts", "cmake"}


def node_of(path):
    """The library node a file belongs to: <lib>, <lib>_testing or <lib>_tests."""
    best = None
    for folder, library, _ in LIBRARIES:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, library)
    if best is None:
        return None
    folder, library = best
    rest = path[len(folder) + 1:]
    if rest.startswith("testing/"):
        return library + "_testing"
    if rest.endswith("_test.cpp"):
        return library + "_tests"
    return library


def allowed_nodes():
    """Every node with the nodes it may include: its own, its edges and theirs, transitively. Test
    support and tests may also use the test support of every library they may use."""
    direct = {library: set(edges) for _, library, edges in LIBRARIES}
    for _, library, _ in LIBRARIES:
        extra = TEST_EDGES.get(library, [])
        direct[library + "_testing"] = {library, *extra}
        direct[library + "_tests"] = {library + "_testing", *extra}

    def reach(node):
        result, pending = set(), [node]
        while pending:
            current = pending.pop()
            if current not in result:
                result.add(current)
                pending.extend(direct.get(current, ()))
        return result

    allowed = {}
    for node in direct:
        reachable = reach(node)
        if node.endswith(("_testing", "_tests")):
            reachable |= {n + "_testing" for n in reachable if n in direct}
        allowed[node] = reachable
    return allowed


def project_sources(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative.split(os.sep)[0] in SKIPPED_FOLDERS or relative.startswith("build"):
            subfolders[:] = []
            continue
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")


def violations(root):
    reachable = allowed_nodes()
    found = []
    for path in sorted(project_sources(root)):
        source = node_of(path)
        if source is None:
            found.append(f"{path}: the file belongs to no library of the layer table")
            continue
        with open(os.path.join(root, path), encoding="utf-8") as stream:
            text = stream.read()
        for match in INCLUDE.finditer(text):
            included = match.group(1)
            target = node_of(included)
            if target is None or target in reachable.get(source, {source}):
                continue
            line = text.count("\n", 0, match.start()) + 1
            found.append(f"{path}:{line}: #include \"{included}\": {source} may not use {target}")
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = violations(argv[1])
    for message in found:
        print(message)
    if found:
        print(f"{len(found)} include(s) outside the allowed library edges (scripts/check_layers.py)")
        return 1
    print("Every include follows the allowed library edges.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
