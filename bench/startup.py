#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up benchmark: the program against a bare Qt window, side by side.

A third binary is the floor for any window with text: the bare window with one line of text
(what loading the font database and one font costs by itself). The program's time is taken at
the main window's first paint; its memory once it has built every window after that paint.

Runs the binaries in turn, many times, and reports for each the median time from exec to the
window's first paint and the median peak memory (maximum resident set size), and the program's
ratios to the bare window and to the text window.

    bench/startup.py [--runs N] [--build DIR]                  # offscreen platform
    xvfb-run -a bench/startup.py --platform xcb [--runs N]     # a real X server
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def one_run(binary, env):
    start = time.monotonic_ns()
    process = subprocess.Popen([binary], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0 or not output.strip():
        sys.exit(f"{binary} failed (status {status})")
    painted, anon, file = (int(field) for field in output.split()[:3])
    # ms, MiB; and at the paint, the anonymous and file-backed resident memory in MiB
    return (painted - start) / 1e6, usage.ru_maxrss / 1024.0, anon / 1024.0, file / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--platform", default="offscreen")
    args = parser.parse_args()

    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    binaries = {
        "program": os.path.join(args.build, "bench", "bench_program"),
        "bare": os.path.join(args.build, "bench", "bench_bare"),
        # the bare window with one line of text: what any text costs
        "text": os.path.join(args.build, "bench", "bench_text"),
    }
    times = {name: [] for name in binaries}
    memory = {name: [] for name in binaries}
    anon = {name: [] for name in binaries}
    file = {name: [] for name in binaries}
    for name, binary in binaries.items():  # warm the file cache
        one_run(binary, env)
    for _ in range(args.runs):
        for name, binary in binaries.items():
            ms, mib, anon_mib, file_mib = one_run(binary, env)
            times[name].append(ms)
            memory[name].append(mib)
            anon[name].append(anon_mib)
            file[name].append(file_mib)

    print(f"platform {args.platform}, {args.runs} runs each, alternating")
    for name in binaries:
        print(f"  {name:8} first paint {statistics.median(times[name]):7.1f} ms   "
              f"peak memory {statistics.median(memory[name]):6.1f} MiB "
              f"(at the end: {statistics.median(anon[name]):4.1f} anonymous, "
              f"{statistics.median(file[name]):4.1f} file-backed)")
    for name, over in (("program", "bare"), ("text", "bare"), ("program", "text")):
        time_ratio = statistics.median(times[name]) / statistics.median(times[over])
        memory_ratio = statistics.median(memory[name]) / statistics.median(memory[over])
        print(f"  {name:8} / {over:5}: time {time_ratio:.2f}x   memory {memory_ratio:.2f}x")


if __name__ == "__main__":
    main()
