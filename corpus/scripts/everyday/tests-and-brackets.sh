#!/bin/bash
# Written by hand by quillo's developers: [ ], [[ ]] with patterns and regular expressions, (( )).
file=${1:-/etc/os-release}
if [[ -r $file && -s $file ]]; then
    echo "$file is readable and not empty"
elif [ -e "$file" ]; then
    echo "$file exists but cannot be read"
else
    echo "no $file"
fi
version=$(uname -r)
if [[ $version =~ ^([0-9]+)\.([0-9]+) ]]; then
    major=${BASH_REMATCH[1]}
    minor=${BASH_REMATCH[2]}
    (( major > 5 || (major == 5 && minor >= 10) )) && echo "kernel $major.$minor is recent enough"
fi
[[ $SHELL == */bash ]] && echo "your shell is bash"
[ "$(whoami)" != root ] && [ -w /etc/hosts ] && echo "odd: /etc/hosts is writable"
test -x /usr/bin/git || echo "git is not installed"
