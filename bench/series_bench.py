#!/usr/bin/env python3
"""The exposure series' own work on 24-megapixel pictures, beside other tools.

    bench/series_bench.py [--build build] [--work DIR] [--quality 1]

Installs what it uses when missing (python3-opencv, imagemagick). From a
real photo (forensics-samples-files) it makes three 6000 x 4000 frames at
-2, 0 and +2 EV, turned, scaled and shifted by known amounts, and times

  * the alignment through the series (lumetra-align --series: shift,
    rotation and zoom in passes, as the program aligns a loaded series),
  * the engine's alignment alone (lumetra-align, one call per step),
  * OpenCV's AlignMTB (a shift only),
  * de-ghosting and latitude optimisation of the same series,
  * an 11-picture artificial series by gamma correction (lumetra-synthetic)
    beside eleven `convert -evaluate pow`.

Prints the times and their ratios, and the residual shift of the series'
aligned frames (cv2.phaseCorrelate, as in align_compare.py). Take the
timings with `nice -n -20` on a shared machine.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

from align_compare import align_mtb, describe, make_bracket, read, residuals, run
from compare import install_missing

PACKAGES = {"cv2": "python3-opencv", "convert": "imagemagick"}
JPEG = "/usr/share/forensics-samples/original-files/pic2/IMG_20200124_231153.jpg"
FRAMES = [(0, 0, 1, 0, 0, False), (-2, 0.7, 1.008, 0.006, -0.004, False), (2, -0.5, 0.993, -0.005, 0.007, False)]


def timed(args):
    t0 = time.perf_counter()
    r = subprocess.run(args, capture_output=True, text=True)
    return r, time.perf_counter() - t0


def fields(line):
    return dict(kv.split("=", 1) for kv in line.split() if "=" in kv)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--work", default=None)
    ap.add_argument("--quality", type=int, default=1)
    o = ap.parse_args()
    install_missing(PACKAGES)
    try:
        import cv2  # noqa: F401
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
        raise
    align = os.path.join(o.build, "bin", "lumetra-align")
    synthetic = os.path.join(o.build, "bin", "lumetra-synthetic")
    work = o.work or tempfile.mkdtemp(prefix="lumetra-series-")
    os.makedirs(work, exist_ok=True)

    src = os.path.join(work, "src.tif")
    run(["convert", JPEG, "-auto-orient", "-resize", "6000x4000!", "-depth", "16", src])
    frames = make_bracket(src, 6000, 4000, FRAMES, work, 11)
    for p in frames:
        run(["mogrify", "-resize", "6000x4000!", p])
    steps = ["--quality", str(o.quality), "--steps", "shift,rotate,zoom"]

    r, series_s = timed([align, "--series", *steps] + frames + [os.path.join(work, "series")])
    if r.returncode != 0:
        sys.exit(f"lumetra-align --series failed: {r.stderr.strip()}")
    times = fields(next(line for line in r.stdout.splitlines() if line.startswith("ms ")))
    r, engine_s = timed([align, *steps] + frames + [os.path.join(work, "engine")])
    if r.returncode != 0:
        sys.exit(f"lumetra-align failed: {r.stderr.strip()}")
    _, mtb_s = align_mtb(frames)
    r, _ = timed([align, "--series", "--quality", str(o.quality), "--steps", "shift", "--deghost", "0.5",
                  "--latitude"] + frames + [os.path.join(work, "options")])
    options = fields(next(line for line in r.stdout.splitlines() if line.startswith("ms ")))

    ref = read(frames[0])
    for i in (1, 2):
        res = residuals(ref, read(os.path.join(work, "series", f"{i}.tif")))
        print(f"series frame {i}: residual px {describe(res)}")
    align_ms = float(times["align"])
    print(f"three 24 MP frames, shift+rotation+zoom, level {o.quality}:")
    print(f"  series alignment   {align_ms:9.0f} ms ({times['passes']} passes; {series_s:.1f} s with loading)")
    print(f"  engine alone       {engine_s * 1000:9.0f} ms with loading (one call per step)")
    print(f"  AlignMTB (shift)   {mtb_s * 1000:9.0f} ms; series / AlignMTB = {align_ms / (mtb_s * 1000):.2f}")
    print(f"  de-ghosting        {float(options['deghost']):9.0f} ms")
    print(f"  latitude           {float(options['latitude']):9.0f} ms")

    r, _ = timed([synthetic, "--count", "11", "--range", "1", "--method", "gamma", src, os.path.join(work, "syn")])
    if r.returncode != 0:
        sys.exit(f"lumetra-synthetic failed: {r.stderr.strip()}")
    total = fields(r.stdout.splitlines()[-1])
    values = [float(fields(line)["value"]) for line in r.stdout.splitlines() if line.startswith("picture=")]
    t0 = time.perf_counter()
    for i, p in enumerate(values):
        run(["convert", src, "-evaluate", "pow", f"{p:.6f}", "-depth", "16", os.path.join(work, f"im_{i:02d}.tiff")])
    im_s = time.perf_counter() - t0
    ours_ms = float(total["compute_ms"]) + float(total["write_ms"])
    print(f"11-picture gamma series of a 24 MP picture: lumetra {ours_ms:.0f} ms (compute "
          f"{float(total['compute_ms']):.0f}, write {float(total['write_ms']):.0f}), eleven convert "
          f"{im_s * 1000:.0f} ms (with reading); ratio {im_s * 1000 / ours_ms:.1f}")
    pae = subprocess.run(["compare", "-metric", "PAE", os.path.join(work, "syn_11.tiff"),
                          os.path.join(work, "im_10.tiff"), "null:"], capture_output=True, text=True).stderr.strip()
    print(f"last picture against ImageMagick: PAE {pae}")
    print(f"work folder: {work}")


if __name__ == "__main__":
    main()
