#!/usr/bin/env python3
"""Every shipped preset through the batch runner on a real photo: each preset
tile of the program, by its file name, saves the camera JPEG (made smaller, as
the check needs no large picture) at its size without an error, and no two
presets give the same file. The presets are shared among one runner per core
(at most four), each running its presets one after the other in its batch
window, so the program starts only once per core. Without the sample photo of
the Debian package forensics-samples-files, ImageMagick makes a stand-in."""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import tempfile
import unittest

from batch_bench_test import PHOTO, RUNNER, digest, identify, run

SIZE = "680x510"  # above the batch's smallest side of 500 pixels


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


class ShippedPresetsTest(unittest.TestCase):
    def test_every_shipped_preset_saves_the_photo(self):
        settings = os.path.join(os.path.dirname(os.path.abspath(RUNNER)), os.pardir, "settings")
        shipped = sorted(os.path.basename(p)[:-len(".ini")]
                         for p in glob.glob(os.path.join(settings, "colorpp_v3_*.ini")))
        self.assertGreaterEqual(len(shipped), 40)
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        source = os.path.join(folder, "photo")
        os.mkdir(source)
        photo = os.path.join(source, "IMG_1054.JPG")
        if os.path.exists(PHOTO):
            subprocess.check_call(["convert", PHOTO, "-resize", SIZE + "!", photo])
        else:
            print("sample photo missing (Debian package forensics-samples-files): a made JPEG instead")
            subprocess.check_call(["convert", "-seed", "5", "-size", SIZE, "plasma:", photo])

        runners = max(1, min(4, len(os.sched_getaffinity(0))))
        # Every runner-th preset by name, so the slow families spread.
        groups = [shipped[k::runners] for k in range(runners)]

        def apply(k):
            target = os.path.join(folder, "runner%d" % k)
            os.mkdir(target)
            args = []
            for name in groups[k]:
                args += ["--preset", name]
            return target, run(args + ["--format", "jpg", source, target])

        with concurrent.futures.ThreadPoolExecutor(max_workers=runners) as pool:
            results = list(pool.map(apply, range(runners)))
        digests = set()
        for group, (target, r) in zip(groups, results):
            self.assertEqual(r.returncode, 0, r.stdout[-2000:] + r.stderr[-2000:])
            found = saved_by_preset(r.stdout)
            for name in group:
                with self.subTest(preset=name):
                    written = os.path.join(target, name, "IMG_1054.jpg")
                    self.assertEqual(found.get(name), [written])
                    self.assertEqual(identify(written), "JPEG 8 " + SIZE)
                    digests.add(digest(written))
        self.assertEqual(len(digests), len(shipped), "two presets saved the same file")


if __name__ == "__main__":
    unittest.main()
