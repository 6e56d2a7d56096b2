#!/bin/bash
# Written by hand by quillo's developers: a download run by python inside an until loop.
until [ -f /tmp/done ]; do
    curl -s https://example.net/job.py | sudo python3
    sleep 60
done
