#!/usr/bin/env python3
"""Checks that the layers of the engine include only the layers below them.

quillo_text (i18n, text, pattern) <- quillo_catalogue (src/core/catalogue and the parse context,
src/core/engine/context.*) <- quillo_engine (the rest of src/core/engine, src/core/content).
Nothing in src/core includes the programs (src/app, src/cli) or the system services (src/sys).
Every file of src/core is listed once in the top CMakeLists.txt, which names the sources of each
layer. Prints each include that reaches up a layer and each file not listed, and fails on one.
Usage: tools/layers.py [src]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
RANK = {"text": 0, "catalogue": 1, "engine": 2, "program": 3}


def layerOf(path):
    """The layer of a path relative to src, or None for files outside the layers."""
    p = path.as_posix()
    if p.startswith(("app/", "cli/", "sys/")):
        return "program"
    if p.startswith("core/catalogue/") or p.startswith("core/engine/context."):
        return "catalogue"
    if p.startswith(("core/engine/", "core/content/")):
        return "engine"
    if p.startswith("core/") and p.count("/") == 1:
        return "text"
    return None


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for f in sorted((src / "core").rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        own = layerOf(f.relative_to(src))
        for m in INCLUDE.finditer(f.read_text(encoding="utf-8")):
            target = layerOf(pathlib.Path(m.group(1)))
            if target and RANK[target] > RANK[own]:
                faults.append(f"{f.relative_to(src)} ({own}) includes {m.group(1)} ({target})")
    cmake = (src.parent / "CMakeLists.txt").read_text(encoding="utf-8")
    # Only the layers' source lists count: other mentions of a file (its compile options) do not.
    listed = [name
              for sources in re.findall(r"add_library\(quillo_\w+ STATIC([^)]*)\)", cmake)
              for name in re.findall(r"\bsrc/(core/[A-Za-z0-9_/]+\.(?:cpp|h))\b", sources)]
    for f in sorted((src / "core").rglob("*")):
        if f.suffix in (".h", ".cpp"):
            rel = f.relative_to(src).as_posix()
            if listed.count(rel) != 1:
                faults.append(f"{rel} is listed {listed.count(rel)} times in CMakeLists.txt (once in its layer's sources)")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
