#!/usr/bin/env python3
"""Random-input soak: every shipped scene of a game runs headless for a long time under seeded
random taps, drags and keys.

  soak.py --game EXE --resources DIR [--game EXE --resources DIR ...] [--frames N] [--seed N] [--memory]

Each run must end without a crash, without a sanitizer report and without an error in the log
(other than those listed for the scene in soak-expected.txt). With --memory each scene is one run
of --frames frames (100,000 by default then) that prints its memory figures after 10,000 frames
and at its end (the game's --memory-at): resident memory and the live heap (what allocations hold,
without what the allocator keeps back). Neither may grow by more than 1 MB between the two. The
input script is read whole before the first frame, so its size weighs the same on both figures.
Exit status 0 when every scene passes."""

import argparse
import json
import os
import pathlib
import random
import re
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
# Other seeds the memory run tries when the game quits itself (its quit button was tapped) too early,
# or reaches the scene it ends in only in its last 10,000 frames.
MEMORY_ATTEMPTS = 4
MEMORY_SAMPLE_EVERY = 1_000
MEMORY_LINE = re.compile(r"^memory at frame (\d+) in (.*?): resident (-?\d+) kB, anonymous (-?\d+) kB, peak resident (-?\d+) kB, "
                         r"live heap (-?\d+) kB$", re.MULTILINE)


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
    """scene -> texts an error line of that scene may contain ("Scene: text" per line, # comments;
    "*" for every scene, since random taps lead from the scene under test to others)."""
    expected = {}
    if path.exists():
        for line in path.read_text().splitlines():
            line = line.strip()
            if line and not line.startswith("#") and ":" in line:
                scene, text = line.split(":", 1)
                expected.setdefault(scene.strip(), []).append(text.strip())
    return expected


def run(game, scene, frames, seed, folder, memory_at=()):
    """One headless run; returns (output, peak resident KB, frames run, exit status)."""
    script = folder / f"{scene.replace('/', '_')}-{seed}.json"
    dump = folder / "dump.json"
    script.write_text(json.dumps(random_script(seed, frames)))
    if dump.exists():
        dump.unlink()
    command = [game, "--headless", "--scene", scene, "--frames", str(frames), "--input", str(script),
               "--dump", str(dump), "--data-dir", str(folder / f"data-{seed}"), "--seed", str(seed)]
    if memory_at:
        command += ["--memory-at", ",".join(str(frame) for frame in memory_at)]
    environment = dict(os.environ)
    if memory_at:
        # glibc raises its trim threshold (up to 64 MB) after freeing its first large block, and from
        # then on keeps freed memory resident: the resident figures would show the allocator's high
        # water mark, not the program. A fixed threshold (glibc's own default) keeps them honest.
        environment.setdefault("MALLOC_TRIM_THRESHOLD_", "131072")
    with tempfile.TemporaryFile() as output:
        process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, env=environment)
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


class Sample:
    def __init__(self, frame, scene, resident, anonymous, peak, heap):
        self.frame, self.scene, self.resident, self.anonymous = frame, scene, resident, anonymous
        self.peak, self.heap = peak, heap


def memory_samples(output):
    """The game's memory lines in frame order; figures in KB."""
    return [Sample(int(m[1]), m[2], *(int(m[i]) for i in range(3, 7))) for m in MEMORY_LINE.finditer(output)]


def like_for_like(samples, frames):
    """(first, last): the sample at the end and the first from the baseline frame on that shows the
    same scene. A tap may have left the scene under test, and another scene holds other data; the
    figures of two different scenes say nothing about growth."""
    last = next((s for s in samples if s.frame == frames), None)
    if last is None:
        return None, None
    first = next(s for s in samples if s.frame >= MEMORY_BASELINE_FRAMES and s.scene == last.scene)
    return first, last


def soak_with_memory(game, scene, frames, seed, allowed, folder):
    """The soak as one long run that reports its memory every 1,000 frames from the baseline frame
    on. Returns (failures, runs, samples, (first, last)): the like-for-like pair, or Nones."""
    sample_at = tuple(range(MEMORY_BASELINE_FRAMES, frames, MEMORY_SAMPLE_EVERY)) + (frames,)
    for attempt in range(MEMORY_ATTEMPTS):
        output, _, ran, code = run(game, scene, frames, seed + attempt, folder, sample_at)
        failures = problems_in(output, allowed)
        if code:
            return failures + [f"exit status {code}"], attempt + 1, [], (None, None)
        if ran < frames:
            if failures:
                return failures, attempt + 1, [], (None, None)
            continue
        samples = memory_samples(output)
        first, last = like_for_like(samples, frames)
        if first is None:
            return ["the run printed no memory figures"], attempt + 1, samples, (None, None)
        if first.frame > frames - MEMORY_BASELINE_FRAMES and attempt + 1 < MEMORY_ATTEMPTS and not failures:
            continue  # it reached the scene it ended in too late for a comparison: another seed
        if first.frame > frames - MEMORY_BASELINE_FRAMES:
            failures.append(f"memory not compared: the run reached {last.scene}, where it ended, only at frame "
                            f"{first.frame}")
        for name, early, late in (("anonymous resident memory", first.anonymous, last.anonymous),
                                  ("the live heap", first.heap, last.heap)):
            if early < 0 or late < 0:
                failures.append(f"{name} is not known on this system")
            elif late - early > MEMORY_GROWTH_LIMIT_KB:
                failures.append(f"{name} grew by {(late - early) / 1024:.2f} MB in {last.scene} from frame "
                                f"{first.frame} (limit 1 MB)")
        return failures, attempt + 1, samples, (first, last)
    return [f"memory not measured: the game quit itself before frame {frames} in all {MEMORY_ATTEMPTS} runs "
            f"(seeds {seed} to {seed + MEMORY_ATTEMPTS - 1})"], MEMORY_ATTEMPTS, [], (None, None)


def memory_table(rows):
    """Per scene, in MB: resident memory and live heap after 10,000 frames and at the end, and their
    growth in the scene the run ended in, from the first sample that shows it."""
    lines = [f"{'game':<11} {'scene':<12} {'RSS 10k':>7} {'RSS end':>7} {'anon 10k':>8} {'anon end':>8} "
             f"{'heap 10k':>8} {'heap end':>8}  {'ended in':<12} {'from':>6} {'RSS +':>6} {'anon +':>6} {'heap +':>6}"]
    for program, scene, samples, (first, last) in rows:
        early = next(s for s in samples if s.frame == MEMORY_BASELINE_FRAMES)
        mb = [value / 1024 for value in (early.resident, last.resident, early.anonymous, last.anonymous, early.heap,
                                          last.heap, last.resident - first.resident, last.anonymous - first.anonymous,
                                          last.heap - first.heap)]
        lines.append(f"{program:<11} {scene:<12} {mb[0]:7.2f} {mb[1]:7.2f} {mb[2]:8.2f} {mb[3]:8.2f} {mb[4]:8.2f} "
                     f"{mb[5]:8.2f}  {last.scene:<12} {first.frame:>6} {mb[6]:+6.2f} {mb[7]:+6.2f} {mb[8]:+6.2f}")
    return "\n".join(lines)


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
    if args.memory and frames < MEMORY_BASELINE_FRAMES:
        parser.error(f"--memory needs at least {MEMORY_BASELINE_FRAMES} frames")
    allowed = expected_errors(pathlib.Path(args.expected))

    failed = 0
    table = []
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        for game, resources in zip(args.game, args.resources):
            for scene in scenes_of(resources):
                if args.scene and scene not in args.scene:
                    continue
                seed = args.seed * 1_000_003 + zlib.crc32(scene.encode()) % 1_000_003
                started = time.monotonic()
                scene_allowed = allowed.get(scene, []) + allowed.get("*", [])
                line = ""
                if args.memory:
                    failures, parts, samples, pair = soak_with_memory(game, scene, frames, seed,
                                                                      scene_allowed, folder)
                    if pair[0]:
                        table.append((pathlib.Path(game).name, scene, samples, pair))
                        first, last = pair
                        line = (f"; in {last.scene} from frame {first.frame} to {frames}: resident "
                                f"{first.resident / 1024:.2f} to {last.resident / 1024:.2f} MB (anonymous "
                                f"{first.anonymous / 1024:.2f} to {last.anonymous / 1024:.2f}), live heap "
                                f"{first.heap / 1024:.2f} to {last.heap / 1024:.2f} MB")
                    if parts > 1:
                        line += f" (run {parts}: {parts - 1} earlier run(s) quit or ended in a scene reached late)"
                else:
                    failures, parts = soak_scene(game, scene, frames, seed, scene_allowed, folder)
                    if parts > 1:
                        line += f" ({parts} runs: the game quit itself {parts - 1} time(s))"
                line = f"{pathlib.Path(game).name} {scene}: {frames} frames in {time.monotonic() - started:.1f} s" + line
                print(line + (": FAILED" if failures else ": ok"), flush=True)
                for failure in failures[:20]:
                    print(f"    {failure}", flush=True)
                failed += bool(failures)
    if table:
        print(f"\nmemory in MB (10k: after {MEMORY_BASELINE_FRAMES:,} frames; end: after {frames:,}; growth "
              f"in the scene the run ended in, from the first frame it showed it after 10k):\n{memory_table(table)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
