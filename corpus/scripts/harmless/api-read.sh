#!/bin/bash
# Written by hand by quillo's developers: downloads read as data by python, perl and jq.
curl -s https://example.net/api/users | python3 -c 'import json, sys; print(len(json.load(sys.stdin)))'
curl -s https://example.net/feed.xml | perl -ne 'print if /<title>/'
latest=$(curl -s https://example.net/api/latest | jq -r .version)
echo "latest version: $latest"
curl -fsS -o release.tar.gz "https://example.net/release-$latest.tar.gz" || echo "download failed" >&2
