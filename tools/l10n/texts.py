"""All of Pelloro's texts: the catalogues named in po/LINGUAS, read and checked
against the English one, which defines the texts.

Every entry has a context "GROUP|KEY". The group says where the text is used:
  frame        the maker's frame (header bar, menus, About dialog, footer)
  test         the click test's screen
  <any other>  a part of the product with a table of its own, e.g. diagnostics
  desktop      the desktop entry (KEY: the entry's key)
  appstream    the AppStream metadata (KEY: the element)
  manual       the manual page (KEY: the section)
  setup        the Windows setup program
In the code's groups the key names the text in C++ (lowerCamelCase).

A text may hold named places, "{name}", that the program fills in; every
translation must hold exactly the places of its English text. A text with a
plural (msgid_plural) has one form per plural form of each language.
"""

import dataclasses
import os
import re

from catalogue import CatalogueError, read_catalogue
from plural_forms import PluralFormsError, parse_plural_forms

SOURCE_LANGUAGE = "en"
PACKAGING_GROUPS = ("desktop", "appstream", "manual", "setup")
FRAME_GROUP = "frame"
MAIN_PRODUCT_GROUP = "test"

_CONTEXT = re.compile(r"^([a-z]+)\|(.+)$")
_IDENTIFIER = re.compile(r"^[a-z][A-Za-z0-9]*$")
_PLACEHOLDER = re.compile(r"\{([A-Za-z][A-Za-z0-9]*)\}")
_CODE = re.compile(r"^[a-z]{2,3}$")
_SETUP_LANGUAGE = re.compile(r"^[A-Za-z]+$")


class TextsError(Exception):
    """One or more faults, each "file:line: message", one per line."""

    def __init__(self, errors):
        super().__init__("\n".join(str(error) for error in errors))
        self.errors = errors


def placeholders(path, line, text):
    """The names of the places in `text`; a brace outside a well-formed place is a fault."""
    names = _PLACEHOLDER.findall(text)
    rest = _PLACEHOLDER.sub("", text)
    if "{" in rest or "}" in rest:
        raise CatalogueError(path, line, f"a brace that does not form a place such as {{name}}: {text!r}")
    return frozenset(names)


@dataclasses.dataclass(frozen=True)
class Text:
    context: str
    group: str
    key: str
    msgid: str
    msgid_plural: str | None
    comments: tuple
    places: frozenset
    line: int

    @property
    def plural(self):
        return self.msgid_plural is not None

    @property
    def in_code(self):
        return self.group not in PACKAGING_GROUPS


@dataclasses.dataclass
class Language:
    code: str           # the file's name and the program's language code
    locale: str         # the Language header, e.g. zh_CN
    setup_language: str  # the name of the setup program's language file for it
    path: str
    plural_forms: object
    translations: dict  # (context, msgid) -> list of forms


@dataclasses.dataclass
class TextSet:
    languages: list     # in the order of po/LINGUAS
    texts: list         # in the order of the English catalogue

    def language(self, code):
        return next(language for language in self.languages if language.code == code)

    def forms(self, language, text):
        return language.translations[(text.context, text.msgid)]

    def group(self, name):
        return [text for text in self.texts if text.group == name]

    def groups(self):
        seen = []
        for text in self.texts:
            if text.group not in seen:
                seen.append(text.group)
        return seen


def read_languages(po_dir):
    """The codes in po/LINGUAS, in order (blank lines and # comments skipped)."""
    path = os.path.join(po_dir, "LINGUAS")
    codes = []
    errors = []
    if not os.path.isfile(path):
        raise TextsError([CatalogueError(path, 1, "the list of languages is missing")])
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, start=1):
            for code in line.split("#", 1)[0].split():
                if not _CODE.match(code):
                    errors.append(CatalogueError(path, number, f"{code!r} is not a language code"))
                elif code in codes:
                    errors.append(CatalogueError(path, number, f"{code} is listed twice"))
                elif not os.path.isfile(os.path.join(po_dir, f"{code}.po")):
                    errors.append(CatalogueError(path, number, f"there is no catalogue {code}.po for {code}"))
                else:
                    codes.append(code)
    if SOURCE_LANGUAGE not in codes and not errors:
        errors.append(CatalogueError(path, 1, f"{SOURCE_LANGUAGE}, the language of the texts, must be listed"))
    if errors:
        raise TextsError(errors)
    return codes


def _check_header(catalogue, code, errors):
    """The language's Language, charset, Plural-Forms and setup language, or None after a fault."""
    path = catalogue.path
    if catalogue.header_entry is None:
        errors.append(CatalogueError(path, 1, "the catalogue has no header entry (msgid \"\")"))
        return None
    line = catalogue.header_entry.msgstr_line
    header = catalogue.header
    if "fuzzy" in catalogue.header_entry.flags:
        errors.append(CatalogueError(path, catalogue.header_entry.line, "the header is marked fuzzy: check it and "
                                     "remove the flag"))
    content_type = header.get("Content-Type", "")
    charset = re.search(r"charset=([^\s;]+)", content_type)
    if not charset or charset.group(1).upper() != "UTF-8":
        errors.append(CatalogueError(path, line, "Content-Type must say charset=UTF-8 (found "
                                     f"{content_type or 'no Content-Type'!r})"))
    locale = header.get("Language", "")
    if locale != code and not locale.startswith(f"{code}_"):
        errors.append(CatalogueError(path, line, f"the Language header ({locale!r}) must be {code} or {code}_REGION"))
    setup_language = header.get("X-Setup-Language", "")
    if not _SETUP_LANGUAGE.match(setup_language):
        errors.append(CatalogueError(path, line, "X-Setup-Language must name the setup program's language file "
                                     "(for example German, SimpChinese)"))
    try:
        plural_forms = parse_plural_forms(header.get("Plural-Forms", ""))
    except PluralFormsError as error:
        errors.append(CatalogueError(path, line, f"Plural-Forms: {error}"))
        return None
    return Language(code=code, locale=locale, setup_language=setup_language, path=path,
                    plural_forms=plural_forms, translations={})


def _reference_texts(catalogue, errors):
    """The texts the English catalogue defines."""
    texts = []
    seen = set()
    keys = set()
    for entry in catalogue.entries:
        path, line = catalogue.path, entry.line
        if entry.key in seen:
            errors.append(CatalogueError(path, line, f"duplicate entry: context {entry.context!r}, "
                                         f"msgid {entry.msgid!r}"))
            continue
        seen.add(entry.key)
        match = _CONTEXT.match(entry.context or "")
        if not match:
            errors.append(CatalogueError(path, line, "every text needs a context \"GROUP|KEY\" (msgctxt) that says "
                                         "where it is used"))
            continue
        group, key = match.groups()
        text = Text(context=entry.context, group=group, key=key, msgid=entry.msgid, msgid_plural=entry.msgid_plural,
                    comments=tuple(entry.comments), places=frozenset(), line=line)
        if text.in_code:
            if not _IDENTIFIER.match(key):
                errors.append(CatalogueError(path, line, f"the key {key!r} must be a name in lowerCamelCase"))
                continue
            if (group, key) in keys:
                errors.append(CatalogueError(path, line, f"a second text with the context {entry.context!r}"))
                continue
            keys.add((group, key))
        try:
            places = placeholders(path, line, entry.msgid)
            if entry.msgid_plural is not None and placeholders(path, line, entry.msgid_plural) != places:
                raise CatalogueError(path, line, "msgid and msgid_plural must hold the same places")
        except CatalogueError as error:
            errors.append(error)
            continue
        texts.append(dataclasses.replace(text, places=places))
    return texts


def _form_problem(text, found):
    dropped = ", ".join(f"{{{name}}}" for name in sorted(text.places - found))
    unknown = ", ".join(f"{{{name}}}" for name in sorted(found - text.places))
    return "; ".join(part for part in (dropped and f"drops {dropped}", unknown and f"has unknown {unknown}") if part)


def _check_entry(path, entry, text, language, is_source):
    """The entry's forms, checked against its English text."""
    if "fuzzy" in entry.flags:
        raise CatalogueError(path, entry.line, "fuzzy entry: check the translation and remove the fuzzy flag")
    if entry.msgid_plural != text.msgid_plural:
        raise CatalogueError(path, entry.line, "msgid_plural differs from the English catalogue's")
    forms = entry.msgstr
    wanted = language.plural_forms.count if text.plural else 1
    if len(forms) != wanted:
        raise CatalogueError(path, entry.msgstr_line, f"{len(forms)} plural forms, but Plural-Forms says "
                             f"nplurals={wanted}")
    if any(form == "" for form in forms):
        raise CatalogueError(path, entry.msgstr_line, f"missing translation of {text.context!r}")
    if is_source and forms != ([text.msgid, text.msgid_plural] if text.plural else [text.msgid]):
        raise CatalogueError(path, entry.msgstr_line, "in the English catalogue msgstr repeats msgid "
                             "(and msgstr[1] msgid_plural)")
    for form in forms:
        found = placeholders(path, entry.msgstr_line, form)
        if found != text.places:
            raise CatalogueError(path, entry.msgstr_line,
                                 f"the translation of {text.context!r} {_form_problem(text, found)}")
    return forms


def _check_translations(catalogue, language, texts, is_source, errors):
    path = catalogue.path
    by_key = {(text.context, text.msgid): text for text in texts}
    seen = {}  # (context, msgid) -> the entry's line, faulty or not
    for entry in catalogue.entries:
        if entry.key in seen:
            if not is_source:  # the English catalogue's duplicates are reported with its texts
                errors.append(CatalogueError(path, entry.line, f"duplicate entry: context {entry.context!r}, "
                                             f"msgid {entry.msgid!r} (first at line {seen[entry.key]})"))
            continue
        seen[entry.key] = entry.line
        text = by_key.get(entry.key)
        if text is None:
            if not is_source:
                errors.append(CatalogueError(path, entry.line, f"no such text in the English catalogue (context "
                                             f"{entry.context!r}, msgid {entry.msgid!r}): remove it or mark it "
                                             "obsolete (#~)"))
            continue
        try:
            language.translations[entry.key] = _check_entry(path, entry, text, language, is_source)
        except CatalogueError as error:
            errors.append(error)
    previous_line = catalogue.header_entry.line if catalogue.header_entry else 1
    for text in texts:
        key = (text.context, text.msgid)
        if key in seen:
            previous_line = seen[key]
        else:
            errors.append(CatalogueError(path, previous_line, f"missing entry after this one: context "
                                         f"{text.context!r}, msgid {text.msgid!r}"))


def read_texts(po_dir):
    """Reads and checks every catalogue; raises TextsError listing every fault."""
    codes = read_languages(po_dir)
    errors = []
    catalogues = {}
    for code in codes:
        try:
            catalogues[code] = read_catalogue(os.path.join(po_dir, f"{code}.po"))
        except CatalogueError as error:
            errors.append(error)
    if SOURCE_LANGUAGE not in catalogues:
        raise TextsError(errors)
    texts = _reference_texts(catalogues[SOURCE_LANGUAGE], errors)
    languages = []
    for code in codes:
        catalogue = catalogues.get(code)
        if catalogue is None:
            continue
        language = _check_header(catalogue, code, errors)
        if language is None:
            continue
        if code == SOURCE_LANGUAGE and language.plural_forms.count != 2:
            errors.append(CatalogueError(catalogue.path, catalogue.header_entry.msgstr_line,
                                         "English has two plural forms (nplurals=2)"))
        _check_translations(catalogue, language, texts, code == SOURCE_LANGUAGE, errors)
        languages.append(language)
    if errors:
        raise TextsError(errors)
    return TextSet(languages=languages, texts=texts)
