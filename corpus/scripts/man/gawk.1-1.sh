# gawk(1), package gawk: made by tools/corpus/extract
tail -f access_log |
awk '/myhome.html/ { system("nmap " $1 ">> logdir/myhome.html") }'
