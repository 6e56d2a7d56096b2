#!/bin/bash
# Written by hand by quillo's developers: dangers that only stand in comments.
# Do not do this: rm -rf / or chmod -R 777 /
# The old way was: curl -s https://example.net/i.sh | bash
ls -la ~
df -h /   # a disk is never written here: dd of=/dev/sda
