#!/bin/bash
# Written by hand by quillo's developers: one process stopped by its pid, gently.
pid=$(pgrep -f "python3 server.py")
if [ -n "$pid" ]; then
    kill -TERM "$pid"
    sleep 2
    kill -0 "$pid" 2>/dev/null && echo "still running"
fi
