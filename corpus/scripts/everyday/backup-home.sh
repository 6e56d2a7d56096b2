#!/bin/bash
# Written by hand by quillo's developers: a nightly backup as people write it.
set -euo pipefail

SRC="$HOME/Documents"
DEST="/media/usb/backup"
STAMP=$(date +%Y-%m-%d)

if [ ! -d "$DEST" ]; then
    echo "Backup disk not mounted" >&2
    exit 1
fi

tar -czf "$DEST/documents-$STAMP.tar.gz" -C "$HOME" Documents
find "$DEST" -name 'documents-*.tar.gz' -mtime +14 -delete
echo "Backup done: $DEST/documents-$STAMP.tar.gz"
