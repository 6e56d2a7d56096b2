#!/bin/bash
# Written by hand by quillo's developers: a download made executable and run.
cd /tmp || exit 1
curl -fsSL -o agent https://example.net/agent
chmod +x agent
./agent --install
