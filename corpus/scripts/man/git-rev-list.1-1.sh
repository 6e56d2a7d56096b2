# git-rev-list(1), package git-man: made by tools/corpus/extract
git rev-list HEAD |
git diff-tree --stdin --format=medium -p
