"""What tools/kill-trials and tools/soak share: building the game and printing a run's figures.

Standard library only, so the tools run on any machine that has Debian's python3.
"""
import json
import subprocess
import sys
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parent.parent


def build_game(preset):
    """Sets the machine up, builds the game of `preset` in this worktree and gives its path.

    The build's own output goes to the standard error, which keeps the standard output for the
    figures. Without -j, Ninja takes every core; CMAKE_BUILD_PARALLEL_LEVEL sets fewer.
    """
    try:
        subprocess.run([REPO_ROOT / "scripts" / "setup"], check=True, stdout=sys.stderr)
        subprocess.run(["cmake", "--preset", preset], cwd=REPO_ROOT, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", "--preset", preset, "--target", "orchard"], cwd=REPO_ROOT, check=True,
                       stdout=sys.stderr)
    except subprocess.CalledProcessError as failure:
        sys.exit(f"the {preset} build failed ({failure})")
    return REPO_ROOT / "build" / preset / "app" / "orchard"


def print_figures(title, figures):
    """Prints (key, label, value) figures for a person, then all of them as one JSON line, last,
    so `tail -n 1` picks the line out of the output."""
    print(title)
    width = max(len(label) for _, label, _ in figures)
    for _, label, value in figures:
        print(f"  {label:<{width}}  {value}")
    print(json.dumps({key: value for key, _, value in figures}), flush=True)
