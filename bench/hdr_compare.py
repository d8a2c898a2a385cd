#!/usr/bin/env python3
"""HDR weight kernels, focus stacking, the local tone-mapping operators and
Retinex beside enfuse, pfstmo and G'MIC on the benchmark's 24-megapixel
16-bit picture.

    bench/hdr_compare.py [--build build] [--repeat 3]

Weight kernels: ours writes one weight map per exposure; enfuse fuses a
two-exposure series (the picture and a copy at 35 %) and saves its masks
(--save-masks), so its time covers both weight maps and the blend. Beside
each pair the Spearman rank correlation of our map of the picture with
enfuse's soft mask of it (both reduced to 600 x 400). Tools as in
compare.py: the command less the same command without the operation.
Installs enfuse, pfstools, pfstmo, gmic and python3-opencv when missing.
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402

WEIGHT = ["2,0=0.5", "3,0=0.5", "5,0=1"]
TM = ["0,0=0.1", "1,0=0.5", "2,0=0.5"] + compare.flat_curve(5) + compare.full_opacity(6)
ENFUSE = "enfuse -o {out} {weights} {masks} {src} {dark}"

# name, kernel, parameters, enfuse weights (None: no enfuse pair)
WEIGHT_PAIRS = [
    ("exposure", "MP_calcPixelFastHDRdistance", WEIGHT + ["1,0=0.498"],
     "--exposure-weight=1 --saturation-weight=0 --contrast-weight=0"),
    ("saturation", "MP_calcPixelFastHDRrgrbgb", WEIGHT + ["1,0=0.498"],
     "--exposure-weight=0 --saturation-weight=1 --contrast-weight=0"),
    ("contrast", "MP_calcPixelHDRdetail", WEIGHT,
     "--exposure-weight=0 --saturation-weight=0 --contrast-weight=1"),
    ("focus stack (mse)", "MP_calcPixelHDRfocusstackmse", ["2,0=0.5", "3,0=0.1"],
     "--exposure-weight=0 --saturation-weight=0 --contrast-weight=1 --hard-mask"),
]

OPERATORS = ["MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeanexp", "MP_calcPixelTMsigmoid",
             "MP_calcPixelTMlummeangrad", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMgradlum",
             "MP_calcPixelTMintense"]
PFSTMO = [("pfstmo_reinhard05", "pfsin {src} | pfstmo_reinhard05 | pfsout {out}"),
          ("pfstmo_drago03", "pfsin {src} | pfstmo_drago03 | pfsout {out}")]
PFS_BASE = "pfsin {src} | pfsout {out}"
RETINEX = ["0,0=0.5", "1,0=1", "2,0=0.5"] + compare.flat_curve(5) + compare.full_opacity(6)


def rank_correlation(a, b):
    import numpy as np
    ra = np.argsort(np.argsort(a.ravel(), kind="stable"), kind="stable").astype(np.float64)
    rb = np.argsort(np.argsort(b.ravel(), kind="stable"), kind="stable").astype(np.float64)
    ra -= ra.mean()
    rb -= rb.mean()
    return float((ra * rb).sum() / np.sqrt((ra * ra).sum() * (rb * rb).sum()))


def reduced(path):
    import cv2
    img = cv2.imread(path, cv2.IMREAD_UNCHANGED)
    if img.ndim == 3:
        img = img[:, :, 0]
    return cv2.resize(img.astype("float32"), (600, 400), interpolation=cv2.INTER_AREA)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    ap.add_argument("--repeat", type=int, default=3)
    args = ap.parse_args()
    compare.install_missing({"cv2": "python3-opencv", "enfuse": "enfuse", "pfsin": "pfstools",
                             "pfstmo_reinhard05": "pfstmo", "gmic": "gmic"})
    import cv2
    import numpy as np
    build = os.path.abspath(args.build)
    cores = len(os.sched_getaffinity(0)) or 1
    mp = compare.MP
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "picture.tif")
        dark = os.path.join(tmp, "dark.tif")
        out = os.path.join(tmp, "out.tif")
        subprocess.run([os.path.join(build, "bin", "lumetra-bench-kernels"), "--write-picture", src], check=True)
        img = cv2.imread(src, cv2.IMREAD_UNCHANGED)
        cv2.imwrite(dark, (img.astype(np.float32) * 0.35).astype(np.uint16))
        print(f"{'job':34} {'ours 1 thread':>14} {'ours all cores':>15} {'theirs':>10} {'ratio':>6} {'rank r':>7}"
              "  outside tool")

        def row(job, one, many, other, tool, r=None):
            ratio = f"{many / other:6.2f}" if other else "     -"
            theirs = f"{other:6.1f} MP/s" if other else "       -"
            rr = f"{r:7.3f}" if r is not None else "       "
            print(f"{job:34} {one:9.1f} MP/s {many:9.1f} MP/s {theirs} {ratio} {rr}  {tool}")
            sys.stdout.flush()

        for job, kernel, params, weights in WEIGHT_PAIRS:
            mine = ("kernel", kernel, params)
            one, err = compare.ours(build, mine, src, out, args.repeat, 1)
            if one is None:
                print(f"{job:34} failed: {err}")
                continue
            many, _ = compare.ours(build, mine, src, out, args.repeat, cores)
            masks = os.path.join(tmp, "mask-%f.tif")
            cmd = ENFUSE.format(out=os.path.join(tmp, "fused.tif"), weights=weights,
                                masks=f"--save-masks={masks}:{os.path.join(tmp, 'hard-%f.tif')}", src=src,
                                dark=dark)
            seconds = compare.timed(cmd, args.repeat)
            # Two exposures' weights per run.
            other = 2 * mp / seconds
            soft = os.path.join(tmp, "mask-picture.tif")
            r = rank_correlation(reduced(out), reduced(soft)) if os.path.exists(soft) else None
            row(job, one, many, other, "enfuse " + weights.split(" --hard")[0].replace("-weight", ""), r)

        for kernel in OPERATORS:
            mine = ("kernel", kernel, TM)
            one, err = compare.ours(build, mine, src, out, args.repeat, 1)
            if one is None:
                print(f"{kernel:34} failed: {err}")
                continue
            many, _ = compare.ours(build, mine, src, out, args.repeat, cores)
            for tool, cmd in PFSTMO:
                other = compare.theirs(build, ("cmd", cmd, PFS_BASE), src, tmp, args.repeat, cores)
                row(kernel.replace("MP_calcPixel", ""), one, many, other, tool)

        for kernel in ["MP_calcPixelRetinex", "MP_calcPixelLumRetinex"]:
            mine = ("kernel", kernel, RETINEX)
            one, err = compare.ours(build, mine, src, out, args.repeat, 1)
            many, _ = compare.ours(build, mine, src, out, args.repeat, cores)
            other = compare.theirs(build, ("cmd", "gmic -v -1 {src} retinex -o {out},ushort",
                                           "gmic -v -1 {src} -o {out},ushort"), src, tmp, args.repeat, cores)
            row(kernel.replace("MP_calcPixel", ""), one, many, other, "G'MIC retinex")


if __name__ == "__main__":
    main()
