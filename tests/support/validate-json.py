#!/usr/bin/python3
"""validate-json.py SCHEMA: the JSON document on standard input against SCHEMA (draft
2020-12, Debian's python3-jsonschema). Prints each error with where it is; exit 1 if any."""
import json
import sys

import jsonschema

with open(sys.argv[1], encoding="utf-8") as schema_file:
    validator = jsonschema.Draft202012Validator(json.load(schema_file))
errors = list(validator.iter_errors(json.load(sys.stdin)))
for error in errors:
    # Under the top-level oneOf, the reasons are in the context: the deepest say most.
    for reason in [error, *error.context]:
        print(f"{reason.json_path}: {reason.message}")
sys.exit(1 if errors else 0)
