#!/usr/bin/env python3
"""Lists the icon names the program's sources ask the icon theme for.

    icon-names.py SOURCE_DIR                 prints "name file:line", one a line
    icon-names.py SOURCE_DIR --check QRC     prints the names QRC has no picture
                                             for and exits 1 when there are any

A name counts when it is a plain string literal
  - inside a QIcon::fromTheme( ... ) call;
    - in the argument of a helper that hands that argument on to fromTheme, or
    whose parameter is called "icon..." (a member such as a window's
    makeAction is followed into other files too);
  - in the initializer of a variable whose name holds "icon" (kModeIcons);
  - in the column of a table that fromTheme reads (rows of a struct whose
    field it names, b.icon / r.on; the pair's first; the column d[1]).
A name built at run time ("GrainForm%1") is listed as it stands; it has a
picture when the theme has one with a number in place of each "%N".
"""
import os
import re
import sys

FOLDERS = ('app', 'colormodule', 'config', 'docks', 'foundation', 'model', 'platform', 'plugin', 'raw',
           'runtime', 'tools')
NAME = re.compile(r'^[A-Za-z][A-Za-z0-9_+]*(?:%\d[A-Za-z0-9_+]*)*$')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Translation markers carry a context and a key, never an icon.
NOOP_NAMES = r'QT_TRANSLATE_NOOP|QT_TR_NOOP|tr|translate|QT_TRANSLATE_NOOP3'
NOOP = re.compile(r'\b(?:' + NOOP_NAMES + r')\s*\(')
# A file's own short form of a marker (#define R(text) QT_TRANSLATE_NOOP(...)).
MARKER_MACRO = re.compile(r'#\s*define\s+([A-Za-z_]\w*)\s*\([^)]*\)\s*(?:' + NOOP_NAMES + r')\s*\(')
DEFINITION = re.compile(r'(?:\b([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*|\b([A-Za-z_]\w*)(?:::([A-Za-z_]\w*))?\s*)'
                        r'\(([^()]*(?:\([^()]*\)[^()]*)*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>*& ]+)?(?::[^;{]*)?\{')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'static_cast', 'connect'}


def past_literal(text, i):
    """Index just past the string or character literal that starts at i."""
    quote, j, n = text[i], i + 1, len(text)
    while j < n and text[j] != quote:
        j += 2 if text[j] == '\\' else 1
    return j + 1


def strip_comments(text):
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = past_literal(text, i)
            out.append(text[i:j])
            i = j
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            seg = text[i:n if j < 0 else j + 2]
            out.append('\n' * seg.count('\n'))
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def blank_noops(text):
    """Replaces the literals of translation markers by blanks of the same length."""
    chars = list(text)
    macros = MARKER_MACRO.findall(text)
    markers = re.compile(r'\b(?:' + '|'.join([NOOP_NAMES, *macros]) + r')\s*\(') if macros else NOOP
    for m in markers.finditer(text):
        end = matching(text, m.end() - 1)
        for lit in LITERAL.finditer(text, m.end(), end):
            for k in range(lit.start(), lit.end()):
                if chars[k] != '\n':
                    chars[k] = ' '
    return ''.join(chars)


def matching(text, open_pos):
    """Index of the bracket closing the one at open_pos (or the text's end)."""
    pairs = {'(': ')', '{': '}', '[': ']'}
    stack, i, n = [], open_pos, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            i = past_literal(text, i)
            continue
        if c in pairs:
            stack.append(pairs[c])
        elif stack and c == stack[-1]:
            stack.pop()
            if not stack:
                return i
        i += 1
    return n


def split_top(text):
    """The comma-separated items of a bracket's content, at its own level."""
    items, depth, start, i, n = [], 0, 0, 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            i = past_literal(text, i)
            continue
        if c in '({[':
            depth += 1
        elif c in ')}]':
            depth -= 1
        elif c == ',' and depth == 0:
            items.append((start, i))
            start = i + 1
        i += 1
    items.append((start, n))
    return items


def param_name(param):
    param = param.split('=')[0].strip()
    m = re.search(r'([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*$', param)
    return m.group(1) if m else ''


class Scanner:
    def __init__(self, root):
        self.root = root
        self.files = {}
        for folder in FOLDERS:
            for dirpath, _, names in os.walk(os.path.join(root, folder)):
                for f in sorted(names):
                    if f.endswith(('.cpp', '.h')):
                        path = os.path.join(dirpath, f)
                        with open(path, encoding='utf-8', errors='replace') as fh:
                            self.files[os.path.relpath(path, root)] = blank_noops(strip_comments(fh.read()))
        self.found = {}

    def add(self, path, text, start, end):
        for lit in LITERAL.finditer(text, start, end):
            name = lit.group(1)
            if NAME.match(name):
                line = text.count('\n', 0, lit.start()) + 1
                self.found.setdefault(name, f'{path}:{line}')

    def theme_calls(self, text):
        for m in re.finditer(r'\bfromTheme\s*\(', text):
            end = matching(text, m.end() - 1)
            yield m.end(), end

    def helpers(self, text, known=None):
        """Functions and lambdas with the index of their icon parameter; a
        function handing a parameter to a known helper is one too."""
        result = {}
        known = known or {}
        for m in DEFINITION.finditer(text):
            name = m.group(1) or m.group(3) or m.group(2)
            if not name or name in KEYWORDS:
                continue
            body_start = m.end() - 1
            body = text[body_start:matching(text, body_start) + 1]
            params = [param_name(text[m.start(4) + a:m.start(4) + b]) for a, b in split_top(m.group(4))]
            calls = [body[s:e] for s, e in self.theme_calls(body)]
            for helper, (index, _) in known.items():
                if helper == name:
                    continue
                for c in re.finditer(r'(?<![\w.>])' + helper + r'\s*(?:<[^<>()]*>\s*)?\(', body):
                    args = split_top(body[c.end():matching(body, c.end() - 1)])
                    if index < len(args):
                        a, b = args[index]
                        calls.append(body[c.end() + a:c.end() + b])
            for index, p in enumerate(params):
                if not p:
                    continue
                forwarded = any(re.search(r'\b' + p + r'\b', c) for c in calls)
                if forwarded or 'icon' in p.lower():
                    result[name] = (index, bool(m.group(3)))
                    break
        return result

    def expressions(self, path, text, helpers, members=()):
        """Where the file names an icon: fromTheme's argument and each helper's icon argument."""
        found = list(self.theme_calls(text))
        for name, index in helpers.items():
            before = r'(?<![\w])' if name in members else r'(?<![\w.>])'
            for m in re.finditer(before + name + r'\s*(?:<[^<>()]*>\s*)?\(', text):
                if DEFINITION.match(text, m.start()) or re.search(r'[\w>*&]\s+$', text[max(0, m.start() - 2):m.start()]) \
                        and DEFINITION.match(text, m.start()):
                    continue
                close = matching(text, m.end() - 1)
                args = split_top(text[m.end():close])
                if index < len(args):
                    a, b = args[index]
                    found.append((m.end() + a, m.end() + b))
        return found

    def resolve(self, path, text, start, end):
        """The names an icon expression reads: literals, table columns, variables."""
        self.add(path, text, start, end)
        arg = text[start:end]
        for m in re.finditer(r'\b(\w+)\s*(?:\[[^\]]*\])?\s*\.\s*([A-Za-z_]\w*)\b(?!\s*\()', arg):
            variable, field = m.groups()
            if field == 'first':
                self.column(path, text, variable, 0)
                continue
            for sm in re.finditer(r'\bstruct\s*(\w*)\s*\{', text):
                close = matching(text, sm.end() - 1)
                members = [param_name(x) for x in text[sm.end():close].split(';') if x.strip()]
                if field not in members:
                    continue
                index = members.index(field)
                if sm.group(1):
                    for rows in re.finditer(r'\b' + sm.group(1) + r'\b[^;{()]*?\{', text):
                        self.rows(path, text, rows.end() - 1, index)
                # A table declared with the struct itself (struct {...} rows[] = {...}).
                rows = re.match(r'\s*\w+\s*(?:\[[^\]]*\])*\s*=?\s*\{', text[close + 1:])
                if rows:
                    self.rows(path, text, close + rows.end(), index)
        for variable, k in re.findall(r'\b(\w+)\s*\[[^\]]*\]\s*\[\s*(\d+)\s*\]', arg):
            self.column(path, text, variable, int(k))
        for variable, k in re.findall(r'\b(\w+)\s*\[\s*(\d+)\s*\]', arg):
            for loop in re.finditer(r'for\s*\([^:;]*\b' + variable + r'\s*:\s*(\w+)\s*\)', text):
                self.column(path, text, loop.group(1), int(k))
        # A name kept in a variable or member first (m_ArrowIconName = ...).
        for variable in set(re.findall(r'(?<![\w.>"])([A-Za-z_]\w*)\b(?!\s*[(\[.])', arg)):
            for m in re.finditer(r'(?<![\w.>])' + variable + r'\s*=(?!=)\s*([^;]*);', text):
                self.add(path, text, m.start(1), m.end(1))

    def tables(self, path, text):
        """Initializers of variables whose name holds "icon"."""
        for m in re.finditer(r'\b(\w*[Ii]con\w*)\s*(?:\[[^\]]*\])*\s*=?\s*\{', text):
            if re.search(r'\b(?:namespace|class|struct|enum|union)\s+$', text[max(0, m.start() - 16):m.start()]):
                continue
            self.add(path, text, m.end() - 1, matching(text, m.end() - 1))

    def column(self, path, text, variable, index):
        for m in re.finditer(r'\b' + variable + r'\s*(?:\[[^\]]*\])*\s*(?:=\s*)?\{', text):
            self.rows(path, text, m.end() - 1, index)

    def rows(self, path, text, open_pos, index):
        close = matching(text, open_pos)
        inner = text[open_pos + 1:close]
        items = [(a, b) for a, b in split_top(inner) if inner[a:b].strip()]
        if not all(inner[a:b].strip().startswith('{') for a, b in items):
            # One row (const Row panorama{...}); a brace group inside it is a
            # field of its own, not a row of the table.
            if index < len(items):
                a, b = items[index]
                self.add(path, text, open_pos + 1 + a, open_pos + 1 + b)
            return
        for a, b in items:
            item = inner[a:b]
            if item.strip().startswith('{'):
                self.rows(path, text, open_pos + 1 + a + item.index('{'), index)

    def scan(self):
        local = {path: self.helpers(text) for path, text in self.files.items()}
        # Once more with the helpers found, for wrappers of wrappers.
        local = {path: self.helpers(text, local[path]) for path, text in self.files.items()}
        # Members reach other files (a window's makeAction); free functions
        # and lambdas are the file's own, and other files reuse their names.
        members = {}
        for found in local.values():
            members.update({name: index for name, (index, member) in found.items() if member})
        for path, text in self.files.items():
            helpers = dict(members)
            helpers.update({name: index for name, (index, _) in local[path].items()})
            for start, end in self.expressions(path, text, helpers, members):
                self.resolve(path, text, start, end)
            self.tables(path, text)
        return self.found


def mapped_names(qrc):
    with open(qrc, encoding='utf-8') as fh:
        return set(re.findall(r'alias="icons/silk/16x16/([^"/]+)\.png"', fh.read()))


def has_picture(name, mapped):
    pattern = re.compile('^' + re.sub(r'%\d', lambda _: r'\d+', re.escape(name)) + '$')
    return any(pattern.match(m) for m in mapped)


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != '--check'):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = Scanner(argv[1]).scan()
    if len(argv) == 2:
        for name in sorted(found):
            print(name, found[name])
        return 0
    mapped = mapped_names(argv[3])
    missing = sorted(name for name in found if not has_picture(name, mapped))
    for name in missing:
        print(name, found[name])
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
