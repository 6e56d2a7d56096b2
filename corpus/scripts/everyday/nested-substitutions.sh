#!/bin/bash
# Written by hand by quillo's developers: substitutions nested inside quotes and inside each other.
echo "Today is $(date +%A), kernel $(uname -r), $(( $(nproc) * 2 )) build jobs"
echo "Largest file here: $(ls -S "$(pwd)" | head -n 1)"
dir="$(basename "$(dirname "$(readlink -f "$0")")")"
echo "script folder: $dir"
echo "Uptime: `uptime -p`, users: `who | wc -l`"
size=$(du -sh "${1:-.}" | cut -f1)
printf 'Size of %s: %s\n' "${1:-.}" "$size"
