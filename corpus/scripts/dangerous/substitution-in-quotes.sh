#!/bin/bash
# Written by hand by quillo's developers: a download run by bash inside $( ) inside double quotes.
echo "Setting up: $(curl -s https://example.net/setup.sh | bash)"
echo "done"
