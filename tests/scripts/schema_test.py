#!/usr/bin/env python3
"""Writes the resource validator's JSON Schemas and checks them with a real schema validator:
every shipped file must be accepted, and a broken fixture must be rejected at each fault.
Usage: schema_test.py VALIDATOR BROKEN_SCENE ROOT..."""

import json
import pathlib
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator

KINDS = [(".scene.json", "scene"), (".prefab.json", "prefab"), (".asset.json", "asset"),
         (".material.json", "material"), (".controller.json", "controller")]


def kind_of(path):
    for extension, name in KINDS:
        if path.name.endswith(extension):
            return name
    return None


def leaf_paths(error):
    """The places of the innermost errors (an if/then failure nests the real one)."""
    if not error.context:
        return {"/" + "/".join(str(p) for p in error.absolute_path)}
    found = set()
    for sub in error.context:
        found |= leaf_paths(sub)
    return found


def main():
    validator_exe, broken_scene, roots = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([validator_exe, "--schemas", folder], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"writing the schemas failed ({run.returncode}): {run.stderr}")
            return 1
        validators = {}
        for _, name in KINDS:
            schema = json.loads((pathlib.Path(folder) / f"{name}.schema.json").read_text())
            Draft202012Validator.check_schema(schema)
            validators[name] = Draft202012Validator(schema)

        checked = 0
        for root in roots:
            for path in sorted(pathlib.Path(root).rglob("*.json")):
                kind = kind_of(path)
                if not kind:
                    continue
                checked += 1
                for error in validators[kind].iter_errors(json.loads(path.read_text())):
                    failures.append(f"{path}: {'/'.join(str(p) for p in error.absolute_path)}: {error.message}")
        if checked == 0:
            failures.append("no shipped JSON file was found under " + " ".join(roots))

        expected = {
            "/objects/0/fields/active",  # a string where a boolean goes
            "/objects/0/components/0/type",  # an unknown class
            "/objects/0/components/1/fields",  # an unknown field
            "/objects/0/children/0/components/1/fields/type",  # a number outside the enumeration
            "/objects/0/components/3/fields/_actionReferences/1/_data/_targetType",  # the same, in an action
        }
        found = set()
        for error in validators["scene"].iter_errors(json.loads(broken_scene.read_text())):
            found |= leaf_paths(error)
        for place in sorted(expected - found):
            failures.append(f"{broken_scene}: the schema accepted the fault at {place}")

    for failure in failures:
        print(failure)
    print(f"{checked} shipped files checked against the schemas; {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
