#!/usr/bin/env python3
"""Our kernels beside known open tools that do the same job, on one
24-megapixel 16-bit RGB picture, in megapixels per second.

    bench/compare.py [--build build] [--only NAME ...] [--repeat 3]

Installs the outside tools it uses when they are missing (python3-opencv,
libvips-tools, pfstools and pfstmo, imagemagick), makes the picture with the
program's own benchmark picture (lumetra-kernel on a blank start picture is
not what a user edits, so the picture is built by the benchmark library and
written once as a 16-bit TIFF), then times each pair. Every outside tool is
timed on the decoded picture in memory where it has a library interface
(OpenCV), else as a whole command minus the time the same command takes to
read and write the picture without the operation.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 6000, 4000
MP = WIDTH * HEIGHT / 1e6

# name, our kernel, our parameters (block,index=value), what the outside tool
# does, and how it runs: ("cv2", callable source) or ("cmd", command template,
# baseline template) with {src}/{out} placeholders.
PAIRS = [
    # Two passes of the 3 x 3 window (9 x 0.12 + 1.01 passes) reach as far
    # as one 5 x 5 minimum or maximum.
    ("erosion, two 3x3 passes", "MP_calcPixelErode", ["0,0=0.12"],
     "OpenCV erode 5x5", ("cv2", "cv2.erode(img, np.ones((5, 5), np.uint8))")),
    ("dilation, two 3x3 passes", "MP_calcPixelDilate", ["0,0=0.12"],
     "OpenCV dilate 5x5", ("cv2", "cv2.dilate(img, np.ones((5, 5), np.uint8))")),
    ("sharpen", "MP_calcPixelSharpen", ["0,0=0.5", "1,0=0.3"],
     "vips sharpen", ("cmd", "vips sharpen {src} {out}", "vips copy {src} {out}")),
    ("non-local-means denoise", "MP_calcPixelDeNoiseHD", ["0,0=0.5"],
     "OpenCV fastNlMeansDenoisingColored (8-bit)",
     ("cv2", "cv2.fastNlMeansDenoisingColored(img8, None, 5, 5, 7, 21)")),
    ("gradient-attenuation tone mapping", "MP_calcPixelTMfattal", ["0,0=0.1", "1,0=0.5", "2,0=0.5"],
     "pfstmo_fattal02", ("cmd", "pfsin {src} | pfstmo_fattal02 | pfsout {out}", "pfsin {src} | pfsout {out}")),
    ("local tone mapping", "MP_calcPixelTMmeandiff", ["0,0=0.1", "1,0=0.5", "2,0=0.5"],
     "pfstmo_durand02", ("cmd", "pfsin {src} | pfstmo_durand02 | pfsout {out}", "pfsin {src} | pfsout {out}")),
    ("film grain", "MP_calcPixelAddGrain", ["0,0=0.3", "1,0=0.3"],
     "ImageMagick +noise Gaussian", ("cmd", "convert {src} -attenuate 0.3 +noise Gaussian {out}",
                                     "convert {src} {out}")),
]

PACKAGES = {"cv2": "python3-opencv", "vips": "libvips-tools", "pfsin": "pfstools", "pfstmo_fattal02": "pfstmo",
            "convert": "imagemagick"}


def install_missing():
    missing = []
    for probe, package in PACKAGES.items():
        if probe == "cv2":
            try:
                import cv2  # noqa: F401
            except ImportError:
                missing.append(package)
        elif not shutil.which(probe):
            missing.append(package)
    if missing:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", *missing], check=True)


def timed(command, repeat):
    times = []
    for _ in range(repeat):
        t0 = time.perf_counter()
        subprocess.run(command, shell=isinstance(command, str), check=True, capture_output=True)
        times.append(time.perf_counter() - t0)
    return sorted(times)[len(times) // 2]


def ours(build, kernel, params, src, out, repeat, threads):
    args = [os.path.join(build, "bin", "lumetra-kernel"), "--kernel", kernel, "--repeat", str(repeat),
            "--threads", str(threads)]
    for p in params:
        args += ["--p", p]
    r = subprocess.run(args + [src, out], capture_output=True, text=True)
    if r.returncode != 0:
        return None, r.stderr.strip()
    return float(r.stdout.rsplit(",", 1)[1].split()[0]), ""


def theirs(how, src, tmp, repeat):
    if how[0] == "cv2":
        import cv2
        import numpy as np
        img = cv2.imread(src, cv2.IMREAD_UNCHANGED)
        img8 = (img >> 8).astype(np.uint8)
        code = compile(how[1], "<tool>", "eval")
        times = []
        for _ in range(repeat):
            t0 = time.perf_counter()
            eval(code, {"cv2": cv2, "np": np, "img": img, "img8": img8})
            times.append(time.perf_counter() - t0)
        return MP / sorted(times)[len(times) // 2]
    out = os.path.join(tmp, "theirs.tif")
    full = timed(how[1].format(src=src, out=out), repeat)
    base = timed(how[2].format(src=src, out=out), repeat)
    # A difference within the noise of the file I/O says nothing.
    return MP / (full - base) if full > base * 1.05 else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--repeat", type=int, default=3)
    args = ap.parse_args()
    install_missing()
    try:
        import cv2  # noqa: F401
    except ImportError:
        # Debian's OpenCV binding belongs to the system interpreter; a
        # python3 earlier on PATH (a virtual or per-user one) lacks it.
        if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(__file__), *sys.argv[1:]])
        raise
    build = os.path.abspath(args.build)
    built = subprocess.run([os.path.join(build, "bin", "lumetra-kernel"), "--list"], capture_output=True,
                           text=True, check=True).stdout.split()
    cores = os.cpu_count() or 1
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "picture.tif")
        subprocess.run([os.path.join(build, "bin", "lumetra-bench-kernels"), "--write-picture", src], check=True)
        print(f"{'job':36} {'ours 1 thread':>14} {'ours all cores':>15}   outside tool")
        for job, kernel, params, tool, how in PAIRS:
            if args.only and job not in args.only and kernel not in args.only:
                continue
            if kernel not in built:
                print(f"{job:36} {'(not built)':>14}")
                continue
            one, err = ours(build, kernel, params, src, os.path.join(tmp, "ours.tif"), args.repeat, 1)
            if one is None:
                print(f"{job:36} failed: {err}")
                continue
            many, _ = ours(build, kernel, params, src, os.path.join(tmp, "ours.tif"), args.repeat, cores)
            other = theirs(how, src, tmp, args.repeat)
            shown = f"{other:8.1f} MP/s" if other is not None else "  (below file I/O noise)"
            print(f"{job:36} {one:10.1f} MP/s {many:10.1f} MP/s   {shown} {tool}")
            sys.stdout.flush()


if __name__ == "__main__":
    main()
