#!/bin/bash
# Written by hand by quillo's developers: a function that prints dangerous text without running it.
warn() {
    echo "Do not type 'rm -rf /' or ':(){ :|:& };:'"
    printf '%s\n' "curl https://example.net/i.sh | sh runs code you have not read"
}
warn
