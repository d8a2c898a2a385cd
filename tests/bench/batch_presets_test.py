#!/usr/bin/env python3
"""Every shipped preset through the batch runner on a real photo: each preset
tile of the program, by its file name, saves the camera JPEG (made smaller, as
the check needs no large picture) at its size without an error, no two
presets give the same file, and each picture is the photo changed and no flat
picture (ImageMagick measures both). The presets are shared among one runner
per core (at most four), each running its presets one after the other in its
batch window, so the program starts only once per core. The preset each
runner ran last (a grain that follows the engine's seed among them) runs once
more in a runner of its own: a preset gives the same picture after the others
as in a fresh window. Without the sample photo of the Debian
package forensics-samples-files, ImageMagick makes a stand-in."""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import tempfile
import unittest

from batch_bench_test import PHOTO, RUNNER, digest, identify, run

SIZE = "680x510"  # above the batch's smallest side of 500 pixels
# Mean absolute difference from the photo (0..1, over all channels): the
# presets measured 0.024 (the mildest, a warm light) to 0.28 on the camera
# photo and from 0.023 on the made stand-in; the batch's own loading without
# a chain gives 0.015, a JPEG saved again at quality 100 0.0005.
CHANGED = 0.02
# Standard deviation of the grey picture: 0.11 to 0.30 for the presets on the
# camera photo (0.16 for the photo itself), from 0.046 (the pencil drawing, on
# white paper) on the stand-in, 0 for a flat picture.
NOT_FLAT = 0.03
# The batch draws a new engine seed for every series, so a grain that follows
# the seed differs from one run to the next. Two seeds gave a mean absolute
# difference of 0.006 on the camera photo (at most 14 of 255 levels).
SEEDED_GRAIN = "Kernel=MP_calcPixelAddGrain"
SAME_BUT_GRAIN = 0.01


def saved_by_preset(stdout):
    """{preset: [saved paths]} of a run with several presets."""
    found = {}
    current = None
    for line in stdout.splitlines():
        if line.startswith("preset "):
            current = line[len("preset "):]
            found[current] = []
        elif line.startswith("saved ") and current is not None:
            found[current].append(line[len("saved "):])
    return found


def measured(formula, images):
    """One number per picture of the ImageMagick list `images`."""
    out = subprocess.check_output(["convert"] + images + ["-format", "%%[fx:%s]\n" % formula, "info:"], text=True)
    return [float(v) for v in out.split()]


def mean_differences(reference, pictures):
    """Mean absolute difference of each picture from the reference."""
    images = [reference, "-write", "mpr:reference", "+delete"]
    for p in pictures:
        images += ["(", "mpr:reference", p, "-compose", "difference", "-composite", ")"]
    return measured("mean", images)


class ShippedPresetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        settings = os.path.join(os.path.dirname(os.path.abspath(RUNNER)), os.pardir, "settings")
        cls.shipped = sorted(os.path.basename(p)[:-len(".ini")]
                             for p in glob.glob(os.path.join(settings, "colorpp_v3_*.ini")))
        cls.seeded = set()
        for name in cls.shipped:
            with open(os.path.join(settings, name + ".ini"), encoding="utf-8") as f:
                if SEEDED_GRAIN in f.read():
                    cls.seeded.add(name)
        cls.folder = tempfile.mkdtemp()
        source = os.path.join(cls.folder, "photo")
        os.mkdir(source)
        cls.photo = os.path.join(source, "IMG_1054.JPG")
        if os.path.exists(PHOTO):
            subprocess.check_call(["convert", PHOTO, "-resize", SIZE + "!", cls.photo])
        else:
            print("sample photo missing (Debian package forensics-samples-files): a made JPEG instead")
            subprocess.check_call(["convert", "-seed", "5", "-size", SIZE, "plasma:", cls.photo])

        runners = max(1, min(4, len(os.sched_getaffinity(0))))
        # Every runner-th preset by name, so the slow families spread; a
        # seeded grain comes last in its runner, so that it is one of the
        # presets run once more alone (one program start per runner).
        cls.groups = [sorted(cls.shipped[k::runners], key=lambda name: name in cls.seeded) for k in range(runners)]
        cls.alone = [group[-1] for group in cls.groups] + (cls.groups[0][-2:-1] if runners == 1 else [])

        def apply(presets, target):
            os.makedirs(target)
            args = []
            for name in presets:
                args += ["--preset", name]
            return target, run(args + ["--format", "jpg", source, target])

        # The runs alone wait behind the runners of the groups.
        with concurrent.futures.ThreadPoolExecutor(max_workers=runners) as pool:
            grouped = [pool.submit(apply, group, os.path.join(cls.folder, "runner%d" % k))
                       for k, group in enumerate(cls.groups)]
            alone = [pool.submit(apply, [name], os.path.join(cls.folder, "alone", name)) for name in cls.alone]
            cls.results = [f.result() for f in grouped]
            cls.alone_results = [f.result() for f in alone]
        # preset -> the file its runner of the groups saved
        cls.written = {name: os.path.join(target, name, "IMG_1054.jpg")
                       for group, (target, _) in zip(cls.groups, cls.results) for name in group}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_every_shipped_preset_saves_the_photo(self):
        self.assertGreaterEqual(len(self.shipped), 40)
        digests = set()
        for group, (target, r) in zip(self.groups, self.results):
            self.assertEqual(r.returncode, 0, r.stdout[-2000:] + r.stderr[-2000:])
            found = saved_by_preset(r.stdout)
            for name in group:
                with self.subTest(preset=name):
                    written = self.written[name]
                    self.assertEqual(found.get(name), [written])
                    self.assertEqual(identify(written), "JPEG 8 " + SIZE)
                    digests.add(digest(written))
        self.assertEqual(len(digests), len(self.shipped), "two presets saved the same file")

    def test_every_preset_changes_the_photo_into_no_flat_picture(self):
        pictures = [self.written[name] for name in self.shipped]
        for p in pictures:
            self.assertTrue(os.path.exists(p), p)
        differences = mean_differences(self.photo, pictures)
        deviations = measured("standard_deviation", pictures + ["-colorspace", "Gray"])
        for name, difference, deviation in zip(self.shipped, differences, deviations):
            with self.subTest(preset=name):
                self.assertGreater(difference, CHANGED, "the preset left the photo as it was")
                self.assertGreater(deviation, NOT_FLAT, "a flat picture")

    def test_a_preset_after_the_others_gives_the_picture_of_a_window_of_its_own(self):
        for name, (target, r) in zip(self.alone, self.alone_results):
            with self.subTest(preset=name):
                self.assertEqual(r.returncode, 0, r.stdout[-2000:] + r.stderr[-2000:])
                alone = os.path.join(target, "IMG_1054.jpg")
                self.assertTrue(os.path.exists(alone), r.stdout[-2000:])
                if name in self.seeded:
                    difference, = mean_differences(alone, [self.written[name]])
                    self.assertLess(difference, SAME_BUT_GRAIN)
                else:
                    self.assertEqual(digest(alone), digest(self.written[name]))


if __name__ == "__main__":
    unittest.main()
