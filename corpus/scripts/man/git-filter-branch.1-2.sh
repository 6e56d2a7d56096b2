# git-filter-branch(1), package git-man: made by tools/corpus/extract
{
        shift;
        while [ -n "$1" ];
        do
                shift;
                map "$1";
                shift;
        done;
}
