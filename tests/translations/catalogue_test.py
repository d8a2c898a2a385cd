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


# A helper that translates its one argument under a fixed context:
# QString name(const char* text) { return QCoreApplication::translate("Context", text); }
HELPER = re.compile(r'QString\s+(\w+)\(const char\s*\*\s*(\w+)\)\s*(?:const\s*)?\{[^{}]*?'
                    r'QCoreApplication::translate\("([^"]+)",\s*\2\b', re.S)
LITERAL = r'"((?:[^"\\]|\\.)*)"'


def helper_texts():
    """(context, text) of every literal handed to such a helper, to
    ModelProgress::Tr(context, text) or to ModelProgress::SetWindowTitle."""
    found = []
    for folder in SOURCE_FOLDERS:
        for path in glob.glob(os.path.join(SOURCE, folder, "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8") as f:
                source = f.read()
            for name, _, context in HELPER.findall(source):
                for text in re.findall(r"(?<![\w:])" + name + r"\(\s*" + LITERAL + r"\s*\)", source):
                    found.append((context, text))
            found += re.findall(r"ModelProgress::Tr\(\s*" + LITERAL + r",\s*" + LITERAL, source)
            found += [("ProgressWindowTitle", t)
                      for t in re.findall(r"ModelProgress::SetWindowTitle\(\s*" + LITERAL, source)]
    return found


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

    def test_user_presets_show_a_translated_category(self):
        for locale in INTERFACE_LOCALES + ["de_DE"]:
            self.assertTrue(self.catalogues[locale].get(("PPPresetCategory", "user")), locale)


if __name__ == "__main__":
    unittest.main()
