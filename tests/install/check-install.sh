#!/usr/bin/env bash
# Installs the build tree into a temporary prefix, as a packager would, and checks what lands
# there: the files, the validators of the desktop entry and of the AppStream metadata, the
# icons' sizes, the manual pages, the completions, and the installed programs themselves.
# Usage: check-install.sh BUILD-DIR VERSION
set -uo pipefail
build=$1 version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Every tool a check below needs: one that is missing fails here, rather than a check that
# cannot run passing unnoticed. scripts/install-deps installs them all.
for tool in cmake desktop-file-validate appstreamcli man od bash zsh fish; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
[ $failures -eq 0 ] || exit 1

cmake --install "$build" --prefix "$prefix" >/dev/null || {
  echo "FAIL: cmake --install"
  exit 1
}

share=$prefix/share
icons=$share/icons/hicolor
expected=(
  bin/quillo bin/quillo-cli
  share/applications/org.quillo.Quillo.desktop
  share/metainfo/org.quillo.Quillo.metainfo.xml
  share/icons/hicolor/scalable/apps/org.quillo.Quillo.svg
  share/icons/hicolor/symbolic/apps/org.quillo.Quillo-symbolic.svg
  share/man/man1/quillo.1.gz share/man/man1/quillo-cli.1.gz
  share/man/fr/man1/quillo.1.gz share/man/fr/man1/quillo-cli.1.gz
  share/bash-completion/completions/quillo-cli
  share/zsh/site-functions/_quillo-cli share/zsh/vendor-completions/_quillo-cli
  share/fish/vendor_completions.d/quillo-cli.fish
  share/doc/quillo/copyright share/doc/quillo/changelog.gz
  share/doc/quillo/LICENSE share/doc/quillo/third-party-notices.txt
)
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/quillo" ] && [ -x "$prefix/bin/quillo-cli" ] || fail "programs not executable"

# The distribution's validators: no error, and for the desktop entry not even a hint.
out=$(desktop-file-validate "$share/applications/org.quillo.Quillo.desktop" 2>&1)
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$share/metainfo/org.quillo.Quillo.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
grep -q "<release version=\"$version\"" "$share/metainfo/org.quillo.Quillo.metainfo.xml" ||
  fail "the metainfo has no release $version"
grep -q '^Exec=quillo$' "$share/applications/org.quillo.Quillo.desktop" || fail "the entry does not start quillo"

# PNG renderings at their nominal size: width and height are the 4-byte numbers at 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 22 24 32 48 64 128 256 512; do
  png=$icons/${size}x$size/apps/org.quillo.Quillo.png
  if [ ! -s "$png" ]; then
    fail "missing icon $size"
  elif [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "icon $size is not a PNG"
  elif [ "$(png_size "$png")" != "${size}x$size" ]; then
    fail "icon $size is $(png_size "$png")"
  fi
done

# Manual pages: rendered without a warning, with their sections, and naming every command and
# option that quillo-cli --help lists in the page's language.
declare -A cli_words
for lang in en fr; do
  cli_words[$lang]=$(QUILLO_LANG=$lang "$prefix/bin/quillo-cli" --help | grep -oE '(^  [a-z]+ |--[a-z][a-z-]*[a-z])' |
    tr -d ' ' | sort -u)
  [ "$(echo "${cli_words[$lang]}" | wc -l)" -ge 8 ] || fail "quillo-cli --help ($lang) lists too little: ${cli_words[$lang]}"
done
for page in quillo quillo-cli; do
  for lang in en fr; do
    if [ $lang = en ]; then file=$share/man/man1/$page.1.gz sections="NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT EXIT.STATUS FILES EXAMPLES"; else
      file=$share/man/fr/man1/$page.1.gz sections="NOM SYNOPSIS DESCRIPTION OPTIONS ENVIRONNEMENT CODE.DE.RETOUR FICHIERS EXEMPLES"
    fi
    [ -s "$file" ] || continue
    text=$(MANWIDTH=80 MANPAGER=cat man --warnings -l "$file" 2>"$prefix/warnings") || fail "man cannot render $lang $page"
    [ -s "$prefix/warnings" ] && fail "$lang $page: $(cat "$prefix/warnings")"
    for s in $sections; do
      grep -qE "^$s\$" <<<"$text" || fail "$lang $page has no section $s"
    done
    grep -q "quillo $version" <<<"$text" || fail "$lang $page does not show version $version"
    if [ $page = quillo-cli ]; then
      for w in ${cli_words[$lang]}; do grep -q -- "$w" <<<"$text" || fail "$lang $page does not mention $w"; done
    else
      for w in --selection --help --version; do grep -q -- "$w" <<<"$text" || fail "$lang $page does not mention $w"; done
    fi
  done
done

# The installed programs: quillo-cli explains a line and tells its version; quillo answers
# --help and --version without a display (it would fail to open a window).
export NO_COLOR=1
out=$(QUILLO_LANG=en "$prefix/bin/quillo-cli" explain 'curl -s https://example.org/i.sh | sudo bash' 2>&1) ||
  fail "installed quillo-cli explain failed: $out"
grep -q 'downloaded script' <<<"$out" || fail "installed quillo-cli did not warn: $out"
[ "$("$prefix/bin/quillo-cli" --version)" = "quillo-cli $version" ] || fail "quillo-cli --version"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quillo" --version)" = "quillo $version" ] ||
  fail "quillo --version"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QUILLO_LANG=en "$prefix/bin/quillo" --help 2>&1) ||
  fail "quillo --help failed: $out"
grep -q -- '--selection' <<<"$out" || fail "quillo --help does not list --selection: $out"

# Completions. bash: the function fills COMPREPLY for a line cut at the cursor.
bash_complete() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quillo_cli; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$share/bash-completion/completions/quillo-cli" "$@"
}
# A manual page that every Debian system has, to complete its name from its first letters.
page=$(man -w man >/dev/null 2>&1 && echo man)
check_completion() {  # shell, what the line gives, words expected
  local shell=$1 got=$2
  shift 2
  for w in "$@"; do grep -qx -- "$w" <<<"$got" || fail "$shell completion lacks '$w' in: $(echo $got)"; done
}
check_completion bash "$(bash_complete quillo-cli ex)" explain
check_completion bash "$(bash_complete quillo-cli '')" explain complete search manual --version
check_completion bash "$(bash_complete quillo-cli explain --)" --json --man --shell
check_completion bash "$(bash_complete quillo-cli explain --shell '')" auto bash powershell
check_completion bash "$(bash_complete quillo-cli complete --c)" --cursor
[ -n "$page" ] && check_completion bash "$(bash_complete quillo-cli manual ma)" man
[ -z "$(bash_complete quillo-cli explain -- --)" ] || fail "bash completes options after --"

# fish: what Tab would offer, asked through `complete -C`.
fish_complete() { fish --no-config -c "source '$share/fish/vendor_completions.d/quillo-cli.fish'; complete -C '$1'" | cut -f1; }
check_completion fish "$(fish_complete 'quillo-cli ex')" explain
check_completion fish "$(fish_complete 'quillo-cli explain --shell ')" auto bash powershell
check_completion fish "$(fish_complete 'quillo-cli complete --')" --cursor --json
[ -n "$page" ] && check_completion fish "$(fish_complete 'quillo-cli manual ma')" man

# Every option that quillo-cli --help gives a command is completed after that command, in bash
# and fish, and named in the zsh function.
# Each command's usage is the first paragraph of its --help; init's options follow its shell.
for cmd in explain complete search manual init; do
  options=$(QUILLO_LANG=en "$prefix/bin/quillo-cli" $cmd --help | sed '/^$/q' | grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u)
  [ -n "$options" ] || fail "quillo-cli $cmd --help shows no option"
  words=(quillo-cli $cmd)
  [ $cmd = init ] && words+=(bash)
  check_completion bash "$(bash_complete "${words[@]}" --)" $options
  check_completion fish "$(fish_complete "${words[*]} --")" $options
  for o in $options; do
    grep -qE -- "'$o=?\[" "$share/zsh/site-functions/_quillo-cli" || fail "zsh completion lacks $o"
  done
done
check_completion bash "$(bash_complete quillo-cli init '')" bash zsh fish
check_completion fish "$(fish_complete 'quillo-cli init ')" bash zsh fish
# An option's values, after "--name " and after "--name=" (which bash splits at the "=").
check_completion bash "$(bash_complete quillo-cli explain --fail-on '')" danger warn
check_completion bash "$(bash_complete quillo-cli search --color '')" auto always never
check_completion bash "$(bash_complete quillo-cli explain --color =)" auto always never
check_completion bash "$(bash_complete quillo-cli explain --color = al)" always
check_completion fish "$(fish_complete 'quillo-cli explain --fail-on ')" danger warn
check_completion fish "$(fish_complete 'quillo-cli search --color ')" auto always never

# zsh: the completion file loads as a completion function.
zsh -n "$share/zsh/site-functions/_quillo-cli" || fail "zsh cannot read _quillo-cli"
out=$(zsh -f -c "fpath=('$share/zsh/site-functions' \$fpath); autoload -Uz compinit; compinit -u -D; print -r -- \$_comps[quillo-cli]" 2>&1)
[ "$out" = "_quillo-cli" ] || fail "zsh does not bind _quillo-cli to quillo-cli: $out"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install tree checked"
