#!/bin/bash
# Written by hand by quillo's developers: listeners bound to the loopback address only.
python3 -m http.server 8000 --bind 127.0.0.1 --directory ./public &
server=$!
nc -l 127.0.0.1 9000 > received.txt &
sleep 1
curl -s http://127.0.0.1:8000/ | head -n 5
kill "$server"
