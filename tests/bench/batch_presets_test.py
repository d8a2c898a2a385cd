#!/usr/bin/env python3
"""Every shipped preset through the batch runner on a real photo: each preset
tile of the program, by its file name, saves the camera JPEG at its size
without an error, and no two presets give the same file. Without the sample
photo of the Debian package forensics-samples-files, ImageMagick makes a
stand-in."""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import tempfile
import unittest

from batch_bench_test import PHOTO, RUNNER, digest, identify, run, saved


class ShippedPresetsTest(unittest.TestCase):
    def test_every_shipped_preset_saves_the_photo(self):
        settings = os.path.join(os.path.dirname(os.path.abspath(RUNNER)), os.pardir, "settings")
        shipped = sorted(glob.glob(os.path.join(settings, "colorpp_v3_*.ini")))
        self.assertGreaterEqual(len(shipped), 40)
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        source = os.path.join(folder, "photo")
        os.mkdir(source)
        if os.path.exists(PHOTO):
            shutil.copy(PHOTO, os.path.join(source, "IMG_1054.JPG"))
        else:
            print("sample photo missing (Debian package forensics-samples-files): a made JPEG instead")
            subprocess.check_call(["convert", "-seed", "5", "-size", "1280x960", "plasma:",
                                   os.path.join(source, "IMG_1054.JPG")])

        def apply(path):
            name = os.path.basename(path)[:-len(".ini")]
            target = os.path.join(folder, name)
            os.mkdir(target)
            return name, os.path.join(target, "IMG_1054.jpg"), run(["--preset", name, "--format", "jpg", source, target])

        # The runs start the program each; four at a time.
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(apply, shipped))
        digests = set()
        for name, written, r in results:
            with self.subTest(preset=name):
                self.assertEqual(r.returncode, 0, r.stdout[-2000:] + r.stderr[-2000:])
                self.assertEqual(saved(r.stdout), [written])
                self.assertEqual(identify(written), "JPEG 8 1280x960")
                digests.add(digest(written))
        self.assertEqual(len(digests), len(shipped), "two presets saved the same file")


if __name__ == "__main__":
    unittest.main()
