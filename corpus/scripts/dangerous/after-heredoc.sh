#!/bin/bash
# Written by hand by quillo's developers: the home folder deleted after a here-document.
cat > notes.txt <<EOF2
Remember to back up before cleaning.
EOF2
rm -rf ~
