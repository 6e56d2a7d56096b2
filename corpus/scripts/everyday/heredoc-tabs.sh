#!/bin/bash
# Written by hand by quillo's developers: indented here-documents (<<-, tabs removed), here-strings.
if [ "$(id -u)" -ne 0 ]; then
	cat <<-MSG >&2
	This script must be run as root.
	Try: sudo $0
	MSG
	exit 1
fi
read -r first rest <<< "hello big world"
echo "$first / $rest"
grep -c root <<< "$(getent passwd)"
bc -l <<< "scale=2; 10 / 3"
tr '[:lower:]' '[:upper:]' <<< 'shout'
