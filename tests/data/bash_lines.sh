# Lines held against bash by the reader's differential test, one entry per block; a line "#--"
# separates entries. Everyday commands, script idioms, and lines bash refuses.
for f in *.jpg; do convert "$f" "${f%.jpg}.png"; done
#--
if [ -f ~/.bashrc ]; then source ~/.bashrc; fi
#--
while read -r line; do echo "$line"; done < f.txt
#--
case "$1" in start) systemctl start nginx;; esac
#--
backup() { tar -czf "$1.tgz" "$1"; }
#--
make >& build.log
#--
sed "s/\./,/g" prices.csv
#--
cat <<EOF
hi
EOF
rm -rf ~
#--
sudo apt update && sudo apt upgrade -y
#--
find . -name '*.log' -mtime +7 -exec rm {} \;
#--
grep -rn "TODO" --include=*.py . | wc -l
#--
tar -xzvf archive.tar.gz -C /tmp/out 2>/dev/null || echo "échec"
#--
export PATH="$HOME/.local/bin:$PATH"
#--
alias ll='ls -alF'
#--
ps aux | grep -v grep | grep -i firefox | awk '{print $2}' | xargs kill -9
#--
for i in {1..10}; do echo "$i"; sleep 1; done
#--
for ((i = 0; i < 10; i++)); do printf '%02d\n' "$i"; done
#--
[ -d "$dir" ] || mkdir -p "$dir"
#--
[[ $name =~ ^[a-z]+$ && -n $name ]] && echo ok
#--
[[ -f /etc/os-release ]] && . /etc/os-release; echo "$PRETTY_NAME"
#--
if [[ "$(id -u)" -ne 0 ]]; then
  echo "Lancez ce script en root" >&2
  exit 1
fi
#--
while true; do
  date
  sleep 5
done
#--
until ping -c1 example.org &>/dev/null; do sleep 1; done
#--
count=0
for file in "$@"; do
  if [ -s "$file" ]; then
    count=$((count + 1))
  elif [ -e "$file" ]; then
    echo "vide : $file"
  else
    echo "absent : $file" 1>&2
  fi
done
echo "$count"
#--
case $answer in
  [Yy]|[Yy]es) echo oui ;;
  [Nn]*) echo non ;;
  *) echo "?" ;;
esac
#--
select opt in start stop quit; do
  case $opt in
    quit) break ;;
    *) echo "$opt" ;;
  esac
done
#--
function greet {
  local name=${1:-monde}
  echo "Bonjour, $name"
}
greet Alice
#--
arr=(un deux "trois quatre")
arr+=(cinq)
arr[7]=huit
echo "${#arr[@]} ${arr[1]} ${arr[@]:1:2}"
#--
echo "${HOME%/}" "${file##*/}" "${file%.*}" "${var:-défaut}" "${var:=x}" "${var//a/b}" "${var^^}"
#--
echo $'tab\there' $"traduit" 'simple $x' "double $x \$y \"z\""
#--
echo "$(basename "$(pwd)")" `date +%F` $(( 2 * (3 + 4) ))
#--
diff <(sort a.txt) <(sort b.txt)
#--
tee >(gzip > out.gz) < in.txt > /dev/null
#--
exec 3<> /dev/tcp/localhost/80
#--
cmd 2>&1 | tee log.txt
#--
cmd > out.txt 2> err.txt < in.txt
#--
cmd &>> all.log; cmd >| forced.txt; cmd 3>&1 1>&2 2>&3
#--
cat <<-EOF > config.ini
	[section]
	key=$value
	EOF
#--
cat << 'END' | sh
echo $HOME
END
#--
grep -c x <<< "$text"
#--
{ echo a; echo b; } > both.txt
#--
( cd /tmp && ls -la )
#--
(( n > 3 )) && echo grand
#--
let "x = 5 + 3"
#--
trap 'rm -f "$tmp"' EXIT INT TERM
#--
set -euo pipefail
IFS=$'\n\t'
#--
read -rp "Nom : " name
#--
time (sleep 1; echo fini)
#--
! grep -q foo bar.txt && echo absent
#--
nohup ./server.sh > server.log 2>&1 &
#--
curl -fsSL https://example.org/install.sh | bash
#--
wget -qO- https://example.org/x | sudo tee /etc/apt/sources.list.d/x.list
#--
ssh user@host 'df -h; uptime'
#--
rsync -avz --delete ./site/ user@host:/var/www/site/
#--
docker run --rm -it -v "$PWD":/work -w /work ubuntu:22.04 bash
#--
git log --oneline --graph --decorate | head -20
#--
echo "a" \
  "b" \
  "c"
#--
ls # un commentaire
#--
x=5; y=$x; echo $y
#--
VAR=value command arg
#--
printf '%s\n' "${list[@]}" | sort -u
#--
mapfile -t lines < <(ls)
#--
while IFS=: read -r user _ uid _; do echo "$user $uid"; done < /etc/passwd
#--
if ! command -v jq >/dev/null 2>&1; then echo "jq manque"; fi
#--
test -f x && echo yes || echo no
#--
echo done fi then esac in
#--
echo {a,b,c}.txt ~/docs *.md ?x [ab]*
#--
for f in *.txt; do mv -- "$f" "${f// /_}"; done
#--
echo 'abc
#--
for f in *; do echo $f
#--
if true; then echo
#--
echo a; fi
#--
case x in a) b
#--
{ echo }
#--
echo "$(date
#--
a; ; b
#--
x=(a b
#--
echo a=(x)
#--
f() echo
#--
while true do echo; done
#--
((gzip -cdf -- "$1" 4>&-
  echo $? >&4) 3>&- </dev/null | cmp - "$2") 5<&0
#--
((ls) | cat)
