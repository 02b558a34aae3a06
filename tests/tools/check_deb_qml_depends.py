#!/usr/bin/env python3
"""Fails when the package's run-time dependencies in debian/control miss the Debian package of a
QML module the program loads, or name a QML module package it no longer loads.

The modules are those the QML files under src/ import (the program's own module Lumavere aside),
with the modules those import in turn: in their qmldir files and in their own QML files. An
optional import (such as the Controls styles, one of which the platform picks at run time) is
followed when it is installed. The Debian package of a module is the one that installed its qmldir.

Usage: check_deb_qml_depends.py --src DIR --control FILE --qml-dir DIR    |    --self-test
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

OWN_MODULE = "Lumavere"
QML_MODULE_PACKAGE = re.compile(r"^qml6-module-")


def imports_of_qml_file(path):
    text = open(path, encoding="utf-8").read()
    return re.findall(r"^\s*import\s+([A-Za-z_][\w.]*)", text, flags=re.M)


def imported_modules(src):
    """Module name -> a QML file under src that imports it."""
    modules = {}
    for root, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith(".qml"):
                path = os.path.join(root, name)
                for module in imports_of_qml_file(path):
                    if module != OWN_MODULE and not module.startswith(OWN_MODULE + "."):
                        modules.setdefault(module, os.path.relpath(path, src))
    return modules


def qmldir_of(qml_dir, module):
    return os.path.join(qml_dir, *module.split("."), "qmldir")


def modules_imported_by(qmldir):
    """(module, optional) for each module that a module's qmldir and its own QML files import."""
    found = []
    for line in open(qmldir, encoding="utf-8"):
        words = line.split()
        optional = words[:1] == ["optional"]
        if words[:1] in (["default"], ["optional"]):
            words = words[1:]
        if len(words) >= 2 and words[0] in ("import", "depends"):
            found.append((words[1], optional))
    folder = os.path.dirname(qmldir)
    for name in sorted(os.listdir(folder)):
        if name.endswith(".qml"):
            found += [(module, False) for module in imports_of_qml_file(os.path.join(folder, name))]
    return found


def needed_modules(src, qml_dir):
    """Module name -> why the program needs it, following what the reached modules import."""
    needed = {m: f"imported by {f}" for m, f in imported_modules(src).items()}
    queue = sorted(needed)
    while queue:
        module = queue.pop()
        qmldir = qmldir_of(qml_dir, module)
        if not os.path.isfile(qmldir):
            continue
        for inner, optional in modules_imported_by(qmldir):
            if inner in needed or (optional and not os.path.isfile(qmldir_of(qml_dir, inner))):
                continue
            needed[inner] = f"imported by the module {module}"
            queue.append(inner)
    return needed


def dpkg_package_of(path):
    result = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    return result.stdout.split(":", 1)[0].strip()


def run_time_depends(control):
    """Package names in the Depends field of debian/control's binary package."""
    text = "".join(line for line in open(control, encoding="utf-8") if not line.startswith("#"))
    binary = [p for p in re.split(r"\n\s*\n", text) if re.match(r"Package:", p)]
    if len(binary) != 1:
        raise SystemExit(f"{control}: expected one binary package, found {len(binary)}")
    field = re.search(r"^Depends:(.*(?:\n[ \t].*)*)", binary[0], flags=re.M)
    names = set()
    for relation in (field.group(1) if field else "").replace("\n", " ").split(","):
        for alternative in relation.split("|"):
            name = alternative.strip().split(" ")[0].split("(")[0]
            if name and not name.startswith("${"):
                names.add(name.split(":")[0])
    return names


def check(src, control, qml_dir, package_of=dpkg_package_of):
    problems = []
    depends = run_time_depends(control)
    wanted = set()
    for module, why in sorted(needed_modules(src, qml_dir).items()):
        qmldir = qmldir_of(qml_dir, module)
        package = package_of(qmldir) if os.path.isfile(qmldir) else None
        if package is None:
            problems.append(f"QML module {module} ({why}) is not installed from a package under "
                            f"{qml_dir}, so its Debian package is unknown")
            continue
        wanted.add(package)
        if package not in depends:
            problems.append(f"{control}: Depends lacks {package}, which has the QML module "
                            f"{module} ({why})")
    for package in sorted(d for d in depends if QML_MODULE_PACKAGE.match(d) and d not in wanted):
        problems.append(f"{control}: Depends names {package}, but the program loads no QML module of it")
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as work:
        def write(path, text):
            full = os.path.join(work, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            open(full, "w", encoding="utf-8").write(text)

        write("src/features/Page.qml", 'import QtQuick\nimport QtQuick.Controls as C\nimport Lumavere\n'
                                       'import "parts"\nItem {}\n')
        write("qml/QtQuick/qmldir", "module QtQuick\nimport QtQml auto\n")
        write("qml/QtQml/qmldir", "module QtQml\n")
        write("qml/QtQuick/Controls/qmldir", "module QtQuick.Controls\ndepends QtQuick.Templates\n"
                                             "optional import QtQuick.Controls.Fusion auto\n"
                                             "optional import QtQuick.Controls.Windows auto\n")
        write("qml/QtQuick/Controls/Fusion/qmldir", "module QtQuick.Controls.Fusion\n")
        write("qml/QtQuick/Controls/Fusion/ApplicationWindow.qml", "import QtQuick.Window\nItem {}\n")
        write("qml/QtQuick/Templates/qmldir", "module QtQuick.Templates\n")
        write("qml/QtQuick/Window/qmldir", "module QtQuick.Window\n")
        packages = {"QtQuick": "q-quick", "QtQml": "q-qml", "QtQuick/Controls": "q-controls",
                    "QtQuick/Controls/Fusion": "q-controls", "QtQuick/Templates": "q-templates",
                    "QtQuick/Window": "q-window"}

        def package_of(qmldir):
            return packages[os.path.relpath(os.path.dirname(qmldir), os.path.join(work, "qml"))]

        def run(depends):
            write("control", "Source: x\n\n# Depends: q-templates\nPackage: x\nDepends: ${misc:Depends},\n "
                             + ",\n ".join(depends) + "\nDescription: x\n")
            return check(os.path.join(work, "src"), os.path.join(work, "control"),
                         os.path.join(work, "qml"), package_of)

        failures = []
        complete = ["q-quick", "q-qml (>= 6.4)", "q-controls", "q-templates | other", "q-window"]
        if run(complete):
            failures.append("a complete Depends was refused: " + "; ".join(run(complete)))
        # A package left out: one the program imports, one a qmldir imports, one an installed
        # style's QML file imports.
        for left_out in ("q-controls", "q-templates", "q-window"):
            found = run([d for d in complete if not d.startswith(left_out)])
            if not found or any(f"lacks {left_out}," not in p for p in found):
                failures.append(f"leaving out {left_out} went unnoticed: {found}")
        stale = run(complete + ["qml6-module-unused"])
        if not any("names qml6-module-unused" in p for p in stale):
            failures.append(f"a package of no loaded module went unnoticed: {stale}")
        write("src/features/More.qml", "import QtQuick.Shapes\nItem {}\n")
        unknown = run(complete)
        if not any("QtQuick.Shapes" in p for p in unknown):
            failures.append(f"a module missing from the QML folder went unnoticed: {unknown}")
        return failures


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    parser = argparse.ArgumentParser()
    for name in ("--src", "--control", "--qml-dir"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    return check(args.src, args.control, args.qml_dir)


if __name__ == "__main__":
    problems = main()
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)
