#!/bin/bash
# Written by hand by quillo's developers: reading a file line by line, counting, arithmetic.
count=0
while IFS=, read -r name email; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    count=$((count + 1))
    printf '%3d %-20s %s\n' "$count" "$name" "$email"
done < contacts.csv
echo "Total: $count"
