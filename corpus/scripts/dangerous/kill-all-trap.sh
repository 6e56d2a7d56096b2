#!/bin/bash
# Written by hand by quillo's developers: every process of the user killed from a clean-up function.
cleanup() {
    echo "stopping"
    kill -9 -1
}
trap cleanup INT
./long-job
