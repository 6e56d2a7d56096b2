#!/bin/bash
# Written by hand by quillo's developers: mapfile, array slices, set -- and positional parameters.
mapfile -t users < <(cut -d: -f1 /etc/passwd)
echo "${#users[@]} accounts, first three: ${users[*]:0:3}"
readarray -t services < <(systemctl list-units --type=service --state=running --no-legend | awk '{print $1}')
set -- "${services[@]}"
echo "$# services running, the first is $1"
shift 2
printf '%s\n' "$@" | head -n 5
IFS=, read -r -a parts <<< "a,b,c"
unset 'parts[1]'
echo "${parts[@]}"
