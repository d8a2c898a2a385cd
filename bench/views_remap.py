#!/usr/bin/env python3
"""OpenCV's remap of the panorama viewer's view, for lumetra-bench-views.

    views_remap.py PICTURE.tif WIDTH HEIGHT ANGLE_H ANGLE_V ZOOM REPEAT

Builds the view's sampling map once with the same projection as the
program's renderer (four corner rays, their bilinear mix, longitude and
latitude of each ray) and prints the milliseconds of the fastest of REPEAT
cv2.remap calls (nearest pixel, wrapping) on the 16-bit picture.
"""
import sys
import time

import cv2
import numpy as np


def rotate(v, a, b):
    ca, sa, cb, sb = np.cos(a), np.sin(a), np.cos(b), np.sin(b)
    x, y, z = v
    return np.array([cb * x + sa * sb * y - ca * sb * z, -ca * y - sa * z, sb * x - sa * cb * y + ca * cb * z])


def main():
    path, w, h, ah, av, zoom, repeat = sys.argv[1:8]
    w, h, ah, av, zoom, repeat = int(w), int(h), float(ah), float(av), float(zoom), int(repeat)
    img = cv2.imread(path, cv2.IMREAD_UNCHANGED)
    if img is None:
        print("cannot read %s" % path, file=sys.stderr)
        return 1
    ph, pw = img.shape[:2]
    iz = 1.0 / zoom
    tl = rotate((-iz, -0.5 * iz, 0.7), av, ah)
    tr = rotate((iz, -0.5 * iz, 0.7), av, ah)
    bl = rotate((-iz, 0.5 * iz, 0.7), av, ah)
    br = rotate((iz, 0.5 * iz, 0.7), av, ah)
    t = (np.arange(h, dtype=np.float64) / h)[:, None, None]
    s = (np.arange(w, dtype=np.float64) / w)[None, :, None]
    left = tl + t * (bl - tl)
    right = tr + t * (br - tr)
    d = left + s * (right - left)
    length = np.linalg.norm(d, axis=2)
    u = pw * (0.5 - np.arctan2(d[..., 2], d[..., 0]) / (2 * np.pi))
    v = ph * (0.5 - np.arcsin(np.clip(d[..., 1] / length, -1, 1)) / np.pi)
    mapx, mapy = cv2.convertMaps(u.astype(np.float32), v.astype(np.float32), cv2.CV_16SC2)
    best = None
    for _ in range(repeat):
        start = time.perf_counter()
        cv2.remap(img, mapx, mapy, cv2.INTER_NEAREST, borderMode=cv2.BORDER_WRAP)
        ms = (time.perf_counter() - start) * 1000.0
        best = ms if best is None else min(best, ms)
    print("%.2f" % best)
    return 0


if __name__ == "__main__":
    sys.exit(main())
