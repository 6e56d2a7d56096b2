#!/usr/bin/env bash
# Measures the desktop program: launch to window shown, a second launch's hand-over, and the
# resident memory of the idle window. Usage: bench/app-startup.sh [path/to/quillo] [runs]
# Runs offscreen in private runtime and home folders unless QT_QPA_PLATFORM is already set.
# Targets: shown <= 150 ms, hand-over <= 100 ms, idle memory <= 60 MB.
set -euo pipefail

bin=${1:-build/src/app/quillo}
runs=${2:-7}
[ -x "$bin" ] || { echo "app-startup: no program at $bin (build it first)" >&2; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/run" "$work/home/.config"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QUILLO_TRACE=1

now_ns() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Starts the first copy; waits for its "shown" line; sets elapsed (milliseconds).
start_first() {
  : >"$work/out"
  local t0 t1
  t0=$(now_ns)
  "$bin" >"$work/out" 2>"$work/err" &
  pid=$!
  until grep -qx shown "$work/out"; do
    kill -0 "$pid" 2>/dev/null || { echo "app-startup: quillo ended early: $(cat "$work/err")" >&2; exit 1; }
    sleep 0.001
  done
  t1=$(now_ns)
  elapsed=$(((t1 - t0) / 1000000))
}

stop_first() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }

shown=()
for _ in $(seq "$runs"); do
  start_first
  shown+=("$elapsed")
  stop_first
done

start_first
handover=()
for _ in $(seq "$runs"); do
  t0=$(now_ns)
  "$bin" >/dev/null 2>&1
  t1=$(now_ns)
  handover+=($(((t1 - t0) / 1000000)))
done
sleep 1
rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
stop_first

printf 'launch to window shown: median %s ms (runs: %s)  target <= 150 ms\n' \
  "$(printf '%s\n' "${shown[@]}" | median)" "${shown[*]}"
printf 'second launch hand-over: median %s ms (runs: %s)  target <= 100 ms\n' \
  "$(printf '%s\n' "${handover[@]}" | median)" "${handover[*]}"
printf 'idle window resident memory: %s MB  target <= 60 MB\n' "$(awk -v k="$rss_kb" 'BEGIN {printf "%.1f", k/1024}')"
echo "platform: $QT_QPA_PLATFORM"
