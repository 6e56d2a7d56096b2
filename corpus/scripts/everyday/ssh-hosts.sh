#!/bin/bash
# Written by hand by quillo's developers: a loop over hosts, ssh with a here-document.
while read -r host; do
    [ -z "$host" ] && continue
    echo "== $host"
    ssh -n -o ConnectTimeout=5 "$host" uptime
done < hosts.txt
ssh admin@web01 'bash -s' <<'REMOTE'
df -h /
free -m
systemctl --failed --no-legend
REMOTE
scp -q report.txt admin@web01:/tmp/
