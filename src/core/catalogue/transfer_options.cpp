// The whole option lists of curl, wget and rsync, the tools whose lines people paste most: every
// option of their manual pages, with its value, added by name to the records that the base and
// everyday files built (an option a record has already stays as written there). They explain a
// line; the Build view keeps offering the few options of the base records. "--no-X" switches any
// of their options off.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/i18n.h"

namespace quillo::catalogue {

namespace {

// rsync -f '- *.o', --filter=': .rsync-filter': what the rule does. A rule is a word (exclude,
// dir-merge…) and its modifiers after a comma, or a sign (-, +, :…) and its modifiers, then a
// blank or "_" and the pattern or file name.
std::optional<std::string> describeFilterRule(const std::string& value) {
  // The table maps the long rule words to the one-letter signs that the rest of the function works
  // with, so both spellings share the switch below. It is built once, on the first call, and its
  // views point at string literals, which live as long as the program. No word here begins with
  // one of the signs tested later (the words start in lower case, the letter signs are capitals),
  // so a value can never be read both ways.
  static const std::vector<std::pair<std::string_view, char>> words = {
      {"exclude", '-'}, {"include", '+'}, {"hide", 'H'},      {"show", 'S'}, {"protect", 'P'},
      {"risk", 'R'},    {"merge", '.'},   {"dir-merge", ':'}, {"clear", '!'}};
  // Zero stands for "no rule recognised yet". It can't collide with a real rule, because each sign
  // in the table and in the sign string is a printable character.
  char kind = 0;
  // Position of the separator between the rule and its pattern. It is set on both paths that set
  // `kind`, and the function returns before reading it when neither path matched, so this first
  // value is never used as a position.
  std::size_t at = 0;
  // The word form is tried first. The order of the table makes no difference: no word is the
  // beginning of another, and the test below also wants the word to end where the match ends.
  for (const auto& [word, sign] : words) {
    // `compare` clips to the length of the value, so a value shorter than the word, even an empty
    // one, simply doesn't match. Once it matches, the value is at least as long as the word, and
    // the size test comes first, so `value[word.size()]` is read only when that character exists.
    // The end, a comma or a blank must follow: "hide *.o" is a rule, "hidden" is not, since a "d"
    // comes after "hid" where "e" is wanted.
    if (value.compare(0, word.size(), word) == 0 &&
        (value.size() == word.size() || value[word.size()] == ',' || value[word.size()] == ' ')) {
      kind = sign;
      // The search starts after the word and runs over any modifiers. For "exclude *.o" it gives
      // 7, the blank right after the word. For "dir-merge,n- .rules" the word takes 0 to 8, the
      // comma is at 9, the modifiers at 10 and 11, and `at` becomes 12. A word alone, such as
      // "exclude", gives npos, which is dealt with further down.
      at = value.find(' ', word.size());
      // At most one word can fit, so the rest of the table needs no look. Leaving here also keeps
      // `kind` and `at` as a pair that belongs to the same word.
      break;
    }
  }
  // Only values that matched no word reach the sign form. A word match has already set both `kind`
  // and `at`, and running this block after it would overwrite them with the first letter of the
  // word.
  if (!kind) {
    // The sign list must hold the same characters as the second column of the table above: a rule
    // added to only one of the two would be explained in one spelling and not in the other. An
    // empty value, or one that starts with anything else, gives nullopt, meaning that there is no
    // description for it, rather than a wrong sentence.
    if (value.empty() || std::string_view("-+HSPR.:!").find(value[0]) == std::string_view::npos) return std::nullopt;
    kind = value[0];
    // Starts at 1 to step over the sign itself, and takes the first blank or "_" it meets. "- *.o"
    // gives 1, ":n- .rules" gives 3 because the modifiers "n-" come between. In "- my_file" the
    // blank at 1 wins, so the underscore in the name is kept. A sign alone makes the search start
    // at the end of the string, which is allowed and gives npos.
    at = value.find_first_of(" _", 1);
  }
  // This has to come before the check on `at`: the clearing rule takes no pattern, so "!" and
  // "clear" arrive here with `at` equal to npos and would otherwise be left without a description.
  // Whatever follows the sign is ignored.
  if (kind == '!') return std::string("oublie les règles données jusqu'ici");
  // The remaining rules mean nothing without a pattern or a file name. The npos test must stay
  // first: npos + 1 wraps round to 0, so the second test alone would let "-foo" through and the
  // whole value would be shown as the pattern. The second test catches a separator with nothing
  // behind it: for "- ", `at` is 1 and 2 >= 2 holds.
  if (at == std::string::npos || at + 1 >= value.size()) return std::nullopt;
  // Everything after the one separator, up to the end, so blanks inside a pattern survive: "P_keep
  // me" gives "keep me". The modifiers that stood before the separator are dropped here and the
  // sentences below don't mention them.
  const std::string what = value.substr(at + 1);
  // From here on both spellings are the same: "hide *.o" and "H *.o" each arrive with 'H' and
  // "*.o", and get the same sentence. The pattern is handed to `tr` as an argument instead of
  // being glued to the text, so a translation can put {0} wherever its grammar wants it.
  switch (kind) {
    case '-':
      return tr("exclut {0}", {what});
    // The sentence speaks of the rules that follow because rsync takes the first rule that matches
    // a name. A "+" therefore protects a file from later exclusions only; one written earlier
    // still wins.
    case '+':
      return tr("garde {0}, même si une règle qui suit l'exclut", {what});
    // Hide and show are about the sending side alone, which is why these two sentences talk of
    // sending, where '-' and '+' talk of excluding and keeping.
    case 'H':
      return tr("n'envoie pas {0}", {what});
    case 'S':
      return tr("envoie {0}", {what});
    // Protect and risk are the receiving side's pair: they decide what the --delete options may
    // remove at the destination and have no say in what is copied. Hence the wording about
    // deletion, and not about sending as for 'H' and 'S'.
    case 'P':
      return tr("ne supprime jamais {0} à destination", {what});
    case 'R':
      return tr("laisse supprimer {0} à destination", {what});
    // '.' reads the one file that is named, while ':' in the default branch looks for a file of
    // that name in each folder it goes through. The two sentences differ in just that: one file,
    // or the files of each folder.
    case '.':
      return tr("lit les règles du fichier {0}", {what});
    // Only ':' can get here: `kind` comes from the table or the sign string, '!' has returned
    // above and the other signs have their own case. The default also gives the function a return
    // on each path. A new sign added to the lists without its own case would silently be described
    // as a per-folder merge, so add the case along with it.
    default:
      return tr("lit les règles des fichiers {0} de chaque dossier", {what});
  }
}

// curl -z: a date or a file; a leading "-" asks for an older file.
std::optional<std::string> describeTimeCondition(const std::string& value) {
  // An empty value is neither a date nor a file name, so it gets no description. Without this test
  // it would fall through to the last line and produce a sentence that ends on nothing.
  if (value.empty()) return std::nullopt;
  // The dash is curl's mark for the opposite condition and not part of the date or name, so it is
  // cut off before the text is filled in: "-old.txt" becomes "seulement si le fichier est plus
  // ancien que old.txt". `substr(1)` is in range for a value of one character too, as a start
  // equal to the length is allowed.
  if (value[0] == '-') return tr("seulement si le fichier est plus ancien que {0}", {value.substr(1)});
  // The plain case. No attempt is made to tell a date from a file name, since the sentence reads
  // correctly with either: the example value of -z, "Wed 01 Sep 2021 12:18:00", is repeated word
  // for word after "plus récent que".
  return tr("seulement si le fichier est plus récent que {0}", {value});
}

// Builds curl's list afresh on each call and keeps nothing between calls, so the caller may empty
// the result. Nothing is filtered here: whether an entry reaches the record is decided in
// `addNew`, flag by flag. Some labels lean on flags that have no entry of their own in the list,
// such as -d, -L, -x and --retry; those are explained only if the record brings them itself.
std::vector<OptionRecord> curlOptions() {
  std::vector<OptionRecord> out;
  // Each entry gives its spellings in one string, separated by blanks, then the French label, then
  // a value with a name and an example if the option takes one. Keep all spellings of an option in
  // the same entry, because `addNew` judges an entry as a whole. `many` marks options that may be
  // given several times, as --mail-rcpt is for several recipients, and `optional` a value that can
  // be left out, as in a bare -h. New entries should carry `hidden` like their neighbours.
  appendAll(
      out,
      o("--abstract-unix-socket", "Se connecte par une prise Unix abstraite (un nom, pas un fichier)",
        val("chemin", "socketpath") + hidden),
      o("--alt-svc", "Retient dans ce fichier les autres adresses que les serveurs proposent",
        val("fichier", "altsvc-cache.txt") + hidden),
      o("--anyauth", "Laisse curl choisir la meilleure méthode d'identification que le serveur accepte", hidden),
      o("-a --append", "Envoi : ajoute à la fin du fichier distant au lieu de le remplacer", hidden),
      o("--aws-sigv4", "Signe la demande à la manière d'AWS (fournisseur:région:service)",
        val("fournisseur", "aws:amz:us-east-2:es") + hidden),
      o("--basic", "Identification HTTP simple (nom et mot de passe)", hidden),
      o("--capath", "Dossier des certificats d'autorité pour vérifier le serveur",
        val("dossier", "/etc/ssl/certs") + hidden),
      o("--cert-status", "Demande au serveur la preuve que son certificat n'est pas révoqué (OCSP)", hidden),
      o("--cert-type", "Format du certificat client (PEM, DER, ENG, P12)", val("type", "PEM") + hidden),
      o("--ciphers", "Chiffrements permis pour la connexion sécurisée",
        val("liste", "ECDHE-RSA-AES128-GCM-SHA256") + hidden),
      o("--compressed-ssh", "Compresse les échanges SSH (SCP, SFTP)", hidden),
      o("-K --config", "Lit des options dans ce fichier (- : l'entrée standard)", val("fichier", "curl.conf") + hidden),
      o("--connect-to", "Se connecte à une autre machine que celle de l'adresse (machine1:port1:machine2:port2)",
        val("correspondance", "example.com:443:other.example:443") + hidden),
      o("--create-file-mode", "Droits des fichiers créés", val("droits", "0644") + hidden),
      o("--crlf", "Envoi : fins de ligne Unix changées en fins de ligne Windows", hidden),
      o("--crlfile", "Liste de certificats révoqués à refuser", val("fichier", "revoked.crl") + hidden),
      o("--curves", "Algorithmes d'échange de clés TLS à proposer", val("algorithmes", "X25519") + hidden),
      o("--data-ascii", "Données à envoyer (comme -d)", val("données", "nom=marie") + hidden),
      o("--data-binary", "Données à envoyer telles quelles (@fichier : le contenu du fichier, sans rien changer)",
        val("données", "@data.bin") + hidden),
      o("--data-raw", "Données à envoyer, un @ du début compris (pas de lecture de fichier)",
        val("données", "@text") + hidden),
      o("--delegation", "Délégation de l'identité Kerberos au serveur (none, policy, always)",
        val("niveau", "always") + hidden),
      o("--digest", "Identification HTTP Digest (le mot de passe ne passe pas en clair)", hidden),
      o("-q --disable", "Ne lit pas le fichier de réglages ~/.curlrc (en premier sur la ligne)", hidden),
      o("--disable-eprt", "FTP : n'utilise pas EPRT ni LPRT pour le mode actif", hidden),
      o("--disable-epsv", "FTP : n'utilise pas EPSV pour le mode passif", hidden),
      o("--disallow-username-in-url", "Refuse les adresses qui contiennent un nom d'utilisateur", hidden),
      o("--dns-interface", "Carte réseau pour les questions DNS", val("carte", "eth0") + hidden),
      o("--dns-ipv4-addr", "Adresse IPv4 d'où partent les questions DNS", val("adresse", "10.0.0.2") + hidden),
      o("--dns-ipv6-addr", "Adresse IPv6 d'où partent les questions DNS", val("adresse", "2001:db8::2") + hidden),
      o("--dns-servers", "Serveurs DNS à interroger au lieu de ceux du système",
        val("serveurs", "9.9.9.9,1.1.1.1") + hidden),
      o("--doh-cert-status", "Vérifie que le certificat du serveur DNS sur HTTPS n'est pas révoqué", hidden),
      o("--doh-insecure", "Ne vérifie pas le certificat du serveur DNS sur HTTPS", hidden),
      o("--doh-url", "Résout les noms par ce serveur DNS sur HTTPS",
        val("adresse", "https://doh.example/dns-query") + hidden),
      o("-D --dump-header", "Enregistre les en-têtes de la réponse dans ce fichier (- : à l'écran)",
        val("fichier", "headers.txt") + hidden),
      o("--egd-file", "Source de hasard (ancienne option, sans effet)", val("fichier", "/var/run/egd") + hidden),
      o("--engine", "Moteur de chiffrement matériel à utiliser (list : les montrer)", val("moteur", "list") + hidden),
      o("--etag-compare", "Télécharge seulement si la version a changé depuis l'ETag de ce fichier",
        val("fichier", "etag.txt") + hidden),
      o("--etag-save", "Enregistre l'ETag (l'empreinte de version) de la réponse dans ce fichier",
        val("fichier", "etag.txt") + hidden),
      o("--expect100-timeout", "Attente au plus de la réponse « 100-continue », en secondes",
        val("secondes", "2.5") + hidden),
      o("--fail-early", "S'arrête à la première adresse en échec", hidden),
      o("--fail-with-body", "Échoue sur une erreur du serveur, mais garde la page reçue", hidden),
      o("--false-start", "Commence à envoyer avant la fin de la poignée de main TLS", hidden),
      o("--form-escape", "Formulaire : échappe les noms avec des barres obliques inverses", hidden),
      o("--form-string", "Champ de formulaire pris tel quel (@ et < ne lisent pas de fichier)",
        val("champ", "name=text", many) + hidden),
      o("--ftp-account", "FTP : compte à donner après la connexion", val("compte", "account") + hidden),
      o("--ftp-alternative-to-user", "FTP : commande envoyée si USER et PASS échouent",
        val("commande", "USER name") + hidden),
      o("--ftp-create-dirs", "FTP, SFTP : crée les dossiers distants qui manquent", hidden),
      o("--ftp-method", "FTP : comment aller jusqu'au fichier (multicwd, nocwd, singlecwd)",
        val("méthode", "singlecwd") + hidden),
      o("--ftp-pasv", "FTP : mode passif (le serveur ouvre la connexion des données)", hidden),
      o("-P --ftp-port", "FTP : mode actif, depuis cette adresse (- : la même que la connexion)",
        val("adresse", "-") + hidden),
      o("--ftp-pret", "FTP : envoie PRET avant PASV", hidden),
      o("--ftp-skip-pasv-ip", "FTP : ignore l'adresse que le serveur donne en mode passif", hidden),
      o("--ftp-ssl-ccc", "FTP : repasse en clair après l'identification", hidden),
      o("--ftp-ssl-ccc-mode", "FTP : qui referme le chiffrement après l'identification (active, passive)",
        val("mode", "active") + hidden),
      o("--ftp-ssl-control", "FTP : chiffre l'identification, pas les données", hidden),
      o("-g --globoff", "Prend [] et {} tels quels dans l'adresse, sans séries d'adresses", hidden),
      o("--happy-eyeballs-timeout-ms", "Temps d'avance donné à IPv6 avant d'essayer IPv4, en millisecondes",
        val("millisecondes", "500") + hidden),
      o("--haproxy-protocol", "Envoie l'en-tête PROXY de HAProxy au début de la connexion", hidden),
      o("-h --help", "Affiche l'aide (une catégorie, all : toutes les options)",
        val("catégorie", "all", optional) + hidden),
      o("--hostpubmd5", "SCP, SFTP : empreinte MD5 attendue de la clé du serveur",
        val("empreinte", "e5c1c49020640a5ab0f2034854c321a8") + hidden),
      o("--hostpubsha256", "SCP, SFTP : empreinte SHA256 attendue de la clé du serveur",
        val("empreinte", "NDVkMTQxMGQ1ODdmMjQ3MjczYjAyOTY5MmRkMjVmNDQ=") + hidden),
      o("--hsts", "Retient dans ce fichier les sites qui exigent HTTPS", val("fichier", "hsts.txt") + hidden),
      o("--http0.9", "Accepte une réponse HTTP/0.9 (sans en-têtes)", hidden), o("-0 --http1.0", "En HTTP/1.0", hidden),
      o("--http1.1", "En HTTP/1.1", hidden),
      o("--http2-prior-knowledge", "En HTTP/2 d'emblée, sans passer par HTTP/1.1", hidden),
      o("--http3", "En HTTP/3 (repli sur une version plus ancienne)", hidden),
      o("--http3-only", "Seulement en HTTP/3", hidden),
      o("--ignore-content-length", "Ne tient pas compte de la taille annoncée par le serveur", hidden),
      o("--interface", "Part de cette carte réseau ou de cette adresse", val("carte", "eth0") + hidden),
      o("-j --junk-session-cookies", "Oublie les cookies de session lus dans le fichier (comme un nouveau navigateur)",
        hidden),
      o("--keepalive-time", "Secondes sans échange avant de vérifier que la connexion tient",
        val("secondes", "60") + hidden),
      o("--key", "Clé privée du certificat client (ou clé SSH)", val("fichier", "key.pem") + hidden),
      o("--key-type", "Format de la clé privée (PEM, DER, ENG)", val("type", "PEM") + hidden),
      o("--krb", "FTP : identification Kerberos avec ce niveau (clear, safe, confidential, private)",
        val("niveau", "private") + hidden),
      o("--libcurl", "Écrit le programme C qui fait la même chose avec libcurl", val("fichier", "example.c") + hidden),
      o("-l --list-only", "FTP, SFTP : seulement les noms des fichiers du dossier", hidden),
      o("--local-port", "Port local (ou plage de ports) d'où partir", val("port", "1000-3000") + hidden),
      o("--location-trusted", "Suit les redirections et envoie l'identifiant aux autres sites aussi", hidden),
      o("--login-options", "Options d'identification pour IMAP, POP3, SMTP", val("options", "AUTH=*") + hidden),
      o("--mail-auth", "SMTP : adresse de l'expéditeur d'origine", val("adresse", "marie@example.com") + hidden),
      o("--mail-from", "SMTP : adresse de l'expéditeur", val("adresse", "marie@example.com") + hidden),
      o("--mail-rcpt", "SMTP : adresse d'un destinataire", val("adresse", "paul@example.com", many) + hidden),
      o("--mail-rcpt-allowfails", "SMTP : envoie quand même si un destinataire est refusé", hidden),
      o("-M --manual", "Affiche le manuel complet", hidden),
      o("--max-filesize", "Ne télécharge pas un fichier plus gros", val("taille", "10M") + hidden),
      o("--max-redirs", "Nombre maximal de redirections suivies (avec -L)", val("nombre", "5") + hidden),
      o("--metalink", "Ancienne option, désactivée", hidden),
      o("--negotiate", "Identification HTTP Negotiate (SPNEGO, Kerberos)", hidden),
      o("--netrc-file", "Lit l'identifiant dans ce fichier au lieu de ~/.netrc",
        val("fichier", "~/.netrc-work") + hidden),
      o("--netrc-optional", "Lit l'identifiant dans ~/.netrc s'il y est, sinon dans l'adresse", hidden),
      o("-: --next", "Les options qui suivent valent pour l'adresse suivante seulement", hidden),
      o("--no-alpn", "Sans l'extension TLS ALPN (choix de la version HTTP)", hidden),
      o("-N --no-buffer", "Affiche la réponse au fil de l'eau, sans mémoire tampon", hidden),
      o("--no-clobber", "Ne remplace pas un fichier déjà là (un numéro est ajouté au nom)", hidden),
      o("--no-keepalive", "Sans vérifier que la connexion tient (keepalive)", hidden),
      o("--no-npn", "Sans l'extension TLS NPN", hidden),
      o("--no-progress-meter", "Sans barre de progression, mais avec les messages d'erreur", hidden),
      o("--no-sessionid", "Ne réutilise pas les sessions TLS", hidden),
      o("--noproxy", "Ces machines sont jointes sans le proxy (* : toutes)",
        val("machines", "localhost,.example.com") + hidden),
      o("--ntlm", "Identification HTTP NTLM (serveurs Windows)", hidden),
      o("--ntlm-wb", "Identification NTLM par le programme ntlm_auth de Samba", hidden),
      o("--oauth2-bearer", "Jeton OAuth 2 envoyé au serveur", val("jeton", "mF_9.B5f-4.1JqM") + hidden),
      o("--output-dir", "Dossier où enregistrer les fichiers (avec -o ou -O)", val("dossier", "~/Downloads") + hidden),
      o("-Z --parallel", "Télécharge les adresses en même temps, pas l'une après l'autre", hidden),
      o("--parallel-immediate", "Avec -Z : ouvre de nouvelles connexions tout de suite", hidden),
      o("--parallel-max", "Avec -Z : nombre maximal de transferts en même temps", val("nombre", "20") + hidden),
      o("--pass", "Phrase de passe de la clé privée", val("phrase", "") + hidden),
      o("--path-as-is", "Garde les /../ et /./ de l'adresse tels quels", hidden),
      o("--pinnedpubkey", "N'accepte que cette clé publique du serveur (fichier ou empreintes sha256//)",
        val("empreintes", "sha256//YhKJKSzoTt2b5FP18fvpHo7fJYqQCjAa3HWY3tvRMwE=") + hidden),
      o("--post301", "Garde la méthode POST après une redirection 301", hidden),
      o("--post302", "Garde la méthode POST après une redirection 302", hidden),
      o("--post303", "Garde la méthode POST après une redirection 303", hidden),
      o("--preproxy", "Proxy SOCKS par lequel passer avant le proxy de -x",
        val("proxy", "socks5://proxy.example:1080") + hidden),
      o("--proto", "Protocoles permis (=https : seulement HTTPS ; -ftp : tous sauf FTP)",
        val("protocoles", "=https") + hidden),
      o("--proto-default", "Protocole des adresses écrites sans (https pour example.com)",
        val("protocole", "https") + hidden),
      o("--proto-redir", "Protocoles permis pour les redirections", val("protocoles", "-all,https") + hidden),
      o("--proxy-anyauth", "Laisse curl choisir la méthode d'identification du proxy", hidden),
      o("--proxy-basic", "Identification simple auprès du proxy", hidden),
      o("--proxy-cacert", "Certificat d'autorité pour vérifier le proxy HTTPS", val("fichier", "ca.pem") + hidden),
      o("--proxy-capath", "Dossier des certificats d'autorité pour le proxy HTTPS",
        val("dossier", "/etc/ssl/certs") + hidden),
      o("--proxy-cert", "Certificat client pour le proxy HTTPS", val("fichier", "client.pem") + hidden),
      o("--proxy-cert-type", "Format du certificat client du proxy", val("type", "PEM") + hidden),
      o("--proxy-ciphers", "Chiffrements permis avec le proxy HTTPS", val("liste", "ECDHE-ECDSA-AES256-CCM8") + hidden),
      o("--proxy-crlfile", "Certificats révoqués à refuser pour le proxy", val("fichier", "revoked.crl") + hidden),
      o("--proxy-digest", "Identification Digest auprès du proxy", hidden),
      o("--proxy-header", "En-tête envoyé au proxy seulement", val("en-tête", "X-Proxy: 1", many) + hidden),
      o("--proxy-insecure", "Ne vérifie pas le certificat du proxy HTTPS", hidden),
      o("--proxy-key", "Clé privée du certificat client du proxy", val("fichier", "key.pem") + hidden),
      o("--proxy-key-type", "Format de la clé privée du proxy", val("type", "PEM") + hidden),
      o("--proxy-negotiate", "Identification Negotiate (SPNEGO) auprès du proxy", hidden),
      o("--proxy-ntlm", "Identification NTLM auprès du proxy", hidden),
      o("--proxy-pass", "Phrase de passe de la clé du proxy", val("phrase", "") + hidden),
      o("--proxy-pinnedpubkey", "N'accepte que cette clé publique du proxy",
        val("empreintes", "sha256//YhKJKSzoTt2b5FP18fvpHo7fJYqQCjAa3HWY3tvRMwE=") + hidden),
      o("--proxy-service-name", "Nom du service SPNEGO du proxy", val("nom", "proxy") + hidden),
      o("--proxy-ssl-allow-beast", "Tolère une faille TLS ancienne avec le proxy (compatibilité)", hidden),
      o("--proxy-ssl-auto-client-cert", "Certificat client du proxy choisi par Windows (Schannel)", hidden),
      o("--proxy-tls13-ciphers", "Chiffrements TLS 1.3 permis avec le proxy",
        val("liste", "TLS_AES_128_GCM_SHA256") + hidden),
      o("--proxy-tlsauthtype", "Identification TLS auprès du proxy (SRP)", val("type", "SRP") + hidden),
      o("--proxy-tlspassword", "Mot de passe TLS (SRP) pour le proxy", val("mot de passe", "secret") + hidden),
      o("--proxy-tlsuser", "Nom d'utilisateur TLS (SRP) pour le proxy", val("nom", "marie") + hidden),
      o("--proxy-tlsv1", "TLS 1.0 au moins avec le proxy", hidden),
      o("-U --proxy-user", "Identifiant et mot de passe du proxy", val("identifiant", "marie:secret") + hidden),
      o("--proxy1.0", "Passe par ce proxy HTTP/1.0", val("proxy", "proxy.example:3128") + hidden),
      o("-p --proxytunnel", "Traverse le proxy par un tunnel (CONNECT)", hidden),
      o("--pubkey", "SCP, SFTP : clé publique SSH", val("fichier", "~/.ssh/id_ed25519.pub") + hidden),
      o("-Q --quote", "FTP, SFTP : commande envoyée au serveur (avant le transfert ; - devant : après)",
        val("commande", "DELE file.txt", many) + hidden),
      o("--random-file", "Source de hasard (ancienne option, sans effet)", val("fichier", "/dev/urandom") + hidden),
      o("--rate", "Nombre maximal de demandes par seconde, minute, heure ou jour (2/s, 10/m)",
        val("débit", "2/s") + hidden),
      o("--raw", "Reçoit la réponse telle quelle, sans décoder le transfert", hidden),
      o("-J --remote-header-name", "Avec -O : nomme le fichier comme le serveur le propose", hidden),
      o("--remote-name-all", "Chaque adresse est enregistrée sous son nom distant (comme -O pour toutes)", hidden),
      o("-R --remote-time", "Donne au fichier enregistré la date du fichier distant", hidden),
      o("--remove-on-error", "Supprime le fichier enregistré si le transfert échoue", hidden),
      o("--request-target", "Chemin demandé au serveur, à la place de celui de l'adresse", val("chemin", "*") + hidden),
      o("--retry-all-errors", "Avec --retry : réessaie quelle que soit l'erreur", hidden),
      o("--retry-connrefused", "Avec --retry : réessaie aussi quand la connexion est refusée", hidden),
      o("--retry-delay", "Avec --retry : pause entre deux essais, en secondes", val("secondes", "5") + hidden),
      o("--retry-max-time", "Avec --retry : ne réessaie plus après ce nombre de secondes",
        val("secondes", "120") + hidden),
      o("--sasl-authzid", "Identité SASL PLAIN pour laquelle agir", val("identité", "marie") + hidden),
      o("--sasl-ir", "SASL : envoie la réponse initiale tout de suite", hidden),
      o("--service-name", "Nom du service SPNEGO", val("nom", "server") + hidden),
      o("--socks4", "Passe par ce proxy SOCKS4", val("proxy", "proxy.example:1080") + hidden),
      o("--socks4a", "Passe par ce proxy SOCKS4a (il résout les noms)", val("proxy", "proxy.example:1080") + hidden),
      o("--socks5", "Passe par ce proxy SOCKS5 (les noms sont résolus ici)",
        val("proxy", "proxy.example:1080") + hidden),
      o("--socks5-basic", "SOCKS5 : identification par nom et mot de passe", hidden),
      o("--socks5-gssapi", "SOCKS5 : identification GSS-API (Kerberos)", hidden),
      o("--socks5-gssapi-nec", "SOCKS5 : échange GSS-API non protégé (serveurs NEC)", hidden),
      o("--socks5-gssapi-service", "SOCKS5 : nom du service GSS-API", val("nom", "rcmd/server") + hidden),
      o("--socks5-hostname", "Passe par ce proxy SOCKS5, qui résout lui-même les noms",
        val("proxy", "proxy.example:1080") + hidden),
      o("-Y --speed-limit", "Abandonne sous ce débit (octets par seconde), pendant le temps de -y",
        val("octets", "1000") + hidden),
      o("-y --speed-time", "Durée sous le débit de -Y avant d'abandonner (30 s par défaut)",
        val("secondes", "30") + hidden),
      o("--ssl", "Essaie de chiffrer la connexion (FTP, IMAP, POP3, SMTP…), sinon en clair", hidden),
      o("--ssl-allow-beast", "Tolère une faille TLS ancienne (compatibilité)", hidden),
      o("--ssl-auto-client-cert", "Certificat client choisi par Windows (Schannel)", hidden),
      o("--ssl-no-revoke", "Ne vérifie pas si le certificat est révoqué (Schannel)", hidden),
      o("--ssl-reqd", "Exige une connexion chiffrée (FTP, IMAP, POP3, SMTP…)", hidden),
      o("--ssl-revoke-best-effort", "Accepte le certificat si la liste de révocation est injoignable (Schannel)",
        hidden),
      o("-2 --sslv2", "Ancienne option SSLv2, sans effet", hidden),
      o("-3 --sslv3", "Ancienne option SSLv3, sans effet", hidden),
      o("--stderr", "Écrit les messages d'erreur dans ce fichier (- : sur la sortie)",
        val("fichier", "errors.txt") + hidden),
      o("--styled-output", "En-têtes en gras dans le terminal", hidden),
      o("--suppress-connect-headers", "Avec -p et -i : sans les en-têtes du tunnel du proxy", hidden),
      o("--tcp-fastopen", "Ouverture rapide de TCP (TCP Fast Open)", hidden),
      o("--tcp-nodelay", "Envoie les petits paquets tout de suite (TCP_NODELAY)", hidden),
      o("-t --telnet-option", "Telnet : réglage à négocier (TTYPE, XDISPLOC, NEW_ENV)",
        val("réglage", "TTYPE=vt100", many) + hidden),
      o("--tftp-blksize", "TFTP : taille des blocs", val("octets", "1024") + hidden),
      o("--tftp-no-options", "TFTP : n'envoie aucune option", hidden),
      o("-z --time-cond", "Condition sur la date du fichier distant (- devant : plus ancien que)",
        val("date", "Wed 01 Sep 2021 12:18:00", describe(describeTimeCondition)) + hidden),
      o("--tls-max", "Version TLS la plus haute permise", val("version", "1.2") + hidden),
      o("--tls13-ciphers", "Chiffrements TLS 1.3 permis", val("liste", "TLS_AES_128_GCM_SHA256") + hidden),
      o("--tlsauthtype", "Identification TLS (SRP)", val("type", "SRP") + hidden),
      o("--tlspassword", "Mot de passe TLS (SRP)", val("mot de passe", "secret") + hidden),
      o("--tlsuser", "Nom d'utilisateur TLS (SRP)", val("nom", "marie") + hidden),
      o("-1 --tlsv1", "TLS 1.0 au moins", hidden), o("--tlsv1.0", "TLS 1.0 au moins", hidden),
      o("--tlsv1.1", "TLS 1.1 au moins", hidden), o("--tlsv1.3", "TLS 1.3 au moins", hidden),
      o("--tr-encoding", "Demande un transfert compressé et le décompresse", hidden),
      o("--trace", "Écrit tout ce qui est échangé dans ce fichier, en hexadécimal (- : à l'écran)",
        val("fichier", "trace.txt") + hidden),
      o("--trace-ascii", "Écrit tout ce qui est échangé dans ce fichier, en texte (- : à l'écran)",
        val("fichier", "trace.txt") + hidden),
      o("--trace-time", "Ajoute l'heure aux messages de -v et --trace", hidden),
      o("--unix-socket", "Se connecte par cette prise Unix (un fichier) au lieu du réseau",
        val("chemin", "/var/run/docker.sock") + hidden),
      o("--url", "Adresse à télécharger (comme sans option)", val("adresse", "https://example.com", many) + hidden),
      o("--url-query", "Ajoute ce paramètre à l'adresse (après ?), encodé comme --data-urlencode",
        val("paramètre", "name=value", many) + hidden),
      o("-B --use-ascii", "FTP, LDAP : transfert en mode texte", hidden),
      o("-V --version", "Affiche la version et ce que curl sait faire", hidden),
      o("--xattr", "Enregistre l'adresse et la sorte de fichier dans ses attributs étendus", hidden));
  // The list leaves by value and becomes a temporary in the caller, which is what the `&&`
  // parameter of `addNew` accepts. Storing it first in a named variable would call for a
  // `std::move` there.
  return out;
}

// wget's list stands apart from curl's although many names are the same, because the same flag
// doesn't always mean the same thing. --retry-connrefused works alone here but needs --retry in
// curl; --egd-file has no effect in curl but is still described as a source here; -K keeps
// originals here and reads a settings file in curl. Correct a shared name in each list on its own.
std::vector<OptionRecord> wgetOptions() {
  std::vector<OptionRecord> out;
  // These are arguments of one function call, not elements of a braced list. C++ therefore allows
  // no comma after the last one, so an entry added at the end needs a comma put after the present
  // last entry. The order in which arguments are evaluated is not fixed either, so no entry may
  // rely on another having been built. In the examples of --accept-regex the backslash is doubled
  // for C++: the reader sees `.*\.pdf$`.
  appendAll(
      out, o("-V --version", "Affiche la version de wget", hidden), o("-h --help", "Affiche l'aide", hidden),
      o("-d --debug", "Affiche beaucoup de détails, pour comprendre un problème", hidden),
      o("-v --verbose", "Messages détaillés (c'est l'habitude de wget)", hidden),
      o("--report-speed", "Débit affiché en bits par seconde (bits)", val("unité", "bits") + hidden),
      o("-F --force-html", "Le fichier de -i est une page HTML : ses liens sont téléchargés", hidden),
      o("-B --base", "Adresse de départ des liens relatifs du fichier de -i",
        val("adresse", "https://example.com/") + hidden),
      o("--config", "Fichier de réglages à lire au lieu de ~/.wgetrc", val("fichier", "~/.wgetrc") + hidden),
      o("--no-config", "Ne lit aucun fichier de réglages", hidden),
      o("--rejected-log", "Note dans ce fichier pourquoi des adresses sont écartées",
        val("fichier", "rejected.log") + hidden),
      o("--retry-connrefused", "Réessaie même si la connexion est refusée", hidden),
      o("--retry-on-http-error", "Réessaie sur ces codes d'erreur HTTP", val("codes", "503,504") + hidden),
      o("--retry-on-host-error", "Réessaie si le nom de la machine ne se résout pas", hidden),
      o("--no-netrc", "Ne cherche pas l'identifiant dans ~/.netrc", hidden),
      o("--start-pos", "Commence le téléchargement à cet octet (0 : le début)", val("octet", "1024") + hidden),
      o("--progress", "Style de progression (bar : une barre, dot : des points)", val("style", "dot") + hidden),
      o("--no-if-modified-since", "Avec -N : demande la date du fichier avant de le télécharger", hidden),
      o("--no-use-server-timestamps", "Le fichier prend la date du téléchargement, pas celle du serveur", hidden),
      o("--dns-timeout", "Attente au plus de la réponse DNS, en secondes", val("secondes", "5") + hidden),
      o("--connect-timeout", "Attente au plus pour se connecter, en secondes", val("secondes", "5") + hidden),
      o("--read-timeout", "Attente au plus de nouvelles données, en secondes", val("secondes", "30") + hidden),
      o("--waitretry", "Pause croissante entre les essais, jusqu'à ce nombre de secondes",
        val("secondes", "10") + hidden),
      o("--random-wait", "Pause variable entre deux fichiers (de 0,5 à 1,5 fois celle de -w)", hidden),
      o("--no-proxy", "Sans proxy, même s'il est réglé", hidden),
      o("-Q --quota", "Arrête après ce total téléchargé (k, m : Kio, Mio)", val("taille", "100m") + hidden),
      o("--bind-address", "Part de cette adresse de la machine", val("adresse", "192.168.1.20") + hidden),
      o("--bind-dns-address", "Les questions DNS partent de cette adresse", val("adresse", "192.168.1.20") + hidden),
      o("--dns-servers", "Serveurs DNS à interroger au lieu de ceux du système",
        val("serveurs", "9.9.9.9,1.1.1.1") + hidden),
      o("--no-dns-cache", "Ne garde pas en mémoire les réponses DNS", hidden),
      o("--restrict-file-names", "Caractères permis dans les noms de fichiers (unix, windows, lowercase, ascii…)",
        val("système", "windows") + hidden),
      o("--ignore-case", "Majuscules et minuscules confondues pour les fichiers et dossiers", hidden),
      o("--prefer-family", "Essaie d'abord ces adresses (IPv6, IPv4, none)", val("famille", "IPv6") + hidden),
      o("--use-askpass", "Programme qui demande le nom et le mot de passe",
        val("commande", "ssh-askpass", optional) + hidden),
      o("--no-iri", "Sans adresses internationales (IRI)", hidden),
      o("--local-encoding", "Encodage des adresses écrites ici", val("encodage", "UTF-8") + hidden),
      o("--remote-encoding", "Encodage des adresses du serveur", val("encodage", "UTF-8") + hidden),
      o("--unlink", "Supprime le fichier avant de le remplacer", hidden),
      o("--xattr", "Enregistre l'adresse d'origine dans les attributs étendus du fichier", hidden),
      o("-x --force-directories", "Recrée les dossiers du site, même pour un seul fichier", hidden),
      o("--protocol-directories", "Range aussi les fichiers dans un dossier au nom du protocole (http/, ftp/)", hidden),
      o("--cut-dirs", "Retire ce nombre de dossiers au début des chemins enregistrés", val("nombre", "2") + hidden),
      o("--no-cache", "Demande une page fraîche, pas une copie en cache", hidden),
      o("--default-page", "Nom donné aux pages dont l'adresse finit par /", val("nom", "index.html") + hidden),
      o("-E --adjust-extension", "Ajoute .html (ou .css) aux pages enregistrées qui n'en ont pas", hidden),
      o("--ignore-length", "Ne tient pas compte de la taille annoncée par le serveur", hidden),
      o("--compression", "Compression demandée (auto, gzip, none)", val("type", "auto") + hidden),
      o("--max-redirect", "Nombre maximal de redirections suivies", val("nombre", "5") + hidden),
      o("--proxy-user", "Nom d'utilisateur pour le proxy", val("utilisateur", "marie") + hidden),
      o("--proxy-password", "Mot de passe pour le proxy", val("mot de passe", "secret") + hidden),
      o("--referer", "Page d'où l'on dit venir", val("adresse", "https://example.com/") + hidden),
      o("--save-headers", "Écrit les en-têtes de la réponse au début du fichier enregistré", hidden),
      o("--no-http-keep-alive", "Une nouvelle connexion pour chaque fichier", hidden),
      o("--no-cookies", "Sans cookies", hidden),
      o("--load-cookies", "Envoie les cookies de ce fichier (comme un navigateur connecté)",
        val("fichier", "cookies.txt") + hidden),
      o("--save-cookies", "Enregistre les cookies reçus dans ce fichier", val("fichier", "cookies.txt") + hidden),
      o("--keep-session-cookies", "Avec --save-cookies : garde aussi les cookies de session", hidden),
      o("--post-file", "Envoie le contenu de ce fichier (POST)", val("fichier", "data.txt") + hidden),
      o("--method", "Méthode HTTP", val("méthode", "PUT") + hidden),
      o("--body-data", "Données à envoyer avec la méthode de --method", val("données", "a=1") + hidden),
      o("--body-file", "Fichier à envoyer avec la méthode de --method", val("fichier", "data.json") + hidden),
      o("--content-on-error", "Garde la page reçue même quand le serveur répond une erreur", hidden),
      o("--auth-no-challenge", "Envoie l'identifiant sans attendre que le serveur le demande", hidden),
      o("--secure-protocol", "Version du chiffrement (auto, TLSv1_2, TLSv1_3, PFS…)",
        val("protocole", "TLSv1_2") + hidden),
      o("--https-only", "En récursif : suit seulement les liens HTTPS", hidden),
      o("--certificate", "Certificat client", val("fichier", "client.pem") + hidden),
      o("--certificate-type", "Format du certificat client (PEM, DER)", val("type", "PEM") + hidden),
      o("--private-key", "Clé privée du certificat client", val("fichier", "key.pem") + hidden),
      o("--private-key-type", "Format de la clé privée (PEM, DER)", val("type", "PEM") + hidden),
      o("--ca-certificate", "Certificat d'autorité à utiliser", val("fichier", "ca.pem") + hidden),
      o("--ca-directory", "Dossier des certificats d'autorité", val("dossier", "/etc/ssl/certs") + hidden),
      o("--crl-file", "Liste de certificats révoqués à refuser", val("fichier", "revoked.crl") + hidden),
      o("--pinnedpubkey", "N'accepte que cette clé publique du serveur (fichier ou empreintes sha256//)",
        val("empreintes", "sha256//YhKJKSzoTt2b5FP18fvpHo7fJYqQCjAa3HWY3tvRMwE=") + hidden),
      o("--random-file", "Source de hasard pour le chiffrement", val("fichier", "/dev/urandom") + hidden),
      o("--egd-file", "Source de hasard EGD", val("fichier", "/var/run/egd") + hidden),
      o("--ciphers", "Chiffrements permis (à manier avec soin)", val("liste", "HIGH") + hidden),
      o("--no-hsts", "Ne tient pas compte des sites qui exigent HTTPS (HSTS)", hidden),
      o("--hsts-file", "Fichier des sites qui exigent HTTPS", val("fichier", "~/.wget-hsts") + hidden),
      o("--no-remove-listing", "FTP : garde les fichiers .listing des dossiers", hidden),
      o("--no-glob", "FTP : * et ? pris tels quels dans les noms", hidden),
      o("--no-passive-ftp", "FTP : mode actif (la connexion des données part du serveur)", hidden),
      o("--preserve-permissions", "FTP : garde les droits des fichiers distants", hidden),
      o("--retr-symlinks", "FTP : télécharge ce que désignent les liens, pas les liens", hidden),
      o("--ftps-implicit", "FTPS implicite (port 990)", hidden),
      o("--ftps-resume-ssl", "FTPS : reprend la session chiffrée pour les données", hidden),
      o("--no-ftps-resume-ssl", "FTPS : nouvelle session chiffrée pour les données", hidden),
      o("--ftps-clear-data-connection", "FTPS : chiffre l'identification, pas les données", hidden),
      o("--ftps-fallback-to-ftp", "Repasse en FTP en clair si le serveur ne sait pas faire FTPS", hidden),
      o("--warc-file", "Enregistre aussi tous les échanges dans une archive WARC (nom.warc.gz)",
        val("nom", "archive") + hidden),
      o("--warc-header", "Ligne ajoutée à l'en-tête de l'archive WARC", val("texte", "operator: marie", many) + hidden),
      o("--warc-max-size", "Taille maximale de chaque fichier WARC", val("taille", "1G") + hidden),
      o("--warc-cdx", "Écrit aussi l'index CDX de l'archive WARC", hidden),
      o("--warc-dedup", "N'archive pas les réponses déjà dans cet index CDX", val("fichier", "index.cdx") + hidden),
      o("--no-warc-compression", "Archive WARC sans compression", hidden),
      o("--no-warc-digests", "Sans empreintes SHA1 dans l'archive WARC", hidden),
      o("--no-warc-keep-log", "Sans le journal de wget dans l'archive WARC", hidden),
      o("--warc-tempdir", "Dossier des fichiers temporaires de l'archive WARC", val("dossier", "/tmp") + hidden),
      o("--delete-after", "Supprime chaque fichier une fois téléchargé (pour remplir un cache)", hidden),
      o("--convert-file-only", "Avec -k : change seulement le nom de fichier dans les liens", hidden),
      o("--backups", "Garde ce nombre d'anciennes versions des fichiers remplacés", val("nombre", "3") + hidden),
      o("-K --backup-converted", "Avec -k : garde l'original de chaque page changée (.orig)", hidden),
      o("--strict-comments", "Lit les commentaires HTML à la lettre (SGML)", hidden),
      o("--accept-regex", "Seulement les adresses qui correspondent à cette expression",
        val("expression", ".*\\.pdf$") + hidden),
      o("--reject-regex", "Sans les adresses qui correspondent à cette expression",
        val("expression", ".*logout.*") + hidden),
      o("--regex-type", "Sorte d'expressions de --accept-regex (posix, pcre)", val("type", "pcre") + hidden),
      o("-D --domains", "Seulement ces sites (avec -H)", val("domaines", "example.com,example.org") + hidden),
      o("--exclude-domains", "Jamais ces sites", val("domaines", "pub.example.com") + hidden),
      o("--follow-ftp", "Suit aussi les liens FTP des pages", hidden),
      o("--follow-tags", "Suit seulement les liens de ces balises HTML", val("balises", "a,area") + hidden),
      o("--ignore-tags", "Ne suit pas les liens de ces balises HTML", val("balises", "img") + hidden),
      o("-H --span-hosts", "En récursif : va aussi sur les autres sites", hidden),
      o("-L --relative", "Suit seulement les liens relatifs", hidden),
      o("-I --include-directories", "Seulement ces dossiers du site", val("dossiers", "/docs,/images") + hidden),
      o("--trust-server-names", "Nomme le fichier d'après la dernière adresse d'une redirection", hidden),
      o("-X --exclude-directories", "Sans ces dossiers du site", val("dossiers", "/cgi-bin,/tmp") + hidden),
      o("--input-metalink", "Télécharge les fichiers décrits dans ce fichier Metalink",
        val("fichier", "file.meta4") + hidden),
      o("--keep-badhash", "Garde les fichiers Metalink dont l'empreinte est fausse", hidden),
      o("--metalink-index", "Numéro du fichier Metalink à prendre", val("numéro", "1") + hidden),
      o("--metalink-over-http", "Cherche les renseignements Metalink dans les en-têtes HTTP", hidden),
      o("--preferred-location", "Lieu préféré pour les sources Metalink", val("lieu", "fr") + hidden));
  return out;
}

// rsync's list is the one where an option often has several names: --stop-after is also
// --time-limit, --secluded-args is also -s and --protect-args. They share an entry so that each of
// them finds the same text. A negative form with a meaning worth its own words, such as
// --no-inc-recursive beside --inc-recursive, is a separate entry, and its short form --no-i-r goes
// with it.
std::vector<OptionRecord> rsyncOptions() {
  std::vector<OptionRecord> out;
  // The -f entry joins two settings on its value: it can be repeated, and `describeFilterRule`
  // turns what was typed into a sentence, so its own example "- *.o" reads "exclut *.o". The
  // describer must keep taking a `const std::string&` and returning an optional string, as the one
  // for curl's -z does. --help stands without -h, unlike in the other two lists, because -h is
  // rsync's flag for human-readable sizes. -F takes no value; its doubled form -FF is explained
  // inside the label.
  appendAll(
      out,
      o("--debug", "Messages de débogage à afficher, par sujet (help : la liste)",
        val("réglages", "del2,acl") + hidden),
      o("--stderr", "Ce qui va vers la sortie d'erreur (errors, all, client)", val("mode", "errors") + hidden),
      o("--no-motd", "Sans le message d'accueil du serveur rsync", hidden),
      o("--inc-recursive --i-r", "Parcourt les dossiers au fur et à mesure (l'habitude)", hidden),
      o("--no-inc-recursive --no-i-r", "Fait la liste complète des fichiers avant de commencer", hidden),
      o("--no-implied-dirs", "Avec -R : ne recrée pas les dossiers du chemin avec leurs attributs", hidden),
      o("--backup-dir", "Avec -b : range les copies des fichiers remplacés dans ce dossier",
        val("dossier", "../old") + hidden),
      o("--suffix", "Avec -b : fin ajoutée au nom des copies (~ par défaut)", val("suffixe", ".bak") + hidden),
      o("--append-verify", "Comme --append, en vérifiant le fichier entier à la fin", hidden),
      o("-d --dirs", "Copie les dossiers eux-mêmes, sans leur contenu", hidden),
      o("--old-dirs --old-d", "Comme --dirs, pour un ancien rsync à l'autre bout", hidden),
      o("--mkpath", "Crée les dossiers manquants du chemin de destination", hidden),
      o("--copy-unsafe-links", "Copie ce que désignent les liens qui sortent du dossier copié", hidden),
      o("--safe-links", "Ignore les liens qui sortent du dossier copié", hidden),
      o("--insecure-links", "Suit les liens des chemins donnés, même s'ils appartiennent à un autre", hidden),
      o("--confine-root", "Refuse les chemins qui mènent hors de ce dossier", val("dossier", "/srv/share") + hidden),
      o("--munge-links", "Rend les liens inoffensifs (et inutilisables) à destination", hidden),
      o("-k --copy-dirlinks", "Copie le dossier que désigne un lien, au lieu du lien", hidden),
      o("-K --keep-dirlinks", "Un lien vers un dossier à destination est traité comme le dossier", hidden),
      o("-E --executability", "Garde le droit d'exécution", hidden),
      o("--devices", "Garde les fichiers de périphériques (administrateur)", hidden),
      o("--copy-devices", "Copie le contenu des périphériques comme des fichiers", hidden),
      o("--write-devices", "Écrit dans les périphériques à destination comme dans des fichiers", hidden),
      o("--specials", "Garde les fichiers spéciaux (tubes nommés, prises)", hidden),
      o("--drop-D", "Ne crée pas de périphériques ni de fichiers spéciaux à destination", hidden),
      o("-U --atimes", "Garde les dates de dernière lecture", hidden),
      o("--open-noatime", "Ne change pas la date de lecture des fichiers lus", hidden),
      o("-N --crtimes", "Garde les dates de création", hidden),
      o("-O --omit-dir-times", "Sans les dates des dossiers (avec -t)", hidden),
      o("-J --omit-link-times", "Sans les dates des liens (avec -t)", hidden),
      o("--super", "Tente ce que seul l'administrateur peut faire (propriétaires, périphériques)", hidden),
      o("--fake-super", "Garde propriétaires et droits dans des attributs étendus, sans être administrateur", hidden),
      o("-S --sparse", "Garde les fichiers creux compacts", hidden),
      o("--preallocate", "Réserve la place des fichiers avant de les écrire", hidden),
      o("--no-whole-file --no-W", "Cherche les changements dans les fichiers, même en local", hidden),
      o("--checksum-choice --cc", "Algorithme d'empreinte (xxh128, md5…)", val("algorithme", "xxh128") + hidden),
      o("-B --block-size", "Taille fixe des blocs comparés", val("taille", "8192") + hidden),
      o("--existing --ignore-non-existing", "Met à jour seulement les fichiers déjà à destination, sans en créer",
        hidden),
      o("--del --delete-during", "Supprime à destination ce qui n'existe plus à la source, pendant le transfert", hidden),
      o("--delete-before", "Supprime à destination avant le transfert", hidden),
      o("--delete-delay", "Repère pendant le transfert ce qui est à supprimer, supprime à la fin", hidden),
      o("--ignore-missing-args", "Ignore sans erreur les fichiers donnés qui n'existent pas", hidden),
      o("--delete-missing-args", "Supprime à destination les fichiers donnés qui n'existent pas à la source", hidden),
      o("--ignore-errors", "Supprime même après des erreurs de lecture", hidden),
      o("--force", "Supprime un dossier même s'il n'est pas vide", hidden),
      o("--max-delete", "Ne supprime pas plus de ce nombre de fichiers", val("nombre", "100") + hidden),
      o("--max-alloc", "Mémoire maximale que rsync peut prendre d'un coup", val("taille", "1G") + hidden),
      o("--partial-dir", "Range les fichiers à moitié transférés dans ce dossier",
        val("dossier", ".rsync-partial") + hidden),
      o("--delay-updates", "Met tous les fichiers à jour d'un coup, à la fin", hidden),
      o("-m --prune-empty-dirs", "Ne copie pas les dossiers qui restent vides", hidden),
      o("--usermap", "Change les propriétaires (ancien:nouveau)", val("correspondances", "marie:paul") + hidden),
      o("--groupmap", "Change les groupes (ancien:nouveau)", val("correspondances", "staff:users") + hidden),
      o("--contimeout", "Attente au plus pour joindre le serveur rsync, en secondes", val("secondes", "10") + hidden),
      o("-I --ignore-times", "Copie même les fichiers de même taille et même date", hidden),
      o("-@ --modify-window", "Écart de dates toléré, en secondes (-1 : à la nanoseconde)",
        val("secondes", "1") + hidden),
      o("-T --temp-dir", "Dossier des fichiers temporaires à destination", val("dossier", "/tmp") + hidden),
      o("-y --fuzzy", "Part d'un fichier semblable à destination quand le fichier manque", hidden),
      o("--compare-dest", "Ne copie pas les fichiers identiques à ceux de ce dossier",
        val("dossier", "../base") + hidden),
      o("--copy-dest", "Comme --compare-dest, en copiant les fichiers identiques depuis ce dossier",
        val("dossier", "../base") + hidden),
      o("--compress-choice --zc", "Algorithme de compression (zstd, lz4, zlib…)", val("algorithme", "zstd") + hidden),
      o("--compress-level --zl", "Niveau de compression", val("niveau", "9") + hidden),
      o("--compress-threads --zt", "Nombre de fils de compression (zstd)", val("nombre", "4") + hidden),
      o("--skip-compress", "Ne compresse pas les fichiers qui finissent ainsi",
        val("extensions", "gz/jpg/mp4") + hidden),
      o("-C --cvs-exclude", "Ignore les fichiers que les logiciels de versions ignorent (*.o, .git…)", hidden),
      o("-f --filter", "Règle de filtre : ce qui est copié ou non",
        val("règle", "- *.o", many + describe(describeFilterRule)) + hidden),
      o("-F", "Lit les règles des fichiers .rsync-filter de chaque dossier (-FF : sans les copier)", hidden),
      o("--old-args", "Les noms distants sont découpés aux espaces, comme autrefois", hidden),
      o("-s --secluded-args --protect-args", "Envoie les noms de fichiers sans que le shell distant les lise", hidden),
      o("--trust-sender", "Fait confiance à la liste de fichiers de l'autre machine", hidden),
      o("--copy-as", "Écrit les fichiers sous ce nom d'utilisateur (et ce groupe)",
        val("utilisateur", "marie:marie") + hidden),
      o("--address", "Adresse d'où partir (ou qu'écoute le service)", val("adresse", "192.168.1.20") + hidden),
      o("--port", "Port du serveur rsync", val("port", "873") + hidden),
      o("--sockopts", "Réglages TCP", val("réglages", "SO_SNDBUF=65536") + hidden),
      o("--blocking-io", "Entrées et sorties bloquantes pour le shell distant", hidden),
      o("--outbuf", "Mémoire tampon de la sortie (N : aucune, L : par ligne, B : par bloc)", val("mode", "L") + hidden),
      o("-M --remote-option --dparam",
        "Option passée au rsync de l'autre machine seulement (avec --daemon : réglage du service)",
        val("option", "--log-file=/tmp/rlog") + hidden),
      o("--out-format --log-format", "Format des lignes affichées pour chaque fichier", val("format", "%n") + hidden),
      o("--log-file", "Note ce qui est fait dans ce fichier", val("fichier", "rsync.log") + hidden),
      o("--log-file-format", "Format des lignes de --log-file", val("format", "%i %n") + hidden),
      o("--password-file", "Lit le mot de passe du serveur rsync dans ce fichier",
        val("fichier", "~/.rsync-pass") + hidden),
      o("--early-input", "Fichier donné au serveur rsync avant le transfert", val("fichier", "input.txt") + hidden),
      o("--list-only", "Liste les fichiers au lieu de les copier", hidden),
      o("--stop-after --time-limit", "S'arrête après ce nombre de minutes", val("minutes", "60") + hidden),
      o("--stop-at", "S'arrête à ce moment (année-mois-jourTheure:minute)", val("moment", "2025-12-31T23:59") + hidden),
      o("--fsync", "Force l'écriture sur le disque de chaque fichier", hidden),
      o("--write-batch", "Enregistre les changements dans ce fichier, pour les rejouer ailleurs",
        val("fichier", "batch") + hidden),
      o("--only-write-batch", "Comme --write-batch, sans changer la destination", val("fichier", "batch") + hidden),
      o("--read-batch", "Rejoue les changements de ce fichier (- : l'entrée standard)",
        val("fichier", "batch") + hidden),
      o("--protocol", "Version du protocole à utiliser (pour un ancien rsync)", val("numéro", "30") + hidden),
      o("--iconv", "Convertit les noms de fichiers (ici,là-bas)", val("encodages", "utf8,iso88591") + hidden),
      o("--checksum-seed", "Graine des empreintes (rarement utile)", val("nombre", "1") + hidden),
      o("-4 --ipv4", "Seulement IPv4", hidden), o("-6 --ipv6", "Seulement IPv6", hidden),
      o("-V --version", "Affiche la version et ce que rsync sait faire", hidden), o("--help", "Affiche l'aide", hidden),
      o("--daemon", "Lance rsync comme service (serveur rsync)", hidden),
      o("--config", "Fichier de réglages du service", val("fichier", "/etc/rsyncd.conf") + hidden),
      o("--no-detach", "Avec --daemon : reste au premier plan", hidden));
  return out;
}

// Appends the options none of whose flags the record has, with one look-up per flag: these lists
// are long, and addMissing searches the record's options for each flag.
void addNew(CommandRecord& r, std::vector<OptionRecord>&& options) {
  // Room is made for the worst case, in which no option is known yet: a record with 40 options and
  // a list of 200 reserves 240, and the loop below can add 200 at most. No `push_back` can then
  // reallocate and displace the records that the views look into. The line must also stay above
  // the filling of the set, since `reserve` itself may move the options.
  r.options.reserve(r.options.size() + options.size());  // the views below stay valid
  // Holds views and not copies, so building it costs no string allocation, but it is only good
  // while the flags in `r.options` stay where they are. It lives for one call and is rebuilt by
  // the next, which is why rsync's record can go through this function twice in a row.
  std::unordered_set<std::string_view> flags;
  // All spellings of all options already in the record go in, so a new entry is caught by its
  // short or its long name alike. The comparison is exact and case matters: -k and -K are two
  // different flags. Flags that occur twice in the record do no harm, as a set keeps one.
  for (const auto& opt : r.options) flags.insert(opt.flags.begin(), opt.flags.end());
  // The set is not extended as entries are added, so this loop compares new entries with what the
  // record held before the call and not with each other. A flag written in two entries of the same
  // list would end up in the record twice; keeping each flag to a single entry is up to whoever
  // edits the lists.
  for (auto& opt : options) {
    // Reset for each entry: a match found for one option must not carry over to the next. An entry
    // without flags would keep this false and be added.
    bool known = false;
    // One match is enough to drop the whole entry, and once it is found the `||` skips the
    // remaining look-ups. Take "-K --config" against a record that holds only "-K": the entry is
    // dropped, and --config is not added by itself. An option written in an earlier record should
    // therefore list all its spellings there.
    for (const auto& f : opt.flags) known = known || flags.count(f) > 0;
    // `options` has a name, so its elements are ordinary lvalues in here and the explicit
    // `std::move` is what avoids copying the texts. The entry is not read again after the move.
    // Those that were passed over stay in the caller's temporary and go away with it. The new
    // options land after the existing ones, whose order doesn't change.
    if (!known) r.options.push_back(std::move(opt));
  }
}

}  // namespace

// Changes the records in place and creates none: a tool that has no record in `commands` is
// skipped without a word, so the records must be there before this is called. It should run once
// on a given list. On a second run `addNew` would find all the flags known and add nothing, but
// the rsync-ssl alias would be pushed again.
void addTransferOptions(std::vector<CommandRecord>& commands) {
  // By reference, since a copy of the record would take the options and be thrown away. The loop
  // only grows vectors inside a record, never `commands` itself, so its iterators stay good.
  for (auto& r : commands) {
    // The name alone doesn't identify the tool. In Windows PowerShell, for instance, curl and wget
    // are aliases of Invoke-WebRequest, which knows none of these options. A record for any other
    // shell is left exactly as it was, without options and without `dashNo`.
    if (r.shell != Shell::bash) continue;
    // The match is on the record's own name, not on its aliases. The loop goes on after a match,
    // so if two bash records bore the same name each would be completed, with a list built anew
    // for it. The list functions are called only inside the matching branch, so records of other
    // commands cost no more than a few comparisons.
    if (r.name == "curl") {
      addNew(r, curlOptions());
    } else if (r.name == "wget") {
      // The set of known flags is made from this record only, so the names that wget shares with
      // curl, such as --ciphers or --xattr, don't get in each other's way.
      addNew(r, wgetOptions());
    } else if (r.name == "rsync") {
      // The common list goes in first and the option of rsync-ssl after it, in a second call. As
      // that call collects the flags again, it also sees everything added here: if --type ever
      // entered rsync's own list, that entry would stay and the one below would be dropped.
      addNew(r, rsyncOptions());
      // rsync-ssl runs rsync over an encrypted connection to an rsync server: rsync's options,
      // and its own --type first.
      r.aliases.push_back("rsync-ssl");
      // The braces make a temporary vector with one element, so this single option passes through
      // the same check as the long lists and doesn't replace a --type that the record has. Since
      // rsync-ssl is an alias and shares the record, the option is known for plain rsync too; that
      // is why its label opens with "rsync-ssl :", to tell the reader which command takes it.
      addNew(r,
             {o("--type", "rsync-ssl : programme qui chiffre la connexion au serveur rsync (openssl, gnutls, stunnel)",
                val("programme", "openssl") + hidden)});
    } else {
      // Skips the line after the chain, which is meant for the three tools alone. A new tool added
      // here needs its own branch above this one, and gets `dashNo` with it; if its options can't
      // be switched off with "--no-", it has to avoid that last line.
      continue;
    }
    // Set once for the three branches, and whether or not `addNew` found anything to add. It
    // belongs to the record and not to an option, so it covers the options that were there before
    // as well as the new ones. The lists still spell out negative forms that have a text of their
    // own, such as --no-buffer in curl or --no-motd in rsync; for the set of flags these are plain
    // names, unrelated to the same name without "no-".
    r.dashNo = true;
  }
}

}  // namespace quillo::catalogue
