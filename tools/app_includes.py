#!/usr/bin/env python3
"""Checks how the files of the desktop program depend on each other.

Each file pair name.h/name.cpp is one unit; a unit depends on another when one of its files
includes the other's header. The check fails when units depend on each other in a circle, when a
view looks another view up (findChild of a view class, or attach() outside application.cpp), and
prints the units that form each circle with the includes that close it. A view includes neither
the window's header nor another view's: what joins them is wired in application.cpp.
Usage: tools/app_includes.py [src/app]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"app/([A-Za-z0-9_]+)\.h"', re.M)
VIEWS = ("ExplainView", "BuildView", "FavoritesView", "HelpView")
LOOKUP = re.compile(r"findChild(?:ren)?<\s*(%s)\s*\*" % "|".join(VIEWS))
ATTACH = re.compile(r"\b(%s)::attach\(" % "|".join(VIEWS))


def unitOf(view):
    """The unit that defines a view class: ExplainView -> explain_view."""
    return re.sub(r"(?<!^)([A-Z])", r"_\1", view).lower()


def units(folder):
    """Unit name -> its files."""
    out = {}
    for f in sorted(folder.iterdir()):
        if f.suffix in (".h", ".cpp"):
            out.setdefault(f.stem, []).append(f)
    return out


def graph(found):
    edges = {u: {} for u in found}
    for unit, files in found.items():
        for f in files:
            for m in INCLUDE.finditer(f.read_text(encoding="utf-8")):
                other = m.group(1)
                if other != unit and other in found:
                    edges[unit].setdefault(other, f.name)
    return edges


def circles(edges):
    """The strongly connected groups of more than one unit (Tarjan)."""
    index, low, stack, on, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in edges[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return groups


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src/app")
    found = units(folder)
    if not found:
        print(f"app_includes: no sources in {folder}", file=sys.stderr)
        return 2
    edges = graph(found)
    faults = 0
    for group in circles(edges):
        faults += 1
        print("circle: " + " ".join(group))
        for u in group:
            for w, via in sorted(edges[u].items()):
                if w in group:
                    print(f"  {via} includes app/{w}.h")
    views = {unitOf(v) for v in VIEWS}
    for unit in sorted(views & set(found)):
        for w, via in sorted(edges[unit].items()):
            if w == "main_window" or w in views:
                faults += 1
                print(f"view include: {via} includes app/{w}.h")
    for unit, files in found.items():
        for f in files:
            text = f.read_text(encoding="utf-8")
            for n, line in enumerate(text.splitlines(), 1):
                # A view finds itself (attach answers the one already there); application.cpp
                # attaches and wires them; nobody else looks a view up.
                looked = [m.group(1) for m in LOOKUP.finditer(line)]
                if unit != "application":
                    looked += [m.group(1) for m in ATTACH.finditer(line)]
                if any(unitOf(v) != unit for v in looked):
                    faults += 1
                    print(f"view lookup: {f.name}:{n}: {line.strip()}")
    if faults:
        return 1
    print(f"app_includes: {len(found)} units, no circle, no view looks another up or includes the window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
