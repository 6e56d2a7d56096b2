#!/bin/bash
# Written by hand by quillo's developers: a job meant for cron, with a lock and a log.
exec 9>/tmp/sync.lock
flock -n 9 || exit 0
LOG="$HOME/sync.log"
{
    echo "=== $(date '+%F %T')"
    rsync -az --delete "$HOME/Documents/" backup@nas:/volume1/docs/ 2>&1
} >> "$LOG"
[ "$(wc -l < "$LOG")" -gt 5000 ] && tail -n 1000 "$LOG" > "$LOG.tmp" && mv "$LOG.tmp" "$LOG"
