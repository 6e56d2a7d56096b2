#!/usr/bin/env bash
# Time and peak memory of quillo-cli explain (text and --json) on 10 MB hostile texts: many short
# commands, a long pipeline, one command of many words, deep nesting. Each answer should stay
# within about 3 s and 400 MiB. Usage: bench/hostile-input.sh [path/to/quillo-cli]
set -euo pipefail
cli=${1:-build/quillo-cli}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir" <<'PY'
import sys
d = sys.argv[1]
texts = {
    "commands": "ls;" * 3_500_000,
    "pipeline": "ls" + " | cat" * 1_750_000,
    "words": "echo " + "a " * 5_000_000,
    "nesting": "$(" * 3_000_000,
    "lines": "rm -rf ./build\n" * 700_000,
}
for name, text in texts.items():
    open(f"{d}/{name}.txt", "w").write(text)
PY
printf '%-10s %-6s %8s %10s\n' input output seconds "peak MiB"
for f in commands pipeline words nesting lines; do
  for mode in text json; do
    flag=(); [ "$mode" = json ] && flag=(--json)
    /usr/bin/time -f "%e %M" -o "$dir/t" "$cli" explain "${flag[@]}" <"$dir/$f.txt" >/dev/null
    read -r secs kb <"$dir/t"
    printf '%-10s %-6s %8s %10s\n' "$f" "$mode" "$secs" "$((kb / 1024))"
  done
done
