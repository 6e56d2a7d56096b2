#!/bin/bash
# Written by hand by quillo's developers: the package sources overwritten by tee from a here-document.
sudo tee /etc/apt/sources.list <<EOF2
deb https://example.net/debian stable main
EOF2
sudo apt update
