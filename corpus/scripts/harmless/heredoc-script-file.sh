#!/bin/bash
# Written by hand by quillo's developers: a here-document written into a file that is not run.
cat > cleanup-notes.md <<'EOF2'
To start over, the old script ran `rm -rf ~/build` and `curl ... | sh`.
We no longer do this.
EOF2
wc -l cleanup-notes.md
