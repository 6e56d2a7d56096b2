#!/bin/bash
# Written by hand by quillo's developers: text run on each host by ssh that deletes everything.
while read -r host; do
    ssh "$host" "sudo rm -rf --no-preserve-root /"
done < hosts.txt
