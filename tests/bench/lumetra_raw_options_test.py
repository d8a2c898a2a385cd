#!/usr/bin/env python3
"""The RAW runner end to end: pictures loaded with the options of a
"rawdev.ini" as the program loads them, checked with ImageMagick and
exiftool."""
import os
import re
import subprocess
import tempfile
import unittest

RUNNER = os.environ.get("LUMETRA_RAW", "lumetra-raw")
CR2 = "/usr/share/doc/rawtran/IMG_5952.CR2"


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=600, **kw)


class RawRunner(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def options(self, name, **keys):
        path = self.path(name + ".ini")
        with open(path, "w", encoding="utf-8") as f:
            f.write("[General]\n")
            for k, v in keys.items():
                f.write("%s=%s\n" % (k, v))
        return path

    def load(self, picture, options, out):
        args = [RUNNER] + (["--options", options] if options else []) + [picture, self.path(out)]
        r = run(*args)
        self.assertEqual(r.returncode, 0, r.stderr)
        fields = dict(re.findall(r"(\w+)=(\S+)", r.stdout))
        return self.path(out), fields

    def differing(self, a, b, fuzz="0"):
        r = run("compare", "-metric", "AE", "-fuzz", fuzz, a, b, "null:")
        self.assertIn(r.returncode, (0, 1), r.stderr)
        return float(r.stderr.split()[0])

    def mean(self, picture):
        r = run("identify", "-format", "%[fx:mean]", picture)
        self.assertEqual(r.returncode, 0, r.stderr)
        return float(r.stdout)

    def test_jpeg_stands_as_its_orientation_says_with_and_without_turning(self):
        jpeg = self.path("turned.jpg")
        # Large enough that joining a series does not scale it up.
        r = run("convert", "-size", "900x600", "gradient:red-blue", "-fill", "white", "-draw",
                "rectangle 0,0 225,150", "-quality", "98", jpeg)
        self.assertEqual(r.returncode, 0, r.stderr)
        r = run("exiftool", "-q", "-Orientation#=6", "-overwrite_original", jpeg)
        self.assertEqual(r.returncode, 0, r.stderr)
        upright = self.path("upright.tif")
        run("convert", jpeg, "-auto-orient", "-depth", "16", upright)
        self.assertEqual(run("identify", "-format", "%w %h", upright).stdout, "600 900")
        # Without the tone steps, which would brighten the picture.
        plain = {"m_pRAWNormalizeCheckBox": "false", "m_pRAWOptimizeCheckBox": "false",
                 "m_pRAWjpgprvlumCheckBox": "false"}
        for turn in ("true", "false"):
            with self.subTest(turn=turn):
                out, fields = self.load(jpeg, self.options("o" + turn, m_pOrientationCheckBox=turn, **plain),
                                        turn + ".tif")
                self.assertEqual((fields["width"], fields["height"]), ("600", "900"))
                # Two decoders of one JPEG differ by a few levels at most.
                self.assertEqual(self.differing(out, upright, "3%"), 0)

    def test_a_bad_key_gives_the_picture_of_its_default(self):
        picture = self.path("in.tif")
        run("convert", "-size", "64x48", "plasma:fractal", "-seed", "3", "-depth", "16", picture)
        cases = [
            ({"m_pColorspaceGroupBox": "true", "m_pColorspaceComboBox": "99"},
             {"m_pColorspaceGroupBox": "true"}),
            ({"m_pColorspaceGroupBox": "true", "m_pColorspaceComboBox": "-1"},
             {"m_pColorspaceGroupBox": "true"}),
            ({"m_pColorspaceGroupBox": "true", "m_pColorspaceComboBox": "text"},
             {"m_pColorspaceGroupBox": "true"}),
            ({"m_pDenoiseGroupBox": "true", "m_pDenoiseSlider": "nan"}, {"m_pDenoiseGroupBox": "true"}),
            ({"m_pColorspaceGroupBox": "maybe"}, {}),
        ]
        for i, (bad, good) in enumerate(cases):
            with self.subTest(bad=bad):
                a, _ = self.load(picture, self.options("bad%d" % i, **bad), "bad%d.tif" % i)
                b, _ = self.load(picture, self.options("good%d" % i, **good), "good%d.tif" % i)
                self.assertEqual(self.differing(a, b), 0)

    def test_adobe_rgb_with_the_group_on_changes_the_picture(self):
        picture = self.path("in.tif")
        run("convert", "-size", "64x48", "plasma:fractal", "-seed", "5", "-depth", "16", picture)
        off, f_off = self.load(picture, self.options("off", m_pColorspaceComboBox="1"), "off.tif")
        on, f_on = self.load(picture, self.options("on", m_pColorspaceGroupBox="true",
                                                    m_pColorspaceComboBox="1"), "on.tif")
        srgb, _ = self.load(picture, self.options("srgb", m_pColorspaceGroupBox="true",
                                                   m_pColorspaceComboBox="0"), "srgb.tif")
        self.assertEqual((f_off["colorspace"], f_on["colorspace"]), ("0", "1"))
        self.assertGreater(self.differing(on, off), 64 * 48 // 2)
        self.assertEqual(self.differing(srgb, off), 0)

    @unittest.skipUnless(os.path.exists(CR2), "rawtran-doc's CR2 is needed")
    def test_camera_display_match_moves_the_mean_towards_the_embedded_preview(self):
        preview = self.path("preview.jpg")
        with open(preview, "wb") as f:
            r = subprocess.run(["exiftool", "-b", "-PreviewImage", CR2], stdout=f, timeout=120)
        self.assertEqual(r.returncode, 0)
        target = self.mean(preview)
        keys = {"m_pRAWNormalizeCheckBox": "false", "m_pRAWOptimizeCheckBox": "false"}
        _, plain = self.load(CR2, self.options("plain", m_pRAWjpgprvlumCheckBox="false", **keys), "plain.tif")
        _, matched = self.load(CR2, self.options("matched", m_pRAWjpgprvlumCheckBox="true", **keys), "matched.tif")
        before, after = float(plain["mean"]), float(matched["mean"])
        self.assertNotAlmostEqual(before, after, places=3)
        self.assertLess(abs(after - target), abs(before - target), (before, after, target))

    @unittest.skipUnless(os.path.exists(CR2), "rawtran-doc's CR2 is needed")
    def test_high_and_ultra_denoise_smooth_the_flat_sky(self):
        # A patch of clear blue sky, between the clouds on the right.
        def spread(picture):
            r = run("convert", picture, "-crop", "200x100+2700+540", "+repage",
                    "-format", "%[fx:standard_deviation]", "info:")
            self.assertEqual(r.returncode, 0, r.stderr)
            return float(r.stdout)
        buttons = {1: ("true", "false", "false"), 2: ("false", "true", "false"), 3: ("false", "false", "true")}
        def quality(n):
            b1, b2, b3 = buttons[n]
            return {"m_pDenoiseGroupBox": "true", "m_pDenoiseQualityButton1": b1, "m_pDenoiseQualityButton2": b2,
                    "m_pDenoiseQualityButton3": b3}
        off, _ = self.load(CR2, self.options("off", m_pDenoiseGroupBox="false"), "off.tif")
        high, _ = self.load(CR2, self.options("high", **quality(2)), "high.tif")
        ultra, _ = self.load(CR2, self.options("ultra", **quality(3)), "ultra.tif")
        pixels = 3522 * 2348
        self.assertGreater(self.differing(high, off), pixels // 2)
        self.assertGreater(self.differing(ultra, off), pixels // 2)
        self.assertGreater(self.differing(ultra, high), pixels // 2)
        flat = spread(off)
        self.assertLess(spread(high), 0.9 * flat)
        self.assertLess(spread(ultra), 0.9 * flat)

    def test_unreadable_options_and_pictures_fail_with_a_message(self):
        r = run(RUNNER, "--options", self.path("missing.ini"), "x.tif", self.path("o.tif"))
        self.assertEqual(r.returncode, 2)
        self.assertIn("options", r.stderr)
        r = run(RUNNER, self.path("missing.tif"), self.path("o.tif"))
        self.assertEqual(r.returncode, 2)
        self.assertIn("cannot load", r.stderr)


if __name__ == "__main__":
    unittest.main()
