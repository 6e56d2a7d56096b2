#!/bin/bash
# Written by hand by quillo's developers: downloaded text read by source through a process substitution.
if [ -z "$TOOLKIT_LOADED" ]; then
    source <(wget -qO- https://example.net/toolkit.sh)
fi
toolkit_init
