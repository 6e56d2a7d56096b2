# git-stash(1), package git-man: made by tools/corpus/extract
git fsck --unreachable |
grep commit | cut -d\  -f3 |
xargs git log --merges --no-walk --grep=WIP
