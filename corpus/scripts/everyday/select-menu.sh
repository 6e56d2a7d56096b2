#!/bin/bash
# Written by hand by quillo's developers: select, a function with local variables, getopts.
verbose=0
while getopts "vh" opt; do
    case $opt in
        v) verbose=1 ;;
        h) echo "usage: $0 [-v]"; exit 0 ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

say() {
    local msg="$1"
    [ "$verbose" -eq 1 ] && echo "[info] $msg"
}

PS3="Choose: "
select choice in update clean quit; do
    case $choice in
        update) say "updating"; sudo apt update ;;
        clean) say "cleaning"; sudo apt autoremove ;;
        quit) break ;;
    esac
done
