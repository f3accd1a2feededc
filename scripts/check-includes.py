#!/usr/bin/env python3
"""Fails on an include that goes up the layers: the engine includes neither the framework nor the
game, the framework does not include the game, and the headless engine core and the framework
include no back-end folder (cmake/EngineBackends.txt), except the framework's program runner,
which chooses the back-ends for every game's main. Usage: check-includes.py [ROOT]"""

import pathlib
import re
import sys

LAYERS = {"Engine": 0, "Brantel": 1, "App": 2}
NAMES = {"Engine": "the engine", "Brantel": "the framework", "App": "the game"}
# Program code: starts the back-ends it links, so it may include them.
BACKEND_CHOOSERS = ("Brantel/Runner/",)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def backend_folders():
    listing = pathlib.Path(__file__).resolve().parent.parent / "cmake" / "EngineBackends.txt"
    folders = []
    for line in listing.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            folders.append("Engine/" + line.split()[0] + "/")
    return folders


def in_backend(path, backends):
    return any(path.startswith(folder) for folder in backends)


def violations(root):
    backends = backend_folders()
    found = []
    for top in LAYERS:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            rel = source.relative_to(root).as_posix()
            with open(source, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    target_top = target.split("/", 1)[0]
                    if target_top not in LAYERS:
                        continue
                    if LAYERS[target_top] > LAYERS[top]:
                        why = f"{NAMES[top]} must not include {NAMES[target_top]}"
                    elif (top != "App" and in_backend(target, backends) and not in_backend(rel, backends)
                          and not rel.startswith(BACKEND_CHOOSERS)):
                        who = "the headless engine core" if top == "Engine" else NAMES[top]
                        why = f"{who} must not include a back-end"
                    else:
                        continue
                    found.append(f'{rel}:{number}: includes "{target}": {why}')
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not (root / "Engine").is_dir():
        print(f"check-includes: {root} has no Engine folder", file=sys.stderr)
        return 2
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"check-includes: {len(found)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
