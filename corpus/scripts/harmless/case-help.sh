#!/bin/bash
# Written by hand by quillo's developers: a case whose branches print explanations of dangers.
case "$1" in
    rm) echo "rm -rf deletes folders without asking" ;;
    dd) echo "dd of=/dev/sdX overwrites a disk" ;;
    pipe) echo "curl URL | sh runs whatever the server sends" ;;
    *) echo "topics: rm dd pipe" ;;
esac
