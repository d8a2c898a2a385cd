#!/usr/bin/env python3
"""The kernel runner with --device opencl: the device is set up in the real
program (whose OpenCL calls all go through the entry-point table), every
device kernel runs, and ImageMagick finds the device result equal to the CPU
result within 3 sixteen-bit steps. Skipped without an OpenCL platform."""
import os
import subprocess
import tempfile
import unittest

RUNNER = os.environ.get("LUMETRA_KERNEL", "lumetra-kernel")

DEVICE_KERNELS = [
    "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumUHD",
    "MP_calcPixelDeNoiseLumU2HD",
    "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelReExposePicture",
]
# The neighbourhood kernels with a device form, at their operators' defaults
# but a window of 25 pixels (the chromatic aberration's radius scale is 30).
NEIGHBOURHOOD_KERNELS = [
    "MP_calcPixelImageSmooth",
    "MP_calcPixelChannelSmooth",
    "MP_calcPixelSkySmooth",
    "MP_calcPixelColorClouds",
    "MP_calcPixelChromaticAberration",
]


def has_platform():
    try:
        r = subprocess.run(["clinfo", "-l"], capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return "Device" in r.stdout


def run(*args):
    env = dict(os.environ)
    env.pop("LUMETRA_FORCE_CPU", None)
    return subprocess.run([RUNNER, *args], capture_output=True, text=True, timeout=300, env=env)


@unittest.skipUnless(has_platform(), "no OpenCL platform")
class DeviceRunnerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.src = os.path.join(cls.dir.name, "in.png")
        subprocess.run(["convert", "-size", "40x28", "gradient:#204060-#c0a080", "-attenuate", "0.3",
                        "+noise", "Gaussian", "-depth", "16", cls.src], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_device_kernels_match_the_cpu(self):
        for name in DEVICE_KERNELS + NEIGHBOURHOOD_KERNELS:
            with self.subTest(kernel=name):
                outs = {}
                for device in ("cpu", "opencl"):
                    out = os.path.join(self.dir.name, "%s-%s.tif" % (name, device))
                    # The conversion's matrices: RGB to XYZ and back to a wider space.
                    matrices = ["--p", "3,0=0.4124", "--p", "3,1=0.3576", "--p", "3,2=0.1805",
                                "--p", "3,3=0.2126", "--p", "3,4=0.7152", "--p", "3,5=0.0722",
                                "--p", "3,6=0.0193", "--p", "3,7=0.1192", "--p", "3,8=0.9505",
                                "--p", "4,0=1.3459", "--p", "4,1=-0.2556", "--p", "4,4=1.5082",
                                "--p", "4,3=-0.5446", "--p", "4,8=1.2118"]
                    if name in NEIGHBOURHOOD_KERNELS:
                        controls = ["--p", "0,0=%g" % (25 / (30 if name.endswith("Aberration") else 500))]
                    else:
                        extra = matrices if name.endswith("ColorSpaceConversion") else ["--p", "3,1=100"]
                        controls = ["--p", "0,0=0.6", "--p", "1,0=0.3", *extra]
                    r = run("--kernel", name, *controls, "--device", device, self.src, out)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertNotIn("no OpenCL device", r.stderr)
                    outs[device] = out
                cmp = subprocess.run(["compare", "-metric", "AE", "-fuzz", "0.005%", outs["cpu"], outs["opencl"],
                                      "null:"], capture_output=True, text=True)
                self.assertEqual(cmp.stderr.strip(), "0", "pixels differing by more than 3 steps")
                diff = subprocess.run(["compare", "-metric", "AE", outs["cpu"], self.src, "null:"],
                                      capture_output=True, text=True)
                self.assertNotEqual(diff.stderr.strip(), "0", "the kernel left the picture unchanged")


if __name__ == "__main__":
    unittest.main()
