#!/usr/bin/env python3
"""Start-up cost: a headless one-frame run of each game against the same program's --help.

  startup.py --game EXE [--game EXE ...] [--runs N] [--rounds N] [--limit RATIO] [--data-root DIR]

--help pays for starting the process and loading its libraries and nothing else, so the ratio of
the two wall times is what the game itself adds, independent of how fast the machine is today.
Each round runs --help and the one-frame run alternately, N times each, so a drift in the
machine's speed weighs on both alike. Every one-frame run gets a fresh data folder, as a first
start does, and the preferences it writes are checked to be on disk when it ends. Prints each
round's medians and the median ratio; exit status 1 when that ratio is over --limit.

The one-frame run commits the preferences and flushes them to the disk, so on a disk busy with
other work its time swings with the flushes: --data-root on a memory file system (/dev/shm) keeps
the data folders there and measures the rest alone."""

import argparse
import os
import pathlib
import statistics
import sys
import tempfile
import time


def timed_run(argv):
    """Wall seconds of one run, without Python's own process start-up in it."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"startup.py: {' '.join(argv)} failed with status {os.waitstatus_to_exitcode(status)}")
    return elapsed


def measure(game, runs, rounds, scratch):
    ratios = []
    for round_index in range(rounds):
        helps, frames = [], []
        for i in range(runs):
            helps.append(timed_run([game, "--help"]))
            data = pathlib.Path(scratch) / f"{pathlib.Path(game).name}-{round_index}-{i}"
            frames.append(timed_run([game, "--headless", "--frames", "1", "--data-dir", str(data)]))
            if not (data / "prefs.sqlite3").is_file():
                sys.exit(f"startup.py: {game} left no preferences file in {data}")
        help_ms, frame_ms = statistics.median(helps) * 1e3, statistics.median(frames) * 1e3
        ratios.append(frame_ms / help_ms)
        print(f"{pathlib.Path(game).name}: round {round_index + 1}: --help {help_ms:.2f} ms, "
              f"one frame {frame_ms:.2f} ms, ratio {ratios[-1]:.2f}")
    return statistics.median(ratios)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", action="append", required=True, help="a game program")
    parser.add_argument("--runs", type=int, default=100, help="runs of each kind per round (100)")
    parser.add_argument("--rounds", type=int, default=3, help="rounds (3)")
    parser.add_argument("--limit", type=float, default=2.0, help="highest acceptable ratio (2.0)")
    parser.add_argument("--data-root", help="where the fresh data folders go (a temporary folder)")
    args = parser.parse_args()

    worst = 0.0
    with tempfile.TemporaryDirectory(prefix="startup-", dir=args.data_root) as scratch:
        for game in args.game:
            ratio = measure(os.path.abspath(game), args.runs, args.rounds, scratch)
            print(f"{pathlib.Path(game).name}: median ratio {ratio:.2f} (limit {args.limit:.2f})")
            worst = max(worst, ratio)
    return 0 if worst <= args.limit else 1


if __name__ == "__main__":
    sys.exit(main())
