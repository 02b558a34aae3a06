#!/usr/bin/env python3
"""Fails when code reaches up a layer.

Layers, lowest first: core/utils; the rest of core without a user interface (clock, state,
network, storage); the shared user interface (theme, widgets, desktop, qml, navigation); features; app;
main.cpp. A C++ file may include only headers of its own layer or below, and a QML file may use
only QML types defined in its own layer or below.

Usage: check_layers.py <src folder>    |    check_layers.py --self-test
"""
import os
import re
import sys
import tempfile

LAYERS = [
    ("core/utils/", 0),
    ("core/clock/", 1), ("core/state/", 1), ("core/network/", 1), ("core/storage/", 1),
    ("core/build_settings", 1),
    ("core/theme/", 2), ("core/widgets/", 2), ("core/desktop/", 2), ("core/qml/", 2),
    ("core/navigation/", 2),
    ("features/", 3),
    ("app/", 4),
    ("main.cpp", 5),
]
NAMES = ["core/utils", "core (no user interface)", "shared user interface", "features", "app", "main"]


def layer_of(path):
    for prefix, rank in LAYERS:
        if path.startswith(prefix):
            return rank
    return None


def strip_qml(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    return re.sub(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', '""', text)


def check(src):
    files = []
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp", ".qml", ".h.in")):
                files.append(os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/"))
    problems = []
    qml_types = {}
    for path in files:
        rank = layer_of(path)
        if rank is None:
            problems.append(f"{path}: in no known layer; add its folder to tests/tools/check_layers.py")
            continue
        text = open(os.path.join(src, path), encoding="utf-8").read()
        if path.endswith(".qml"):
            qml_types[os.path.basename(path)[:-4]] = (rank, path)
        else:
            for match in re.finditer(r"class\s+(\w+)[^;{]*\{[^}]*?QML_ELEMENT", text, flags=re.S):
                qml_types[match.group(1)] = (rank, path)
            for match in re.finditer(r"QML_NAMED_ELEMENT\((\w+)\)", text):
                qml_types[match.group(1)] = (rank, path)
    for path in files:
        rank = layer_of(path)
        if rank is None:
            continue
        text = open(os.path.join(src, path), encoding="utf-8").read()
        if path.endswith(".qml"):
            used = set(re.findall(r"\b[A-Z]\w*\b", strip_qml(text)))
            for name in sorted(used):
                owner = qml_types.get(name)
                if owner and owner[0] > rank:
                    problems.append(f"{path} ({NAMES[rank]}) uses {name} of {owner[1]} ({NAMES[owner[0]]})")
        else:
            for included in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, flags=re.M):
                target = layer_of(included)
                if target is not None and target > rank:
                    problems.append(f"{path} ({NAMES[rank]}) includes {included} ({NAMES[target]})")
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as src:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            open(os.path.join(src, path), "w", encoding="utf-8").write(text)
        write("core/utils/a.h", '#include "core/utils/b.h"\n')
        write("features/x/Page.qml", "Item { AppCard {} }\n")
        write("core/widgets/AppCard.qml", "// Page is fine in a comment\nItem { property string s: \"Page\" }\n")
        write("app/x.h", "class Shell : public QObject { Q_OBJECT\n QML_ELEMENT\n};\n")
        if check(src):
            return ["a tree that points down was refused: " + "; ".join(check(src))]
        write("core/state/bad.h", '#include "features/x/y.h"\n')
        write("core/widgets/Bad.qml", "Item { Page {} Shell {} }\n")
        found = check(src)
        expected = ["core/state/bad.h", "uses Page", "uses Shell"]
        missing = [e for e in expected if not any(e in p for p in found)]
        return [f"an upward reach went unnoticed: {m}" for m in missing]


if __name__ == "__main__":
    problems = self_test() if sys.argv[1:] == ["--self-test"] else check(sys.argv[1])
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)
