#!/bin/bash
# Written by hand by quillo's developers: permissions changed in one's own project folder.
chmod -R u+rwX,go-w ~/projects/site
find ~/projects/site -type f -name '*.sh' -exec chmod 755 {} +
chmod 600 ~/.ssh/id_ed25519
