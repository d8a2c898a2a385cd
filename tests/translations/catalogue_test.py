#!/usr/bin/env python3
"""The built translation catalogues against the texts the program shows.

The program's texts are German source strings, looked up at run time under a
context: a class name, or one of the shared contexts of presets, operators and
progress titles. A text filed under another context than the one the code
asks for stays German in the English and French interface. So:

- the translation tool reads the sources as the build does and must find the
  context of every text itself (a class without its own context declared
  would get a guessed one);
- every text it finds has a finished English and French translation in the
  built catalogues (read back from the .qm files);
- the texts of progress windows and message boxes that are chosen at run time
  are marked where they are written, so that the tool finds them;
- the shipped presets' names, categories and search tags, which come from the
  preset files, are translated in the contexts "PPPreset" and
  "PPPresetCategory"; their categories also in the German catalogue, as they
  are English keys;
- every text the post-processing dock shows from the operator catalogue (the
  offered operators' names, control titles, end texts, tool tips and
  descriptions) is translated in the context "PPOperators.xml"; the tool tips
  and descriptions also in the German catalogue, as their sources are keys.
"""
import configparser
import glob
import os
import re
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE = os.environ["LUMETRA_SOURCE_DIR"]
BUILD = os.environ["LUMETRA_BUILD_DIR"]
LUPDATE = os.environ.get("LUMETRA_LUPDATE", "lupdate")
LCONVERT = os.environ.get("LUMETRA_LCONVERT", "lconvert")
SOURCE_FOLDERS = ["app", "colormodule", "config", "docks", "foundation", "model", "plugin", "raw", "tools"]
INTERFACE_LOCALES = ["en_GB", "en_US", "fr_FR"]


def messages(ts_path):
    """{(context, source): translation or None when unfinished or empty}."""
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = None
            if translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished"):
                text = translation.text or None
            found[(name, message.findtext("source"))] = text
    return found


LITERAL = r'"((?:[^"\\]|\\.)*)"'
# Texts the program's own boxes keep as they are: the crash and missing-installation boxes, which must
# show even when the catalogues are what is broken.
UNTRANSLATED = {"Critical Error", "Critical error", "A system error has occurred: %1."}

# The parts of French texts that are not prose, where a colon, semicolon, question or exclamation mark may
# follow a character: French prose puts a space before each of them.
FRENCH_NOT_PROSE = {
    "web addresses": r"\b[a-z]+://\S+",
    "HTML tags, their style rules and entities": r"<[^>]*>|&#?\w+;",
    "ratios and times such as 1:1, A:B and 12:30": r"\b(?:\d+|[A-Z]):(?:\d+|[A-Z])\b",
}

def without_comments(source):
    """The source with its comments blanked; string literals stay."""
    return re.sub(r'("(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\')|//[^\n]*|/\*.*?\*/',
                  lambda m: m.group(1) or re.sub(r"[^\n]", " ", m.group(0)), source, flags=re.S)


TOKENS = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|[()\[\]{},;]')


def brackets(source, start, end=None):
    """(token, position, depth after it) of each bracket, comma and semicolon from `start` on; string and
    character literals are stepped over."""
    depth = 0
    for m in TOKENS.finditer(source, start, len(source) if end is None else end):
        token = m.group(0)
        if token[0] in "\"'":
            continue
        depth += 1 if token in "([{" else -1 if token in ")]}" else 0
        yield token, m.start(), depth


def closing(source, start):
    """Index of the bracket that closes the one at `start`."""
    for token, at, depth in brackets(source, start):
        if depth == 0 and token in ")]}":
            return at
    return len(source)


def arguments(source, paren):
    """The top-level arguments of the call whose "(" stands at `paren`."""
    end = closing(source, paren)
    parts, begin = [], paren + 1
    for token, at, depth in brackets(source, paren + 1, end):
        if token == "," and depth == 0:
            parts.append(source[begin:at].strip())
            begin = at + 1
    parts.append(source[begin:end].strip())
    return parts, end


KEYWORDS = {"if", "for", "while", "switch", "return", "catch", "sizeof"}
# Where a text reaches a progress window or a message box.
SINKS = re.compile(r'(?:ModelProgress::AddMessage|HDRProgressThread::AddMessage|ModelProgress::SetWindowTitle|'
                   r'\bSetTitle|reportLoadError|GUI::Information|GUI::Question|HDRMessageBox|QMessageBox::\w+|'
                   r'showHandOverBox|s_LoadErrorReport)\s*\(')
# Calls that translate their argument: name -> [(index of the text, context)], the context a literal, "class"
# (tr) or ("argument", index).
BUILT_IN = {
    "tr": [(0, "class")],
    "QCoreApplication::translate": [(1, ("argument", 0))],
    "ModelProgress::Tr": [(1, ("argument", 0))],
    "ModelProgress::SetWindowTitle": [(0, '"ProgressWindowTitle"')],
}
DEFINITION = re.compile(r'(?<![\w:.>])((?:\w+::)*\w+)\s*\(((?:[^()]|\([^()]*\))*\bconst\s+char\s*\*(?:[^()]|\([^()]*\))*)\)'
                        r'\s*(?:const\s*)?(?:override\s*)?(?::[^;{}]*)?\{')
MARKED = re.compile(r'QT_TRANSLATE_NOOP\(\s*' + LITERAL + r'\s*,\s*(?:' + LITERAL + r'\s*)+\)|QT_TR_NOOP\(\s*(?:' + LITERAL + r'\s*)+\)')


def call_pattern(names):
    return re.compile(r'(?<![\w.>:])(' + "|".join(re.escape(n) for n in sorted(names, key=len, reverse=True)) + r')\s*\(')


def parameter_names(signature):
    return [(re.findall(r'(\w+)\s*(?:=.*)?$', p.strip()) or [""])[0] for p in signature.split(",")]


def helpers(sources):
    """Functions that hand a `const char*` parameter on to a translating call, found until no new one turns up:
    {name: {path: [(index, context)]}}."""
    found = {}
    known = dict(BUILT_IN)
    while True:
        added = False
        pattern = call_pattern(set(known) | {n.split("::")[-1] for n in known})
        for path, source in sources.items():
            if path.endswith("modelprogress.cpp"):
                continue
            for d in DEFINITION.finditer(source):
                name = d.group(1).split("::")[-1]
                if name in KEYWORDS:
                    continue
                params = parameter_names(d.group(2))
                body_start = d.end() - 1
                body = source[body_start:closing(source, body_start) + 1]
                slots = set()
                for c in pattern.finditer(body):
                    callee = c.group(1)
                    inner = known.get(callee) or [s for n, s in known.items() if n.split("::")[-1] == callee]
                    inner = inner if inner and isinstance(inner[0], tuple) else [x for l in inner for x in l]
                    args, _ = arguments(body, c.end() - 1)
                    for index, context in inner:
                        if index < len(args) and args[index] in params:
                            k = params.index(args[index])
                            if not re.search(r'\bconst\s+char\s*\*', d.group(2).split(",")[k]):
                                continue
                            if isinstance(context, tuple):
                                ci = context[1]
                                context = args[ci] if ci < len(args) else ""
                                if context in params:
                                    context = ("argument", params.index(context))
                            slots.add((k, context))
                if slots:
                    # A member is reached from everywhere, a free function of a source only there.
                    entry = found.setdefault(name, {}).setdefault(path if "::" not in d.group(1) else "", set())
                    if not slots <= entry:
                        entry |= slots
                        added = True
        for name, per_file in found.items():
            known[name] = sorted({s for slots in per_file.values() for s in slots}, key=str)
        if not added:
            return found, known



def is_definition(source, call):
    """Whether a name followed by "(" begins a function's definition rather than a call."""
    after = source[closing(source, call.end() - 1) + 1:].lstrip()
    line = source[source.rfind("\n", 0, call.start()) + 1:call.start()]
    return bool(re.match(r'(?:const\s*)?(?:override\s*)?\{', after)) or (
        after.startswith(":") and not after.startswith("::") and re.fullmatch(r'\s*(?:\w+::)*', line) is not None)


def definitions_at(source):
    """[(start, end, parameter names)] of the function bodies of a source."""
    found = []
    for d in DEFINITION.finditer(source):
        if d.group(1) in KEYWORDS:
            continue
        found.append((d.end() - 1, closing(source, d.end() - 1), parameter_names(d.group(2))))
    return found


def initializer(source, name, before):
    """The text that gives `name` its value in the source: its last declaration before `before`, else its
    first one; a braced table whole, else the expression up to the end of the declaration."""
    pattern = re.compile(r'\b' + name + r'\s*(?:\[[^\]]*\])?\s*(?:=(?!=)\s*|(?=\{))')
    found = list(pattern.finditer(source))
    if not found:
        return None
    earlier = [m for m in found if m.start() < before]
    start = (earlier[-1] if earlier else found[0]).end()
    if source[start] == "{":
        return source[start:closing(source, start) + 1]
    for token, at, depth in brackets(source, start):
        if depth < 0 or (token in ";," and depth == 0):
            return source[start:at]
    return source[start:]


def table_rows(table):
    """The rows of a table of records, each the text between its braces."""
    rows, begin = [], 0
    for token, at, depth in brackets(table, 0):
        if token == "{" and depth == 2:
            begin = at + 1
        elif token == "}" and depth == 1:
            rows.append(table[begin:at])
    return rows


def traced_literals(source, expression, at, seen=None):
    """The string literals (marked or not) an expression's text can come from: its own, and those that give
    the names it reads their value in the same source (a constant, a table, the returns of a function; for a
    record read from a table of records, each row's marked text). None when a name cannot be followed."""
    seen = set() if seen is None else seen
    any_literal = MARKED.pattern + "|" + LITERAL
    literals = [m.group(0) for m in re.finditer(any_literal, expression)]
    rest = re.sub(any_literal, " ", expression)
    if "?" in rest:
        rest = rest.split("?", 1)[1]  # the condition chooses, the branches give the text
    # A function of the source gives its returns; what it is handed does not become the text.
    for call in reversed(list(re.finditer(r'(?<![\w.>:])([A-Za-z_]\w*)\s*\(', rest))):
        function = re.search(r'\b' + call.group(1) + r'\s*(?:=\s*\[[^\]]*\])?\s*\([^()]*\)[^;{}()]*\{', source)
        if not function:
            continue
        body = source[function.end() - 1:closing(source, function.end() - 1)]
        literals += [m.group(1) for m in re.finditer(r'return\s+(' + any_literal + ")", body)]
        end = closing(rest, call.end() - 1)
        rest = rest[:call.start()] + " " * (end + 1 - call.start()) + rest[end + 1:]
    for base, field in re.findall(r'(?<![\w.>:])([A-Za-z_]\w*)(?:\[[^\]]*\])?(?:\.(\w+))?(?!\s*(?:::|\())', rest):
        if base in seen or base in {"const", "char", "nullptr", "true", "false", "int"}:
            continue
        seen.add(base)
        if field:
            loop = re.search(r'for\s*\([^;:]*\b' + base + r'\s*:\s*(\w+)\s*\)', source)
            table = initializer(source, loop.group(1) if loop else base, at)
            typed = re.search(r'(\w+)\s*[&*]\s*' + base + r'\b', source)
            if (table is None or not table.startswith("{")) and typed:
                t = re.search(r'\b' + typed.group(1) + r'\s+\w+\s*\[\s*\]\s*=\s*\{', source)
                table = source[t.end() - 1:closing(source, t.end() - 1) + 1] if t else None
            if table is None or not table.startswith("{"):
                return None
            for row in table_rows(table):
                literals += [m.group(0) for m in MARKED.finditer(row)] or ['"' + row.strip() + '"']
            continue
        given = initializer(source, base, at)
        if given is None:
            continue
        inner = traced_literals(source, given, at, seen)
        if inner is None:
            return None
        literals += inner
    return literals


def message_sources(sources):
    """Every call that translates a text: ([(context, text)] of the literals handed to a helper, which the
    translation tool does not collect], [faults of the calls in sources that show a progress window or a
    message box: a text that is neither a literal nor marked where it is written, or marked for another
    context than the one it is translated in])."""
    found, known = helpers(sources)
    collected, faults = [], []
    pattern = call_pattern(set(known) | {n.split("::")[-1] for n in known} - KEYWORDS)
    for path, source in sources.items():
        if path.endswith("modelprogress.cpp"):
            continue
        shown = SINKS.search(source) is not None
        bodies = definitions_at(source)
        for c in pattern.finditer(source):
            callee = c.group(1)
            if is_definition(source, c):
                continue
            short = callee.split("::")[-1]
            if callee in BUILT_IN:
                slots = BUILT_IN[callee]
            elif short in found:
                slots = sorted(found[short].get(path, found[short].get("", set())), key=str)
            else:
                slots = BUILT_IN.get(short, [])
            args, _ = arguments(source, c.end() - 1)
            line = source.count("\n", 0, c.start()) + 1
            where = "%s:%d" % (os.path.relpath(path, SOURCE), line)
            enclosing = [b for b in bodies if b[0] < c.start() < b[1]]
            for index, context in slots:
                if index >= len(args) or not args[index]:
                    continue
                text = args[index]
                if re.fullmatch(r'(?:' + LITERAL + r'\s*)+', text):
                    text = '"' + "".join(re.findall(LITERAL, text)) + '"'
                if isinstance(context, tuple):
                    context = args[context[1]] if context[1] < len(args) else ""
                if re.fullmatch(LITERAL, text):
                    if re.fullmatch(LITERAL, context or ""):
                        collected.append((context[1:-1], text[1:-1]))
                    continue
                if not shown:
                    continue
                marked = MARKED.fullmatch(text)
                if marked:
                    if marked.group(1) is not None and re.fullmatch(LITERAL, context or "") and \
                            marked.group(1) != context[1:-1]:
                        faults.append("%s: %s marked for \"%s\", translated in %s" % (where, text, marked.group(1), context))
                    continue
                if re.match(r'(?:tr|QCoreApplication::translate|ModelProgress::Tr|\w+Text|\w*[tT]itle)\s*\(', text) \
                        or ".toUtf8()" in text or ".toLatin1()" in text or "constData()" in text:
                    continue  # translated already, or a key read from data
                if enclosing and re.fullmatch(r'\w+', text) and text in enclosing[-1][2]:
                    continue  # handed on by a helper, whose own callers are walked
                literals = traced_literals(source, text, c.start())
                if not literals:
                    faults.append("%s: the text %s of %s cannot be followed to its words" % (where, text, callee))
                    continue
                for literal in literals:
                    m = MARKED.fullmatch(literal)
                    if not m and re.search(r'[A-Za-zÄÖÜäöüß]', literal):
                        faults.append("%s: %s reaches %s unmarked" % (where, literal, callee))
                    elif m and m.group(1) is not None and re.fullmatch(LITERAL, context or "") and \
                            m.group(1) != context[1:-1]:
                        faults.append("%s: %s marked for \"%s\", translated in %s" % (where, literal, m.group(1), context))
    return collected, faults


def untranslated_at_sinks(sources, known):
    """Words handed to a progress window or a message box without passing a translation: [faults]."""
    faults = []
    translating = call_pattern(set(known) | {n.split("::")[-1] for n in known} - KEYWORDS)
    for path, source in sources.items():
        for sink in SINKS.finditer(source):
            if sink.group(0)[:-1].strip() in known:
                continue  # translates its text itself
            args, end = arguments(source, sink.end() - 1)
            text = ",".join(args)
            for c in reversed(list(translating.finditer(text))):
                close = closing(text, c.end() - 1)
                text = text[:c.start()] + " " * (close + 1 - c.start()) + text[close + 1:]
            for literal in re.findall(LITERAL, text):
                if re.search(r'[A-Za-zÄÖÜäöüß]{3}', literal) and literal not in UNTRANSLATED and \
                        not re.match(r'QPushButton|QWidget', literal):
                    faults.append("%s:%d: \"%s\" reaches %s untranslated" % (
                        os.path.relpath(path, SOURCE), source.count("\n", 0, sink.start()) + 1, literal,
                        sink.group(0)[:-1].strip()))
    return faults


def program_sources():
    found = {}
    for folder in SOURCE_FOLDERS:
        for path in glob.glob(os.path.join(SOURCE, folder, "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8") as f:
                found[path] = without_comments(f.read())
    return found


def helper_texts():
    """(context, text) of every literal handed to a call that translates it under a context of its own (a
    helper of any arity, ModelProgress::Tr, ModelProgress::SetWindowTitle): the translation tool does not
    see them."""
    return message_sources(program_sources())[0]


def catalogue(locale, folder):
    """The built catalogue of a locale, read back into (context, source) pairs."""
    qm = os.path.join(BUILD, "translations", "vezurizere_%s.qm" % locale)
    ts = os.path.join(folder, "built_%s.ts" % locale)
    subprocess.run([LCONVERT, "-i", qm, "-o", ts], check=True, capture_output=True, timeout=120)
    return messages(ts)


class Catalogues(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.catalogues = {locale: catalogue(locale, cls.folder.name) for locale in INTERFACE_LOCALES + ["de_DE"]}
        extracted = os.path.join(cls.folder.name, "extracted.ts")
        run = subprocess.run([LUPDATE, "-no-obsolete", "-locations", "none",
                              *[os.path.join(SOURCE, f) for f in SOURCE_FOLDERS], "-ts", extracted],
                             capture_output=True, text=True, timeout=300)
        cls.lupdate_output = run.stdout + run.stderr
        assert run.returncode == 0, cls.lupdate_output
        cls.extracted = messages(extracted)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_text_has_the_context_the_code_asks_for(self):
        guessed = [line for line in self.lupdate_output.splitlines() if "lacks Q_OBJECT" in line]
        self.assertEqual(guessed, [], "classes whose texts get a guessed context")
        self.assertGreater(len(self.extracted), 400)

    def test_no_text_of_the_program_stays_german(self):
        for locale in INTERFACE_LOCALES:
            missing = sorted("%s: %s" % key for key in self.extracted if not self.catalogues[locale].get(key))
            self.assertEqual(missing, [], "untranslated in %s" % locale)

    def test_shipped_presets_are_translated(self):
        presets = sorted(glob.glob(os.path.join(SOURCE, "resources", "settings", "colorpp_v3_*.ini")))
        self.assertTrue(presets)
        for path in presets:
            ini = configparser.ConfigParser(interpolation=None)
            ini.read(path, encoding="utf-8")
            general = ini["General"]
            wanted = [("PPPreset", general["DisplayName"]), ("PPPresetCategory", general["Category"])]
            if "SearchTag" in general:
                wanted.append(("PPPresetCategory", general["SearchTag"]))
            for locale in INTERFACE_LOCALES:
                for key in wanted:
                    with self.subTest(preset=os.path.basename(path), locale=locale, text=key[1]):
                        self.assertTrue(self.catalogues[locale].get(key))
            with self.subTest(preset=os.path.basename(path), locale="de_DE"):
                self.assertTrue(self.catalogues["de_DE"].get(("PPPresetCategory", general["Category"])))

    def test_the_operator_catalogue_is_translated(self):
        root = ET.parse(os.path.join(SOURCE, "resources", "operators", "PPOperators.xml")).getroot()
        shown, keys = set(), set()
        for op in root.iter("operator"):
            try:
                offered = op.get("visible") == "1" and int(op.get("version", "0").strip() or 0) <= 3
            except ValueError:
                offered = False
            if not offered:
                continue
            shown.add(op.get("name"))
            keys.add("tooltip " + op.get("kernel"))
            for control in op:
                for attribute in ("name", "low", "high"):
                    if control.get(attribute):
                        shown.add(control.get(attribute))
                if control.get("tooltip"):
                    keys.add(control.get("tooltip"))
        self.assertGreater(len(keys), 800)
        for locale in INTERFACE_LOCALES:
            missing = sorted(t for t in shown | keys if not self.catalogues[locale].get(("PPOperators.xml", t)))
            self.assertEqual(missing, [], "untranslated in %s" % locale)
        missing = sorted(t for t in keys if not self.catalogues["de_DE"].get(("PPOperators.xml", t)))
        self.assertEqual(missing, [], "keys without German text")

    def test_every_text_of_a_progress_window_or_a_box_is_seen_by_the_translation_tool(self):
        """In every source that shows a progress window or a message box, each translated text is a literal
        at the call or is marked where it is written, for the context it is translated in: a `const char*`
        chosen at run time is otherwise never collected and stays German. No words reach such a window
        without a translation. (The marked texts are then checked with the others above, the literals
        handed to helpers below.)"""
        sources = program_sources()
        faults = message_sources(sources)[1] + untranslated_at_sinks(sources, helpers(sources)[1])
        self.assertEqual(faults, [])

    def test_texts_behind_translation_helpers_are_translated(self):
        """Texts the translation tool cannot see: handed to a helper that
        translates them under a fixed context, or kept in data (the film
        types, the engine's blend-mode names)."""
        wanted = set(helper_texts())
        film = ET.parse(os.path.join(SOURCE, "resources", "settings", "filmtypes_color.xml")).getroot()
        for op in film.iter("operator"):
            name = op.get("name", "")
            if op.get("visible") == "1" and "Separator" not in name:
                wanted.add(("filmtypes_color.xml", name))
        with open(os.path.join(SOURCE, "engine", "core", "MP_blend_tables.cpp"), encoding="utf-8") as f:
            for text in re.findall(r'"(Blendmode [^"]+)"', f.read()):
                wanted.add(("HDRPostProcessingDockWidget", text))
        self.assertGreater(len(wanted), 150)
        for locale in INTERFACE_LOCALES:
            missing = sorted("%s: %s" % key for key in wanted if not self.catalogues[locale].get(key))
            self.assertEqual(missing, [], "untranslated in %s" % locale)

    def test_french_puts_a_space_before_colons_and_marks(self):
        """A French text that glues ":", ";", "?" or "!" to the word before it reads as a foreign one."""
        not_prose = re.compile("|".join(FRENCH_NOT_PROSE.values()))
        glued = sorted("%s: %s -> %s" % (context, source, text)
                       for (context, source), text in self.catalogues["fr_FR"].items()
                       if text and re.search(r"[^\s:;?!][:;?!]", not_prose.sub(" ", text)))
        self.assertGreater(len(self.catalogues["fr_FR"]), 3000)
        self.assertEqual(glued, [])

    def test_user_presets_show_a_translated_category(self):
        for locale in INTERFACE_LOCALES + ["de_DE"]:
            self.assertTrue(self.catalogues[locale].get(("PPPresetCategory", "user")), locale)


if __name__ == "__main__":
    unittest.main()
