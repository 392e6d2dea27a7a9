"""The compile-time tables of the Qt-free core, written as C++ from the checked texts.

The frame's texts ("frame|…") go to the maker's core: a record type with one field
per text and one constant record per language. The product's texts go to the
product's core: the click test's texts ("test|…") are the fields of
AppStringsTable, every other group of the product becomes a record of its own in
the same header (group "diagnostics" -> DiagnosticsTexts, a member `diagnostics`
of the table),
and each language gets one AppStrings constant. A text with a plural becomes a
PluralText: its forms and the language's plural rule, compiled from the
catalogue's Plural-Forms.
"""

import plural_forms
from texts import FRAME_GROUP, MAIN_PRODUCT_GROUP

GENERATED_NOTE = "// Generated from po/*.po by tools/l10n/generate_texts.py: edit the catalogues, not this file."


def cpp_string(text):
    """A C++ string literal of UTF-8 `text`."""
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def capitalised(name):
    return name[:1].upper() + name[1:]


def group_type(group):
    return f"{capitalised(group)}Texts"


def _doc(text, indent):
    lines = []
    words = " ".join(text.comments).split()
    line = ""
    for word in words:
        if len(indent) + 4 + len(line) + 1 + len(word) > 116 and line:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    if line:
        lines.append(line)
    return [f"{indent}/// {line}" for line in lines]


def _fields(texts, indent="    "):
    out = []
    for text in texts:
        out += _doc(text, indent)
        kind = "PluralText" if text.plural else "std::string_view"
        out.append(f"{indent}{kind} {text.key};")
    return out


def _language_order_checks(text_set, namespace_prefix):
    count = len(text_set.languages)
    out = [f"static_assert({namespace_prefix}allHarnoxLocales.size() == {count},",
           '              "po/LINGUAS and HarnoxLocale must list the same languages");']
    for index, language in enumerate(text_set.languages):
        out.append(f"static_assert({namespace_prefix}localeCode({namespace_prefix}allHarnoxLocales[{index}]) == "
                   f'"{language.code}", "po/LINGUAS and HarnoxLocale list the languages in different orders");')
    return out


# --- the maker's core -------------------------------------------------------------------------------------------

def frame_header(text_set):
    texts = text_set.group(FRAME_GROUP)
    count = len(text_set.languages)
    return "\n".join([
        "#pragma once",
        "",
        GENERATED_NOTE,
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "namespace harnox {",
        "",
        "/// The frame's texts in one language, as the catalogues hold them (context \"frame|…\"); a text",
        "/// with a {place} is a pattern the frame fills in.",
        "struct HarnoxShellTexts {",
        *_fields(texts),
        "};",
        "",
        "/// The frame's texts of every language, in the order of HarnoxLocale.",
        f"extern const std::array<HarnoxShellTexts, {count}> harnoxShellTexts;",
        "",
        "} // namespace harnox",
        "",
    ])


def frame_source(text_set):
    texts = text_set.group(FRAME_GROUP)
    rows = []
    for language in text_set.languages:
        rows.append(f"    {{ // {language.code}")
        for text in texts:
            rows.append(f"        .{text.key} = {cpp_string(text_set.forms(language, text)[0])},")
        rows.append("    },")
    count = len(text_set.languages)
    return "\n".join([
        GENERATED_NOTE,
        "",
        '#include "harnox/app/HarnoxShellTexts.h"',
        "",
        '#include "harnox/app/HarnoxLocale.h"',
        "",
        "namespace harnox {",
        "",
        *_language_order_checks(text_set, ""),
        "",
        f"constexpr std::array<HarnoxShellTexts, {count}> harnoxShellTexts = {{{{",
        *rows,
        "}};",
        "",
        "} // namespace harnox",
        "",
    ])


def frame_files(text_set):
    for text in text_set.group(FRAME_GROUP):
        if text.plural:
            raise ValueError(f"frame|{text.key}: the frame's texts have no plural forms")
    return {
        "harnox/app/HarnoxShellTexts.h": frame_header(text_set),
        "harnox/app/HarnoxShellTexts.cpp": frame_source(text_set),
    }


# --- the product's core -----------------------------------------------------------------------------------------

def _product_groups(text_set):
    return [group for group in text_set.groups()
            if group not in (FRAME_GROUP, MAIN_PRODUCT_GROUP) and text_set.group(group)[0].in_code]


def _group_struct(text_set, group):
    return [
        f"/// The texts of \"{group}\" in one language (context \"{group}|…\"); a text with a {{place}} is a",
        "/// pattern its user fills in.",
        f"struct {group_type(group)} {{",
        *_fields(text_set.group(group)),
        "};",
        "",
    ]


def _table_header(text_set):
    groups = _product_groups(text_set)
    members = []
    for group in groups:
        members += [f"    /// The texts of \"{group}\".", f"    {group_type(group)} {group};"]
    return "\n".join([
        "#pragma once",
        "",
        GENERATED_NOTE,
        "",
        '#include "pelloro/l10n/PluralText.h"',
        "",
        "#include <string_view>",
        "",
        "namespace pelloro {",
        "",
        *[line for group in groups for line in _group_struct(text_set, group)],
        "/// The product's texts in one language: the click test's own (context \"test|…\"; a text with a",
        "/// {place} is a pattern) and one record for each other part.",
        "struct AppStringsTable {",
        *_fields(text_set.group(MAIN_PRODUCT_GROUP)),
        *members,
        "};",
        "",
        "} // namespace pelloro",
        "",
    ])


def catalogue_name(language):
    return f"appStrings{capitalised(language.code)}"


def _catalogues_header(text_set):
    count = len(text_set.languages)
    declarations = []
    for language in text_set.languages:
        declarations += [f"/// The product's texts in {language.code}.",
                         f"extern const AppStrings {catalogue_name(language)};"]
    return "\n".join([
        "#pragma once",
        "",
        GENERATED_NOTE,
        "",
        '#include "pelloro/l10n/AppStrings.h"',
        "",
        "#include <array>",
        "",
        "namespace pelloro {",
        "",
        *declarations,
        "",
        "/// Every language's texts, in the order of HarnoxLocale.",
        f"extern const std::array<const AppStrings*, {count}> appStringsCatalogues;",
        "",
        "} // namespace pelloro",
        "",
    ])


def _value(text_set, language, text, group):
    forms = text_set.forms(language, text)
    if not text.plural:
        return cpp_string(forms[0])
    return f"{{{language.code}{capitalised(group)}{capitalised(text.key)}, {_plural_name(language)}}}"


def _plural_name(language):
    return f"plural{capitalised(language.code)}"


def _catalogues_source(text_set):
    count = len(text_set.languages)
    groups = _product_groups(text_set)
    body = []
    uses_helpers = False
    for language in text_set.languages:
        expression = plural_forms.cpp_expression(language.plural_forms)
        uses_helpers = uses_helpers or "quotient(" in expression or "remainder(" in expression
        body += [
            f"// {language.code}: {language.plural_forms.text}",
            f"constexpr std::size_t {_plural_name(language)}([[maybe_unused]] std::uint64_t n)",
            "{",
            f"    return static_cast<std::size_t>({expression});",
            "}",
            "",
        ]
        for group in [MAIN_PRODUCT_GROUP, *groups]:
            for text in text_set.group(group):
                if text.plural:
                    forms = text_set.forms(language, text)
                    name = f"{language.code}{capitalised(group)}{capitalised(text.key)}"
                    body.append(f"constexpr std::array<std::string_view, {len(forms)}> {name} = {{")
                    body += [f"    {cpp_string(form)}," for form in forms]
                    body.append("};")
        body.append(f"constexpr AppStringsTable {language.code}Table{{")
        for text in text_set.group(MAIN_PRODUCT_GROUP):
            body.append(f"    .{text.key} = {_value(text_set, language, text, MAIN_PRODUCT_GROUP)},")
        for group in groups:
            body.append(f"    .{group} =")
            body.append("        {")
            for text in text_set.group(group):
                body.append(f"            .{text.key} = {_value(text_set, language, text, group)},")
            body.append("        },")
        body += ["};", ""]
    helpers = [
        "// A rule's division by an expression that could be zero; never zero for the counts the generator",
        "// checked, and no fault for any other.",
        "constexpr std::uint64_t quotient(std::uint64_t a, std::uint64_t b)",
        "{",
        "    return b == 0 ? 0 : a / b;",
        "}",
        "",
        "constexpr std::uint64_t remainder(std::uint64_t a, std::uint64_t b)",
        "{",
        "    return b == 0 ? 0 : a % b;",
        "}",
        "",
    ] if uses_helpers else []
    definitions = [f"constinit const AppStrings {catalogue_name(language)}({language.code}Table);"
                   for language in text_set.languages]
    pointers = ", ".join(f"&{catalogue_name(language)}" for language in text_set.languages)
    return "\n".join([
        GENERATED_NOTE,
        "",
        '#include "pelloro/l10n/AppStringsCatalogues.h"',
        "",
        '#include "harnox/app/HarnoxLocale.h"',
        "",
        "#include <cstddef>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace pelloro {",
        "namespace {",
        "",
        *_language_order_checks(text_set, "harnox::"),
        "",
        *helpers,
        *body,
        "} // namespace",
        "",
        *definitions,
        "",
        f"constinit const std::array<const AppStrings*, {count}> appStringsCatalogues = {{{pointers}}};",
        "",
        "} // namespace pelloro",
        "",
    ])


def product_files(text_set):
    return {
        "pelloro/l10n/AppStringsTable.h": _table_header(text_set),
        "pelloro/l10n/AppStringsCatalogues.h": _catalogues_header(text_set),
        "pelloro/l10n/AppStringsCatalogues.cpp": _catalogues_source(text_set),
    }
