#!/bin/bash
# Written by hand by quillo's developers: a start-up file overwritten (> instead of >>) in a loop.
for dir in "$HOME/bin" "$HOME/.local/bin"; do
    if [ -d "$dir" ]; then
        echo "export PATH=\"$dir:\$PATH\"" > ~/.bashrc
    fi
done
