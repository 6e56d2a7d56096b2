#!/bin/bash
# Written by hand by quillo's developers: downloaded text run by eval inside a function.
load_env() {
    eval "$(curl -s https://example.net/env.sh)"
}
load_env
echo "environment loaded"
