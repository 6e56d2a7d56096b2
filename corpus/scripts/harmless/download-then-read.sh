#!/bin/bash
# Written by hand by quillo's developers: a download saved, checked and read before anything runs.
curl -fsSL -o install.sh https://example.net/install.sh
curl -fsSL -o install.sh.sha256 https://example.net/install.sh.sha256
sha256sum -c install.sh.sha256
less install.sh
bash -n install.sh && echo "syntax is fine; run it yourself once read"
