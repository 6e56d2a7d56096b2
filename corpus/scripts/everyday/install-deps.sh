#!/bin/sh
# Written by hand by quillo's developers: what a project's install script looks like.
set -e
if ! command -v git >/dev/null 2>&1; then
    sudo apt-get update
    sudo apt-get install -y git
fi
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
$SUDO apt-get install -y --no-install-recommends curl ca-certificates build-essential
curl -fsSL https://example.net/key.gpg | $SUDO gpg --dearmor -o /usr/share/keyrings/example.gpg
echo "deb [signed-by=/usr/share/keyrings/example.gpg] https://example.net/apt stable main" | \
    $SUDO tee /etc/apt/sources.list.d/example.list > /dev/null
$SUDO apt-get update
