#!/usr/bin/env python3
"""The batch runner end to end on a folder of real photos: a camera JPEG with
EXIF, a camera RAW, a 16-bit TIFF, a readme.txt and a 300-pixel picture (which
the batch refuses). One file per picture at the picture's size, read back by
ImageMagick; a second run adds "_0" names and leaves the first files as they
were; the JPEG keeps the camera model (exiftool). Without the sample photos of
the Debian packages forensics-samples-files and rawtran-doc, ImageMagick
makes stand-ins."""
import hashlib
import os
import re
import shutil
import subprocess
import tempfile
import unittest

RUNNER = os.environ.get("LUMETRA_BENCH_BATCH", "lumetra-bench-batch")
PHOTO = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG"
CR2 = "/usr/share/doc/rawtran/IMG_5952.CR2"


def run(args):
    return subprocess.run([RUNNER] + args, capture_output=True, text=True, timeout=900)


def identify(path):
    return subprocess.check_output(["identify", "-format", "%m %z %wx%h", path], text=True).strip()


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def saved(stdout):
    return [line[len("saved "):] for line in stdout.splitlines() if line.startswith("saved ")]


class BatchRunnerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        cls.source = os.path.join(cls.dir, "photos")
        os.mkdir(cls.source)
        # name in the target (without extension) -> expected size
        cls.expected = {}
        if os.path.exists(PHOTO):
            shutil.copy(PHOTO, os.path.join(cls.source, "IMG_1054.JPG"))
            cls.camera_model = "Canon PowerShot SX530 HS"
            cls.expected["IMG_1054"] = "1280x960"
        else:
            print("sample photo missing (Debian package forensics-samples-files): a made JPEG instead")
            subprocess.check_call(["convert", "-seed", "5", "-size", "1280x960", "plasma:",
                                   os.path.join(cls.source, "IMG_1054.JPG")])
            cls.camera_model = None
            cls.expected["IMG_1054"] = "1280x960"
        if os.path.exists(CR2) and shutil.which("raw-identify"):
            shutil.copy(CR2, os.path.join(cls.source, "IMG_5952.CR2"))
            out = subprocess.check_output(["raw-identify", "-v", CR2], text=True)
            w, h = re.search(r"Output size:\s*(\d+) x (\d+)", out).groups()
            cls.expected["IMG_5952"] = "%sx%s" % (w, h)
        else:
            print("camera RAW sample or raw-identify missing (rawtran-doc, libraw-bin): no RAW in the folder")
        subprocess.check_call(["convert", "-seed", "3", "-size", "900x700", "-depth", "16", "plasma:",
                               os.path.join(cls.source, "tiff16.tif")])
        cls.expected["tiff16"] = "900x700"
        with open(os.path.join(cls.source, "readme.txt"), "w") as f:
            f.write("not a picture\n")
        subprocess.check_call(["convert", "-size", "300x300", "xc:gray", os.path.join(cls.source, "small.png")])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def target(self, name):
        path = os.path.join(self.dir, name)
        os.makedirs(path, exist_ok=True)
        return path

    def test_one_file_per_photo_at_its_size_and_free_names_on_a_second_run(self):
        target = self.target("jpeg")
        first = run(["--preset", "colorpp_v3_0002_landscape_clearview", "--format", "jpg", self.source, target])
        self.assertEqual(first.returncode, 0, first.stdout + first.stderr)
        files = saved(first.stdout)
        self.assertEqual(sorted(os.path.basename(f) for f in files),
                         sorted(name + ".jpg" for name in self.expected))
        for name, size in self.expected.items():
            self.assertEqual(identify(os.path.join(target, name + ".jpg")), "JPEG 8 " + size, name)
        self.assertRegex(first.stdout, r"\n%d of %d series saved in [0-9.]+ s: [0-9.]+ images per minute .*"
                         r"peak memory [0-9.]+ MB\n" % (len(self.expected), len(self.expected)))
        if self.camera_model and shutil.which("exiftool"):
            model = subprocess.check_output(["exiftool", "-s", "-s", "-s", "-Model",
                                             os.path.join(target, "IMG_1054.jpg")], text=True).strip()
            self.assertEqual(model, self.camera_model)

        before = {f: digest(os.path.join(target, f)) for f in os.listdir(target)}
        second = run(["--preset", "colorpp_v3_0002_landscape_clearview", "--format", "jpg", self.source, target])
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertEqual(sorted(os.path.basename(f) for f in saved(second.stdout)),
                         sorted(name + "_0.jpg" for name in self.expected))
        for f, d in before.items():
            self.assertEqual(digest(os.path.join(target, f)), d, f)
        for name, size in self.expected.items():
            self.assertEqual(identify(os.path.join(target, name + "_0.jpg")), "JPEG 8 " + size, name)

    def test_hdr_mode_writes_a_float_tiff(self):
        source = self.target("tiff-only")
        shutil.copy(os.path.join(self.source, "tiff16.tif"), source)
        target = self.target("hdr")
        r = run(["--hdr", "--format", "tif32", source, target])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual(saved(r.stdout), [os.path.join(target, "tiff16.tif")])
        self.assertEqual(identify(os.path.join(target, "tiff16.tif")), "TIFF 32 900x700")

    def test_bad_arguments_and_choices_the_mode_lacks_end_with_2(self):
        target = self.target("nothing")
        cases = [
            ["--bogus", self.source, target],
            [self.source],
            [self.source, os.path.join(self.dir, "missing")],
            ["--preset", "no_such_preset", self.source, target],
            # Every tile is found before the first run writes anything.
            ["--preset", "no_such_preset", "--preset", "colorpp_v3_0002_landscape_clearview", self.source, target],
            ["--format", "exr", self.source, target],
            ["--hdr", "--format", "jpg", self.source, target],
            ["--hdr", "--preset", "colorpp_v3_0002_landscape_clearview", self.source, target],
        ]
        for args in cases:
            r = run(args)
            self.assertEqual(r.returncode, 2, " ".join(args) + "\n" + r.stderr)
            self.assertTrue(r.stderr.strip(), args)
        self.assertEqual(os.listdir(target), [])

    def test_a_folder_without_pictures_ends_with_1(self):
        empty = self.target("empty")
        r = run([empty, self.target("unused")])
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("no picture", r.stderr)


if __name__ == "__main__":
    unittest.main()
