#!/bin/bash
# Written by hand by quillo's developers: eval and source of local tools' output, not of a download.
eval "$(ssh-agent -s)"
eval "$(dircolors -b)"
source <(kubectl completion bash)
if [ -f ~/.bash_aliases ]; then
    . ~/.bash_aliases
fi
