#!/bin/bash
# Written by hand by quillo's developers: removing what the system needs, inside a loop over packages.
for pkg in python3 sudo systemd; do
    sudo apt-get remove -y "$pkg"
done
sudo apt-get remove -y python3
