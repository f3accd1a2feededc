#!/usr/bin/env python3
"""Random-input soak: every shipped scene of a game runs headless for a long time under seeded
random taps, drags and keys.

  soak.py --game EXE --resources DIR [--game EXE --resources DIR ...] [--frames N] [--seed N] [--memory]

Each run must end without a crash, without a sanitizer report and without an error in the log
(other than those listed for the scene in soak-expected.txt). With --memory the peak resident
memory is also taken after 10,000 frames and after --frames (100,000 by default then), and the
growth between the two must stay within 1 MB. Exit status 0 when every scene passes."""

import argparse
import json
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import time
import zlib

FRAME_TIME = 1.0 / 60.0
SCREEN = (1280, 720)
KEYS = ["space", "return", "escape", "backspace", "tab", "up", "down", "left", "right", "a", "z", "1"]
FAILURE_MARKS = ["[Error]", "[Exception]", "[Assert]", "runtime error:", "Sanitizer", "==ERROR"]
MEMORY_BASELINE_FRAMES = 10_000
MEMORY_GROWTH_LIMIT_KB = 1024


def random_script(seed, frames):
    """Events spread over the run: mostly taps, some drags, a few keys, anywhere on the screen."""
    rng = random.Random(seed)
    end = frames * FRAME_TIME
    events = []
    t = rng.uniform(0.1, 0.5)
    while t < end:
        x, y = rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])
        kind = rng.random()
        if kind < 0.6:
            events.append({"time": round(t, 4), "type": "tap", "x": round(x, 1), "y": round(y, 1),
                           "duration": round(rng.uniform(0.02, 0.3), 3)})
        elif kind < 0.85:
            points = [[round(x, 1), round(y, 1)]]
            for _ in range(rng.randint(1, 5)):
                points.append([round(min(max(points[-1][0] + rng.uniform(-300, 300), 0), SCREEN[0]), 1),
                               round(min(max(points[-1][1] + rng.uniform(-200, 200), 0), SCREEN[1]), 1)])
            events.append({"time": round(t, 4), "type": "drag", "path": points,
                           "duration": round(rng.uniform(0.1, 1.2), 3)})
        else:
            events.append({"time": round(t, 4), "type": "key", "key": rng.choice(KEYS),
                           "duration": round(rng.uniform(0.02, 0.2), 3)})
        t += rng.expovariate(1 / 0.4)
    return {"events": events}


def scenes_of(resources):
    """The names the game loads its scenes by, for every scene file of its resources folder."""
    names = []
    for path in sorted(pathlib.Path(resources).rglob("*.scene.json")):
        name = path.relative_to(resources).as_posix()[: -len(".scene.json")]
        names.append(name[len("Scenes/"):] if name.startswith("Scenes/") else name)
    return names


def expected_errors(path):
    """scene -> texts an error line of that scene may contain ("Scene: text" per line, # comments)."""
    expected = {}
    if path.exists():
        for line in path.read_text().splitlines():
            line = line.strip()
            if line and not line.startswith("#") and ":" in line:
                scene, text = line.split(":", 1)
                expected.setdefault(scene.strip(), []).append(text.strip())
    return expected


def run(game, scene, frames, seed, folder):
    """One headless run; returns (output, peak resident KB, frames run, exit status)."""
    script = folder / f"{scene.replace('/', '_')}-{seed}.json"
    dump = folder / "dump.json"
    script.write_text(json.dumps(random_script(seed, frames)))
    if dump.exists():
        dump.unlink()
    command = [game, "--headless", "--scene", scene, "--frames", str(frames), "--input", str(script),
               "--dump", str(dump), "--data-dir", str(folder / f"data-{seed}"), "--seed", str(seed)]
    with tempfile.TemporaryFile() as output:
        process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(process.pid, 0)
        output.seek(0)
        text = output.read().decode("utf-8", "replace")
    code = os.waitstatus_to_exitcode(status)
    ran = json.loads(dump.read_text()).get("frameCount", 0) if dump.exists() else 0
    return text, usage.ru_maxrss, ran, code


def problems_in(output, allowed):
    found = []
    for line in output.splitlines():
        if any(mark in line for mark in FAILURE_MARKS) and not any(text in line for text in allowed):
            found.append(line)
    return found


def soak_scene(game, scene, frames, seed, allowed, folder):
    """Runs `frames` frames of the scene; a run the game ends itself (its quit button was
    tapped) is followed by another from the scene, until the frames are done."""
    done, part, failures = 0, 0, []
    while done < frames and not failures:
        output, _, ran, code = run(game, scene, frames - done, seed + part, folder)
        if code != 0:
            failures.append(f"exit status {code}")
        failures += problems_in(output, allowed)
        if ran <= 0 and not failures:
            failures.append("the run left no state dump")
        done += max(ran, 1)
        part += 1
    return failures, part


def soak_with_memory(game, scene, frames, seed, allowed, folder):
    """The soak as one long run, with its peak resident memory against that of a run of the
    first 10,000 frames of the same input."""
    failures = []
    output, early, early_ran, code = run(game, scene, MEMORY_BASELINE_FRAMES, seed, folder)
    failures += problems_in(output, allowed) + ([f"exit status {code}"] if code else [])
    output, late, late_ran, code = run(game, scene, frames, seed, folder)
    failures += problems_in(output, allowed) + ([f"exit status {code}"] if code else [])
    if failures:
        return failures, 1, ""
    if early_ran < MEMORY_BASELINE_FRAMES or late_ran < frames:
        # The game quit itself: finish the frames, but there is no like-for-like measurement.
        more, parts = soak_scene(game, scene, frames - late_ran, seed + 1, allowed, folder) if late_ran < frames \
            else ([], 0)
        return more, parts + 1, f"; memory not measured with seed {seed}: the game quit itself at frame " \
            f"{min(early_ran, late_ran)}"
    growth = late - early
    if growth > MEMORY_GROWTH_LIMIT_KB:
        failures.append(f"resident memory grew by {growth / 1024:.2f} MB (limit 1 MB)")
    return failures, 1, (f"; peak resident memory {early / 1024:.1f} MB after {MEMORY_BASELINE_FRAMES} frames, "
                         f"{late / 1024:.1f} MB after {frames}, growth {growth / 1024:.2f} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", action="append", required=True, help="a game program")
    parser.add_argument("--resources", action="append", required=True, help="its resources folder")
    parser.add_argument("--frames", type=int, help="frames per scene (2,000; 100,000 with --memory)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--memory", action="store_true", help="measure resident memory growth")
    parser.add_argument("--scene", action="append", help="only this scene (repeatable)")
    parser.add_argument("--expected", default=str(pathlib.Path(__file__).with_name("soak-expected.txt")))
    args = parser.parse_args()
    if len(args.game) != len(args.resources):
        parser.error("give one --resources folder per --game")
    frames = args.frames or (100_000 if args.memory else 2_000)
    allowed = expected_errors(pathlib.Path(args.expected))

    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        for game, resources in zip(args.game, args.resources):
            for scene in scenes_of(resources):
                if args.scene and scene not in args.scene:
                    continue
                seed = args.seed * 1_000_003 + zlib.crc32(scene.encode()) % 1_000_003
                started = time.monotonic()
                if args.memory:
                    failures, parts, line = soak_with_memory(game, scene, frames, seed, allowed.get(scene, []), folder)
                else:
                    failures, parts = soak_scene(game, scene, frames, seed, allowed.get(scene, []), folder)
                    line = ""
                line = f"{pathlib.Path(game).name} {scene}: {frames} frames in {time.monotonic() - started:.1f} s" + line
                if parts > 1:
                    line += f" ({parts} runs: the game quit itself {parts - 1} time(s))"
                print(line + (": FAILED" if failures else ": ok"), flush=True)
                for failure in failures[:20]:
                    print(f"    {failure}", flush=True)
                failed += bool(failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
