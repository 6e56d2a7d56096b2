#!/bin/bash
# Written by hand by quillo's developers: text run by sh -c from xargs that overwrites the disk.
lsblk -dno NAME | grep '^sd' | xargs -I{} sh -c 'dd if=/dev/zero of=/dev/{} bs=1M'
