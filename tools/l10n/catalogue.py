"""Reading one gettext catalogue (.po): its header and its entries, each with the
line it starts on, so that every complaint can name the file and the line.

Only what the project's catalogues use is accepted: UTF-8 text, the keywords
msgctxt, msgid, msgid_plural, msgstr and msgstr[N], the escapes \\n, \\t, \\" and
\\\\, and comments of every kind (obsolete entries, "#~", are skipped).
"""

import dataclasses
import re


class CatalogueError(Exception):
    """A fault in a catalogue, at a line: printed as "file:line: message"."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")
        self.path = path
        self.line = line
        self.message = message


@dataclasses.dataclass
class Entry:
    line: int                       # where the entry's first keyword is
    context: str | None
    msgid: str
    msgid_plural: str | None
    msgstr: list[str]               # one text, or one per plural form
    msgstr_line: int
    flags: set[str]
    comments: list[str]             # extracted comments ("#."), in order
    translator_comments: list[str]  # "# " comments

    @property
    def key(self):
        return (self.context, self.msgid)


@dataclasses.dataclass
class Catalogue:
    path: str
    header: dict[str, str]
    header_entry: Entry | None
    entries: list[Entry]


_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
_KEYWORD = re.compile(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*)$')


def _unquote(path, line_number, text):
    """The value of one quoted string of a catalogue line."""
    text = text.strip()
    if len(text) < 2 or not text.startswith('"') or not text.endswith('"'):
        raise CatalogueError(path, line_number, "expected a string in double quotes")
    body = text[1:-1]
    value = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in _ESCAPES:
                escape = body[i:i + 2]
                raise CatalogueError(path, line_number, f"unsupported escape {escape!r} (use \\n, \\t, \\\" or \\\\)")
            value.append(_ESCAPES[body[i + 1]])
            i += 2
            continue
        if c == '"':
            raise CatalogueError(path, line_number, "a double quote inside a string must be written \\\"")
        value.append(c)
        i += 1
    return "".join(value)


def _decode(path, data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data[:error.start].count(b"\n") + 1
        raise CatalogueError(path, line, "the file is not UTF-8 text "
                             f"(byte 0x{data[error.start]:02x} cannot start or continue a character)") from None


def _parse_header(path, entry):
    header = {}
    for field in entry.msgstr[0].split("\n"):
        if not field:
            continue
        name, colon, value = field.partition(":")
        if not colon:
            raise CatalogueError(path, entry.msgstr_line, f"header field without a colon: {field!r}")
        header[name.strip()] = value.strip()
    return header


def read_catalogue(path):
    """Parses the catalogue at `path`; raises CatalogueError at the first fault."""
    with open(path, "rb") as file:
        text = _decode(path, file.read())
    if text.startswith("\ufeff"):
        raise CatalogueError(path, 1, "the file starts with a byte order mark; save it as UTF-8 without one")

    entries = []
    current = None    # the entry being read: its keywords' values so far
    keyword = None    # (name, plural index) whose strings are being read
    notes = {"flags": set(), "comments": [], "translator_comments": []}  # for the next entry

    def finish():
        nonlocal current
        if current is None:
            return
        if not current["msgstr"]:
            raise CatalogueError(path, current["line"], "entry without msgstr")
        indices = sorted(current["msgstr"], key=lambda index: -1 if index is None else index)
        plural = current["msgid_plural"] is not None
        if plural and indices != list(range(len(indices))):
            raise CatalogueError(path, current["msgstr_line"], "an entry with msgid_plural needs msgstr[0], "
                                 "msgstr[1]… numbered without gaps")
        if not plural and indices != [None]:
            raise CatalogueError(path, current["msgstr_line"], "msgstr[N] belongs to an entry with msgid_plural")
        entries.append(Entry(
            line=current["line"], context=current["msgctxt"], msgid=current["msgid"],
            msgid_plural=current["msgid_plural"], msgstr=[current["msgstr"][i] for i in indices],
            msgstr_line=current["msgstr_line"], flags=current["flags"], comments=current["comments"],
            translator_comments=current["translator_comments"]))
        current = None

    def start(number):
        nonlocal current, notes
        finish()
        current = {"line": number, "msgctxt": None, "msgid": None, "msgid_plural": None, "msgstr": {},
                   "msgstr_line": None, **notes}
        notes = {"flags": set(), "comments": [], "translator_comments": []}

    for number, raw in enumerate(text.split("\n"), start=1):
        line = raw.rstrip("\r").strip()
        if not line or line.startswith("#"):
            keyword = None
            if current is not None and current["msgstr"]:
                finish()
            if not line or line.startswith("#~"):
                continue
            if current is not None:
                raise CatalogueError(path, number, "a comment inside an entry (before its msgstr)")
            if line.startswith("#,"):
                notes["flags"].update(flag.strip() for flag in line[2:].split(",") if flag.strip())
            elif line.startswith("#."):
                notes["comments"].append(line[2:].strip())
            elif not (line.startswith("#:") or line.startswith("#|")):
                notes["translator_comments"].append(line[1:].strip())
            continue
        if line.startswith('"'):
            if keyword is None:
                raise CatalogueError(path, number, "a string without a keyword before it")
            name, index = keyword
            if name == "msgstr":
                current["msgstr"][index] += _unquote(path, number, line)
            else:
                current[name] += _unquote(path, number, line)
            continue
        match = _KEYWORD.match(line)
        if not match:
            raise CatalogueError(path, number, f"cannot read this line: {line[:40]!r}")
        name, index, rest = match.group(1), match.group(2), match.group(3)
        if name.startswith("msgstr"):
            name, index = "msgstr", None if index is None else int(index)
        if name == "msgctxt" or (name == "msgid" and (current is None or current["msgstr"])):
            start(number)
        if current is None or (name not in ("msgctxt", "msgid") and current["msgid"] is None):
            raise CatalogueError(path, number, f"{name} before msgid")
        if name == "msgstr":
            if index in current["msgstr"]:
                raise CatalogueError(path, number, "this msgstr appears twice in one entry")
            current["msgstr"][index] = ""
            current["msgstr_line"] = current["msgstr_line"] or number
        else:
            if current[name] is not None or current["msgstr"]:
                raise CatalogueError(path, number, f"{name} out of place")
            current[name] = ""
        keyword = (name, index)
        if name == "msgstr":
            current["msgstr"][index] += _unquote(path, number, rest)
        else:
            current[name] += _unquote(path, number, rest)
    finish()

    header_entry = None
    header = {}
    body = []
    for entry in entries:
        if entry.context is None and entry.msgid == "":
            if header_entry is not None:
                raise CatalogueError(path, entry.line, "a second header entry")
            header_entry = entry
            header = _parse_header(path, entry)
        else:
            body.append(entry)
    return Catalogue(path=path, header=header, header_entry=header_entry, entries=body)
