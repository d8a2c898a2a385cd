#!/usr/bin/python3
"""Times the texture overlays at their catalogue defaults on a 6000 x 4000
RGB48 picture, with one thread and with all cores, and beside outside tools
doing comparable work:

  cracks, stone, paper   vs  cv2.remap with a full-size float map
  film frame             vs  convert -compose Multiply with a full-size frame
  light leak, light frame, glow, firework  vs  convert -compose Screen

Each kernel reads the first slot of its range, filled with an ImageMagick
plasma (fixed seed) at the size the texture catalogue registers. Take the
figures on a quiet machine, or with `nice -n -20`:

  nice -n -20 bench/texture_bench.py build/bin [REPEAT]
"""
import os
import re
import subprocess
import sys
import tempfile

# The same command line as this script: best_of repeats REPEAT times there too.
from effects_bench import best_of, magick_ms, sh

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
REPEAT = int(sys.argv[2]) if len(sys.argv) > 2 else 3
RUNNER = os.path.join(BIN, "lumetra-kernel")

# Kernel: (slot, width, height, 16-bit texels).
KERNELS = {
    "MP_calcPixelStructurePuzzle": (33, 1024, 768, False),
    "MP_calcPixelStructureWave": (400, 1024, 1024, False),
    "MP_calcPixelStructureMetal": (25, 512, 512, False),
    "MP_calcPixelStructurePaper": (18, 512, 512, False),
    "MP_calcPixelStructureCrack": (11, 512, 512, False),
    "MP_calcPixelStructureLinen": (46, 512, 512, False),
    "MP_calcPixelStructureCloth": (4, 512, 512, False),
    "MP_calcPixelStructureStone": (200, 512, 512, False),
    "MP_calcPixelStructureProjection": (340, 1024, 1024, False),
    "MP_calcPixelFaultExposure": (680, 1024, 1024, False),
    "MP_calcPixelLightBorder": (630, 1000, 1000, False),
    "MP_calcPixelStructureGlow": (600, 1000, 1000, False),
    "MP_calcPixelStructureFirework": (720, 512, 512, False),
    "MP_calcPixelStructureTone": (140, 128, 128, True),
    "MP_calcPixelStructureDouble": (280, 768, 768, False),
    "MP_calcPixelStructureSpot": (740, 600, 600, False),
    "MP_calcPixelStructureLight": (110, 512, 512, True),
    "MP_calcPixelStructureDust": (61, 512, 512, True),
    "MP_calcPixelStructureVignette": (240, 320, 320, False),
    "MP_calcPixelStructureFilmframe": (300, 1024, 1024, False),
}
LIGHT = ["MP_calcPixelFaultExposure", "MP_calcPixelLightBorder", "MP_calcPixelStructureGlow",
         "MP_calcPixelStructureFirework"]


def make_inputs(d):
    pic = os.path.join(d, "picture.tif")
    sh(os.path.join(BIN, "lumetra-bench-kernels"), "--write-picture", pic)
    tex = {}
    for name, (slot, w, h, deep) in KERNELS.items():
        tex[name] = os.path.join(d, "tex%d.png" % slot)
        sh("convert", "-seed", str(slot), "-size", "%dx%d" % (w, h), "plasma:", "-depth", "16" if deep else "8",
           tex[name])
    return pic, tex


def run_kernel(pic, tex, name, threads):
    slot = KERNELS[name][0]
    out = os.path.join(os.path.dirname(pic), "out.tif")
    r = subprocess.run([RUNNER, "--kernel", name, "--threads", str(threads), "--repeat", str(REPEAT), "--texture",
                        "%d=%s" % (slot, tex[name]), pic, out], capture_output=True, text=True)
    if r.returncode != 0:
        return None
    return float(re.search(r": ([0-9.]+) ms median", r.stdout).group(1))


def main():
    cores = os.cpu_count()
    with open("/proc/loadavg") as f:
        print("load average before:", " ".join(f.read().split()[:3]))
    with tempfile.TemporaryDirectory() as d:
        pic, tex = make_inputs(d)
        print("kernel".ljust(34), "1 thread ms".rjust(12), ("%d threads ms" % cores).rjust(14))
        many = {}
        for name in KERNELS:
            one = run_kernel(pic, tex, name, 1)
            many[name] = run_kernel(pic, tex, name, cores)
            print(name.ljust(34), ("%.1f" % one if one else "failed").rjust(12),
                  ("%.1f" % many[name] if many[name] else "failed").rjust(14))
        print()
        # Full-size frames and light for ImageMagick, read from its own cache
        # format so that decoding is not timed.
        pic_mpc = os.path.join(d, "picture.mpc")
        sh("convert", pic, pic_mpc)
        for label, name, operator in [("film frame vs -compose Multiply", "MP_calcPixelStructureFilmframe",
                                       "Multiply")] + [("%s vs -compose Screen" % n[12:], n, "Screen") for n in LIGHT]:
            layer = os.path.join(d, "layer-%s.mpc" % name)
            sh("convert", tex[name], "-resize", "6000x4000!", "-depth", "16", layer)
            theirs = magick_ms(pic_mpc, "-compose", operator, "-composite", also_read=[layer])
            ours = many[name]
            if ours:
                print("%-40s ours %.1f ms, ImageMagick %.1f ms, ratio %.2f" % (label, ours, theirs, ours / theirs))
        try:
            import cv2
            import numpy as np
            img = cv2.imread(pic, cv2.IMREAD_UNCHANGED)
            h, w = img.shape[:2]
            mx = np.tile(np.arange(w, dtype=np.float32), (h, 1))
            my = np.tile(np.arange(h, dtype=np.float32)[:, None], (1, w))
            # A diagonal shift of up to 5 pixels from a tiled height map, as
            # the cracks and the stone compute per pixel.
            bump = (np.sin(mx * 0.05) * np.cos(my * 0.07) * 5.0).astype(np.float32)
            cv2.setNumThreads(cores)
            for name in ("MP_calcPixelStructureCrack", "MP_calcPixelStructureStone", "MP_calcPixelStructurePaper"):
                theirs = best_of(lambda: cv2.remap(img, mx - bump, my + bump, cv2.INTER_LINEAR))
                ours = many[name]
                if ours:
                    print("%-40s ours %.1f ms, cv2.remap %.1f ms, ratio %.2f" %
                          (name[12:] + " vs cv2.remap", ours, theirs, ours / theirs))
        except ImportError:
            print("cv2 not installed: remap comparison left out")
    with open("/proc/loadavg") as f:
        print("load average after:", " ".join(f.read().split()[:3]))


if __name__ == "__main__":
    main()
