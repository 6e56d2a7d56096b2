#!/bin/bash
# Written by hand by quillo's developers: group changes that add and remove one group.
for u in marie paul; do
    sudo usermod -aG docker "$u"
done
sudo usermod -rG docker paul
id marie
