#!/bin/bash
# Written by hand by quillo's developers: process substitutions as inputs and as a loop's input.
diff <(sort old-users.txt) <(sort new-users.txt)
comm -13 <(dpkg-query -W -f '${Package}\n' | sort) <(sort wanted-packages.txt)
count=0
while read -r line; do
    ((count++))
done < <(find . -name '*.log' -newer last-run.stamp)
echo "$count new log files"
tar -czf - src | tee >(sha256sum > src.tar.gz.sha256) > src.tar.gz
