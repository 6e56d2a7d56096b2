// The monitoring and debugging tools (mpstat, sar, strace, ltrace, gdb, valgrind, perf), the
// systemd tools not covered elsewhere (resolvectl, networkctl, busctl, localectl, bootctl,
// coredumpctl), the package managers of other distributions (dnf and yum, pacman, zypper, apk,
// rpm, brew), the boot and library tools (grub, initramfs, ldd, ldconfig, insmod), and file and
// archive tools (rg, fd, fzf, 7z, unrar, lz4, cpio, ar, csplit, the checksums, stdbuf, chroot,
// cal, locale, updatedb). They follow every other record of their themes.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

using linuxShared::commandToRun;

// A command that a tool starts and watches (strace ls, perf stat make): optional, run here.
ArgRecord watched(std::string_view label = "Commande à lancer et observer", std::string_view example = "ls") {
  // The record comes from commandToRun() and is then loosened, so the two differ by the required
  // field alone. Records that have nothing to do without a command, such as valgrind and stdbuf,
  // call commandToRun() directly instead of this function.
  ArgRecord r = commandToRun(label, example);
  // strace -p 1234 and perf stat -p 1234 name a process and no command, so a line without a
  // command has to be accepted. The field is set after the call because it must replace whatever
  // commandToRun() put there.
  r.required = false;
  return r;
}

// strace, ltrace and several perf records share these two spellings and the example number; a
// caller changes the sentence alone, as perf top does to say that the live view is limited to one
// process.
OptionRecord pid(std::string_view desc = "Observe ce processus déjà lancé") {
  return o("-p --pid", desc, val("numéro", "1234"));
}

// sar 1 5, mpstat 1 5: every N seconds, so many times.
std::optional<std::string> describeInterval(const std::string& value) {
  // The anchors make the pattern cover the full word, so 0.5, -1 and an empty value are refused.
  // The pattern is static: it is built at the first call and reused by the later ones.
  static const Pattern n(R"(^[0-9]+$)");
  // nullopt means that there is no sentence for this value. The other describe functions below
  // follow the same convention, so a value they do not recognise is left without an explanation
  // rather than given a wrong one.
  if (!n.test(value)) return std::nullopt;
  // The value 1 has its own sentence because the French turns singular. For sar 5 the text goes
  // into {0} as typed and gives "une mesure toutes les 5 secondes". Nothing is converted to a
  // number, so a very long run of digits cannot overflow.
  return value == "1" ? tr("une mesure par seconde") : tr("une mesure toutes les {0} secondes", {value});
}
// The second number of the pair that sampling() declares. In sar 1 5, the 1 goes to
// describeInterval() and the 5 comes here, which gives "5 mesures, puis s'arrête". Each number is
// worded alone; the total duration is not worked out.
std::optional<std::string> describeCount(const std::string& value) {
  // A count is written with digits and nothing else. A word such as DEV, typed where the count is
  // expected, fails the test and stays undescribed.
  static const Pattern n(R"(^[0-9]+$)");
  if (!n.test(value)) return std::nullopt;
  // As for the interval, the comparison is made on the text: 1 gives the singular sentence, while
  // 01 would take the plural one and be shown as typed.
  return value == "1" ? tr("une seule mesure, puis s'arrête") : tr("{0} mesures, puis s'arrête", {value});
}
// mpstat and sar read these two words by position, so the order of the vector matters: interval
// first, count second. With the two swapped, sar 1 5 would be explained as a single measure taken
// every five seconds.
std::vector<ArgRecord> sampling() {
  // Neither argument carries must, because mpstat alone and mpstat 1 are both complete commands.
  return {arg("interval", "Secondes entre deux mesures", "1", describe(describeInterval)),
          arg("count", "Nombre de mesures", "5", describe(describeCount))};
}

// perf probe schedule:12, --add='do_sys_open%return': where in the function the probe is put.
std::optional<std::string> describeProbe(const std::string& value) {
  // Group 1 is the function name, with an optional final star; group 2 is @ and a source file.
  // Then comes at most one of these: a line after a colon (3), a byte offset after a plus (4),
  // %return (5), or a text to find in the source after a semicolon (6). The anchors refuse
  // anything left over, so do_sys_open+0x10 does not match: offsets are decimal here.
  static const Pattern point(R"(^([A-Za-z_][\w.]*\*?)(@[^:+%;]+)?(?::(\d+)|\+(\d+)|(%return)|;(.+))?$)");
  // The words after the place name what the probe records (perf probe --add='schedule:12 cpu').
  auto m = point.exec(std::string_view(value).substr(0, value.find(' ')));
  // A place written in a form that the pattern does not know, such as myprobe=schedule, gets no
  // sentence. The tests below can then rely on a complete match.
  if (!m) return std::nullopt;
  // Group 1 holds at least one character after a match, since the first letter or underscore of
  // the name is not optional in the pattern. This is what allows back() on the next line without
  // an emptiness test.
  const std::string& fn = (*m)[1];
  // For vfs_* the star is cut off and the sentence names the prefix vfs_. This test comes before
  // the others because the remaining sentences speak of one function by its name, which a name
  // ending in a star is not.
  if (fn.back() == '*') return tr("chaque fonction dont le nom commence par {0}", {fn.substr(0, fn.size() - 1)});
  if (!(*m)[3].empty()) return tr("à la ligne {0} de la fonction {1}", {(*m)[3], fn});
  // kfree+8 fills group 4 with 8, without the plus sign, which stands outside the parentheses in
  // the pattern.
  if (!(*m)[4].empty()) return tr("{0} octets après le début de la fonction {1}", {(*m)[4], fn});
  // Group 5 captures the word %return itself. It serves as a flag here and is not shown:
  // do_sys_open%return gives a sentence that names do_sys_open alone.
  if (!(*m)[5].empty()) return tr("au retour de la fonction {0}", {fn});
  // The arguments follow the order of the placeholders: {0} is the function, {1} the text after
  // the semicolon. For schedule;switch* they are schedule and switch*.
  if (!(*m)[6].empty()) return tr("aux lignes de la fonction {0} qui correspondent à {1}", {fn, (*m)[6]});
  // Reached by a bare name such as schedule, or by a name with a source file and nothing after it.
  // The file from group 2 is accepted by the pattern but does not appear in the sentences.
  return tr("à l'entrée de la fonction {0}", {fn});
}

// perf script -F+ipc,-period: the fields added to the usual ones and those taken away.
std::optional<std::string> describeFieldChange(const std::string& value) {
  // Without a sign in front, the value is a full list of fields, such as comm,pid,ip,sym. It
  // replaces the usual fields instead of changing them, so this function leaves it alone. The
  // emptiness test comes first because the next tests read value[0].
  if (value.empty() || (value[0] != '+' && value[0] != '-')) return std::nullopt;
  // The two lists keep the fields in the order typed but apart from each other, so that
  // +ipc,-period,+insn gives one "plus" part with ipc and insn and one "sans" part with period,
  // instead of three fragments.
  std::vector<std::string> added, removed;
  // Each piece has to carry its own sign, as the sign sends the piece to one list or the other.
  // Nothing is carried over from the piece before it.
  for (const auto& f : text::split(value, ',')) {
    // One bad piece makes the function give up on the whole value: +ipc,period has no sign on its
    // second field, and a lone + names no field. The size test also protects the reading of f[0]
    // from an empty piece.
    if (f.size() < 2 || (f[0] != '+' && f[0] != '-')) return std::nullopt;
    (f[0] == '+' ? added : removed).push_back(f.substr(1));
  }
  // The sentence is put together from up to two parts, and the wording of the second depends on
  // whether the first was written. out therefore has to be filled in this order: added fields,
  // then removed ones.
  std::string out;
  // For +ipc,-period this gives "les champs habituels, plus ipc"; the next step then adds ", sans
  // period" to it.
  if (!added.empty()) out = tr("les champs habituels, plus {0}", {text::join(added, ", ")});
  // With -period alone, out is still empty, so the full opening "les champs habituels, sans
  // period" is used. After an added part, the short form starting with a comma continues the
  // sentence.
  if (!removed.empty())
    out += (out.empty() ? tr("les champs habituels, sans {0}", {text::join(removed, ", ")})
                        : tr(", sans {0}", {text::join(removed, ", ")}));
  // Every piece accepted by the loop went into one of the two lists, so at least one of the two
  // parts has been written by now.
  return out;
}

// perf iostat list: the ports are listed instead of counted.
std::optional<std::string> describePorts(const std::string& value) {
  // The word must be exactly list. A set of ports such as 0000:17,0:3a takes the other return and
  // is shown without a sentence, since it is what the argument's own label already describes.
  if (value == "list") return std::string("liste les ports PCIe que perf peut mesurer");
  return std::nullopt;
}

// cal 2027, cal 3 2027: which calendar is shown.
std::optional<std::string> describeCalendar(const std::string& value) {
  // Digits only, so a month typed by its name gets no sentence. The test also has to come before
  // the conversion to a number below, which expects digits.
  static const Pattern n(R"(^[0-9]+$)");
  if (!n.test(value)) return std::nullopt;
  const int v = std::stoi(value);
  if (v >= 1 && v <= 12 && value.size() <= 2) return tr("le mois {0}", {value});
  return tr("l'année {0} entière", {value});
}

// lz4 -9, 7z -mx9: how hard the compression works.
std::optional<std::string> describeLevel(const std::string& value) {
  // The equals sign is optional because describeMethod() passes on what follows the x: 9 for -mx9
  // and =9 for -mx=9. The value of lz4 -9 comes as plain digits. At least one digit is required,
  // so a lone = is refused.
  static const Pattern n(R"(^=?[0-9]+$)");
  if (!n.test(value)) return std::nullopt;
  // front() can be read without a test, as the pattern has refused an empty value. Dropping the
  // sign makes =9 and 9 give the same sentence, and lets the comparison with 0 work for both
  // spellings.
  const std::string level = value.front() == '=' ? value.substr(1) : value;
  // Level 0 needs its own sentence, because the general one speaks of how small the result gets
  // while this level packs the files without making them smaller.
  if (level == "0") return tr("sans compression, seulement rangé");
  // The level is placed in the sentence as text and not checked against a maximum: 7z and lz4 have
  // different scales and both come through here.
  return tr("niveau {0} : plus il est haut, plus c'est petit et lent", {level});
}

// A caution for a password written on the line: it stays in the history and in the process list.
constexpr const char* kPasswordOnLine =
    "Le mot de passe écrit sur la ligne reste dans l'historique et se voit dans la liste des processus.";

// 7z -mx9, -mx=9, -mhe=on: one compression setting.
std::optional<std::string> describeMethod(const std::string& value) {
  // What follows the x goes to describeLevel(): -mx9 arrives as x9 and is passed on as 9, -mx=9 as
  // =9. When the rest is not a number, or is empty, describeLevel() returns nullopt and so does
  // this function.
  if (value.starts_with("x")) return describeLevel(value.substr(1));
  // -mhe=on and the short -mhe mean the same and share a sentence. -mhe=off matches neither
  // spelling, so it is not announced as encrypting the names.
  if (value == "he=on" || value == "he") return tr("chiffre aussi les noms des fichiers");
  if (value == "mt=on" || value.starts_with("mmt")) return tr("compresse avec plusieurs processeurs");
  return std::nullopt;
}

// 7z -pSECRET, unrar -pSECRET: a password written on the line.
std::vector<Notice> passwordRule(const ParseContext& ctx) {
  // Works for 7z and unrar alike, because both declare the option under the key -p. An empty value
  // is a bare -p, where the tool asks for the password later and nothing secret is on the line.
  // The function returns at the first value found, so a repeated -p gives one notice.
  for (const auto& v : ctx.args("-p"))
    if (!v.empty()) return {warn("secret-on-line", kPasswordOnLine)};
  // Reached when there is no -p, or when each -p came without a value. An empty list means that
  // there is nothing to warn about.
  return {};
}

// ---- package managers ------------------------------------------------------------------------

CommandRecord packages(std::string_view name, std::string_view summary, std::string_view keywords,
                       std::vector<OptionRecord> options, std::vector<ArgRecord> args, const Extra& extra = {}) {
  // The builders dnf(), zypper(), apk() and brew() end here, and so do the pacman and rpm records,
  // so the category is written in one place. The two vectors are received by value and moved on,
  // which lets the builders add to their own copies first.
  return c("Mises à jour et logiciels", name, summary, keywords, std::move(options), std::move(args), extra);
}

// The key, the example and the two shared flags stay the same for every caller. A caller passes
// must when the command makes no sense without a name, as for install; upgrade leaves it out,
// since without a name it acts on everything installed.
ArgRecord pkgs(std::string_view label = "Paquets", const Extra& extra = {}) {
  return arg("packages", label, "htop", many + noGlob + extra);
}

// The options that every dnf and yum sub-command takes.
std::vector<OptionRecord> dnfOptions() {
  // A new vector is made at each call, so dnf() can hand its records their own copies. -y is the
  // one option here without hidden; the rest are marked because they would otherwise crowd each of
  // the dnf records.
  return {
      o("-y --assumeyes", "Répond oui à toutes les questions"),
      o("-q --quiet", "Sans les messages de progression", hidden),
      o("--refresh", "Relit d'abord la liste des paquets", hidden),
      o("--enablerepo", "Active aussi ce dépôt", val("dépôt", "epel") + hidden),
      o("--disablerepo", "Ignore ce dépôt", val("dépôt", "updates-testing") + hidden),
      o("--nogpgcheck", "Sans vérifier les signatures",
        hidden + warnText("signature-unchecked",
                          "Sans vérification des signatures, un paquet modifié serait installé sans alerte.")),
      o("--allowerasing", "Permet de retirer des paquets pour résoudre les conflits", hidden),
      o("--best", "Exige la meilleure version disponible", hidden),
      o("--skip-broken", "Laisse de côté les paquets impossibles à installer", hidden),
      o("-C --cacheonly", "Seulement avec la liste déjà téléchargée", hidden),
  };
}

// Every "dnf WORD" with its other spellings, also under yum.
CommandRecord dnf(std::string_view word, std::vector<std::string> more, std::string_view summary,
                  std::string_view keywords, std::vector<OptionRecord> options, std::vector<ArgRecord> args,
                  const Extra& extra = {}) {
  // Collects the other ways to type the command. For remove with erase and rm, the list is dnf
  // erase, dnf rm, yum remove, yum erase, yum rm, dnf5 remove and microdnf remove: seven names.
  // dnf remove is not among them, as it is the name of the record itself.
  std::vector<std::string> names;
  // With no other spelling, as for check-update, this loop and the second one add nothing, and
  // three aliases remain: those of yum, dnf5 and microdnf with the main word.
  for (const auto& w : more) names.push_back("dnf " + w);
  // The main word has to be added under yum explicitly. Under dnf it is the record's name, but for
  // yum nothing else would supply it.
  names.push_back("yum " + std::string(word));
  for (const auto& w : more) names.push_back("yum " + w);
  // These two get the main word and not the other spellings: dnf5 install is listed, dnf5 in is
  // not. The trailing space in each literal separates the tool from the word, so it must stay.
  for (const auto& w : {"dnf5 ", "microdnf "}) names.push_back(w + std::string(word));
  // The list is kept in a variable because begin() and end() on the next line must belong to the
  // same vector. Calling dnfOptions() twice there would give iterators of two different ones.
  auto common = dnfOptions();
  // The common options go after the sub-command's own, so --installed stays ahead of -y in dnf
  // list. Nothing here looks for duplicates: a sub-command should not declare an option that
  // dnfOptions() already holds.
  options.insert(options.end(), common.begin(), common.end());
  // names, options and args are moved because they are not used again. The man entry names both
  // tools, since one record answers for dnf and yum. What the caller passes, such as sudo, is
  // added last.
  return packages("dnf " + std::string(word), summary, keywords, std::move(options), std::move(args),
                  aliases(std::move(names)) + exact + man("dnf yum") + extra);
}

// pacman -Rdd: the package goes even though others need it.
std::vector<Notice> pacmanRule(const ParseContext& ctx) {
  // Relies on ctx.order holding one entry for each time an option is written, which ctx.has()
  // could not tell. pacman -Rdd and pacman -R -d -d both count 2, pacman -Rd counts 1.
  const auto dd = std::count(ctx.order.begin(), ctx.order.end(), "-d");
  // Both conditions are needed. With -S, a double -d installs instead of removing, so this message
  // would be out of place. With a single -d, pacman drops the version checks but still looks at
  // which packages are needed, so the package is not torn out blindly.
  if (ctx.has("-R") && dd >= 2)
    return {danger("package-force-removal",
                   "pacman retire le paquet sans regarder qui en dépend : les programmes qui s'en servent "
                   "peuvent cesser de marcher, le système compris. Retirez-le avec pacman -R, qui vérifie.")};
  return {};
}

// Same pattern as dnf() with a single tool name: the main word makes the record's name and the
// words in more become aliases. zypper("install", {"in"}, …) gives zypper install, also found as
// zypper in.
CommandRecord zypper(std::string_view word, std::vector<std::string> more, std::string_view summary,
                     std::string_view keywords, std::vector<OptionRecord> options, std::vector<ArgRecord> args,
                     const Extra& extra = {}) {
  // Left empty when the caller gives no other spelling, as for patch. An empty list is then passed
  // to aliases().
  std::vector<std::string> names;
  for (const auto& w : more) names.push_back("zypper " + w);
  // Added after the sub-command's own options, on a vector received by value, so the caller's list
  // is not touched. As this happens for each zypper record, a sub-command should not declare -y
  // itself.
  options.push_back(o("-y --no-confirm", "Répond oui à toutes les questions", hidden));
  // The view is turned into a std::string because the literal in front of it cannot be joined to a
  // view with +. The temporary lives until the call is over, which is long enough for the
  // parameter that views it.
  return packages("zypper " + std::string(word), summary, keywords, std::move(options), std::move(args),
                  aliases(std::move(names)) + exact + man("zypper") + extra);
}

// Unlike dnf() and zypper(), this builder takes no list of other spellings, so an apk record
// answers to its own name unless the caller passes aliases in extra.
CommandRecord apk(std::string_view word, std::string_view summary, std::string_view keywords,
                  std::vector<OptionRecord> options, std::vector<ArgRecord> args, const Extra& extra = {}) {
  // Both shared options are pushed behind the sub-command's own, so that -t of apk add or -a of
  // apk upgrade comes first. They are hidden, which leaves the short list to the options proper to
  // each word.
  options.push_back(o("--no-cache", "Sans garder la liste des paquets (images Docker)", hidden));
  options.push_back(o("-U --update-cache", "Relit d'abord la liste des paquets", hidden));
  // exact and the man page are the same for all the apk records; extra brings what varies, which
  // in the calls below is sudo for the words that change the system.
  return packages("apk " + std::string(word), summary, keywords, std::move(options), std::move(args),
                  exact + man("apk") + extra);
}

// Follows zypper() but adds no common option: the options given by the caller are the full list of
// the record. For uninstall with remove and rm, the aliases are brew remove and brew rm.
CommandRecord brew(std::string_view word, std::vector<std::string> more, std::string_view summary,
                   std::string_view keywords, std::vector<OptionRecord> options, std::vector<ArgRecord> args,
                   const Extra& extra = {}) {
  // The words in more are given without the tool name, and the prefix is put in front here. A
  // caller that wrote "brew rm" would produce the alias brew brew rm.
  std::vector<std::string> names;
  for (const auto& w : more) names.push_back("brew " + w);
  // Nothing is added to options between the call and this line, so moving it hands over the
  // caller's list unchanged.
  return packages("brew " + std::string(word), summary, keywords, std::move(options), std::move(args),
                  aliases(std::move(names)) + exact + man("brew") + extra);
}

// ---- systemd tools ---------------------------------------------------------------------------

CommandRecord systemdTool(std::string_view category, std::string_view tool, std::string_view word,
                          std::string_view summary, std::string_view keywords, std::vector<OptionRecord> options,
                          std::vector<ArgRecord> args, const Extra& extra = {}) {
  // The name is the tool, a space and the word, as in resolvectl query. When word is empty the
  // tool's name stands alone; joining the parts without this test would leave a trailing space in
  // the name.
  const std::string name = word.empty() ? std::string(tool) : std::string(tool) + " " + std::string(word);
  // The man page is that of the tool and not of the word, because systemd documents resolvectl
  // query and resolvectl dns on the same page. name is a local string that stays alive during the
  // call.
  return c(category, name, summary, keywords, std::move(options), std::move(args), exact + man(tool) + extra);
}

// ---- archives ---------------------------------------------------------------------------------

// 7z's switches, glued to their value (-o/tmp/out, -tzip, -mx9).
std::vector<OptionRecord> sevenZipOptions() {
  // Used twice: sevenZip() gives the list to new records, and addLinuxTools() completes the 7z
  // records already in the archives theme with it. A switch added here therefore reaches both.
  // attached marks the switches whose value is glued on: -mx9 is -m with x9, which
  // describeMethod() explains as level 9. -aoa, -sdel and -bb1 are whole words, not a letter and
  // its value.
  return {
      o("-o", "Dossier où extraire, collé : -ophotos", attached),
      o("-p", "Mot de passe (demandé ensuite si rien n'est collé)", attached),
      o("-t", "Format de l'archive (collé : -tzip)",
        val("format", "zip", choices({{"7z", "7z"}, {"zip", "zip"}, {"tar", "tar"}, {"gzip", "gzip"}})) + attached),
      o("-m", "Réglage de compression (collé : -mx9 pour le niveau 9)",
        val("réglage", "x9", describe(describeMethod)) + attached),
      o("-v", "Coupe l'archive en volumes (collé : -v100m)", val("taille", "100m") + attached + hidden),
      o("-r", "Entre dans les sous-dossiers", hidden),
      o("-y", "Répond oui à toutes les questions"),
      o("-aoa", "Remplace les fichiers existants sans demander", hidden),
      o("-aos", "Garde les fichiers existants", hidden),
      o("-sdel", "Supprime les fichiers une fois archivés", hidden),
      o("-bb1", "Liste chaque fichier traité", hidden),
  };
}

// Builds the record of one 7z letter with the common switches and the caution about passwords. The
// caller supplies the summary, the keywords and the arguments, which are what changes from one
// letter to another.
CommandRecord sevenZip(std::string_view letter, std::string_view summary, std::string_view keywords,
                       std::vector<ArgRecord> args) {
  // For the letter e, the list becomes 7za e, 7zr e and 7zz e. The loop over the archives theme in
  // addLinuxTools() builds the same three names, so a tool added here has to be added there too.
  std::vector<std::string> names;
  for (const auto& tool : {"7za ", "7zr ", "7zz "}) names.push_back(tool + std::string(letter));
  // exact keeps the letter as part of the name, and argsFirst is passed because the archive
  // normally follows the letter. passwordRule() reads -p, which sevenZipOptions() declares: if
  // that key were renamed, the caution would stop appearing.
  return c("Archives", "7z " + std::string(letter), summary, keywords, sevenZipOptions(), std::move(args),
           aliases(std::move(names)) + exact + argsFirst + man("7z") + check(passwordRule));
}

// Marked must because extracting, testing, removing and updating all need to be told which archive
// to work on.
ArgRecord archiveArg(std::string_view example = "archive.7z") { return arg("archive", "Archive", example, must); }

}  // namespace

// Works on the lists of themes in place: it appends new records and completes some that are there
// already. The completing is done by name, so this function has to run after the code that adds 7z
// a, lsof or df; run earlier, it would find nothing to complete and give no sign of it. Calling it
// twice would append its own records a second time.
void addLinuxTools(LinuxThemes& themes) {
  // A reference, so that appending changes the theme itself; a copy would be filled and then lost
  // at the end of the function. The references to the other themes below follow the same rule.
  auto& system = themes.system;
  // ---- monitoring ----
  appendAll(
      system,
      c("Système et disques", "mpstat", "Affiche l'occupation de chaque processeur.", "processeur cpu charge coeurs",
        {o("-P", "Processeurs à montrer (ALL = chacun)", val("numéros", "ALL")),
         o("-u", "Occupation du processeur (par défaut)", hidden), o("-A", "Toutes les mesures", hidden),
         o("-I", "Interruptions", val("sorte", "ALL") + hidden),
         o("-o", "Format de sortie (JSON)", val("format", "JSON") + hidden)},
        sampling(), man("mpstat")),
      c("Système et disques", "sar",
        "Affiche ou enregistre l'activité de la machine (processeur, mémoire, disques, réseau).",
        "activité historique processeur mémoire réseau sysstat",
        {o("-u", "Processeur"), o("-r", "Mémoire"), o("-S", "Mémoire d'échange (swap)", hidden),
         o("-b", "Lectures et écritures", hidden), o("-d", "Activité de chaque disque", hidden),
         o("-q", "File d'attente et charge", hidden), o("-w", "Créations de processus et changements de tâche", hidden),
         o("-n", "Réseau (DEV = chaque carte)",
           val("mesure", "DEV",
               choices({{"DEV", "trafic de chaque carte"},
                        {"EDEV", "erreurs de chaque carte"},
                        {"TCP", "connexions TCP"},
                        {"SOCK", "sockets"},
                        {"ALL", "tout"}}))),
         o("-P", "Processeurs à montrer (ALL = chacun)", val("numéros", "ALL") + hidden),
         o("-A", "Toutes les mesures", hidden),
         o("-f", "Lit ce fichier d'historique", val("fichier", "/var/log/sysstat/sa15")),
         o("-o", "Enregistre les mesures dans ce fichier", val("fichier", "mesures.sa") + hidden),
         o("-s", "À partir de cette heure", val("heure", "08:00:00") + hidden),
         o("-e", "Jusqu'à cette heure", val("heure", "18:00:00") + hidden), o("-h", "Lisible (unités)", hidden)},
        sampling(), man("sar")),
      // ---- debugging ----
      c("Système et disques", "strace", "Montre chaque appel système que fait un programme (fichiers, réseau…).",
        "déboguer appels système tracer programme",
        {pid("Observe ce processus déjà lancé (sudo souvent nécessaire)"),
         o("-f --follow-forks", "Suit aussi les processus enfants"),
         o("-e", "Appels à montrer",
           val("expression", "trace=openat",
               suggestions({{"trace=file", "les appels qui touchent des fichiers"},
                            {"trace=network", "les appels réseau"},
                            {"trace=process", "création et fin de processus"},
                            {"trace=%file", "les appels qui touchent des fichiers"},
                            {"trace=openat", "seulement les ouvertures de fichiers"}}))),
         o("-o --output", "Écrit la trace dans ce fichier", val("fichier", "trace.txt")),
         o("-c --summary-only", "Seulement le décompte des appels à la fin"),
         o("-C --summary", "La trace puis le décompte", hidden), o("-t", "Heure de chaque appel", hidden),
         o("-tt", "Heure de chaque appel, aux microsecondes", hidden),
         o("-r --relative-timestamps", "Temps écoulé depuis l'appel précédent", hidden),
         o("-T --syscall-times", "Durée de chaque appel", hidden),
         o("-s --string-limit", "Longueur des textes montrés", val("caractères", "200") + hidden),
         o("-y --decode-fds", "Nom du fichier derrière chaque descripteur", hidden),
         o("-k --stack-trace", "Pile d'appels après chaque appel", hidden),
         o("-v --no-abbrev", "Sans abréger les structures", hidden), o("-q --quiet", "Moins de messages", hidden),
         o("-ff", "Un fichier de trace par processus (avec -o)", hidden),
         o("-u --user", "Lance la commande sous ce compte", val("compte", "marie") + hidden)},
        {watched()}, man("strace") + runs),
      c("Système et disques", "ltrace", "Montre les appels de bibliothèque que fait un programme.",
        "déboguer bibliothèque tracer programme",
        {pid(), o("-f", "Suit aussi les processus enfants"), o("-c", "Seulement le décompte des appels à la fin"),
         o("-o --output", "Écrit la trace dans ce fichier", val("fichier", "trace.txt")),
         o("-S", "Aussi les appels système", hidden),
         o("-e", "Appels à montrer", val("expression", "malloc+free") + hidden),
         o("-t", "Heure de chaque appel", hidden), o("-T", "Durée de chaque appel", hidden),
         o("-s", "Longueur des textes montrés", val("caractères", "200") + hidden)},
        {watched()}, man("ltrace") + runs),
      c("Système et disques", "gdb", "Débogueur : lance un programme pas à pas, ou examine un plantage.",
        "déboguer débogueur plantage point d'arrêt",
        {o("-p --pid", "S'attache à ce processus déjà lancé", val("numéro", "1234")),
         o("--args", "Le programme est suivi de ses propres valeurs"),
         o("-c --core", "Examine ce fichier de plantage (core)", val("fichier", "core") + hidden),
         o("-q -quiet --quiet -silent", "Sans le texte d'accueil"),
         o("-batch --batch", "Exécute les commandes puis quitte", hidden),
         o("-ex --ex", "Commande de gdb à exécuter", val("commande", "bt", many)),
         o("-x --command", "Lit les commandes dans ce fichier", val("fichier", "cmds.gdb") + hidden),
         o("-tui --tui", "Interface en plein écran", hidden), o("-nx --nx", "Sans lire ~/.gdbinit", hidden),
         o("--version", "Affiche la version", hidden)},
        {arg("program", "Programme à déboguer", "./monprog"),
         arg("core", "Fichier de plantage ou numéro de processus", "core"),
         arg("args", "Valeurs du programme (après --args)", "", many + noGlob + hidden)},
        man("gdb")),
      c("Système et disques", "valgrind", "Lance un programme en surveillant sa mémoire (fuites, erreurs).",
        "mémoire fuite déboguer memcheck",
        {o("--leak-check", "Recherche des fuites de mémoire",
           val("niveau", "full",
               choices({{"full", "détail de chaque fuite"},
                        {"summary", "seulement le total"},
                        {"no", "aucune recherche"},
                        {"yes", "détail de chaque fuite"}}))),
         o("--show-leak-kinds", "Sortes de fuites montrées", val("sortes", "all") + hidden),
         o("--track-origins", "Dit d'où vient une valeur non initialisée (plus lent)", val("yes ou no", "yes")),
         o("--tool", "Outil",
           val("outil", "memcheck",
               choices({{"memcheck", "erreurs de mémoire (par défaut)"},
                        {"callgrind", "temps passé par fonction"},
                        {"cachegrind", "usage du cache"},
                        {"massif", "mémoire utilisée au fil du temps"},
                        {"helgrind", "erreurs entre fils d'exécution"},
                        {"drd", "erreurs entre fils d'exécution"}}))),
         o("--log-file", "Écrit le rapport dans ce fichier", val("fichier", "valgrind.log") + hidden),
         o("--trace-children", "Suit aussi les programmes lancés", val("yes ou no", "yes") + hidden),
         o("--error-exitcode", "Code de retour quand une erreur est trouvée", val("nombre", "1") + hidden),
         o("--gen-suppressions", "Propose de quoi ignorer chaque erreur", val("yes, no ou all", "all") + hidden),
         o("--suppressions", "Erreurs à ignorer", val("fichier", "ignore.supp") + hidden),
         o("-v --verbose", "Plus de détails", hidden), o("-q --quiet", "Seulement les erreurs", hidden)},
        {commandToRun("Programme à lancer", "./monprog")}, man("valgrind")));

  // ---- perf ----
  // perf reads its options as git does: short ones cluster (-ag, -vv). A copy built in the kernel's
  // tools/perf folder runs as ./perf, and its "make install" puts it in ~/bin.
  auto perf = [](std::string_view word, std::string_view summary, std::string_view keywords,
                 std::vector<OptionRecord> options, std::vector<ArgRecord> args, const Extra& extra = {}) {
    // The two options common to perf are pushed here for each sub-command, after its own. The
    // descriptions passed to this helper must not contain -v or -q, as nothing here would remove
    // the double.
    options.push_back(o("-v --verbose", "Plus de détails", hidden));
    options.push_back(o("-q --quiet", "Moins de messages", hidden));
    // A std::string is needed because the names below are made by joining literals to it. It is
    // built once and used for the name, the man page and both aliases.
    const std::string sub(word);
    // For record this gives the name perf record, the page perf-record with a dash, as perf splits
    // its manual by sub-command, and the aliases ./perf record and ~/bin/perf record. The alias
    // with the tilde is the text as typed, not an expanded path.
    return c("Système et disques", "perf " + sub, summary, keywords, std::move(options), std::move(args),
             man("perf-" + sub) + aliases({"./perf " + sub, "~/bin/perf " + sub}) + extra);
  };
  // many lets -e be given several times, as in perf stat -e cycles -e instructions. perf trace
  // does not use this helper: its -e chooses system calls as well as events and has another long
  // name.
  auto event = [] { return o("-e --event", "Événement à compter", val("événement", "cycles", many)); };
  // Used by record, stat and trace, which otherwise follow the command given to them. perf top
  // goes without it, since it already watches the whole machine when no process is named.
  auto everyCpu = [] { return o("-a --all-cpus", "Toute la machine, pas seulement la commande"); };
  // The counterpart of -o in perf record: report, annotate and script read the file that record
  // wrote. Both sides use perf.data as the example, so the commands shown can be run one after the
  // other.
  auto input = [] {
    return o("-i --input", "Fichier de mesures à lire (perf.data par défaut)", val("fichier", "perf.data"));
  };
  // Options are written per sub-command because the letters change meaning: -F is a frequency in
  // record and top, the fields in report and script, and the list of functions in probe; -a is the
  // whole machine in record but adds a probe in probe. runs goes with the records that take a
  // command to launch: record, stat, trace and iostat.
  appendAll(
      system,
      perf("record", "Enregistre où un programme passe son temps (dans perf.data).", "profiler performances mesurer",
           {event(), everyCpu(), pid("Mesure ce processus déjà lancé"), o("-g", "Enregistre aussi les piles d'appels"),
            o("--call-graph", "Manière de lire les piles d'appels",
              val("méthode", "dwarf",
                  choices({{"dwarf", "informations de débogage"},
                           {"fp", "pointeurs de pile"},
                           {"lbr", "registres du processeur"}}))),
            o("-F --freq", "Mesures par seconde", val("nombre", "99")),
            o("-c --count", "Une mesure tous les N événements", val("nombre", "10000") + hidden),
            o("-o --output", "Fichier de mesures à écrire", val("fichier", "perf.data")),
            o("-t --tid", "Mesure ce fil d'exécution", val("numéro", "1234") + hidden),
            o("-C --cpu", "Seulement ces processeurs", val("numéros", "0-3") + hidden),
            o("-s --stat", "Compte par fil d'exécution", hidden),
            o("--switch-output", "Change de fichier en route", hidden)},
           {watched("Commande à mesurer", "./monprog")}, runs),
      perf("report", "Affiche ce que perf record a enregistré, le plus coûteux d'abord.", "rapport profil performances",
           {input(), o("--stdio", "En texte, sans l'interface interactive"),
            o("-s --sort", "Regroupe par", val("clés", "dso,sym")),
            o("-n --show-nr-samples", "Nombre de mesures", hidden),
            o("-g --call-graph", "Piles d'appels", val("réglage", "", optional) + hidden),
            o("--no-children", "Sans cumuler le coût des fonctions appelées", hidden),
            o("--children", "Cumule le coût des fonctions appelées", hidden),
            o("--header", "Avec la description de l'enregistrement", hidden),
            o("-F --fields", "Colonnes", val("colonnes", "overhead,sym") + hidden),
            o("-T --threads", "Par fil d'exécution", hidden),
            o("--percent-limit", "Cache sous ce pourcentage", val("pourcentage", "1") + hidden)},
           {}),
      perf("stat", "Lance une commande et compte ses événements (cycles, instructions, défauts de cache).",
           "compter événements performances cycles",
           {event(), everyCpu(), pid("Compte pour ce processus déjà lancé"),
            o("-r --repeat", "Lance la commande plusieurs fois et fait la moyenne", val("fois", "5")),
            o("-d --detailed", "Plus de compteurs"),
            o("-I --interval-print", "Affiche les comptes toutes les N millisecondes",
              val("millisecondes", "1000") + hidden),
            o("-x --field-separator", "Séparateur, pour un tableur", val("caractère", ",") + hidden),
            o("-o --output", "Écrit les comptes dans ce fichier", val("fichier", "stat.txt") + hidden),
            o("-C --cpu", "Seulement ces processeurs", val("numéros", "0-3") + hidden),
            o("-A --no-aggr", "Sans additionner les processeurs", hidden)},
           {watched("Commande à mesurer", "make")}, runs),
      perf("top", "Affiche en direct les fonctions qui prennent le plus de temps, sur toute la machine.",
           "direct profil fonctions processeur",
           {event(), pid("Seulement ce processus"), o("-g", "Avec les piles d'appels"),
            o("-F --freq", "Mesures par seconde", val("nombre", "99") + hidden),
            o("-K --hide_kernel_symbols", "Sans les fonctions du noyau", hidden),
            o("-U --hide_user_symbols", "Sans les fonctions des programmes", hidden),
            o("--sort -s", "Regroupe par", val("clés", "dso,sym") + hidden)},
           {}),
      perf("list", "Liste les événements que perf sait compter.", "événements liste compteurs", {},
           {arg("filter", "Sorte ou mot à chercher", "cache")}),
      perf("annotate", "Montre le code d'une fonction avec le coût de chaque instruction.",
           "annoter instructions code coût", {input(), o("--stdio", "En texte, sans l'interface interactive")},
           {arg("symbol", "Fonction", "main")}),
      perf("script", "Affiche chaque mesure enregistrée, une par ligne (pour un script ou un graphe).",
           "mesures détail flamegraph",
           {input(),
            o("-F --fields", "Champs à afficher (+champ, -champ : en plus ou en moins des habituels)",
              val("champs", "comm,pid,ip,sym", describe(describeFieldChange)) + attached + hidden),
            o("--dlfilter", "Filtre les mesures avec ce module", val("fichier", "filtre.so") + hidden)},
           {}),
      perf(
          "trace", "Montre les appels système en direct, comme strace mais plus léger.", "appels système tracer",
          {pid(), everyCpu(), o("-e --expr --event", "Appels ou événements", val("liste", "openat") + hidden),
           o("-s --summary", "Avec le décompte à la fin", hidden),
           o("-S --with-summary", "Avec les appels et le décompte à la fin", hidden),
           o("--call-graph", "Avec les piles d'appels, lues de cette manière", val("méthode", "dwarf") + hidden),
           o("--max-stack", "Profondeur de pile affichée au plus", val("niveaux", "7") + hidden),
           o("--min-stack", "Profondeur de pile à partir de laquelle afficher", val("niveaux", "3") + hidden),
           o("-C --cpu", "Seulement ces processeurs", val("numéros", "0") + hidden),
           o("-t --tid", "Seulement ce fil d'exécution", val("numéro", "1234") + hidden),
           o("-o --output", "Écrit dans ce fichier", val("fichier", "trace.txt") + hidden),
           o("--duration", "Seulement les appels plus longs que tant de millisecondes", val("ms", "1") + hidden),
           o("-T --time", "Avec l'heure de chaque appel", hidden),
           o("--failure", "Seulement les appels qui échouent", hidden), o("--comm", "Avec le nom du programme", hidden),
           o("--no-inherit", "Sans suivre les programmes lancés", hidden)},
          {watched()}, runs),
      perf("probe", "Pose une sonde dans une fonction du noyau ou d'un programme, pour la mesurer ensuite.",
           "sonde point trace fonction uprobe kprobe",
           {o("-a --add", "Pose cette sonde", val("sonde", "schedule:12 cpu", many + describe(describeProbe))),
            o("-d --del", "Retire ces sondes", val("sondes", "probe:schedule")),
            o("-l --list", "Liste les sondes posées", val("sondes", "", optional)),
            o("-L --line", "Montre les lignes de la fonction où poser une sonde", val("fonction", "schedule")),
            o("-V --vars", "Montre les variables lisibles à cet endroit", val("sonde", "schedule:12")),
            o("-F --funcs", "Liste les fonctions où poser une sonde", val("filtre", "", optional) + hidden),
            o("-x --exec", "Dans ce programme (pas le noyau)", val("programme", "/bin/zsh")),
            o("-m --module", "Dans ce module du noyau", val("module", "ext4") + hidden),
            o("-k --vmlinux", "Noyau avec ses informations de débogage", val("fichier", "vmlinux") + hidden),
            o("-s --source", "Dossier des sources", val("dossier", "~/linux") + hidden),
            o("-n --dry-run", "Montre sans rien poser", hidden), o("-f --force", "Même si elle existe déjà", hidden),
            o("--externs", "Avec les variables globales", hidden),
            o("--no-inlines", "Sans les fonctions intégrées à d'autres", hidden),
            o("--max-probes", "Nombre de sondes au plus", val("nombre", "128") + hidden),
            o("-D --definition", "Montre la définition écrite pour le noyau", val("sonde") + hidden),
            o("--demangle", "Rend lisibles les noms C++", hidden),
            o("--cache", "Garde les sondes dans le cache de perf", hidden)},
           {arg("probe", "Sonde (fonction[:ligne] et ce qu'elle enregistre)", "schedule:12 cpu",
                many + noGlob + describeIn([](const std::string& value, const ParseContext& ctx) {
                  // The first word is the place; the next ones are what the probe records (cpu, $vars).
                  const auto& words = ctx.args("probe");
                  // In perf probe schedule:12 cpu, the first word is schedule:12 and gets the
                  // sentence of describeProbe(), while cpu gets none; without this test cpu would
                  // be explained as the entry of a function called cpu. The test compares texts
                  // and not positions. The emptiness test comes first because front() needs an
                  // element.
                  return !words.empty() && words.front() == value ? describeProbe(value) : std::nullopt;
                }))}),
      perf("iostat", "Mesure le trafic des ports PCIe (disques NVMe…) pendant une commande.",
           "pcie trafic disque nvme débit mesurer",
           {o("-I --interval-print", "Affiche les comptes toutes les N millisecondes", val("millisecondes", "1000")),
            o("-o --output", "Écrit les comptes dans ce fichier", val("fichier", "iostat.txt") + hidden),
            o("-x --field-separator", "Séparateur, pour un tableur", val("caractère", ",") + hidden),
            o("--timestamp", "Avec l'heure de chaque mesure", hidden)},
           {arg("ports", "Ports PCIe mesurés (tous par défaut)", "0000:17,0:3a", describe(describePorts)),
            watched("Commande à mesurer", "dd if=/dev/zero of=test bs=1M count=100")},
           runs));

  // ---- boot, kernel and libraries ----
  appendAll(
      system,
      c("Système et disques", "ldd", "Liste les bibliothèques dont un programme a besoin.",
        "bibliothèques dépendances programme partagées",
        {o("-v --verbose", "Avec les versions", hidden), o("-u --unused", "Bibliothèques inutiles", hidden),
         o("-r --function-relocs", "Vérifie aussi les fonctions", hidden)},
        {arg("files", "Programmes", "/usr/bin/ls", must + many)}, man("ldd")),
      c("Système et disques", "ldconfig", "Met à jour la liste des bibliothèques partagées.",
        "bibliothèques cache partagées",
        {o("-p --print-cache", "Liste les bibliothèques connues"), o("-v --verbose", "Montre ce qui est fait", hidden),
         o("-n", "Seulement les dossiers donnés", hidden), o("-N", "Sans refaire le cache", hidden),
         o("-X", "Sans refaire les liens", hidden)},
        {arg("dirs", "Dossiers", "/usr/local/lib", many)}, sudo + man("ldconfig")),
      c("Système et disques", "insmod", "Charge un module du noyau depuis son fichier.", "module noyau charger pilote",
        {},
        {arg("file", "Fichier du module", "pilote.ko", must),
         arg("params", "Réglages du module", "debug=1", many + noGlob)},
        sudo + man("insmod")),
      c("Système et disques", "update-grub", "Refait le menu de démarrage (après un changement de /etc/default/grub).",
        "grub démarrage menu", {}, {}, sudo + man("update-grub")),
      c("Système et disques", "grub-mkconfig", "Écrit le menu de démarrage de GRUB (update-grub le fait pour vous).",
        "grub démarrage menu", {o("-o --output", "Fichier du menu à écrire", val("fichier", "/boot/grub/grub.cfg"))},
        {}, sudo + man("grub-mkconfig") + aliases({"grub2-mkconfig"})),
      c("Système et disques", "grub-install", "Installe le chargeur de démarrage GRUB sur un disque.",
        "grub démarrage chargeur installer",
        {o("--target", "Sorte de machine",
           val("cible", "x86_64-efi",
               choices({{"x86_64-efi", "démarrage UEFI"}, {"i386-pc", "ancien démarrage (BIOS)"}}))),
         o("--efi-directory", "Partition EFI montée", val("dossier", "/boot/efi")),
         o("--bootloader-id", "Nom dans le menu du micrologiciel", val("nom", "debian") + hidden),
         o("--boot-directory", "Dossier de démarrage", val("dossier", "/boot") + hidden),
         o("--removable", "Installation pour un disque amovible", hidden),
         o("--recheck", "Relit la liste des disques", hidden),
         o("--no-nvram", "Sans changer l'ordre de démarrage du micrologiciel", hidden)},
        {arg("disk", "Disque", "/dev/sda")},
        sudo + man("grub-install") + aliases({"grub2-install"}) + check([](const ParseContext& ctx) {
          // The key disk is the one given to the argument just above. The two have to stay the
          // same, or the list read here would be empty and the warning would never show.
          const auto& disk = ctx.args("disk");
          // With UEFI, grub-install is often run without a disk, using --efi-directory instead,
          // and the sentence about "ce disque" would then speak of nothing. The full type is
          // written out because a lambda cannot deduce its return type from a bare {}.
          if (disk.empty()) return std::vector<Notice>{};
          // The same type as in the other return, as a lambda without a declared return type
          // requires. The warning depends on a disk being named and not on which one: /dev/sda and
          // /dev/sdb give the same text.
          return std::vector<Notice>{warn("disk-tool",
                                          "Le démarrage de ce disque est remplacé : un mauvais disque, ou une "
                                          "machine UEFI traitée en BIOS, et la machine ne démarre plus.")};
        })),
      c("Système et disques", "update-initramfs", "Refait l'image de démarrage du noyau (initramfs).",
        "initramfs démarrage noyau image",
        {o("-u", "Met à jour l'image", group("action")), o("-c", "Crée l'image", group("action")),
         o("-d", "Supprime l'image",
           group("action") + warnText("system-file-removal", "Sans son image de démarrage, ce noyau ne démarre plus.")),
         o("-k", "Noyau concerné (all = tous)", val("version", "all")), o("-v", "Montre ce qui est fait", hidden)},
        {}, sudo + man("update-initramfs") + aliases({"mkinitramfs"})),
      c("Système et disques", "dpkg-reconfigure", "Repose les questions de configuration d'un paquet.",
        "reconfigurer paquet fuseau langue clavier",
        {o("-p --priority", "Questions posées (low = toutes)", val("priorité", "low") + hidden),
         o("-f --frontend", "Interface des questions", val("interface", "noninteractive") + hidden),
         o("-u --unseen-only", "Seulement les questions pas encore vues", hidden)},
        {arg("packages", "Paquets", "tzdata",
             must + many + noGlob +
                 suggestions({{"tzdata", "fuseau horaire"},
                              {"locales", "langues du système"},
                              {"keyboard-configuration", "disposition du clavier"},
                              {"console-setup", "police de la console"}}))},
        sudo + man("dpkg-reconfigure")),
      c("Système et disques", "locale", "Affiche les réglages de langue et de format en cours.", "langue locale format",
        {o("-a --all-locales", "Liste les langues installées"),
         o("-m --charmaps", "Liste les jeux de caractères", hidden),
         o("-k --keyword-name", "Avec le nom de chaque réglage", hidden),
         o("-c --category-name", "Avec le nom de la catégorie de chaque réglage", hidden),
         o("-v --verbose", "Plus de détails", hidden)},
        {arg("names", "Réglages à montrer", "LC_TIME", many + noGlob)}, man("locale")),
      c("Système et disques", "cal", "Affiche un calendrier.", "calendrier mois année",
        {o("-3 --three", "Le mois d'avant, celui-ci et le suivant"), o("-y --year", "L'année entière"),
         o("-m --monday", "Semaines à partir du lundi", hidden),
         o("-j --julian", "Numéros des jours dans l'année", hidden), o("-w --week", "Numéros des semaines", hidden),
         o("-n --months", "Nombre de mois", val("nombre", "6") + hidden)},
        {arg("month", "Mois ou année", "12", describe(describeCalendar)), arg("year", "Année", "2027")},
        man("cal") + aliases({"ncal"})),
      c("Système et disques", "chroot", "Lance une commande dans un autre système, vu comme « / ».",
        "racine réparer système changer",
        {o("--userspec", "Sous ce compte", val("compte:groupe", "marie:marie") + hidden)},
        {arg("root", "Dossier qui devient la racine", "/mnt", must),
         watched("Commande à lancer (bash par défaut)", "/bin/bash")},
        sudo + runs + man("chroot")),
      c("Système et disques", "stdbuf", "Lance une commande en changeant la mise en mémoire de ses sorties.",
        "tampon sortie ligne pipeline",
        {o("-o --output", "Sortie (L = ligne par ligne, 0 = aussitôt)", val("mode", "L")),
         o("-e --error", "Sortie d'erreur", val("mode", "0") + hidden),
         o("-i --input", "Entrée", val("mode", "0") + hidden)},
        {commandToRun("Commande à lancer", "grep x")}, runs + man("stdbuf")));

  // ---- systemd tools ----
  auto& network = themes.network;
  // bareAliases gives the tool's name without a word to the sub-command that the tool runs by
  // default: status for resolvectl, list for networkctl. One record per tool should carry it.
  // systemd-resolve is made with c() and not systemdTool(), because it takes dashed options where
  // resolvectl takes words. sudo is passed for the networkctl words that change the state of a
  // card.
  appendAll(
      network,
      systemdTool("Réseau", "resolvectl", "status", "Affiche les serveurs DNS utilisés, carte par carte.",
                  "dns serveur résolution", {}, {arg("dev", "Carte réseau", "eth0")}, bareAliases({"resolvectl"})),
      systemdTool("Réseau", "resolvectl", "query", "Cherche l'adresse d'un nom (ou le nom d'une adresse).",
                  "dns chercher nom adresse",
                  {o("-t --type", "Sorte d'enregistrement", val("type", "MX") + hidden),
                   o("-4", "Seulement IPv4", hidden), o("-6", "Seulement IPv6", hidden)},
                  {arg("names", "Noms ou adresses", "example.org", must + many + noGlob)}),
      systemdTool("Réseau", "resolvectl", "flush-caches", "Vide le cache DNS.", "dns cache vider", {}, {}),
      c("Réseau", "systemd-resolve", "Ancien nom de resolvectl : cache et serveurs DNS.", "dns cache vider serveur",
        {o("--flush-caches", "Vide le cache DNS"), o("--statistics", "Affiche les chiffres du cache DNS"),
         o("--status", "Affiche les serveurs DNS utilisés")},
        {arg("names", "Noms à chercher", "example.org", many + noGlob)}, man("systemd-resolve resolvectl")),
      systemdTool("Réseau", "resolvectl", "statistics", "Affiche les chiffres du cache DNS.", "dns statistiques cache",
                  {}, {}),
      systemdTool("Réseau", "resolvectl", "dns", "Affiche ou change les serveurs DNS d'une carte.",
                  "dns serveur changer", {},
                  {arg("dev", "Carte réseau", "eth0"), arg("servers", "Serveurs DNS", "1.1.1.1", many + noGlob)}),
      systemdTool("Réseau", "resolvectl", "domain", "Affiche ou change les domaines de recherche d'une carte.",
                  "dns domaine", {},
                  {arg("dev", "Carte réseau", "eth0"), arg("domains", "Domaines", "maison.lan", many + noGlob)}),
      systemdTool("Réseau", "networkctl", "list", "Liste les cartes réseau et leur état.", "cartes réseau état",
                  {o("-a --all", "Toutes les cartes", hidden)}, {arg("dev", "Cartes", "eth*", many)},
                  aliases({"networkctl ls"}) + bareAliases({"networkctl"})),
      systemdTool("Réseau", "networkctl", "status", "Affiche le détail d'une carte réseau.",
                  "carte réseau état adresse", {o("-a --all", "Toutes les cartes", hidden)},
                  {arg("dev", "Cartes", "eth0", many)}),
      systemdTool("Réseau", "networkctl", "up", "Active une carte réseau.", "activer carte réseau", {},
                  {arg("dev", "Cartes", "eth0", must + many)}, sudo),
      systemdTool("Réseau", "networkctl", "down", "Désactive une carte réseau.", "désactiver carte réseau", {},
                  {arg("dev", "Cartes", "eth0", must + many)},
                  sudo + check([](const ParseContext&) {
                    // The context has no name because it is not read: taking a card down can cut a
                    // remote session whichever card is named, so the warning goes with each
                    // networkctl down. It is a warning and not a refusal, since on a local machine
                    // the command is harmless to the session.
                    return std::vector<Notice>{warn(
                        "remote-access-cut", "À distance, couper cette connexion peut vous faire perdre l'accès.")};
                  })),
      systemdTool("Réseau", "networkctl", "reload", "Relit les fichiers de configuration du réseau.", "relire réseau",
                  {}, {}, sudo),
      systemdTool("Réseau", "networkctl", "reconfigure", "Réapplique la configuration d'une carte.",
                  "réappliquer carte", {}, {arg("dev", "Cartes", "eth0", must + many)}, sudo));

  // From here the records go to the theme of services, even though they are built with the same
  // systemdTool() as the network ones. The theme chosen here and the category given to the helper
  // have to be changed together.
  auto& services = themes.services;
  // Takes no options from the caller, unlike the other helpers: busctl has the same general
  // options for all its words, so a sub-command differs by its text, its arguments and its extras.
  auto bus = [](std::string_view word, std::string_view summary, std::string_view keywords, std::vector<ArgRecord> args,
                const Extra& extra = {}) {
    // The option list is built again at each call and so belongs to the record that receives it.
    // --json takes a format while -j is a plain switch for the readable form, which is why they
    // are two entries and not two spellings of one.
    return systemdTool(
        "Services et journaux", "busctl", word, summary, keywords,
        {o("--user", "Bus de votre session", hidden), o("--system", "Bus du système", hidden),
         o("--verbose", "Affiche le détail : chaque valeur avec son type", hidden),
         o("--no-pager", "Affiche tout d'un coup", hidden),
         o("--no-legend", "Sans les lignes de titre et de total", hidden), o("-j", "Réponse en JSON lisible", hidden),
         o("--json", "Réponse en JSON (short : compact, pretty : lisible)", val("format", "pretty") + hidden),
         o("-H --host", "Bus d'une autre machine, par SSH", val("machine", "marie@serveur") + hidden),
         o("-M --machine", "Bus d'un conteneur", val("conteneur") + hidden)},
        std::move(args), extra);
  };
  // A function rather than a shared record, so that each sub-command gets its own copy. monitor
  // writes its own version because it accepts several services, with many.
  auto service = [] { return arg("service", "Service du bus", "org.freedesktop.login1"); };
  // busctl reads its words by position: service, object, interface, then the method or property.
  // The arguments must stay in that order to be explained correctly. For call and set-property,
  // the signature comes before the values: in "s debug", s announces a string and debug is that
  // string. list carries the bare name because busctl alone lists the services.
  appendAll(
      services, bus("list", "Liste les services du bus D-Bus.", "dbus bus services liste", {}, bareAliases({"busctl"})),
      bus("status", "Affiche qui tient un service du bus.", "dbus service état", {service()}),
      bus("tree", "Montre les objets d'un service du bus.", "dbus objets arbre", {service()}),
      bus("introspect", "Liste les méthodes et propriétés d'un objet du bus.", "dbus méthodes propriétés",
          {service(), arg("path", "Objet", "/org/freedesktop/login1", must)}),
      bus("call", "Appelle une méthode d'un objet du bus.", "dbus appeler méthode",
          {service(), arg("path", "Objet", "/org/freedesktop/login1", must),
           arg("interface", "Interface", "org.freedesktop.login1.Manager", must),
           arg("method", "Méthode", "ListSessions", must), arg("args", "Signature et valeurs", "", many + noGlob)}),
      bus("get-property", "Lit une propriété d'un objet du bus.", "dbus propriété lire",
          {service(), arg("path", "Objet", "/org/freedesktop/hostname1", must),
           arg("interface", "Interface", "org.freedesktop.hostname1", must),
           arg("property", "Propriétés", "Hostname", must + many + noGlob)}),
      bus("set-property", "Change une propriété d'un objet du bus.", "dbus propriété changer écrire",
          {service(), arg("path", "Objet", "/org/freedesktop/systemd1", must),
           arg("interface", "Interface", "org.freedesktop.systemd1.Manager", must),
           arg("property", "Propriété", "LogLevel", must),
           arg("value", "Signature et valeur (s debug : le texte debug)", "s debug", must + many + noGlob)},
          sudo),
      bus("monitor", "Affiche en direct les messages du bus (Ctrl+C pour arrêter).", "dbus surveiller messages",
          {arg("service", "Services", "org.freedesktop.login1", many)}));

  // options is received by value and has an empty default, so list and info can leave it out while
  // dump and debug pass the option that is theirs. The lambda then adds to its own copy.
  auto coredump = [](std::string_view word, std::string_view summary, std::string_view keywords,
                     std::vector<OptionRecord> options = {}, const Extra& extra = {}) {
    // These three pushes put the shared options after those of the sub-command. For dump the order
    // is therefore -o, -1, -r, -S. -1 is an option whose name is a digit, not a value.
    options.push_back(o("-1", "Seulement le plus récent", hidden));
    options.push_back(o("-r --reverse", "Le plus récent d'abord", hidden));
    options.push_back(o("-S --since", "Depuis ce moment", val("date", "today") + hidden));
    // One argument serves for a program name, a process number or a path, because coredumpctl
    // accepts each of these in the same place. It is not marked must: without it, list shows all
    // the crashes, and info takes them from the same journal.
    return systemdTool("Services et journaux", "coredumpctl", word, summary, keywords, std::move(options),
                       {arg("match", "Programme, numéro de processus ou chemin", "firefox")}, extra);
  };
  // list holds the bare name, as coredumpctl alone shows the list. coredumpctl gdb is given as an
  // alias of debug: it opens the debugger in the same way, so it shares the record instead of
  // having its own.
  appendAll(
      services,
      coredump("list", "Liste les plantages enregistrés.", "plantage core liste", {}, bareAliases({"coredumpctl"})),
      coredump("info", "Affiche le détail d'un plantage.", "plantage détail pile"),
      coredump("dump", "Extrait le fichier de plantage (core).", "plantage extraire core",
               {o("-o --output", "Fichier à écrire", val("fichier", "core"))}),
      coredump("debug", "Ouvre un plantage dans le débogueur (gdb).", "plantage déboguer gdb",
               {o("--debugger", "Débogueur à utiliser", val("programme", "gdb") + hidden)},
               aliases({"coredumpctl gdb"})));

  // The same list as system at the top of the function, through a second reference. The records
  // added here therefore come after the monitoring, perf and boot ones in that theme.
  auto& sys = themes.system;
  // The words that change something (set-locale, set-keymap, set-x11-keymap, install, update,
  // remove, set-default, set-oneshot) pass sudo; status and the lists do not. set-locale takes
  // several words because each setting is a word of its own, such as LANG=fr_FR.UTF-8. For
  // set-x11-keymap the order is layout, model, variant, and the layout alone is required.
  appendAll(
      sys,
      systemdTool("Système et disques", "localectl", "status",
                  "Affiche la langue du système et la disposition du clavier.", "langue clavier disposition", {}, {},
                  bareAliases({"localectl"})),
      systemdTool("Système et disques", "localectl", "set-locale", "Change la langue du système.",
                  "langue changer système", {}, {arg("locale", "Réglage", "LANG=fr_FR.UTF-8", must + many + noGlob)},
                  sudo),
      systemdTool("Système et disques", "localectl", "set-keymap", "Change la disposition du clavier de la console.",
                  "clavier disposition console", {}, {arg("keymap", "Disposition", "fr", must)}, sudo),
      systemdTool("Système et disques", "localectl", "set-x11-keymap",
                  "Change la disposition du clavier de l'affichage graphique.", "clavier disposition graphique", {},
                  {arg("layout", "Disposition", "fr", must), arg("model", "Modèle", "pc105"),
                   arg("variant", "Variante", "oss")},
                  sudo),
      systemdTool("Système et disques", "localectl", "list-locales", "Liste les langues disponibles.", "langues liste",
                  {}, {}),
      systemdTool("Système et disques", "localectl", "list-keymaps", "Liste les dispositions de clavier.",
                  "clavier liste", {}, {}),
      systemdTool("Système et disques", "localectl", "list-x11-keymap-layouts",
                  "Liste les dispositions de clavier graphiques.", "clavier liste graphique", {}, {}),
      systemdTool("Système et disques", "bootctl", "status", "Affiche l'état du démarrage UEFI et du chargeur.",
                  "démarrage uefi chargeur état", {}, {}, bareAliases({"bootctl"})),
      systemdTool("Système et disques", "bootctl", "list", "Liste les entrées du menu de démarrage.",
                  "démarrage menu entrées", {}, {}),
      systemdTool("Système et disques", "bootctl", "install", "Installe systemd-boot sur la partition EFI.",
                  "installer chargeur démarrage", {}, {}, sudo),
      systemdTool("Système et disques", "bootctl", "update", "Met à jour systemd-boot sur la partition EFI.",
                  "mettre à jour chargeur", {}, {}, sudo),
      systemdTool("Système et disques", "bootctl", "remove", "Retire systemd-boot de la partition EFI.",
                  "retirer chargeur", {}, {},
                  sudo + check([](const ParseContext&) {
                    // As for networkctl down, the context is not read: the danger comes from the
                    // command itself and not from its options. The text speaks of another boot
                    // loader because removing systemd-boot does no harm when one is installed.
                    return std::vector<Notice>{
                        warn("system-file-removal", "Sans autre chargeur installé, la machine ne démarre plus.")};
                  })),
      systemdTool("Système et disques", "bootctl", "set-default", "Choisit l'entrée de démarrage par défaut.",
                  "démarrage défaut entrée", {}, {arg("entry", "Entrée", "arch.conf", must)}, sudo),
      systemdTool("Système et disques", "bootctl", "set-oneshot", "Choisit l'entrée du prochain démarrage seulement.",
                  "démarrage prochain entrée", {}, {arg("entry", "Entrée", "arch.conf", must)}, sudo));

  // ---- package managers ----
  auto& pkg = themes.packages;
  // The second value of each call lists other spellings of the word, without the tool; dnf()
  // builds the full names. A spelling can hold two words: group install gives dnf group install
  // and yum group install. The options written here are those proper to the word, since dnf() adds
  // the common ones. In upgrade, pkgs() is used without must, as dnf upgrade alone updates
  // everything.
  appendAll(
      pkg,
      dnf("install", {"in"}, "Installe des logiciels (Fedora, RHEL…).", "installer logiciel fedora rhel", {},
          {pkgs("Paquets ou fichiers .rpm", must)}, sudo),
      dnf("remove", {"erase", "rm"}, "Désinstalle des logiciels.", "désinstaller supprimer logiciel", {},
          {pkgs("Paquets", must)}, sudo),
      dnf("upgrade", {"update", "up"}, "Met à jour les logiciels installés (ou ceux nommés).", "mise à jour logiciels",
          {}, {pkgs()}, sudo),
      dnf("search", {"se"}, "Cherche un logiciel par mot.", "chercher logiciel", {},
          {arg("words", "Mots à chercher", "lecteur", must + many + noGlob)}),
      dnf("info", {"if"}, "Affiche la description d'un logiciel.", "détails logiciel version", {},
          {pkgs("Paquets", must)}),
      dnf("list", {"ls"}, "Liste les paquets (installés, disponibles…).", "liste paquets",
          {o("--installed", "Seulement les installés"), o("--available", "Seulement ceux à installer", hidden),
           o("--upgrades", "Seulement les mises à jour", hidden)},
          {arg("what", "Sorte ou nom", "installed", many + noGlob)}),
      dnf("provides", {"wp"}, "Trouve le paquet qui fournit ce fichier ou cette commande.",
          "quel paquet fichier fournit", {}, {arg("file", "Fichier ou commande", "*/bin/dig", must + noGlob)}),
      dnf("check-update", {}, "Dit quelles mises à jour sont disponibles.", "mises à jour disponibles", {}, {}),
      dnf("autoremove", {}, "Désinstalle les dépendances qui ne servent plus.", "nettoyer inutiles", {}, {}, sudo),
      dnf("clean", {}, "Efface les fichiers téléchargés par dnf.", "nettoyer cache", {},
          {arg("what", "Quoi", "all",
               must + suggestions({{"all", "tout"},
                                   {"metadata", "les listes de paquets"},
                                   {"packages", "les paquets téléchargés"}}))},
          sudo),
      dnf("history", {}, "Affiche l'historique des installations (et peut en annuler une).", "historique annuler", {},
          {arg("action", "Action et numéro", "undo 12", many + noGlob)}),
      dnf("repolist", {}, "Liste les dépôts de paquets.", "dépôts sources", {o("--all", "Aussi les dépôts désactivés")},
          {}),
      dnf("makecache", {}, "Télécharge la liste des paquets.", "liste paquets télécharger", {}, {}),
      dnf("reinstall", {}, "Réinstalle des logiciels.", "réinstaller réparer", {}, {pkgs("Paquets", must)}, sudo),
      dnf("downgrade", {}, "Revient à une version précédente.", "version précédente", {}, {pkgs("Paquets", must)},
          sudo),
      dnf("groupinstall", {"group install"}, "Installe un groupe de logiciels.", "groupe installer", {},
          {arg("groups", "Groupes", "\"Development Tools\"", must + many + noGlob)}, sudo),
      dnf("config-manager", {}, "Ajoute ou active un dépôt.", "dépôt ajouter activer",
          {o("--add-repo", "Ajoute ce dépôt", val("adresse", "https://example.org/x.repo")),
           o("--set-enabled", "Active ces dépôts", val("dépôt", "crb")),
           o("--set-disabled", "Désactive ces dépôts", val("dépôt", "crb") + hidden)},
          {}, sudo));

  // pacman chooses its action with a capital letter instead of a word, so it has one record where
  // dnf has many. The actions share the group "action", as a line uses one of them: -Syu is the
  // action -S with -y and -u. The small letters depend on the action, which is why -s has a
  // sentence for each case. pacmanRule() reads -R and -d under these exact keys.
  pkg.push_back(packages(
      "pacman", "Installe, retire et met à jour les logiciels (Arch Linux).", "arch installer mise à jour logiciel",
      {o("-S --sync", "Installe depuis les dépôts", group("action")),
       o("-R --remove", "Désinstalle", group("action")),
       o("-Q --query", "Interroge les paquets installés", group("action")),
       o("-U --upgrade", "Installe un fichier de paquet", group("action")),
       o("-F --files", "Cherche dans les fichiers des paquets", group("action") + hidden),
       o("-D --database", "Change la base des paquets", group("action") + hidden),
       o("-y --refresh", "Relit la liste des paquets"),
       o("-u --sysupgrade", "Met à jour tout le système"),
       o("-s --search --recursive", "Avec -S ou -Q : cherche ; avec -R : retire aussi les dépendances inutiles"),
       o("-n --nosave", "Avec -R : supprime aussi les fichiers de configuration"),
       o("-i --info", "Détails du paquet"),
       o("-l --list", "Fichiers du paquet"),
       o("-o --owns", "Paquet qui possède ce fichier"),
       o("-d --nodeps", "Sans vérifier les dépendances (-dd : pas du tout)"),
       o("-c --clean", "Vide le cache des paquets (-cc : tout)"),
       o("-e --explicit", "Paquets installés à la main", hidden),
       o("-t --unrequired", "Paquets dont rien ne dépend", hidden),
       o("-q --quiet", "Seulement les noms", hidden),
       o("-k --check", "Vérifie les fichiers des paquets", hidden),
       o("--needed", "Sans réinstaller ce qui est à jour"),
       o("--noconfirm", "Sans demander de confirmation"),
       o("--overwrite", "Remplace ces fichiers existants", val("motif", "/usr/lib/x") + hidden)},
      {arg("packages", "Paquets", "htop", many + noGlob)}, sudo + man("pacman") + check(pacmanRule)));

  // The first letters of a word are often its short form in zypper, but not by a rule:
  // dist-upgrade is dup, repos is lr, clean is cc. They are therefore listed one by one. In
  // addrepo the address comes before the name, and the order of the two arguments follows this.
  // sudo is left out for search, info and repos, which only read.
  appendAll(
      pkg,
      zypper("install", {"in"}, "Installe des logiciels (openSUSE).", "installer logiciel opensuse", {},
             {pkgs("Paquets", must)}, sudo),
      zypper("remove", {"rm"}, "Désinstalle des logiciels.", "désinstaller logiciel",
             {o("-u --clean-deps", "Retire aussi les dépendances inutiles", hidden)}, {pkgs("Paquets", must)}, sudo),
      zypper("update", {"up"}, "Met à jour les logiciels installés.", "mise à jour logiciels", {}, {pkgs()}, sudo),
      zypper("dist-upgrade", {"dup"}, "Passe à la version suivante de la distribution (ou suit Tumbleweed).",
             "mise à jour distribution", {}, {}, sudo),
      zypper("search", {"se"}, "Cherche un logiciel.", "chercher logiciel",
             {o("-i --installed-only", "Seulement les installés", hidden)},
             {arg("words", "Mots", "vlc", must + many + noGlob)}),
      zypper("info", {"if"}, "Affiche la description d'un logiciel.", "détails logiciel", {}, {pkgs("Paquets", must)}),
      zypper("refresh", {"ref"}, "Relit la liste des paquets des dépôts.", "relire dépôts", {}, {}, sudo),
      zypper("repos", {"lr"}, "Liste les dépôts.", "dépôts liste", {}, {}),
      zypper("addrepo", {"ar"}, "Ajoute un dépôt.", "ajouter dépôt",
             {o("-f --refresh", "Relu automatiquement", hidden)},
             {arg("url", "Adresse", "https://example.org/repo", must), arg("name", "Nom", "mon-depot")}, sudo),
      zypper("removerepo", {"rr"}, "Retire un dépôt.", "retirer dépôt", {}, {arg("name", "Dépôt", "mon-depot", must)},
             sudo),
      zypper("patch", {}, "Installe les correctifs.", "correctifs sécurité", {}, {}, sudo),
      zypper("clean", {"cc"}, "Vide le cache des paquets.", "cache nettoyer", {}, {}, sudo));

  // sudo goes with add, del, update, upgrade and fix, which write to the system, and not with
  // search and info. pkgs() is used without must where the name is optional: apk info alone lists
  // what is installed, and apk upgrade alone updates everything.
  appendAll(pkg,
            apk("add", "Installe des logiciels (Alpine).", "installer logiciel alpine",
                {o("-t --virtual", "Range ces paquets sous un nom, pour les retirer ensemble",
                   val("nom", ".build-deps") + hidden)},
                {pkgs("Paquets", must)}, sudo),
            apk("del", "Désinstalle des logiciels.", "désinstaller logiciel alpine", {}, {pkgs("Paquets", must)}, sudo),
            apk("update", "Relit la liste des paquets.", "liste paquets alpine", {}, {}, sudo),
            apk("upgrade", "Met à jour les logiciels installés.", "mise à jour alpine",
                {o("-a --available", "Aussi les retours en arrière", hidden)}, {pkgs()}, sudo),
            apk("search", "Cherche un logiciel.", "chercher logiciel alpine", {o("-v", "Avec la description", hidden)},
                {arg("words", "Mots", "vim", must + many + noGlob)}),
            apk("info", "Affiche les paquets installés ou le détail de l'un d'eux.", "détails paquet alpine",
                {o("-L --contents", "Fichiers du paquet", hidden)}, {pkgs()}),
            apk("fix", "Répare des paquets.", "réparer paquet alpine", {}, {pkgs()}, sudo));

  // Like pacman, rpm takes its action as an option, so one record covers it and the actions share
  // a group. The meaning of a letter can depend on the others: -i installs in rpm -ivh, but in rpm
  // -qi it asks for the details, as its label says. sudo is not passed, as the same record serves
  // for plain queries such as rpm -qa.
  pkg.push_back(packages("rpm", "Installe ou interroge des paquets .rpm un par un (sans dépôt).",
                         "paquet rpm installer interroger",
                         {o("-i --install", "Installe (avec -q : détails du paquet)", group("action")),
                          o("-U --upgrade", "Installe ou met à jour", group("action")),
                          o("-F --freshen", "Met à jour s'il est déjà installé", group("action") + hidden),
                          o("-e --erase", "Désinstalle", group("action")),
                          o("-q --query", "Interroge les paquets installés", group("action")),
                          o("-V --verify", "Vérifie les fichiers installés", group("action") + hidden),
                          o("-K --checksig", "Vérifie la signature d'un fichier .rpm", group("action") + hidden),
                          o("--import", "Importe une clé de signature", val("clé", "RPM-GPG-KEY") + hidden),
                          o("-a --all", "Tous les paquets"),
                          o("-l --list", "Fichiers du paquet"),
                          o("-f --file", "Paquet qui possède ce fichier"),
                          o("-p --package", "Interroge un fichier .rpm", hidden),
                          o("-c --configfiles", "Fichiers de configuration", hidden),
                          o("-d --docfiles", "Fichiers de documentation", hidden),
                          o("-R --requires", "Ce dont le paquet a besoin", hidden),
                          o("--whatprovides", "Paquet qui fournit ceci", hidden),
                          o("--scripts", "Scripts du paquet", hidden),
                          o("--changelog", "Historique des changements", hidden),
                          o("-v --verbose", "Plus de détails"),
                          o("-h --hash", "Barre de progression"),
                          o("--nodeps", "Sans vérifier les dépendances"),
                          o("--force", "Même si le paquet est déjà là", hidden),
                          o("--test", "Montre ce qui serait fait", hidden)},
                         {arg("packages", "Paquets ou fichiers .rpm", "paquet.rpm", many)}, man("rpm")));

  // No brew record passes sudo, because Homebrew refuses to run as root. pkgs() carries must for
  // install, uninstall and info, and not for upgrade, list and cleanup, which work on everything
  // when no name is given. services takes its action as a first argument with suggestions, and the
  // name of the service second.
  appendAll(
      pkg,
      brew("install", {}, "Installe des logiciels (Homebrew).", "installer logiciel homebrew mac",
           {o("--cask", "Une application graphique")}, {pkgs("Logiciels", must)}),
      brew("uninstall", {"remove", "rm"}, "Désinstalle des logiciels.", "désinstaller homebrew",
           {o("--cask", "Une application graphique", hidden)}, {pkgs("Logiciels", must)}),
      brew("update", {}, "Met à jour Homebrew et sa liste de logiciels.", "liste homebrew", {}, {}),
      brew("upgrade", {}, "Met à jour les logiciels installés.", "mise à jour homebrew", {}, {pkgs()}),
      brew("search", {}, "Cherche un logiciel.", "chercher homebrew", {}, {arg("words", "Mot", "wget", many + noGlob)}),
      brew("info", {}, "Affiche la description d'un logiciel.", "détails homebrew", {}, {pkgs("Logiciels", must)}),
      brew("list", {"ls"}, "Liste les logiciels installés.", "liste installés homebrew", {}, {pkgs()}),
      brew("outdated", {}, "Liste ce qui a une mise à jour.", "mises à jour homebrew", {}, {}),
      brew("cleanup", {}, "Efface les anciennes versions.", "nettoyer homebrew", {}, {pkgs()}),
      brew("doctor", {}, "Cherche les problèmes d'installation de Homebrew.", "problèmes homebrew", {}, {}),
      brew("tap", {}, "Ajoute un dépôt de logiciels.", "dépôt homebrew", {},
           {arg("name", "Dépôt", "homebrew/cask-fonts")}),
      brew("services", {}, "Démarre, arrête ou liste les services de Homebrew.", "services homebrew", {},
           {arg("action", "Action", "list",
                suggestions({{"list", "liste"}, {"start", "démarre"}, {"stop", "arrête"}, {"restart", "redémarre"}})),
            arg("name", "Service", "postgresql")}));

  // ---- files ----
  auto& files = themes.files;
  // The pattern of rg is not marked must, since rg --files and rg --type-list work without one and
  // -e can supply it; fd without a pattern lists the files. csplit is the opposite: without a
  // place to cut it has nothing to do. Its patterns are passed with noGlob, as /^Chapitre/ and {3}
  // are meant for csplit and not for the shell.
  appendAll(
      files,
      c("Fichiers et dossiers", "rg", "Cherche un texte dans les fichiers d'un dossier, très vite (ripgrep).",
        "chercher texte fichiers récursif ripgrep",
        {o("-i --ignore-case", "Sans tenir compte des majuscules"),
         o("-S --smart-case", "Majuscules comptées seulement si le motif en a"),
         o("-w --word-regexp", "Mots entiers seulement"),
         o("-F --fixed-strings", "Le motif est un texte, pas une expression"),
         o("-v --invert-match", "Les lignes qui ne contiennent pas le motif"),
         o("-l --files-with-matches", "Seulement les noms des fichiers"),
         o("-c --count", "Nombre de lignes trouvées par fichier"),
         o("-n --line-number", "Numéros de ligne", hidden),
         o("-N --no-line-number", "Sans numéros de ligne", hidden),
         o("-t --type", "Seulement cette sorte de fichiers", val("sorte", "py")),
         o("-T --type-not", "Sauf cette sorte de fichiers", val("sorte", "js") + hidden),
         o("-g --glob", "Seulement les fichiers qui correspondent (!motif pour exclure)", val("motif", "*.md", many)),
         o("--hidden", "Aussi les fichiers cachés"),
         o("--no-ignore", "Aussi les fichiers ignorés (.gitignore)"),
         o("-u --unrestricted", "Moins de filtres (-uu : cachés, -uuu : tout)", hidden),
         o("-A --after-context", "Lignes après", val("lignes", "2") + hidden),
         o("-B --before-context", "Lignes avant", val("lignes", "2") + hidden),
         o("-C --context", "Lignes autour", val("lignes", "2")),
         o("-o --only-matching", "Seulement le texte trouvé", hidden),
         o("-r --replace", "Montre le texte trouvé remplacé (sans rien changer)", val("texte", "nouveau") + hidden),
         o("-e --regexp", "Motif", val("motif", "TODO", many) + hidden),
         o("--files", "Liste les fichiers qui seraient lus"),
         o("-L --follow", "Suit les liens", hidden),
         o("-z --search-zip", "Aussi dans les fichiers compressés", hidden),
         o("-m --max-count", "Au plus N lignes par fichier", val("nombre", "1") + hidden),
         o("-d --max-depth", "Profondeur maximale", val("niveaux", "2") + hidden),
         o("-U --multiline", "Le motif peut couvrir plusieurs lignes", hidden),
         o("--json", "Au format JSON", hidden),
         o("--type-list", "Liste les sortes de fichiers connues", hidden),
         o("-p --pretty", "Couleurs et titres, même dans un tube", hidden),
         o("--sort", "Trie", val("clé", "path") + hidden),
         o("-j --threads", "Nombre de fils", val("nombre", "4") + hidden)},
        {arg("pattern", "Motif cherché", "TODO"),
         arg("paths", "Où chercher (dossier courant par défaut)", "src", many)},
        man("rg")),
      c("Fichiers et dossiers", "fd", "Cherche des fichiers par leur nom, simplement (fd-find).",
        "chercher trouver fichiers nom",
        {o("-e --extension", "Seulement cette extension", val("extension", "py", many)),
         o("-t --type", "Sorte",
           val("sorte", "f",
               choices({{"f", "fichiers"}, {"d", "dossiers"}, {"l", "liens"}, {"x", "exécutables"}, {"e", "vides"}}) +
                   many)),
         o("-H --hidden", "Aussi les fichiers cachés"), o("-I --no-ignore", "Aussi les fichiers ignorés (.gitignore)"),
         o("-E --exclude", "Sauf ce motif", val("motif", "node_modules", many)),
         o("-d --max-depth", "Profondeur maximale", val("niveaux", "2")),
         o("-x --exec", "Lance cette commande pour chaque fichier ({} = le fichier)",
           val("commande", "wc -l") + hidden),
         o("-X --exec-batch", "Lance cette commande une fois avec tous les fichiers",
           val("commande", "ls -l") + hidden),
         o("-g --glob", "Le motif est un motif de shell (*.txt)"),
         o("-F --fixed-strings", "Le motif est un texte", hidden),
         o("-i --ignore-case", "Sans tenir compte des majuscules", hidden),
         o("-s --case-sensitive", "En tenant compte des majuscules", hidden),
         o("-L --follow", "Suit les liens", hidden), o("-a --absolute-path", "Chemins complets", hidden),
         o("-l --list-details", "Avec le détail (comme ls -l)", hidden),
         o("-p --full-path", "Cherche dans tout le chemin", hidden),
         o("-S --size", "Taille (+10M = plus de 10 Mo)", val("taille", "+10M") + hidden),
         o("--changed-within", "Modifiés depuis", val("durée", "2d") + hidden),
         o("-0 --print0", "Noms séparés par un caractère nul (pour xargs -0)", hidden)},
        {arg("pattern", "Motif du nom", "rapport"), arg("paths", "Où chercher", "~/Documents", many)},
        man("fd fdfind") + aliases({"fdfind"})),
      c("Fichiers et dossiers", "fzf", "Choisit une ligne dans une liste en tapant quelques lettres.",
        "choisir filtrer liste recherche floue",
        {o("-m --multi", "Plusieurs choix (Tab)"), o("-q --query", "Texte de départ", val("texte", "rapport")),
         o("-e --exact", "Sans recherche approchée", hidden),
         o("-1 --select-1", "Choisit seul s'il n'y a qu'une ligne", hidden),
         o("-0 --exit-0", "Quitte s'il n'y a rien", hidden),
         o("-f --filter", "Filtre sans interface", val("texte", "rap") + hidden),
         o("--preview", "Aperçu de la ligne choisie avec cette commande ({} = la ligne)", val("commande", "cat {}")),
         o("--height", "Hauteur", val("hauteur", "40%") + hidden), o("--reverse", "Liste de haut en bas", hidden),
         o("--border", "Avec un cadre", hidden), o("--ansi", "Garde les couleurs", hidden),
         o("--prompt", "Invite", val("texte", "> ") + hidden),
         o("--bind", "Raccourci", val("raccourci", "ctrl-a:select-all") + hidden)},
        {}, man("fzf")),
      c("Fichiers et dossiers", "updatedb", "Refait la liste des fichiers que locate consulte.",
        "locate liste fichiers index",
        {o("-U --database-root", "Seulement sous ce dossier", val("dossier", "/home") + hidden),
         o("-o --output", "Liste à écrire", val("fichier", "ma.db") + hidden),
         o("--prunepaths -e", "Dossiers à laisser de côté", val("dossiers", "/tmp") + hidden),
         o("-v --verbose", "Montre les fichiers", hidden)},
        {}, sudo + man("updatedb")),
      c("Fichiers et dossiers", "csplit", "Coupe un fichier en morceaux aux lignes choisies.",
        "couper fichier morceaux",
        {o("-f --prefix", "Début du nom des morceaux", val("préfixe", "partie-")),
         o("-n --digits", "Chiffres du numéro", val("nombre", "2") + hidden),
         o("-b --suffix-format", "Forme du numéro", val("format", "%02d.txt") + hidden),
         o("-s --quiet --silent", "Sans afficher les tailles", hidden),
         o("-z --elide-empty-files", "Sans morceaux vides", hidden),
         o("-k --keep-files", "Garde les morceaux en cas d'erreur", hidden)},
        {arg("file", "Fichier", "livre.txt", must),
         arg("patterns", "Où couper (/motif/, numéro de ligne, {N} = répéter)", "/^Chapitre/", must + many + noGlob)},
        man("csplit")));
  // These tools take the same options and share one text, so one pass makes one record. sha256sum
  // and md5sum are not in the list: their records exist already, and the last loop of this
  // function completes them. Adding either name here would give it two records.
  for (const char* name : {"sha1sum", "sha224sum", "sha384sum", "sha512sum", "b2sum", "cksum"}) {
    // Built inside the loop because the vector is moved into the record at the end of each pass.
    // Kept outside, it would be left in a moved-from state for the next tool, and the option added
    // for cksum could leak into the others.
    std::vector<OptionRecord> options = {o("-c --check", "Vérifie les empreintes listées dans ce fichier"),
                                         o("-b --binary", "Lit en binaire", hidden),
                                         o("--quiet", "Seulement les fichiers qui ne correspondent pas", hidden),
                                         o("--status", "Rien à l'écran, seulement le code de retour", hidden),
                                         o("--ignore-missing", "Ignore les fichiers absents", hidden),
                                         o("--tag", "Au format BSD", hidden),
                                         o("-z --zero", "Lignes terminées par un caractère nul", hidden)};
    // name is a const char*, so comparing it directly with a literal would compare addresses. The
    // view makes the comparison look at the letters. cksum is the one tool of the list that
    // computes several kinds of sums, hence the extra option.
    if (std::string_view(name) == "cksum")
      options.push_back(o("-a --algorithm", "Empreinte calculée",
                          val("sorte", "sha256",
                              choices({{"sha256", "SHA-256"},
                                       {"sha512", "SHA-512"},
                                       {"md5", "MD5"},
                                       {"blake2b", "BLAKE2b"},
                                       {"crc", "CRC (par défaut)"}}))));
    // The length is given in bits, so 256 asks for a sum of 32 bytes, which is shown as 64
    // hexadecimal digits. The test follows the other one without an else, since a name can match
    // at most one of them.
    if (std::string_view(name) == "b2sum")
      options.push_back(o("-l --length", "Longueur de l'empreinte en bits", val("bits", "256") + hidden));
    // name serves for the record and for its man page, so each tool points to its own page. The
    // files are not marked must: without a file, these tools read their standard input.
    files.push_back(c("Fichiers et dossiers", name,
                      "Calcule ou vérifie l'empreinte de fichiers (pour voir s'ils ont changé).",
                      "empreinte somme contrôle vérifier téléchargement", std::move(options),
                      {arg("files", "Fichiers", "image.iso", many)}, man(name)));
  }

  // ---- archives ----
  auto& archives = themes.archives;
  // The records of 7z a, x and l: the other names of 7-Zip, its common switches, the caution.
  for (auto& r : archives) {
    // The trailing space limits the loop to names made of 7z and a letter, such as 7z a. The test
    // also protects the next line, which cuts off exactly these three characters.
    if (!r.name.starts_with("7z ")) continue;
    // 7z x becomes x. The letter is copied out before the aliases are added, and each alias then
    // repeats it behind another tool name.
    const std::string letter = r.name.substr(3);
    // Adds to the aliases that the record already has, without looking for doubles. This is why
    // the loop runs before the appendAll() below: the records made by sevenZip() already carry
    // these three names and would get them twice.
    for (const auto& tool : {"7za ", "7zr ", "7zz "}) r.aliases.push_back(tool + letter);
    // The same list that sevenZip() gives to new records, so that 7z a and 7z e end up explaining
    // the same switches.
    addMissing(r, sevenZipOptions());
    // The caution is set where the record has no check of its own. A check that is already there
    // is kept, as assigning without the test would replace it and lose its notices.
    if (!r.check) r.check = passwordRule;
  }
  // The letters that the loop above has not just completed: e, t, d and u. For d the files are
  // marked must, since they say what to take out. For e they narrow the extraction and can be left
  // out, which extracts the whole archive.
  appendAll(archives,
            sevenZip("e", "Extrait une archive, tous les fichiers au même endroit.", "extraire à plat 7z",
                     {archiveArg(), arg("files", "Seulement ces fichiers", "", many + noGlob)}),
            sevenZip("t", "Vérifie qu'une archive n'est pas abîmée.", "tester vérifier archive 7z", {archiveArg()}),
            sevenZip("d", "Retire des fichiers d'une archive.", "retirer archive 7z",
                     {archiveArg(), arg("files", "Fichiers à retirer", "vieux.txt", must + many + noGlob)}),
            sevenZip("u", "Met à jour les fichiers d'une archive.", "mettre à jour archive 7z",
                     {archiveArg(), arg("files", "Fichiers", "dossier/", many)}));
  // unrar takes a letter like 7z but has no other tool names, so its four records are written here
  // without sevenZip(). -p is declared under the same key, which lets passwordRule() serve for
  // both: -pSECRET gives the caution, a bare -p does not. -o+ and -o- are complete options here,
  // unlike the -o of 7z that takes a folder.
  for (const auto& [letter, summary] : std::vector<std::pair<std::string, std::string>>{
           {"x", "Extrait une archive .rar en gardant ses dossiers."},
           {"e", "Extrait une archive .rar, tous les fichiers au même endroit."},
           {"l", "Liste le contenu d'une archive .rar."},
           {"t", "Vérifie qu'une archive .rar n'est pas abîmée."}})
    archives.push_back(
        c("Archives", "unrar " + letter, summary, "rar extraire décompresser",
          {o("-p", "Mot de passe (collé : -pSECRET)", val("mot de passe", "", optional) + attached),
           o("-o+", "Remplace les fichiers existants", hidden), o("-o-", "Garde les fichiers existants", hidden),
           o("-y", "Répond oui à toutes les questions", hidden)},
          {arg("archive", "Archive", "photos.rar", must), arg("dest", "Dossier où extraire", "sortie/")},
          exact + man("unrar") + check(passwordRule)));
  // The three tools do the same for gzip, bzip2 and xz, so they differ by their name and man page
  // alone. The loop keeps their text identical: a change of wording is made once.
  for (const char* name : {"zcat", "bzcat", "xzcat"})
    archives.push_back(c("Archives", name, "Affiche le contenu d'un fichier compressé, sans toucher au fichier.",
                         "lire fichier compressé gz afficher",
                         {o("-f --force", "Aussi les fichiers non compressés", hidden)},
                         {arg("files", "Fichiers compressés", "journal.log.gz", many)}, man(name)));
  // "-#" stands for any level of lz4: number("-#") ties a numeric option to it, and
  // describeLevel() explains 9 as level 9. In cpio, -o, -i and -p exclude one another and share a
  // group, while -t, -d or -v go with them. ar takes its letters without a dash: in ar rcs
  // libessai.a a.o, the first word reads as r, c and s, and the archive comes after it.
  appendAll(
      archives,
      c("Archives", "lz4", "Compresse très vite en .lz4 (-d pour retrouver l'original).",
        "compresser décompresser rapide lz4",
        {o("-d --decompress", "Décompresse"), o("-z --compress", "Compresse", hidden),
         o("-c --stdout", "Écrit le résultat à l'écran ou dans un tube"), o("-f --force", "Remplace sans demander"),
         o("-k --keep", "Garde l'original (par défaut)", hidden), o("--rm", "Supprime l'original après"),
         o("-m --multiple", "Plusieurs fichiers", hidden), o("-l", "Format des noyaux Linux", hidden),
         o("-t --test", "Vérifie le fichier compressé", hidden), o("-v --verbose", "Plus de détails", hidden),
         o("-q --quiet", "Moins de messages", hidden),
         o("-B", "Taille des blocs", val("taille", "7") + attached + hidden),
         o("-#", "Niveau de compression (1 rapide à 12 meilleur)",
           val("niveau", "9", describe(describeLevel)) + hidden)},
        {arg("input", "Fichier à lire", "sauvegarde.tar"), arg("output", "Fichier à écrire", "sauvegarde.tar.lz4")},
        number("-#") + man("lz4") + aliases({"unlz4", "lz4cat"})),
      c("Archives", "cpio", "Crée ou extrait une archive cpio (la liste des fichiers arrive sur l'entrée).",
        "archive cpio initramfs extraire",
        {o("-o --create", "Crée une archive avec les fichiers lus sur l'entrée", group("action")),
         o("-i --extract", "Extrait l'archive lue sur l'entrée", group("action")),
         o("-p --pass-through", "Copie les fichiers listés dans ce dossier", group("action")),
         o("-t --list", "Liste le contenu"), o("-d --make-directories", "Crée les dossiers qu'il faut"),
         o("-v --verbose", "Liste chaque fichier"), o("-m --preserve-modification-time", "Garde les dates"),
         o("-u --unconditional", "Remplace même les fichiers plus récents", hidden),
         o("-H --format", "Format", val("format", "newc") + hidden),
         o("-F --file", "Archive à lire ou écrire (à la place de l'entrée ou de la sortie)",
           val("fichier", "archive.cpio") + hidden),
         o("-0 --null", "Noms séparés par un caractère nul (find -print0)", hidden)},
        {arg("dest", "Dossier (avec -p) ou motifs", "", many)}, man("cpio")),
      c("Archives", "ar", "Crée ou lit une archive de fichiers objets (.a, .deb).",
        "bibliothèque statique archive objets", {},
        {arg("archive", "Archive", "libessai.a", must), arg("files", "Fichiers", "a.o", many)},
        bareFirst +
            bare({{'r', "ajoute ou remplace les fichiers"},
                  {'c', "crée l'archive sans le dire"},
                  {'s', "ajoute l'index des symboles"},
                  {'t', "liste le contenu"},
                  {'x', "extrait les fichiers"},
                  {'v', "détaille chaque fichier"},
                  {'d', "retire les fichiers"},
                  {'q', "ajoute à la fin, vite"},
                  {'u', "seulement les fichiers plus récents"},
                  {'p', "affiche le contenu des fichiers"}}) +
            man("ar")));

  // ---- options of records already there, as people type them ----
  for (auto* list : {&themes.files, &themes.system, &themes.text, &themes.variables}) {
    // The loop needs a reference, because the records are completed where they are. The search
    // goes through four themes and compares full names, so a record is found in whichever of them
    // it lives, and perf top is not taken for top. A name that is in none of them is passed over
    // without a sign.
    for (auto& r : *list) {
      // The names of this chain differ from one another, so a record enters one branch at most and
      // the order of the branches has no effect.
      if (r.name == "lsof") {
        // The state given to -s goes with a protocol and is glued to it in practice: lsof -i
        // -sTCP:LISTEN shows the ports that are listening. -a changes how the other conditions
        // combine: lsof -u marie -i lists what meets either one, and with -a what meets both.
        addMissing(
            r, o("-a", "Toutes les conditions à la fois (et, au lieu de ou)"),
            o("-c", "Programmes dont le nom commence par ce mot", val("nom", "firefox")),
            o("-d", "Descripteurs de fichiers", val("numéros", "1-3") + hidden),
            o("-s", "Avec -i : état des connexions (-sTCP:LISTEN = en écoute)", val("état", "TCP:LISTEN") + hidden),
            o("-r", "Recommence toutes les N secondes", val("secondes", "2") + hidden),
            o("-U", "Sockets locales (Unix)", hidden), o("-w", "Sans les avertissements", hidden),
            o("-b", "Sans attendre les fichiers qui bloquent", hidden),
            o("-Q", "Sans erreur quand rien n'est trouvé", hidden),
            o("-F", "Sortie pour un script", val("champs", "pcn", optional) + hidden));
      } else if (r.name == "df") {
        // The value is optional because df --output alone shows all the columns, while df
        // --output=source,pcent keeps two of them.
        addMissing(r, o("--output", "Colonnes à afficher", val("colonnes", "source,pcent", optional) + hidden));
      } else if (r.name == "readlink") {
        addMissing(r, o("--silent", "Sans messages d'erreur", hidden));
      } else if (r.name == "dmesg") {
        // kern keeps the messages of the kernel itself. The value names where a message comes
        // from, not how serious it is.
        addMissing(r, o("-f --facility", "Seulement cette origine", val("origine", "kern") + hidden));
      } else if (r.name == "date") {
        // The value is a file whose date is read, not a date to show: date -r notes.txt prints
        // when notes.txt was last changed.
        addMissing(r, o("-r --reference", "Date de modification de ce fichier", val("fichier", "notes.txt")));
      } else if (r.name == "touch") {
        // The example reads by pairs after the year: 202612221030 is 2026, month 12, day 22, 10
        // hours 30, so 22 December 2026 at 10:30. In the label, SS is the century and AA the year,
        // both optional; the seconds come after a dot.
        addMissing(r, o("-t", "Date écrite [[SS]AA]MMJJhhmm[.ss]", val("date", "202612221030") + hidden));
      } else if (r.name == "env") {
        // The folder applies to the command that env starts and not to the shell, which stays
        // where it was.
        addMissing(r, o("-C --chdir", "Lance la commande dans ce dossier", val("dossier", "/tmp") + hidden));
      } else if (r.name == "top") {
        addMissing(r, o("-H", "Montre chaque fil d'exécution", hidden));
      } else if (r.name == "ln") {
        // Used together with -s: the target is rewritten as a path that starts from the folder of
        // the link, so the link still works when both are moved together.
        addMissing(r, o("-r --relative", "Lien écrit par rapport à son dossier", hidden));
      } else if (r.name == "sha256sum" || r.name == "md5sum") {
        // The same three options, with the same words, as in the loop that builds sha1sum and the
        // others. A change to one of these texts has to be made in both places for the checksum
        // tools to stay alike.
        addMissing(r, o("--ignore-missing", "Ignore les fichiers absents", hidden),
                   o("--quiet", "Seulement les fichiers qui ne correspondent pas", hidden),
                   o("--status", "Rien à l'écran, seulement le code de retour", hidden));
      }
    }
  }
}

}  // namespace quillo::catalogue
