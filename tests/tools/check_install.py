#!/usr/bin/env python3
"""Installs the build the two usual ways (a staging DESTDIR under /usr, and a plain --prefix),
checks that exactly the program, its manual page and its desktop files arrive, that they name one another
correctly, and that the desktop's own validators accept them.

    check_install.py --build DIR --source DIR --work DIR --app-id ID --version X.Y.Z
"""

import argparse
import configparser
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ICON_SIZES = (48, 64, 128, 256)


def expected_files(app_id):
    files = {
        "bin/lumavere",
        f"share/applications/{app_id}.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{app_id}.svg",
        "share/man/man1/lumavere.1",
    }
    files |= {f"share/icons/hicolor/{s}x{s}/apps/{app_id}.png" for s in ICON_SIZES}
    return files


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed ({result.returncode}):\n"
                             f"{result.stdout}{result.stderr}")
    return result.stdout


def install(build, prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir:
        env["DESTDIR"] = str(destdir)
    run(["cmake", "--install", str(build), "--prefix", str(prefix)], env=env)


def installed_files(root):
    return {str(p.relative_to(root)) for p in root.rglob("*") if p.is_file()}


def check_tree(root, args):
    found = installed_files(root)
    want = expected_files(args.app_id)
    if found != want:
        raise AssertionError(f"installed files differ\n  missing: {sorted(want - found)}\n"
                             f"  unexpected: {sorted(found - want)}")
    program = root / "bin/lumavere"
    if not os.access(program, os.X_OK):
        raise AssertionError(f"{program} is not executable")
    # The installed program stands on its own: its screens, fonts and pictures are compiled in.
    version = run([str(program), "--version"]).strip()
    if version != f"Lumavere {args.version}":
        raise AssertionError(f"--version printed {version!r}")
    for s in ICON_SIZES:
        size = png_size(root / f"share/icons/hicolor/{s}x{s}/apps/{args.app_id}.png")
        if size != (s, s):
            raise AssertionError(f"the {s}x{s} icon is {size[0]}x{size[1]}")
    svg = ET.parse(root / f"share/icons/hicolor/scalable/apps/{args.app_id}.svg").getroot()
    if svg.tag != "{http://www.w3.org/2000/svg}svg":
        raise AssertionError("the scalable icon is not an SVG")


def check_desktop_entry(path, args):
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    group = entry["Desktop Entry"]
    if group["Exec"].split()[0] != "lumavere":
        raise AssertionError(f"Exec={group['Exec']} does not start the installed program")
    if group["Icon"] != args.app_id:
        raise AssertionError(f"Icon={group['Icon']}, the icon is installed as {args.app_id}")
    for key in ("GenericName[ru]", "Comment[ru]"):
        if not group.get(key):
            raise AssertionError(f"the desktop entry has no {key}")
    run(["desktop-file-validate", str(path)])


def check_metainfo(path, args):
    component = ET.parse(path).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    if component.findtext("id") != args.app_id:
        raise AssertionError(f"metainfo id {component.findtext('id')!r}")
    if component.findtext("launchable") != f"{args.app_id}.desktop":
        raise AssertionError(f"launchable {component.findtext('launchable')!r}")
    if component.find("releases/release").get("version") != args.version:
        raise AssertionError("the release is not the project's version")
    if component.find("content_rating") is None or not component.findtext("project_license"):
        raise AssertionError("no content rating or licence")
    if not any(e.get(lang) == "ru" for e in component.findall("summary")):
        raise AssertionError("no Russian summary")
    if not any(e.get(lang) == "ru" for e in component.findall("description/p")):
        raise AssertionError("no Russian description")
    images = component.findall("screenshots/screenshot/image")
    if not images:
        raise AssertionError("no screenshots")
    for image in images:
        picture = Path(args.source) / "docs/screenshots" / image.text.rsplit("/", 1)[-1]
        if not picture.is_file():
            raise AssertionError(f"screenshot {image.text} is not in docs/screenshots")
        width, height = png_size(picture)
        if (str(width), str(height)) != (image.get("width"), image.get("height")):
            raise AssertionError(f"{picture.name} is {width}x{height}, the metainfo says "
                                 f"{image.get('width')}x{image.get('height')}")
    run(["appstreamcli", "validate", "--no-net", str(path)])


def main():
    parser = argparse.ArgumentParser()
    for name in ("--build", "--source", "--work", "--app-id", "--version"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()

    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    staged = work / "destdir"
    install(args.build, "/usr", destdir=staged)
    check_tree(staged / "usr", args)
    check_desktop_entry(staged / f"usr/share/applications/{args.app_id}.desktop", args)
    check_metainfo(staged / f"usr/share/metainfo/{args.app_id}.metainfo.xml", args)
    run(["appstreamcli", "validate-tree", "--no-net", str(staged / "usr")])

    prefixed = work / "prefix"
    install(args.build, prefixed)
    check_tree(prefixed, args)

    print("\n".join(sorted(installed_files(staged))))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
