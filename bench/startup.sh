#!/usr/bin/env bash
# Start-up to the first shown main window against an empty QMainWindow program shown and closed the
# same way, both offscreen, in one hyperfine run. Prints the ratio of the mean wall times (hyperfine's
# own summary) and of the mean CPU times (user + system), the steadier one on a busy machine.
#   bench/startup.sh [build directory, default build]
set -euo pipefail
bin="${1:-build}/bin"
export QT_QPA_PLATFORM=offscreen
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config" # the program's settings file goes there, not into the user's
json="$config/startup.json"
hyperfine -N -w 3 -r "${RUNS:-30}" --export-json "$json" "$bin/startup_empty" "$bin/startup_zvezdoslov"
python3 - "$json" <<'PY'
import json, sys
r = {b["command"].rsplit("/", 1)[-1]: b for b in json.load(open(sys.argv[1]))["results"]}
e, z = r["startup_empty"], r["startup_zvezdoslov"]
cpu = lambda b: b["user"] + b["system"]
print(f"ratio startup_zvezdoslov / startup_empty: wall {z['mean'] / e['mean']:.2f}x, "
      f"CPU {cpu(z) / cpu(e):.2f}x (goal <= 1.5x)")
PY
