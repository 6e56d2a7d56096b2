#!/bin/bash
# Written by hand by quillo's developers: git in a pipeline and a loop over branches.
git fetch --prune
git branch --merged main | grep -v -E '^\*|main$' | while read -r branch; do
    echo "deleting $branch"
    git branch -d "$branch"
done
for remote in $(git remote); do
    git remote prune "$remote"
done
