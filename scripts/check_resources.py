#!/usr/bin/python3
"""Checks the control center's GUI files against the rest of the resources tree.

For "resources/gui_base.xml", every "resources/devices/<model>/gui.xml" and every page that
"resources/gallery/Pages.xml" lists, with each skin of "resources/gui_xml/skins", after following
their includes, templates, loops and constants:
- every element is one the builders know (the names the C++ code registers, the builders' own
  structure elements, control elements and the children their parents read);
- every parameter an element binds is in that model's param.xml or in param_base.xml (a gallery
  page's: one its "gallery-page" element declares, or the gallery's own size and language);
- every image exists: one named with __SIZE__ in every image folder the resolutions name;
- every private-use glyph is in the icon font (or in Font Awesome where an element asks for it);
- every Tr{key} is in the dictionary of every language "BASE_Language" offers;
- fonts exist, the skins define the same colours, the resolution names equal the items of
  "BASE_Size" and every language has its "LANGUAGE_NAME_<code>" constant.
- every control a user works (a button, a combo box, an editable text box, a slider) binds a
  parameter, is named by an action of its file or is bound by the program's code by its title
  (not on a gallery page, whose widgets are shown on their own).
- of a model of ENFORCED, every parameter a user sets (one its param.xml does not mark
  send-to-device="false") is bound by a control of the model's view or listed with its reason in
  docs/unbound-parameters.md; every name listed there is still one a user sets that no control binds,
  and every name its "Left out of the view" lists is still one of the program's own that no control binds.
The builds themselves are checked by the C++ test that builds every shipped file (ShippedGui_test).

Usage: check_resources.py <source root>
Prints one line per fault and exits 1 when there is any.
       check_resources.py --unbound <source root>
Prints, per model, the parameters a user sets that no control binds, those of a name pattern in one line.
"""
import glob
import os
import re
import sys
import xml.parsers.expat

from fontTools.ttLib import TTFont

SKIN_CONSTANT = "__SKIN__"
# The parameters the gallery gives every page before the page's own.
GALLERY_PARAMETERS = {"GALLERY_Size", "GALLERY_Language"}
# The elements a user works; an editable "textbox" or "appended-textbox" is one too, and so is every slider view the code
# registers. (A mix tab is not among them: its own menu copies, pastes and resets its mix as a whole.)
CONTROLS = {"button", "buttoncontrolled", "ibutton", "combobox", "httpapiport-textbox", "matrixheadertextbox"}
# Actions a user works: a click on a group dispatcher's node component sets the node's group parameter.
ACTION_CONTROLS = {"group_dispatcher"}
SLIDER_VIEW = re.compile(r'SLIDER_VIEW\(\w+,\s*"([^"]+)"\)')
# Controls the code binds by their place rather than by a title written in it.
BOUND_BY_PLACE = [re.compile(r".+ Buttons [1-3]"),  # a popup's buttons, by the suffix " Buttons <n>"
                  re.compile(r".+ Checkbox"),  # a popup's check box, by the suffix " Checkbox"
                  re.compile(r"Preset Row"),  # the mixer toolbar copies its list's first button per preset
                  re.compile(r".+_(LoadAs|SaveAs)")]  # a preset component's buttons open its dropdowns
CPP_STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
IMAGE_EXTENSIONS = (".png", ".jpg", ".jpeg", ".gif", ".svg", ".astr")
CONTROL_ELEMENTS = {"if", "elseif", "else", "for", "with", "message", "attribute"}
# The older repetition: an element with "replace" or "group" children, or an "array", repeats its children.
ALIAS_ELEMENTS = {"replace", "group"}
# Children a parent element reads itself: their own names are not elements of the builders.
PARENT_READ = {"multiple_params", "params", "graphics", "content", "signals", "point", "submenu",
               "input-submenu", "output-submenu", "lookandfeel", "item-constants", "project-save-popup",
               "zone", "magnet-values", "val", "append", "controller", "default", "src", "dest", "item", "items", "drawable",
               "line", "drawable-image", "skin", "subskin", "optionalcolor", "optionalclippingcolor"}
# Children that only one element reads, by that element.
# The tutorial widgets read one child per text style they format.
TUTO_TEXT_STYLES = {"title", "header", "body", "header2", "body2", "header3", "body3", "tips", "image", "maintitle",
                    "above-header"}
PARENT_READ_BY = {"mini_file_browser": {"folder", "separator", "save", "save_as", "delete", "open"},
                  "purchasablepacksfilter": {"item-graphics"}, "multibandeq": {"band"},
                  "tuto_text_display": TUTO_TEXT_STYLES, "tuto-list": TUTO_TEXT_STYLES}
STRUCTURE = {"components", "xmlfile_component", "component"}
ACTION_STRUCTURE = {"actions", "connect", "multi_connect", "accessibilitylayer"}
# The models whose parameters a user sets must each be bound by a control of the model's view, or be listed with
# the reason in UNBOUND_DOCS.
ENFORCED = {"TS2", "TSLoft", "TSOctavo", "TSRack16"}
UNBOUND_DOCS = "docs/unbound-parameters.md"
# The heading, within a model's section of UNBOUND_DOCS, of the program's own parameters whose controls the view
# leaves out on purpose.
LEFT_OUT_HEADING = "Left out of the view"
NUMBER = re.compile(r"\d+")
PLACEHOLDERS = "nmkjpq"
PRIVATE_USE = re.compile("[\ue000-\uf8ff]")
TRANSLATION = re.compile(r"^Tr\{(.*)\}$")
CONSTANT_REFERENCE = re.compile(r"\$\{([^${}]*)\}")


class Node:
    def __init__(self, name, attributes, line):
        self.name = name
        self.attributes = attributes
        self.children = []
        self.line = line


def parse(path):
    """The root element; template instance names ("template:X") are plain names here."""
    parser = xml.parsers.expat.ParserCreate()
    stack = []
    root = []

    def start(name, attributes):
        node = Node(name, attributes, parser.CurrentLineNumber)
        (stack[-1].children if stack else root).append(node)
        stack.append(node)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda name: stack.pop()
    with open(path, "rb") as stream:
        parser.Parse(stream.read(), True)
    return root[0]


def first(node, name):
    return next((child for child in node.children if child.name == name), None)


def cpp_sources(root):
    """The texts of the program's C++ sources, tests left out."""
    texts = []
    for folder in ("jucevelmaralib/src", "tscc/src", "declarativecore", "gallery/src"):
        for path in glob.glob(os.path.join(root, folder, "**", "*.*"), recursive=True):
            if path.endswith((".cpp", ".h", ".inc")) and not path.endswith("_test.cpp") and "/testing/" not in path:
                with open(path, encoding="utf-8", errors="replace") as stream:
                    texts.append(stream.read())
    return texts


def registered_names(sources):
    """The element names the C++ code gives the builders' factories."""
    names = set()
    patterns = [re.compile(r'Register\(\s*"([^"]+)"'), SLIDER_VIEW,
                re.compile(r'elementName == "([^"]+)"'),
                re.compile(r'for \(const char\* name : \{([^}]*)\}\)\s*\n\s*factory\.Register')]
    for text in sources:
        for pattern in patterns:
            for match in pattern.finditer(text):
                names.update(re.findall(r'"([^"]+)"', match.group(0)) if match.group(0).startswith("for")
                              else [match.group(1)])
    return names


def code_strings(sources):
    """Every string literal of the C++ code: the titles it finds components by are among them."""
    return {string for text in sources for string in CPP_STRING.findall(text)}


def shared_component_names(root):
    """The element names of the "sharedcomponents" section, as the builder reads them."""
    with open(os.path.join(root, "jucevelmaralib/src/UIBuilder/UIBuilderShared.cpp"), encoding="utf-8") as stream:
        return set(re.findall(r'name == "([^"]+)"', stream.read()))


def parameter_names(path):
    return {node.attributes["name"] for node in walk(parse(path)) if node.name == "param" and "name" in node.attributes}


def settable_parameters(path):
    """The parameters a user sets: those the program sends to the unit. One with send-to-device="false" is the
    program's own (a meter, a status the unit reports, a value derived for a view, a view's own state)."""
    return {node.attributes["name"] for node in walk(parse(path)) if node.name == "param" and "name" in node.attributes
            and node.attributes.get("send-to-device", "true") not in ("0", "false")}


def walk(node):
    yield node
    for child in node.children:
        yield from walk(child)


def font_codes(path):
    return set(TTFont(path).getBestCmap())


def dictionary_keys(path):
    return {node.attributes["id"] for node in walk(parse(path)) if node.name == "trans-unit"}


def evaluate(expression, numbers):
    """A numeric expression over the numeric constants; None when it cannot be read."""
    text = re.sub(r"[A-Za-z_][A-Za-z0-9_]*", lambda m: repr(numbers[m.group(0)]) if m.group(0) in numbers
                  else m.group(0), expression)
    if re.search(r"[A-Za-z_]", text):
        return None
    try:
        return float(eval(text, {"__builtins__": {}}))  # noqa: S307 - digits and operators only
    except Exception:  # noqa: BLE001
        return None


class Context:
    """The constants, styles and templates in force while a file is walked."""

    def __init__(self):
        # The gallery defines GALLERY_FILES, its temporary file folder, before it builds a page.
        self.strings = {"PRODUCT_NAME": "TessaroCenter", "__LANGUAGE__": "en", "GALLERY_FILES": "/tmp/gallery-files"}
        self.numbers = {"__HOSTED__": 0.0, "__SIDEPANEL_ONLY__": 0.0, "SOUND_DESIGN_MODE": 0.0}
        self.styles = {}
        self.templates = {}
        self.resolutions = []

    def resolve(self, text):
        previous = None
        while previous != text:
            previous = text
            text = CONSTANT_REFERENCE.sub(lambda m: self.strings.get(m.group(1), m.group(0)), text)
        return text

    def scoped(self, strings, numbers):
        scope = Context()
        scope.strings = {**self.strings, **strings}
        scope.numbers = {**self.numbers, **numbers}
        scope.styles, scope.templates, scope.resolutions = self.styles, self.templates, self.resolutions
        return scope


class GuiCheck:
    """Walks one GUI file with one skin and collects the faults."""

    def __init__(self, checker, path, parameters, skin, standalone=False):
        self.checker = checker
        self.standalone = standalone  # a gallery page: controls need not bind anything
        self.path = path
        self.folders = [checker.resources, os.path.dirname(path)]
        self.parameters = parameters
        self.skin = skin
        self.context = Context()
        self.faults = []
        self.translation_keys = set()
        self.controls = []  # (title, where, line, element name) of the controls without a parameter
        self.named_by_actions = set()
        self.set_by_controls = set()  # the parameters the controls bind
        self.owners = []  # whether each element being walked is a control, the innermost last

    def fault(self, where, text):
        self.faults.append(f"{self.checker.describe(where)}: {text}")

    def find(self, relative):
        return next((os.path.join(folder, relative) for folder in self.folders
                     if os.path.exists(os.path.join(folder, relative))), None)

    def include(self, name, where):
        path = self.find(self.context.resolve(name))
        if path is None:
            self.fault(where, f"included file {name} not found")
            return None
        return parse(path), path

    def follow(self, element, where, *readers):
        """Reads the sections of the file an element includes: (section name, reader) pairs."""
        included = self.include(element.attributes.get("filename", ""), where)
        if included:
            for section, reader in readers:
                reader(first(included[0], section), included[1])

    def run(self):
        try:
            self.file(parse(self.path), self.path, main=True)
        except xml.parsers.expat.ExpatError as error:
            self.fault(self.path, f"not well-formed XML: {error}")
        for title, where, line, element in [] if self.standalone else self.controls:
            if (title not in self.named_by_actions and title not in self.checker.code_strings
                    and not any(pattern.fullmatch(title) for pattern in BOUND_BY_PLACE)):
                self.fault(where, f"line {line}: <{element}> \"{title}\" does nothing: no parameter, no action "
                                  "names it and the code does not bind it")
        return self.faults

    def file(self, root, where, main=False):
        self.constants(first(root, "constants"), where)
        self.look_and_feel(first(root, "lookandfeel"), where)
        if main and first(root, "resolutions") is not None:
            self.context.resolutions = [(node.attributes.get("name"), node.attributes.get("path", node.attributes.get("name")))
                                        for node in first(root, "resolutions").children]
        self.styles(first(root, "predefined-styles"), where)
        self.templates(first(root, "templates"), where)
        shared = first(root, "sharedcomponents")
        for element in shared.children if shared is not None else []:
            if element.name not in self.checker.shared:
                self.fault(where, f"line {element.line}: unknown shared component <{element.name}>")
            self.read_by_parent(element, {}, self.context, where)
        for section, actions in (("components", False), ("actions", True)):
            node = first(root, section)
            if node is not None:
                self.children(node, self.context, where, "actions" if actions else "components")

    def constants(self, node, where):
        for element in node.children if node is not None else []:
            name = element.attributes.get("name", "")
            if element.name == "xmlfile":
                self.follow(element, where, ("constants", self.constants), ("lookandfeel", self.look_and_feel))
            elif name == SKIN_CONSTANT:
                self.context.strings[name] = self.skin
            elif element.name == "string" and "value" in element.attributes:
                pieces = [element.attributes["value"]] + [a.attributes.get("value", "") for a in element.children]
                self.context.strings[name] = self.context.resolve(element.attributes.get("delimiter", ",").join(pieces))
            elif element.name == "double" and "value" in element.attributes:
                value = evaluate(self.context.resolve(element.attributes["value"]), self.context.numbers)
                if value is not None:
                    self.context.numbers[name] = value

    def look_and_feel(self, node, where):
        for element in node.children if node is not None else []:
            if element.name == "xmlfile":
                self.follow(element, where, ("lookandfeel", self.look_and_feel))
            elif element.name == "string" and element.attributes.get("name") == "popupmenu-font":
                self.font(self.context.resolve(element.attributes.get("value", "")), where)

    def styles(self, node, where):
        for element in node.children if node is not None else []:
            if element.name == "predef-xml-file":
                self.follow(element, where, ("constants", self.constants), ("predefined-styles", self.styles))
                continue
            title, _, base = element.attributes.get("title", "").partition(":")
            merged = dict(self.context.styles.get(base, {}))
            merged.update({k: v for k, v in element.attributes.items() if k != "title"})
            self.context.styles[title] = merged
            self.attributes(element.attributes, merged, self.context, where, element.line)

    def templates(self, node, where):
        for element in node.children if node is not None else []:
            if element.name == "template-xml-file":
                self.follow(element, where, ("constants", self.constants), ("templates", self.templates))
            elif element.name == "template":
                identifier, _, base = element.attributes.get("id", "").partition(":")
                if base:
                    body, declared, where = self.context.templates[base]
                    declared = [(n, t, element.attributes.get(n, d)) for n, t, d in declared]
                else:
                    body = element
                    declared = [(a.attributes.get("name"), a.attributes.get("type"), a.attributes.get("default", ""))
                                for a in element.children if a.name == "attribute"]
                self.context.templates[identifier] = (body, declared, where)

    def children(self, node, context, where, mode, style=None):
        for child, scope in self.alias_walk(node, context):
            self.element(child, scope, where, mode, style or {})

    def alias_walk(self, node, context):
        """The children of the node with the constants in force for each: once each, or, when the node has
        "replace" or "group" children, those of every group (the node, then its "group" children) once per
        value of its aliases."""
        if not any(child.name in ALIAS_ELEMENTS for child in node.children):
            for child in node.children:
                yield child, context
            return
        for group in [node] + [child for child in node.children if child.name == "group"]:
            for scope in self.alias_scopes(group, context):
                for child in group.children:
                    if child.name not in ALIAS_ELEMENTS:
                        yield child, scope

    def alias_scopes(self, group, context):
        """One scope per instance of the group's "replace" children (one without any)."""
        replaces = [child for child in group.children if child.name == "replace"]
        if not replaces:
            yield context
        for replace in replaces:
            first, last = (replace.attributes.get(key, "0") for key in ("from", "to"))
            counter = [self.alias_position(value, context) for value in (first, last)]
            if None in counter:
                self.fault(self.path, f"line {replace.line}: cannot read the range of <replace>")
                return
            step = 1 if counter[1] >= counter[0] else -1
            for position in range(counter[0], counter[1] + step, step):
                strings, numbers = {}, {}
                index = 1
                while "src" + ("" if index == 1 else str(index)) in replace.attributes:
                    suffix = "" if index == 1 else str(index)
                    start = replace.attributes.get("from" + suffix, "0")
                    offset = self.alias_position(start, context)
                    if offset is None:
                        break
                    value = offset + position - counter[0]
                    text = (chr(ord("A" if start.isupper() else "a") + value) if len(start) == 1 and start.isalpha()
                            else str(value))
                    strings[replace.attributes["src" + suffix]] = text
                    if not start.isalpha():
                        numbers[replace.attributes["src" + suffix]] = float(value)
                    index += 1
                yield context.scoped(strings, numbers)

    @staticmethod
    def alias_position(value, context):
        """A letter's distance from a, or the number the value evaluates to."""
        if len(value) == 1 and value.isalpha():
            return ord(value.lower()) - ord("a")
        number = evaluate(context.resolve(value), context.numbers)
        return None if number is None else int(number)

    def element(self, node, context, where, mode, style=None):
        """One child in a walk of mode "components", "actions" or "parent" (children a parent reads)."""
        name = node.name
        if name.startswith("template:"):
            self.instance(node, context, where, mode)
        elif name == "for":
            for scope in self.loop(node, context):
                self.children(node, scope, where, mode, style)
        elif name in ("if", "elseif"):
            value = evaluate(context.resolve(node.attributes.get("constant", "0")), context.numbers)
            if value is None or value == 1:
                self.children(node, context, where, mode, style)
        elif name == "else":
            self.children(node, context, where, mode, style)
        elif name == "with":
            self.children(node, self.with_scope(node, context), where, mode, style)
        elif name == "array":
            self.children(node, context, where, mode, style)
        elif name in CONTROL_ELEMENTS or name in ALIAS_ELEMENTS:
            return
        elif mode == "parent":
            self.read_by_parent(node, style or {}, context, where)
        elif name == "xmlfile_component":
            included = self.include(node.attributes.get("filename", ""), where)
            if included:
                self.file(included[0], included[1])
        else:
            self.widget(node, context, where, mode)

    def widget(self, node, context, where, mode):
        actions = mode == "actions"
        known = self.checker.elements
        if node.name not in known and node.name not in (ACTION_STRUCTURE if actions else STRUCTURE):
            self.fault(where, f"line {node.line}: unknown element <{node.name}>")
        style = context.styles.get(context.resolve(node.attributes.get("predefined-style", "")), {})
        control = node.name in ACTION_CONTROLS if actions else self.is_control(node, style, context)
        self.owners.append(control)
        self.attributes(node.attributes, style, context, where, node.line, control)
        if actions:
            self.named_by_actions.update(context.resolve(value) for value in node.attributes.values())
        elif not actions and control and context.resolve(node.attributes.get("param", "NO_PARAM")) == "NO_PARAM":
            self.controls.append((context.resolve(node.attributes.get("title", "")), where, node.line, node.name))
        if node.name == "routing-matrix":
            self.matrix_cells(node, style, context, where)
        if node.name == "mixer-tab-button":
            self.mix_patterns(node, context, where)
        else:
            for child, scope in self.alias_walk(node, context):
                read_by_parent = (child.name in PARENT_READ or child.name in PARENT_READ_BY.get(node.name, ())
                                  or (actions and node.name != "actions"))
                self.element(child, scope, where, "parent" if read_by_parent else mode, style)
        self.owners.pop()

    def is_control(self, node, style, context):
        editable = context.resolve(node.attributes.get("editable", style.get("editable", "0"))) in ("1", "true")
        return node.name in CONTROLS or node.name in self.checker.sliders or (node.name in ("textbox", "appended-textbox") and editable)

    def read_by_parent(self, node, style, context, where):
        self.named_by_actions.update(context.resolve(value) for value in node.attributes.values())
        self.attributes(node.attributes, style, context, where, node.line, bool(self.owners) and self.owners[-1])
        self.children(node, context, where, "parent", style)

    def attributes(self, attributes, style, context, where, line=0, control=False):
        """Checks the attributes of an element, a style or a child its parent reads; control: the parameter it
        binds is one a control binds."""
        font = context.resolve(attributes.get("text-font", attributes.get("icon-font", style.get("text-font", ""))))
        for key, raw in attributes.items():
            value = context.resolve(raw)
            if key == "param" and value != "NO_PARAM":
                self.parameter(value, where, line, control)
            if key in ("text-font", "icon-font", "center-text-font"):
                self.font(value, where)
            # The parameter block actions define BLOCK_IDX themselves while they read their patterns.
            if "${" in value.replace("${BLOCK_IDX}", "") and key not in ("title",):
                self.fault(where, f"line {line}: {key}=\"{raw}\" names an unknown constant")
                continue
            # "image-extension" is the ending the browser rows add to their image names, no image.
            if key != "image-extension" and value.lower().split("[")[0].endswith(IMAGE_EXTENSIONS):
                self.image(value, where, line)
            translated = TRANSLATION.match(value)
            if translated:
                self.translation_keys.add(translated.group(1))
            for glyph in PRIVATE_USE.findall(value):
                self.glyph(glyph, font, where, line)

    def mix_patterns(self, node, context, where):
        """A mix tab's parameter patterns, each with "#" standing for the tab's mix number."""
        index = evaluate(context.resolve(node.attributes.get("index", "-1")), context.numbers)
        for content in (c for c in node.children if c.name == "content"):
            for child in (c for c in content.children if c.name == "custom_multiple_params"):
                pattern = context.resolve(child.attributes.get("param", ""))
                if "#" not in pattern:
                    self.fault(where, f"line {child.line}: mix pattern \"{pattern}\" has no #")
                else:
                    self.parameter(pattern.replace("#", str(int(index)), 1), where, child.line)

    def matrix_cells(self, node, style, context, where):
        """The cells of a routing matrix, each a button over "Matrix_<destination>_<source>": every entry and
        group of the destinations crossing every entry and group of the sources."""
        def names(key):
            return routing_names(context.resolve(node.attributes.get(key, style.get(key, ""))))
        for destination in names("routing-dests"):
            for source in names("routing-sources"):
                self.parameter(f"Matrix_{destination}_{source}", where, node.line, True)

    def parameter(self, name, where, line, control=False):
        if "${" in name or name not in self.parameters:
            owner = "page's declared" if self.standalone else "model's"
            self.fault(where, f"line {line}: parameter \"{name}\" is not in the {owner} parameters")
        elif control:
            self.set_by_controls.add(name)

    def image(self, name, where, line):
        sizes = self.checker.size_folders if "__SIZE__" in name else [None]
        for size in sizes:
            relative = name.split("[")[0].replace("__SIZE__", size) if size else name.split("[")[0]
            stem, extension = os.path.splitext(relative)
            if not any(self.find(candidate) for candidate in (relative, stem + ".astr", stem + "1" + extension)):
                self.fault(where, f"line {line}: image {relative} not found")

    def glyph(self, glyph, font, where, line):
        fonts = self.checker.fonts
        codes = fonts["symbol"] if font and "fontawesome" in font else fonts["icons"]
        if ord(glyph) not in codes:
            self.fault(where, f"line {line}: glyph U+{ord(glyph):04X} is not in {font or 'the icon font'}")

    def font(self, name, where):
        if name and name.lower().endswith((".ttf", ".otf")) and not self.find(os.path.join("fonts", name)):
            self.fault(where, f"font {name} not found in fonts/")

    def instance(self, node, context, where, mode):
        identifier = node.name[len("template:"):]
        if identifier not in context.templates:
            self.fault(where, f"line {node.line}: unknown template {identifier}")
            return
        body, declared, definition = context.templates[identifier]
        scope = context.scoped({}, {})
        for name, kind, default in declared:
            value = scope.resolve(node.attributes.get(name, default))
            scope.strings[name] = value
            if kind in ("double", "index"):
                number = evaluate(value, scope.numbers)
                if number is not None:
                    scope.numbers[name] = number
                    scope.strings[name] = str(int(number)) if kind == "index" else value
        self.children(body, scope, f"{self.checker.describe(definition)} (template {identifier} used at line "
                      f"{node.line} of {self.checker.describe(where)})", mode)

    def loop(self, node, context):
        variables = []
        index = 1
        while True:
            suffix = "" if index == 1 else str(index)
            source = node.attributes.get("src" + suffix)
            if source is None:
                break
            listed = node.attributes.get("in" + suffix)
            if listed is not None:
                values = [v for v in context.resolve(listed).split(",")]
            else:
                low = evaluate(context.resolve(node.attributes.get("from" + suffix, "0")), context.numbers)
                high = evaluate(context.resolve(node.attributes.get("to" + suffix, "0")), context.numbers)
                step = evaluate(context.resolve(node.attributes.get("inc" + suffix, "1")), context.numbers) or 1
                inclusive = node.attributes.get("inclusive" + suffix, "1") not in ("0", "false")
                values = []
                if low is None or high is None:
                    self.fault(self.path, f"line {node.line}: cannot read the range of <for src=\"{source}\">")
                    return
                current = low
                while current < high or (inclusive and current == high):
                    values.append(current)
                    current += step
            variables.append((source, values))
            index += 1
        count = min((len(values) for _, values in variables), default=0)
        counter = node.attributes.get("index")
        if counter is not None:
            # The builder's counter of the values, from 1.
            variables.append((context.resolve(counter), [float(n) for n in range(1, count + 1)]))
        for position in range(count):
            strings, numbers = {}, {}
            for source, values in variables:
                value = values[position]
                if isinstance(value, float):
                    numbers[source] = value
                    strings[source] = str(int(value)) if value == int(value) else str(value)
                else:
                    strings[source] = value
            yield context.scoped(strings, numbers)

    def with_scope(self, node, context):
        strings, numbers = {}, {}
        index = 1
        while "src" + ("" if index == 1 else str(index)) in node.attributes:
            suffix = "" if index == 1 else str(index)
            name = node.attributes["src" + suffix]
            if "string" + suffix in node.attributes:
                strings[name] = context.resolve(node.attributes["string" + suffix])
            elif "double" + suffix in node.attributes:
                number = evaluate(context.resolve(node.attributes["double" + suffix]), context.numbers)
                if number is not None:
                    numbers[name] = number
                    strings[name] = str(int(number))
            index += 1
        return context.scoped(strings, numbers)


class Checker:
    def __init__(self, root):
        self.root = root
        self.resources = os.path.join(root, "resources")
        sources = cpp_sources(root)
        self.elements = registered_names(sources)
        self.sliders = {match for text in sources for match in SLIDER_VIEW.findall(text)}
        self.shared = shared_component_names(root)
        self.code_strings = code_strings(sources)
        self.fonts = {"icons": font_codes(os.path.join(self.resources, "fonts", "Velmara.ttf")),
                      "symbol": font_codes(os.path.join(self.resources, "fonts", "fontawesome-webfont.ttf"))}
        base = parse(os.path.join(self.resources, "param_base.xml"))
        self.base_parameters = {node.attributes["name"] for node in walk(base) if node.name == "param"}
        self.languages = items_of(base, "BASE_Language")
        resolutions = first(parse(os.path.join(self.resources, "gui_base.xml")), "resolutions")
        self.size_folders = sorted({node.attributes.get("path", node.attributes.get("name"))
                                    for node in (resolutions.children if resolutions is not None else [])}
                                   or {"100%"})
        self.sizes = items_of(base, "BASE_Size")
        self.skins = sorted(os.path.splitext(os.path.basename(path))[0]
                            for path in glob.glob(os.path.join(self.resources, "gui_xml", "skins", "*.xml")))

    def describe(self, where):
        """A file relative to the source root; other texts as they are."""
        return os.path.relpath(where, self.root) if os.path.isabs(where) else where

    def gui_files(self):
        """(file, parameters it may bind, whether it is a gallery page) of every GUI file."""
        yield os.path.join(self.resources, "gui_base.xml"), self.base_parameters, False
        for path in sorted(glob.glob(os.path.join(self.resources, "devices", "*", "gui.xml"))):
            model = parameter_names(os.path.join(os.path.dirname(path), "param.xml"))
            yield path, model | self.base_parameters, False
        for path in self.gallery_pages():
            if not os.path.exists(path):
                yield path, set(), True
                continue
            declared = first(parse(path), "gallery-page")
            names = {node.attributes.get("name") for node in (declared.children if declared else [])
                     if node.name == "param"}
            yield path, names | GALLERY_PARAMETERS, True

    def gallery_pages(self):
        listing = os.path.join(self.resources, "gallery", "Pages.xml")
        if not os.path.exists(listing):
            return []
        return [os.path.join(os.path.dirname(listing), node.attributes.get("file", ""))
                for node in parse(listing).children if node.name == "page"]

    def run(self):
        """The faults; fills self.unbound: per model, the parameters a user sets that no control binds."""
        faults = self.skin_faults()
        keys = set()
        self.unbound = {}
        self.own_unbound = {}  # per model, the program's own parameters (send-to-device="false") no control binds
        for path, parameters, standalone in self.gui_files():
            if not os.path.exists(path):
                faults.append(f"{self.describe(path)}: listed in gallery/Pages.xml but missing")
                continue
            bound = set()
            for skin in self.skins or ["Default"]:
                check = GuiCheck(self, path, parameters, skin, standalone)
                faults += check.run()
                keys |= check.translation_keys
                bound |= check.set_by_controls
                if path.endswith("gui_base.xml") and skin == self.skins[0]:
                    faults += self.base_faults(check.context)
            folder = os.path.dirname(path)
            if not path.endswith("gui_base.xml") and not standalone:
                description = os.path.join(folder, "param.xml")
                settable = settable_parameters(description)
                self.unbound[os.path.basename(folder)] = settable - bound
                self.own_unbound[os.path.basename(folder)] = parameter_names(description) - settable - bound
        faults += self.dictionary_faults(keys)
        docs = os.path.join(self.root, UNBOUND_DOCS)
        self.documented, left_out = documented(docs) if os.path.exists(docs) else ({}, {})
        faults += unbound_faults(self.unbound, self.documented)
        faults += left_out_faults(self.own_unbound, left_out)
        return sorted(set(faults))

    def skin_faults(self):
        colours = {}
        for skin in self.skins:
            root = parse(os.path.join(self.resources, "gui_xml", "skins", skin + ".xml"))
            constants = first(root, "constants")
            colours[skin] = {node.attributes.get("name") for node in (constants.children if constants else [])}
        faults = []
        for skin, names in colours.items():
            for other, other_names in colours.items():
                for missing in sorted(other_names - names):
                    faults.append(f"skin {skin} lacks the colour {missing} of skin {other}")
        return faults

    def base_faults(self, context):
        faults = []
        names = [name for name, _ in context.resolutions]
        if names != self.sizes:
            faults.append(f"gui_base.xml: resolutions {names} differ from the items of BASE_Size {self.sizes}")
        for code in self.languages:
            if "LANGUAGE_NAME_" + code not in context.strings:
                faults.append(f"gui_base.xml: no constant LANGUAGE_NAME_{code}")
        return faults

    def dictionary_faults(self, keys):
        faults = []
        for code in self.languages:
            path = os.path.join(self.resources, "localization", f"{code}-generated.xliff")
            if not os.path.exists(path):
                faults.append(f"no dictionary {os.path.relpath(path, self.root)} for language {code}")
                continue
            for key in sorted(keys - dictionary_keys(path)):
                faults.append(f"{os.path.relpath(path, self.root)}: no translation of \"{key}\"")
        return faults


def routing_names(text):
    """The group and entry names of a routing matrix's "Group:Entry,Entry;Group:..." text, split as the builder
    splits it: a piece without ":" names its group and its entries with the whole piece."""
    groups = [piece.partition(":") for piece in text.split(";") if piece]
    entries = [entry for group, colon, listed in groups for entry in (listed if colon else group).split(",") if entry]
    return [group for group, _, _ in groups] + entries


def compact(names):
    """The names in lines, those that differ only in their numbers in one line: the name with "<n>", "<m>", ...
    for each number that varies, the count and the values each takes ("Send<n>_<m> (8; n: 1-4, m: 0-1)")."""
    groups = {}
    for name in names:
        groups.setdefault(NUMBER.sub("#", name), []).append(name)
    lines = []
    for skeleton, members in sorted(groups.items()):
        if len(members) == 1:
            lines.append(members[0])
            continue
        slots = list(zip(*(map(int, NUMBER.findall(name)) for name in members)))
        pieces, ranges = skeleton.split("#"), []
        text = pieces[0]
        for values, piece in zip(slots, pieces[1:]):
            if len(set(values)) == 1:
                text += str(values[0]) + piece
            else:
                letter = PLACEHOLDERS[len(ranges)]
                ranges.append(f"{letter}: {runs(sorted(set(values)))}")
                text += f"<{letter}>" + piece
        lines.append(f"{text} ({len(members)}; {', '.join(ranges)})")
    return lines


def runs(values):
    """Sorted numbers as runs: "0-31, 68-99"."""
    spans = []
    for value in values:
        if spans and value == spans[-1][1] + 1:
            spans[-1][1] = value
        else:
            spans.append([value, value])
    return ", ".join(str(low) if low == high else f"{low}-{high}" for low, high in spans)


def documented(path):
    """Per model, the names and patterns the document gives a reason for: table rows
    "| `Name`, `Other<n>` | reason |" under "## <model>" (the parameters a user sets that no control binds), and
    those under its "### Left out of the view" (the program's own parameters whose controls the view left out);
    in a pattern "<letter>" stands for any number."""
    sections, left_out, model = {}, {}, None
    with open(path, encoding="utf-8") as stream:
        for line in stream:
            if line.startswith("## "):
                name = line[3:].strip()
                model = sections.setdefault(name, [])
                rows_of = {"unbound": model, "left out": left_out.setdefault(name, [])}
                continue
            if line.startswith("### ") and model is not None:
                model = rows_of["left out" if line[4:].strip() == LEFT_OUT_HEADING else "unbound"]
                continue
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if model is not None and line.startswith("|") and len(cells) >= 2 and cells[1]:
                for entry in re.findall(r"`([^`]+)`", cells[0]):
                    model.append((entry, re.compile(re.sub(r"<[a-z]>", r"\\d+", re.escape(entry)))))
    return sections, left_out


def split_documented(names, entries):
    """The names no entry matches, and those some entry matches."""
    matched = {name for name in names if any(pattern.fullmatch(name) for _, pattern in entries)}
    return set(names) - matched, matched


def unbound_faults(unbound, sections):
    """For each model of ENFORCED, a name no control binds that its section gives no reason for; for every
    model, an entry of its section that names no such parameter (the reason no longer holds)."""
    faults = []
    for model, names in sorted(unbound.items()):
        entries = sections.get(model, [])
        if model in ENFORCED:
            for name in sorted(split_documented(names, entries)[0]):
                faults.append(f"{model}: no control binds \"{name}\" and {UNBOUND_DOCS} gives no reason")
        for entry, pattern in entries:
            if not any(pattern.fullmatch(name) for name in names):
                faults.append(f"{UNBOUND_DOCS}: {model}'s \"{entry}\" names no parameter a user sets that no "
                              "control binds")
    return faults


def left_out_faults(own_unbound, left_out):
    """For every model, a row of its "Left out of the view" list that names none of its own parameters
    (send-to-device="false") without a control: the name is gone, is sent to the unit, or a control binds it again."""
    faults = []
    for model, entries in sorted(left_out.items()):
        names = own_unbound.get(model, set())
        for entry, pattern in entries:
            if not any(pattern.fullmatch(name) for name in names):
                faults.append(f"{UNBOUND_DOCS}: {model}'s \"{entry}\" left out of the view names no parameter of the "
                              "program's own that no control binds")
    return faults


def items_of(root, parameter):
    for node in walk(root):
        if node.name == "param" and node.attributes.get("name") == parameter:
            return [item.attributes.get("text") for item in node.children if item.name == "item"]
    return []


def main(argv):
    listing = argv[1:2] == ["--unbound"]
    if len(argv) != 2 + listing:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    checker = Checker(os.path.abspath(argv[-1]))
    faults = checker.run()
    if listing:
        for model, names in sorted(checker.unbound.items()):
            left, matched = split_documented(names, checker.documented.get(model, []))
            print(f"{model}: {len(names)} parameters a user sets that no control binds, {len(left)} of them "
                  f"not in {UNBOUND_DOCS}" + "".join(f"\n  {line}" for line in compact(left)))
            if matched:
                print(f"  with their reason in {UNBOUND_DOCS}:" + "".join(f"\n    {line}" for line in compact(matched)))
        return 0
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
