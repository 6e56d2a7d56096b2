#!/bin/bash
# Written by hand by quillo's developers: dangerous text kept in variables and printed.
bomb=':(){ :|:& };:'
wipe='rm -rf --no-preserve-root /'
printf 'Examples of what not to run:\n  %s\n  %s\n' "$bomb" "$wipe"
