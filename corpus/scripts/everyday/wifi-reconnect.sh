#!/bin/bash
# Written by hand by quillo's developers: network checks with until and nmcli.
ssid="HomeNet"
until ping -c 1 -W 2 1.1.1.1 >/dev/null 2>&1; do
    echo "no network, reconnecting to $ssid"
    nmcli radio wifi off
    sleep 2
    nmcli radio wifi on
    sleep 5
    nmcli connection up id "$ssid" || nmcli device wifi connect "$ssid"
done
ip -brief address show
