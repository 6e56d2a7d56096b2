#!/bin/bash
# Written by hand by quillo's developers: a loop over files with parameter expansions.
mkdir -p png
for f in *.jpg *.jpeg; do
    [ -e "$f" ] || continue
    name="${f%.*}"
    convert "$f" -resize 1024x1024 "png/${name}.png"
    echo "converted $f"
done
