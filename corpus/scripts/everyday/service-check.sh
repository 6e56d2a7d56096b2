#!/bin/bash
# Written by hand by quillo's developers: case, functions and a here-document.
usage() {
    cat <<EOT
Usage: $0 start|stop|status SERVICE
EOT
}

[ $# -eq 2 ] || { usage; exit 2; }

case "$1" in
    start|stop)
        sudo systemctl "$1" "$2"
        ;;
    status)
        systemctl is-active --quiet "$2" && echo "$2 is running" || echo "$2 is stopped"
        ;;
    *)
        usage
        exit 2
        ;;
esac
