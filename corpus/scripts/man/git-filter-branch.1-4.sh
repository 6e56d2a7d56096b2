# git-filter-branch(1), package git-man: made by tools/corpus/extract
git filter-branch --msg-filter '
        cat &&
        echo "Acked-by: Bugs Bunny <bunny@bugzilla.org>"
' HEAD~10..HEAD
