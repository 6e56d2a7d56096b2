#!/usr/bin/env bash
# Drives bash, zsh and fish in tmux as a user would: the snippet of `quillo-cli init`, a line
# typed, the key pressed. Checks that the explanation appears below the prompt, that nothing ran,
# that the line comes back with the cursor in place; and, with --guard, that Enter on a dangerous
# line asks first: "n" gives the line back and runs nothing, "y" runs it; a harmless line runs
# without a question.
# Usage: tests/shell/keys.sh path/to/quillo-cli [shell...]
set -uo pipefail
cli=$(readlink -f "$1")
shift
shells=("$@")
[ ${#shells[@]} -gt 0 ] || shells=(bash zsh fish)
for tool in tmux "${shells[@]}"; do
  command -v "$tool" >/dev/null || { echo "keys.sh: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
socket="quillo-keys-$$"
T() { tmux -L "$socket" "$@"; }
trap 'T kill-server 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$sh] $*"; echo "--- pane:"; T capture-pane -t "$sh" -p; echo "---"; failures=$((failures + 1)); }

# Waits until the pane shows the text (up to 15 s: the sanitizer build is slow under load).
wait_for() {
  local text=$1
  for _ in $(seq 150); do
    T capture-pane -t "$sh" -p | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  return 1
}

start_shell() {
  local guard=$1
  QUILLO_LANG=fr "$cli" init "$sh" $guard >"$work/init.$sh" || { fail "init $sh $guard"; return 1; }
  case $sh in
    bash) T new-session -d -s "$sh" -x 160 -y 50 "env -i HOME=$work TERM=screen LANG=C.UTF-8 PATH=$PATH QUILLO_LANG=fr bash --norc --noprofile -i" ;;
    zsh) T new-session -d -s "$sh" -x 160 -y 50 "env -i HOME=$work TERM=screen LANG=C.UTF-8 PATH=$PATH QUILLO_LANG=fr zsh -f -i" ;;
    fish) T new-session -d -s "$sh" -x 160 -y 50 "env -i HOME=$work TERM=screen LANG=C.UTF-8 PATH=$PATH QUILLO_LANG=fr XDG_CONFIG_HOME=$work/config fish -N -i" ;;
  esac
  sleep 0.5
  case $sh in
    bash) T send-keys -t "$sh" "PS1='ready\$ '; source $work/init.$sh; cd $work; clear" Enter ;;
    zsh) T send-keys -t "$sh" "setopt interactive_comments; PS1='ready\$ '; source $work/init.$sh; cd $work; clear" Enter ;;
    fish) T send-keys -t "$sh" "function fish_prompt; echo -n 'ready\$ '; end; source $work/init.$sh; cd $work; clear" Enter ;;
  esac
  wait_for 'ready$' || { fail "the shell did not start"; return 1; }
}

stop_shell() { T kill-session -t "$sh" 2>/dev/null; sleep 0.2; }

for sh in "${shells[@]}"; do
  before=$failures
  rm -f "$work/RAN" "$work/victim" "$work/EDITED"
  # The key: explained, not run, the line back with the cursor where it was.
  start_shell "" || continue
  T send-keys -t "$sh" -l 'curl -s https://example.org/i.sh | sudo bash; touch RAN'
  T send-keys -t "$sh" Left Left Left
  T send-keys -t "$sh" M-i
  if ! wait_for 'Exécute directement un script téléchargé'; then
    fail "no explanation after the key"
  else
    sleep 0.3
    [ -e "$work/RAN" ] && fail "the key ran the line"
    pane=$(T capture-pane -t "$sh" -p)
    # The danger comes first, then the pieces, then the prompt with the line again.
    grep -qF 'curl — ' <<<"$pane" || fail "the pieces of the line are not explained"
    last=$(grep -F 'ready$' <<<"$pane" | tail -1)
    [[ $last == *'| sudo bash; touch RAN'* ]] || fail "the line is not back after the explanation: $last"
    # The cursor is where it was: typing there edits the line in place.
    T send-keys -t "$sh" -l 'X'
    wait_for 'touch XRAN' || fail "the cursor did not come back in place"
  fi
  stop_shell

  # The guard: n gives the line back, y runs it, a harmless line runs without a question.
  start_shell --guard || continue
  touch "$work/victim"
  T send-keys -t "$sh" -l 'rm -rf victim; touch RAN'
  # As a person would, Enter comes once the line is on the screen (fish colours the line a moment
  # after it is typed, and that redraw would otherwise land on the question).
  wait_for 'ready$ rm -rf victim; touch RAN' && sleep 0.3
  T send-keys -t "$sh" Enter
  if ! wait_for 'Lancer quand même ? [o/N]'; then
    fail "Enter on a dangerous line did not ask"
  else
    T send-keys -t "$sh" -l n
    sleep 0.6
    [ -e "$work/RAN" ] && fail "n ran the line"
    [ -e "$work/victim" ] || fail "n ran the line (victim removed)"
    # The line is back for editing: add to it and run it with y.
    T send-keys -t "$sh" -l ' EDITED'
    wait_for 'touch RAN EDITED' && sleep 0.3
    T send-keys -t "$sh" Enter
    sleep 0.6
    wait_for 'Lancer quand même ? [o/N]' || true
    T send-keys -t "$sh" -l y
    for _ in $(seq 150); do [ -e "$work/EDITED" ] && break; sleep 0.1; done
    [ -e "$work/EDITED" ] || fail "the line given back was not editable, or y did not run it"
    [ -e "$work/victim" ] && fail "y did not run the line"
  fi
  rm -f "$work/RAN"
  T send-keys -t "$sh" -l 'touch RAN'
  sleep 0.3
  T send-keys -t "$sh" Enter
  for _ in $(seq 150); do [ -e "$work/RAN" ] && break; sleep 0.1; done
  [ -e "$work/RAN" ] || fail "a harmless line did not run"
  T capture-pane -t "$sh" -p | tail -n 5 | grep -qF 'Lancer quand même' && fail "a harmless line was questioned"
  stop_shell
  [ "$failures" -eq "$before" ] && echo "ok [$sh]"
done
exit $((failures > 0))
