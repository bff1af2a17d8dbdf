#!/usr/bin/env python3
"""Checks that every #include "..." of the project follows the allowed edges between libraries,
and draws the layers of those libraries.

The compiler already refuses an include of a library that a target does not link (each library
exports only its own include root); this check names the library edges the design allows, so a
new link that reaches up a layer fails here with the offending file and include.

Usage: check_layers.py <source root>                 checks the includes
       check_layers.py --picture                     prints the picture of the layers
       check_layers.py --check-picture <source root> checks the picture and the layer column of the
                                                     table in docs/architecture.md
       check_layers.py --write-picture <source root> writes them there
"""
import difflib
import os
import re
import sys
import tempfile

# The libraries: (folder, library, libraries it may include directly); the folder is a tuple where
# one library is built from several. A library may also include whatever those may include. A
# library's testing/ folder is <library>_testing; its *_test.cpp files are <library>_tests.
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
    ("jucevelmaralib/src/RootView", "rootview", ["uibuilder", "presetmanager", "windows", "glgraphics"]),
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
    # One library of two folders: the rich text layout builds into the small widgets.
    (("jucevelmaralib/src/widgets/smallwidgets", "jucevelmaralib/src/widgets/TextLayout"), "smallwidgets",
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
    ("tscc/src/gui/slotcheck", "tscc_slotcheck", ["declarativecore"]),
    ("tscc/src/gui/sliders", "tscc_sliders", ["sliders"]),
    ("tscc/src/gui", "tscc_gui",
     ["tscc_core", "tscc_mixers", "tscc_httpapi", "tscc_routing", "tscc_sliders", "uibuilder", "textboxes", "vumeters", "sliders", "tooltips", "buttons", "dialogs", "windows",
      "presetwidgets", "effects", "messagemanager", "comboboxes", "smallwidgets", "lists", "actions", "classicsliders", "accessibility",
      "samplememory", "rootview", "presetmanager", "widgetfamilies", "debugwindow", "tutorials", "sounddesign"]),
    ("tscc/src/Application", "tscc_app", ["tscc_gui", "dialogs"]),
    ("tscc/src/Application/onscreen", "tscc_app_onscreen", ["tscc_app"]),
    ("tscc", "TessaroCenter", ["tscc_app", "simulator"]),
    ("gallery/src/model", "gallery_model", ["declarativecore"]),
    ("gallery/src", "gallery", ["gallery_model", "widgetfamilies", "sliders", "preferences", "uibuilder",
                                 "userpresets", "presetdatabase", "presetmanager", "presetwidgets", "browser",
                                 "sounddesign", "soundstore", "tutorials", "livedisplays", "smalleditors", "midiwidgets", "textboxes",
                                 "keyboards", "tscc_platform", "tscc_sliders", "tscc_routing"]),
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
    "tscc_app": ["tscc_core_testing", "server_core_testing", "realpointer_testing"],
    "tscc_app_onscreen": ["tscc_core_testing", "simulator", "realpointer_testing"],
    "tscc_gui": ["tscc_core_testing", "realpointer_testing", "tscc_slotcheck"],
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


def folders_of(entry):
    """The folders of one entry of the table."""
    folder = entry[0]
    return (folder,) if isinstance(folder, str) else folder


def table_errors(libraries=LIBRARIES):
    """What makes a layer table ambiguous: a library or a folder given twice, an edge to no library."""
    errors, libraries_seen, folders_seen = [], set(), set()
    for entry in libraries:
        library = entry[1]
        if library in libraries_seen:
            errors.append(f"{library}: listed twice in the layer table (give its one entry every folder)")
        libraries_seen.add(library)
        for folder in folders_of(entry):
            if folder in folders_seen:
                errors.append(f"{folder}: the folder of two entries of the layer table")
            folders_seen.add(folder)
    for _, library, edges in libraries:
        for edge in edges:
            if edge.removesuffix("_testing") not in libraries_seen:
                errors.append(f"{library}: may include {edge}, which is no library of the layer table")
    return errors


def node_of(path):
    """The library node a file belongs to: <lib>, <lib>_testing or <lib>_tests."""
    best = None
    for entry in LIBRARIES:
        for folder in folders_of(entry):
            if path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best[0]):
                    best = (folder, entry[1])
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
    """The faults of the layer table, then every include outside the allowed edges."""
    reachable = allowed_nodes()
    found = table_errors()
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


def layers(libraries=LIBRARIES):
    """Each library's layer: 0 for a library that includes no other, else one above the highest
    library it may include (a library's test support stands on the library's layer)."""
    edges = {library: [edge.removesuffix("_testing") for edge in uses] for _, library, uses in libraries}
    found = {}

    def layer(library, below):
        if library in below:
            raise ValueError("the layer table has a cycle: " + " -> ".join(below + (library,)))
        if library not in found:
            found[library] = 1 + max((layer(edge, below + (library,)) for edge in edges[library]), default=-1)
        return found[library]

    for library in edges:
        layer(library, ())
    return found


PICTURE_WIDTH = 100
SHARED_MARK = "*"


def picture(libraries=LIBRARIES):
    """The layers top-down, one line per layer (wrapped at PICTURE_WIDTH), each library in the order
    of the table; a library built from several folders is marked and its folders named below."""
    levels = layers(libraries)
    shared = [entry for entry in libraries if len(folders_of(entry)) > 1]
    names = {}
    for _, library, _ in libraries:
        names.setdefault(levels[library], []).append(
            library + (SHARED_MARK if any(entry[1] == library for entry in shared) else ""))
    lines = ["layer | libraries, each on the lowest layer above every library it may include"]
    for level in sorted(names, reverse=True):
        line = f"{level:5} |"
        for name in names[level]:
            if len(line) + 2 + len(name) > PICTURE_WIDTH and not line.endswith("|"):
                lines.append(line)
                line = "      |"
            line += "  " + name
        lines.append(line)
    for folders, library, _ in shared:
        lines.append(f"{SHARED_MARK} {library}: one library of the folders")
        lines.extend("      " + folder for folder in folders)
    return "\n".join(lines) + "\n"


PICTURE_DOCUMENT = "docs/architecture.md"
PICTURE_START = "<!-- The layer picture, written by scripts/check_layers.py --write-picture . -->"
PICTURE_END = "<!-- End of the layer picture. -->"
TABLE_SECTION = "## Layers and libraries"
TABLE_ROW = re.compile(r"^\| (\d+) \| ([^|]*) \|")


def library_of_cell(cell, libraries):
    """The library of the first folder (or file of a folder) a table row names, if any."""
    by_folder = {folder: entry[1] for entry in libraries for folder in folders_of(entry)}
    for named in re.findall(r"`([^`]+)`", cell):
        named = named.rstrip("/")
        for candidate in (named, os.path.dirname(named)):
            if candidate in by_folder:
                return by_folder[candidate]
    return None


def with_picture(text, libraries=LIBRARIES):
    """The document with the picture between its markers and the layer column of the table of its
    section TABLE_SECTION made from the layer table."""
    start, end = text.find(PICTURE_START), text.find(PICTURE_END)
    if start < 0 or end < start:
        raise ValueError(f"no lines {PICTURE_START!r} ... {PICTURE_END!r} to hold the layer picture")
    text = text[:start] + PICTURE_START + "\n```text\n" + picture(libraries) + "```\n" + text[end:]
    levels = layers(libraries)
    lines, in_section = text.split("\n"), False
    for index, line in enumerate(lines):
        if line.startswith("## "):
            in_section = line == TABLE_SECTION
        match = TABLE_ROW.match(line) if in_section else None
        library = match and library_of_cell(match.group(2), libraries)
        if library:
            lines[index] = f"| {levels[library]} |" + line[match.end(1) + 2:]
    return "\n".join(lines)


def picture_differences(root, libraries=LIBRARIES):
    """Nothing when the document shows the table's layers, else what differs and how to mend it."""
    path = os.path.join(root, PICTURE_DOCUMENT)
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    try:
        wanted = with_picture(text, libraries)
    except ValueError as error:
        return [f"{PICTURE_DOCUMENT}: {error}"]
    if wanted == text:
        return []
    diff = difflib.unified_diff(text.split("\n"), wanted.split("\n"), PICTURE_DOCUMENT, "the layer table",
                                lineterm="", n=0)
    return [line[:200] for line in diff] + [
        f"{PICTURE_DOCUMENT}: the layer picture or the table's layer column differs from the layer table "
        "of scripts/check_layers.py; write them again with: python3 scripts/check_layers.py --write-picture ."]


def write_picture(root, libraries=LIBRARIES):
    """Writes the picture and the layer column into the document (atomically)."""
    path = os.path.join(root, PICTURE_DOCUMENT)
    with open(path, encoding="utf-8") as stream:
        text = with_picture(stream.read(), libraries)
    folder = os.path.dirname(path)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False) as stream:
        stream.write(text)
        temporary = stream.name
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def check_includes(root):
    found = violations(root)
    for message in found:
        print(message)
    if found:
        print(f"{len(found)} fault(s) of the layer table or includes outside its edges (scripts/check_layers.py)")
        return 1
    print("Every include follows the allowed library edges.")
    return 0


def check_picture(root):
    differences = picture_differences(root)
    for message in differences:
        print(message)
    if differences:
        return 1
    print(f"The layer picture of {PICTURE_DOCUMENT} shows the layer table.")
    return 0


def main(argv):
    arguments = argv[1:]
    if arguments == ["--picture"]:
        print(picture(), end="")
        return 0
    if len(arguments) == 2 and arguments[0] == "--check-picture":
        return check_picture(arguments[1])
    if len(arguments) == 2 and arguments[0] == "--write-picture":
        write_picture(arguments[1])
        return 0
    if len(arguments) == 1 and not arguments[0].startswith("--"):
        return check_includes(arguments[0])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
