#!/usr/bin/env python3
"""The RAW development runner end to end. With the camera RAW file that a
Debian documentation package ships, --plain gives the size and channel means
of LibRaw's own linear 16-bit TIFF (dcraw_emu -T -4 -w); +1 EV raises the
mean; a typical record keeps the size. Bad files, names and values end with
status 2 and write nothing. Without the RAW file the same checks run on a
picture ImageMagick makes."""
import os
import shutil
import subprocess
import tempfile
import unittest

RUNNER = os.environ.get("LUMETRA_RAW", "lumetra-raw")
CR2 = "/usr/share/doc/rawtran/IMG_5952.CR2"
TYPICAL = ["eDENOISE_NOISE=0.3", "eDETAIL_CLARITY=0.4", "eCOLOR_DYNAMIC=0.7", "eDISTORTION_VIGNETTE=0.4",
           "eDISTORTION_ROTATE=0.52", "eDENOISE_SHARPEN=0.3"]


def run(args):
    return subprocess.run([RUNNER] + args, capture_output=True, text=True, timeout=600)


def size_and_means(path):
    out = subprocess.check_output(
        ["identify", "-format", "%w %h %z %[fx:mean.r] %[fx:mean.g] %[fx:mean.b]", path], text=True).split()
    return int(out[0]), int(out[1]), int(out[2]), [float(v) for v in out[3:6]]


class RawRunnerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        if os.path.exists(CR2):
            cls.input = os.path.join(cls.dir, "in.CR2")
            shutil.copy(CR2, cls.input)
        else:
            print("camera RAW sample missing (Debian package rawtran-doc): checking on a made picture")
            cls.input = os.path.join(cls.dir, "in.png")
            subprocess.check_call(["convert", "-size", "640x480", "-depth", "16", "plasma:", "-seed", "3",
                                   cls.input])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def out(self, name):
        return os.path.join(self.dir, name)

    def test_plain_matches_the_library_and_values_take_effect(self):
        plain = self.out("plain.tif")
        r = run(["--plain", self.input, plain])
        self.assertEqual(r.returncode, 0, r.stderr)
        first = r.stdout.splitlines()[0]
        self.assertRegex(first, r"^\d+x\d+: load \d+ ms, develop \d+ ms$")
        w, h, depth, means = size_and_means(plain)
        self.assertEqual(depth, 16)
        self.assertEqual(first.split(":")[0], "%dx%d" % (w, h))
        if self.input.endswith(".CR2") and shutil.which("dcraw_emu"):
            subprocess.check_call(["dcraw_emu", "-T", "-4", "-w", self.input])
            lw, lh, _, lmeans = size_and_means(self.input + ".tiff")
            self.assertEqual((w, h), (lw, lh))
            for ours, theirs in zip(means, lmeans):
                self.assertLess(abs(ours - theirs), 0.05 * theirs)

        brighter = self.out("ev.tif")
        r = run(["--plain", "--set", "eEXPOSE_EV=0.55", self.input, brighter])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("step MP_calcPixelExposureValue", r.stdout)
        _, _, _, ev_means = size_and_means(brighter)
        self.assertGreater(sum(ev_means), sum(means) * 1.2)

        typical = self.out("typical.tif")
        args = ["--plain"]
        for s in TYPICAL:
            args += ["--set", s]
        r = run(args + [self.input, typical])
        self.assertEqual(r.returncode, 0, r.stderr)
        for kernel in ("MP_calcPixelDeNoiseLumHD", "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance",
                       "MP_calcPixelVignette", "MP_calcPixelRAWGeometry", "MP_calcPixelHDLumSharpen"):
            self.assertIn("step " + kernel, r.stdout)
        self.assertEqual(size_and_means(typical)[:2], (w, h))

    def test_bad_input_writes_nothing(self):
        truncated = self.out("cut" + os.path.splitext(self.input)[1])
        with open(self.input, "rb") as f, open(truncated, "wb") as g:
            g.write(f.read(2000))
        cases = [
            [truncated],
            ["--set", "eNOTHING=0.5", self.input],
            ["--set", "eEXPOSE_EV=nan", self.input],
            ["--set", "eEXPOSE_EV=1.5", self.input],
            ["--set", "ePANORAMA_MODE=0.5", self.input],
        ]
        for i, args in enumerate(cases):
            target = self.out("bad%d.tif" % i)
            r = run(args + [target])
            self.assertEqual(r.returncode, 2, args)
            self.assertTrue(r.stderr.strip(), args)
            self.assertFalse(os.path.exists(target), args)


if __name__ == "__main__":
    unittest.main()
