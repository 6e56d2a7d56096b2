#!/bin/bash
# Written by hand by quillo's developers: associative arrays, read into an array, arithmetic.
declare -A total
declare -i lines=0
while IFS=';' read -r -a fields; do
    ((lines++)) || true
    [[ ${fields[0]} == date ]] && continue
    category=${fields[1]}
    amount=${fields[2]%.*}
    total[$category]=$(( ${total[$category]:-0} + amount ))
done < expenses.csv
for category in "${!total[@]}"; do
    printf '%-15s %8d\n' "$category" "${total[$category]}"
done | sort -k2 -nr
echo "$lines lines read"
