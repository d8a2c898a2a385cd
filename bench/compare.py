#!/usr/bin/env python3
"""Our kernels beside known open tools that do the same job, on one
24-megapixel 16-bit RGB picture, in megapixels per second.

    bench/compare.py [--build build] [--only NAME ...] [--repeat 3]

Installs the outside tools it uses when they are missing (python3-opencv,
libvips-tools, pfstools and pfstmo, imagemagick, gmic), writes the benchmark's
test picture once as a 16-bit TIFF, then times each pair. OpenCV is timed on
the decoded picture in memory; a command-line tool as its whole command less
the same command without the operation (reading and writing the picture).
The ratio is ours on all cores over theirs; the painter's pairs compare
dabs per second or MP/s as their benchmark counts.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 6000, 4000
MP = WIDTH * HEIGHT / 1e6


def nlm_cv2(template, search, channels=1):
    """OpenCV's non-local means on the 16-bit picture with the L1 norm: one h
    for all channels, or one per channel."""
    h = ", ".join(["1280.0"] * channels)
    return (f"cv2.fastNlMeansDenoising(img, h=[{h}], templateWindowSize={template}, "
            f"searchWindowSize={search}, normType=cv2.NORM_L1)")


# The operator controls the runner needs for operators that the catalogue
# does not offer (it fills no defaults for them): a "Maskierung" curve at 1
# in block b and the combo block c at normal blending, 100 %.
def flat_curve(b):
    return [f"{b},{2 * k}={0.2 * k:g}" for k in range(6)] + [f"{b},{2 * k + 1}=1" for k in range(6)]


def full_opacity(c):
    return [f"{c},1=100"]


# name, ours, what the outside tool does, theirs.
# ours:   ("kernel", kernel name, parameters as block,index=value[, more
#         runner options]) run by lumetra-kernel, or ("bench", benchmark
#         name) run by lumetra-bench-kernels.
# theirs: ("cv2", expression on img (16-bit), img8 or imgf (float32, 0..1))
#         timed in memory, ("cmd", command, baseline command) with
#         {src}/{out} placeholders, or ("bench", benchmark name).
# "worst" runs take the radius control at 1 and the calculation quality at 1
# (the runner's default quality is the options' 0.5).
WORST = ["--quality", "1"]
# A gradation curve through (0.2, 0.3), (0.4, 0.5), (0.6, 0.7), (0.8, 0.85).
BENT_CURVE = ["0,0=0", "0,1=0", "0,2=0.2", "0,3=0.3", "0,4=0.4", "0,5=0.5", "0,6=0.6", "0,7=0.7", "0,8=0.8",
              "0,9=0.85", "0,10=1", "0,11=1"]
BILATERAL = ("cv2", "cv2.bilateralFilter(imgf, 9, 0.1, 4.5)")
# The same filter in G'MIC: spatial sigma 4.5, range sigma 10 % of the 16-bit
# scale, written back as 16-bit.
GMIC_BILATERAL = ("cmd", "gmic -v -1 -input {src} -bilateral 4.5,6553.5 -output {out},ushort",
                  "gmic -v -1 -input {src} -output {out},ushort")
PAIRS = [
    # The drawings and the oil painting at their operators' defaults; OpenCV's
    # stylisation filters take 8-bit pictures only.
    ("pencil drawing", ("kernel", "MP_calcPixelPencilPaint", []),
     "OpenCV pencilSketch (8-bit)", ("cv2", "cv2.pencilSketch(img8)")),
    ("comic style", ("kernel", "MP_calcPixelComicPaint", []),
     "OpenCV stylization (8-bit)", ("cv2", "cv2.stylization(img8)")),
    ("oil painting", ("kernel", "MP_calcPixelOilpaint", []),
     "ImageMagick -paint 4", ("cmd", "convert {src} -paint 4 {out}", "convert {src} {out}")),
    ("box blur, radius 50", ("bench", "BoxBlurRGB48/radius:50"),
     "OpenCV boxFilter 101x101", ("cv2", "cv2.boxFilter(img, -1, (101, 101))")),
    # Two passes of the 3 x 3 window (9 x 0.12 + 1.01 passes) reach as far
    # as one 5 x 5 minimum or maximum.
    ("erosion, two 3x3 passes", ("kernel", "MP_calcPixelErode", ["0,0=0.12"]),
     "OpenCV erode 5x5", ("cv2", "cv2.erode(img, np.ones((5, 5), np.uint8))")),
    ("dilation, two 3x3 passes", ("kernel", "MP_calcPixelDilate", ["0,0=0.12"]),
     "OpenCV dilate 5x5", ("cv2", "cv2.dilate(img, np.ones((5, 5), np.uint8))")),
    ("sharpen", ("kernel", "MP_calcPixelSharpen", ["0,0=0.5", "1,0=0.3"]),
     "vips sharpen", ("cmd", "vips sharpen {src} {out}", "vips copy {src} {out}")),
    ("lookup-table colour kernel", ("kernel", "MP_calcPixelColorTemperature", ["0,0=0.6"]),
     "plain read-and-write pass", ("bench", "MemoryPass")),
    # Table kernels: one 65,536-entry table per channel (the black and white
    # point on the picture's luminance range, channel gamma at its defaults)
    # or one curve (gradation; its default diagonal is skipped by the chain,
    # so a bent curve), beside a plain pass over the picture and libvips's
    # table lookup.
    ("black and white point", ("kernel", "MP_calcPixelbwpoint", []),
     "plain read-and-write pass", ("bench", "MemoryPass")),
    ("black and white point, vips", ("kernel", "MP_calcPixelbwpoint", []),
     "vips maplut 16-bit", ("cmd", "vips maplut {src} {out} {lut}", "vips copy {src} {out}")),
    ("channel gamma", ("kernel", "MP_calcPixelGammaColor", []),
     "plain read-and-write pass", ("bench", "MemoryPass")),
    ("channel gamma, vips", ("kernel", "MP_calcPixelGammaColor", []),
     "vips maplut 16-bit", ("cmd", "vips maplut {src} {out} {lut}", "vips copy {src} {out}")),
    ("gradation curve", ("kernel", "MP_calcPixelGradationLagrange", BENT_CURVE),
     "plain read-and-write pass", ("bench", "MemoryPass")),
    ("gradation curve, vips", ("kernel", "MP_calcPixelGradationLagrange", BENT_CURVE),
     "vips maplut 16-bit", ("cmd", "vips maplut {src} {out} {lut}", "vips copy {src} {out}")),
    # The defaults of HSL and of the manual point change nothing and the
    # chain skips them: saturation +20 % and the points at 10 and 90 %.
    ("hue saturation brightness", ("kernel", "MP_calcPixelHSL", ["1,0=0.6"]),
     "ImageMagick -modulate 100,120,100", ("cmd", "convert {src} -modulate 100,120,100 {out}",
                                           "convert {src} {out}")),
    ("sepia", ("kernel", "MP_calcPixelSepia", []),
     "ImageMagick -sepia-tone 80%", ("cmd", "convert {src} -sepia-tone 80% {out}", "convert {src} {out}")),
    ("manual black and white point", ("kernel", "MP_calcPixelmanualbwpoint", ["0,0=0.1", "1,0=0.9"]),
     "ImageMagick -level 10%,90%", ("cmd", "convert {src} -level 10%,90% {out}", "convert {src} {out}")),
    # "Intensität" 0.5 quantises to 77 levels per channel; the dither runs on
    # one thread on both sides.
    ("Floyd-Steinberg dither", ("kernel", "MP_calcPixelDitherFS", []),
     "ImageMagick -dither FloydSteinberg -posterize 77",
     ("cmd", "convert {src} -dither FloydSteinberg -posterize 77 {out}", "convert {src} {out}")),
    # OpenCV's non-local means takes 16-bit pictures only with the L1 norm;
    # h is in 16-bit units there. Each of ours runs at its operator's
    # defaults; OpenCV gets the square search window nearest in positions to
    # our diamond of radius L (2L(L + 1) + 1 positions) and the square patch
    # nearest to our diamond of radius K, so both do about the same work.
    # Ours compares patches on the luminance (per channel for Chrominance)
    # and averages R, G and B; OpenCV compares all three channels at once
    # (per channel with one h for each).
    ("NLM Luminance HD (K 2, L 3)", ("kernel", "MP_calcPixelDeNoiseLumHD", []),
     "OpenCV fastNlMeans 16-bit L1 5/5", ("cv2", nlm_cv2(5, 5))),
    ("NLM Luminance HD iter (K 1, L 3)", ("kernel", "MP_calcPixelDeNoiseLumIterHD", []),
     "OpenCV fastNlMeans 16-bit L1 3/5", ("cv2", nlm_cv2(3, 5))),
    ("NLM Luminance U2HD (K 2, L 10)", ("kernel", "MP_calcPixelDeNoiseLumU2HD", []),
     "OpenCV fastNlMeans 16-bit L1 5/15", ("cv2", nlm_cv2(5, 15))),
    ("NLM Luminance UHD (K 2, L 15)", ("kernel", "MP_calcPixelDeNoiseLumUHD", []),
     "OpenCV fastNlMeans 16-bit L1 5/21", ("cv2", nlm_cv2(5, 21))),
    ("NLM Chrominance HD (K 2, L 3)", ("kernel", "MP_calcPixelDeNoiseHD", []),
     "OpenCV fastNlMeans 16-bit L1 5/5 per ch.", ("cv2", nlm_cv2(5, 5, channels=3))),
    # Sharpening by non-local means: ours at the operator's defaults on all
    # three channels (one weight per position from the luminance), OpenCV's
    # denoiser on one channel of the picture with the same window.
    ("NLM sharpen Luminance HD (K 2, L 3)", ("kernel", "MP_calcPixelHDLumSharpen", []),
     "OpenCV fastNlMeans 16-bit L1 5/5, one channel",
     ("cv2", "cv2.fastNlMeansDenoising(grey, h=[1280.0], templateWindowSize=5, searchWindowSize=5, "
             "normType=cv2.NORM_L1)")),
    ("adaptive gradient sharpen", ("kernel", "MP_calcPixelGradientSharpen", []),
     "vips sharpen", ("cmd", "vips sharpen {src} {out}", "vips copy {src} {out}")),
    # Ours estimates its kernel from the picture; G'MIC is handed a Gaussian
    # of sigma 2 and runs 10 iterations.
    ("deblur (defaults: radii 25, 12, 6, 3, 1)", ("kernel", "MP_calcPixelKernelSharpen", []),
     "G'MIC deblur_richardsonlucy 2,10", ("cmd", "gmic {src} deblur_richardsonlucy 2,10,20 -o {out},ushort",
                                          "gmic {src} -o {out},ushort")),
    ("luminance mask (defaults)", ("kernel", "MP_calcPixelMaskLuminance", []),
     "plain read-and-write pass", ("bench", "MemoryPass")),
    ("detail mask (defaults)", ("kernel", "MP_calcPixelMaskDetail", []),
     "plain read-and-write pass", ("bench", "MemoryPass")),
    ("gradient-attenuation tone mapping", ("kernel", "MP_calcPixelTMfattal", ["0,0=0.1", "1,0=0.5", "2,0=0.5"]),
     "pfstmo_fattal02", ("cmd", "pfsin {src} | pfstmo_fattal02 | pfsout {out}", "pfsin {src} | pfsout {out}")),
    ("local tone mapping", ("kernel", "MP_calcPixelTMmeandiff", ["0,0=0.1", "1,0=0.5", "2,0=0.5"]),
     "pfstmo_durand02", ("cmd", "pfsin {src} | pfstmo_durand02 | pfsout {out}", "pfsin {src} | pfsout {out}")),
    # "Radius" 0.1 (the default) on a 4000-pixel side: four box passes of
    # radius 24, a Gaussian of sigma 28.3.
    ("Gaussian blur, sigma 28", ("kernel", "MP_calcPixelGaussSmooth", ["0,0=0.1"]),
     "OpenCV GaussianBlur sigma 28", ("cv2", "cv2.GaussianBlur(img, (0, 0), 28)")),
    ("Gaussian blur, sigma 28, vips", ("kernel", "MP_calcPixelGaussSmooth", ["0,0=0.1"]),
     "vips gaussblur 28", ("cmd", "vips gaussblur {src} {out} 28", "vips copy {src} {out}")),
    # The default "Länge" line, 0.2 of the width: one box pass of radius 150.
    ("horizontal blur, radius 150", ("kernel", "MP_calcPixelHorBlur", []),
     "OpenCV blur 301x1", ("cv2", "cv2.blur(img, (301, 1))")),
    # The default direction: 316 samples along a segment at -18 degrees.
    ("directional blur, 316 px", ("kernel", "MP_calcPixelDirBlur", []),
     "ImageMagick -motion-blur 0x80-18", ("cmd", "convert {src} -motion-blur 0x80-18 {out}",
                                          "convert {src} {out}")),
    # The default arc: 60 samples over 2.2 degrees.
    ("radial blur, 2.2 degrees", ("kernel", "MP_calcPixelRadialBlur", []),
     "ImageMagick -rotational-blur 2.2", ("cmd", "convert {src} -rotational-blur 2.2 {out}",
                                         "convert {src} {out}")),
    # Lens correction with the other controls neutral; OpenCV remaps through
    # tables it is handed, ours computes each position.
    ("RAW lens geometry", ("kernel", "MP_calcPixelRAWGeometry",
                           ["0,0=0.4", "1,0=0.5", "2,0=0.5", "3,0=0.5", "5,0=0.5", "6,0=0.5", "6,1=0.5",
                            "7,0=0.5", "7,1=0.5", "9,0=0.5", "9,1=0.5", "9,2=0.5", "9,3=0.5"]),
     "OpenCV remap bilinear", ("cv2", "cv2.remap(img, mapx, mapy, cv2.INTER_LINEAR)")),
    ("median denoise", ("kernel", "MP_calcPixelDeNoiseMedian", []),
     "OpenCV medianBlur 3x3 16-bit", ("cv2", "cv2.medianBlur(img, 3)")),
    ("average denoise", ("kernel", "MP_calcPixelDeNoiseAverage", []),
     "OpenCV boxFilter 3x3 16-bit", ("cv2", "cv2.boxFilter(img, -1, (3, 3))")),
    ("sub-pass average", ("kernel", "MP_calcPixelSubDeNoiseAverage", ["0,0=0.5", "1,0=0.7"]),
     "OpenCV boxFilter 3x3 16-bit", ("cv2", "cv2.boxFilter(img, -1, (3, 3))")),
    ("variance denoise",
     ("kernel", "MP_calcPixelDeNoiseVariance", ["0,0=0.2", "1,0=0.25"] + flat_curve(2) + full_opacity(3)),
     "OpenCV bilateralFilter d=9 float32", BILATERAL),
    ("variance denoise, worst",
     ("kernel", "MP_calcPixelDeNoiseVariance", ["0,0=1", "1,0=0.25"] + flat_curve(2) + full_opacity(3), WORST),
     "OpenCV bilateralFilter d=9 float32", BILATERAL),
    ("banding denoise", ("kernel", "MP_calcPixelDeNoiseBanding", []),
     "OpenCV bilateralFilter d=9 float32", BILATERAL),
    ("banding denoise, worst", ("kernel", "MP_calcPixelDeNoiseBanding", ["0,0=1"], WORST),
     "OpenCV bilateralFilter d=9 float32", BILATERAL),
    # The edge-preserving smoothers at their operators' defaults (radius
    # 0.5 or 0.25 of 500 pixels at the runner's quality 0.5, thinned by the
    # loop step) and at the worst case; OpenCV's and G'MIC's bilateral
    # filters take a 9-pixel window.
] + [row for name, kernel in (("image smoothing", "MP_calcPixelImageSmooth"),
                              ("channel smoothing", "MP_calcPixelChannelSmooth"),
                              ("colour smoothing", "MP_calcPixelColorSmooth"),
                              ("sky smoothing", "MP_calcPixelSkySmooth"))
     for row in ((name, ("kernel", kernel, []), "OpenCV bilateralFilter d=9 float32", BILATERAL),
                 (name + ", worst", ("kernel", kernel, ["0,0=1"], WORST), "OpenCV bilateralFilter d=9 float32",
                  BILATERAL),
                 (name + ", G'MIC", ("kernel", kernel, []), "G'MIC bilateral 4.5,10%", GMIC_BILATERAL))] + [
    # Glare and bloom weigh their windows by a Gaussian of sigma = radius:
    # 0.75 x 500 x 0.5 = 187 and 0.5 x 500 x 0.5 = 125 pixels at the
    # defaults, 500 at the worst case.
    ("veiling glare, radius 187", ("kernel", "MP_calcPixelVeilingGlare", []),
     "OpenCV GaussianBlur sigma 187", ("cv2", "cv2.GaussianBlur(img, (0, 0), 187)")),
    ("veiling glare, worst", ("kernel", "MP_calcPixelVeilingGlare", ["0,0=1"], WORST),
     "OpenCV GaussianBlur sigma 500", ("cv2", "cv2.GaussianBlur(img, (0, 0), 500)")),
    ("image bloom, radius 125", ("kernel", "MP_calcPixelImageBloom", []),
     "OpenCV GaussianBlur sigma 125", ("cv2", "cv2.GaussianBlur(img, (0, 0), 125)")),
    ("image bloom, worst", ("kernel", "MP_calcPixelImageBloom", ["0,0=1"], WORST),
     "OpenCV GaussianBlur sigma 500", ("cv2", "cv2.GaussianBlur(img, (0, 0), 500)")),
    # The default direction line: 316 samples along a segment at -18
    # degrees; OpenCV filters with the same segment drawn into a kernel.
    ("directional sharpen, 316 px", ("kernel", "MP_calcPixelDirSharpen", []),
     "OpenCV filter2D with a line kernel", ("py", "line_filter")),
    ("light tuner", ("kernel", "MP_calcPixelLightTuner", []),
     "ImageMagick -shade 120x45", ("cmd", "convert {src} -shade 120x45 {out}", "convert {src} {out}")),
    ("film grain", ("kernel", "MP_calcPixelAddGrain", ["0,0=0.3", "1,0=0.3"]),
     "ImageMagick +noise Gaussian", ("cmd", "convert {src} -attenuate 0.3 +noise Gaussian {out}",
                                     "convert {src} {out}")),
    # Artwork kernels at their operators' defaults. The wax picture lights
    # the luminance as a height field, as -shade does (without the colour).
    ("wax picture", ("kernel", "MP_calcPixelWaxPaint", []),
     "ImageMagick -shade 120x45", ("cmd", "convert {src} -shade 120x45 {out}", "convert {src} {out}")),
    ("posterize", ("kernel", "MP_calcPixelPosterize", []),
     "ImageMagick -posterize 4", ("cmd", "convert {src} -posterize 4 {out}", "convert {src} {out}")),
    ("solarize", ("kernel", "MP_calcPixelColorSolarize", []),
     "ImageMagick -solarize 50%", ("cmd", "convert {src} -solarize 50% {out}", "convert {src} {out}")),
    ("polygon mosaic", ("kernel", "MP_calcPixelPolygonize", []),
     "G'MIC polygonize 300", ("cmd", "gmic -v -1 -input {src} polygonize 300 -output {out},ushort",
                          "gmic -v -1 -input {src} -output {out},ushort")),
    # 256 iterations over the whole picture on both sides.
    ("Mandelbrot, 256 iterations", ("kernel", "MP_calcPixelMandelbrot", []),
     "G'MIC mandelbrot", ("cmd", "gmic -v -1 -input {src} -mandelbrot -2.3,-1.3,1.0,1.3,256 -output {out},ushort",
                          "gmic -v -1 -input {src} -output {out},ushort")),
    # The selective painter's engine. Brush figures are dabs per second (tip,
    # on-screen tip and the add into a 6000 x 4000 mask), the others MP/s.
    ("painter brush, grown, size 0.5", ("bench", "SPBrush/grown/size:0.5/edge:0.5", "dabs"),
     "OpenCV and numpy grown dab", ("py", "grown_dab")),
    ("painter brush, ray, size 0.5", ("bench", "SPBrush/ray/size:0.5/edge:0.5", "dabs"),
     "OpenCV and numpy grown dab", ("py", "grown_dab")),
    ("painter contrast layer", ("bench", "SPEffects/contrast/whole"),
     "numpy fixed-point contrast", ("py", "contrast_layer")),
    ("painter blur layer", ("bench", "SPEffects/blur/whole"),
     "two cv2.blur and a numpy blend", ("py", "blur_layer")),
    ("painter flood fill", ("bench", "SPFill"), "cv2.floodFill", ("py", "flood_fill")),
    ("painter erosion, 5 passes", ("bench", "SPErode/passes:5"), "five cv2.erode 3x3", ("py", "erode_five")),
    # The colour replacement module: reds (hue 0.95..0.05, saturation 0.4..1)
    # turned blue, beside OpenCV's HSV conversion and a numpy mask.
    ("colour replacement, 1 layer", ("bench", "CMEffects/layers:1"),
     "cv2 HSV and a numpy mask", ("py", "colour_replacement")),
]


# Peers of the painter's engine, each timed on the picture in memory and
# returning a rate in the unit of its pair.
def _median_rate(fn, repeat, amount):
    times = []
    for _ in range(repeat):
        t0 = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t0)
    return amount / sorted(times)[len(times) // 2]


def grown_dab(img, repeat):
    import cv2
    import numpy as np
    h, w = img.shape[:2]
    mask = np.zeros((h, w), np.uint16)
    r = 255  # size 0.5
    yy, xx = np.mgrid[-512:512, -512:512]
    d2 = (xx * xx + yy * yy).astype(np.float32)
    disc = d2 <= r * r
    weight = np.where(disc, (r * r - d2) * (0.8 * 65535 / (r * r)), 0).astype(np.int64)
    cx, cy = w // 2, h // 2

    def dab():
        win = img[cy - 512:cy + 512, cx - 512:cx + 512]
        blurred = cv2.blur(win, (9, 9))
        kernel = np.ones((3, 3), np.uint8)
        edges = (cv2.dilate(blurred, kernel).astype(np.int32) - cv2.erode(blurred, kernel)).max(axis=2)
        walls = np.zeros((1026, 1026), np.uint8)
        walls[1:-1, 1:-1] = ((edges >= 2021) | ~disc).astype(np.uint8)
        fill = np.zeros((1024, 1024), np.uint8)
        cv2.floodFill(fill, walls, (512, 512), 1, flags=4)
        w8 = (weight * fill) >> 3
        m = mask[cy - 512:cy + 512, cx - 512:cx + 512].astype(np.int64)
        for _ in range(2):
            m = np.where(m < 65535, ((16384 - w8) * m + 65535 * w8) >> 14, m)
        mask[cy - 512:cy + 512, cx - 512:cx + 512] = m
    return _median_rate(lambda: [dab() for _ in range(5)], repeat, 5)


def _layer_weight(shape):
    import numpy as np
    return (np.int64(50000) * int(0.8 * 16384)) >> 16


def contrast_layer(img, repeat):
    import numpy as np
    w14 = _layer_weight(img.shape)
    k = 16384 + w14

    def run():
        c = img.astype(np.int64)
        np.clip((((c - 32767) * k) >> 14) + 32767, 0, 65535).astype(np.uint16)
    return _median_rate(run, repeat, MP)


def blur_layer(img, repeat):
    import cv2
    import numpy as np
    w14 = _layer_weight(img.shape)
    r = max(img.shape[:2]) // 10 // 2 * 2 + 1

    def run():
        b = cv2.blur(cv2.blur(img, (r, r)), (r, r)).astype(np.int64)
        (((16384 - w14) * img.astype(np.int64) + w14 * b) >> 14).astype(np.uint16)
    return _median_rate(run, repeat, MP)


def flood_fill(img, repeat):
    import cv2
    import numpy as np
    h, w = img.shape[:2]

    def run():
        # floodFill takes 8-bit, 32-bit integer or float pictures, not 16-bit.
        mask = np.zeros((h, w), np.int32)
        cv2.floodFill(mask, None, (w // 2, h // 2), 65343, loDiff=0, upDiff=0, flags=4)
    return _median_rate(run, repeat, MP)


def colour_replacement(img, repeat):
    """The same layer on the float picture: HSV by OpenCV, the hue and
    saturation ranges with their soft edges as numpy masks, the hue turned,
    back to BGR and blended by the weight."""
    import cv2
    import numpy as np

    def run():
        f = img.astype(np.float32) * np.float32(1 / 65535)
        hsv = cv2.cvtColor(f, cv2.COLOR_BGR2HSV)  # hue in degrees
        h = hsv[:, :, 0] / 360.0
        s = hsv[:, :, 1]
        sm = 0.25
        hm = sm / 6.2831855
        dh = np.minimum(np.abs(h - 0.0), 1.0 - np.abs(h - 0.0)) - 0.05
        fh = np.clip(1.0 - np.maximum(dh, 0) / hm, 0, 1)
        fs = np.clip(1.0 - np.maximum(0.4 - s, 0) / sm, 0, 1)
        w = np.minimum(fh, fs) ** 2
        hsv[:, :, 0] = np.mod(h + 0.62, 1.0) * 360.0
        hsv[:, :, 1] = np.clip(s + 0.26, 0, 1)
        out = cv2.cvtColor(hsv, cv2.COLOR_HSV2BGR)
        w3 = w[:, :, None]
        (np.clip(out * w3 + f * (1 - w3), 0, 1) * 65535).astype(np.uint16)
    return _median_rate(run, repeat, MP)


def line_filter(img, repeat):
    import cv2
    import numpy as np
    # The directional sharpen's default segment, 300 x -100 pixels.
    k = np.zeros((101, 301), np.float32)
    cv2.line(k, (0, 100), (300, 0), 1.0)
    k /= k.sum()
    return _median_rate(lambda: cv2.filter2D(img, -1, k), repeat, MP)


def erode_five(img, repeat):
    import cv2
    import numpy as np
    m = np.ascontiguousarray(img[:, :, 1])
    return _median_rate(lambda: cv2.erode(m, np.ones((3, 3), np.uint8), iterations=5), repeat, MP)

PACKAGES = {"cv2": "python3-opencv", "vips": "libvips-tools", "pfsin": "pfstools", "pfstmo_fattal02": "pfstmo",
            "convert": "imagemagick", "gmic": "gmic"}


def install_missing(packages=None):
    """Installs the Debian package of every probe (a program, or the Python
    module cv2) that is missing."""
    missing = []
    for probe, package in (packages or PACKAGES).items():
        if probe == "cv2":
            try:
                import cv2  # noqa: F401
            except ImportError:
                missing.append(package)
        elif not shutil.which(probe):
            missing.append(package)
    if missing:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", *missing], check=True)


def timed(command, repeat):
    times = []
    for _ in range(repeat):
        t0 = time.perf_counter()
        subprocess.run(command, shell=isinstance(command, str), check=True, capture_output=True)
        times.append(time.perf_counter() - t0)
    return sorted(times)[len(times) // 2]


def bench_rate(build, name, threads, counter="MP"):
    r = subprocess.run([os.path.join(build, "bin", "lumetra-bench-kernels"),
                        f"--benchmark_filter=^{re.escape(name)}/threads:{threads}/",
                        "--benchmark_format=json"], capture_output=True, text=True, check=True)
    runs = json.loads(r.stdout)["benchmarks"]
    return runs[0][counter] if runs else None


def ours(build, how, src, out, repeat, threads):
    if how[0] == "bench":
        return bench_rate(build, how[1], threads, *how[2:]), ""
    args = [os.path.join(build, "bin", "lumetra-kernel"), "--kernel", how[1], "--repeat", str(repeat),
            "--threads", str(threads)]
    for p in how[2]:
        args += ["--p", p]
    if len(how) > 3:
        args += how[3]
    r = subprocess.run(args + [src, out], capture_output=True, text=True)
    if r.returncode != 0:
        return None, r.stderr.strip()
    return float(r.stdout.rsplit(",", 1)[1].split()[0]), ""


def remap_tables(img, np):
    ys, xs = np.indices(img.shape[:2], dtype=np.float32)
    cx, cy = img.shape[1] / 2, img.shape[0] / 2
    rr = ((xs - cx) ** 2 + (ys - cy) ** 2) / (cx * cx + cy * cy)
    return {"mapx": (cx + (xs - cx) * (1 - 0.05 * rr)).astype(np.float32),
            "mapy": (cy + (ys - cy) * (1 - 0.05 * rr)).astype(np.float32)}


def theirs(build, how, src, tmp, repeat, cores):
    if how[0] == "bench":
        return bench_rate(build, how[1], cores)
    if how[0] == "py":
        import cv2
        return globals()[how[1]](cv2.imread(src, cv2.IMREAD_UNCHANGED), repeat)
    if how[0] == "cv2":
        import cv2
        import numpy as np
        img = cv2.imread(src, cv2.IMREAD_UNCHANGED)
        img8 = (img >> 8).astype(np.uint8)
        names = {"cv2": cv2, "np": np, "img": img, "img8": img8,
                 "grey": np.ascontiguousarray(img[:, :, 1])}
        if "mapx" in how[1]:
            # Remap tables of a mild barrel distortion, made before the timing.
            names.update(remap_tables(img, np))
        if "imgf" in how[1]:
            names["imgf"] = img.astype(np.float32) / 65535.0
        code = compile(how[1], "<tool>", "eval")
        times = []
        for _ in range(repeat):
            t0 = time.perf_counter()
            eval(code, names)
            times.append(time.perf_counter() - t0)
        return MP / sorted(times)[len(times) // 2]
    out = os.path.join(tmp, "theirs.tif")
    lut = os.path.join(tmp, "lut.v")
    if "{lut}" in how[1] and not os.path.exists(lut):
        # A 65,536-entry 16-bit table (the identity) for a table lookup per channel.
        subprocess.run(["vips", "identity", lut, "--ushort", "--size", "65536"], check=True)
    full = timed(how[1].format(src=src, out=out, lut=lut), repeat)
    base = timed(how[2].format(src=src, out=out, lut=lut), repeat)
    # A difference within the noise of the file I/O says nothing.
    return MP / (full - base) if full > base * 1.05 else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--repeat", type=int, default=3)
    args = ap.parse_args()
    install_missing()
    try:
        import cv2  # noqa: F401
    except ImportError:
        # Debian's OpenCV binding belongs to the system interpreter; a
        # python3 earlier on PATH (a virtual or per-user one) lacks it.
        if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(__file__), *sys.argv[1:]])
        raise
    build = os.path.abspath(args.build)
    built = subprocess.run([os.path.join(build, "bin", "lumetra-kernel"), "--list"], capture_output=True,
                           text=True, check=True).stdout.split()
    # The cores this process may use, so that `taskset -c 0,1 bench/compare.py`
    # compares both sides on the same two cores.
    cores = len(os.sched_getaffinity(0)) or 1
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "picture.tif")
        subprocess.run([os.path.join(build, "bin", "lumetra-bench-kernels"), "--write-picture", src], check=True)
        print(f"{'job':36} {'ours 1 thread':>14} {'ours all cores':>15} {'theirs':>14} {'ratio':>6}  outside tool")
        for job, mine, tool, how in PAIRS:
            if args.only and job not in args.only:
                continue
            if mine[0] == "kernel" and mine[1] not in built:
                print(f"{job:36} {'(not built)':>14}")
                continue
            out = os.path.join(tmp, "ours.tif")
            one, err = ours(build, mine, src, out, args.repeat, 1)
            if one is None:
                print(f"{job:36} failed: {err}")
                continue
            many, _ = ours(build, mine, src, out, args.repeat, cores)
            other = theirs(build, how, src, tmp, args.repeat, cores)
            unit = "dab/s" if mine[0] == "bench" and mine[2:] == ("dabs",) else "MP/s"
            shown = f"{other:9.1f} {unit:5} {many / other:6.2f}" if other else f"{'(below file I/O noise)':>22}"
            print(f"{job:36} {one:9.1f} {unit:5} {many:9.1f} {unit:5} {shown}  {tool}")
            sys.stdout.flush()


if __name__ == "__main__":
    main()
