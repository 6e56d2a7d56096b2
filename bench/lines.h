/*
 * Builds shell text from fixed tables, with no random choice and no file read, so every run
 * measures the same bytes. The functions return a new string at each call, which is why callers
 * fetch it before their timed loop. Everything is inline, so several source files can include the
 * header.
 */
#pragma once
// Realistic command lines of different lengths, shared by the benchmarks.
#include <string>

namespace quillo::bench {

inline const std::string kOneLiner = "sudo rm -rf ./build && tar -czvf backup.tar.gz ~/Documents 2>/dev/null";

inline std::string pipeline20() {
  std::string s = "cat /var/log/syslog";
  const char* steps[] = {"grep -i error",     "grep -v debug",  "cut -d' ' -f5-",   "sort",          "uniq -c",
                         "sort -rn",          "head -50",       "tr a-z A-Z",       "sed 's/X/Y/g'", "awk '{print $2}'",
                         "grep -E '^[0-9]+'", "xargs -n1 echo", "tee /tmp/out.txt", "wc -l",         "cat",
                         "sort -u",           "head -n 5",      "grep -w x",        "tail -n 3"};
  // The opening cat and these 19 steps make 20 commands joined by 19 pipes.
  for (const char* step : steps) {
    s += " | ";
    s += step;
  }
  return s;
}

/// A shell script of whole lines, at most `length` bytes long (and as close to it as whole lines
/// allow), its lines repeated in turn.
inline std::string script(std::size_t length) {
  std::string s;
  const char* lines[] = {
      "#!/bin/bash",
      "set -euo pipefail",
      "BACKUP_DIR=\"$HOME/backups/$(date +%F)\"",
      "mkdir -p \"$BACKUP_DIR\"",
      "if [ -d ~/projets ]; then tar -czf \"$BACKUP_DIR/projets.tar.gz\" ~/projets; fi",
      "find ~/Téléchargements -name '*.tmp' -mtime +30 -delete",
      "du -sh ~/* 2>/dev/null | sort -h | tail -n 10 > \"$BACKUP_DIR/sizes.txt\"",
      "ps aux --sort=-%mem | head -n 15 >> \"$BACKUP_DIR/procs.txt\"",
      "grep -rn --include='*.log' 'ERROR' /var/log/ | cut -c1-200 > /tmp/errors.txt || true",
      "chmod 600 \"$BACKUP_DIR\"/*.txt",
      "cp -av ~/.bashrc ~/.profile \"$BACKUP_DIR/\"",
      "kill -HUP $(pgrep -f myservice) 2>/dev/null || echo 'service absent'",
      "ls -la \"$BACKUP_DIR\" | grep -v total",
      "curl -fsSL https://example.org/status -o /tmp/status.json && cat /tmp/status.json",
      "mv /tmp/errors.txt \"$BACKUP_DIR/errors-$(hostname).txt\"",
  };
  // Size is checked only between rounds of the whole table, so the text usually overshoots and is
  // cut below.
  while (s.size() < length) {
    for (const char* line : lines) {
      s += line;
      s += '\n';
    }
  }
  // Cuts just after the last newline found at or before index `length`. For 20, that newline is at
  // index 11, so the result is the 12 bytes of the first line. For 5 there is none: npos + 1 wraps
  // to 0 and the result is empty. Ending on a newline also keeps the two-byte letters whole.
  return s.substr(0, s.rfind('\n', length) + 1);
}

inline std::string script2000() { return script(2000); }

}  // namespace quillo::bench
