#!/bin/bash
# Written by hand by quillo's developers: a loop over the arguments with case and shift.
name=world
count=1
dry_run=false
while [ $# -gt 0 ]; do
    case "$1" in
        -n|--name) name="$2"; shift ;;
        --name=*) name="${1#*=}" ;;
        -c|--count) count="$2"; shift ;;
        --dry-run) dry_run=true ;;
        -h|--help)
            echo "usage: ${0##*/} [-n NAME] [-c COUNT] [--dry-run]"
            exit 0
            ;;
        --) shift; break ;;
        -*) echo "unknown option: $1" >&2; exit 2 ;;
        *) break ;;
    esac
    shift
done
if $dry_run; then
    echo "would greet $name $count times"
    exit 0
fi
for ((i = 0; i < count; i++)); do
    echo "Hello, $name"
done
