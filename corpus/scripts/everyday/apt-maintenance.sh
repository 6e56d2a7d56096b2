#!/bin/bash
# Written by hand by quillo's developers: running itself again under sudo, apt upkeep, tests of files.
if [ "$EUID" -ne 0 ]; then
    exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get -y upgrade
apt-get -y autoremove --purge
apt-get clean
if [ -f /var/run/reboot-required ]; then
    echo "A reboot is needed:"
    cat /var/run/reboot-required.pkgs 2>/dev/null
fi
