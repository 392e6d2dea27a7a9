#!/usr/bin/env python3
"""Pelloro's texts from the gettext catalogues in po/: checks them and writes what
the build needs.

  generate_texts.py check    --po-dir po
  generate_texts.py template --po-dir po (--output po/pelloro.pot | --check po/pelloro.pot)
  generate_texts.py cpp      --po-dir po --part frame|product --output-dir DIR
  generate_texts.py desktop  --po-dir po --msgfmt MSGFMT --template IN --output OUT
  generate_texts.py metainfo --po-dir po --msgfmt MSGFMT --template IN --output OUT
  generate_texts.py manual   --po-dir po --template pelloro.1 --output-dir DIR
  generate_texts.py setup    --po-dir po --output languages.nsh

Every fault in a catalogue is reported as "file:line: message", all of them at
once, and ends the run with exit code 1 before anything is written.
"""

import argparse
import os
import sys

# The build runs this from the source tree, which it leaves as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cpp_tables  # noqa: E402
import packaging_texts  # noqa: E402
from catalogue import CatalogueError  # noqa: E402
from texts import SOURCE_LANGUAGE, TextsError, read_texts  # noqa: E402

TEMPLATE_HEADER = """\
# Pelloro's texts: the template of a catalogue, made from po/en.po by
# tools/l10n/generate_texts.py (see README, "Translating Pelloro").
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: Pelloro\\n"
"Report-Msgid-Bugs-To: \\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"
"Language-Team: \\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"
"X-Setup-Language: \\n"
"""


def write_if_changed(path, content, binary=False):
    """Writes `content` unless the file holds it already, so that nothing rebuilds for nothing."""
    data = content if binary else content.encode("utf-8")
    try:
        with open(path, "rb") as file:
            if file.read() == data:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


def template_text(po_dir):
    """The template: the English catalogue's entries with empty translations."""
    with open(os.path.join(po_dir, f"{SOURCE_LANGUAGE}.po"), encoding="utf-8") as file:
        lines = file.read().split("\n")
    # The entries start after the header entry: the first blank line after its msgid "".
    start = lines.index('msgid ""')
    start = lines.index("", start) + 1
    out = TEMPLATE_HEADER.split("\n")
    in_msgstr = False
    for line in lines[start:]:
        if line.startswith("msgstr"):
            out.append(line.split(" ", 1)[0] + ' ""')
            in_msgstr = True
        elif in_msgstr and line.startswith('"'):
            continue
        else:
            in_msgstr = False
            out.append(line)
    return "\n".join(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "template", "cpp", "desktop", "metainfo", "manual", "setup"])
    parser.add_argument("--po-dir", required=True)
    parser.add_argument("--part", choices=["frame", "product"])
    parser.add_argument("--output-dir")
    parser.add_argument("--output")
    parser.add_argument("--check", help="(template) fail when this file differs from the template")
    parser.add_argument("--template")
    parser.add_argument("--msgfmt", default="msgfmt")
    options = parser.parse_args(argv)

    try:
        text_set = read_texts(options.po_dir)
        command = options.command
        if command == "template":
            content = template_text(options.po_dir)
            if options.check:
                with open(options.check, encoding="utf-8") as file:
                    if file.read() != content:
                        print(f"{options.check}:1: the template is out of date: run tools/l10n/generate_texts.py "
                              f"template --po-dir {options.po_dir} --output {options.check}", file=sys.stderr)
                        return 1
            else:
                write_if_changed(options.output, content)
        elif command == "cpp":
            files = cpp_tables.frame_files(text_set) if options.part == "frame" else cpp_tables.product_files(text_set)
            for name, content in files.items():
                write_if_changed(os.path.join(options.output_dir, name), content)
        elif command == "desktop":
            packaging_texts.desktop_entry(text_set, options.msgfmt, options.template, options.output)
        elif command == "metainfo":
            packaging_texts.metainfo(text_set, options.msgfmt, options.template, options.output)
        elif command == "manual":
            packaging_texts.manual_pages(text_set, options.template, options.output_dir)
        elif command == "setup":
            write_if_changed(options.output, packaging_texts.setup_languages(text_set))
    except TextsError as error:
        print(error, file=sys.stderr)
        return 1
    except (CatalogueError, ValueError, RuntimeError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
