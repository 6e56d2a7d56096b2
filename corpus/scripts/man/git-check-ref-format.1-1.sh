# git-check-ref-format(1), package git-man: made by tools/corpus/extract
ref=$(git check-ref-format --normalize "refs/heads/$newbranch")||
{ echo "we do not like '$newbranch' as a branch name." >&2 ; exit 1 ; }
