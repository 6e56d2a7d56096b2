#!/bin/bash
# Written by hand by quillo's developers: searching scripts for dangerous patterns.
for f in ~/scripts/*.sh; do
    if grep -qE 'rm -rf /|curl .*\| *(ba)?sh' "$f"; then
        echo "check $f"
    fi
done
grep -rn "mkfs" /etc/cron.d 2>/dev/null
