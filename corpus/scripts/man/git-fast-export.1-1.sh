# git-fast-export(1), package git-man: made by tools/corpus/extract
git fast-export master~5..master |
        sed "s|refs/heads/master|refs/heads/other|" |
        git fast-import
