/*
 * Finds a Unix manual page and returns it as plain text. readManualPage checks the name, looks
 * through the manual folders itself, asks "man -w" when they do not hold the page, and as a last
 * resort lets man find and format it. A file that was found goes to readManualFile, which lays out
 * its source in this process and runs man on the file when that gives no readable page. Child
 * processes start only in runMan, under a time and a size limit. The manual path, configuration
 * and folder listings stay in statics between calls; on Windows the page readers answer nothing.
 */
#include "sys/manual_reader.h"

#include "core/engine/roff.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

extern char** environ;
#endif

namespace quillo::sys {

// The name becomes part of file paths in findInFolder and an argument of man, so a slash, which
// would leave the section folder, and a leading dash, which reads as an option, are refused. Bytes
// from 0x80 up pass; "git commit" does not, because of its space.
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

std::vector<std::string> manualPath() { return {}; }
std::vector<std::string> manualSections() { return {}; }
std::optional<std::string> locateManualPage(std::string_view, std::string_view, const std::vector<std::string>&,
                                            const std::vector<std::string>&) {
  return std::nullopt;
}

#else

namespace {

// Copies the parent's environment without the settings listed, then appends its own. The old
// entries have to go, as a name that appears twice would leave it open which value the child sees.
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
  // The nearer of the two limits counts: the timeout starts anew with this call, while
  // limits.deadline is an absolute time that several calls can share.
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
  // Group 0 puts the child in a new process group numbered after its own pid, which is what lets
  // kill(-pid) below reach the helpers it starts in that group as well.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);

  std::vector<std::string> env = childEnvironment(lang);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The pointer arrays point into env and argvStore, so both vectors must be complete before the
  // pointers are taken and must outlive posix_spawnp.
  std::vector<std::string> argvStore = {"man"};
  argvStore.insert(argvStore.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "man", &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The parent's write end must be closed, or read would never see the end of the output after the
  // child exits.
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
    // The time left is worked out anew on each round, so output that trickles in cannot stretch
    // the deadline. Less than a millisecond rounds down to 0 and counts as timed out.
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
  // Without the kill, waitpid could block on a child that is still running. The wait is needed
  // after a kill too, or the child would stay behind as a zombie.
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
  // Tested on the open descriptor, so the answer is about the very file that is read. A named pipe
  // is refused here; O_NONBLOCK kept open from waiting for its writer.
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
  // Window bits of 15 are the zlib maximum, and adding 32 makes it detect a gzip or zlib header by
  // itself.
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
    // The limit applies to the unpacked size, so a small file that expands hugely stops within one
    // buffer of maxBytes.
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
  // maxBytes holds for the packed file and again for the unpacked text. Answering nothing for the
  // other endings makes readManualFile hand the file to man.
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
  // "/usr/share/man/man1/ls.1" gives "/usr/share/man"; a path whose folder does not begin with
  // "man" gives an empty string, with which readManualSource follows no include.
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return {};
  std::size_t up = path.rfind('/', slash - 1);
  if (up == std::string::npos) return {};
  std::string_view folder = std::string_view(path).substr(up + 1, slash - up - 1);
  if (folder.substr(0, 3) != "man") return {};
  return path.substr(0, up);
}

}  // namespace

// Answers the page's source with its include filled in, or nothing, in which case readManualFile
// turns to man. Links are resolved first, so includes are looked up in the tree where the file
// really is.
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
    // Such a line is dropped and the rest of the page kept. The tree is empty when the file is not
    // in a "man..." folder, and ".." is refused anywhere in the target.
    if (included || tree.empty() || target.empty() || target.front() == '/' || target.find("..") != std::string::npos)
      continue;
    included = true;
    std::string found;
    // "man1/other.1" is tried as written and then as "man1/other.1.gz", since the request can name
    // the plain file while the installed one is compressed.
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
      // The slash added to the tree matters: without it "/usr/share/man2/x" would pass as being
      // inside "/usr/share/man".
      if (rr.compare(0, realTree.size() + 1, realTree + "/") == 0 ||
          (!treeOfTarget.empty() && treeOfTarget == manualTree(real))) {
        found = rr;
        break;
      }
    }
    // An include that cannot be found or read voids the whole source, so that man gets to try the
    // file instead of a page with a hole being returned.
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
  // For an empty tree rfind gives npos, and npos + 1 wraps to 0, so the answer is "en". A last
  // folder "fr.UTF-8" counts as French; "fro" does not, as its third character is no separator.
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

// Tries the source first, as that needs no child process, and runs man on the path when the source
// cannot be read, does not look like roff or yields no NAME section. origin records which way was
// taken (true: laid out here) and is set before man runs, so it is filled even if man fails.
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
  // "-l" makes man take the argument as a file instead of a page name, and "--" ends the options
  // before it.
  words.insert(words.end(), {"-l", "--", path});
  return runMan(words, lang, limits, failure);
}

namespace {

bool isDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> splitOn(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(sep, from)) != std::string_view::npos; from = at + 1)
    out.emplace_back(s.substr(from, at - from));
  out.emplace_back(s.substr(from));
  return out;
}

// The lines of /etc/manpath.config that matter here, each as its words.
struct ManpathConfig {
  std::vector<std::pair<std::string, std::string> > maps;  // MANPATH_MAP: a PATH folder, a manual folder
  std::vector<std::string> mandatory;                      // MANDATORY_MANPATH
  std::vector<std::string> sections;                       // SECTION
};

const ManpathConfig& manpathConfig() {
  // Read once, on first use, and kept for the life of the process; initialising a static local is
  // thread-safe. A file that cannot be opened leaves the three lists empty.
  static const ManpathConfig config = [] {
    ManpathConfig c;
    std::ifstream in("/etc/manpath.config");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(line);
      std::string key, a, b;
      words >> key >> a;
      // b is read only for MANPATH_MAP, because && stops first for other keys; otherwise the
      // SECTION loop would lose its second word.
      if (key == "MANPATH_MAP" && (words >> b))
        c.maps.emplace_back(a, b);
      else if (key == "MANDATORY_MANPATH" && !a.empty())
        c.mandatory.push_back(a);
      else if ((key == "SECTION" || key == "SECTIONS") && !a.empty()) {
        c.sections.clear();
        // At the end of the line >> leaves w as it was, so without the clear the last word would
        // repeat for ever.
        for (std::string w = a; !w.empty(); w.clear(), words >> w) c.sections.push_back(w);
      }
    }
    return c;
  }();
  return config;
}

// Derives the manual folders from PATH in its order, with the mandatory ones last. add drops
// folders that do not exist or are already listed, so a folder's first appearance decides its
// rank.
std::vector<std::string> systemManualPath() {
  const ManpathConfig& config = manpathConfig();
  std::vector<std::string> out;
  auto add = [&](const std::string& folder) {
    if (folder.empty() || std::find(out.begin(), out.end(), folder) != out.end() || !isDirectory(folder)) return;
    out.push_back(folder);
  };
  const char* path = std::getenv("PATH");
  for (const auto& folder : splitOn(path ? path : "", ':')) {
    if (folder.empty() || folder.front() != '/') continue;
    bool mapped = false;
    for (const auto& [from, to] : config.maps)
      if (from == folder) {
        add(to);
        mapped = true;
      }
    // A folder with a MANPATH_MAP entry uses only its mapped folders, even if none of them exists;
    // the guesses below are for the others.
    if (mapped) continue;
    // "/opt/tool/bin": "/opt/tool/man", "/opt/tool/bin/man", "/opt/tool/share/man".
    std::string parent = folder.substr(0, folder.rfind('/'));
    if (!parent.empty()) add(parent + "/man");
    add(folder + "/man");
    if (!parent.empty()) add(parent + "/share/man");
    add(folder + "/share/man");
  }
  for (const auto& folder : config.mandatory) add(folder);
  return out;
}

// A page file's name, for one section: "ls.1", "ls.1.gz" (exact: the section itself), or
// "passwd.1ssl.gz" (a sub-section of it).
enum class Match { none, exact, sub };
Match matchPage(std::string_view file, std::string_view page, std::string_view section) {
  static constexpr std::string_view kPacked[] = {".gz", ".bz2", ".xz", ".lzma", ".Z", ".zst", ".lz"};
  auto packedOrNothing = [](std::string_view rest) {
    return rest.empty() || std::find(std::begin(kPacked), std::end(kPacked), rest) != std::end(kPacked);
  };
  if (file.size() < page.size() + 1 + section.size() || file.substr(0, page.size()) != page ||
      file[page.size()] != '.' || file.substr(page.size() + 1, section.size()) != section)
    return Match::none;
  std::string_view rest = file.substr(page.size() + 1 + section.size());
  if (packedOrNothing(rest)) return Match::exact;
  // A sub-section is letters and digits after a section that is a digit alone ("1ssl", "3pm"),
  // then maybe a compression.
  if (section.size() != 1) return Match::none;
  // For "passwd.1ssl.gz" with section "1", rest is "ssl.gz": three letters are counted and ".gz"
  // remains, so it is a sub-section. For "ls.1.old" no letter is counted, and the answer is none.
  std::size_t letters = 0;
  while (letters < rest.size() &&
         ((rest[letters] >= 'a' && rest[letters] <= 'z') || (rest[letters] >= 'A' && rest[letters] <= 'Z') ||
          (rest[letters] >= '0' && rest[letters] <= '9')))
    ++letters;
  return letters > 0 && packedOrNothing(rest.substr(letters)) ? Match::sub : Match::none;
}

// The files of a section folder whose section has a sub-section ("passwd.1ssl.gz", "GET.1p.gz"),
// read once and again only when the folder changes: a folder can hold thousands of pages.
std::vector<std::string> subSectionFiles(const std::string& folder) {
  struct Listing {
    struct timespec mtime {};
    std::vector<std::string> names;
  };
  static std::mutex lock;
  static std::unordered_map<std::string, Listing> listings;
  struct stat st {};
  // The time is taken before the folder is read: a change during the reading leaves an older time
  // in the cache, and the next call reads again.
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  std::lock_guard<std::mutex> hold(lock);
  auto found = listings.find(folder);
  if (found != listings.end() && found->second.mtime.tv_sec == st.st_mtim.tv_sec &&
      found->second.mtime.tv_nsec == st.st_mtim.tv_nsec)
    return found->second.names;
  Listing listing;
  listing.mtime = st.st_mtim;
  if (DIR* dir = opendir(folder.c_str())) {
    for (dirent* entry; (entry = readdir(dir)) != nullptr;) {
      // "passwd.1ssl.gz" is kept for the "s" after its digit, while "ls.1" and "ls.1.gz" are not.
      // Later dots are tried too, as a page name can itself contain dots. This is a coarse filter;
      // matchPage decides.
      std::string_view name = entry->d_name;
      // "name.<digit><letter>…": the digit and a letter or digit after it.
      for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1))
        if (dot + 2 < name.size() && name[dot + 1] >= '0' && name[dot + 1] <= '9' && name[dot + 2] != '.') {
          listing.names.emplace_back(name);
          break;
        }
    }
    closedir(dir);
  }
  std::sort(listing.names.begin(), listing.names.end());
  if (listings.size() > 256) listings.clear();
  Listing& kept = listings[folder];
  kept = std::move(listing);
  // Returned as a copy while the lock is held, so a later clear of the cache cannot touch what the
  // caller has.
  return kept.names;
}

// The page's file in one section folder ("/usr/share/man/man1"), or empty.
std::string findInFolder(const std::string& folder, std::string_view page, std::string_view section) {
  // The usual names first, without reading the folder.
  for (std::string_view packed : {".gz", "", ".xz", ".bz2", ".zst", ".lzma", ".Z", ".lz"}) {
    std::string candidate = folder + "/" + std::string(page) + "." + std::string(section) + std::string(packed);
    if (isRegularFile(candidate)) return candidate;
  }
  if (section.size() != 1) return {};
  const std::vector<std::string> names = subSectionFiles(folder);
  // The names that begin with "page." are together in the sorted list.
  const std::string prefix = std::string(page) + ".";
  for (auto it = std::lower_bound(names.begin(), names.end(), prefix);
       it != names.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) {
    if (matchPage(*it, page, section) != Match::sub) continue;
    std::string candidate = folder + "/" + *it;
    if (isRegularFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace

// The folders to search, in order. An empty answer makes locateManualPage find nothing, so
// readManualPage falls back on "man -w", which is how a .manpath in the home folder is honoured.
std::vector<std::string> manualPath() {
  // A user's own configuration is man's to read.
  if (const char* home = std::getenv("HOME"); home && *home && isRegularFile(std::string(home) + "/.manpath"))
    return {};
  const char* env = std::getenv("MANPATH");
  if (!env || !*env) return systemManualPath();
  std::vector<std::string> out;
  std::string_view value = env;
  // "/opt/man:" gives /opt/man and then the system's folders; ":/opt/man" puts the system's first.
  std::vector<std::string> parts = splitOn(value, ':');
  bool system = false;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // An empty element (at either end, or "::") stands for the system's folders, once.
    if (parts[k].empty()) {
      if (!system)
        for (auto& folder : systemManualPath())
          if (std::find(out.begin(), out.end(), folder) == out.end()) out.push_back(folder);
      system = true;
      continue;
    }
    if (parts[k].front() == '/' && isDirectory(parts[k]) && std::find(out.begin(), out.end(), parts[k]) == out.end())
      out.push_back(parts[k]);
  }
  return out;
}

// MANSECT wins over the configuration file, and that over the built-in order. The order decides
// which page is found when a name exists in several sections; a MANSECT of colons alone counts as
// unset.
std::vector<std::string> manualSections() {
  if (const char* env = std::getenv("MANSECT"); env && *env) {
    std::vector<std::string> out;
    for (auto& s : splitOn(env, ':'))
      if (!s.empty()) out.push_back(s);
    if (!out.empty()) return out;
  }
  if (!manpathConfig().sections.empty()) return manpathConfig().sections;
  return {"1", "n", "l", "8", "3", "0", "2", "3type", "3posix", "3pm", "3perl", "3am", "5", "4", "9", "6", "7"};
}

std::optional<std::string> locateManualPage(std::string_view page, std::string_view lang,
                                            const std::vector<std::string>& folders,
                                            const std::vector<std::string>& sections) {
  if (!isSafePageName(page)) return std::nullopt;
  // Sections are the outer loop, so a page in an earlier section wins over one in a later section,
  // whichever folder holds it. Within a folder the French tree comes before the main one when lang
  // is "fr".
  for (const auto& section : sections) {
    if (section.empty() || section.find('/') != std::string::npos) continue;
    for (const auto& folder : folders) {
      std::vector<std::string> trees;
      if (lang == "fr") trees.push_back(folder + "/fr");
      trees.push_back(folder);
      for (const auto& tree : trees) {
        // The folder takes only the first character of the section: "3pm" is looked for in "man3".
        std::string found = findInFolder(tree + "/man" + section.substr(0, 1), page, section);
        if (!found.empty()) return found;
      }
    }
  }
  return std::nullopt;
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
  // Where the page is (the manual folders, or "man -w" for what they do not hold), then its source
  // read here; the formatter only when the source cannot be read.
  static const std::vector<std::string> folders = manualPath();
  // Both lists are fixed at the first call, so later changes to the environment are not seen.
  static const std::vector<std::string> sections = manualSections();
  if (auto path = locateManualPage(page, lang, folders, sections))
    return readManualFile(*path, lang, limits, why, origin);
  ManualLimits locate = limits;
  locate.maxBytes = 8192;
  auto where = runMan({"-w", "--", std::string(page)}, lang, locate, failure);
  // Only a timeout ends the search here; after another failure man is still asked for the page
  // directly, and runMan resets failure at its start.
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

// Answers the first page in the list that can be read, so the order of pages is their priority.
// The reason for a failure is not passed on. The timeout applies anew to each page; only
// limits.deadline, when set, bounds them together.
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
