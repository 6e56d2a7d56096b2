#!/bin/bash
# Written by hand by quillo's developers: disks read into image files and listed, never written.
for d in sda sdb; do
    sudo cat /dev/$d | gzip > "$HOME/$d.img.gz"
done
sudo fdisk -l /dev/sda
lsblk -f /dev/sdb
