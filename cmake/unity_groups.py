#!/usr/bin/env python3
"""Packs each target's sources into unity groups that share no file-scope name.

Input (argv[1]): lines "target<TAB>source". Output (argv[2]): lines
"target<TAB>source<TAB>group" for every source given a group; a source left out compiles
on its own. Two sources share a group only when no name that one of them defines at file scope with
internal linkage (anonymous namespace, static, const) appears in the other at all: the
other would see a second definition, or bind its own use of the name (through a using
directive, or before its own declaration) to the wrong one. A source that defines a macro
compiles on its own, since the macro would reach the sources after it; and sources share a
group only with sources of the same file-scope using directives, whose names would reach
each other. The scan is by text, not a compiler: where it
misses a clash the unity build says so with a redefinition error, and the source goes on
the list of sources that always compile alone (TRESTAN_UNITY_ALONE in UnityBuild.cmake).
"""
import collections
import re
import sys

GROUP_SIZE = 8
DEFINITION = re.compile(
    r'^(?:static\s+|inline\s+|constexpr\s+|const\s+|consteval\s+|thread_local\s+|template\s*<[^>]*>\s*)*'
    r'(?:[\w:]+(?:<[^;{()]*>)?[\s\*&]+)+(\w+)\s*(?:\(|=|\{|\[|;)')
TYPE = re.compile(r'^(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\b(?!\s*;)')
ALIAS = re.compile(r'^using\s+(\w+)\s*=')
MACRO = re.compile(r'^#\s*define\s+(\w+)')
NOT_NAMES = {'if', 'for', 'while', 'switch', 'return', 'else', 'operator', 'main', 'QObject'}


def declarators(statement):
    """The names a variable declaration such as "constexpr int a = 1, b{2}, c[3];" declares."""
    statement = statement.split(';')[0]
    pieces, depth, current = [], 0, ''
    for ch in statement:
        if ch in '([{<':
            depth += 1
        elif ch in ')]}>':
            depth -= 1
        if ch == ',' and depth == 0:
            pieces.append(current)
            current = ''
        else:
            current += ch
    pieces.append(current)
    found = set()
    for piece in pieces:
        m = re.match(r'^[^=\[{]*?(\w+)\s*(?:=|\[|\{|$)', piece.strip())
        if m and m.group(1) not in NOT_NAMES:
            found.add(m.group(1))
    return found


def scan(path):
    """File-scope names with internal linkage, the macros the file defines, and its words."""
    try:
        text = open(path, encoding='utf-8', errors='replace').read()
    except OSError:
        return None
    names, macros = set(), set()
    namespaces = set(re.findall(r'namespace\s+(\w+)', text))
    depth, anonymous, named = 0, [], []
    pending = None
    for raw in text.splitlines():
        line = raw.split('//')[0]
        stripped = line.strip()
        if not stripped:
            continue
        at_file_scope = depth == 0 or depth in named or depth in anonymous
        if stripped.startswith('#'):
            m = MACRO.match(stripped)
            if m and not m.group(1).endswith('_H'):
                macros.add(m.group(1))
        elif pending is not None:
            pending += ' ' + stripped
            if ';' in stripped:
                names |= declarators(pending) - namespaces
                pending = None
        elif at_file_scope and raw[:1] not in (' ', '\t', '}'):
            # inline definitions too: a second one in the same compiler run is a redefinition
            internal = depth in anonymous or stripped.startswith(('static', 'constexpr', 'const ', 'inline '))
            for pattern in (DEFINITION, TYPE, ALIAS):
                m = pattern.match(stripped)
                if m and m.group(1) not in NOT_NAMES and m.group(1) not in namespaces:
                    if internal or pattern is not DEFINITION:
                        names.add(m.group(1))
                    break
            # a variable declaration may name several variables and go on over lines
            if (internal and not stripped.startswith('template') and not stripped.endswith(('{', ')'))
                    and '(' not in stripped.split('=')[0] and ('=' in stripped or stripped.endswith(','))):
                if ';' in stripped:
                    names |= declarators(stripped) - namespaces
                else:
                    pending = stripped
        for m in re.finditer(r'namespace\s*([\w:]*)\s*\{|\{|\}', line):
            token = m.group(0)
            if token == '}':
                for stack in (anonymous, named):
                    if depth in stack:
                        stack.remove(depth)
                depth -= 1
            else:
                depth += 1
                if token.startswith('namespace'):
                    (anonymous if m.group(1) == '' else named).append(depth)
    words = set(re.findall(r'\b[A-Za-z_]\w*\b', text))
    # A using directive or declaration at file scope reaches the sources after it in a group.
    directives = frozenset(re.findall(r'^using\s+namespace\s+([\w:]+)\s*;', text, re.M))
    names |= set(re.findall(r'^using\s+[\w:]+::(\w+)\s*;', text, re.M))
    return names, macros, words, directives


def main():
    sources = collections.defaultdict(list)
    for line in open(sys.argv[1], encoding='utf-8'):
        target, _, source = line.rstrip('\n').partition('\t')
        if source:
            sources[target].append(source)
    out = []
    for target, files in sources.items():
        groups = []  # [names defined, members, words used, using directives]
        for source in files:
            scanned = scan(source)
            if scanned is None:
                continue
            names, macros, words, directives = scanned
            if macros:
                continue
            for group in groups:
                if (len(group[1]) < GROUP_SIZE and group[3] == directives
                        and not names & group[2] and not words & group[0]):
                    group[0] |= names
                    group[2] |= words
                    group[1].append(source)
                    break
            else:
                groups.append([set(names), [source], set(words), directives])
        for n, group in enumerate(groups):
            if len(group[1]) > 1:
                out.extend(f'{target}\t{s}\t{target}_{n}' for s in group[1])
    with open(sys.argv[2], 'w', encoding='utf-8') as f:
        f.write(''.join(line + '\n' for line in out))


if __name__ == '__main__':
    main()
