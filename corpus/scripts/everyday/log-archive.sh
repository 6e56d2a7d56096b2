#!/bin/bash
# Written by hand by quillo's developers: a function with a return status, logs compressed and pruned.
archive_logs() {
    local dir=$1 days=${2:-7}
    [ -d "$dir" ] || return 1
    find "$dir" -name '*.log' -mtime +"$days" -exec gzip -9 {} +
    find "$dir" -name '*.log.gz' -mtime +90 -print -delete
}
for d in /var/log/myapp /var/log/worker; do
    if ! archive_logs "$d" 3; then
        echo "skipped $d" >&2
    fi
done
du -sh /var/log/myapp /var/log/worker 2>/dev/null
