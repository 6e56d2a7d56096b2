#include "sys/manual_reader.h"

#include "core/engine/roff.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;
#endif

namespace quillo::sys {

bool isSafePageName(std::string_view page) {
  if (page.empty() || page.size() > 200 || page.front() == '-') return false;
  for (unsigned char ch : page)
    if (ch == '/' || ch == '\\' || ch <= 0x20 || ch == 0x7f) return false;
  return true;
}

#ifdef _WIN32

std::optional<std::string> readManualSource(const std::string&, std::size_t) { return std::nullopt; }

std::optional<std::string> readManualFile(const std::string&, std::string_view, ManualLimits, ManualFailure* why,
                                          ManualOrigin*) {
  if (why) *why = ManualFailure::missing;
  return std::nullopt;
}

std::optional<std::string> readManualPage(std::string_view page, std::string_view, ManualLimits, ManualFailure* why,
                                          ManualOrigin*) {
  if (why) *why = isSafePageName(page) ? ManualFailure::missing : ManualFailure::refused;
  return std::nullopt;
}

#else

namespace {

std::vector<std::string> childEnvironment(std::string_view lang) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string_view entry(*e);
    // The reader's own settings are chosen below; a user pager or formatting setting must not leak in.
    for (std::string_view name : {"LANG=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "MANPAGER=", "PAGER=", "MANWIDTH=",
                                  "MAN_KEEP_FORMATTING=", "MANOPT=", "MANROFFOPT=", "GROFF_SGR="})
      if (entry.substr(0, name.size()) == name) goto skip;
    env.emplace_back(entry);
  skip:;
  }
  // The reader picks translated pages from LANGUAGE even when no French locale is installed.
  env.emplace_back("LANG=C.UTF-8");
  if (lang == "fr") env.emplace_back("LANGUAGE=fr");
  env.emplace_back("MANPAGER=cat");
  env.emplace_back("PAGER=cat");
  env.emplace_back("MANWIDTH=100");
  // Plain text without ANSI escapes; overstrikes are removed by the page parser.
  env.emplace_back("GROFF_NO_SGR=1");
  return env;
}

// Runs the system's manual reader with these arguments and answers what it prints.
std::optional<std::string> runMan(const std::vector<std::string>& words, std::string_view lang, ManualLimits limits,
                                  ManualFailure& failure) {
  failure = ManualFailure::none;
  auto deadline = std::chrono::steady_clock::now() + limits.timeout;
  if (limits.deadline && *limits.deadline < deadline) deadline = *limits.deadline;
  if (deadline <= std::chrono::steady_clock::now()) {
    failure = ManualFailure::timedOut;
    return std::nullopt;
  }
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    failure = ManualFailure::missing;
    return std::nullopt;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);

  std::vector<std::string> env = childEnvironment(lang);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvStore = {"man"};
  argvStore.insert(argvStore.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "man", &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    failure = ManualFailure::missing;
    return std::nullopt;
  }

  std::string text;
  bool failed = false;
  char buf[16384];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      failed = true;
      failure = ManualFailure::timedOut;
      break;
    }
    pollfd pfd{out[0], POLLIN, 0};
    int ready = poll(&pfd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      failed = true;
      failure = ManualFailure::timedOut;
      break;
    }
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > limits.maxBytes) {
      failed = true;
      failure = ManualFailure::tooLarge;
      break;
    }
  }
  close(out[0]);
  if (failed) kill(-pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (failed) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    failure = ManualFailure::missing;
    return std::nullopt;
  }
  if (text.empty()) {
    failure = ManualFailure::empty;
    return std::nullopt;
  }
  return text;
}

// The formatter's options: plain text, no hyphenation, no justification.
const std::vector<std::string> kRender = {"--no-hyphenation", "--no-justification"};

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The whole content of a file, at most maxBytes (nothing past that, or when it cannot be read).
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0 && errno == ELOOP) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
    close(fd);
    return std::nullopt;
  }
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data.append(buf, static_cast<std::size_t>(n));
    if (data.size() > maxBytes) {
      close(fd);
      return std::nullopt;
    }
  }
  close(fd);
  return data;
}

// A gzip stream's content, at most maxBytes; nothing when it is broken or larger.
std::optional<std::string> gunzip(const std::string& data, std::size_t maxBytes) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
  std::string out;
  char buf[65536];
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(buf, sizeof buf - zs.avail_out);
    if (out.size() > maxBytes) {
      rc = Z_DATA_ERROR;
      break;
    }
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      rc = Z_DATA_ERROR;  // cut short
      break;
    }
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

// A page file's text, decompressed when it ends with ".gz"; other compressions are left to the
// formatter.
std::optional<std::string> pageFileText(const std::string& path, std::size_t maxBytes) {
  if (path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0) {
    auto packed = readFile(path, maxBytes);
    if (!packed) return std::nullopt;
    return gunzip(*packed, maxBytes);
  }
  for (const char* other : {".bz2", ".xz", ".lzma", ".zst", ".Z", ".lz"})
    if (path.size() > std::strlen(other) &&
        path.compare(path.size() - std::strlen(other), std::string::npos, other) == 0)
      return std::nullopt;
  return readFile(path, maxBytes);
}

// The manual tree that holds a page file: the folder above its "manN" folder.
std::string manualTree(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return {};
  std::size_t up = path.rfind('/', slash - 1);
  if (up == std::string::npos) return {};
  std::string_view folder = std::string_view(path).substr(up + 1, slash - up - 1);
  if (folder.substr(0, 3) != "man") return {};
  return path.substr(0, up);
}

}  // namespace

std::optional<std::string> readManualSource(const std::string& path, std::size_t maxBytes) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  std::string real(resolved);
  std::free(resolved);
  auto text = pageFileText(real, maxBytes);
  if (!text) return std::nullopt;
  // ".so man1/other.1": another page of the same manual tree read in its place, once (an
  // include inside the included page is dropped), never a file outside the tree.
  std::string tree = manualTree(real);
  if (text->find(".so") == std::string::npos) return text;
  std::string out;
  bool included = false;
  std::size_t at = 0;
  while (at < text->size()) {
    std::size_t end = text->find('\n', at);
    if (end == std::string::npos) end = text->size();
    std::string_view line = std::string_view(*text).substr(at, end - at);
    at = end + 1;
    if (line.substr(0, 4) != ".so ") {
      out.append(line);
      out += '\n';
      continue;
    }
    std::string target(line.substr(4));
    while (!target.empty() && (target.back() == ' ' || target.back() == '\t' || target.back() == '\r'))
      target.pop_back();
    while (!target.empty() && (target.front() == ' ' || target.front() == '\t')) target.erase(target.begin());
    if (included || tree.empty() || target.empty() || target.front() == '/' || target.find("..") != std::string::npos)
      continue;
    included = true;
    std::string found;
    for (const char* ext : {"", ".gz"}) {
      std::string candidate = tree + "/" + target + ext;
      if (!isRegularFile(candidate)) continue;
      char* r = realpath(candidate.c_str(), nullptr);
      if (!r) continue;
      std::string rr(r);
      std::free(r);
      // Inside the tree (or the tree a link of it leads to).
      char* t = realpath(tree.c_str(), nullptr);
      std::string realTree = t ? std::string(t) : tree;
      std::free(t);
      std::string treeOfTarget = manualTree(rr);
      if (rr.compare(0, realTree.size() + 1, realTree + "/") == 0 ||
          (!treeOfTarget.empty() && treeOfTarget == manualTree(real))) {
        found = rr;
        break;
      }
    }
    if (found.empty()) return std::nullopt;
    auto inner = pageFileText(found, maxBytes);
    if (!inner) return std::nullopt;
    std::size_t p = 0;
    while (p < inner->size()) {
      std::size_t e = inner->find('\n', p);
      if (e == std::string::npos) e = inner->size();
      std::string_view l = std::string_view(*inner).substr(p, e - p);
      p = e + 1;
      if (l.substr(0, 4) == ".so ") continue;
      out.append(l);
      out += '\n';
    }
    if (out.size() > maxBytes) return std::nullopt;
  }
  return out;
}

namespace {

// "fr" for a page of a French manual tree (/usr/share/man/fr/man1/…, fr_FR.UTF-8…), else "en".
std::string pageLanguage(const std::string& path) {
  std::string tree = manualTree(path);
  std::string_view last = std::string_view(tree).substr(tree.rfind('/') + 1);
  return last.substr(0, 2) == "fr" && (last.size() == 2 || last[2] == '_' || last[2] == '.' || last[2] == '@') ? "fr"
                                                                                                               : "en";
}

// Whether a laid-out page can be read as it is: it has a NAME section.
bool readable(const std::string& laidOut) {
  for (std::string_view title : {"NAME\n", "NOM\n", "Name\n", "Nom\n"}) {
    std::size_t at = laidOut.find(title);
    if (at != std::string::npos && (at == 0 || laidOut[at - 1] == '\n')) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> readManualFile(const std::string& path, std::string_view lang, ManualLimits limits,
                                          ManualFailure* why, ManualOrigin* origin) {
  ManualFailure ignored = ManualFailure::none;
  ManualFailure& failure = why ? *why : ignored;
  failure = ManualFailure::none;
  if (auto source = readManualSource(path, limits.maxBytes)) {
    if (source->empty() || source->find_first_not_of(" \t\r\n") == std::string::npos) {
      failure = ManualFailure::empty;
      return std::nullopt;
    }
    if (detail::looksLikeRoff(*source))
      if (auto laidOut = detail::roffToText(*source); laidOut && readable(*laidOut)) {
        if (origin) *origin = ManualOrigin{true, path, pageLanguage(path)};
        return laidOut;
      }
  }
  if (origin) *origin = ManualOrigin{false, path, pageLanguage(path)};
  std::vector<std::string> words = kRender;
  words.insert(words.end(), {"-l", "--", path});
  return runMan(words, lang, limits, failure);
}

std::optional<std::string> readManualPage(std::string_view page, std::string_view lang, ManualLimits limits,
                                          ManualFailure* why, ManualOrigin* origin) {
  ManualFailure ignored = ManualFailure::none;
  ManualFailure& failure = why ? *why : ignored;
  failure = ManualFailure::none;
  if (!isSafePageName(page)) {
    failure = ManualFailure::refused;
    return std::nullopt;
  }
  // Where the page is ("man -w"), then its source read here; the formatter only when the source
  // cannot be read.
  ManualLimits locate = limits;
  locate.maxBytes = 8192;
  auto where = runMan({"-w", "--", std::string(page)}, lang, locate, failure);
  if (!where && failure == ManualFailure::timedOut) return std::nullopt;
  if (where) {
    std::string path = where->substr(0, where->find('\n'));
    if (!path.empty() && path.front() == '/' && isRegularFile(path)) {
      return readManualFile(path, lang, limits, why, origin);
    }
  }
  if (origin) *origin = ManualOrigin{};
  std::vector<std::string> words = kRender;
  words.insert(words.end(), {"--", std::string(page)});
  return runMan(words, lang, limits, failure);
}

#endif

std::optional<ManualAnswer> readManual(const std::vector<std::string>& pages, std::string_view lang,
                                       ManualLimits limits) {
  for (const auto& page : pages) {
    ManualOrigin origin;
    if (auto text = readManualPage(page, lang, limits, nullptr, &origin))
      return ManualAnswer{page, std::move(*text), std::move(origin)};
  }
  return std::nullopt;
}

}  // namespace quillo::sys
