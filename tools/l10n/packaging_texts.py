"""The installation's texts from the same catalogues: the desktop entry and the
AppStream metadata through msgfmt (--desktop, --xml), the manual pages and the
setup program's language list with the texts of its install-mode page.
"""

import gzip
import os
import re
import subprocess
import tempfile

from catalogue import CatalogueError
from texts import SOURCE_LANGUAGE


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def _write_plain_catalogues(text_set, group, folder, name_of):
    """One catalogue per translated language in `folder`, holding the texts of `group`
    without their contexts (msgfmt looks the template's texts up by msgid alone), and
    LINGUAS. Returns the languages' names."""
    names = []
    for language in text_set.languages:
        if language.code == SOURCE_LANGUAGE:
            continue
        name = name_of(language)
        lines = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"',
                 f'"Language: {language.locale}\\n"', ""]
        for text in text_set.group(group):
            lines += [f"msgid {_quoted(text.msgid)}", f"msgstr {_quoted(text_set.forms(language, text)[0])}", ""]
        with open(os.path.join(folder, f"{name}.po"), "w", encoding="utf-8") as file:
            file.write("\n".join(lines))
        names.append(name)
    with open(os.path.join(folder, "LINGUAS"), "w", encoding="utf-8") as file:
        file.write("\n".join(names) + "\n")
    return names


def _run_msgfmt(msgfmt, mode, template, output, text_set, group, name_of):
    with tempfile.TemporaryDirectory(prefix="pelloro-texts-") as folder:
        _write_plain_catalogues(text_set, group, folder, name_of)
        result = subprocess.run([msgfmt, mode, f"--template={template}", "-d", folder, "-o", output],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"msgfmt {mode} failed for {template}:\n{result.stderr}")


def desktop_entry(text_set, msgfmt, template, output):
    """The desktop entry: the English template with every translation of its keys;
    locales as the catalogues' Language headers give them (zh_CN)."""
    _run_msgfmt(msgfmt, "--desktop", template, output, text_set, "desktop", lambda language: language.locale)


def metainfo(text_set, msgfmt, template, output):
    """The AppStream metadata: the English template with the translated elements
    (xml:lang by language code), by the ITS rules AppStream installs for msgfmt."""
    _run_msgfmt(msgfmt, "--xml", template, output, text_set, "appstream", lambda language: language.code)


# --- manual pages ----------------------------------------------------------------------------------------------

_TH = re.compile(r'^(\.TH \S+ \S+ \S+ "[^"]*" ")([^"]*)(")\s*$')
_TYPESETTING = {"hyphenate": [], "no-hyphenate": [".nh"], "justify": [], "ragged": [".ad l"]}


def _typesetting_requests(path, line, value):
    words = value.split()
    if len(words) != 2 or words[0] not in ("hyphenate", "no-hyphenate") or words[1] not in ("justify", "ragged"):
        raise CatalogueError(path, line, f"manual|typesetting must be \"hyphenate\" or \"no-hyphenate\" and then "
                             f"\"justify\" or \"ragged\", not {value!r}")
    return _TYPESETTING[words[0]] + _TYPESETTING[words[1]]


def translated_manual(text_set, language, template_path):
    """The manual page in `language`: the English page with its header line's section
    name, its headings and its text lines translated, and the language's typesetting
    requests after the header line."""
    translations = {(text.context, text.msgid): text_set.forms(language, text)[0] for text in text_set.group("manual")}

    def translate(context, english, number):
        if (context, english) not in translations:
            raise CatalogueError(template_path, number, f"no text in the catalogues for this line (context "
                                 f"{context!r}, msgid {english!r})")
        return translations[(context, english)]

    with open(template_path, encoding="utf-8") as file:
        lines = file.read().split("\n")
    out = []
    section = None
    for number, line in enumerate(lines, start=1):
        title = _TH.match(line)
        if title:
            out.append(title.group(1) + translate("manual|title", title.group(2), number) + title.group(3))
            typesetting = translate("manual|typesetting", "hyphenate justify", number)
            out += _typesetting_requests(language.path, number, typesetting)
        elif line.startswith(".SH "):
            section = line[4:].strip()
            out.append(".SH " + translate("manual|heading", section, number))
        elif line.startswith(".") or not line.strip():
            out.append(line)
        else:
            out.append(translate(f"manual|{section}", line, number))
    return "\n".join(out)


def manual_pages(text_set, template_path, output_dir):
    """Every language's manual page, compressed as Debian wants it (no name, no time),
    as OUTPUT_DIR/man1/pelloro.1.gz for English and OUTPUT_DIR/LOCALE/man1/pelloro.1.gz."""
    for language in text_set.languages:
        if language.code == SOURCE_LANGUAGE:
            with open(template_path, encoding="utf-8") as file:
                page = file.read()
            folder = os.path.join(output_dir, "man1")
        else:
            page = translated_manual(text_set, language, template_path)
            folder = os.path.join(output_dir, language.locale, "man1")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "pelloro.1.gz"), "wb") as raw:
            with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as file:
                file.write(page.encode("utf-8"))


# --- the setup program -----------------------------------------------------------------------------------------

_SETUP_PLACES = {"product": "$(^NameDA)", "clickNext": "$(^ClickNext)"}
_SETUP_STRINGS = ["installModeTitle", "installModeSubtitle", "installModeTop", "installModeAllUsers",
                  "installModeCurrentUser"]


def _nsis_string(text):
    escaped = text.replace("$", "$$").replace('"', '$\\"').replace("\n", "$\\n").replace("\t", "$\\t")
    for name, value in _SETUP_PLACES.items():
        escaped = escaped.replace("{" + name + "}", value)
    return '"' + escaped + '"'


def setup_languages(text_set):
    """An NSIS include: every language in the program's order with its install-mode
    page's texts (as language strings named after the catalogue keys), the macro
    LANGUAGE_ID_OF_CODE ($0 code -> $1 language id or "") and the function
    SetLanguageCode ($LANGUAGE -> $LanguageCode, English for anything else)."""
    texts = {text.key: text for text in text_set.group("setup")}
    missing = [key for key in _SETUP_STRINGS if key not in texts]
    if missing:
        raise ValueError(f"the English catalogue lacks setup|{missing[0]}")
    for text in texts.values():
        unknown = sorted(set(text.places) - set(_SETUP_PLACES))
        if unknown:
            raise ValueError(f"setup|{text.key}: the setup program knows no place {{{unknown[0]}}}")
    out = ["; Generated from po/*.po by tools/l10n/generate_texts.py: edit the catalogues, not this file.", ""]
    for language in text_set.languages:
        out.append(f'!insertmacro MUI_LANGUAGE "{language.setup_language}"')
    out.append("")
    for language in text_set.languages:
        identifier = f"${{LANG_{language.setup_language.upper()}}}"
        for key in _SETUP_STRINGS:
            value = text_set.forms(language, texts[key])[0]
            out.append(f"LangString {key} {identifier} {_nsis_string(value)}")
    out += ["", "!macro LANGUAGE_ID_OF_CODE", "  ${Switch} $0"]
    for language in text_set.languages:
        out += [f'    ${{Case}} "{language.code}"', f"      StrCpy $1 ${{LANG_{language.setup_language.upper()}}}",
                "      ${Break}"]
    out += ["    ${Default}", '      StrCpy $1 ""', "  ${EndSwitch}", "!macroend", "", "Function SetLanguageCode",
            "  ${Select} $LANGUAGE"]
    source = text_set.language(SOURCE_LANGUAGE)
    for language in text_set.languages:
        if language.code != SOURCE_LANGUAGE:
            out += [f"    ${{Case}} ${{LANG_{language.setup_language.upper()}}}",
                    f'      StrCpy $LanguageCode "{language.code}"']
    out += ["    ${CaseElse}", f"      StrCpy $LANGUAGE ${{LANG_{source.setup_language.upper()}}}",
            f'      StrCpy $LanguageCode "{source.code}"', "  ${EndSelect}", "FunctionEnd", ""]
    return "\n".join(out)
