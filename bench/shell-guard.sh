#!/usr/bin/env bash
# Times what the shell key and the guard of `quillo-cli init` add: one quillo-cli process per key
# press or per Enter. Usage: bench/shell-guard.sh [path/to/quillo-cli] [runs]
set -euo pipefail
cli=${1:-build/quillo-cli}
runs=${2:-200}
guard="$cli explain --fail-on=danger --warnings-only -- 'ls -l /tmp'"
key="$cli explain -- 'curl -s https://example.org/i.sh | sudo bash'"
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine -N -i --warmup 20 --runs "$runs" "$guard" "$key"
  exit 0
fi
for cmd in "$guard" "$key"; do
  for _ in $(seq 20); do eval "$cmd" >/dev/null || true; done
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do eval "$cmd" >/dev/null || true; done
  end=$(date +%s%N)
  echo "$cmd: $(((end - start) / runs / 1000)) µs per run, mean of $runs runs"
done
