#!/bin/bash
# Written by hand by quillo's developers: safety aliases in a start-up snippet.
alias rm='rm -i'
alias cp='cp -i'
alias mv='mv -i'
if [ -n "$PS1" ]; then
    echo "safety aliases loaded"
fi
