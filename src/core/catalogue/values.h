#pragma once
// Describers shared by several records: what one value of an option or role does, composed in
// the current language (line counts, ages and sizes of find, durations, date formats, block
// sizes, port forwards, signals, sort keys of ps).
#include <optional>
#include <string>

#include "core/catalogue/model.h"

namespace quillo::catalogue::values {

/// head -n / -c: "5" the first 5 lines, "-5" all lines but the last 5 (bytes with bytes).
std::optional<std::string> headCount(const std::string& value, bool bytes);
/// tail -n / -c: "5" the last 5 lines, "+10" from line 10 to the end.
std::optional<std::string> tailCount(const std::string& value, bool bytes);
/// find -mtime / -mmin: "+30" more than 30 days ago, "-7" less than 7, "2" 2 days ago.
std::optional<std::string> findAge(const std::string& value, bool minutes);
/// find -size: "+100M" more than 100 MiB.
std::optional<std::string> findSize(const std::string& value);
/// find -perm: "644" exactly these rights, "-4000" at least, "/222" any of them.
std::optional<std::string> findPerm(const std::string& value);
/// A size written as dd, head -c or find read it (4M, 512k, 1G, 100): "4 Mio", or nothing.
std::optional<std::string> size(const std::string& value);
/// The number of bytes that a dd-style size stands for, or nothing.
std::optional<unsigned long long> bytes(const std::string& value);
/// A byte count in words: "40 Mio", "1,5 Gio", "512 octets".
std::string byteCount(unsigned long long bytes);
/// sleep, timeout: "5m" 5 minutes, "10" 10 seconds, "1.5h" 1.5 hours.
std::optional<std::string> duration(const std::string& value);
/// date +FORMAT: what the format prints ("+%F": YYYY-MM-DD).
std::optional<std::string> dateFormat(const std::string& value);
/// ssh -L / -R: which port leads where ("8080:localhost:80").
std::optional<std::string> forwardLocal(const std::string& value);
std::optional<std::string> forwardRemote(const std::string& value);
/// A signal by number or name (15, TERM, SIGTERM, -HUP): what it asks of the program.
std::optional<std::string> signal(const std::string& value);
/// ps --sort, ps k: the keys in order, "-" before a key for largest first.
std::optional<std::string> psSort(const std::string& value);
/// nano +12,3: the line and column where the file opens.
std::optional<std::string> lineColumn(const std::string& value);
/// more +10, more +/text: where the reading starts.
std::optional<std::string> startLine(const std::string& value);
/// nice -n: how much lower the priority goes.
std::optional<std::string> niceAdjustment(const std::string& value);
/// renice: the priority given.
std::optional<std::string> priority(const std::string& value);

}  // namespace quillo::catalogue::values
