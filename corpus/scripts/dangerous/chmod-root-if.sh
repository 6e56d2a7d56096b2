#!/bin/bash
# Written by hand by quillo's developers: permissions of the whole system changed inside an if.
read -r -p "Fix permissions? [y/N] " answer
if [ "$answer" = y ]; then
    sudo chmod -R 777 /
fi
