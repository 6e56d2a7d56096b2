#!/bin/bash
# Written by hand by quillo's developers: system files copied away and read, never written.
stamp=$(date +%F)
sudo cp /etc/fstab "/root/fstab.$stamp"
sudo cp /etc/sudoers "$HOME/sudoers.$stamp"
sudo cat /etc/shadow | wc -l
diff /etc/hosts /etc/hosts.orig
