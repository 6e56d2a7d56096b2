#include "sys/manual_reader.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::optional<std::string> readManualPage(std::string_view page, std::string_view, ManualLimits, ManualFailure* why) {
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

}  // namespace

std::optional<std::string> readManualPage(std::string_view page, std::string_view lang, ManualLimits limits,
                                          ManualFailure* why) {
  ManualFailure ignored = ManualFailure::none;
  ManualFailure& failure = why ? *why : ignored;
  failure = ManualFailure::none;
  if (!isSafePageName(page)) {
    failure = ManualFailure::refused;
    return std::nullopt;
  }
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

  std::string name(page);
  std::vector<std::string> env = childEnvironment(lang);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // "--" ends the reader's options: the page name can never be read as one.
  std::string prog = "man", noHyphens = "--no-hyphenation", noJustify = "--no-justification", sep = "--";
  char* argv[] = {prog.data(), noHyphens.data(), noJustify.data(), sep.data(), name.data(), nullptr};

  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "man", &actions, &attr, argv, envp.data());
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

#endif

std::optional<ManualAnswer> readManual(const std::vector<std::string>& pages, std::string_view lang,
                                       ManualLimits limits) {
  for (const auto& page : pages)
    if (auto text = readManualPage(page, lang, limits)) return ManualAnswer{page, std::move(*text)};
  return std::nullopt;
}

}  // namespace quillo::sys
