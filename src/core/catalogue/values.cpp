/*
 * Turns the raw value of a command-line option or argument (a count, a size, an age, a date
 * format, a signal) into a short phrase. The describers strip a sign or suffix, check what
 * remains, then fill a French template whose {0} and {1} slots tr fills by position; a value they
 * cannot read gives nullopt, not a partial phrase. Sizes share one path: bytes parses, byteCount
 * puts the number into words, size joins the two, and headCount, tailCount and findSize build on
 * size. Nothing is kept between calls: the tables are constant, and the current language is the
 * one outside input.
 */
#include "core/catalogue/values.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::catalogue::values {

namespace {

// A run of 1 to 12 decimal digits.
bool isCount(std::string_view s) {
  // The 12-digit cap keeps the number far below the 64-bit limit, so findAge can pass it to
  // std::stoull and add 1 without overflow. The empty string is refused here on behalf of the
  // callers: it is what remains of a lone "+" or "-" once the sign is cut off.
  if (s.empty() || s.size() > 12) return false;
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// Compares the text and not the number, so "01" takes the plural wording.
bool isOne(std::string_view s) { return s == "1"; }

// "1", "1.5" or "0,5": a decimal number as people write it.
bool isDecimal(std::string_view s) {
  // The length limit counts the separator as well as the digits.
  if (s.empty() || s.size() > 12) return false;
  bool point = false;
  for (std::size_t k = 0; k < s.size(); ++k) {
    char ch = s[k];
    if (ch == '.' || ch == ',') {
      // A separator may appear once and needs a character on both sides: "1.", ",5" and "1.2.3"
      // are all refused.
      if (point || k == 0 || k + 1 == s.size()) return false;
      point = true;
    } else if (ch < '0' || ch > '9') {
      return false;
    }
  }
  return true;
}

// The number as the current language writes it (a decimal comma in French).
std::string localNumber(std::string s) {
  // Any language other than "en" gets the comma, so a language added later would get it too until
  // it is handled here.
  const bool french = i18n::lang() != "en";
  // Both separators are converted, whichever was typed: "0,5" becomes "0.5" in English, and the
  // "1.5" that byteCount builds becomes "1,5" in French.
  for (char& ch : s)
    if (ch == '.' || ch == ',') ch = french ? ',' : '.';
  return s;
}

// The multiplier of a size suffix as dd and head read it: K, M, G… are powers of 1024, KB, MB…
// of 1000; find's c (bytes), k, M, G and b (512-byte blocks) are the same powers of 1024.
std::optional<unsigned long long> multiplier(std::string_view suffix) {
  // The empty suffix has its own row, so a bare number such as "100" is multiplied by 1 instead of
  // being refused.
  static constexpr std::array<std::pair<std::string_view, unsigned long long>, 14> UNITS = {{
      {"", 1ULL},
      {"c", 1ULL},
      {"w", 2ULL},
      {"b", 512ULL},
      {"k", 1ULL << 10},
      {"K", 1ULL << 10},
      {"M", 1ULL << 20},
      {"G", 1ULL << 30},
      {"T", 1ULL << 40},
      {"KiB", 1ULL << 10},
      {"MiB", 1ULL << 20},
      {"GiB", 1ULL << 30},
      {"kB", 1000ULL},
      {"MB", 1000000ULL},
  }};
  // The match is exact and case matters: "k" is known, while "m" or "Mb" finds no row and makes
  // the whole size unreadable.
  for (const auto& [name, factor] : UNITS)
    if (name == suffix) return factor;
  // Tested apart from the table, whose declared length of 14 its rows already fill; a further row
  // there needs that length raised as well.
  if (suffix == "GB") return 1000000000ULL;
  return std::nullopt;
}

}  // namespace

// Splits the value into leading digits and suffix: "4M" gives 4 and "M", so 4 × 1048576 = 4194304.
// No sign is accepted, so callers strip it first.
std::optional<unsigned long long> bytes(const std::string& value) {
  std::size_t digits = 0;
  while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
  // With at most 12 digits, the std::stoull call below can neither run out of range nor, since
  // there is at least one digit, fail to convert.
  if (digits == 0 || digits > 12) return std::nullopt;
  auto factor = multiplier(std::string_view(value).substr(digits));
  if (!factor) return std::nullopt;
  const unsigned long long n = std::stoull(value.substr(0, digits));
  // Unsigned multiplication would wrap silently, so the limit is checked by division first. For T
  // the largest count accepted is 16777215; "16777216T" would be exactly 2 to the power 64 and
  // come out as 0.
  if (*factor > 1 && n > (~0ULL) / *factor) return std::nullopt;
  return n * *factor;
}

std::string byteCount(unsigned long long n) {
  static constexpr std::array<std::string_view, 4> UNITS = {"Kio", "Mio", "Gio", "Tio"};
  // Below 1024 the count is shown whole, without a decimal. Only 1 takes the singular; 0 gives "0
  // octets".
  if (n < 1024) return tr(n == 1 ? "{0} octet" : "{0} octets", {std::to_string(n)});
  std::size_t unit = 0;
  unsigned long long scale = 1024;
  // unit and scale advance together, so scale is always the size of one UNITS[unit]. For 4194304
  // the loop runs once and stops at Mio. The first condition ends it at Tio, the last name in the
  // table, however large the number is.
  while (unit + 1 < UNITS.size() && n >= scale * 1024) {
    scale *= 1024;
    ++unit;
  }
  // One decimal at most, dropped when it is zero.
  const unsigned long long tenths = (n * 10 + scale / 2) / scale;
  std::string number = std::to_string(tenths / 10);
  // The point written here is provisional: localNumber turns it into the separator of the current
  // language on the next line.
  if (tenths % 10 != 0) number += "." + std::to_string(tenths % 10);
  return localNumber(number) + " " + tr(std::string(UNITS[unit]));
}

// The text is recomputed from the byte count, not copied from the input, so "1024k" reads "1 Mio".
std::optional<std::string> size(const std::string& value) {
  if (auto n = bytes(value)) return byteCount(*n);
  return std::nullopt;
}

std::optional<std::string> headCount(const std::string& value, bool inBytes) {
  // A leading "-" turns "the first N" into "all but the last N". Only one sign is removed, so
  // "--5" leaves "-5", which the checks below refuse.
  const bool allBut = text::startsWith(value, "-");
  const std::string number = allBut ? value.substr(1) : value;
  // Only the byte form goes through size and accepts suffixes: "-1k" leaves out the last 1 Kio. In
  // the line form, "1k" fails isCount and gives nullopt.
  if (inBytes) {
    auto amount = size(number);
    if (!amount) return std::nullopt;
    return allBut ? tr("tout sauf les derniers {0}", {*amount}) : tr("les premiers {0}", {*amount});
  }
  if (!isCount(number)) return std::nullopt;
  if (allBut)
    return isOne(number) ? tr("toutes les lignes sauf la dernière")
                         : tr("toutes les lignes sauf les {0} dernières", {number});
  return isOne(number) ? tr("la première ligne") : tr("les {0} premières lignes", {number});
}

std::optional<std::string> tailCount(const std::string& value, bool inBytes) {
  const bool from = text::startsWith(value, "+");
  // "-5" and "5" mean the same to tail, so the minus is dropped without being remembered; only "+"
  // changes the meaning.
  const std::string number = (from || text::startsWith(value, "-")) ? value.substr(1) : value;
  if (inBytes) {
    if (from) {
      // After "+" the number is a position and not an amount, so it must be a plain count: "+1k"
      // gives nullopt instead of being converted by size.
      if (!isCount(number)) return std::nullopt;
      return tr("à partir de l'octet {0} jusqu'à la fin", {number});
    }
    auto amount = size(number);
    if (!amount) return std::nullopt;
    return tr("les derniers {0}", {*amount});
  }
  if (!isCount(number)) return std::nullopt;
  if (from) return tr("de la ligne {0} jusqu'à la fin", {number});
  return isOne(number) ? tr("la dernière ligne") : tr("les {0} dernières lignes", {number});
}

std::optional<std::string> findAge(const std::string& value, bool minutes) {
  // The '\0' stands for "no sign" and also avoids reading value[0] of an empty string, which then
  // fails isCount below.
  const char sign = value.empty() ? '\0' : value[0];
  const std::string number = (sign == '+' || sign == '-') ? value.substr(1) : value;
  if (!isCount(number)) return std::nullopt;
  if (minutes) {
    if (sign == '+') return tr("modifié il y a plus de {0} minutes", {number});
    if (sign == '-') return tr("modifié il y a moins de {0} minutes", {number});
    return tr("modifié il y a {0} minutes", {number});
  }
  if (sign == '+') return tr("modifié il y a plus de {0} jours", {number});
  if (sign == '-') return tr("modifié il y a moins de {0} jours", {number});
  // Reached only without a sign, because "+0" and "-0" have returned above. The general wording
  // would otherwise say "0 days, between 0 and 1 times 24 hours".
  if (number == "0") return tr("modifié dans les dernières 24 heures");
  // find drops the fraction when it counts days, so "7" covers ages from 7 up to 8 times 24 hours;
  // {1} is that upper bound.
  return tr("modifié il y a {0} jours (entre {0} et {1} fois 24 heures)",
            {number, std::to_string(std::stoull(number) + 1)});
}

std::optional<std::string> findSize(const std::string& value) {
  const char sign = value.empty() ? '\0' : value[0];
  const std::string number = (sign == '+' || sign == '-') ? value.substr(1) : value;
  // find counts in 512-byte blocks when no unit is given.
  const bool plain = !number.empty() && number.back() >= '0' && number.back() <= '9';
  // The "b" makes the default unit explicit for size: "8" becomes "8b", 4096 bytes, "environ 4
  // Kio". A value ending in a letter keeps its own unit, so "10c" stays 10 bytes.
  auto amount = size(plain ? number + "b" : number);
  if (!amount) return std::nullopt;
  if (sign == '+') return tr("plus de {0}", {*amount});
  if (sign == '-') return tr("moins de {0}", {*amount});
  return tr("environ {0}", {*amount});
}

std::optional<std::string> findPerm(const std::string& value) {
  const char sign = value.empty() ? '\0' : value[0];
  const std::string mode = (sign == '-' || sign == '/') ? value.substr(1) : value;
  // These modes hold one special bit and no ordinary right, so they get a sentence of their own. A
  // mix such as "4755" matches no row and goes on to describeMode.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SPECIAL = {{
      {"4000", "setuid : lancé avec les droits de son propriétaire"},
      {"2000", "setgid : lancé avec les droits de son groupe"},
      {"1000", "sticky : seul le propriétaire peut supprimer"},
  }};
  for (const auto& [bits, desc] : SPECIAL) {
    if (mode != bits) continue;
    const std::string special = tr(std::string(desc));
    // "-" and "/" share one wording because, for a single bit, "all of these bits" and "any of
    // these bits" are the same test.
    return sign == '\0' ? tr("exactement ces droits ({0})", {special}) : tr("avec le droit spécial {0}", {special});
  }
  auto rights = describeMode(mode);
  if (!rights) return std::nullopt;
  if (sign == '-') return tr("au moins ces droits ({0})", {*rights});
  if (sign == '/') return tr("au moins un de ces droits ({0})", {*rights});
  return tr("exactement ces droits ({0})", {*rights});
}

std::optional<std::string> duration(const std::string& value) {
  if (value.empty()) return std::nullopt;
  const char last = value.back();
  // Only the last character is tried as a unit. "1.5h" leaves "1.5", while "1h30m" leaves "1h30",
  // which isDecimal refuses.
  const bool unit = last == 's' || last == 'm' || last == 'h' || last == 'd';
  const std::string number = unit ? value.substr(0, value.size() - 1) : value;
  if (!isDecimal(number)) return std::nullopt;
  // Decided on the typed text, before localNumber: only "1" is singular, and "1.0" or "0.5" take
  // the plural.
  const bool single = number == "1";
  const std::string shown = localNumber(number);
  // A value without a suffix is treated as seconds, so "10" and "10s" both reach the default
  // branch.
  switch (unit ? last : 's') {
    case 'm':
      return tr(single ? "{0} minute" : "{0} minutes", {shown});
    case 'h':
      return tr(single ? "{0} heure" : "{0} heures", {shown});
    case 'd':
      return tr(single ? "{0} jour" : "{0} jours", {shown});
    default:
      return tr(single ? "{0} seconde" : "{0} secondes", {shown});
  }
}

std::optional<std::string> dateFormat(const std::string& value) {
  // A bare "+" has no format to describe, and a value without the "+" is not a format for date.
  if (!text::startsWith(value, "+") || value.size() < 2) return std::nullopt;
  static constexpr std::array<std::pair<char, std::string_view>, 27> CODES = {{
      {'F', "AAAA-MM-JJ"},
      {'T', "hh:mm:ss"},
      {'R', "hh:mm"},
      {'D', "MM/JJ/AA"},
      {'Y', "AAAA"},
      {'y', "AA"},
      {'m', "MM"},
      {'d', "JJ"},
      {'e', "JJ"},
      {'H', "hh"},
      {'I', "hh"},
      {'M', "mm"},
      {'S', "ss"},
      {'N', "nanosecondes"},
      {'s', "secondes depuis 1970"},
      {'A', "nom du jour"},
      {'a', "nom du jour abrégé"},
      {'B', "nom du mois"},
      {'b', "nom du mois abrégé"},
      {'h', "nom du mois abrégé"},
      {'j', "jour de l'année"},
      {'u', "jour de la semaine (1 = lundi)"},
      {'V', "numéro de semaine"},
      {'Z', "fuseau horaire"},
      {'z', "décalage horaire"},
      {'p', "AM/PM"},
      {'c', "date et heure complètes"},
  }};
  // Copies the format while replacing each code by its name: "+%d/%m/%Y" becomes "JJ/MM/AAAA". The
  // flag any records whether at least one real code was met.
  std::string out;
  bool any = false;
  for (std::size_t k = 1; k < value.size(); ++k) {
    if (value[k] != '%') {
      out += value[k];
      continue;
    }
    // A "%" at the very end names nothing, so the whole format is refused. The same check is
    // repeated after the flags, for an ending such as "%-".
    if (++k >= value.size()) return std::nullopt;
    // Flags and widths of GNU date (%-d, %_H, %4Y) do not change what the code names.
    while (k < value.size() && (value[k] == '-' || value[k] == '_' || value[k] == '0' || value[k] == '^' ||
                                (value[k] >= '1' && value[k] <= '9')))
      ++k;
    if (k >= value.size()) return std::nullopt;
    const char code = value[k];
    if (code == '%') {
      out += '%';
      continue;
    }
    // %n prints a line break, shown as a blank because the description is a single sentence.
    if (code == 'n') {
      out += ' ';
      continue;
    }
    auto entry = std::find_if(CODES.begin(), CODES.end(), [&](const auto& e) { return e.first == code; });
    // One unknown code voids the whole description: leaving it out would misstate what date
    // prints.
    if (entry == CODES.end()) return std::nullopt;
    const std::string name = tr(std::string(entry->second));
    // Words are marked off from the characters written as they are.
    const bool word = name.find(' ') != std::string::npos || name.size() > 10;
    out += word ? "‹" + name + "›" : name;
    any = true;
  }
  // A format made only of fixed text, "%%" or "%n" shows no part of the date, so there is nothing
  // to describe.
  if (!any) return std::nullopt;
  return tr("affiche {0}", {out});
}

namespace {

// [address:]port:host:hostport
std::optional<std::vector<std::string>> forward(const std::string& value) {
  std::vector<std::string> parts;
  std::string current;
  // Colons inside brackets belong to an IPv6 address: "8080:[::1]:80" splits into "8080", "[::1]"
  // and "80", with the brackets kept in the host.
  int depth = 0;
  for (char ch : value) {
    if (ch == '[') ++depth;
    if (ch == ']') --depth;
    if (ch == ':' && depth == 0) {
      parts.push_back(current);
      current.clear();
    } else {
      current += ch;
    }
  }
  // The last part has no colon after it to trigger the push in the loop.
  parts.push_back(current);
  // Four parts mean that a listening address comes first. It is dropped, so the port is at index
  // 0, the host at 1 and the target port at 2 in both forms.
  if (parts.size() == 4) parts.erase(parts.begin());
  if (parts.size() != 3 || !isCount(parts[0]) || !isCount(parts[2]) || parts[1].empty()) return std::nullopt;
  return parts;
}

}  // namespace

std::optional<std::string> forwardLocal(const std::string& value) {
  auto parts = forward(value);
  if (!parts) return std::nullopt;
  // With -L the host name is resolved by the remote side, so "localhost" here means the other
  // machine; forwardRemote says the reverse.
  return tr("le port {0} de cette machine mène au port {2} de {1} (vu depuis l'autre machine)",
            {(*parts)[0], (*parts)[1], (*parts)[2]});
}

std::optional<std::string> forwardRemote(const std::string& value) {
  auto parts = forward(value);
  if (!parts) return std::nullopt;
  return tr("le port {0} de l'autre machine mène au port {2} de {1} (vu depuis cette machine)",
            {(*parts)[0], (*parts)[1], (*parts)[2]});
}

std::optional<std::string> signal(const std::string& value) {
  // Keyed by number only, since names are converted to numbers first. The numbers are those Linux
  // uses on x86 and Arm.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> SIGNALS = {{
      {"0", "n'envoie rien : vérifie seulement que le programme existe"},
      {"1", "HUP : recharge la configuration (services) ou arrête le programme"},
      {"2", "INT : interrompt, comme Ctrl+C"},
      {"3", "QUIT : arrête en laissant une image de la mémoire"},
      {"9", "KILL : arrêt immédiat, sans rien enregistrer"},
      {"10", "USR1 : signal que le programme interprète lui-même"},
      {"12", "USR2 : signal que le programme interprète lui-même"},
      {"15", "TERM : demande un arrêt propre"},
      {"18", "CONT : reprend après une pause"},
      {"19", "STOP : met en pause"},
      {"20", "TSTP : met en pause, comme Ctrl+Z"},
      {"14", "ALRM : alarme"},
      {"13", "PIPE : la sortie est fermée"},
      {"17", "CHLD : un processus enfant s'est terminé"},
  }};
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> NAMES = {{
      {"HUP", "1"},
      {"INT", "2"},
      {"QUIT", "3"},
      {"KILL", "9"},
      {"USR1", "10"},
      {"USR2", "12"},
      {"PIPE", "13"},
      {"ALRM", "14"},
      {"TERM", "15"},
      {"CHLD", "17"},
      {"CONT", "18"},
      {"STOP", "19"},
      {"TSTP", "20"},
  }};
  // Normalises in a fixed order: "-sigterm" loses its dash, becomes "SIGTERM", then "TERM", then
  // "15". Capitals must come before the prefix test, or a lowercase "sig" would stay.
  std::string name = text::startsWith(value, "-") ? value.substr(1) : value;
  for (char& ch : name)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (text::startsWith(name, "SIG")) name = name.substr(3);
  // name is overwritten inside the loop, which is harmless to the later comparisons because a
  // number equals no key of NAMES.
  for (const auto& [n, number] : NAMES)
    if (n == name) name = std::string(number);
  for (const auto& [number, desc] : SIGNALS)
    if (number == name) return std::string(desc);
  return std::nullopt;
}

std::optional<std::string> psSort(const std::string& value) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> KEYS = {{
      {"%cpu", "processeur"},
      {"pcpu", "processeur"},
      {"%mem", "mémoire"},
      {"pmem", "mémoire"},
      {"rss", "mémoire"},
      {"vsz", "mémoire virtuelle"},
      {"pid", "numéro"},
      {"ppid", "numéro du parent"},
      {"comm", "nom"},
      {"cmd", "commande"},
      {"user", "utilisateur"},
      {"start_time", "heure de lancement"},
      {"etime", "temps écoulé"},
      {"time", "temps de processeur"},
  }};
  std::vector<std::string> keys;
  // Each key carries its own direction: "-%mem,pid" sorts by memory from largest to smallest, then
  // by pid upwards.
  for (const auto& piece : text::split(value, ',')) {
    const bool down = text::startsWith(piece, "-");
    const std::string key = (down || text::startsWith(piece, "+")) ? piece.substr(1) : piece;
    auto entry = std::find_if(KEYS.begin(), KEYS.end(), [&](const auto& e) { return e.first == key; });
    // One unknown key refuses the whole list, since the order described would otherwise lack a
    // step. An empty piece matches no key either.
    if (entry == KEYS.end()) return std::nullopt;
    keys.push_back(tr(down ? "{0}, du plus grand au plus petit" : "{0}, du plus petit au plus grand",
                      {tr(std::string(entry->second))}));
  }
  if (keys.empty()) return std::nullopt;
  return tr("par {0}", {text::join(keys, tr(", puis par "))});
}

std::optional<std::string> lineColumn(const std::string& value) {
  const std::size_t comma = value.find(',');
  // Without a comma the count is npos, so substr returns the whole value and this line serves both
  // forms.
  const std::string line = value.substr(0, comma);
  if (comma == std::string::npos) {
    if (!isCount(line)) return std::nullopt;
    return tr("ligne {0}", {line});
  }
  const std::string column = value.substr(comma + 1);
  if (!isCount(column)) return std::nullopt;
  // ",3" gives a column alone, whereas "12," has already been refused for its empty column.
  if (line.empty()) return tr("colonne {0}", {column});
  if (!isCount(line)) return std::nullopt;
  return tr("ligne {0}, colonne {1}", {line, column});
}

std::optional<std::string> startLine(const std::string& value) {
  // A lone "/" has no text to search for; it falls through to isCount, which refuses it. No "+" is
  // stripped here, so "+10" gives nullopt.
  if (text::startsWith(value, "/") && value.size() > 1)
    return tr("à la première ligne qui contient « {0} »", {value.substr(1)});
  if (!isCount(value)) return std::nullopt;
  return tr("à la ligne {0}", {value});
}

std::optional<std::string> niceAdjustment(const std::string& value) {
  // A negative adjustment raises the priority, because a lower nice value is served first: "-5"
  // reads as raised by 5, "10" as lowered by 10.
  const bool up = text::startsWith(value, "-");
  const std::string number = (up || text::startsWith(value, "+")) ? value.substr(1) : value;
  if (!isCount(number)) return std::nullopt;
  if (up) return tr("relevée de {0} (il faut être administrateur)", {number});
  return tr("abaissée de {0}", {number});
}

std::optional<std::string> priority(const std::string& value) {
  const bool negative = text::startsWith(value, "-");
  const std::string number = (negative || text::startsWith(value, "+")) ? value.substr(1) : value;
  if (!isCount(number)) return std::nullopt;
  // Tested before the sign, so "-0" and "+0" also read as normal.
  if (number == "0") return tr("normale");
  // Passes value to keep the minus visible ("-5"), while the line below passes number, which drops
  // a typed "+".
  if (negative) return tr("{0}, plus haute que la normale (il faut être administrateur)", {value});
  return tr("{0}, plus basse que la normale", {number});
}

}  // namespace quillo::catalogue::values
