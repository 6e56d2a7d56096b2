#!/bin/bash
# Written by hand by quillo's developers: the simulated forms of dangerous commands.
rsync -av --delete --dry-run ~/Documents/ /media/usb/docs/
apt-get --simulate remove sudo
sudo ufw --dry-run disable
git clean -n -d
