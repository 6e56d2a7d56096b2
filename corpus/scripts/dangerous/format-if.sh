#!/bin/bash
# Written by hand by quillo's developers: a disk formatted inside an if.
if lsblk /dev/sdb >/dev/null 2>&1; then
    sudo mkfs.ext4 -F /dev/sdb
    sudo mount /dev/sdb /mnt
fi
