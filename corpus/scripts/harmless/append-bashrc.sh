#!/bin/bash
# Written by hand by quillo's developers: lines added to the start-up file with >> in a loop.
for dir in "$HOME/bin" "$HOME/.local/bin"; do
    if [ -d "$dir" ] && ! grep -qF "$dir" ~/.bashrc; then
        echo "export PATH=\"$dir:\$PATH\"" >> ~/.bashrc
    fi
done
echo 'alias ll="ls -alF"' | tee -a ~/.bash_aliases > /dev/null
