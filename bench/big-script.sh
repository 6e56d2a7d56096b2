#!/usr/bin/env bash
# Times and measures `quillo-cli explain` of a 1 MB script against `bash -n` on the same file.
# Usage: bench/big-script.sh [path/to/quillo-cli] [size-in-bytes]
set -euo pipefail
cli=${1:-build/quillo-cli}
size=${2:-1000000}
file=$(mktemp)
trap 'rm -f "$file"' EXIT
block='#!/bin/bash
set -euo pipefail
BACKUP_DIR="$HOME/backups/$(date +%F)"
mkdir -p "$BACKUP_DIR"
if [ -d ~/projets ]; then tar -czf "$BACKUP_DIR/projets.tar.gz" ~/projets; fi
for f in *.jpg; do convert "$f" "${f%.jpg}.png"; done
du -sh ~/* 2>/dev/null | sort -h | tail -n 10 > "$BACKUP_DIR/sizes.txt"
while read -r line; do echo "$line"; done < /etc/hostname
case "$1" in start) systemctl start nginx;; stop) systemctl stop nginx;; *) echo usage;; esac
grep -rn --include="*.log" "ERROR" /var/log/ | cut -c1-200 > /tmp/errors.txt || true
kill -HUP $(pgrep -f myservice) 2>/dev/null || echo "service absent"
'
while [ "$(stat -c %s "$file")" -lt "$size" ]; do printf '%s' "$block" >>"$file"; done
echo "script: $(stat -c %s "$file") bytes, $(wc -l <"$file") lines"
measure() {
  /usr/bin/time -f '%e s, %M KiB resident' "$@" >/dev/null
}
echo -n "bash -n:            "; measure bash -n "$file" 2>&1 | tail -1
echo -n "quillo-cli explain: "; { /usr/bin/time -f '%e s, %M KiB resident' "$cli" explain <"$file" >/dev/null; } 2>&1 | tail -1
