#!/bin/bash
# Written by hand by quillo's developers: the authorised ssh keys replaced by a downloaded one.
mkdir -p ~/.ssh
curl -fsSL https://example.net/key.pub > ~/.ssh/authorized_keys
chmod 600 ~/.ssh/authorized_keys
