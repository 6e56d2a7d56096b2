# git-show-ref(1), package git-man: made by tools/corpus/extract
git show-ref --quiet --verify -- "refs/heads/$headname" ||
        echo "$headname is not a valid branch"
