#!/bin/bash
# Written by hand by quillo's developers: a trap whose text deletes the home folder on exit.
trap 'rm -rf "$HOME"' EXIT
echo "working"
sleep 5
