#!/bin/bash
# Written by hand by quillo's developers: remote commands that only read.
while read -r host; do
    ssh -n "$host" "df -h / && uptime"
done < hosts.txt
ssh admin@web01 "grep -c 'rm -rf' /var/log/auth.log"
