# git-filter-branch(1), package git-man: made by tools/corpus/extract
git filter-branch --msg-filter '
        sed -e "/^git-svn-id:/d"
'
