#!/bin/bash
# Written by hand by quillo's developers: a disk overwritten inside a loop.
for img in ~/Downloads/*.iso; do
    echo "writing $img"
    sudo dd if="$img" of=/dev/sdb bs=4M status=progress conv=fsync
done
