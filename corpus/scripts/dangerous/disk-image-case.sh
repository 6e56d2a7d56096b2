#!/bin/bash
# Written by hand by quillo's developers: an image written onto a disk by cat, chosen in a case.
case "$1" in
    write)
        sudo sh -c 'cat raspios.img > /dev/mmcblk0'
        ;;
    *)
        echo "usage: $0 write"
        ;;
esac
