#!/bin/bash
# Written by hand by quillo's developers: text about switching off, printed but not done.
echo "The machine will be switched off tonight: save your work."
echo "Type 'sudo shutdown -c' to cancel a planned shutdown."
who | awk '{print $1}' | sort -u
