#!/usr/bin/env bash
# Times `quillo-cli explain` of a one-liner as a whole process (start, catalogue, explain, exit).
# Usage: bench/cli-startup.sh [path/to/quillo-cli] [runs]
set -euo pipefail
cli=${1:-build/quillo-cli}
runs=${2:-200}
line='sudo rm -rf ./build && tar -czvf backup.tar.gz ~/Documents'
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine -N --warmup 20 --runs "$runs" "$cli explain '$line'"
  exit 0
fi
for _ in $(seq 20); do "$cli" explain "$line" >/dev/null; done
start=$(date +%s%N)
for _ in $(seq "$runs"); do "$cli" explain "$line" >/dev/null; done
end=$(date +%s%N)
echo "quillo-cli explain (one-liner): $(( (end - start) / runs / 1000 )) µs per run, mean of $runs runs"
