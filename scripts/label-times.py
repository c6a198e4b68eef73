#!/usr/bin/env python3
"""Prints, per CTest label, the count of tests of the last run and their summed time, the
longest tests, and where the UI tests' time went (summed from the harness's own lines): what
each part of the suite costs; and the distinct findings of the layout check as a player sees them
(kept by the UI tests in ui-screenshots/*/as-seen.txt), per kind.

    label-times.py BUILD_FOLDER [LONGEST]
"""
import glob
import json
import re
import subprocess
import sys
from collections import defaultdict


def main():
    build = sys.argv[1]
    longest = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    # Read before ctest is asked for the labels, which writes a new log.
    times = {}
    name = None
    harness = re.compile(r"UI harness: Xvfb ([0-9.]+) s, start-up ([0-9.]+) s, (\d+) frames \((\d+) not drawn\) "
                         r"and checks ([0-9.]+) s, close ([0-9.]+) s")
    ui = [0.0, 0.0, 0, 0, 0.0, 0.0]
    harnesses = 0
    with open(f"{build}/Testing/Temporary/LastTest.log", encoding="utf-8", errors="replace") as log:
        for line in log:
            started = re.match(r"\d+/\d+ Testing: (.*)$", line)
            if started:
                name = started.group(1).strip()
                continue
            parts = harness.search(line)
            if parts:
                harnesses += 1
                for i, value in enumerate(parts.groups()):
                    ui[i] += int(value) if i in (2, 3) else float(value)
                continue
            took = re.match(r"Test time = +([0-9.]+) sec", line)
            if took and name is not None:
                times[name] = float(took.group(1))
                name = None

    listing = json.loads(subprocess.check_output(["ctest", "--show-only=json-v1"], cwd=build))
    labels = {}
    for test in listing["tests"]:
        found = [p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"]
        labels[test["name"]] = found[0][0] if found and found[0] else "-"

    counts, sums = defaultdict(int), defaultdict(float)
    for test, seconds in times.items():
        label = labels.get(test, "-")
        counts[label] += 1
        sums[label] += seconds
    print(f"{'label':<10}{'tests':>7}{'seconds':>10}")
    for label in sorted(sums, key=lambda l: -sums[l]):
        print(f"{label:<10}{counts[label]:>7}{sums[label]:>10.1f}")
    print(f"{'all':<10}{sum(counts.values()):>7}{sum(sums.values()):>10.1f}")
    if harnesses:
        print(f"UI harness, {harnesses} runs: Xvfb {ui[0]:.1f} s, start-up {ui[1]:.1f} s, {ui[2]} frames ({ui[3]} not drawn "
              f"into the window) and checks {ui[4]:.1f} s ({1000 * ui[4] / max(ui[2], 1):.1f} ms a frame), "
              f"close {ui[5]:.1f} s")
    seen = set()
    for path in glob.glob(f"{build}/ui-screenshots/*/as-seen.txt"):
        with open(path, encoding="utf-8", errors="replace") as found:
            seen.update(line.rstrip("\n") for line in found if line.strip())
    if seen:
        # The words that tell each kind, as the harness writes them.
        kinds = [("cut", 'without "..."'), ("dots with room", "has room for"), ("clipped", "cut by its clip"),
                 ("small", "below the smallest readable"), ("over a control", "lies over the control"),
                 ("over a window above", "which stands above its own window"),
                 ("past the screen", "runs past the screen:"),
                 ("tooltip over a window above", "which stands above the tooltip's owner"),
                 ("tooltip over a tooltip", "of another tooltip"), ("picture over text", "drawn over it in its window"),
                 ("squeezed", "of its font's")]
        counts = ", ".join(f"{kind} {sum(words in line for line in seen)}" for kind, words in kinds)
        print(f"UI layout as seen: {len(seen)} distinct findings ({counts})")
    print("longest:")
    for test, seconds in sorted(times.items(), key=lambda t: -t[1])[:longest]:
        print(f"  {seconds:8.1f} s  {test}")


if __name__ == "__main__":
    main()
