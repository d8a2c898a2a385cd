#!/usr/bin/env python3
"""Exposure alignment on self-made hand-held brackets, beside two open tools.

    bench/align_compare.py [--build build] [--work DIR] [--quality 1] [--series] [--skip-speed]

Installs what it uses when missing (python3-opencv, hugin-tools,
imagemagick). From two real photos (the RAW file of rawtran-doc, developed
by lumetra-align itself as the program loads it, and a phone JPEG of
forensics-samples-files) it makes brackets with ImageMagick: copies turned,
scaled and shifted by known amounts (-distort SRT), cropped alike,
re-exposed by -2, 0 and +2 EV with clipping and noise; one bracket has a
moving object. Every bracket is aligned by

  * lumetra-align (all steps; shift-only brackets also with --steps shift;
    with --series the frames go through an exposure series' own alignment,
    in as many passes as it takes, as the program aligns a loaded bracket),
  * align_image_stack (hugin-tools),
  * OpenCV's AlignMTB (a shift only),

and the residual shift of every aligned frame to the reference is measured
with cv2.phaseCorrelate after exposure normalisation (each picture's grey
values replaced by their rank), at the centre and at the four corners.
Also printed: whether every step with work raised the congruence, whether
--merge of the aligned frames is sharper than the mean of the unaligned
ones, and the time of the shift step on three 24-megapixel frames against
AlignMTB. Exit status 1 when a check of lumetra-align fails.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

from compare import install_missing

PACKAGES = {"cv2": "python3-opencv", "align_image_stack": "hugin-tools", "convert": "imagemagick"}
RAW = "/usr/share/doc/rawtran/IMG_5952.CR2"
JPEG = "/usr/share/forensics-samples/original-files/pic2/IMG_20200124_231153.jpg"
PATCH = 384


def run(args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw)


# A bracket: name, and per frame (EV, angle in degrees, scale, dx, dy as a
# share of the width, moving object). The first frame is the reference.
BRACKETS = [
    ("shift", [(0, 0, 1, 0, 0, False), (-2, 0, 1, 0.02, -0.011, False), (2, 0, 1, -0.013, 0.017, False)]),
    ("turn", [(0, 0, 1, 0, 0, False), (-2, 1.5, 1, 0.008, 0.004, False), (2, -1.1, 1, -0.005, 0.009, False)]),
    ("zoom", [(0, 0, 1, 0, 0, False), (-2, 0.4, 1.01, 0.006, -0.004, False), (2, -0.3, 0.99, -0.01, 0.006, False)]),
    ("moving", [(0, 0, 1, 0, 0, False), (-2, 0.9, 1.006, 0.012, 0.005, True), (2, -0.6, 0.995, -0.009, -0.012, True)]),
]


def patches(w, h):
    """Top-left corners of the measured patches (PATCH square) of a w x h
    picture: the centre and the four corners, 8 % of the short side in."""
    inset = int(0.08 * min(w, h))
    return {"centre": (w // 2 - PATCH // 2, h // 2 - PATCH // 2),
            "top-left": (inset, inset), "top-right": (w - inset - PATCH, inset),
            "bottom-left": (inset, h - inset - PATCH), "bottom-right": (w - inset - PATCH, h - inset - PATCH)}


def moving_box(w, h, i):
    """The moving object of frame i (x, y, width, height) in a w x h frame.
    It stays out of every measured patch, so that the residuals measure the
    alignment of the scene and not the object, which the reference lacks:
    below the centre patch, between the two lower corner patches, on the
    left in odd frames and on the right in even ones, with a margin of the
    largest shift of a bracket (2 % of the width) for the alignment's move."""
    bw, bh = w // 12, h // 10
    margin = int(0.02 * w)
    spots = patches(w, h)
    left = spots["bottom-left"][0] + PATCH + margin
    right = spots["bottom-right"][0] - margin - bw
    top = spots["centre"][1] + PATCH + margin
    if right < left or top + bh > h:
        raise ValueError(f"no room for the moving object beside the measured patches in {w}x{h}")
    return (left if i % 2 else right), top, bw, bh


def make_bracket(source, width, height, frames, outdir, seed):
    """Transforms, crops alike (6 % each side), re-exposes with clipping and
    adds noise; returns the frame paths (the first is the reference)."""
    cx, cy = width / 2, height / 2
    crop_w, crop_h = int(width * 0.88), int(height * 0.88)
    crop = f"{crop_w}x{crop_h}+{(width - crop_w) // 2}+{(height - crop_h) // 2}"
    paths = []
    for i, (ev, angle, scale, dx, dy, moving) in enumerate(frames):
        path = os.path.join(outdir, f"{i}.tif")
        # One thread: ImageMagick's noise depends on how many threads draw
        # it, so brackets made on other machines would differ.
        args = ["convert", "-limit", "thread", "1", source, "-virtual-pixel", "edge"]
        if angle or scale != 1 or dx or dy:
            args += ["-distort", "SRT", f"{cx},{cy} {scale} {angle} {cx + dx * width},{cy + dy * width}"]
        args += ["-crop", crop, "+repage"]
        if moving:
            # A dark box that lies elsewhere in every frame.
            x, y, bw, bh = moving_box(crop_w, crop_h, i)
            args += ["-fill", "#202830", "-draw", f"rectangle {x},{y} {x + bw},{y + bh}"]
        # Exposure in linear light, clipped at white, then the sensor noise.
        args += ["-colorspace", "RGB", "-evaluate", "multiply", str(2.0 ** ev), "-colorspace", "sRGB",
                 "-seed", str(seed + i), "-attenuate", "0.2", "+noise", "Gaussian",
                 "-strip", "-alpha", "off", "-depth", "16", "-compress", "none", path]
        run(args)
        paths.append(path)
    return paths


def grey_ranks(img):
    """Grey values replaced by their rank: pictures of one scene at other
    exposures (with clipping) become comparable."""
    import cv2
    import numpy as np
    g = cv2.cvtColor(img, cv2.COLOR_BGR2GRAY).astype(np.float64)
    flat = g.ravel()
    ranks = np.empty(flat.size)
    ranks[np.argsort(flat, kind="stable")] = np.arange(flat.size)
    return (ranks / flat.size).reshape(g.shape).astype(np.float32)


def residuals(ref, img):
    """Shift magnitude (pixels) at the centre and the four corners."""
    import cv2
    import numpy as np
    a, b = grey_ranks(ref), grey_ranks(img)
    h, w = a.shape
    spots = patches(w, h)
    # Noise would dominate the correlation of single pixels.
    a, b = cv2.GaussianBlur(a, (0, 0), 2.0), cv2.GaussianBlur(b, (0, 0), 2.0)
    window = cv2.createHanningWindow((PATCH, PATCH), cv2.CV_32F)
    out = {}
    for name, (x, y) in spots.items():
        (sx, sy), _ = cv2.phaseCorrelate(a[y:y + PATCH, x:x + PATCH], b[y:y + PATCH, x:x + PATCH], window)
        out[name] = float(np.hypot(sx, sy))
    return out


def sharpness(img):
    """Laplacian variance of a copy reduced by 4, so that noise (which any
    mean or resampling lowers) does not count as detail."""
    import cv2
    g = cv2.cvtColor(img, cv2.COLOR_BGR2GRAY).astype("float32")
    g = cv2.resize(g, (g.shape[1] // 4, g.shape[0] // 4), interpolation=cv2.INTER_AREA)
    return float(cv2.Laplacian(g, cv2.CV_32F).var())


def read(path):
    import cv2
    return cv2.imread(path, cv2.IMREAD_UNCHANGED)


def lumetra_align(build, quality, frames, outdir, steps=None, merge=None, series=False):
    args = [os.path.join(build, "bin", "lumetra-align"), "--quality", str(quality)]
    if series:
        args.append("--series")
    if steps:
        args += ["--steps", steps]
    if merge:
        args += ["--merge", merge]
    t0 = time.perf_counter()
    r = subprocess.run(args + frames + [outdir], capture_output=True, text=True)
    elapsed = time.perf_counter() - t0
    lines = [dict(kv.split("=") for kv in line.split()) for line in r.stdout.splitlines() if line.startswith("frame=")]
    return r.returncode, lines, elapsed, r.stderr


def align_image_stack(frames, outdir):
    prefix = os.path.join(outdir, "ais_")
    t0 = time.perf_counter()
    r = subprocess.run(["align_image_stack", "-a", prefix, "--use-given-order"] + frames, capture_output=True,
                       text=True)
    elapsed = time.perf_counter() - t0
    outs = [f"{prefix}{i:04d}.tif" for i in range(len(frames))]
    return (outs if r.returncode == 0 and all(os.path.exists(p) for p in outs) else None), elapsed


def align_mtb(frames):
    """AlignMTB's shift of every frame to the first (8-bit grey, as it
    takes them); the shift is applied to the 16-bit frame. Times the shift
    search and its application only."""
    import cv2
    imgs = [read(p) for p in frames]
    greys = [cv2.cvtColor((img // 257).astype("uint8") if img.dtype != "uint8" else img, cv2.COLOR_BGR2GRAY)
             for img in imgs]
    mtb = cv2.createAlignMTB()
    t0 = time.perf_counter()
    out = [imgs[0]]
    for img, grey in zip(imgs[1:], greys[1:]):
        # The shift that moves the second picture onto the first.
        shift = mtb.calculateShift(greys[0], grey)
        out.append(mtb.shiftMat(img, shift))
    return out, time.perf_counter() - t0


def describe(res):
    return " ".join(f"{k}={v:.2f}" for k, v in res.items())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--work", default=None)
    ap.add_argument("--quality", type=int, default=1)
    ap.add_argument("--series", action="store_true")
    ap.add_argument("--skip-speed", action="store_true")
    o = ap.parse_args()
    install_missing(PACKAGES)
    try:
        import cv2  # noqa: F401
    except ImportError:
        # Debian's OpenCV is a module of the system's Python; another Python
        # on the PATH hands the run over to it.
        if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
        raise
    import numpy as np

    work = o.work or tempfile.mkdtemp(prefix="lumetra-align-")
    os.makedirs(work, exist_ok=True)
    failures = []
    sources = []
    if os.path.exists(RAW):
        dev = os.path.join(work, "raw")
        code, _, _, err = lumetra_align(o.build, o.quality, [RAW, RAW], dev, steps="shift")
        if code == 0:
            sources.append(("raw", os.path.join(dev, "0.tif")))
        else:
            print("RAW development failed:", err.strip())
    if os.path.exists(JPEG):
        sources.append(("jpeg", JPEG))
    if not sources:
        sys.exit("no source photo: install rawtran-doc or forensics-samples-files")

    print(f"{'bracket':<14}{'frame':>6}  {'tool':<18}{'residual px (centre, corners)':<70}{'s':>7}")
    for sname, source in sources:
        # Half size keeps the brackets quick; the speed test uses 24 MP.
        small = os.path.join(work, f"{sname}-src.tif")
        # The RAW file arrives linear, as the program loads it: stretched and
        # gamma-encoded it is a normally exposed reference.
        tone = ["-auto-level", "-evaluate", "pow", "0.4545"] if sname == "raw" else []
        run(["convert", source, "-auto-orient", "-resize", "50%", *tone, "-depth", "16", small])
        w, h = (int(v) for v in run(["identify", "-format", "%w %h", small]).stdout.split())
        for seed, (bname, spec) in enumerate(BRACKETS):
            bdir = os.path.join(work, f"{sname}-{bname}")
            os.makedirs(bdir, exist_ok=True)
            frames = make_bracket(small, w, h, spec, bdir, 100 * seed)
            ref = read(frames[0])
            label = f"{sname}/{bname}"
            code, lines, secs, err = lumetra_align(o.build, o.quality, frames, os.path.join(bdir, "ours"),
                                                   merge=os.path.join(bdir, "merge.tif"), series=o.series)
            if code != 0:
                failures.append(f"{label}: lumetra-align exit {code}: {err.strip()}")
                continue
            for line in lines:
                if line["code"] == "0" and float(line["after"]) <= float(line["before"]):
                    failures.append(f"{label} frame {line['frame']} {line['step']}: congruence did not rise")
            shift_only = bname == "shift"
            results = {"lumetra-align": [read(os.path.join(bdir, "ours", f"{i}.tif")) for i in range(1, len(frames))]}
            if shift_only:
                _, _, _, _ = lumetra_align(o.build, o.quality, frames, os.path.join(bdir, "ours-shift"), steps="shift")
                results["lumetra (shift)"] = [read(os.path.join(bdir, "ours-shift", f"{i}.tif"))
                                              for i in range(1, len(frames))]
            times = {"lumetra-align": secs}
            ais, ais_secs = align_image_stack(frames, bdir)
            if ais:
                results["align_image_stack"] = [read(p) for p in ais[1:]]
                times["align_image_stack"] = ais_secs
            mtb, mtb_secs = align_mtb(frames)
            results["AlignMTB"] = mtb[1:]
            times["AlignMTB"] = mtb_secs
            for tool, imgs in results.items():
                for i, img in enumerate(imgs, start=1):
                    res = residuals(ref, img)
                    print(f"{label:<14}{i:>6}  {tool:<18}{describe(res):<70}{times.get(tool, 0):>7.2f}")
                    if tool == "lumetra-align":
                        corners = max(v for k, v in res.items() if k != "centre")
                        if res["centre"] > 2 or corners > 4:
                            failures.append(f"{label} frame {i}: residual {describe(res)}")
                    if tool == "lumetra (shift)":
                        if max(res.values()) > 1:
                            failures.append(f"{label} frame {i} ({tool}): residual {describe(res)}")
            unaligned = np.mean([read(p).astype(np.float64) for p in frames], axis=0).astype(np.uint16)
            merged = read(os.path.join(bdir, "merge.tif"))
            s_merge, s_mean = sharpness(merged), sharpness(unaligned)
            print(f"{label:<14}  merge sharpness {s_merge:.1f} against unaligned mean {s_mean:.1f}")
            if s_merge <= s_mean:
                failures.append(f"{label}: merge not sharper than the unaligned mean")

    if not o.skip_speed:
        # Three 24-megapixel frames: the shift step against AlignMTB.
        sdir = os.path.join(work, "speed")
        os.makedirs(sdir, exist_ok=True)
        big = os.path.join(sdir, "src.tif")
        run(["convert", sources[-1][1], "-auto-orient", "-resize", "6000x4000!", "-depth", "16", big])
        frames = make_bracket(big, 6000, 4000, BRACKETS[0][1], sdir, 7)
        # The crop leaves 88 %; bring the frames back to 6000 x 4000.
        for p in frames:
            run(["mogrify", "-resize", "6000x4000!", p])
        code, lines, secs, err = lumetra_align(o.build, o.quality, frames, os.path.join(sdir, "ours"), steps="shift")
        ours_ms = max(float(line["ms"]) for line in lines if line["step"] == "shift") if lines else float("nan")
        first_ms = [float(line["ms"]) for line in lines if line["step"] == "shift"]
        _, mtb_secs = align_mtb(frames)
        print(f"speed, three 24 MP frames: shift step {ours_ms:.0f} ms per frame in parallel "
              f"(calls {', '.join(f'{v:.0f}' for v in first_ms)} ms), AlignMTB {mtb_secs * 1000:.0f} ms for two "
              f"frames; ratio {mtb_secs * 1000 / max(ours_ms, 1e-3):.1f}")
        if code != 0 or mtb_secs * 1000 < 2 * ours_ms:
            failures.append(f"shift step not 2x faster than AlignMTB ({ours_ms:.0f} ms against {mtb_secs * 1000:.0f} ms)")

    for f in failures:
        print("FAIL:", f)
    print(f"work folder: {work}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
