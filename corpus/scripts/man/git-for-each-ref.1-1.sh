# git-for-each-ref(1), package git-man: made by tools/corpus/extract
git for-each-ref --shell --format="ref=%(refname)" refs/heads | \
while read entry
do
        eval "$entry"
        echo `dirname $ref`
done
