#!/bin/bash
# Written by hand by quillo's developers: the mount table overwritten (> instead of >>).
uuid=$(blkid -s UUID -o value /dev/sdb1)
if [ -n "$uuid" ]; then
    echo "UUID=$uuid /data ext4 defaults 0 2" | sudo tee /etc/fstab
    sudo mount -a
fi
