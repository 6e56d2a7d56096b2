#!/bin/bash
# Written by hand by quillo's developers: spaces out of file names, a counter loop, pattern substitutions.
shopt -s nullglob
for f in *\ *; do
    new="${f// /_}"
    mv -n -- "$f" "$new" && echo "$f -> $new"
done
n=1
for f in IMG_*.JPG; do
    printf -v name 'photo-%03d.jpg' "$n"
    mv -n -- "$f" "${name,,}"
    ((n++))
done
for ((i = 1; i <= 3; i++)); do
    [ -e "draft$i.txt" ] && mv "draft$i.txt" "old-draft$i.txt"
done
