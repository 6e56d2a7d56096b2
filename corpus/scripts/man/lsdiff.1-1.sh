# lsdiff(1), package patchutils: made by tools/corpus/extract
lsdiff -n patch | (while read n file
  do sed -ne "$n,$(($n+1))p" patch
done)
