#!/usr/bin/env python3
"""The streak effects (Kirlian glow, soft Kirlian, liquify, fire, smoke) on one
24-megapixel 16-bit picture at their operators' defaults: megapixels per
second with one thread and with all cores, and the run's peak memory.

    bench/streaks_bench.py [--build build] [--repeat 1] [--only NAME ...]

The picture is the kernel benchmark's own; the peak is the resident set of
the whole runner (picture in and out included), from the kernel runner's
own resource usage.
"""
import argparse
import os
import subprocess
import tempfile

KERNELS = ["MP_calcPixelKirlian", "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian", "MP_calcPixelFire",
           "MP_calcPixelSmoke"]


def run(build, kernel, src, out, threads, repeat):
    """Rate in MP/s and peak resident memory in MiB of one runner process."""
    with tempfile.TemporaryFile("w+") as log, tempfile.TemporaryFile("w+") as err:
        child = subprocess.Popen([os.path.join(build, "bin", "lumetra-kernel"), "--kernel", kernel, "--threads",
                                  str(threads), "--repeat", str(repeat), src, out], stdout=log, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        log.seek(0)
        err.seek(0)
        if child.returncode != 0:
            return None, None, err.read().strip()
        rate = float(log.read().strip().splitlines()[-1].rsplit(",", 1)[1].split()[0])
        return rate, usage.ru_maxrss / 1024.0, ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    ap.add_argument("--repeat", type=int, default=1)
    ap.add_argument("--only", nargs="*")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    cores = len(os.sched_getaffinity(0)) or 1
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "picture.tif")
        out = os.path.join(tmp, "out.tif")
        subprocess.run([os.path.join(build, "bin", "lumetra-bench-kernels"), "--write-picture", src], check=True)
        print(f"{'kernel':28} {'1 thread':>12} {'all cores':>12} {'peak MiB':>10}")
        for kernel in KERNELS:
            if args.only and kernel not in args.only:
                continue
            many, peak, err = run(build, kernel, src, out, cores, args.repeat)
            if many is None:
                print(f"{kernel:28} failed: {err}")
                continue
            one, _, _ = run(build, kernel, src, out, 1, args.repeat)
            print(f"{kernel:28} {one:7.2f} MP/s {many:7.2f} MP/s {peak:10.0f}")


if __name__ == "__main__":
    main()
