#!/usr/bin/env python3
"""Stacking a sequence of 24-megapixel frames, beside ImageMagick's mean.

    bench/stack_bench.py [--build build] [--work DIR] [--frames 8]
                         [--size 6000x4000] [--kind bias]

Installs what it uses when missing (imagemagick, forensics-samples-files).
From a real photo it makes the frames (resized, each with its own Gaussian
noise) and runs

  * lumetra-bench-stack --kind KIND (the main window's stacking command off
    screen, saving a 16-bit TIFF),
  * convert FRAME... -evaluate-sequence Mean -depth 16 (with resource limits
    of its own raised in a private policy, as Debian's policy refuses an
    image sequence of this size),

each under /usr/bin/time -v, and prints their wall time, peak resident
memory and the largest and RMS difference of the two results.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

from compare import install_missing

PHOTO = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG"

POLICY = """<policymap>
  <policy domain="resource" name="memory" value="16GiB"/>
  <policy domain="resource" name="map" value="16GiB"/>
  <policy domain="resource" name="width" value="64KP"/>
  <policy domain="resource" name="height" value="64KP"/>
  <policy domain="resource" name="area" value="4GP"/>
  <policy domain="resource" name="disk" value="32GiB"/>
</policymap>
"""


def timed(command, env=None, cwd=None):
    """(wall seconds, peak RSS in MB, output) of a command under time -v."""
    run = subprocess.run(["/usr/bin/time", "-v", *command], capture_output=True, text=True, env=env, cwd=cwd)
    if run.returncode != 0:
        sys.exit("%s failed:\n%s" % (command[0], run.stdout[-2000:] + run.stderr[-2000:]))
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)", run.stderr).group(1)
    seconds = sum(float(part) * 60 ** k for k, part in enumerate(reversed(wall.split(":"))))
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1)) / 1024.0
    return seconds, rss, run.stdout


def metric(name, a, b, env):
    run = subprocess.run(["compare", "-metric", name, a, b, "null:"], capture_output=True, text=True, env=env)
    return run.stderr.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--work")
    parser.add_argument("--frames", type=int, default=8)
    parser.add_argument("--size", default="6000x4000")
    parser.add_argument("--kind", default="bias", choices=["bias", "dark", "flat", "light"])
    args = parser.parse_args()
    install_missing({"convert": "imagemagick"})
    if not os.path.exists(PHOTO):
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", "forensics-samples-files"],
                       check=True)
    bindir = os.path.abspath(os.path.join(args.build, "bin"))
    runner = os.path.join(bindir, "lumetra-bench-stack")
    if not os.path.exists(runner):
        sys.exit("build lumetra-bench-stack first (%s)" % runner)

    with tempfile.TemporaryDirectory() as scratch:
        work = args.work or scratch
        os.makedirs(work, exist_ok=True)
        policy = os.path.join(work, "policy")
        os.makedirs(policy, exist_ok=True)
        with open(os.path.join(policy, "policy.xml"), "w") as f:
            f.write(POLICY)
        env = dict(os.environ, MAGICK_CONFIGURE_PATH=policy)
        frames = []
        for k in range(args.frames):
            frame = os.path.join(work, "f%d.jpg" % (k + 1))
            if not os.path.exists(frame):
                subprocess.run(["convert", PHOTO, "-resize", args.size + "!", "-seed", str(k + 1), "-attenuate",
                                "0.5", "+noise", "Gaussian", "-quality", "95", frame], check=True, env=env)
            frames.append(frame)
        ours = os.path.join(work, "master.tiff")
        theirs = os.path.join(work, "mean.tiff")
        # The runner finds the shipped presets beside itself.
        t_ours, rss_ours, out = timed([runner, "--kind", args.kind, *frames, ours], cwd=bindir)
        summary = re.search(r"\s+([\d.]+) sec - Full Stacking Time", out)
        t_theirs, rss_theirs, _ = timed(["convert", *frames, "-evaluate-sequence", "Mean", "-depth", "16", theirs],
                                        env=env)
        print("%d frames of %s (%s)" % (args.frames, args.size, args.kind))
        print("lumetra-bench-stack : %7.1f s wall (stacking %s s), peak %7.1f MB"
              % (t_ours, summary.group(1) if summary else "?", rss_ours))
        print("convert Mean        : %7.1f s wall, peak %7.1f MB" % (t_theirs, rss_theirs))
        print("difference          : peak %s, RMSE %s" % (metric("PAE", ours, theirs, env),
                                                          metric("RMSE", ours, theirs, env)))


if __name__ == "__main__":
    main()
