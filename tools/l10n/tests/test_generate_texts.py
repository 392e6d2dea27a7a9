"""The text generator on copies of the real catalogues: a translation changed in a
catalogue shows up in the generated table, and every kind of broken catalogue
stops it with the file and the line of the fault, before anything is written."""

import contextlib
import io
import os
import re
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import generate_texts  # noqa: E402

PO_DIR = os.path.join(TOOLS, "..", "..", "po")
MANUAL = os.path.join(TOOLS, "..", "..", "packaging", "linux", "man", "pelloro.1")


def replace_once(text, old, new):
    if text.count(old) != 1:
        raise AssertionError(f"{old!r} occurs {text.count(old)} times")
    return text.replace(old, new)


def line_of(text, fragment, nth=1, below=0):
    """The line number of the nth line that holds `fragment`, or of the line `below` lines under it."""
    lines = [number for number, line in enumerate(text.split("\n"), start=1) if fragment in line]
    return lines[nth - 1] + below


def entry_text(text, context):
    """The lines of the entry with `context`, from its first comment to its blank line."""
    match = re.search(r'(?:^#\..*\n)*^msgctxt "' + re.escape(context) + r'"\n(?:^(?!$).*\n)*\n', text, re.M)
    return match.group(0)


# Each case breaks one catalogue: (name, catalogue, edit, where the fault's line is
# in the edited file (a text on it or above it: its nth occurrence, lines below it),
# the message). Faults of an entry are reported at its msgctxt line, faults of a
# translation at its msgstr line, faults of the header at the header's msgstr line.
BROKEN = [
    ("missing entry", "de", lambda t: replace_once(t, entry_text(t, "test|clicksHeader"), ""),
     ('msgctxt "test|resetButton"', 1, 0), "missing entry after this one: context 'test|clicksHeader'"),
    ("dropped place", "de", lambda t: replace_once(t, 'msgstr "Schwelle: {ms} ms"', 'msgstr "Schwelle: ms"'),
     ('msgstr "Schwelle: ms"', 1, 0), "the translation of 'test|thresholdLabel' drops {ms}"),
    ("misspelled place", "fr", lambda t: replace_once(t, "Enregistré dans {path}", "Enregistré dans {chemin}"),
     ("{chemin}", 1, 0), "drops {path}; has unknown {chemin}"),
    ("broken brace", "ja", lambda t: replace_once(t, 'msgstr "合計: {n}"', 'msgstr "合計: {n"'),
     ('msgstr "合計: {n"', 1, 0), "a brace that does not form a place"),
    ("broken Plural-Forms", "ru", lambda t: replace_once(t, "(n%100<10 || n%100>=20) ? 1 : 2);",
                                                         "(n%100<10 || n%100>=20) ? 1 : 2;"),
     ('msgstr ""', 1, 0), "Plural-Forms: the plural expression ends too early"),
    ("plural form out of range", "de", lambda t: replace_once(t, "plural=(n != 1);", "plural=n;"),
     ('msgstr ""', 1, 0), "gives form 2 for n = 2, but there are only 2 forms"),
    ("foreign operator in Plural-Forms", "cs", lambda t: replace_once(t, "plural=(n==1) ? 0", "plural=(n=1) ? 0"),
     ('msgstr ""', 1, 0), "Plural-Forms: unexpected '=1) ? 0"),
    ("wrong number of plural forms", "pl", lambda t: re.sub(r'(msgctxt "diagnostics\|failing"\n(?:.*\n)*?)'
                                                            r'msgstr\[2\] .*\n', r"\1", t, count=1),
     ('msgctxt "diagnostics|failing"', 1, 3), "2 plural forms, but Plural-Forms says nplurals=3"),
    ("fuzzy entry", "sv", lambda t: replace_once(t, 'msgctxt "test|resetButton"', '#, fuzzy\nmsgctxt "test|resetButton"'),
     ("#, fuzzy", 1, 1), "fuzzy entry"),
    ("duplicate entry", "it", lambda t: t + "\n" + entry_text(t, "frame|about"),
     ('msgctxt "frame|about"', 2, 0), "duplicate entry: context 'frame|about'"),
    ("untranslated entry", "nl", lambda t: replace_once(t, 'msgstr "Klikken"', 'msgstr ""'),
     ('msgctxt "test|clicksHeader"', 1, 2), "missing translation of 'test|clicksHeader'"),
    ("wrong charset", "es", lambda t: replace_once(t, "charset=UTF-8", "charset=ISO-8859-1"),
     ('msgstr ""', 1, 0), "Content-Type must say charset=UTF-8"),
]


class Generator(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pelloro-texts-test-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.fresh_copy()

    def fresh_copy(self):
        """A new copy of the catalogues, and a new output folder that does not exist yet."""
        copy = tempfile.mkdtemp(dir=self.folder)
        self.po_dir = os.path.join(copy, "po")
        shutil.copytree(PO_DIR, self.po_dir)
        self.output = os.path.join(copy, "out")

    def catalogue(self, code):
        return os.path.join(self.po_dir, f"{code}.po")

    def edit(self, code, change):
        with open(self.catalogue(code), encoding="utf-8") as file:
            text = change(file.read())
        with open(self.catalogue(code), "w", encoding="utf-8") as file:
            file.write(text)
        return text

    def generate(self, *arguments):
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            code = generate_texts.main([*arguments, "--po-dir", self.po_dir])
        return code, errors.getvalue()

    def generated(self, part, name):
        code, errors = self.generate("cpp", "--part", part, "--output-dir", self.output)
        self.assertEqual(code, 0, errors)
        with open(os.path.join(self.output, name), encoding="utf-8") as file:
            return file.read()

    def test_a_changed_translation_shows_in_the_generated_tables(self):
        self.assertIn('.clicksHeader = "Klicks",', self.generated("product", "pelloro/l10n/AppStringsCatalogues.cpp"))
        self.edit("de", lambda t: replace_once(t, 'msgstr "Klicks"', 'msgstr "Mausklicks"'))
        self.edit("ru", lambda t: replace_once(t, 'msgstr[1] "{n} случая дребезга', 'msgstr[1] "{n} случая отскока'))
        self.edit("ko", lambda t: replace_once(t, 'msgstr "{domain}에서 피드백"', 'msgstr "{domain} 피드백"'))

        product = self.generated("product", "pelloro/l10n/AppStringsCatalogues.cpp")
        self.assertIn('.clicksHeader = "Mausklicks",', product)
        self.assertIn('"{n} случая отскока, кратчайший {ms} мс: кнопка выходит из строя",', product)
        self.assertIn('.feedbackLabel = "{domain} 피드백",', self.generated("frame", "harnox/app/HarnoxShellTexts.cpp"))

    def test_a_broken_catalogue_stops_the_generator_at_its_line(self):
        for name, code, change, (marker, nth, below), message in BROKEN:
            with self.subTest(name):
                self.fresh_copy()
                edited = self.edit(code, change)
                status, errors = self.generate("cpp", "--part", "product", "--output-dir", self.output)
                self.assertEqual(status, 1)
                self.assertIn(f"{self.catalogue(code)}:{line_of(edited, marker, nth, below)}: ", errors)
                self.assertIn(message, errors)
                self.assertFalse(os.path.exists(self.output), "nothing is written")

    def test_a_catalogue_that_is_not_utf8_stops_the_generator_at_its_first_foreign_byte(self):
        with open(self.catalogue("de"), encoding="utf-8") as file:
            text = file.read()
        with open(self.catalogue("de"), "wb") as file:
            file.write(text.encode("latin-1", errors="replace"))
        first = next(number for number, line in enumerate(text.split("\n"), start=1) if not line.isascii())

        status, errors = self.generate("check")

        self.assertEqual(status, 1)
        self.assertIn(f"{self.catalogue('de')}:{first}: the file is not UTF-8 text", errors)

    def test_the_template_follows_the_english_catalogue(self):
        template = os.path.join(self.po_dir, "pelloro.pot")
        self.assertEqual(self.generate("template", "--check", template), (0, ""))
        self.edit("en", lambda t: replace_once(t, "#. Tooltip of the header's language menu button.",
                                               "#. Tooltip of the language button in the header."))

        status, errors = self.generate("template", "--check", template)

        self.assertEqual(status, 1)
        self.assertIn("the template is out of date", errors)

    def test_a_manual_page_line_without_a_text_names_the_template_line(self):
        manual = os.path.join(self.folder, "pelloro.1")
        with open(MANUAL, encoding="utf-8") as file:
            page = file.read()
        with open(manual, "w", encoding="utf-8") as file:
            file.write(replace_once(page, "Any other arguments are ignored.", "Any other arguments are ignored too."))

        status, errors = self.generate("manual", "--template", manual, "--output-dir", self.output)

        self.assertEqual(status, 1)
        self.assertIn(f"{manual}:{line_of(page, 'Any other arguments are ignored.')}: no text in the catalogues",
                      errors)


if __name__ == "__main__":
    unittest.main()
