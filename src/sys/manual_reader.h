#pragma once
// Reads installed manual pages as plain text through the system's manual reader.
// The reader is started with an argument vector (never through a shell), with a time limit and
// a size limit on what it prints. Blocking: call it off the interface thread.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::sys {

/// Where a page's text came from.
struct ManualOrigin {
  bool source = false;  ///< laid out here from the roff source; false: printed by the formatter
  std::string path;     ///< the page file, when known
  std::string lang;     ///< "fr" for a page of a French manual tree, "en" for another, empty when unknown
};

struct ManualAnswer {
  std::string page;  ///< exactly one of the names asked for
  std::string text;  ///< the page as the reader prints it (overstrikes may remain)
  ManualOrigin origin;
};

struct ManualLimits {
  std::chrono::milliseconds timeout{5000};
  std::size_t maxBytes = 4u << 20;
  /// A deadline shared by several reads (one command line's pages): no read goes past it.
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

/// Why a page could not be read.
enum class ManualFailure {
  none,      ///< the page was read
  refused,   ///< the name could be an option or a path
  missing,   ///< the reader knows no such page, or could not be started
  timedOut,  ///< the reader did not finish within the time limit
  tooLarge,  ///< the page is longer than the size limit
  empty,     ///< the reader printed nothing
};

/// True for a name that can only be a page name: not empty, no leading "-", no "/", no blank or
/// control character.
bool isSafePageName(std::string_view page);

/// The text of one page, or nothing when it does not exist, the name is refused or reading fails.
/// lang "fr" prefers French pages; anything else reads the default (English) pages.
/// why, when given, says what went wrong (ManualFailure::none for a page read).
/// The page is found in the manual folders (locateManualPage), or by the system's reader ("man -w")
/// when they do not hold it; then its source is read and laid out here (see readManualFile);
/// origin, when given, says which.
std::optional<std::string> readManualPage(std::string_view page, std::string_view lang, ManualLimits limits = {},
                                          ManualFailure* why = nullptr, ManualOrigin* origin = nullptr);

/// The text of a page file (an absolute path): its roff source, decompressed when it ends with
/// ".gz", laid out as plain text; the formatter's text ("man -l") when the source cannot be read
/// (another compression, no NAME section once laid out).
std::optional<std::string> readManualFile(const std::string& path, std::string_view lang, ManualLimits limits = {},
                                          ManualFailure* why = nullptr, ManualOrigin* origin = nullptr);

/// A page file's roff source, at most maxBytes: decompressed, and a ".so" include replaced once by
/// the page it names, only inside the same manual tree. Nothing when it cannot be read.
std::optional<std::string> readManualSource(const std::string& path, std::size_t maxBytes);

/// The folders searched for manual pages, in order, as man-db's manpath(1) gives them: MANPATH
/// when it is set (an empty element stands for the folders below), else the folders that
/// /etc/manpath.config maps PATH's folders to (or a "man" or "share/man" folder beside them),
/// then its MANDATORY_MANPATH ones; each once, only those that exist. Empty when the user has a
/// configuration of their own (~/.manpath), which only man reads.
std::vector<std::string> manualPath();

/// The order in which sections are searched: MANSECT when it is set, else the SECTION line of
/// /etc/manpath.config, else man-db's default order.
std::vector<std::string> manualSections();

/// The file of a page in these folders, as "man -w" finds it: section by section, in each folder
/// the French tree first when lang is "fr" ("fr/man1/ls.1.gz"), then the folder's own
/// ("man1/ls.1.gz"); a page of the section itself before one of a sub-section ("passwd.1" before
/// "passwd.1ssl"), plain or compressed. Nothing when no folder holds it.
std::optional<std::string> locateManualPage(std::string_view page, std::string_view lang,
                                            const std::vector<std::string>& folders,
                                            const std::vector<std::string>& sections);

/// Tries the pages in order and answers the first that exists, or nothing.
std::optional<ManualAnswer> readManual(const std::vector<std::string>& pages, std::string_view lang,
                                       ManualLimits limits = {});

}  // namespace quillo::sys
