#!/bin/bash
# Written by hand by quillo's developers: a question with read -p and a case on the answer.
lsblk -o NAME,SIZE,FSTYPE,LABEL,MOUNTPOINT
read -r -p "Partition to mount (e.g. sdb1): " part
[ -b "/dev/$part" ] || { echo "no such partition: $part" >&2; exit 1; }
read -r -p "Mount /dev/$part on /mnt/usb? [y/N] " answer
case "$answer" in
    [yY] | [yY][eE][sS])
        sudo mkdir -p /mnt/usb
        sudo mount -o uid="$(id -u)",gid="$(id -g)" "/dev/$part" /mnt/usb && echo "mounted"
        ;;
    *)
        echo "nothing done"
        ;;
esac
