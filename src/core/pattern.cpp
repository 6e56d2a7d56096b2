#include "core/pattern.h"

#include <pcre2.h>

#include "core/text.h"

namespace quillo {

namespace {

// The members of \s: tab, line feed, vertical tab, form feed, carriage return, space, no-break
// space, Ogham space mark, U+2000..U+200A, line and paragraph separators, narrow no-break space,
// medium mathematical space, ideographic space and the byte-order mark.
constexpr std::string_view kSpaceClassBody =
    "\\t\\n\\x0B\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}";

constexpr uint32_t kMatchLimit = 200000;
constexpr uint32_t kDepthLimit = 2000;

struct MatchContext {
  pcre2_match_context* ctx = nullptr;
  pcre2_match_data* data = nullptr;
  MatchContext() {
    ctx = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(ctx, kMatchLimit);
    pcre2_set_depth_limit(ctx, kDepthLimit);
    data = pcre2_match_data_create(32, nullptr);
  }
  ~MatchContext() {
    pcre2_match_data_free(data);
    pcre2_match_context_free(ctx);
  }
  MatchContext(const MatchContext&) = delete;
  MatchContext& operator=(const MatchContext&) = delete;
};

MatchContext& threadContext() {
  thread_local MatchContext context;
  return context;
}

}  // namespace

struct Pattern::Code {
  pcre2_code* code = nullptr;
  bool jit = false;
  ~Code() { pcre2_code_free(code); }
};

namespace detail {

std::string translatePattern(std::string_view source) {
  std::string out;
  out.reserve(source.size() + 32);
  bool inClass = false;
  for (std::size_t i = 0; i < source.size(); ++i) {
    char ch = source[i];
    if (ch == '\\' && i + 1 < source.size()) {
      char next = source[i + 1];
      if (next == 's') {
        if (inClass) out += kSpaceClassBody;
        else out.append("[").append(kSpaceClassBody).append("]");
      } else if (next == 'S' && !inClass) {
        out.append("[^").append(kSpaceClassBody).append("]");
      } else {
        out += ch;
        out += next;
      }
      ++i;
      continue;
    }
    if (!inClass && ch == '[') {
      inClass = true;
      out += ch;
      // A "]" right after "[" or "[^" is a literal member of the class.
      if (i + 1 < source.size() && source[i + 1] == '^') { out += '^'; ++i; }
      if (i + 1 < source.size() && source[i + 1] == ']') { out += ']'; ++i; }
      continue;
    }
    if (inClass && ch == ']') inClass = false;
    out += ch;
  }
  return out;
}

}  // namespace detail

Pattern::Pattern(std::string_view source, unsigned flags) : source_(source) {
  std::string translated = detail::translatePattern(source);
  uint32_t options = PCRE2_UTF | PCRE2_DOLLAR_ENDONLY;
  if (flags & CaseInsensitive) options |= PCRE2_CASELESS;
  if (flags & DotAll) options |= PCRE2_DOTALL;
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_compile_context* cctx = pcre2_compile_context_create(nullptr);
  // "." stops at any of the usual line terminators, not only the line feed.
  pcre2_set_newline(cctx, PCRE2_NEWLINE_ANYCRLF);
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(), options,
                                   &error, &offset, cctx);
  pcre2_compile_context_free(cctx);
  if (!code) return;
  auto holder = std::make_shared<Code>();
  holder->code = code;
  if (flags & Jit) holder->jit = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
  code_ = std::move(holder);
}

namespace {

// PCRE2 checks the whole subject on every call unless told not to; the subject is made valid here
// once (invalid bytes read as U+FFFD) and then matched without that check.
struct Subject {
  std::string fixed;
  std::string_view view;
  explicit Subject(std::string_view s, bool knownValid = false) : view(s) {
    if (!knownValid && !text::isValidUtf8(s)) {
      fixed = text::sanitizeUtf8(s);
      view = fixed;
    }
  }
  PCRE2_SPTR data() const { return reinterpret_cast<PCRE2_SPTR>(view.data()); }
};

}  // namespace

bool Pattern::test(std::string_view s) const {
  if (!code_) return false;
  Subject subject(s);
  MatchContext& m = threadContext();
  int rc = pcre2_match(code_->code, subject.data(), subject.view.size(), 0, PCRE2_NO_UTF_CHECK, m.data, m.ctx);
  return rc >= 0;
}

std::optional<std::size_t> Pattern::matchAt(std::string_view s, std::size_t offset, bool known_valid) const {
  if (!code_ || offset > s.size()) return std::nullopt;
  // A text that needed repair has other byte offsets: match it only when it was valid.
  if (!known_valid && !text::isValidUtf8(s)) return std::nullopt;
  MatchContext& m = threadContext();
  int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), offset,
                       PCRE2_ANCHORED | PCRE2_NO_UTF_CHECK, m.data, m.ctx);
  if (rc < 0) return std::nullopt;
  PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m.data);
  return static_cast<std::size_t>(ov[1] - ov[0]);
}

std::optional<std::vector<std::string>> Pattern::exec(std::string_view s) const {
  if (!code_) return std::nullopt;
  Subject subject(s);
  s = subject.view;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
  MatchContext& m = threadContext();
  int rc = pcre2_match(code_->code, subject.data(), s.size(), 0, PCRE2_NO_UTF_CHECK, data, m.ctx);
  if (rc < 0) {
    pcre2_match_data_free(data);
    return std::nullopt;
  }
  uint32_t pairs = pcre2_get_ovector_count(data);
  PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
  std::vector<std::string> groups;
  groups.reserve(pairs);
  for (uint32_t i = 0; i < pairs; ++i) {
    if (ov[2 * i] == PCRE2_UNSET) groups.emplace_back();
    else groups.emplace_back(s.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
  }
  pcre2_match_data_free(data);
  return groups;
}

}  // namespace quillo
