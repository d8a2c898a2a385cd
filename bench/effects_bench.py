#!/usr/bin/python3
"""Times the geometric, photo-style and nature kernels at their catalogue
defaults on a 6000 x 4000 RGB48 picture, with one thread and with all cores,
and beside outside tools doing comparable work:

  offset              vs  convert -roll (half the width)
  dissolve            vs  convert -spread 3
  reflection, chromatic shift  vs  cv2.remap with a full-size float map
  each photo style    vs  the sum of its steps run alone (lumetra-kernel --time-steps)
  lightning           also at "Teilung" 1

The textures the kernels read are made with ImageMagick at the texture
catalogue's sizes with a fixed seed. Take the figures on a quiet machine, or
with `nice -n -20`:

  nice -n -20 bench/effects_bench.py build/bin [REPEAT]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
REPEAT = int(sys.argv[2]) if len(sys.argv) > 2 else 3
RUNNER = os.path.join(BIN, "lumetra-kernel")

GEOMETRIC = ["MP_calcPixelHorMirror", "MP_calcPixelVerMirror", "MP_calcPixelOffset", "MP_calcPixelChromaticMove",
             "MP_calcPixelGlasStruct", "MP_calcPixelDissolve"]
STYLES = ["MP_calcPixelStyleIndianSummer", "MP_calcPixelStyleCross", "MP_calcPixelStyleLowKey",
          "MP_calcPixelStyleHighKey", "MP_calcPixelStyleInfrared", "MP_calcPixelStyleLithPrint",
          "MP_calcPixelStyleDragan", "MP_calcPixelStyleLomo", "MP_calcPixelStyleOrton", "MP_calcPixelStyleHolga",
          "MP_calcPixelStyleButtercream", "MP_calcPixelDaytime", "MP_calcPixelYeartime"]
NATURE = ["MP_calcPixelTiltFog", "MP_calcPixelStars", "MP_calcPixelMoon", "MP_calcPixelPolarLight",
          "MP_calcPixelRain", "MP_calcPixelSnow", "MP_calcPixelFlash", "MP_calcPixelRegenbogen",
          "MP_calcPixelLensFlare", "MP_calcPixelLensGlow", "MP_calcPixelReflection"]


def sh(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True)


def make_inputs(d):
    pic = os.path.join(d, "picture.tif")
    sh(os.path.join(BIN, "lumetra-bench-kernels"), "--write-picture", pic)
    tex = {}
    # Glass slopes 993 x 993 (16-bit), moon 1000 x 1000, snow tiles 576 x 640,
    # fog clouds 512 x 512: the texture catalogue's sizes.
    tex[2] = os.path.join(d, "slopes.png")
    sh("convert", "-seed", "2", "-size", "993x993", "plasma:grey50-grey50", "-blur", "0x2", "-depth", "16", tex[2])
    tex[1] = os.path.join(d, "moon.png")
    sh("convert", "-seed", "1", "-size", "1000x1000", "plasma:grey70-grey40", "(", "-size", "1000x1000",
       "radial-gradient:white-black", ")", "-compose", "multiply", "-composite", tex[1])
    tex[32] = os.path.join(d, "snow.png")
    sh("convert", "-seed", "32", "-size", "64x64", "radial-gradient:white-black", "-write", "mpr:tile", "+delete",
       "-size", "576x640", "tile:mpr:tile", "-depth", "16", tex[32])
    for k in range(8):
        tex[520 + k] = os.path.join(d, "fog%d.png" % k)
        sh("convert", "-seed", str(520 + k), "-size", "512x512", "plasma:grey60-grey20", "-blur", "0x8",
           tex[520 + k])
    return pic, tex


def texture_args(tex):
    args = []
    for slot, path in sorted(tex.items()):
        args += ["--texture", "%d=%s" % (slot, path)]
    return args


def run_kernel(pic, tex, name, threads, extra=()):
    out = os.path.join(os.path.dirname(pic), "out.tif")
    r = subprocess.run([RUNNER, "--kernel", name, "--threads", str(threads), "--repeat", str(REPEAT),
                        *texture_args(tex), *extra, pic, out], capture_output=True, text=True)
    if r.returncode != 0:
        return None, r.stderr.strip()
    ms = float(re.search(r": ([0-9.]+) ms median", r.stdout).group(1))
    steps = re.search(r"steps: ([0-9.]+) ms in (\d+) calls", r.stdout)
    return ms, (float(steps.group(1)) / REPEAT if steps else None)


def best_of(f):
    times = []
    for _ in range(REPEAT):
        t0 = time.perf_counter()
        f()
        times.append((time.perf_counter() - t0) * 1000.0)
    return statistics.median(times)


def magick_ms(pic_mpc, *ops, also_read=()):
    """ImageMagick's time for the operation alone: the run with it minus a
    run that only reads the picture (and the pictures of `also_read`, read
    after it) and throws them away."""
    with_op = best_of(lambda: sh("convert", pic_mpc, *also_read, *ops, "null:"))
    without = best_of(lambda: sh("convert", pic_mpc, *also_read, "null:"))
    return with_op - without


def main():
    cores = os.cpu_count()
    with tempfile.TemporaryDirectory() as d:
        pic, tex = make_inputs(d)
        print("kernel".ljust(34), "1 thread ms".rjust(12), ("%d threads ms" % cores).rjust(14))
        rows = {}
        for name in GEOMETRIC + STYLES + NATURE:
            one, _ = run_kernel(pic, tex, name, 1)
            many, steps = run_kernel(pic, tex, name, cores)
            rows[name] = (one, many)
            print(name.ljust(34), ("%.1f" % one if one else "failed").rjust(12),
                  ("%.1f" % many if many else "failed").rjust(14))
        print()
        many, _ = run_kernel(pic, tex, "MP_calcPixelFlash", cores, ("--p", "2,0=1"))
        one, _ = run_kernel(pic, tex, "MP_calcPixelFlash", 1, ("--p", "2,0=1"))
        print("lightning at Teilung 1: %.1f ms (1 thread), %.1f ms (%d threads)" % (one, many, cores))
        print()
        print("style".ljust(34), "style ms".rjust(10), "steps alone ms".rjust(15), "ratio".rjust(7))
        for name in STYLES:
            ms, steps = run_kernel(pic, tex, name, cores, ("--time-steps",))
            if steps:
                print(name.ljust(34), ("%.1f" % ms).rjust(10), ("%.1f" % steps).rjust(15),
                      ("%.2f" % (ms / steps)).rjust(7))
        print()
        mpc = os.path.join(d, "picture.mpc")
        sh("convert", pic, mpc)
        env_threads = {"1": 1, str(cores): cores}
        for label, ops, kernel, extra in (
                ("offset vs convert -roll", ("-roll", "+3000+0"), "MP_calcPixelOffset", ("--p", "0,0=0", "--p", "1,0=0.5")),
                ("dissolve vs convert -spread", ("-spread", "3"), "MP_calcPixelDissolve", ("--p", "0,0=0"))):
            ours, _ = run_kernel(pic, tex, kernel, cores, extra)
            theirs = magick_ms(mpc, *ops)
            print("%-34s ours %.1f ms, ImageMagick %.1f ms, ratio %.2f" % (label, ours, theirs, ours / theirs))
        try:
            import cv2
            import numpy as np
            img = cv2.imread(pic, cv2.IMREAD_UNCHANGED)
            h, w = img.shape[:2]
            mx = np.tile(np.arange(w, dtype=np.float32), (h, 1))
            my = np.tile(np.arange(h, dtype=np.float32)[:, None], (1, w))
            # A mirror below the horizon and a radial zoom: maps of the same kind
            # as the two kernels compute.
            my_reflect = np.where(my >= h / 2, h - my, my).astype(np.float32)
            k = (1.0 - 0.02 * ((mx - w / 2) ** 2 + (my - h / 2) ** 2) / (w * w)).astype(np.float32)
            zx = ((mx - w / 2) * k + w / 2).astype(np.float32)
            zy = ((my - h / 2) * k + h / 2).astype(np.float32)
            cv2.setNumThreads(cores)
            for label, kernel, maps in (("reflection vs cv2.remap", "MP_calcPixelReflection", (mx, my_reflect)),
                                        ("chromatic shift vs cv2.remap", "MP_calcPixelChromaticMove", (zx, zy))):
                theirs = best_of(lambda: cv2.remap(img, maps[0], maps[1], cv2.INTER_LINEAR))
                ours, _ = run_kernel(pic, tex, kernel, cores)
                print("%-34s ours %.1f ms, cv2.remap %.1f ms, ratio %.2f" % (label, ours, theirs, ours / theirs))
        except ImportError:
            print("cv2 not installed: remap comparison left out")


if __name__ == "__main__":
    main()
