#!/usr/bin/env python3
"""The include check reports exactly the planted upward includes of a fixture tree (and none of
its allowed ones), and passes the real tree. Usage: check_includes_test.py CHECKER FIXTURE ROOT"""

import subprocess
import sys

checker, fixture, root = sys.argv[1:4]

EXPECTED = [
    'Engine/Core/Clock.cpp:2: includes "Brantel/Messaging/Messenger.h": the engine must not include the framework',
    'Engine/Core/Clock.h:2: includes "App/Game.h": the engine must not include the game',
    'Engine/Core/Frame.cpp:2: includes "Engine/Rendering/GL/Renderer.h": '
    "the headless engine core must not include a back-end",
    'Brantel/Messaging/Messenger.h:3: includes "Engine/Platform/Window.h": '
    "the framework must not include a back-end",
    'Brantel/Messaging/Messenger.h:5: includes "App/Game.h": the framework must not include the game',
]

failures = []

planted = subprocess.run([sys.executable, checker, fixture], capture_output=True, text=True)
reported = planted.stdout.splitlines()
if planted.returncode != 1:
    failures.append(f"planted tree: exit {planted.returncode}, expected 1")
for line in EXPECTED:
    if line not in reported:
        failures.append(f"planted tree: not reported: {line}")
for line in reported:
    if line not in EXPECTED:
        failures.append(f"planted tree: reported an allowed include: {line}")

real = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
if real.returncode != 0:
    failures.append(f"real tree: exit {real.returncode}:\n{real.stdout}{real.stderr}")

missing = subprocess.run([sys.executable, checker, fixture + "/Engine/Core"], capture_output=True, text=True)
if missing.returncode != 2:
    failures.append(f"a folder without Engine/: exit {missing.returncode}, expected 2")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
