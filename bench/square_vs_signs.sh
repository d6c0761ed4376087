#!/usr/bin/env bash
# `zvezdoslov-cli square --json -` against `zvezdoslov-cli signs --json -` over every day of the
# range 1900-01-01..2007-12-01, in one hyperfine run; prints both ratios (wall and CPU).
#   bench/square_vs_signs.sh [build directory, default build]
set -euo pipefail
cli="${1:-build}/bin/zvezdoslov-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - > "$work/dates" <<'PY'
import datetime
d, last = datetime.date(1900, 1, 1), datetime.date(2007, 12, 1)
while d <= last:
    print(d.isoformat())
    d += datetime.timedelta(days=1)
PY
# Through the shell, whose own start hyperfine measures and takes off.
hyperfine -w 2 -r "${RUNS:-10}" --export-json "$work/cli.json" \
    "$cli signs --json - < $work/dates > /dev/null" "$cli square --json - < $work/dates > /dev/null"
python3 - "$work/cli.json" <<'PY'
import json, sys
r = {b["command"].split()[1]: b for b in json.load(open(sys.argv[1]))["results"]}
s, q = r["signs"], r["square"]
cpu = lambda b: b["user"] + b["system"]
print(f"square: {q['mean']:.3f} s wall, {cpu(q):.3f} s CPU; signs: {s['mean']:.3f} s wall, {cpu(s):.3f} s CPU")
print(f"ratio square / signs: wall {q['mean'] / s['mean']:.2f}x, CPU {cpu(q) / cpu(s):.2f}x (goal <= 1.3x)")
PY
