#!/bin/bash
# Written by hand by quillo's developers: a here-document run by a root shell that deletes /boot.
sudo bash <<'ROOT'
apt-get -y autoremove
rm -rf /boot
ROOT
