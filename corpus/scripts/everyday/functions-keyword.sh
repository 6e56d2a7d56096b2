#!/bin/bash
# Written by hand by quillo's developers: the function keyword, recursion, a result by echo.
function fact {
    local n=$1
    if (( n <= 1 )); then
        echo 1
    else
        echo $(( n * $(fact $((n - 1))) ))
    fi
}
function log_msg() {
    printf '[%s] %s\n' "$(date +%T)" "$*" >> "${LOGFILE:-/tmp/script.log}"
}
log_msg "start"
echo "10! = $(fact 10)"
declare -f fact
type log_msg
unset -f fact
log_msg "end"
