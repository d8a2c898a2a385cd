#!/usr/bin/env python3
"""The kernel runner end to end: every kernel it lists runs on a picture that
ImageMagick made, and ImageMagick reads what it wrote back as a 16-bit
picture of the same size. Unknown and unbuilt kernels fail with status 2
and name the engine's code."""
import concurrent.futures
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

RUNNER = os.environ.get("LUMETRA_KERNEL", "lumetra-kernel")

# Kernels that cannot run in the bare runner, with the one failure allowed:
# the analogue grain draws its grain shapes from a texture the program's
# texture library loads (the runner loads none and names the empty slot);
# the glass pane and the moon likewise read their slope map and their face.
EXPECTED_FAILURES = {
    "MP_calcPixelAnalogGrain": "MP_EMPTYTEXTURE",
    "MP_calcPixelGlasStruct": "MP_EMPTYTEXTURE",
    "MP_calcPixelMoon": "MP_EMPTYTEXTURE",
}
# The texture overlays, each with the first slot of its range and the
# texture size it is tried with (the dust sheet must hold its 4 x 4 tiles of
# 128 texels). Without a texture they fail as out of memory and name the
# slot; the double exposure at its first "Typ" takes the picture itself.
TEXTURE_OVERLAYS = {
    "MP_calcPixelStructurePuzzle": (33, 64), "MP_calcPixelStructureWave": (400, 64),
    "MP_calcPixelStructureMetal": (25, 64), "MP_calcPixelStructurePaper": (18, 64),
    "MP_calcPixelStructureCrack": (11, 64), "MP_calcPixelStructureLinen": (46, 64),
    "MP_calcPixelStructureCloth": (4, 64), "MP_calcPixelStructureStone": (200, 64),
    "MP_calcPixelStructureProjection": (340, 64), "MP_calcPixelFaultExposure": (680, 64),
    "MP_calcPixelLightBorder": (630, 64), "MP_calcPixelStructureGlow": (600, 64),
    "MP_calcPixelStructureFirework": (720, 64), "MP_calcPixelStructureTone": (140, 32),
    "MP_calcPixelStructureDouble": (281, 64), "MP_calcPixelStructureSpot": (740, 64),
    "MP_calcPixelStructureLight": (110, 64), "MP_calcPixelStructureDust": (61, 512),
    "MP_calcPixelStructureVignette": (240, 64), "MP_calcPixelStructureFilmframe": (300, 64),
}
EXPECTED_FAILURES.update({k: "MP_OUTOFMEMORY" for k in TEXTURE_OVERLAYS if k != "MP_calcPixelStructureDouble"})
# "Typ" of the double exposure that picks slot 281, the first of the table.
DOUBLE_TYP = "0,0=0.1"
# A kernel that leaves the picture alone at its catalogue defaults.
NEUTRAL = "MP_calcPixelColorTemperature"


def png_header(width, height):
    """The signature, header and one empty data chunk of an RGB PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"\x00" * (1 + 3 * 1000))) + chunk(b"IEND", b""))


# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print
# when they find a fault. The runner's standard error is read by the tests,
# so a report there must fail the run even where the sanitizer lets the
# program go on.
SANITIZER_REPORT = re.compile(r"runtime error:|ERROR: (Address|Leak|Thread|Memory)Sanitizer|SUMMARY: \w+Sanitizer")

# The palette kernel's check, run by the system interpreter (OpenCV).
C64_PALETTE = """
PALETTE = [(0, 0, 0), (255, 255, 255), (104, 55, 43), (112, 164, 178), (111, 61, 134), (88, 141, 67),
           (53, 40, 121), (184, 199, 111), (111, 79, 37), (67, 57, 0), (154, 103, 89), (68, 68, 68),
           (108, 108, 108), (154, 210, 132), (108, 94, 181), (149, 149, 149)]
"""
C64_CELLS = C64_PALETTE + """
import sys
import cv2
import numpy as np
rng = np.random.default_rng(64)
cells = rng.integers(0, 65536, size=(48, 32, 3), dtype=np.uint16)
# Every cell two pixels wide and one high, written as BGR.
cv2.imwrite(sys.argv[1], np.repeat(cells, 2, axis=1)[:, :, ::-1])
"""
C64_CHECK = C64_PALETTE + """
import sys
import cv2
import numpy as np
src = cv2.imread(sys.argv[1], cv2.IMREAD_UNCHANGED)[:, :, ::-1].astype(np.int64)
out = cv2.imread(sys.argv[2], cv2.IMREAD_UNCHANGED)[:, :, ::-1].astype(np.int64)
palette = np.array(PALETTE, dtype=np.float32)
knn = cv2.ml.KNearest_create()
knn.train(palette, cv2.ml.ROW_SAMPLE, np.arange(16, dtype=np.float32).reshape(-1, 1))
means = ((src[:, 0::2] + src[:, 1::2]) // 2) >> 8
samples = means.reshape(-1, 3).astype(np.float32)
_, picked, _, _ = knn.findNearest(samples, 1)
picked = picked.ravel().astype(int)
d = ((samples[:, None, :] - palette[None, :, :]) ** 2).sum(axis=2)
ties = (np.sort(d, axis=1)[:, 0] == np.sort(d, axis=1)[:, 1])
got = out[:, 0::2].reshape(-1, 3)
bad = [(i, tuple(samples[i]), picked[i], tuple(got[i])) for i in range(len(samples))
       if not ties[i] and tuple(got[i]) != tuple(256 * palette[picked[i]].astype(np.int64))]
if bad:
    print("cells off the palette's nearest colour:", bad[:5])
    sys.exit(1)
print("checked %d cells, %d ties left out" % (len(samples) - ties.sum(), ties.sum()))
"""


def run(*args):
    r = subprocess.run([RUNNER, *args], capture_output=True, text=True, timeout=300)
    if SANITIZER_REPORT.search(r.stderr):
        raise AssertionError("sanitizer report from lumetra-kernel %s:\n%s" % (" ".join(args), r.stderr))
    return r


class KernelRunnerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.src = os.path.join(cls.dir.name, "in.png")
        # A colour gradient with noise, so that no kernel sees a flat picture.
        subprocess.run(["convert", "-size", "48x32", "gradient:red-blue", "-attenuate", "0.3",
                        "+noise", "Gaussian", "-depth", "16", cls.src], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_every_listed_kernel_runs_and_writes_a_readable_tiff(self):
        listed = run("--list")
        self.assertEqual(listed.returncode, 0, listed.stderr)
        kernels = listed.stdout.split()
        self.assertTrue(kernels, "the runner lists no kernel")
        outputs = {name: os.path.join(self.dir.name, name + ".tif") for name in kernels}

        def one(name):
            try:
                return run("--kernel", name, "--threads", "3", self.src, outputs[name])
            except AssertionError as e:
                return e

        # One runner per core at a time: each is a process of its own, and
        # under the sanitizers their start and exit take most of the time.
        with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            results = dict(zip(kernels, pool.map(one, kernels)))
        for name in kernels:
            with self.subTest(kernel=name):
                out = outputs[name]
                r = results[name]
                if isinstance(r, AssertionError):
                    raise r
                if name in EXPECTED_FAILURES and r.returncode != 0:
                    self.assertEqual(r.returncode, 2)
                    self.assertIn(EXPECTED_FAILURES[name], r.stderr)
                    continue
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertRegex(r.stdout, r"^%s 48x32: [0-9.]+ ms median, [0-9.]+ MP/s$" % re.escape(name))
                info = subprocess.run(["identify", "-format", "%w %h %z", out], capture_output=True, text=True,
                                      check=True).stdout.split()
                self.assertEqual(info, ["48", "32", "16"])

    def compare(self, metric, a, b):
        r = subprocess.run(["compare", "-metric", metric, a, b, "null:"], capture_output=True, text=True)
        return float(r.stderr.split()[0])

    def test_negative_equals_imagemagick_negate(self):
        # The reduced negative: 65,535 - v exactly.
        ours = os.path.join(self.dir.name, "negative.tif")
        theirs = os.path.join(self.dir.name, "negate.tif")
        self.assertEqual(run("--kernel", "MP_calcPixelNegative", "--p", "0,1=100", self.src, ours).returncode, 0)
        subprocess.run(["convert", self.src, "-negate", "-depth", "16", theirs], check=True)
        self.assertEqual(self.compare("AE", ours, theirs), 0)

    def test_manual_black_and_white_point_equals_imagemagick_level(self):
        # Black point 0.499 x 0.3, white point 0.501 + 0.499 x 0.7 on the
        # colour gradient, against -level at the same points: within one
        # 16-bit step (ImageMagick rounds, the kernel truncates).
        ours = os.path.join(self.dir.name, "manual.tif")
        theirs = os.path.join(self.dir.name, "level.tif")
        self.assertEqual(run("--kernel", "MP_calcPixelmanualbwpoint", "--p", "0,0=0.3", "--p", "1,0=0.7",
                             "--p", "2,1=100", self.src, ours).returncode, 0)
        black, white = 0.499 * 0.3 * 100, (0.501 + 0.499 * 0.7) * 100
        subprocess.run(["convert", self.src, "-level", "%.6f%%,%.6f%%" % (black, white), "-depth", "16", theirs],
                       check=True)
        self.assertLessEqual(self.compare("PAE", ours, theirs), 1.0)

    def test_c64_cells_take_the_palette_colour_opencv_knearest_picks(self):
        # Flat 2 x 1 cells of random colours, "Raster" 0: each cell's 8-bit
        # colour against OpenCV's KNearest (k = 1) on the 16 palette colours;
        # cells equidistant from two entries are left out. Debian's OpenCV
        # binding belongs to the system interpreter.
        probe = subprocess.run(["/usr/bin/python3", "-c", "import cv2"], capture_output=True)
        if probe.returncode != 0:
            self.skipTest("python3-opencv is not installed (scripts/install-deps.sh --tests installs it)")
        src = os.path.join(self.dir.name, "cells.png")
        out = os.path.join(self.dir.name, "c64.tif")
        make = subprocess.run(["/usr/bin/python3", "-c", C64_CELLS, src], capture_output=True, text=True)
        self.assertEqual(make.returncode, 0, make.stderr)
        r = run("--kernel", "MP_calcPixelC64", "--p", "0,0=0", src, out)
        self.assertEqual(r.returncode, 0, r.stderr)
        check = subprocess.run(["/usr/bin/python3", "-c", C64_CHECK, src, out], capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        self.assertRegex(check.stdout, r"^checked [0-9]{3,} cells")

    def test_detail_kernels_are_listed(self):
        listed = set(run("--list").stdout.split())
        detail = {"MP_calcPixel" + k for k in (
            "MaskLuminance", "MaskShadows", "MaskMidtones", "MaskHighlights", "MaskColor", "MaskSaturation",
            "MaskChannelR", "MaskChannelG", "MaskChannelB", "MaskMinMax", "MaskGradation", "MaskDetail",
            "MaskNonDetail", "MaskRemove", "MaskDeNoiseLumHD", "MaskHDLumSharpen", "HDLumSharpen",
            "UHDLumSharpen", "U2HDLumSharpen", "HDSharpen", "GradientSharpen", "KernelSharpen",
            "KernelRGBSharpen")}
        self.assertEqual(len(detail), 23)
        self.assertEqual(detail - listed, set())

    def test_a_mask_kernel_shown_at_full_writes_its_mask_as_grey(self):
        # The runner runs a mask kernel on a fresh running mask, as the chain
        # does; "Maske anzeigen" (block 4) at 100 % draws that mask.
        out = os.path.join(self.dir.name, "mask.tif")
        r = run("--kernel", "MP_calcPixelMaskLuminance", "--p", "4,0=1", self.src, out)
        self.assertEqual(r.returncode, 0, r.stderr)
        saturation = subprocess.run(["convert", out, "-colorspace", "HSL", "-channel", "G", "-separate",
                                     "-format", "%[fx:maxima]", "info:"], capture_output=True, text=True,
                                    check=True).stdout
        self.assertEqual(float(saturation), 0.0)
        spread = subprocess.run(["convert", out, "-format", "%[fx:maxima-minima]", "info:"], capture_output=True,
                                text=True, check=True).stdout
        self.assertGreater(float(spread), 0.5)

    def test_black_and_white_points_get_the_pictures_luminance_range(self):
        # A grey ramp from 20 to 70 %: the runner measures its luminance range
        # as the chain does, so the points stretch it to the full scale
        # (within the measurement's few steps at the dark end).
        ramp = os.path.join(self.dir.name, "ramp.png")
        subprocess.run(["convert", "-size", "48x32", "gradient:gray(20%)-gray(70%)", "-depth", "16", ramp],
                       check=True)
        for name in ("MP_calcPixelautomaticbwpoint", "MP_calcPixelbwpoint"):
            with self.subTest(kernel=name):
                out = os.path.join(self.dir.name, name + "-ramp.tif")
                self.assertEqual(run("--kernel", name, ramp, out).returncode, 0)
                low, high = subprocess.run(["identify", "-format", "%[min] %[max]", out], capture_output=True,
                                           text=True, check=True).stdout.split()
                self.assertLessEqual(float(low), 16)
                self.assertGreaterEqual(float(high), 65519)

    def test_an_empty_texture_slot_is_named(self):
        r = run("--kernel", "MP_calcPixelAnalogGrain", self.src, os.path.join(self.dir.name, "g.tif"))
        self.assertEqual(r.returncode, 2)
        self.assertIn("MP_EMPTYTEXTURE", r.stderr)
        self.assertIn("texture slot 900 is empty", r.stderr)

    def test_textures_given_on_the_command_line(self):
        d = self.dir.name
        slopes, moon, snow = (os.path.join(d, n) for n in ("slopes.png", "moon.png", "snow.png"))
        subprocess.run(["convert", "-size", "64x64", "-seed", "7", "plasma:grey50-grey50", "-depth", "16", slopes],
                       check=True)
        subprocess.run(["convert", "-size", "40x40", "radial-gradient:white-grey30", moon], check=True)
        # The flake tiles: 576 x 640, a soft disc in every 64 x 64 tile.
        subprocess.run(["convert", "-size", "64x64", "radial-gradient:white-black", "-write", "mpr:tile", "+delete",
                        "-size", "576x640", "tile:mpr:tile", "-depth", "16", snow], check=True)
        for kernel, texture in (("MP_calcPixelGlasStruct", "2=" + slopes), ("MP_calcPixelMoon", "1=" + moon),
                                ("MP_calcPixelSnow", "32=" + snow)):
            with self.subTest(kernel=kernel):
                out = os.path.join(d, kernel + "-textured.tif")
                r = run("--kernel", kernel, "--texture", texture, self.src, out)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertNotEqual(self.compare("AE", self.src, out), 0.0)
        # Snow without its texture, or with one too small for its tiles,
        # leaves the picture as it is.
        for extra in ((), ("--texture", "32=" + moon)):
            out = os.path.join(d, "snowless.tif")
            r = run("--kernel", "MP_calcPixelSnow", *extra, self.src, out)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(self.compare("AE", self.src, out), 0.0)
        for bad in ("1024=" + moon, "x=" + moon, "2=", "2=" + os.path.join(d, "missing.png")):
            r = run("--kernel", "MP_calcPixelGlasStruct", "--texture", bad, self.src, os.path.join(d, "bad.tif"))
            self.assertEqual(r.returncode, 2, bad)

    def test_texture_overlays_run_with_their_textures_and_name_empty_slots(self):
        d = self.dir.name
        for name, (slot, size) in sorted(TEXTURE_OVERLAYS.items()):
            with self.subTest(kernel=name):
                texture = os.path.join(d, "tex%d.png" % size)
                if not os.path.exists(texture):
                    subprocess.run(["convert", "-size", "%dx%d" % (size, size), "-seed", "26", "plasma:",
                                    "-depth", "16", texture], check=True)
                extra = ("--p", DOUBLE_TYP) if name == "MP_calcPixelStructureDouble" else ()
                out = os.path.join(d, name + "-overlay.tif")
                r = run("--kernel", name, *extra, "--texture", "%d=%s" % (slot, texture), self.src, out)
                self.assertEqual(r.returncode, 0, r.stderr)
                info = subprocess.run(["identify", "-format", "%w %h %z", out], capture_output=True, text=True,
                                      check=True).stdout.split()
                self.assertEqual(info, ["48", "32", "16"])
                empty = os.path.join(d, name + "-empty.tif")
                r = run("--kernel", name, *extra, self.src, empty)
                self.assertEqual(r.returncode, 2)
                self.assertIn("MP_OUTOFMEMORY", r.stderr)
                self.assertIn("texture slot %d is empty" % slot, r.stderr)
                self.assertFalse(os.path.exists(empty))

    def test_film_frame_at_full_intensity_multiplies_as_imagemagick_does(self):
        # A texture of the picture's size whose 8-bit texels count as value x
        # 256: ImageMagick multiplies by the same fractions.
        d = self.dir.name
        frame8 = os.path.join(d, "frame8.png")
        subprocess.run(["convert", "-size", "48x32", "-seed", "5", "plasma:", "-depth", "8", frame8], check=True)
        frame16 = os.path.join(d, "frame16.png")
        subprocess.run(["convert", frame8, "-depth", "16", "-fx", "u*255*256/65535", frame16], check=True)
        ours = os.path.join(d, "framed.tif")
        r = run("--kernel", "MP_calcPixelStructureFilmframe", "--p", "1,0=1", "--texture", "300=" + frame8,
                self.src, ours)
        self.assertEqual(r.returncode, 0, r.stderr)
        theirs = os.path.join(d, "framed-im.tif")
        subprocess.run(["convert", self.src, frame16, "-compose", "Multiply", "-composite", "-depth", "16", theirs],
                       check=True)
        self.assertGreaterEqual(self.compare("PSNR", ours, theirs), 45.0)

    def test_pictures_load_as_the_program_opens_them(self):
        # A float map whose top row is white over a black picture: it stays on
        # top (the format stores rows bottom-up), and the result line stays
        # alone on stdout although the HDR conversion reports its range.
        pfm = os.path.join(self.dir.name, "top.pfm")
        subprocess.run(["convert", "-size", "40x30", "xc:black", "-fill", "white", "-draw", "rectangle 0,0 39,0",
                        "-depth", "32", "-define", "quantum:format=floating-point", pfm], check=True)
        out = os.path.join(self.dir.name, "top.tif")
        r = run("--kernel", NEUTRAL, pfm, out)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertRegex(r.stdout, r"^%s 40x30: [0-9.]+ ms median, [0-9.]+ MP/s\n$" % NEUTRAL)
        rows = subprocess.run(["convert", out, "-crop", "40x1+0+0", "-format", "%[fx:mean]", "info:",
                               ], capture_output=True, text=True, check=True).stdout
        self.assertGreater(float(rows), 0.9)
        # A camera photo turned a quarter by its EXIF orientation comes upright.
        turned = os.path.join(self.dir.name, "turned.jpg")
        subprocess.run(["convert", "-size", "60x40", "xc:gray", turned], check=True)
        subprocess.run(["exiftool", "-q", "-overwrite_original", "-n", "-Orientation=6", turned], check=True)
        r = run("--kernel", NEUTRAL, turned, os.path.join(self.dir.name, "turned.tif"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn(" 40x60:", r.stdout)

    def test_files_the_program_refuses_are_refused_with_its_reason(self):
        # A PNG header claiming 60000 x 60000 pixels: refused at once, from
        # the header, before gigabytes are decoded.
        huge = os.path.join(self.dir.name, "huge.png")
        with open(huge, "wb") as f:
            f.write(png_header(60000, 60000))
        cut = os.path.join(self.dir.name, "cut.jpg")
        subprocess.run(["convert", "-size", "400x300", "plasma:", cut], check=True)
        with open(cut, "rb") as f:
            data = f.read()
        with open(cut, "wb") as f:
            f.write(data[: len(data) // 2])
        for name, path, reason in [("huge", huge, "larger than the program works on"),
                                   ("cut", cut, "the file is damaged"),
                                   ("missing", os.path.join(self.dir.name, "none.png"), "does not exist")]:
            with self.subTest(file=name):
                r = subprocess.run(["/usr/bin/time", "-f", "%M", RUNNER, "--kernel", NEUTRAL, path,
                                    os.path.join(self.dir.name, name + ".tif")],
                                   capture_output=True, text=True, timeout=60)
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn(reason, r.stderr)
                peak_kb = int(r.stderr.strip().splitlines()[-1])
                self.assertLess(peak_kb, 500 * 1024)

    def test_unknown_and_unbuilt_kernels_fail_with_the_engine_code(self):
        out = os.path.join(self.dir.name, "x.tif")
        r = run("--kernel", "MP_noSuchKernel", self.src, out)
        self.assertEqual(r.returncode, 2)
        self.assertIn("MP_UNKNOWNKERNEL", r.stderr)
        self.assertFalse(os.path.exists(out))

    def test_bad_arguments_and_unreadable_input_fail(self):
        self.assertEqual(run("--kernel").returncode, 2)
        self.assertEqual(run("--kernel", "AddGrain", "--p", "11,0=1", self.src, "o.tif").returncode, 2)
        # Values no control can give: refused before any kernel runs.
        for value in ("nan", "inf", "-inf", "1e39"):
            out = os.path.join(self.dir.name, "nonfinite.tif")
            r = run("--kernel", "MP_calcPixelAddGrain", "--p", "0,0=" + value, self.src, out)
            self.assertEqual(r.returncode, 2, value)
            self.assertIn("finite", r.stderr)
            self.assertFalse(os.path.exists(out))
        broken = os.path.join(self.dir.name, "broken.png")
        with open(broken, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\nnot a picture")
        kernels = run("--list").stdout.split()
        r = run("--kernel", kernels[0], broken, os.path.join(self.dir.name, "b.tif"))
        self.assertEqual(r.returncode, 2)
        self.assertTrue(r.stderr.strip())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
