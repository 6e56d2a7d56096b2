// Follows the data of a bash text over its tree, once: each command is given the taint of what
// it reads (a download, base64-decoded text) and passes on the taint of what it writes; a command
// that runs what it reads, or a writer that overwrites what the system or the user's shell needs,
// raises a finding on itself.
#include "core/engine/flow.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::flow {

namespace {

using namespace syntax;
using syntax::Word;

// What a stream, a word or a file holds.
using Taint = unsigned;
// The taints are bits joined with |, so one stream can hold both: curl u | base64 -d gives 1 | 2 =
// 3. Zero means nothing is known against the text.
constexpr Taint kDownload = 1;  // text fetched from the network
constexpr Taint kDecoded = 2;   // text decoded from base64 (or hex): hidden from the reader

// /usr/bin/curl gives curl, and a name without a slash comes back whole. A name ending in a slash
// gives an empty view, which remoteName relies on. The result points into v, so it lives no longer
// than v does.
std::string_view baseName(std::string_view v) {
  const auto slash = v.rfind('/');
  return slash == std::string_view::npos ? v : v.substr(slash + 1);
}

// A file name as two commands of the text compare it: "./x" and "x" are one file.
std::string fileKey(std::string_view v) {
  while (text::startsWith(v, "./")) v.remove_prefix(2);
  // Only leading ./ pieces go, so ././x becomes x. The rest is compared letter by letter, and an
  // absolute path and a relative one to the same file stay two keys.
  return std::string(v);
}

// The name a download of url is saved under when none is given: its last path piece.
std::string remoteName(std::string_view url) {
  // The query and fragment are cut first, so that a slash inside them is not taken for a path:
  // host/a/y.sh?v=1/2 becomes host/a/y.sh, then y.sh.
  if (const auto q = url.find_first_of("?#"); q != std::string_view::npos) url = url.substr(0, q);
  // The scheme goes before the search for a slash, since its own two slashes would otherwise pass
  // for the start of a path.
  const auto scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  const auto slash = url.find('/');
  if (slash == std::string_view::npos) return "index.html";
  // A path that ends in a slash leaves an empty last piece, which falls back to index.html like a
  // bare host.
  std::string_view name = baseName(url);
  return name.empty() ? "index.html" : std::string(name);
}

// Compares whole names, so callers must pass the result of baseName and not a path.
bool isShell(std::string_view n) {
  return n == "sh" || n == "bash" || n == "dash" || n == "zsh" || n == "ksh" || n == "mksh" || n == "ash" ||
         n == "fish" || n == "rbash" || n == "yash";
}

// python, python3, python3.11, pypy3…
bool isPython(std::string_view n) {
  if (text::startsWith(n, "pypy"))
    n.remove_prefix(4);
  else if (text::startsWith(n, "python"))
    n.remove_prefix(6);
  else
    return false;
  // What is left must be a version or nothing: python3.11 leaves 3.11 and python leaves an empty
  // text, both accepted, while python-config leaves -config and is refused.
  return n.find_first_not_of("0123456789.") == std::string_view::npos;
}

bool isInterpreter(std::string_view n) {
  return isPython(n) || n == "perl" || n == "ruby" || n == "node" || n == "nodejs" || n == "php" || n == "lua" ||
         text::startsWith(n, "perl5") || text::startsWith(n, "ruby3") || text::startsWith(n, "php8") ||
         text::startsWith(n, "lua5");
}

bool isDownloader(std::string_view n) {
  return n == "curl" || n == "wget" || n == "wget2" || n == "fetch" || n == "http" || n == "https" || n == "xh" ||
         n == "curlie" || n == "GET" || n == "lwp-request";
}

// Commands that pass what they read on to what they write.
bool passesThrough(std::string_view n) {
  // Built once, on the first call. Some of these names (cat, tee, sed, base64) have their own
  // branch earlier in simple; they stay listed because looksAt and unwrapKnown also ask this
  // function.
  static const std::unordered_set<std::string_view> names = {
      "cat",   "tee",  "gunzip", "zcat",    "gzip",   "xz",     "unxz",   "xzcat",  "bzip2",    "bunzip2",
      "bzcat", "zstd", "unzstd", "zstdcat", "tr",     "sed",    "head",   "tail",   "dos2unix", "iconv",
      "sort",  "uniq", "grep",   "awk",     "cut",    "base64", "base32", "xxd",    "openssl",  "rev",
      "lz4",   "lzma", "unlzma", "pv",      "stdbuf", "col",    "fold",   "expand", "busybox"};
  return names.count(n) > 0;
}

// ---- what a writer overwrites ------------------------------------------------------------------

enum class Target { none, disk, startup, account, system, keys };

// Sorts a path by the harm of overwriting it. A new kind of target must also get through the quick
// test below, or its pattern is never tried: the path needs a dot somewhere or one of the three
// prefixes.
Target targetOf(std::string_view v) {
  // Every target below is a dot file or lies under /dev, /etc or /boot: most words are none.
  if (v.find('.') == std::string_view::npos && !text::startsWith(v, "/dev/") && !text::startsWith(v, "/etc/") &&
      !text::startsWith(v, "/boot/"))
    return Target::none;
  // Answered before the patterns because it is so common a target, as in 2>/dev/null; none of them
  // would match it.
  if (v == "/dev/null") return Target::none;
  // There is no closing $, so partitions count as well as whole disks: /dev/sda1 matches through
  // its start, /dev/sda.
  static const Pattern disk(R"(^/dev/(sd[a-z]|hd[a-z]|vd[a-z]|xvd[a-z]|nvme\d|mmcblk\d|md\d|disk/|mapper/|dm-\d))");
  // A dot file counts at the start of the path or after any slash, so .bashrc, ~/.bashrc and
  // /home/u/.bashrc all match, while the closing $ leaves out a copy such as .bashrc.bak.
  static const Pattern startup(
      R"((^|/)\.(bashrc|profile|bash_profile|bash_login|bash_logout|bash_aliases|zshrc|zprofile|zshenv|zlogin|kshrc|mkshrc)$|^/etc/(profile|bash\.bashrc|zsh/zshrc|environment)$|(^|/)\.config/fish/config\.fish$)");
  static const Pattern account(R"(^/etc/(passwd|shadow|group|gshadow|sudoers)$)");
  // The /etc names must match to the end, but anything below /boot/ counts.
  static const Pattern system(
      R"(^/etc/(fstab|crypttab|hosts|hostname|apt/sources\.list|default/grub|inittab)$|^/boot/)");
  static const Pattern keys(R"((^|/)\.ssh/authorized_keys2?$)");
  if (disk.test(v)) return Target::disk;
  if (startup.test(v)) return Target::startup;
  if (account.test(v)) return Target::account;
  if (system.test(v)) return Target::system;
  if (keys.test(v)) return Target::keys;
  return Target::none;
}

// How the file is written. It picks the advice in writeText, and append also decides in writeTo
// whether there is a finding at all.
enum class Writer { redirect, tee, copy, sedInPlace, truncate, shred, append };

// Picks the message by target first, then by writer where the advice differs. Each {0} stands for
// the path v.
Message writeText(Target t, Writer w, const std::string& v) {
  switch (t) {
    case Target::disk:
      return Message(
          "Écrit directement sur le disque {0} : tout ce qu'il contient (partitions, fichiers) sera détruit. Vérifiez "
          "d'abord avec lsblk que c'est le bon disque et que rien d'utile n'y reste.",
          {v});
    case Target::startup:
      if (w == Writer::redirect)
        return Message("Efface tout le contenu de {0}. Pour ajouter une ligne, utilisez « >> ».", {v});
      if (w == Writer::tee)
        return Message("Efface tout le contenu de {0}. Pour ajouter une ligne, utilisez « tee -a ».", {v});
      return Message(
          "Remplace ou efface {0}, que le shell lit à chaque ouverture d'un terminal : vos réglages sont perdus. "
          "Gardez d'abord une copie (cp {0} {0}.bak) et modifiez-le avec un éditeur.",
          {v});
    case Target::account:
      // These two writers change part of the file; the others replace it whole and fall through to
      // the text for system files.
      if (w == Writer::sedInPlace || w == Writer::append)
        return Message(
            "Modifie directement {0} : une faute de frappe peut vous empêcher de vous connecter ou d'utiliser sudo. "
            "Passez par l'outil prévu : visudo pour sudoers, passwd, usermod ou vipw pour les comptes.",
            {v});
      [[fallthrough]];
    case Target::system:
      return Message(
          "Remplace tout le contenu du fichier système {0} : la machine peut ne plus démarrer, ne plus trouver ses "
          "paquets ou ne plus vous laisser entrer. Pour ajouter une ligne, utilisez « >> » ou « tee -a » ; pour le "
          "modifier, gardez une copie et utilisez sudoedit (visudo pour sudoers).",
          {v});
    case Target::keys:
      return Message(
          "Remplace toutes les clés SSH autorisées de {0} : les autres accès à ce compte sont perdus. Pour ajouter une "
          "clé, utilisez « >> » ou ssh-copy-id.",
          {v});
    case Target::none:
      break;
  }
  // Reached only for Target::none, which writeTo turns away before it asks for a text.
  return {};
}

// The kind of a write onto a target (a Notice id).
const char* writeId(Target t) {
  // Keep this in step with Target and writeText: the three switches on a target must cover the
  // same cases.
  switch (t) {
    case Target::disk:
      return "disk-overwrite";
    case Target::startup:
      return "startup-file-write";
    case Target::account:
      return "account-file-write";
    case Target::system:
      return "system-file-write";
    case Target::keys:
      return "ssh-keys-overwrite";
    case Target::none:
      break;
  }
  return "";
}

const char* kDownloadRun =
    "Exécute directement un script téléchargé, sans que vous puissiez le lire avant : s'il est piégé ou modifié en "
    "route, il fait ce qu'il veut de votre compte. Téléchargez-le dans un fichier, lisez-le, puis lancez-le.";
const char* kDecodedRun =
    "Exécute un texte décodé de base64 : on ne peut pas voir ce qu'il fait avant qu'il tourne (une façon courante "
    "de cacher un programme malveillant). Décodez-le dans un fichier et lisez-le avant toute chose.";
const char* kFileRun =
    "Lance un fichier qui vient d'être téléchargé, sans l'avoir lu : s'il est piégé, il fait ce qu'il veut de votre "
    "compte. Lisez-le (ou vérifiez sa somme de contrôle) avant de le lancer.";
const char* kCronDownload =
    "Inscrit dans vos tâches planifiées un script téléchargé, lancé à chaque fois sans être lu : celui qui contrôle "
    "cette adresse contrôle votre machine. N'y mettez que des commandes locales que vous avez lues.";

// Walks one tree and gathers its findings. Taint moves in two ways: along pipes as the Out values
// that methods take and return, and from one command to a later one through vars_ and files_, so
// commands must be visited in the order they are written.
class Flow {
 public:
  // The tree and the catalogue are kept by reference and pointer, so both must outlive the Flow.
  // depth counts how many crontab lines deep this text sits.
  explicit Flow(const Tree& t, int depth = 0, const Wrapped* wrapped = nullptr)
      : t_(t), depth_(depth), wrapped_(wrapped) {}

  std::vector<Finding> run() {
    // The outermost list starts with an untainted input. The findings are moved out afterwards, so
    // run is meant to be called once per object.
    list(t_.root, 0);
    return std::move(found_);
  }

 private:
  // What a command leaves on its output, and the echo and printf texts it writes there.
  struct Out {
    // texts holds each argument of echo or printf apart; crontab reads them as table lines, and
    // tee and cat hand them on.
    Taint taint = 0;
    std::vector<std::string> texts;
  };

  void raise(const Command& c, const char* id, Message text) {
    // The finding keeps the address of the command inside the tree, so the caller must keep the
    // tree alive as long as it uses the findings.
    found_.push_back(Finding{&c, Notice{Level::danger, std::move(text), id}});
  }

  void raiseRun(const Command& c, Taint t) {
    // One finding at most, and the download wins: taint 3 raises download-run alone. Taint 0
    // raises nothing, so callers need not test it first.
    if (t & kDownload)
      raise(c, "download-run", kDownloadRun);
    else if (t & kDecoded)
      raise(c, "decoded-run", kDecodedRun);
  }

  // ---- lists ---------------------------------------------------------------------------------

  Out list(const List& l, Taint in) {
    // Every item gets the same input taint, because any of them may be the one that reads it, and
    // the outputs add up: { echo a; curl u; } leaves 0 | 1 = 1.
    Out out;
    for (const auto& item : l.items) {
      Out o = andOr(item.andOr, in);
      out.taint |= o.taint;
      for (auto& s : o.texts) out.texts.push_back(std::move(s));
    }
    return out;
  }

  // Files downloaded by a pipeline are known to those after && and to the commands after the
  // list; after ||, the next pipeline runs only when the download failed.
  Out andOr(const AndOr& a, Taint in) {
    Out out;
    std::vector<std::pair<std::string, Taint>> later;
    // A substitution runs a whole list while an outer pipeline is still being read. The files that
    // pipeline has made so far are set aside here and put back at the end, or the clear below
    // would lose them.
    std::vector<std::pair<std::string, Taint>> outer = std::move(made_);
    for (std::size_t i = 0; i < a.pipelines.size(); ++i) {
      made_.clear();
      Out o = pipeline(a.pipelines[i], in);
      out.taint |= o.taint;
      for (auto& s : o.texts) out.texts.push_back(std::move(s));
      // ops[i] stands between pipeline i and pipeline i + 1, so the last pipeline has none and
      // publishes its files at once.
      const bool orNext = i < a.ops.size() && t_.at(a.ops[i]) == "||";
      // Files are published only when the pipeline is over, since its commands run side by side.
      // In curl -o f u && sh f, f enters files_ before sh is read; in curl -o f u || sh f it waits
      // in later until the whole chain is done.
      for (auto& f : made_) {
        if (orNext)
          later.push_back(std::move(f));
        else
          files_[f.first] = f.second;
      }
      made_.clear();
    }
    // The chain is over, so the commands that follow may find these files, whichever branch ran.
    for (auto& f : later) files_[f.first] = f.second;
    made_ = std::move(outer);
    return out;
  }

  Out pipeline(const Pipeline& p, Taint in) {
    // The input goes to the first command, and each output is the next one's input. For curl u |
    // base64 -d | sh the taint goes 1, then 3, and sh raises download-run.
    Out flow{in, {}};
    for (const auto& c : p.commands) flow = command(c, flow);
    return flow;
  }

  // What a command leaves on its output, once its redirections are applied: an output sent to a
  // file makes that file hold what the output held.
  Out command(const Command& c, const Out& in) {
    // The command is read first, because its output taint must be known before a redirection can
    // hand it to a file. In curl u > f | sh, made_ receives f with taint 1 and sh receives 0.
    Out out = produce(c, in);
    for (const auto& r : c.redirects) {
      const bool toFile = r.op == RedirOp::out || r.op == RedirOp::clobber || r.op == RedirOp::outErr ||
                          r.op == RedirOp::append || r.op == RedirOp::appendErr;
      // Only the standard output carries the taint: a negative fd means none was written, so >f
      // and 1>f count and 2>f does not.
      if (!toFile || (r.fd >= 0 && r.fd != 1)) continue;
      if (out.taint) made_.emplace_back(fileKey(syntax::value(t_, r.target)), out.taint);
      out = Out{};
    }
    return out;
  }

  Out produce(const Command& c, const Out& in) {
    switch (c.kind) {
      case CommandKind::simple:
        return simple(c, in);
      case CommandKind::subshell:
      case CommandKind::group: {
        Out out;
        // The taint is dropped on purpose; the call is made to walk the substitutions inside the
        // words, which can raise findings of their own.
        for (const auto& w : c.words) wordTaint(w);
        // The redirections are added to the pipe's taint here, whereas simple lets them replace
        // it.
        Taint stdinTaint = in.taint | redirectsIn(c);
        if (!c.clauses.empty() && c.clauses[0].list) out = list(*c.clauses[0].list, stdinTaint);
        writes(c, c.redirects, Writer::redirect);
        return out;
      }
      // Nothing is known of a command that was not parsed, so the taint stops here.
      case CommandKind::unread:
        return {};
      // Loops, conditions and the other compound commands: taint neither enters nor leaves through
      // their streams, but their lists are still walked, so findings inside are raised and
      // variables and files set there remain known afterwards.
      default: {
        for (const auto& w : c.words) wordTaint(w);
        // Called for the substitutions written in the targets; the input taint it returns has no
        // use here.
        redirectsIn(c);
        for (const auto& cl : c.clauses) {
          for (const auto& w : cl.patterns) wordTaint(w);
          if (cl.list) list(*cl.list, 0);
        }
        writes(c, c.redirects, Writer::redirect);
        return {};
      }
    }
  }

  // ---- words ---------------------------------------------------------------------------------

  // The taint of a word's text; *file gets the taint of a file the word names (<( … )).
  Taint parts(const std::vector<WordPart>& ps, Taint* file) {
    // Each call walks the lists inside the parts again, and findings are not filtered for repeats,
    // so a given word must go through here once per command.
    Taint t = 0;
    for (const auto& p : ps) {
      switch (p.kind) {
        case PartKind::command:
        case PartKind::backquote:
          // What the inner list writes becomes part of the word's text: "$(curl u)" has taint 1.
          if (p.list && !p.unread) t |= list(*p.list, 0).taint;
          break;
        case PartKind::processIn:
          if (p.list && !p.unread) {
            // A process substitution expands to a file name, so its taint belongs to the file and
            // not to the text. bash <(curl u) has text 0 and file 1, and is caught as a script
            // file.
            Taint in = list(*p.list, 0).taint;
            if (file) *file |= in;
          }
          break;
        case PartKind::processOut:
          // The list in >(…) is walked for its own findings; it reads from the command, so its
          // output adds nothing to the word.
          if (p.list && !p.unread) list(*p.list, 0);
          break;
        case PartKind::parameter: {
          // A variable carries the taint of its last recorded assignment; one that was not seen
          // counts as 0.
          if (auto it = vars_.find(std::string(t_.at(p.name))); it != vars_.end()) t |= it->second;
          // The parts nested in the expansion count too, such as a default value: ${x:-$(curl u)}
          // is tainted even when x is not.
          t |= parts(p.parts, file);
          break;
        }
        default:
          t |= parts(p.parts, file);
      }
    }
    return t;
  }

  Taint wordTaint(const syntax::Word& w, Taint* file = nullptr) {
    Taint t = parts(w.parts, file);
    // A word can hold further words; each adds its taint, to the text and to *file alike.
    for (const auto& e : w.elements) t |= wordTaint(e, file);
    return t;
  }

  // The taint of what a command's input redirections give it (a here-string, an expanding
  // here-document, a file that was downloaded or a process substitution), and the substitutions
  // written in every target are followed.
  Taint redirectsIn(const Command& c) {
    // Not a plain query: it walks the substitutions of every target, so a second call for the same
    // command would raise their findings twice.
    Taint in = 0;
    for (const auto& r : c.redirects) {
      Taint file = 0;
      // Done for every operator before the switch, since an output target can hold a substitution
      // as well.
      Taint t = wordTaint(r.target, &file);
      switch (r.op) {
        case RedirOp::hereString:
          // A negative fd stands for the default, which is 0 for an input; a text given to another
          // descriptor is not the command's standard input.
          if (r.fd < 0 || r.fd == 0) in |= t;
          break;
        case RedirOp::hereDoc:
        case RedirOp::hereDocTab:
          if (r.hereDoc >= 0) {
            const HereDoc& doc = t_.hereDocs[static_cast<std::size_t>(r.hereDoc)];
            // A here-document whose text is not expanded is taken literally, so a $(curl u) inside
            // it does not run and gives no taint.
            if (doc.expands && (r.fd < 0 || r.fd == 0)) in |= parts(doc.parts, nullptr);
          }
          break;
        case RedirOp::in:
          // Covers both sh < <(curl u), through the file taint of the word, and sh < f after a
          // download into f.
          if (r.fd < 0 || r.fd == 0) in |= file | downloaded(syntax::value(t_, r.target));
          break;
        default:
          break;
      }
    }
    return in;
  }

  Taint downloaded(const std::string& v) const {
    // Returns all the bits recorded for the file, decoded text included, so a caller that cares
    // about downloads alone must mask with kDownload.
    auto it = files_.find(fileKey(v));
    return it == files_.end() ? 0 : it->second;
  }

  // ---- writes --------------------------------------------------------------------------------

  void writeTo(const Command& c, const std::string& v, Writer w) {
    // The common end of each overwrite: redirections, tee, dd, cp, mv, sed and the rest come here
    // with a path, and ordinary paths are dropped at once.
    const Target t = targetOf(v);
    if (t == Target::none) return;
    // Appending matters only where a stray line locks the user out.
    if (w == Writer::append && t != Target::account) return;
    raise(c, writeId(t), writeText(t, w, v));
  }

  void writes(const Command& c, const std::vector<Redirect>& rs, Writer) {
    // The descriptor is not looked at, unlike in command: 2>f empties f just as >f does.
    for (const auto& r : rs) {
      switch (r.op) {
        case RedirOp::out:
        case RedirOp::clobber:
        case RedirOp::outErr: {
          const std::string v = syntax::value(t_, r.target);
          writeTo(c, v, Writer::redirect);
          break;
        }
        case RedirOp::append:
        case RedirOp::appendErr:
          writeTo(c, syntax::value(t_, r.target), Writer::append);
          break;
        // Opening with <> does not empty the file, so an ordinary target keeps its content; only a
        // raw disk is reported.
        case RedirOp::readWrite: {
          const std::string v = syntax::value(t_, r.target);
          if (targetOf(v) == Target::disk) writeTo(c, v, Writer::redirect);
          break;
        }
        default:
          break;
      }
    }
  }

  // ---- simple commands -----------------------------------------------------------------------

  Out simple(const Command& c, const Out& in) {
    // The taint of each word's text and of the file it names: on the stack for a command of a
    // few words.
    constexpr std::size_t kFew = 16;
    // One buffer serves both spans: the first count entries are the text taints, the next count
    // the file taints. 2 * 16 = 32 entries hold up to 16 words. They start uninitialised, and the
    // loop below fills each one before anything reads it.
    Taint fewTaints[2 * kFew];
    std::vector<Taint> manyTaints;
    const std::size_t count = c.words.size();
    if (count > kFew) manyTaints.resize(2 * count);
    Taint* taints = count > kFew ? manyTaints.data() : fewTaints;
    const std::span<Taint> text(taints, count);
    const std::span<Taint> file(taints + count, count);
    Taint any = 0;
    for (std::size_t i = 0; i < count; ++i) {
      Taint f = 0;
      // The one place where a simple command's words are walked; later steps must use text[i] and
      // file[i] instead of calling wordTaint again.
      text[i] = wordTaint(c.words[i], &f);
      file[i] = f;
      any |= text[i] | f;
    }
    // The words' values are needed only for the commands the flow looks at (or a tainted word).
    std::size_t first = 0;
    while (first < c.words.size() && c.words[first].has(word::assignment)) ++first;
    std::vector<std::string> v;
    // If none of these holds, v stays empty and the command ends at the h >= v.size() test, after
    // its redirections were handled. The test on first comes before looksAt because it keeps
    // words[first] in range when there are only assignments.
    if (any || in.taint || !files_.empty() || first == c.words.size() || looksAt(syntax::value(t_, c.words[first]))) {
      v.reserve(c.words.size());
      for (const auto& w : c.words) v.push_back(syntax::value(t_, w));
    }
    Taint stdinTaint = in.taint;
    bool hereInput = false;
    for (const auto& r : c.redirects)
      if (r.op == RedirOp::hereString || r.op == RedirOp::hereDoc || r.op == RedirOp::hereDocTab ||
          (r.op == RedirOp::in && (r.fd < 0 || r.fd == 0)))
        hereInput = true;
    const Taint redirected = redirectsIn(c);
    // An input redirection takes the place of the pipe: in curl u | sh < local.sh the taint goes
    // from 1 back to 0.
    if (hereInput) stdinTaint = redirected;
    // Done before the command is identified, so an overwrite by redirection is reported whatever
    // the command is.
    writes(c, c.redirects, Writer::redirect);

    std::size_t h = 0;
    for (; h < v.size() && c.words[h].has(word::assignment); ++h) {
      const std::string& a = v[h];
      auto eq = a.find('=');
      if (eq == std::string::npos) continue;
      std::string name = a.substr(0, eq);
      // The + goes before the bracket is looked for, so that a[3]+=v becomes a[3] and then a; an
      // array has one taint for all its elements.
      if (!name.empty() && name.back() == '+') name.pop_back();
      if (auto br = name.find('['); br != std::string::npos) name.resize(br);
      // Stored even when it is 0, so x=1 after x=$(curl u) makes x untainted again.
      vars_[name] = text[h];
    }
    if (h >= v.size()) return {};  // only assignments, or a command the flow does not look at

    bool root = false;
    bool stdinShell = false;  // sudo -s / sudo -i without a command
    // From here on h is the index of the command that really runs. v, text, file and c.words share
    // their indexes, so h serves for all four.
    h = unwrap(v, h, root, stdinShell);
    // Past the wrappers known by name, the catalogue says where a command that runs another one
    // puts it; asked only where there is something to follow.
    if (stdinTaint || any || !files_.empty()) h = unwrapKnown(wrapped_, v, h, root, stdinShell);
    if (h >= v.size()) {
      // No command is left after sudo -s, so the shell it opens reads its code from the input, as
      // in curl u | sudo -s.
      if (stdinShell) raiseRun(c, stdinTaint);
      return {};
    }
    // $(curl …) as the command word: the download's words are run as a command.
    if (text[h]) {
      raiseRun(c, text[h]);
      return {};
    }
    const std::string_view name = baseName(v[h]);
    const std::size_t n = v.size();

    // export x=$(…), local, declare, readonly: assignments too.
    if (name == "export" || name == "local" || name == "declare" || name == "readonly" || name == "typeset") {
      // Words that start with - are options. A name without = assigns nothing, so export x leaves
      // the taint already known for x.
      for (std::size_t i = h + 1; i < n; ++i)
        if (auto eq = v[i].find('='); eq != std::string::npos && !text::startsWith(v[i], "-"))
          vars_[v[i].substr(0, eq)] = text[i];
      return {};
    }

    // A downloader taints its output only if it prints there: curl u gives 1, while curl -o f u
    // gives 0 and puts f in made_.
    if (isDownloader(name)) return Out{download(name, v, h) ? kDownload : 0, {}};

    if (isShell(name)) {
      shell(c, v, text, file, h, stdinTaint);
      return {};
    }
    if (isInterpreter(name)) {
      interpreter(c, name, v, text, file, h, stdinTaint);
      return {};
    }
    if (name == "eval") {
      // eval joins its words into one text and runs it, so one tainted word is enough.
      Taint t = 0;
      for (std::size_t i = h + 1; i < n; ++i) t |= text[i];
      raiseRun(c, t);
      return {};
    }
    if (name == "source" || name == ".") {
      if (h + 1 < n) {
        const std::string& f = v[h + 1];
        // Three ways to name the code: a process substitution (file), the input by its name, or a
        // file downloaded earlier.
        Taint t = file[h + 1];
        if (f == "/dev/stdin" || f == "-") t |= stdinTaint;
        if (t)
          raiseRun(c, t);
        else if (downloaded(f) & kDownload)
          raise(c, "downloaded-file-run", kFileRun);
      }
      return {};
    }
    if (name == "crontab") {
      crontab(c, v, h, in);
      return {};
    }
    // The slash is required because a bare name is searched in PATH and not in the current folder.
    // After curl -o x u, the word ./x has the key x, which is found in files_.
    if (v[h].find('/') != std::string::npos && (downloaded(v[h]) & kDownload)) {
      raise(c, "downloaded-file-run", kFileRun);
      return {};
    }

    if (name == "echo" || name == "printf") {
      // echo and printf do not read their input, so its taint stops here; only the words they
      // print count.
      Out out;
      for (std::size_t i = h + 1; i < n; ++i) {
        out.taint |= text[i];
        out.texts.push_back(v[i]);
      }
      return out;
    }
    if (name == "tee") {
      bool append = false;
      bool options = true;
      for (std::size_t i = h + 1; i < n; ++i) {
        if (options && v[i] == "--") {
          options = false;
          continue;
        }
        if (options && text::startsWith(v[i], "-") && v[i].size() > 1) {
          if (v[i] == "--append" || (!text::startsWith(v[i], "--") && v[i].find('a') != std::string::npos))
            append = true;
          continue;
        }
        writeTo(c, v[i], append ? Writer::append : Writer::tee);
        // The file copy goes through made_, so commands of the same pipeline do not see it yet,
        // and the output below goes on with the same taint.
        if (stdinTaint) made_.emplace_back(fileKey(v[i]), stdinTaint);
      }
      return Out{stdinTaint, in.texts};
    }
    if (name == "dd") {
      // The file is named by an operand and not by a redirection, so writes cannot see it. dd if=x
      // of=/dev/sda reaches writeTo with /dev/sda and raises disk-overwrite.
      for (std::size_t i = h + 1; i < n; ++i)
        if (text::startsWith(v[i], "of=")) writeTo(c, v[i].substr(3), Writer::redirect);
      return Out{stdinTaint, {}};
    }
    if (name == "cp" || name == "mv" || name == "install") {
      copy(c, name, v, h);
      return {};
    }
    if (name == "sed") {
      sed(c, v, h);
      return Out{stdinTaint, {}};
    }
    if (name == "truncate" || name == "shred") {
      static const std::string_view valued[] = {"-s", "-r", "--size", "--reference", "-n", "--iterations"};
      for (std::size_t i = h + 1; i < n; ++i) {
        if (text::startsWith(v[i], "-")) {
          for (auto o : valued)
            if (v[i] == o) ++i;
          continue;
        }
        // A disk raises nothing from this branch; the other kinds of target do.
        const Target t = targetOf(v[i]);
        if (t != Target::disk) writeTo(c, v[i], name == "shred" ? Writer::shred : Writer::truncate);
      }
      return {};
    }
    if (name == "cat") {
      // With files and no "-", cat reads only its files.
      Taint t = 0;
      bool files = false;
      for (std::size_t i = h + 1; i < n; ++i) {
        // A lone - means the input and must be tested before the next line, which skips each word
        // that starts with -.
        if (v[i] == "-") t |= stdinTaint;
        if (text::startsWith(v[i], "-")) continue;
        files = true;
        t |= downloaded(v[i]) | file[i];
      }
      // curl u | cat passes on 1, but curl u | cat f passes on only what is known of f.
      if (!files) t |= stdinTaint;
      return Out{t, in.texts};
    }
    if (name == "base64" || name == "base32" || name == "xxd" || name == "openssl") {
      // Encoding keeps the taint it was given, while decoding adds kDecoded. Short letters may be
      // grouped, so any cluster with a d counts, except for openssl, whose options are whole
      // words: there -md must not be read as -d.
      bool decode = false;
      for (std::size_t i = h + 1; i < n; ++i)
        if (v[i] == "--decode" || v[i] == "-r" || v[i] == "-d" ||
            (text::startsWith(v[i], "-") && !text::startsWith(v[i], "--") && v[i].find('d') != std::string::npos &&
             name != "openssl"))
          decode = true;
      Taint t = stdinTaint;
      // Every word is looked up, options included; one that is not the name of a recorded file
      // simply adds 0. After a plain base64 -d f the result is 0 | 2 = 2.
      for (std::size_t i = h + 1; i < n; ++i) t |= downloaded(v[i]) | file[i];
      return Out{decode ? (t | kDecoded) : t, {}};
    }
    if (passesThrough(name)) {
      Taint t = stdinTaint;
      for (std::size_t i = h + 1; i < n; ++i) t |= downloaded(v[i]) | file[i];
      return Out{t, {}};
    }
    return {};
  }

  // Whether the flow has anything to say about a command of this name (or what it wraps).
  static bool looksAt(std::string_view word) {
    // Keep this in step with the branches of simple: a command missing here is skipped whenever no
    // taint and no recorded file is around, even if simple has a branch for it.
    const std::string_view n = baseName(word);
    if (word.find('/') != std::string_view::npos || isShell(n) || isInterpreter(n) || isDownloader(n) ||
        passesThrough(n))
      return true;
    static const std::unordered_set<std::string_view> names = {
        "sudo",    "doas",    "pkexec",   "run0",    "env",  "nice",    "ionice",   "nohup",
        "builtin", "setsid",  "time",     "command", "exec", "stdbuf",  "timeout",  "export",
        "local",   "declare", "readonly", "typeset", "eval", "source",  ".",        "crontab",
        "echo",    "printf",  "dd",       "cp",      "mv",   "install", "truncate", "shred"};
    return names.count(n) > 0;
  }

  // The index of the command a wrapper runs (sudo, env, nice, nohup, time, command, exec…).
  static std::size_t unwrap(const std::vector<std::string>& v, std::size_t h, bool& root, bool& stdinShell) {
    // Wrappers can be stacked, and each turn removes one. For sudo -u www env A=1 sh, h goes from
    // 0 to 3, then to 5, where sh is not a wrapper and h is returned. The guard stops after
    // sixteen.
    for (int guard = 0; guard < 16 && h < v.size(); ++guard) {
      const std::string_view name = baseName(v[h]);
      std::size_t i = h + 1;
      // Moves i past the wrapper's options. valued lists those that take the next word; a glued
      // form such as --user=x is not equal to any of them and counts as one word.
      auto options = [&](std::initializer_list<std::string_view> valued, bool assignments = false) {
        while (i < v.size()) {
          const std::string& w = v[i];
          if (w == "--") {
            ++i;
            break;
          }
          // env takes assignments before its command, and they must not be mistaken for it.
          if (assignments && w.find('=') != std::string::npos && !text::startsWith(w, "-")) {
            ++i;
            continue;
          }
          // The first word that is not an option is the command; a lone - is not an option either.
          if (!text::startsWith(w, "-") || w.size() < 2) break;
          bool takes = false;
          for (auto o : valued)
            if (w == o) takes = true;
          i += takes ? 2 : 1;
        }
      };
      if (name == "sudo" || name == "doas" || name == "pkexec" || name == "run0") {
        root = true;
        std::size_t start = i;
        options({"-u", "-g", "-p", "-C", "-D", "-h", "-R", "-r", "-T", "-t", "-U", "--user", "--group"});
        for (std::size_t k = start; k < i; ++k)
          if (!text::startsWith(v[k], "--") && v[k].size() > 1 &&
              (v[k].find('s') != std::string::npos || v[k].find('i') != std::string::npos))
            stdinShell = true;
        if (i >= v.size()) return i;
        // A command follows the options, so that command decides what is run and the input is not
        // read as a shell's code by this wrapper.
        stdinShell = false;
      } else if (name == "env") {
        options({"-u", "-C", "-S", "--unset", "--chdir", "--split-string"}, true);
      } else if (name == "nice" || name == "ionice") {
        options({"-n", "-c", "-t", "--adjustment", "--class", "--classdata"});
      } else if (name == "nohup" || name == "builtin" || name == "setsid") {
        options({});
      } else if (name == "time") {
        options({"-o", "-f"});
      } else if (name == "command" || name == "exec") {
        options({"-a"});
      } else if (name == "stdbuf") {
        options({"-i", "-o", "-e"});
      } else if (name == "timeout") {
        options({"-k", "-s", "--kill-after", "--signal"});
        if (i < v.size()) ++i;  // the duration
      } else {
        return h;
      }
      h = i;
    }
    return h;
  }

  // unwrap, then the commands that the catalogue knows to run another one, in turn.
  static std::size_t unwrapKnown(const Wrapped* wrapped, const std::vector<std::string>& v, std::size_t h, bool& root,
                                 bool& stdinShell) {
    // A null or empty catalogue skips the loop and leaves h as it was.
    for (int guard = 0; wrapped && *wrapped && guard < 8 && h < v.size(); ++guard) {
      const std::string_view name = baseName(v[h]);
      // The flow already has a rule for these names, so the catalogue must not look past them.
      if (isShell(name) || isInterpreter(name) || isDownloader(name) || passesThrough(name)) break;
      const std::size_t inner = (*wrapped)(v, h);
      // The answer must point further on and inside the words; anything else means no inner
      // command. Going strictly forward also keeps the loop from turning in place.
      if (inner <= h || inner >= v.size()) break;
      // The inner command may itself be behind sudo or env, so the named wrappers are removed
      // again.
      h = unwrap(v, inner, root, stdinShell);
    }
    return h;
  }

  // Whether a downloader's output goes to its standard output; the files it writes go to made_.
  bool download(std::string_view name, const std::vector<std::string>& v, std::size_t h) {
    std::string url;
    std::vector<std::string> outputs;
    bool remote = false;
    std::string prefix;
    const bool wget = name == "wget" || name == "wget2";
    const bool curl = name == "curl" || name == "curlie";
    // The value of a short option letter in a cluster (-sSLo f, -qO-).
    const char outLetter = wget ? 'O' : 'o';
    for (std::size_t i = h + 1; i < v.size(); ++i) {
      const std::string& w = v[i];
      // Only the first address is kept; it gives the name of the saved file when no output is
      // named.
      if (w.find("://") != std::string::npos && !text::startsWith(w, "-")) {
        if (url.empty()) url = w;
        continue;
      }
      if (text::startsWith(w, "--")) {
        const std::string opt = w.substr(0, w.find('='));
        const bool glued = w.find('=') != std::string::npos;
        // The value is glued after = or is the next word. It is read ahead without moving i,
        // because only the options recognised below are known to take one.
        const std::string val = glued ? w.substr(w.find('=') + 1) : (i + 1 < v.size() ? v[i + 1] : std::string());
        if ((curl && opt == "--output") || (wget && opt == "--output-document")) {
          outputs.push_back(val);
          if (!glued) ++i;
        } else if (curl && (opt == "--remote-name" || opt == "--remote-name-all")) {
          remote = true;
        } else if (wget && opt == "--directory-prefix") {
          prefix = val;
          if (!glued) ++i;
        } else if (name == "http" || name == "https" || name == "xh") {
          if (opt == "--download") remote = true;
          if (opt == "--output") {
            outputs.push_back(val);
            if (!glued) ++i;
          }
        }
        continue;
      }
      if (text::startsWith(w, "-") && w.size() > 1) {
        // Letters are read one by one until one takes a value, which is the rest of the word or
        // the next word. In curl -sSLo f, s, S and L pass and o takes f; in wget -qO- the O takes
        // the - that follows it. After a value the loop must stop, or the value's letters would be
        // read as options.
        for (std::size_t k = 1; k < w.size(); ++k) {
          const char ch = w[k];
          if (ch == outLetter || (name == "fetch" && ch == 'o')) {
            if (k + 1 < w.size())
              outputs.push_back(w.substr(k + 1));
            else if (i + 1 < v.size())
              outputs.push_back(v[++i]);
            break;
          }
          if (curl && ch == 'O') remote = true;
          if (wget && ch == 'P') {
            if (k + 1 < w.size())
              prefix = w.substr(k + 1);
            else if (i + 1 < v.size())
              prefix = v[++i];
            break;
          }
          if ((name == "http" || name == "https" || name == "xh") && ch == 'd') remote = true;
        }
        continue;
      }
      if (url.empty() && !curl) url = w;
    }
    bool toStdout = false;
    for (const auto& o : outputs) {
      // By convention - names the standard output, so wget -qO- u | sh is followed like curl u |
      // sh.
      if (o == "-")
        toStdout = true;
      else
        made_.emplace_back(fileKey(o), kDownload);
    }
    // With no output named, the tools differ: the first group prints unless asked to save, while
    // wget, wget2 and fetch save under the address's last piece.
    if (outputs.empty()) {
      if (curl || name == "http" || name == "https" || name == "xh" || name == "GET" || name == "lwp-request") {
        if (remote) {
          if (!url.empty()) made_.emplace_back(remoteName(url), kDownload);
        } else {
          toStdout = true;
        }
      } else if (!url.empty()) {
        std::string f = remoteName(url);
        // The name must match what later commands will write: wget -P /tmp host/a.sh records
        // /tmp/a.sh, which a later sh /tmp/a.sh then finds.
        if (!prefix.empty()) f = fileKey(prefix + (text::endsWith(prefix, "/") ? "" : "/") + f);
        made_.emplace_back(f, kDownload);
      }
    }
    return toStdout;
  }

  // How a shell's words run code: its -c text (at), its script file (at), its input, or nothing
  // (-n only reads).
  enum class Runs { nothing, text, script, input };
  static Runs shellRuns(const std::vector<std::string>& v, std::size_t h, std::size_t& at) {
    // The options are read to the end before deciding, since a later one can change the answer.
    // bash -c x stops at index 2 and gives text; bash f stops at 1 and gives script.
    bool code = false;
    bool check = false;
    bool readsInput = false;
    std::size_t i = h + 1;
    for (; i < v.size(); ++i) {
      const std::string& w = v[i];
      if (w == "--" || w == "-") {
        if (w == "-") readsInput = true;
        ++i;
        break;
      }
      if (text::startsWith(w, "--")) {
        // These take a file name as the next word, which must not be mistaken for the script.
        if (w == "--rcfile" || w == "--init-file") ++i;
        if (w == "--noexec") check = true;
        continue;
      }
      if ((text::startsWith(w, "-") || text::startsWith(w, "+")) && w.size() > 1) {
        for (std::size_t k = 1; k < w.size(); ++k) {
          if (w[k] == 'c') code = true;
          // Only -n asks for a check without running; +n turns it off.
          if (w[k] == 'n' && w[0] == '-') check = true;
          if (w[k] == 's') readsInput = true;
          // The option's name is the next word: in bash -eo pipefail f, pipefail is skipped and f
          // is the script.
          if (w[k] == 'o' || w[k] == 'O') {
            ++i;
            break;
          }
        }
        continue;
      }
      break;
    }
    at = i;
    // Tested first, because with -n nothing is run, not even the text of -c.
    if (check) return Runs::nothing;
    if (code) return i < v.size() ? Runs::text : Runs::nothing;
    // With -s the remaining words are arguments of the code read on the input, not a script file.
    if (i < v.size() && !readsInput && v[i] != "/dev/stdin") return Runs::script;
    return Runs::input;
  }

 public:
  // Whether a simple command runs what it reads on its input as shell code (sh, sudo bash, sudo -s).
  static bool runsInput(const Tree& t, const Command& c, const Wrapped* wrapped) {
    // Uses the same unwrap and shellRuns as simple, so that both agree on what a shell reads. It
    // needs no state of a Flow, and it asks the catalogue each time, tainted text or not.
    std::vector<std::string> v;
    for (const auto& w : c.words) v.push_back(syntax::value(t, w));
    std::size_t h = 0;
    while (h < c.words.size() && c.words[h].has(word::assignment)) ++h;
    bool root = false;
    bool stdinShell = false;
    h = unwrapKnown(wrapped, v, unwrap(v, h, root, stdinShell), root, stdinShell);
    // Nothing is left to run: true for sudo -s, false for a command made only of assignments.
    if (h >= v.size()) return stdinShell;
    if (!isShell(baseName(v[h]))) return false;
    std::size_t at = 0;
    return shellRuns(v, h, at) == Runs::input;
  }

 private:
  // sh, bash…: -c runs its text; otherwise the first word is the script file, or the input.
  void shell(const Command& c, const std::vector<std::string>& v, std::span<const Taint> text,
             std::span<const Taint> file, std::size_t h, Taint stdinTaint) {
    // i is set by shellRuns and indexes v, text and file alike, since they have one entry per
    // word.
    std::size_t i = 0;
    switch (shellRuns(v, h, i)) {
      case Runs::nothing:
        return;
      case Runs::text:
        raiseRun(c, text[i]);
        return;
      case Runs::script:
        scriptFile(c, v[i], file[i]);
        return;
      case Runs::input:
        raiseRun(c, stdinTaint);
    }
  }

  void scriptFile(const Command& c, const std::string& f, Taint file) {
    // A taint on the word itself comes from a process substitution and is reported by its kind;
    // otherwise the name is looked up among the files downloaded before.
    if (file)
      raiseRun(c, file);
    else if (downloaded(f) & kDownload)
      raise(c, "downloaded-file-run", kFileRun);
  }

  // python, perl, ruby, node, php: -c / -e / -r run their text; -m runs a module.
  void interpreter(const Command& c, std::string_view name, const std::vector<std::string>& v,
                   std::span<const Taint> text, std::span<const Taint> file, std::size_t h, Taint stdinTaint) {
    const bool python = isPython(name);
    std::size_t i = h + 1;
    for (; i < v.size(); ++i) {
      const std::string& w = v[i];
      if (w == "-") {
        raiseRun(c, stdinTaint);
        return;
      }
      if (w == "--") {
        ++i;
        break;
      }
      if (!text::startsWith(w, "-")) break;
      // The code option may end a cluster, as in python -Ic or perl -ne, and the code is then the
      // next word.
      const bool codeOpt = python ? (w == "-c" || (w.size() > 2 && w.back() == 'c' && w[1] != '-'))
                                  : (w == "-e" || w == "-E" || (name == "php" && w == "-r") || w == "--eval" ||
                                     w == "-p" || w == "--print" || (w.size() > 2 && w[1] != '-' && (w.back() == 'e')));
      if (codeOpt) {
        // The code is given on the command line, so the input is only data: curl u | python3 -c
        // 'print(1)' raises nothing, while python3 -c "$(curl u)" raises download-run.
        if (i + 1 < v.size()) raiseRun(c, text[i + 1]);
        return;
      }
      // The code comes from an installed module, so the input is data here too, as in curl u |
      // python3 -m json.tool.
      if (python && (w == "-m" || text::startsWith(w, "-m"))) return;
      if (w == "-W" || w == "-X" || w == "-I" || w == "-r" || w == "--require" || w == "-M") ++i;
    }
    if (i < v.size()) {
      if (v[i] == "/dev/stdin")
        raiseRun(c, stdinTaint);
      else
        scriptFile(c, v[i], file[i]);
      return;
    }
    // No script and no code option: the interpreter reads its program on the input, as in curl u |
    // python3.
    raiseRun(c, stdinTaint);
  }

  // cp, mv, install: the last word is the file replaced (unless -t names a folder).
  void copy(const Command& c, std::string_view name, const std::vector<std::string>& v, std::size_t h) {
    std::vector<std::string> operands;
    bool backup = false;
    bool target = false;
    for (std::size_t i = h + 1; i < v.size(); ++i) {
      const std::string& w = v[i];
      if (w == "--") {
        // After -- each word is an operand, even one that starts with -; the + 1 leaves out the --
        // itself.
        operands.insert(operands.end(), v.begin() + static_cast<std::ptrdiff_t>(i) + 1, v.end());
        break;
      }
      if (text::startsWith(w, "--")) {
        if (text::startsWith(w, "--backup")) backup = true;
        if (text::startsWith(w, "--target-directory")) target = true;
        if (w == "--target-directory" || w == "--suffix" || w == "--mode" || w == "--owner" || w == "--group") ++i;
        continue;
      }
      if (text::startsWith(w, "-") && w.size() > 1) {
        for (std::size_t k = 1; k < w.size(); ++k) {
          if (w[k] == 'b') backup = true;
          if (w[k] == 't') target = true;
          const bool valued =
              w[k] == 't' || w[k] == 'S' || (name == "install" && (w[k] == 'm' || w[k] == 'o' || w[k] == 'g'));
          // The value is the rest of the cluster or the next word: install -m644 needs no skip,
          // while install -m 644 must skip 644 or it would count as an operand.
          if (valued) {
            if (k + 1 == w.size()) ++i;
            break;
          }
        }
        continue;
      }
      operands.push_back(w);
    }
    // With -t the last word is a source and not the destination, with a backup the old content is
    // kept, and with fewer than two operands there is no destination.
    if (target || operands.size() < 2 || backup) return;
    const std::string& dest = operands.back();
    // Only mv loses the file this way; cp to /dev/null leaves its source in place. The message
    // names the first operand alone.
    if (name == "mv" && dest == "/dev/null") {
      raise(c, "move-to-null",
            Message("Déplace {0} sur /dev/null : le fichier est perdu sans retour (et avec sudo, /dev/null devient un "
                    "fichier ordinaire, ce qui dérègle le système). Pour supprimer un fichier, utilisez rm.",
                    {operands.front()}));
      return;
    }
    writeTo(c, dest, Writer::copy);
  }

  // sed -i: the files after the script are changed in place (-i.bak keeps a copy).
  void sed(const Command& c, const std::vector<std::string>& v, std::size_t h) {
    bool inPlace = false;
    bool script = false;
    std::vector<std::string> files;
    for (std::size_t i = h + 1; i < v.size(); ++i) {
      const std::string& w = v[i];
      if (text::startsWith(w, "--")) {
        // The exact form only: --in-place=.bak keeps a copy, so inPlace stays false.
        if (w == "--in-place") inPlace = true;
        if (w == "--expression" || w == "--file") {
          script = true;
          ++i;
        }
        if (text::startsWith(w, "--expression=") || text::startsWith(w, "--file=")) script = true;
        continue;
      }
      if (text::startsWith(w, "-") && w.size() > 1) {
        for (std::size_t k = 1; k < w.size(); ++k) {
          if (w[k] == 'i') {
            // Whatever follows i in the cluster is the suffix of the copy: -i and -ni end with it
            // and set inPlace, -i.bak does not.
            inPlace = k + 1 == w.size();  // -i.bak keeps a copy
            break;
          }
          if (w[k] == 'e' || w[k] == 'f') {
            script = true;
            if (k + 1 == w.size()) ++i;
            break;
          }
        }
        continue;
      }
      // Without -e or -f the first operand is the script. In sed -i s/a/b/ /etc/passwd it is
      // s/a/b/, and /etc/passwd is the file edited.
      if (!script) {
        script = true;
        continue;
      }
      files.push_back(w);
    }
    if (!inPlace) return;
    for (const auto& f : files) {
      const Target t = targetOf(f);
      // An in-place edit keeps the rest of the file, so it is reported only for the account files,
      // where a typing error can lock the user out.
      if (t == Target::account) writeTo(c, f, Writer::sedInPlace);
    }
  }

  // crontab - (or no file): the text it reads replaces the table; a downloaded file given to it too.
  void crontab(const Command& c, const std::vector<std::string>& v, std::size_t h, const Out& in) {
    std::string fileArg;
    for (std::size_t i = h + 1; i < v.size(); ++i) {
      // These list, remove or edit the table by hand and install no text from the input.
      if (v[i] == "-l" || v[i] == "-r" || v[i] == "-e") return;
      if (v[i] == "-u") {
        ++i;
        continue;
      }
      if (text::startsWith(v[i], "-") && v[i] != "-") continue;
      fileArg = v[i];
    }
    if (!fileArg.empty() && fileArg != "-") {
      if (downloaded(fileArg) & kDownload) raise(c, "cron-download", kCronDownload);
      return;
    }
    if (in.taint & kDownload) {
      raise(c, "cron-download", kCronDownload);
      return;
    }
    // Each crontab line is analysed by a new Flow one level deeper, and that line may itself write
    // a crontab. Levels 0 to 3 look inside; level 4 stops.
    if (depth_ >= 4) return;
    for (const auto& line : in.texts) {
      // The command of a crontab line comes after its five time fields or its @word.
      std::string_view rest = line;
      // A line such as 0 3 * * * curl u | sh loses five pieces and leaves curl u | sh with a blank
      // before it; @daily curl u | sh loses one.
      int fields = text::startsWith(rest, "@") ? 1 : 5;
      for (int k = 0; k < fields && !rest.empty(); ++k) {
        // Each turn removes the blanks before a field, then the field, so several spaces or tabs
        // between fields count as one gap.
        const auto b = rest.find_first_not_of(" \t");
        if (b == std::string_view::npos) {
          rest = {};
          break;
        }
        rest.remove_prefix(b);
        const auto e = rest.find_first_of(" \t");
        rest = e == std::string_view::npos ? std::string_view() : rest.substr(e);
      }
      // Fewer fields than a table line needs, as with a printf format or an option of echo: there
      // is no command to read.
      if (rest.empty()) continue;
      const Tree inner = syntax::parse(rest);
      // The inner Flow starts with no known variables or files. Its findings point into inner,
      // which dies at the end of this turn, so only their ids are read and a single new finding is
      // raised on the outer crontab command.
      for (const auto& f : Flow(inner, depth_ + 1, wrapped_).run())
        if (f.notice.id == "download-run" || f.notice.id == "decoded-run") {
          raise(c, "cron-download", kCronDownload);
          return;
        }
    }
  }

  const Tree& t_;
  const int depth_;
  const Wrapped* wrapped_;
  std::vector<Finding> found_;
  // By variable name, without + or index for plain assignments. The whole walk shares one map, so
  // an assignment inside a subshell or a substitution is seen after it too.
  std::unordered_map<std::string, Taint> vars_;
  // By fileKey, so look names up through downloaded and not directly. Filled by andOr alone, when
  // a pipeline ends.
  std::unordered_map<std::string, Taint> files_;
  std::vector<std::pair<std::string, Taint>> made_;  // files written by the pipeline being read
};

}  // namespace

// The Flow lives only for this call, so the pointer to wrapped does not outlast it; the findings
// do, and they point into tree.
std::vector<Finding> analyse(const Tree& tree, const Wrapped& wrapped) { return Flow(tree, 0, &wrapped).run(); }

// The kind is tested first because the check reads only the words of a simple command.
bool runsInput(const Tree& tree, const Command& command, const Wrapped& wrapped) {
  return command.kind == CommandKind::simple && Flow::runsInput(tree, command, &wrapped);
}

}  // namespace quillo::flow
