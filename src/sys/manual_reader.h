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

struct ManualAnswer {
  std::string page;  ///< exactly one of the names asked for
  std::string text;  ///< the page as the reader prints it (overstrikes may remain)
};

struct ManualLimits {
  std::chrono::milliseconds timeout{5000};
  std::size_t maxBytes = 4u << 20;
};

/// True for a name that can only be a page name: not empty, no leading "-", no "/", no blank or
/// control character.
bool isSafePageName(std::string_view page);

/// The text of one page, or nothing when it does not exist, the name is refused or reading fails.
/// lang "fr" prefers French pages; anything else reads the default (English) pages.
std::optional<std::string> readManualPage(std::string_view page, std::string_view lang, ManualLimits limits = {});

/// Tries the pages in order and answers the first that exists, or nothing.
std::optional<ManualAnswer> readManual(const std::vector<std::string>& pages, std::string_view lang,
                                       ManualLimits limits = {});

}  // namespace quillo::sys
