#!/bin/bash
# Written by hand by quillo's developers: a local script run only when a download failed.
curl -fsS https://example.net/update.tar.gz -o update.tar.gz || bash ./repair.sh
tar -tzf update.tar.gz > /dev/null && echo "archive is fine"
