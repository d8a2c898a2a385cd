#!/usr/bin/python3 -S
# Stands in for the application in the plug-in tests. Started by the plug-in
# as ".../ColorLumetra <path of Data.lif>", it reads the hand-over file with
# xml.etree, checks the export image, writes the processed image the way
# FAKE_ANSWER says and leaves a JSON report (FAKE_REPORT) for the test.
import json
import os
import struct
import sys
import xml.etree.ElementTree as ET

report = {"argv": sys.argv[1:]}
answer = os.environ.get("FAKE_ANSWER", "copy")


def finish():
    with open(os.environ["FAKE_REPORT"], "w", encoding="utf-8") as f:
        json.dump(report, f)
    sys.exit(0)


lif = sys.argv[1]
with open(lif, "rb") as f:
    raw = f.read()
report["lif_bytes"] = raw.decode("utf-8")
root = ET.fromstring(raw)
report["root"] = root.tag
report["fields"] = {child.tag: (child.text or "") for child in root if child.tag != "ImageList"}
report["images"] = [child.text for child in root.find("ImageList")]

folder = report["fields"]["ImportPath"]
source = os.path.join(folder, report["images"][0])
with open(source, "rb") as f:
    data = f.read()
# Four header tokens, each ended by one line feed.
parts = data.split(b"\n", 4)
magic, width, height, scale = parts[0].decode(), int(parts[1]), int(parts[2]), parts[3].decode()
pixels = parts[4]
report["header"] = [magic, width, height, scale]
sample = 2 if magic == "P6" else 4
report["pixel_bytes_ok"] = len(pixels) == width * height * 3 * sample
if magic == "P6":
    values = list(struct.unpack(">%dH" % (width * height * 3), pixels))
else:
    values = list(struct.unpack("<%df" % (width * height * 3), pixels))
report["samples"] = values[:64]

target = os.path.join(report["fields"]["ExportPath"], report["fields"]["ExportImage"])
header = "%s\n%d\n%d\n%s\n" % (magic, width, height, scale)
if answer == "none":
    finish()
if answer == "invert" and magic == "P6":
    values = [65535 - v for v in values]
if magic == "P6":
    body = struct.pack(">%dH" % len(values), *values)
else:
    body = struct.pack("<%df" % len(values), *values)
if answer == "blank_separators":
    header = "%s %d %d %s " % (magic, width, height, scale)
if answer == "scale_float":
    header = "%s\n%d\n%d\n%s\n" % (magic, width, height, "-1.0")
if answer == "maxval255":
    header = "%s\n%d\n%d\n%s\n" % (magic, width, height, "255")
if answer == "wider":
    header = "%s\n%d\n%d\n%s\n" % (magic, width + 1, height, scale)
if answer == "crlf":
    header = header.replace("\n", "\r\n")
if answer == "short":
    body = body[:-1]
if answer == "long":
    body = body + b"\0"
if answer == "garbage":
    header, body = "", b"x" * 40
with open(target, "wb") as f:
    f.write(header.encode() + body)
finish()
