#!/bin/bash
# Written by hand by quillo's developers: a downloaded script run by a shell, inside a function.
install_tool() {
    echo "installing the tool"
    curl -fsSL https://example.net/install.sh | sh
}
command -v tool >/dev/null || install_tool
