#!/usr/bin/env python3
"""The colour replacement bench tool on a real camera JPEG with saturated
reds and grey areas: its one layer (reds sent to hue 0.62) turns the reds
blue and leaves the grey pixels as they were, as OpenCV's HSV reading of the
input and the output shows. The output is a 16-bit TIFF of the input's size
(ImageMagick's identify)."""
import os
import subprocess
import tempfile
import unittest

TOOL = os.environ.get("LUMETRA_BENCH_COLORMODULE", "lumetra-bench-colormodule")
PHOTO = "/usr/share/forensics-samples/original-files/pic2/IMG_20191224_234846.jpg"

# Read by Debian's OpenCV binding, which belongs to the system interpreter.
CHECK = r"""
import sys
import cv2
import numpy as np
inp = cv2.imread(sys.argv[1], cv2.IMREAD_COLOR)
out16 = cv2.imread(sys.argv[2], cv2.IMREAD_UNCHANGED)
assert out16.dtype == np.uint16 and out16.shape == inp.shape, (out16.dtype, out16.shape, inp.shape)
out = (out16 >> 8).astype(np.uint8)
hi = cv2.cvtColor(inp, cv2.COLOR_BGR2HSV_FULL).astype(np.int32)
ho = cv2.cvtColor(out, cv2.COLOR_BGR2HSV_FULL).astype(np.int32)
h, s, v = hi[..., 0], hi[..., 1] / 255.0, hi[..., 2] / 255.0
# Saturated, bright reds well inside the layer's range (hue 0.95..0.05).
red = ((h <= 8) | (h >= 248)) & (s >= 0.6) & (v >= 0.5)
# Greys well below its saturation range with its soft edge (0.4 - 0.25).
grey = (s <= 0.08) & (v >= 0.15)
hue_out = ho[..., 0][red]
blue = (np.abs(hue_out - int(0.62 * 256)) <= 12).mean()
grey_diff = np.abs((out16[grey] >> 8).astype(np.int64) - inp[grey].astype(np.int64)).max()
print(int(red.sum()), int(grey.sum()), "%.4f" % blue, int(grey_diff))
"""


class ColorModuleBenchTest(unittest.TestCase):
    def test_reds_turn_blue_and_greys_stay(self):
        if not os.path.exists(PHOTO):
            self.skipTest("forensics-samples-files is not installed (scripts/install-deps.sh --tests installs it)")
        if subprocess.run(["/usr/bin/python3", "-c", "import cv2"], capture_output=True).returncode != 0:
            self.skipTest("python3-opencv is not installed (scripts/install-deps.sh --tests installs it)")
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out.tif")
            r = subprocess.run([TOOL, PHOTO, out], capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertIn("MP_UI_CalcCMEffects", r.stdout)
            self.assertIn("6 layers", r.stdout)
            ident = subprocess.run(["identify", "-format", "%w %h %z", out], capture_output=True, text=True)
            self.assertEqual(ident.returncode, 0, ident.stderr)
            self.assertEqual(ident.stdout.split(), ["4000", "3000", "16"])
            c = subprocess.run(["/usr/bin/python3", "-c", CHECK, PHOTO, out], capture_output=True, text=True)
            self.assertEqual(c.returncode, 0, c.stderr)
            reds, greys, blue, grey_diff = c.stdout.split()
            self.assertGreater(int(reds), 100000)
            self.assertGreater(int(greys), 10000)
            self.assertGreater(float(blue), 0.95)
            # Unselected pixels are copied: their top byte is the JPEG's level.
            self.assertEqual(int(grey_diff), 0)

    def test_bad_arguments(self):
        r = subprocess.run([TOOL], capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        with tempfile.TemporaryDirectory() as tmp:
            r = subprocess.run([TOOL, os.path.join(tmp, "missing.jpg"), os.path.join(tmp, "o.tif")],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 2)


if __name__ == "__main__":
    unittest.main()
