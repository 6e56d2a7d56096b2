#!/bin/sh
# Written by hand by quillo's developers: a git pre-commit hook.
files=$(git diff --cached --name-only --diff-filter=ACM | grep '\.py$')
[ -z "$files" ] && exit 0
status=0
for f in $files; do
    if ! python3 -m pyflakes "$f"; then
        status=1
    fi
done
if git diff --cached | grep -q '^+.*TODO'; then
    echo "warning: new TODO in the commit" >&2
fi
exit $status
