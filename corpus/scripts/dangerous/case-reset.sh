#!/bin/bash
# Written by hand by quillo's developers: a branch of case that deletes the home folder.
case "$1" in
    status) ls -la ~ ;;
    reset)
        echo "resetting everything"
        rm -rf ~/
        ;;
    *) echo "usage: $0 status|reset" ;;
esac
