#pragma once
// The guide of the Aide view: seven short sections that tell a newcomer what the program is for
// and how to use each view, the program's version for the About block, and the paragraphs shown
// instead on Windows (no middle-click paste, no installed manual pages). All texts are French
// reference texts; they are translated for display, after the Windows replacement.
#include <string_view>
#include <utility>
#include <vector>

namespace quillo {

/// One guide section: its title and its paragraphs, in order.
struct GuideSection {
  std::string_view title;
  std::vector<std::string_view> paragraphs;
};

/// The guide's data, as one object.
struct QuilloGuide {
  /// The program's version ("0.6.0").
  std::string_view version;
  /// The seven sections, in order.
  std::vector<GuideSection> guide;
  /// A paragraph of `guide`, exactly, and the paragraph shown instead on Windows.
  std::vector<std::pair<std::string_view, std::string_view>> forWindows;

  /// `paragraph`, replaced by its Windows version when `windows` and it has one (untranslated).
  std::string_view shown(std::string_view paragraph, bool windows) const;
};

/// The guide (built once, read-only).
const QuilloGuide& quilloGuide();

}  // namespace quillo
