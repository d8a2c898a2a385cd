#!/usr/bin/env python3
"""Every shipped preset through the batch runner on one 24-megapixel 16-bit
photo, one program start per preset as a user runs the batch: each preset's
whole time (start-up, loading, the preset, the JPEG written) and the batch
run's own time, in megapixels per second, beside ImageMagick reading the same
picture, blurring it and writing the JPEG in the same run.

    bench/presets_bench.py [--build build] [--photo PHOTO] [--only NAME ...]

The photo (a camera JPEG of the Debian package forensics-samples-files unless
PHOTO is given; a plasma picture without either) is scaled to 6000 x 4000 as
a 16-bit TIFF. The runner and ImageMagick use the cores this script may run
on (`taskset -c 0-3 bench/presets_bench.py` times four).
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import tempfile
import time

PHOTO = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG"
WIDTH, HEIGHT = 6000, 4000
MEGAPIXELS = WIDTH * HEIGHT / 1e6


def display_name(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("DisplayName="):
                return line.strip().split("=", 1)[1]
    return ""


def timed(command, env=None):
    """Wall seconds and the finished process."""
    start = time.monotonic()
    done = subprocess.run(command, capture_output=True, text=True, env=env)
    return time.monotonic() - start, done


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build"))
    ap.add_argument("--photo", default=PHOTO)
    ap.add_argument("--only", nargs="*")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    runner = os.path.join(build, "bin", "lumetra-bench-batch")
    shipped = sorted(glob.glob(os.path.join(build, "settings", "colorpp_v3_*.ini")))
    cores = len(os.sched_getaffinity(0)) or 1
    env = dict(os.environ, LUMETRA_FORCE_CPU="1", QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "photo")
        os.mkdir(source)
        picture = os.path.join(source, "photo.tif")
        size = "%dx%d!" % (WIDTH, HEIGHT)
        if os.path.exists(args.photo):
            subprocess.run(["convert", args.photo, "-resize", size, "-depth", "16", picture], check=True)
        else:
            subprocess.run(["convert", "-seed", "5", "-size", "%dx%d" % (WIDTH, HEIGHT), "plasma:", "-depth", "16",
                            picture], check=True)
        print("%d x %d 16-bit picture, %d cores" % (WIDTH, HEIGHT, cores))
        seconds, done = timed(["convert", picture, "-blur", "0x4", "-quality", "95", os.path.join(tmp, "blur.jpg")])
        if done.returncode == 0:
            print("ImageMagick read, -blur 0x4, JPEG: %.1f s, %.2f MP/s" % (seconds, MEGAPIXELS / seconds))
        else:
            print("ImageMagick failed: " + done.stderr.strip())
        print(f"{'preset':42} {'name':22} {'whole s':>8} {'MP/s':>6} {'run s':>7} {'MP/s':>7}")
        for path in shipped:
            name = os.path.basename(path)[:-len(".ini")]
            if args.only and name not in args.only:
                continue
            target = os.path.join(tmp, name)
            os.mkdir(target)
            seconds, done = timed([runner, "--preset", name, "--format", "jpg", source, target], env)
            shutil.rmtree(target)
            found = re.search(r"series saved in ([0-9.]+) s", done.stdout)
            if done.returncode != 0 or not found:
                print(f"{name:42} failed ({done.returncode}): {done.stderr.strip()[-200:]}")
                continue
            run = float(found.group(1))
            print(f"{name:42} {display_name(path):22} {seconds:8.1f} {MEGAPIXELS / seconds:6.2f} {run:7.1f} "
                  f"{MEGAPIXELS / run if run > 0 else 0.0:7.2f}", flush=True)


if __name__ == "__main__":
    main()
