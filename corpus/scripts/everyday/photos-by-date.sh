#!/bin/bash
# Written by hand by quillo's developers: find -print0 read with read -d '', date of a file.
find ~/Pictures/import -type f \( -iname '*.jpg' -o -iname '*.png' \) -print0 |
while IFS= read -r -d '' f; do
    dir=~/Pictures/$(date -r "$f" +%Y/%m)
    mkdir -p "$dir"
    mv -n -- "$f" "$dir/"
done
find ~/Pictures/import -type d -empty -delete
