"""A catalogue's Plural-Forms header: "nplurals=N; plural=EXPRESSION;".

The expression is read with C's grammar and precedence, restricted to what a plural
rule needs: the count n, unsigned integer literals, ?:, ||, &&, ==, !=, <, >, <=,
>=, +, -, *, /, %, ! and parentheses. Anything else is refused before the
expression gets anywhere near C++. It is evaluated as gettext does, on unsigned
64-bit integers, and turned into a C++ function of the same meaning, written out
in full parentheses.
"""

import dataclasses
import re

MASK = (1 << 64) - 1

# Counts the rule is proved on: every count up to two thousand, and the edges of
# the integer types.
PROOF_COUNTS = [*range(0, 2_001), 9_999, 10_000, 99_999, 100_000, 1_000_000, 2**31 - 1, 2**31, 2**32 - 1, 2**32, 2**63 - 1,
                2**63, 2**64 - 1]

_TOKEN = re.compile(r"\s*(?:(\d+)|(n)|(\|\||&&|==|!=|<=|>=|[?:<>+\-*/%!()]))")


class PluralFormsError(ValueError):
    pass


@dataclasses.dataclass(frozen=True)
class Node:
    op: str                 # "n", "num", "!", "?:" or a binary operator
    args: tuple = ()
    value: int = 0          # for "num"


def _tokens(text):
    tokens = []
    at = 0
    while at < len(text):
        if text[at:].strip() == "":
            break
        match = _TOKEN.match(text, at)
        if not match:
            raise PluralFormsError(f"unexpected {text[at:].strip()[:10]!r} in the plural expression "
                                   "(only n, whole numbers, C operators, ?: and parentheses)")
        number, count, operator = match.groups()
        if number is not None:
            if int(number) > MASK:
                raise PluralFormsError(f"the number {number} is too large")
            tokens.append(("num", int(number)))
        elif count is not None:
            tokens.append(("n", 0))
        else:
            tokens.append((operator, 0))
        at = match.end()
    return tokens


_BINARY_LEVELS = [("||",), ("&&",), ("==", "!="), ("<", ">", "<=", ">="), ("+", "-"), ("*", "/", "%")]


class _Parser:
    def __init__(self, tokens):
        self.tokens = tokens
        self.at = 0

    def peek(self):
        return self.tokens[self.at][0] if self.at < len(self.tokens) else None

    def take(self, expected=None):
        if self.at >= len(self.tokens):
            raise PluralFormsError("the plural expression ends too early")
        token = self.tokens[self.at]
        if expected is not None and token[0] != expected:
            raise PluralFormsError(f"expected {expected!r} but found {token[0]!r} in the plural expression")
        self.at += 1
        return token

    def conditional(self):
        condition = self.binary(0)
        if self.peek() != "?":
            return condition
        self.take("?")
        then = self.conditional()
        self.take(":")
        otherwise = self.conditional()
        return Node("?:", (condition, then, otherwise))

    def binary(self, level):
        if level == len(_BINARY_LEVELS):
            return self.unary()
        left = self.binary(level + 1)
        while self.peek() in _BINARY_LEVELS[level]:
            operator = self.take()[0]
            left = Node(operator, (left, self.binary(level + 1)))
        return left

    def unary(self):
        if self.peek() == "!":
            self.take()
            return Node("!", (self.unary(),))
        kind, value = self.take()
        if kind == "n":
            return Node("n")
        if kind == "num":
            return Node("num", value=value)
        if kind == "(":
            inner = self.conditional()
            self.take(")")
            return inner
        raise PluralFormsError(f"unexpected {kind!r} in the plural expression")


def parse_expression(text):
    tokens = _tokens(text)
    if not tokens:
        raise PluralFormsError("the plural expression is empty")
    parser = _Parser(tokens)
    tree = parser.conditional()
    if parser.at != len(tokens):
        raise PluralFormsError(f"unexpected {tokens[parser.at][0]!r} after the end of the plural expression")
    return tree


_BINARY = {
    "==": lambda a, b: int(a == b), "!=": lambda a, b: int(a != b), "<": lambda a, b: int(a < b),
    ">": lambda a, b: int(a > b), "<=": lambda a, b: int(a <= b), ">=": lambda a, b: int(a >= b),
    "+": lambda a, b: (a + b) & MASK, "-": lambda a, b: (a - b) & MASK, "*": lambda a, b: (a * b) & MASK,
}


def compile_expression(node):
    """A function of the count n giving the expression's value, on unsigned 64-bit integers."""
    op = node.op
    if op == "n":
        return lambda n: n & MASK
    if op == "num":
        return lambda n, value=node.value: value
    args = [compile_expression(arg) for arg in node.args]
    if op == "!":
        return lambda n: int(args[0](n) == 0)
    if op == "?:":
        return lambda n: args[1](n) if args[0](n) else args[2](n)
    if op == "||":
        return lambda n: int(bool(args[0](n)) or bool(args[1](n)))
    if op == "&&":
        return lambda n: int(bool(args[0](n)) and bool(args[1](n)))
    left, right = args
    if op in ("/", "%"):
        def divide(n):
            divisor = right(n)
            if divisor == 0:
                raise PluralFormsError(f"the plural expression divides by zero for n = {n}")
            return left(n) // divisor if op == "/" else left(n) % divisor
        return divide
    combine = _BINARY[op]
    return lambda n: combine(left(n), right(n))


@dataclasses.dataclass(frozen=True)
class PluralForms:
    count: int              # nplurals
    expression: Node
    text: str               # the header's value, as written

    def form(self, n):
        return compile_expression(self.expression)(n)


_HEADER = re.compile(r"^\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*$", re.DOTALL)


def parse_plural_forms(text):
    """Reads a Plural-Forms header value and proves that every count gets a form."""
    match = _HEADER.match(text)
    if not match:
        raise PluralFormsError('Plural-Forms must read "nplurals=N; plural=EXPRESSION;"')
    count = int(match.group(1))
    if not 1 <= count <= 6:
        raise PluralFormsError(f"nplurals={count}: a language has between 1 and 6 plural forms")
    rules = PluralForms(count, parse_expression(match.group(2)), text.strip())
    form_of = compile_expression(rules.expression)
    used = set()
    for n in PROOF_COUNTS:
        form = form_of(n)
        if form >= count:
            raise PluralFormsError(f"the plural expression gives form {form} for n = {n}, "
                                   f"but there are only {count} forms (0 to {count - 1})")
        used.add(form)
    if len(used) != count:
        missing = sorted(set(range(count)) - used)
        raise PluralFormsError(f"no count takes plural form {missing[0]}: nplurals is {count}, "
                               f"the expression only gives {sorted(used)}")
    return rules


_BOOLEAN_OPERATORS = {"!", "||", "&&", "==", "!=", "<", ">", "<=", ">="}


def _cpp(node):
    """C++ for `node` and whether its value is a bool (else std::uint64_t)."""
    op = node.op
    if op == "n":
        return "n", False
    if op == "num":
        return f"{node.value}u", False
    if op == "!":
        inner, _ = _cpp(node.args[0])
        return f"!({inner})", True
    if op == "?:":
        condition, _ = _cpp(node.args[0])
        return f"({condition} ? {_number(node.args[1])} : {_number(node.args[2])})", False
    left, right = node.args
    if op in ("||", "&&"):
        return f"({_cpp(left)[0]} {op} {_cpp(right)[0]})", True
    if op in ("/", "%") and right.op != "num":
        # Never reached for a proved count; keeps any other count from dividing by zero.
        helper = "quotient" if op == "/" else "remainder"
        return f"{helper}({_number(left)}, {_number(right)})", False
    return f"({_number(left)} {op} {_number(right)})", op in _BOOLEAN_OPERATORS


def _number(node):
    text, boolean = _cpp(node)
    return f"std::uint64_t{{{text}}}" if boolean else text


def cpp_expression(rules):
    """A C++ expression of std::uint64_t n whose value is the plural form (as std::uint64_t)."""
    return _number(rules.expression)
