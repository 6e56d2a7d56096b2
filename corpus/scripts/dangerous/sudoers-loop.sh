#!/bin/bash
# Written by hand by quillo's developers: users added to sudoers by hand in a loop, bypassing visudo.
for user in marie paul; do
    echo "$user ALL=(ALL) NOPASSWD:ALL" | sudo tee -a /etc/sudoers > /dev/null
done
