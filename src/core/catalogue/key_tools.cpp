// Keys, certificates and encryption: openssl and the sub-commands people type (req, x509, genrsa,
// genpkey, rsa, pkey, s_client, enc, dgst, rand, passwd, pkcs12, verify and a few more), gpg,
// ssh-add and ssh-agent, with ssh-keygen's remaining options. A password written on the line
// (-pass pass:…, enc -k, gpg --passphrase) gets the caution the other commands get.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// Adds records for openssl and its sub-commands, gpg, ssh-add and ssh-agent to the catalogue, and
// extends the ssh-keygen record already in it. Describers take one value and return a short
// phrase, or nullopt when its form is not recognised; rules take the parsed command and return its
// notices. Records refer to both as plain functions, through describe() and check(), and the only
// state kept is static patterns and tables. Most openssl records pass through ssl(), which merges
// in the shared options and the password rule. addKeyTools() is the one entry point, and must run
// once ssh-keygen is in the vector.
constexpr const char* kKeys = "Chiffrement et clés";

// The same caution as the line-wide rule for passwords written in a command.
Notice secretOnLine(std::string_view instead) {
  // The advice is translated on its own, then placed at {0} of the translated sentence, so a
  // language needs both strings: this one and each advice text the rules pass in. An advice should
  // therefore be a complete sentence that can stand at the end of the text. This call to warn
  // passes the text alone, whereas gpgRule and addAllKeysGone put an identifier string before it.
  return warn(
      tr("Le mot de passe écrit dans la commande reste dans l'historique du shell et se voit dans la liste "
         "des programmes (ps). {0}",
         {tr(instead)}));
}

// Tells a secret written out from one the shell fills in, by the first character alone: $MDP,
// ${MDP}, $(cmd) and a backquoted command count as expansions, while abc$MDP counts as written
// text. An empty string is not an expansion, so pass: with nothing after the colon still draws the
// caution. Callers remove a pass: prefix first; otherwise the first character would be p and the
// answer false whatever follows.
bool isExpansion(const std::string& v) { return !v.empty() && (v[0] == '$' || v[0] == '`'); }

// ---- describers --------------------------------------------------------------------------------

// -passin, -passout, -pass: where openssl takes the password from.
std::optional<std::string> passSource(const std::string& value) {
  // The phrase leaves the password out: pass:abc and pass:xyz give the same text, so the
  // description does not repeat the secret. The four prefixes are distinct, so the order of these
  // tests does not matter.
  if (text::startsWith(value, "pass:")) return std::string("écrit ici même, en clair");
  // Each substr offset is the length of its prefix: 4 for env:, 5 for file:, 3 for fd:. env:MDP
  // names the variable MDP, file:mdp.txt the file mdp.txt. A changed prefix needs its offset
  // changed too, or the name shown loses or gains characters.
  if (text::startsWith(value, "env:")) return tr("lu dans la variable {0}", {value.substr(4)});
  if (text::startsWith(value, "file:")) return tr("lu dans le fichier {0}", {value.substr(5)});
  if (text::startsWith(value, "fd:")) return tr("lu sur le descripteur {0}", {value.substr(3)});
  // stdin takes nothing after it, so the whole value is compared; stdin:x does not match and ends
  // at nullopt.
  if (value == "stdin") return std::string("lu sur l'entrée standard");
  // A bare word without one of the prefixes ends here. nullopt lets the caller tell an unknown
  // form from a real phrase, which an empty string would blur.
  return std::nullopt;
}

// -days: how long the certificate is valid.
std::optional<std::string> days(const std::string& value) {
  // Static, so the pattern is built on the first call and reused afterwards. The anchors make it
  // cover the whole value: 365 passes, while -1, 1y, 3.5 and the empty string do not. The limit of
  // six digits matters to the conversion that follows.
  static const Pattern count(R"(^[0-9]{1,6}$)");
  if (!count.test(value)) return std::nullopt;
  // Cannot throw: the pattern let through one to six digits, so stoul has a number to read and the
  // result is at most 999999, which fits unsigned long on every platform. A looser pattern would
  // bring back both of its exceptions, for text without digits and for a number out of range.
  const unsigned long n = std::stoul(value);
  // Multiples of 365 read as years: 365 gives 1 an, 730 gives 2 ans and 3650 gives 10 ans, while
  // 366 or 400 stay in days. The test n >= 365 is needed because 0 % 365 is 0 too, and a value of
  // 0 would otherwise read as 0 ans. Leap days are not counted, so 10 ans means exactly 3650 days.
  // The singular has its own string because the noun changes.
  if (n >= 365 && n % 365 == 0) return n == 365 ? tr("valable 1 an") : tr("valable {0} ans", {std::to_string(n / 365)});
  // Shows the text received, not n, so leading zeros stay: 090 gives 090 jours, whereas 0365 was
  // already taken above as one year.
  return tr("valable {0} jours", {value});
}

// -newkey rsa:4096, ec, ed25519: the key made with the request.
std::optional<std::string> newKey(const std::string& value) {
  // Group 1 holds the size, three to five digits long. rsa:4096 gives a phrase with 4096 bits; rsa
  // alone, rsa:abc or rsa:64 does not match, and since neither later test fits a value starting
  // with rsa, such a value ends at nullopt.
  static const Pattern rsa(R"(^rsa:([0-9]{3,5})$)");
  if (auto m = rsa.exec(value)) return tr("nouvelle clé RSA de {0} bits", {(*m)[1]});
  if (value == "ed25519") return std::string("nouvelle clé Ed25519");
  // A prefix test, because openssl also accepts a parameter file after the name, as in
  // ec:param.pem; the phrase leaves that file out. ed25519 begins with ed, not ec, so this test
  // could not catch it even if it came first.
  if (text::startsWith(value, "ec")) return std::string("nouvelle clé à courbe elliptique");
  // Other algorithms, ed448 for example, get no phrase. Supporting one more means adding a test
  // above, with the more specific form before any prefix that would also cover it.
  return std::nullopt;
}

// -subj "/CN=example.org/O=…": the names of the certificate's holder.
std::optional<std::string> subject(const std::string& value) {
  // Keys are compared whole and with their case, so O does not match OU and cn is unknown. Each
  // key must appear once, because the search below keeps the last match. The string_views point at
  // literals, which live as long as the program, so the static table never refers to freed text. A
  // new field needs a row here and nothing else in this function.
  static const std::vector<std::pair<std::string_view, std::string_view>> fields = {
      {"CN", "nom (site ou personne)"},
      {"O", "organisation"},
      {"OU", "service"},
      {"C", "pays"},
      {"ST", "région"},
      {"L", "ville"},
      {"emailAddress", "courriel"},
      {"DC", "partie de domaine"},
  };
  // Three characters is the shortest field with a one-letter key: /C= passes, with an empty
  // country, while /C does not. A value that lacks the leading slash, such as CN=example.org, is
  // left without a description. The size test comes first, so value[0] is read only when there is
  // a character.
  if (value.size() < 3 || value[0] != '/') return std::nullopt;
  std::vector<std::string> parts;
  // The leading slash opens the first field instead of separating two, so it is dropped before the
  // split. /CN=example.org/O=Exemple becomes the pieces CN=example.org and O=Exemple.
  for (const auto& piece : text::split(value.substr(1), '/')) {
    // Only the first = separates key and value; any later one stays in the value, because the
    // value runs from eq + 1 to the end of the piece. CN=a=b is read as the key CN with the value
    // a=b.
    const std::size_t eq = piece.find('=');
    // One piece without = cancels the whole description, not just itself, so a phrase that is
    // returned accounts for all the pieces. With /CN=a/b the second piece is b, and the function
    // gives up here even though CN was understood.
    if (eq == std::string::npos) return std::nullopt;
    const std::string key = piece.substr(0, eq);
    std::string name;
    // No early exit is needed over eight rows with distinct keys: at most one matches. The label
    // is translated at each lookup, not when the table is built, so the static table keeps the
    // source strings whatever language was in use on the first call.
    for (const auto& [k, desc] : fields)
      if (key == k) name = tr(std::string(desc));
    // name doubles as the found flag: it is still empty when no row matched. That holds as long as
    // tr gives some text for each label. An unknown key cancels everything, as a missing = does:
    // /CN=a/UID=b gets no description.
    if (name.empty()) return std::nullopt;
    // The colon goes through tr as well, since French puts a space before it and many languages do
    // not. The value may be empty: O= gives the label and the colon with nothing after them.
    parts.push_back(name + tr(" : ") + piece.substr(eq + 1));
  }
  // The fields keep the order in which they were given. Without translation,
  // /CN=example.org/O=Exemple gives: nom (site ou personne) : example.org ; organisation :
  // Exemple.
  return text::join(parts, tr(" ; "));
}

// s_client -connect host:port.
std::optional<std::string> connectTo(const std::string& value) {
  // The first group is greedy, so the last colon separates host and port: [::1]:443 splits into
  // [::1] and 443, although the address has colons of its own. The port must be one to five digits
  // up to the end of the value, so example.org, a trailing colon and example.org:https do not
  // match.
  static const Pattern hostPort(R"(^(.+):([0-9]{1,5})$)");
  auto m = hostPort.exec(value);
  // -connect and the plain host argument of s_client share this describer, so an address reads the
  // same in both places. One without a numeric port gets no phrase here.
  if (!m) return std::nullopt;
  // The placeholders run opposite to the match: {0} is the port, from group 2, and {1} the host,
  // from group 1. example.org:443 gives le port 443 de example.org. Both are strings, so swapping
  // them would compile and only show in the text.
  return tr("le port {0} de {1}", {(*m)[2], (*m)[1]});
}

// genrsa 4096, rand 32: a count.
std::optional<std::string> bits(const std::string& value) {
  // Three to five digits: 2048 and 4096 pass, 32 does not, and a small byte count such as the one
  // given to rand has its own describer, randomBytes. The size arguments of genrsa and dhparam
  // both come here. The number stays text from start to end, so there is no conversion that could
  // overflow.
  static const Pattern count(R"(^[0-9]{3,5}$)");
  if (!count.test(value)) return std::nullopt;
  return tr("clé de {0} bits", {value});
}

// Describes the count given to openssl rand. It accepts a single digit where bits wants three,
// since small counts are normal here: 32 gives 32 octets tirés au hasard. Values other than one to
// six digits, such as 1K or $N, give nullopt.
std::optional<std::string> randomBytes(const std::string& value) {
  static const Pattern count(R"(^[0-9]{1,6}$)");
  if (!count.test(value)) return std::nullopt;
  return tr("{0} octets tirés au hasard", {value});
}

// ---- risk rules ----------------------------------------------------------------------------------

// -pass pass:…, -passin pass:…, -passout pass:…, -password pass:…, enc -k …: a password on the line.
std::vector<Notice> opensslSecrets(const ParseContext& ctx) {
  // These options share one source syntax, and only its pass: form puts the password on the line,
  // so env:, file:, fd: and stdin are passed over. substr(5) removes pass: before the expansion
  // test: pass:$MDP is accepted, pass:abc and a bare pass: are reported. -passin and -passout come
  // from common(), -pass from enc and genpkey, -password from pkcs12; a new option of this kind
  // has to be added to this list by hand.
  for (const char* key : {"-passin", "-passout", "-pass", "-password"})
    for (const auto& v : ctx.args(key))
      if (text::startsWith(v, "pass:") && !isExpansion(v.substr(5)))
        return {
            // Returning at the first hit keeps it to one caution: -passin pass:a together with
            // -passout pass:b warns once, not twice.
            secretOnLine("Écrivez env:VARIABLE ou file:CHEMIN à la place de pass:…, ou laissez openssl le demander.")};
  // The -k of enc takes the password itself, with no source prefix, so the whole value is tested:
  // -k abc is reported, -k $MDP is not. The advice differs from the one above because -k has no
  // env: or file: form, and the user has to change option. This loop is reached only when the
  // first one found nothing.
  for (const auto& v : ctx.args("-k"))
    if (!isExpansion(v))
      return {secretOnLine("Écrivez -pass env:VARIABLE ou -kfile CHEMIN, ou laissez openssl le demander.")};
  return {};
}

// openssl passwd takes the password as a plain argument, which opensslSecrets does not look at.
// The key "password" must stay equal to the name given to arg() in that command's record; renaming
// one without the other would silence the caution. The record is built with c() and not ssl(), so
// this rule is attached there explicitly.
std::vector<Notice> passwdSecrets(const ParseContext& ctx) {
  for (const auto& v : ctx.args("password"))
    if (!isExpansion(v)) return {secretOnLine("Écrivez openssl passwd sans le mot de passe : il sera demandé.")};
  // With no password written as an argument, the answer is that of the option rule. The two
  // cautions are not given together, since a hit above has already returned.
  return opensslSecrets(ctx);
}

// Gathers notices where the openssl rules stop at the first, because one gpg command can both
// carry a passphrase and delete a secret key, and the two risks need different texts. At most two
// notices come out, the passphrase first; an empty vector means nothing to report.
std::vector<Notice> gpgRule(const ParseContext& ctx) {
  std::vector<Notice> out;
  for (const auto& v : ctx.args("--passphrase"))
    if (!isExpansion(v)) {
      // Asks about --passphrase only. --passphrase-file names a file and not the secret, and is in
      // fact one of the two ways out the advice offers.
      out.push_back(secretOnLine("Laissez gpg le demander, ou utilisez --passphrase-file."));
      // One caution is enough however often the option is repeated. An expansion does not end the
      // loop, so with --passphrase $A --passphrase abc the second value is still reported.
      break;
    }
  // Both options destroy the secret key, so they share one notice. --delete-keys removes public
  // keys, which can be imported again, and is left out. The names tested must be those declared in
  // the gpg record.
  if (ctx.has("--delete-secret-keys") || ctx.has("--delete-secret-and-public-key"))
    out.push_back(
        warn("secret-key-delete", "Une clé secrète supprimée ne se récupère pas : sans copie, ce qui a été chiffré pour elle reste "
             "illisible."));
  return out;
}

// Meant for ssh-add alone. ssh-agent has a -D too, but there it keeps the agent in the foreground,
// so attaching this rule to that record would give a false notice. Lower-case -d removes just the
// keys it is given and draws no notice. The keys leave the agent and not the disk, which is why
// the text speaks of adding them again.
std::vector<Notice> addAllKeysGone(const ParseContext& ctx) {
  if (ctx.has("-D")) return {warn("agent-keys-removed", "Toutes les clés sont retirées de l'agent : il faudra les rajouter.")};
  return {};
}

// ---- openssl ---------------------------------------------------------------------------------

// The options every openssl sub-command of this list reads the same way.
// Built once: each record takes a copy.
const std::vector<OptionRecord>& common() {
  // A static inside a function is built on the first call, not at program start, so it does not
  // depend on the order in which other files set up their globals, and C++ builds it once even if
  // two threads arrive together. An entry added here reaches every record that ssl() makes, except
  // those that declare the same key themselves, as genrsa does with -out.
  static const std::vector<OptionRecord> options = {
      o("-in", "Fichier à lire", val("fichier", "cert.pem")),
      o("-out", "Fichier à écrire", val("fichier", "sortie.pem")),
      o("-inform", "Format lu", val("format", "", choices({{"PEM", "texte base64"}, {"DER", "binaire"}})) + hidden),
      o("-outform", "Format écrit", val("format", "", choices({{"PEM", "texte base64"}, {"DER", "binaire"}})) + hidden),
      o("-passin", "Mot de passe de la clé lue", val("source", "file:mdp.txt", describe(passSource)) + hidden),
      o("-passout", "Mot de passe de la clé écrite", val("source", "file:mdp.txt", describe(passSource)) + hidden),
      o("-text", "Affiche le contenu en clair", hidden),
      o("-noout", "N'écrit pas l'objet lui-même (seulement ce qui est demandé)", hidden),
      o("-help", "Affiche l'aide", hidden),
      o("-engine", "Moteur de chiffrement à utiliser", val("moteur", "pkcs11") + hidden),
      o("-provider", "Fournisseur d'algorithmes à charger", val("nom", "legacy") + hidden),
      o("-provider-path", "Dossier des fournisseurs", val("dossier") + hidden),
      o("-propquery", "Propriétés demandées aux algorithmes", val("requête", "fips=yes") + hidden),
  };
  // The reference stays valid until the program ends, and const keeps a caller from editing what
  // later records will copy.
  return options;
}

// Digest options: -sha256, -sha512…
// Built once: each record takes a copy.
const std::vector<OptionRecord>& digests() {
  // Used by req, x509, dgst and ts, which call ssl() with withDigests. openssl takes the digest as
  // an option of its own, -sha256 and not a name after another option, hence one record for each
  // algorithm.
  static const std::vector<OptionRecord> options = {
      o("-sha256", "Empreinte SHA-256", hidden),     o("-sha384", "Empreinte SHA-384", hidden),
      o("-sha512", "Empreinte SHA-512", hidden),     o("-sha1", "Empreinte SHA-1 (dépassée)", hidden),
      o("-md5", "Empreinte MD5 (dépassée)", hidden), o("-sha3-256", "Empreinte SHA3-256", hidden),
      o("-sha224", "Empreinte SHA-224", hidden),     o("-sm3", "Empreinte SM3 (la norme chinoise)", hidden),
  };
  return options;
}

// Ciphers that protect a key file.
// Built once: each record takes a copy.
const std::vector<OptionRecord>& keyCiphers() {
  // One string can hold several spellings separated by a space: -aes256 and -aes-256-cbc name the
  // same cipher and share a record. The list goes to genrsa, genpkey, rsa, pkey, ec, pkcs12 and
  // dsa. enc, smime and cms have options with the same names but declare their own, because there
  // the cipher applies to the data and a text about protecting the key would be wrong.
  static const std::vector<OptionRecord> options = {
      o("-aes256 -aes-256-cbc", "Protège la clé par un mot de passe (AES-256)", hidden),
      o("-aes128 -aes-128-cbc", "Protège la clé par un mot de passe (AES-128)", hidden),
      o("-des3", "Protège la clé par un mot de passe (Triple DES, dépassé)", hidden),
  };
  return options;
}

// Builds the record of one sub-command: its own options first, then the common ones it does not
// redefine, then digests and key ciphers on request. options and args are taken by value, so the
// function owns them, completes them and moves them on. The last two parameters are bare booleans:
// a call ending in {}, {}, false, true means no arguments, no extra, no digests, but key ciphers.
// Swapping the two compiles silently and gives the wrong options.
CommandRecord ssl(std::string_view sub, std::string_view summary, std::string_view keywords,
                  std::vector<OptionRecord> options, std::vector<ArgRecord> args, const CommandExtra& extra = {},
                  bool withDigests = false, bool withCiphers = false) {
  // Reserves for the largest case, all three shared lists, even if a flag is off or some common
  // options are skipped. The insertions below then need no further allocation; the result would be
  // the same without it.
  options.reserve(options.size() + common().size() + digests().size() + keyCiphers().size());
  // The sub-command's own version wins: x509 declares -noout with its own wording, so the common
  // -noout is skipped and the option appears once. Only key() is compared, not the help text or
  // the value. opt refers to the static list and not to options, so push_back can never invalidate
  // the record it is copying.
  for (const auto& opt : common())
    if (!std::any_of(options.begin(), options.end(), [&](const OptionRecord& r) { return r.key() == opt.key(); }))
      options.push_back(opt);
  // Copied, not moved, since the static list must serve the next records too. Keys are not
  // compared here as they are in the loop above, so a sub-command that declared -sha256 itself and
  // also set withDigests would end up with it twice.
  if (withDigests) options.insert(options.end(), digests().begin(), digests().end());
  // The same condition holds for the ciphers: a record that sets this flag must not declare
  // -aes256, -aes128 or -des3 itself. No call here sets both flags, but the two lists have no name
  // in common, so they could be combined.
  if (withCiphers) options.insert(options.end(), keyCiphers().begin(), keyCiphers().end());
  // sub is used twice: req gives the record name openssl req and the manual page openssl-req, so
  // it must be spelled as openssl spells it. The password rule goes on every record made here,
  // including sub-commands with no password option of their own, because common() gives them
  // -passin and -passout. enc and dgst use extra for their aliases, such as openssl sha256.
  return c(kKeys, "openssl " + std::string(sub), summary, keywords, std::move(options), std::move(args),
           exact + man("openssl-" + std::string(sub)) + check(opensslSecrets) + extra);
}

// The file argument of verify and of the two mail commands. They share the name "files" and the
// example, and differ by label; many lets the argument take several files.
ArgRecord certs(std::string_view label = "Certificats") { return arg("files", label, "cert.pem", many); }

// How an elliptic-curve key writes its point (-conv_form) and its curve (-param_enc).
ValueExtra pointForms() {
  // One list for -conv_form in ec and ecparam and for -ec_conv_form in pkey, so a value reads the
  // same in all three. A compressed point stores one coordinate and one bit to recover the other,
  // while an uncompressed one stores both, which is why it is shown as complète.
  return choices({{"compressed", "compressée"}, {"uncompressed", "complète"}, {"hybrid", "hybride"}});
}
// Serves -param_enc in ec and ecparam, and -ec_param_enc in pkey. named_curve writes just an
// identifier, which the reading program has to know, while explicit writes out the numbers that
// define the curve.
ValueExtra paramForms() {
  return choices({{"named_curve", "le nom de la courbe"}, {"explicit", "tous les paramètres de la courbe"}});
}

}  // namespace

// Without an ssh-keygen record in out beforehand, the loop finds nothing and its options are left
// out with no error. After that the function only appends. ssh-agent must stay the last record,
// because the final statement makes the first argument of out.back() optional: a record added
// after it would be changed in its place, and args.front() on one without arguments is undefined
// behaviour. For the same reason ssh-agent must keep its command as first argument.
void addKeyTools(std::vector<CommandRecord>& out) {
  // ssh-keygen: what people add to -t, -b, -C, -f.
  for (auto& r : out) {
    // There is no break after a match, so several records with this name would each be extended.
    // The option list is built inside the loop, after this test, and so only when there is a
    // record to extend.
    if (r.name != "ssh-keygen") continue;
    // Case matters in this list: -e exports while -E picks the fingerprint algorithm, -i imports
    // while -I names a certificate, -y prints the public key while -Y signs or checks a file, -o
    // concerns the file format while -O passes a setting. val() marks the options that take a
    // value: -V does, as in -V +52w, and -v does not.
    const std::vector<OptionRecord> more = {
        o("-y", "Affiche la clé publique d'une clé privée", hidden),
        o("-F", "Cherche cette machine dans known_hosts", val("machine", "serveur.example.org") + hidden),
        o("-E", "Empreinte calculée avec cet algorithme", val("algorithme", "sha256") + hidden),
        o("-a", "Tours de calcul qui protègent le mot de passe", val("tours", "100") + hidden),
        o("-q", "Sans messages", hidden),
        o("-v", "Affiche le détail", hidden),
        o("-H", "Cache les noms dans known_hosts", hidden),
        o("-e", "Exporte la clé dans un autre format", hidden),
        o("-i", "Importe une clé d'un autre format", hidden),
        o("-m", "Format de la clé", val("format", "PEM") + hidden),
        o("-o", "Ancien réglage : format OpenSSH", hidden),
        o("-s", "Signe la clé avec cette autorité", val("clé", "ca_key") + hidden),
        o("-I", "Nom du certificat", val("nom") + hidden),
        o("-n", "Noms autorisés du certificat", val("noms", "marie") + hidden),
        o("-V", "Durée du certificat", val("durée", "+52w") + hidden),
        o("-Y", "Signe ou vérifie un fichier", val("action", "sign") + hidden),
        o("-O", "Réglage de la clé ou du certificat", val("réglage") + hidden),
        o("-B", "Empreinte en mots (bubblebabble)", hidden),
        o("-D", "Clés d'une carte à puce", val("bibliothèque") + hidden),
        o("-K", "Télécharge les clés d'un appareil FIDO", hidden),
    };
    // r refers to the record inside out, so the change is made in place. Nothing may be appended
    // to out while this loop runs: growing the vector could move its records and leave both r and
    // the loop's iterators dangling. The appends therefore start after it.
    addMissing(r, more);
  }

  // Bare openssl, version and passwd use c(), which adds none of the common options; the others go
  // through ssl(). One name can mean different things from one sub-command to the next, so each
  // record declares its own: -verify is a plain flag in req, takes a depth in s_client and a
  // public key in dgst. Case counts too: in enc, -k is a password and -K a key in hexadecimal, -p
  // prints the key and -P prints it without encrypting. Moving an option to common() is right only
  // if its meaning holds everywhere.
  appendAll(
      out,
      c(kKeys, "openssl", "Boîte à outils des certificats, des clés et du chiffrement.",
        "certificat clé chiffrement tls ssl", {}, {}, exact + man("openssl")),
      c(kKeys, "openssl version", "Affiche la version d'openssl.", "version openssl",
        {o("-a", "Toutes les informations (dossiers, options de compilation)"),
         o("-d", "Le dossier des réglages", hidden)},
        {}, exact + man("openssl-version")),
      ssl("req", "Crée une demande de certificat, ou un certificat auto-signé avec -x509.",
          "certificat demande csr auto-signé",
          {o("-new", "Nouvelle demande"),
           o("-x509", "Produit directement un certificat auto-signé"),
           o("-newkey", "Crée aussi une clé", val("clé", "rsa:4096", describe(newKey))),
           o("-nodes -noenc", "Clé sans mot de passe"),
           o("-keyout", "Fichier où écrire la nouvelle clé", val("fichier", "cle.pem")),
           o("-key", "Clé à utiliser", val("fichier", "cle.pem")),
           o("-days", "Durée de validité", val("jours", "365", describe(days))),
           o("-subj", "Nom du titulaire, sans questions", val("nom", "/CN=example.org", describe(subject))),
           o("-addext", "Extension à ajouter", val("extension", "subjectAltName=DNS:example.org") + hidden),
           o("-extensions", "Section d'extensions du fichier de réglages", val("section", "v3_req") + hidden),
           o("-reqexts", "Section d'extensions de la demande", val("section") + hidden),
           o("-verify", "Vérifie la signature de la demande", hidden),
           o("-batch", "Sans questions", hidden),
           o("-pubkey", "Affiche la clé publique", hidden),
           o("-subject", "Affiche le nom du titulaire", hidden),
           o("-CA", "Certificat de l'autorité qui signe", val("fichier", "ca.pem") + hidden),
           o("-CAkey", "Clé de l'autorité qui signe", val("fichier", "ca.key") + hidden),
           o("-set_serial", "Numéro de série", val("numéro", "1") + hidden),
           o("-sigopt", "Réglage de la signature", val("réglage") + hidden),
           o("-vfyopt", "Réglage de la vérification de la signature", val("réglage", "distid:1234") + hidden),
           o("-pkeyopt", "Réglage de la nouvelle clé", val("réglage", "rsa_keygen_bits:4096") + hidden),
           o("-copy_extensions", "Extensions de la demande à reprendre", val("mode", "copy") + hidden),
           o("-config", "Fichier de réglages", val("fichier", "openssl.cnf") + hidden)},
          {}, {}, true),
      ssl("x509", "Affiche, convertit ou signe un certificat.", "certificat afficher convertir signer dates",
          {o("-req", "Le fichier lu est une demande à signer"),
           o("-days", "Durée de validité", val("jours", "365", describe(days))),
           o("-subject", "Affiche le nom du titulaire"),
           o("-issuer", "Affiche l'émetteur"),
           o("-dates", "Affiche les dates de validité"),
           o("-enddate", "Affiche la date de fin", hidden),
           o("-startdate", "Affiche la date de début", hidden),
           o("-serial", "Affiche le numéro de série", hidden),
           o("-fingerprint", "Affiche l'empreinte", hidden),
           o("-pubkey", "Affiche la clé publique", hidden),
           o("-modulus", "Affiche le module de la clé", hidden),
           o("-hash", "Affiche l'empreinte courte du nom", hidden),
           o("-email", "Affiche les adresses de courriel", hidden),
           o("-purpose", "Affiche les usages permis", hidden),
           o("-ext", "Affiche ces extensions", val("extensions", "subjectAltName") + hidden),
           o("-checkend", "Dit si le certificat expire dans ce nombre de secondes", val("secondes", "86400") + hidden),
           o("-signkey -key", "Signe avec cette clé (auto-signé)", val("fichier", "cle.pem") + hidden),
           o("-CA", "Certificat de l'autorité qui signe", val("fichier", "ca.pem") + hidden),
           o("-CAkey", "Clé de l'autorité qui signe", val("fichier", "ca.key") + hidden),
           o("-CAcreateserial", "Crée le fichier des numéros de série", hidden),
           o("-CAserial", "Fichier des numéros de série", val("fichier", "ca.srl") + hidden),
           o("-set_serial", "Numéro de série", val("numéro", "1") + hidden),
           o("-extfile", "Fichier des extensions", val("fichier", "ext.cnf") + hidden),
           o("-extensions", "Section d'extensions", val("section", "v3_ca") + hidden),
           o("-x509toreq", "Fait une demande à partir du certificat", hidden),
           o("-addtrust", "Usage pour lequel le certificat est de confiance", val("usage", "clientAuth") + hidden),
           o("-addreject", "Usage pour lequel le certificat est refusé", val("usage", "emailProtection") + hidden),
           o("-clrtrust", "Efface les usages de confiance", hidden),
           o("-clrreject", "Efface les usages refusés", hidden),
           o("-trustout", "Écrit un certificat de confiance (avec ses usages)", hidden),
           o("-setalias", "Surnom du certificat", val("surnom", "Example CA") + hidden),
           o("-alias", "Affiche le surnom du certificat", hidden),
           o("-ocspid", "Affiche les empreintes OCSP du nom et de la clé", hidden),
           o("-ocsp_uri", "Affiche l'adresse du serveur OCSP", hidden),
           o("-nameopt", "Présentation des noms", val("réglage", "RFC2253") + hidden),
           o("-noout", "N'écrit pas le certificat (seulement ce qui est demandé)")},
          {}, {}, true),
      ssl("genrsa", "Crée une clé privée RSA.", "clé privée rsa créer",
          {o("-out", "Fichier de la clé", val("fichier", "cle.pem"))},
          {arg("bits", "Taille (bits)", "4096", describe(bits))}, {}, false, true),
      ssl("genpkey", "Crée une clé privée (RSA, Ed25519, courbe elliptique…).", "clé privée créer ed25519 rsa",
          {o("-algorithm", "Sorte de clé",
             val("sorte", "ED25519",
                 suggestions({{"RSA", "RSA"}, {"ED25519", "Ed25519"}, {"EC", "courbe elliptique"}}))),
           o("-out", "Fichier de la clé", val("fichier", "cle.pem")),
           o("-pkeyopt", "Réglage de la clé", val("réglage", "rsa_keygen_bits:4096", many)),
           o("-genparam", "Crée des paramètres au lieu d'une clé", hidden),
           o("-paramfile", "Paramètres à utiliser", val("fichier", "param.pem") + hidden),
           o("-pass", "Mot de passe de la clé écrite", val("source", "file:mdp.txt", describe(passSource)) + hidden)},
          {}, {}, false, true),
      ssl("rsa", "Affiche ou convertit une clé RSA.", "clé rsa convertir publique",
          {o("-pubout", "Écrit la clé publique"), o("-pubin", "Le fichier lu est une clé publique", hidden),
           o("-check", "Vérifie la clé", hidden), o("-modulus", "Affiche le module", hidden),
           o("-RSAPublicKey_out", "Écrit la clé publique au format RSA", hidden),
           o("-traditional", "Ancien format de fichier", hidden)},
          {}, {}, false, true),
      ssl("pkey", "Affiche ou convertit une clé (de toute sorte).", "clé convertir publique",
          {o("-pubout", "Écrit la clé publique"), o("-pubin", "Le fichier lu est une clé publique", hidden),
           o("-check", "Vérifie la clé", hidden), o("-pubcheck", "Vérifie la clé publique", hidden),
           o("-traditional", "Ancien format de fichier", hidden),
           o("-text_pub", "Affiche seulement la partie publique en clair", hidden),
           o("-ec_conv_form", "Forme du point (courbe elliptique)", val("forme", "compressed", pointForms()) + hidden),
           o("-ec_param_enc", "Écriture des paramètres (courbe elliptique)",
             val("forme", "named_curve", paramForms()) + hidden)},
          {}, {}, false, true),
      ssl("ec", "Affiche ou convertit une clé à courbe elliptique.", "clé courbe elliptique",
          {o("-pubout", "Écrit la clé publique"), o("-pubin", "Le fichier lu est une clé publique", hidden),
           o("-param_out", "Écrit les paramètres", hidden),
           o("-conv_form", "Forme du point", val("forme", "compressed", pointForms()) + hidden),
           o("-param_enc", "Écriture des paramètres", val("forme", "named_curve", paramForms()) + hidden),
           o("-no_public", "Sans la clé publique", hidden), o("-check", "Vérifie la clé", hidden)},
          {}, {}, false, true),
      ssl("ecparam", "Crée ou affiche des paramètres de courbe elliptique.", "courbe elliptique paramètres",
          {o("-name", "Courbe", val("courbe", "prime256v1")), o("-genkey", "Crée aussi une clé"),
           o("-list_curves", "Liste les courbes connues"),
           o("-param_enc", "Écriture des paramètres", val("forme", "named_curve", paramForms()) + hidden),
           o("-conv_form", "Forme du point", val("forme", "compressed", pointForms()) + hidden),
           o("-noout", "N'écrit pas les paramètres", hidden), o("-check", "Vérifie les paramètres", hidden)},
          {}),
      ssl("pkcs8", "Convertit une clé privée au format PKCS#8.", "clé privée format",
          {o("-topk8", "Écrit au format PKCS#8"), o("-nocrypt", "Sans mot de passe"),
           o("-v2", "Algorithme de chiffrement", val("algorithme", "aes256") + hidden),
           o("-v1", "Ancien algorithme de chiffrement", val("algorithme") + hidden),
           o("-v2prf", "Empreinte qui tire la clé du mot de passe", val("algorithme", "hmacWithSHA256") + hidden),
           o("-iter", "Tours de calcul qui protègent le mot de passe", val("tours", "100000") + hidden),
           o("-noiter", "Un seul tour de calcul (faible)", hidden),
           o("-saltlen", "Longueur du sel", val("octets", "16") + hidden),
           o("-scrypt", "Tire la clé du mot de passe avec scrypt", hidden),
           o("-traditional", "Écrit l'ancien format de clé (pas PKCS#8)", hidden)},
          {}),
      ssl("s_client", "Se connecte à un serveur TLS pour voir son certificat ou tester la connexion.",
          "tls ssl connexion certificat serveur tester",
          {o("-connect", "Serveur et port", val("adresse", "example.org:443", describe(connectTo))),
           o("-servername", "Nom du site demandé (SNI)", val("nom", "example.org")),
           o("-showcerts", "Affiche toute la chaîne de certificats"),
           o("-starttls", "Passe en TLS par ce protocole", val("protocole", "smtp") + hidden),
           o("-CAfile", "Autorités de confiance", val("fichier", "ca.pem") + hidden),
           o("-CApath", "Dossier des autorités de confiance", val("dossier") + hidden),
           o("-cert", "Certificat du client", val("fichier") + hidden),
           o("-key", "Clé du client", val("fichier") + hidden),
           o("-tls1_2", "Seulement TLS 1.2", hidden),
           o("-tls1_3", "Seulement TLS 1.3", hidden),
           o("-alpn", "Protocoles proposés", val("protocoles", "h2,http/1.1") + hidden),
           o("-brief", "Résumé court de la connexion", hidden),
           o("-quiet", "Sans le détail de la connexion", hidden),
           o("-verify_return_error", "Coupe si le certificat n'est pas valable", hidden),
           o("-verify", "Profondeur de vérification", val("profondeur", "5") + hidden),
           o("-crlf", "Envoie les fins de ligne en CRLF", hidden),
           o("-proxy", "Passe par ce proxy", val("adresse") + hidden),
           o("-status", "Demande l'état de révocation (OCSP)", hidden),
           o("-msg", "Affiche les messages échangés", hidden),
           o("-debug", "Affiche tout le détail", hidden),
           o("-ign_eof", "Garde la connexion à la fin de l'entrée", hidden),
           o("-dane_tlsa_domain", "Nom vérifié par les enregistrements DANE (TLSA)",
             val("nom", "example.org") + hidden),
           o("-dane_tlsa_rrdata", "Enregistrement TLSA attendu", val("enregistrement", "3 1 1 …", many) + hidden),
           o("-dane_ee_no_namechecks", "Avec DANE, sans vérifier le nom du certificat", hidden),
           o("-verify_hostname", "Nom que le certificat doit porter", val("nom", "example.org") + hidden),
           o("-CAstore", "Magasin des autorités de confiance", val("adresse") + hidden),
           o("-cipher", "Algorithmes proposés jusqu'à TLS 1.2", val("liste", "HIGH:!aNULL") + hidden),
           o("-ciphersuites", "Algorithmes proposés en TLS 1.3", val("liste", "TLS_AES_256_GCM_SHA384") + hidden),
           o("-groups -curves", "Groupes d'échange de clés proposés", val("liste", "X25519") + hidden),
           o("-sess_out", "Enregistre la session", val("fichier", "session.pem") + hidden),
           o("-sess_in", "Reprend une session enregistrée", val("fichier", "session.pem") + hidden),
           o("-reconnect", "Se reconnecte cinq fois avec la même session", hidden),
           o("-keylogfile", "Écrit les secrets de session (pour Wireshark)", val("fichier", "cles.log") + hidden),
           o("-state", "Affiche les étapes de la poignée de main", hidden),
           o("-tlsextdebug", "Affiche les extensions TLS reçues", hidden),
           o("-no_tls1_3", "Sans TLS 1.3", hidden),
           o("-4", "Seulement IPv4", hidden),
           o("-6", "Seulement IPv6", hidden)},
          {arg("host", "Serveur et port", "example.org:443", describe(connectTo))}),
      ssl("s_server", "Lance un petit serveur TLS de test.", "tls serveur tester",
          {o("-accept -port", "Port d'écoute", val("port", "4433")),
           o("-cert", "Certificat", val("fichier", "cert.pem")), o("-key", "Clé", val("fichier", "cle.pem")),
           o("-www", "Répond avec une page d'état", hidden), o("-WWW", "Sert les fichiers du dossier courant", hidden)},
          {}),
      ssl("enc", "Chiffre ou déchiffre un fichier avec un mot de passe.", "chiffrer déchiffrer fichier mot de passe",
          {o("-e", "Chiffre (par défaut)", group("sens")),
           o("-d", "Déchiffre", group("sens")),
           o("-aes-256-cbc -aes256", "Algorithme AES-256-CBC"),
           o("-aes-128-cbc -aes128", "Algorithme AES-128-CBC", hidden),
           o("-aes-256-ctr", "Algorithme AES-256-CTR", hidden),
           o("-chacha20", "Algorithme ChaCha20", hidden),
           o("-des3", "Algorithme Triple DES (dépassé)", hidden),
           o("-pbkdf2", "Tire la clé du mot de passe de façon robuste (conseillé)"),
           o("-iter", "Tours de calcul pour tirer la clé", val("tours", "100000") + hidden),
           o("-salt", "Avec un sel (par défaut)", hidden),
           o("-nosalt", "Sans sel (plus faible)", hidden),
           o("-a -base64", "Texte en base64"),
           o("-A", "Base64 sur une seule ligne", hidden),
           o("-k", "Mot de passe", val("mot de passe") + hidden),
           o("-kfile", "Fichier du mot de passe", val("fichier") + hidden),
           o("-pass", "Source du mot de passe", val("source", "file:mdp.txt", describe(passSource))),
           o("-md", "Empreinte qui tire la clé", val("empreinte", "sha256") + hidden),
           o("-K", "Clé en hexadécimal", val("clé") + hidden),
           o("-iv", "Vecteur d'initialisation en hexadécimal", val("iv") + hidden),
           o("-p", "Affiche la clé et le vecteur utilisés", hidden),
           o("-P", "Affiche la clé et le vecteur, sans chiffrer", hidden),
           o("-list -ciphers", "Liste les algorithmes", hidden),
           o("-nopad", "Sans remplissage", hidden)},
          {},
          aliases(
              {"openssl aes-256-cbc", "openssl aes256", "openssl aes-128-cbc", "openssl des3", "openssl chacha20"})),
      ssl("base64", "Encode ou décode en base64.", "encoder décoder base64",
          {o("-d", "Décode"), o("-e", "Encode (par défaut)", hidden), o("-A", "Sur une seule ligne", hidden)}, {}),
      ssl("dgst", "Calcule l'empreinte d'un fichier, ou le signe et vérifie sa signature.",
          "empreinte hachage signer vérifier sha256",
          {o("-sign", "Signe avec cette clé privée", val("clé", "cle.pem")),
           o("-verify", "Vérifie avec cette clé publique", val("clé", "publique.pem")),
           o("-signature", "Fichier de la signature à vérifier", val("fichier", "fichier.sig")),
           o("-hmac", "Empreinte HMAC avec cette clé", val("clé") + hidden),
           o("-prverify", "Vérifie avec cette clé privée", val("clé") + hidden),
           o("-binary", "Résultat en binaire", hidden), o("-hex", "Résultat en hexadécimal", hidden),
           o("-r", "Présentation de sha256sum", hidden), o("-c", "Octets séparés par des deux-points", hidden),
           o("-keyform", "Format de la clé", val("format", "PEM") + hidden),
           o("-sigopt", "Réglage de la signature", val("réglage") + hidden),
           o("-mac", "Algorithme MAC", val("algorithme") + hidden),
           o("-macopt", "Réglage du MAC", val("réglage") + hidden), o("-list", "Liste les empreintes connues", hidden)},
          {arg("files", "Fichiers", "image.iso", many)},
          aliases({"openssl sha256", "openssl sha1", "openssl sha512", "openssl md5", "openssl sha384"}), true),
      ssl("rand", "Tire des octets au hasard (pour un mot de passe, une clé…).", "hasard aléatoire mot de passe clé",
          {o("-hex", "En hexadécimal"), o("-base64", "En base64")},
          {arg("count", "Nombre d'octets", "32", must + describe(randomBytes))}),
      c(kKeys, "openssl passwd", "Calcule l'empreinte d'un mot de passe, comme dans /etc/shadow.",
        "mot de passe empreinte shadow",
        {o("-6", "SHA-512 (le format habituel de Linux)"), o("-5", "SHA-256", hidden), o("-1", "MD5 (dépassé)", hidden),
         o("-apr1", "MD5 d'Apache (dépassé)", hidden), o("-aixmd5", "MD5 du système AIX (dépassé)", hidden),
         o("-crypt", "Ancien crypt à 8 caractères (très faible)", hidden),
         o("-table", "Affiche le mot de passe à côté de son empreinte", hidden),
         o("-noverify", "Sans redemander le mot de passe", hidden), o("-salt", "Sel à utiliser", val("sel") + hidden),
         o("-stdin", "Lit le mot de passe sur l'entrée"),
         o("-in", "Lit les mots de passe dans ce fichier", val("fichier") + hidden),
         o("-quiet", "Sans avertissements", hidden)},
        {arg("password", "Mot de passe", "")}, exact + man("openssl-passwd") + check(passwdSecrets)),
      ssl("pkcs12", "Crée ou lit un fichier .p12 / .pfx (certificat et clé ensemble).",
          "p12 pfx certificat clé exporter",
          {o("-export", "Crée le fichier .p12"), o("-inkey", "Clé à y mettre", val("fichier", "cle.pem")),
           o("-certfile", "Certificats en plus (la chaîne)", val("fichier", "chaine.pem") + hidden),
           o("-name", "Nom affiché", val("nom") + hidden), o("-nokeys", "Sans les clés"),
           o("-nocerts", "Sans les certificats"), o("-nodes -noenc", "Clé écrite sans mot de passe", hidden),
           o("-clcerts", "Seulement le certificat du titulaire", hidden),
           o("-cacerts", "Seulement les certificats d'autorité", hidden),
           o("-info", "Affiche la structure du fichier", hidden),
           o("-legacy", "Anciens algorithmes (pour les vieux logiciels)", hidden),
           o("-password", "Mot de passe du fichier", val("source", "file:mdp.txt", describe(passSource)) + hidden),
           o("-chain", "Ajoute la chaîne de certificats", hidden),
           o("-CAfile", "Autorités pour la chaîne", val("fichier") + hidden)},
          {}, {}, false, true),
      ssl("verify", "Vérifie un certificat et sa chaîne de confiance.", "vérifier certificat chaîne confiance",
          {o("-CAfile", "Autorités de confiance", val("fichier", "ca.pem")),
           o("-CApath", "Dossier des autorités de confiance", val("dossier") + hidden),
           o("-untrusted", "Certificats intermédiaires", val("fichier", "intermediaire.pem")),
           o("-purpose", "Usage à vérifier", val("usage", "sslserver") + hidden),
           o("-verbose", "Affiche le détail", hidden), o("-show_chain", "Affiche la chaîne trouvée", hidden),
           o("-crl_check", "Vérifie aussi la révocation", hidden),
           o("-CRLfile", "Liste de révocation", val("fichier") + hidden)},
          {certs("Certificats à vérifier")}),
      ssl("crl", "Affiche ou convertit une liste de certificats révoqués.", "révocation liste certificats",
          {o("-hash", "Affiche l'empreinte courte du nom", hidden),
           o("-nextupdate", "Affiche la prochaine mise à jour", hidden),
           o("-CAfile", "Vérifie avec ces autorités", val("fichier") + hidden)},
          {}),
      ssl("ciphers", "Liste les algorithmes TLS d'une liste.", "algorithmes tls liste",
          {o("-v", "Avec le détail de chacun"), o("-V", "Avec aussi leurs numéros", hidden),
           o("-s", "Seulement ceux utilisables", hidden), o("-tls1_2", "Pour TLS 1.2", hidden),
           o("-tls1_3", "Pour TLS 1.3", hidden)},
          {arg("list", "Liste d'algorithmes", "HIGH:!aNULL")}),
      ssl("asn1parse", "Affiche la structure interne d'un fichier de clé ou de certificat.",
          "structure asn1 certificat",
          {o("-i", "Avec retrait selon la profondeur"),
           o("-strparse", "Part de cette position", val("position") + hidden),
           o("-dump", "Affiche les données inconnues en hexadécimal", hidden),
           o("-genstr", "Fabrique cette structure", val("structure") + hidden),
           o("-genconf", "Fabrique la structure de ce fichier", val("fichier") + hidden),
           o("-offset", "Commence à cette position", val("position") + hidden),
           o("-length", "Longueur à lire", val("octets") + hidden)},
          {}),
      ssl("list", "Liste ce que connaît openssl (algorithmes, commandes…).", "liste algorithmes commandes",
          {o("-digest-commands", "Les commandes d'empreinte"), o("-cipher-commands", "Les commandes de chiffrement"),
           o("-cipher-algorithms", "Les algorithmes de chiffrement", hidden),
           o("-digest-algorithms", "Les algorithmes d'empreinte", hidden),
           o("-public-key-algorithms", "Les algorithmes de clé publique", hidden),
           o("-providers", "Les fournisseurs chargés", hidden), o("-commands", "Toutes les commandes", hidden)},
          {}),
      ssl("speed", "Mesure la vitesse des algorithmes sur cette machine.", "vitesse mesurer algorithmes",
          {o("-evp", "Cet algorithme, par l'interface EVP", val("algorithme", "aes-256-gcm") + hidden),
           o("-multi", "Sur plusieurs processeurs", val("nombre", "4") + hidden),
           o("-seconds", "Durée de chaque mesure", val("secondes", "3") + hidden)},
          {arg("algorithms", "Algorithmes", "rsa2048", many + noGlob)}),
      ssl("pkeyutl", "Signe, vérifie, chiffre ou déchiffre avec une clé.", "signer vérifier chiffrer clé",
          {o("-sign", "Signe"), o("-verify", "Vérifie une signature"), o("-encrypt", "Chiffre"),
           o("-decrypt", "Déchiffre"), o("-derive", "Calcule un secret partagé", hidden),
           o("-inkey", "Clé à utiliser", val("fichier", "cle.pem")), o("-pubin", "La clé est publique", hidden),
           o("-certin", "La clé est dans un certificat", hidden),
           o("-peerkey", "Clé de l'autre partie", val("fichier") + hidden),
           o("-sigfile", "Fichier de la signature", val("fichier") + hidden),
           o("-rawin", "Lit les données brutes", hidden),
           o("-digest", "Empreinte utilisée", val("empreinte", "sha256") + hidden),
           o("-verifyrecover", "Retrouve les données signées à partir de la signature", hidden),
           o("-hexdump", "Résultat en hexadécimal", hidden),
           o("-asn1parse", "Affiche la structure du résultat", hidden),
           o("-pkeyopt", "Réglage de l'algorithme", val("réglage", "", many) + hidden),
           o("-keyform", "Format de la clé", val("format") + hidden)},
          {}));

  // Signed and encrypted mail and documents (S/MIME, CMS): the same options.
  auto mail = [](std::string_view sub, std::string_view summary, std::vector<OptionRecord> extra = {}) {
    // A fresh vector for each call, because it is moved into ssl() at the end; a static list would
    // lose its contents on the first call. -des3 and -aes256 here encrypt the message, so ssl() is
    // called without withCiphers, which would add both a second time with the text about
    // protecting a key. Some names differ from their use elsewhere: -subject takes the text of a
    // mail header, while in x509 it prints the holder's name, and -sign is a flag, while in dgst
    // it takes a key.
    std::vector<OptionRecord> options = {
        o("-encrypt", "Chiffre pour ces destinataires (leurs certificats)"),
        o("-decrypt", "Déchiffre"),
        o("-sign", "Signe"),
        o("-verify", "Vérifie la signature"),
        o("-resign", "Ajoute une signature", hidden),
        o("-signer", "Certificat de qui signe", val("fichier", "cert.pem")),
        o("-inkey", "Clé privée", val("fichier", "cle.pem")),
        o("-recip", "Certificat du destinataire (pour déchiffrer)", val("fichier", "cert.pem") + hidden),
        o("-certfile", "Certificats en plus", val("fichier") + hidden),
        o("-CAfile", "Autorités de confiance", val("fichier", "ca.pem") + hidden),
        o("-content", "Contenu signé à part", val("fichier") + hidden),
        o("-nodetach", "Signature avec le contenu dedans", hidden),
        o("-binary", "Sans changer les fins de ligne", hidden),
        o("-to", "Destinataire écrit dans l'en-tête", val("adresse") + hidden),
        o("-from", "Expéditeur écrit dans l'en-tête", val("adresse") + hidden),
        o("-subject", "Sujet écrit dans l'en-tête", val("sujet") + hidden),
        o("-des3", "Chiffrement Triple DES (dépassé)", hidden),
        o("-aes256", "Chiffrement AES-256", hidden),
        o("-camellia128", "Chiffrement Camellia-128", hidden),
        o("-noverify", "Sans vérifier le certificat de qui signe", hidden),
        o("-pk7out", "Écrit la structure PKCS#7", hidden)};
    // extra was taken by value, so its records belong to this call and can be moved out. They go
    // after the shared options without any comparison: an extra that repeated a name from the list
    // above would appear twice. smime passes none, and the loop does nothing.
    for (auto& opt : extra) options.push_back(std::move(opt));
    // From here the mail commands follow the path of the other sub-commands: ssl() adds -in, -out
    // and the rest, attaches the password rule and derives the record name, openssl smime or
    // openssl cms. options must not be used after this move.
    return ssl(sub, summary, "courriel signer chiffrer smime", std::move(options),
               {certs("Certificats des destinataires")});
  };
  // cms passes only the options that smime does not have, so a change to the shared list affects
  // both. Describers are reused where the value has the same form: days for ca, bits for dhparam.
  // kdf and mac mark their algorithm with must, since neither can compute anything without one. In
  // the gpg record appended next, options that choose an operation, such as --verify or --import,
  // share the group "action", while modifiers such as --armor and --output stay outside it; a new
  // gpg operation should join that group.
  appendAll(
      out, mail("smime", "Signe, chiffre ou vérifie un courriel S/MIME."),
      mail("cms", "Signe, chiffre ou vérifie un message CMS (la suite de S/MIME).",
           {o("-cmsout", "Écrit la structure CMS", hidden), o("-print", "Affiche la structure", hidden),
            o("-keyid", "Désigne les certificats par leur identifiant", hidden),
            o("-keyopt", "Réglage de la clé", val("réglage") + hidden), o("-compress", "Compresse", hidden),
            o("-uncompress", "Décompresse", hidden)}),
      ssl("ts", "Crée ou vérifie un horodatage (preuve de date d'un fichier).", "horodatage date preuve",
          {o("-query", "Crée une demande d'horodatage"), o("-reply", "Crée une réponse (côté serveur)"),
           o("-verify", "Vérifie un horodatage"), o("-data", "Fichier à horodater", val("fichier", "document.pdf")),
           o("-digest", "Empreinte à horodater", val("empreinte") + hidden),
           o("-queryfile", "Demande lue", val("fichier") + hidden), o("-no_nonce", "Sans nombre unique", hidden),
           o("-cert", "Demande le certificat du serveur", hidden),
           o("-signer", "Certificat qui signe", val("fichier") + hidden),
           o("-inkey", "Clé qui signe", val("fichier") + hidden), o("-token_in", "Le fichier lu est un jeton", hidden),
           o("-token_out", "Écrit un jeton", hidden),
           o("-tspolicy", "Politique d'horodatage", val("politique") + hidden),
           o("-CAfile", "Autorités de confiance", val("fichier") + hidden),
           o("-untrusted", "Certificats intermédiaires", val("fichier") + hidden),
           o("-section", "Section du fichier de réglages", val("section") + hidden)},
          {}, {}, true),
      ssl("ca", "Signe des certificats comme une petite autorité de certification.", "autorité certification signer",
          {o("-days", "Durée de validité", val("jours", "365", describe(days))),
           o("-config", "Fichier de réglages", val("fichier", "openssl.cnf") + hidden),
           o("-extensions", "Section d'extensions", val("section", "v3_ca") + hidden),
           o("-gencrl", "Crée la liste de révocation", hidden),
           o("-revoke", "Révoque ce certificat", val("fichier") + hidden),
           o("-notext", "Sans la version en clair", hidden), o("-batch", "Sans questions", hidden),
           o("-md", "Empreinte", val("empreinte", "sha256") + hidden),
           o("-keyfile", "Clé de l'autorité", val("fichier") + hidden),
           o("-cert", "Certificat de l'autorité", val("fichier") + hidden),
           o("-policy", "Politique", val("section") + hidden), o("-selfsign", "Auto-signé", hidden),
           o("-spkac", "Demande au format SPKAC", val("fichier") + hidden),
           o("-infiles", "Les valeurs suivantes sont des demandes", hidden),
           o("-sigopt", "Réglage de la signature", val("réglage") + hidden),
           o("-vfyopt", "Réglage de la vérification", val("réglage") + hidden),
           o("-ss_cert", "Certificat auto-signé à signer", val("fichier") + hidden),
           o("-name", "Section de l'autorité", val("section") + hidden)},
          {arg("files", "Demandes", "demande.csr", many)}),
      ssl("kdf", "Tire une clé d'un secret (HKDF, PBKDF2…).", "clé dériver secret",
          {o("-keylen", "Longueur de la clé", val("octets", "32")),
           o("-kdfopt", "Réglage", val("réglage", "digest:SHA2-256", many)),
           o("-binary", "Résultat en binaire", hidden)},
          {arg("algorithm", "Algorithme", "HKDF", must)}),
      ssl("mac", "Calcule un code d'authentification (HMAC, CMAC…).", "authentification hmac",
          {o("-macopt", "Réglage", val("réglage", "hexkey:00", many)),
           o("-digest", "Empreinte", val("empreinte", "SHA256") + hidden),
           o("-cipher", "Algorithme de chiffrement", val("algorithme") + hidden),
           o("-binary", "Résultat en binaire", hidden)},
          {arg("algorithm", "Algorithme", "HMAC", must)}),
      ssl("dsa", "Affiche ou convertit une clé DSA.", "clé dsa", {o("-pubout", "Écrit la clé publique")}, {}, {}, false,
          true),
      ssl("rsautl", "Signe, vérifie, chiffre ou déchiffre avec une clé RSA (remplacé par pkeyutl).",
          "rsa signer chiffrer",
          {o("-sign", "Signe"), o("-verify", "Vérifie"), o("-encrypt", "Chiffre", hidden),
           o("-decrypt", "Déchiffre", hidden), o("-inkey", "Clé", val("fichier", "cle.pem")),
           o("-pubin", "La clé est publique", hidden), o("-raw", "Sans remplissage", hidden),
           o("-hexdump", "Résultat en hexadécimal", hidden),
           o("-asn1parse", "Affiche la structure du résultat", hidden),
           o("-certin", "La clé est dans un certificat", hidden)},
          {}),
      ssl("ocsp", "Demande si un certificat est révoqué (OCSP), ou répond à cette demande.",
          "révocation ocsp certificat",
          {o("-issuer", "Certificat de l'émetteur", val("fichier", "ca.pem")),
           o("-cert", "Certificat à vérifier", val("fichier", "cert.pem")),
           o("-url", "Adresse du serveur OCSP", val("adresse", "http://ocsp.example.org")),
           o("-resp_text", "Affiche la réponse en clair", hidden),
           o("-reqout", "Écrit la demande", val("fichier") + hidden),
           o("-respout", "Écrit la réponse", val("fichier") + hidden),
           o("-respin", "Lit la réponse", val("fichier") + hidden), o("-noverify", "Sans vérifier la réponse", hidden),
           o("-index", "Base des certificats (côté serveur)", val("fichier") + hidden),
           o("-port", "Port d'écoute (côté serveur)", val("port") + hidden),
           o("-rsigner", "Certificat qui signe les réponses", val("fichier") + hidden),
           o("-rkey", "Clé qui signe les réponses", val("fichier") + hidden),
           o("-CA", "Certificat de l'autorité", val("fichier") + hidden),
           o("-CAfile", "Autorités de confiance", val("fichier") + hidden),
           o("-no_nonce", "Sans nombre unique", hidden)},
          {}),
      ssl("pkcs7", "Affiche ou convertit un fichier PKCS#7 (.p7b).", "p7b certificats",
          {o("-print_certs", "Affiche les certificats qu'il contient")}, {}),
      ssl("crl2pkcs7", "Met des certificats (et une liste de révocation) dans un fichier PKCS#7.", "p7b certificats",
          {o("-certfile", "Certificats à y mettre", val("fichier", "cert.pem", many)),
           o("-nocrl", "Sans liste de révocation")},
          {}),
      ssl("dhparam", "Crée des paramètres Diffie-Hellman.", "diffie-hellman paramètres",
          {o("-check", "Vérifie les paramètres", hidden), o("-dsaparam", "Plus rapide, au format DSA", hidden),
           o("-2", "Générateur 2", hidden), o("-5", "Générateur 5", hidden)},
          {arg("bits", "Taille (bits)", "2048", describe(bits))}),
      ssl("spkac", "Crée ou affiche une demande de certificat SPKAC (Netscape).", "spkac demande certificat",
          {o("-key", "Clé à utiliser", val("fichier", "cle.pem")),
           o("-challenge", "Texte du défi", val("texte") + hidden), o("-verify", "Vérifie la signature", hidden)},
          {}),
      ssl("pkeyparam", "Affiche ou vérifie des paramètres de clé.", "paramètres clé", {o("-check", "Vérifie", hidden)},
          {}));

  // ---- gpg ----
  out.push_back(
      c(kKeys, "gpg", "Chiffre, signe et vérifie des fichiers, et gère les clés GnuPG.",
        "chiffrer déchiffrer signer vérifier clé gnupg pgp",
        {
            o("-e --encrypt", "Chiffre pour un destinataire", group("action")),
            o("-d --decrypt", "Déchiffre", group("action")),
            o("-c --symmetric", "Chiffre avec un mot de passe", group("action")),
            o("-s --sign", "Signe", group("action")),
            o("--clear-sign --clearsign", "Signe en laissant le texte lisible", group("action")),
            o("-b --detach-sign", "Signe dans un fichier à part (.sig)", group("action")),
            o("--verify", "Vérifie une signature", group("action")),
            o("-r --recipient", "Destinataire (sa clé)", val("clé", "marie@example.org", many)),
            o("-a --armor", "Résultat en texte (.asc) plutôt qu'en binaire"),
            o("-o --output", "Fichier à écrire", val("fichier", "document.gpg")),
            o("-u --local-user", "Votre clé à utiliser pour signer", val("clé") + hidden),
            o("--gen-key --generate-key", "Crée une paire de clés (questions courtes)", group("action")),
            o("--full-generate-key --full-gen-key", "Crée une paire de clés en choisissant tout", group("action")),
            o("--quick-generate-key --quick-gen-key", "Crée une paire de clés pour ce nom", group("action") + hidden),
            o("-k --list-keys --list-public-keys", "Liste les clés publiques", group("action")),
            o("-K --list-secret-keys", "Liste vos clés secrètes", group("action")),
            o("--list-sigs", "Liste les clés et leurs signatures", group("action") + hidden),
            o("--fingerprint", "Affiche l'empreinte des clés", group("action") + hidden),
            o("--import", "Importe des clés d'un fichier", group("action")),
            o("--export", "Exporte des clés publiques", group("action")),
            o("--export-secret-keys", "Exporte des clés secrètes (à garder en lieu sûr)", group("action") + hidden),
            o("--recv-keys --receive-keys", "Télécharge des clés d'un serveur de clés", group("action")),
            o("--send-keys", "Envoie des clés à un serveur de clés", group("action") + hidden),
            o("--search-keys", "Cherche des clés sur un serveur de clés", group("action") + hidden),
            o("--refresh-keys", "Met à jour les clés depuis le serveur", group("action") + hidden),
            o("--keyserver", "Serveur de clés", val("adresse", "hkps://keys.openpgp.org") + hidden),
            o("--delete-keys --delete-key", "Supprime des clés publiques", group("action") + hidden),
            o("--delete-secret-keys", "Supprime des clés secrètes", group("action") + hidden),
            o("--delete-secret-and-public-key", "Supprime des clés, secrètes et publiques", group("action") + hidden),
            o("--edit-key", "Modifie une clé (confiance, date, noms…)", group("action") + hidden),
            o("--sign-key", "Signe la clé de quelqu'un d'autre", group("action") + hidden),
            o("--gen-revoke --generate-revocation", "Crée un certificat de révocation", group("action") + hidden),
            o("--passwd --change-passphrase", "Change le mot de passe d'une clé", group("action") + hidden),
            o("--dearmor", "Passe une clé .asc en binaire (pour apt)", group("action") + hidden),
            o("--enarmor", "Passe un fichier binaire en texte", group("action") + hidden),
            o("--print-md", "Calcule l'empreinte d'un fichier", val("algorithme", "SHA256") + group("action") + hidden),
            o("--card-status", "Affiche la carte à puce branchée et ses clés", group("action") + hidden),
            o("--card-edit --edit-card", "Règle la carte à puce (PIN, clés…)", group("action") + hidden),
            o("--export-ssh-key", "Exporte une clé au format de ssh", group("action") + hidden),
            o("--list-packets", "Affiche la structure d'un fichier OpenPGP", group("action") + hidden),
            o("--locate-keys", "Trouve les clés d'une adresse de courriel", group("action") + hidden),
            o("--batch", "Sans questions", hidden),
            o("--yes", "Répond oui aux questions", hidden),
            o("-q --quiet", "Moins de messages", hidden),
            o("-v --verbose", "Plus de messages", hidden),
            o("--passphrase", "Mot de passe", val("mot de passe") + hidden),
            o("--passphrase-file", "Lit le mot de passe dans ce fichier", val("fichier") + hidden),
            o("--pinentry-mode", "Comment demander le mot de passe", val("mode", "loopback") + hidden),
            o("--homedir", "Dossier des clés", val("dossier", "~/.gnupg") + hidden),
            o("--keyid-format", "Présentation des identifiants", val("format", "long") + hidden),
            o("--with-colons", "Présentation pour un script", hidden),
            o("--with-fingerprint", "Avec les empreintes", hidden),
            o("--no-default-keyring", "Sans le trousseau habituel", hidden),
            o("--keyring", "Trousseau à utiliser", val("fichier") + hidden),
            o("--trust-model", "Façon de faire confiance aux clés", val("modèle", "always") + hidden),
            o("--default-key", "Votre clé par défaut", val("clé") + hidden),
            o("--cipher-algo", "Algorithme de chiffrement", val("algorithme", "AES256") + hidden),
        },
        {arg("files", "Fichiers ou clés", "document.pdf", many)}, aliases({"gpg2"}) + man("gpg") + check(gpgRule)));

  // ---- ssh-agent and ssh-add ----
  appendAll(out,
            c("SSH et transferts", "ssh-add",
              "Donne une clé SSH à l'agent : le mot de passe n'est demandé qu'une fois.", "clé ssh agent mot de passe",
              {o("-l", "Liste les clés de l'agent (empreintes)"), o("-L", "Liste les clés publiques de l'agent"),
               o("-d", "Retire ces clés de l'agent"), o("-D", "Retire toutes les clés de l'agent"),
               o("-t", "Garde la clé ce temps seulement", val("durée", "1h", describe(values::duration))),
               o("-c", "Demande une confirmation à chaque usage", hidden), o("-x", "Verrouille l'agent", hidden),
               o("-X", "Déverrouille l'agent", hidden),
               o("-E", "Algorithme des empreintes", val("algorithme", "sha256") + hidden),
               o("-K", "Charge les clés d'un appareil FIDO", hidden), o("-q", "Sans messages", hidden),
               o("-v", "Affiche le détail", hidden),
               o("--apple-use-keychain", "Garde le mot de passe dans le trousseau de macOS", hidden)},
              {arg("keys", "Clés", "~/.ssh/id_ed25519", many)}, man("ssh-add") + check(addAllKeysGone)),
            c("SSH et transferts", "ssh-agent", "Lance l'agent qui garde vos clés SSH déverrouillées.", "agent clé ssh",
              {o("-s", "Affiche les réglages pour bash (à lancer avec eval)"),
               o("-c", "Affiche les réglages pour csh", hidden), o("-k", "Arrête l'agent en cours"),
               o("-t", "Durée par défaut des clés", val("durée", "1h", describe(values::duration)) + hidden),
               o("-a", "Fichier de la prise de l'agent", val("fichier") + hidden),
               o("-D", "Reste au premier plan", hidden), o("-d", "Mode débogage", hidden)},
              {linuxShared::commandToRun("Commande lancée avec l'agent", "bash")}, man("ssh-agent")));
  // ssh-agent alone is complete: the command role is optional there.
  out.back().args.front().required = false;
}

}  // namespace quillo::catalogue
