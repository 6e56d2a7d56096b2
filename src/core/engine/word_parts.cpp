/*
 * Turns one parsed shell word into short French sentences that say what bash makes of it. describe
 * is the entry point: it tests the word's flags, hands the raw text to the tilde, brace and
 * wildcard readers, and sends the parsed parts through a recursive walk over parameters and
 * arithmetic. An empty string from a helper means there is nothing to say, and the caller drops
 * it. The sentences are template keys for tr, so rewording one here without its table entry leaves
 * it French in English mode.
 */
#include "core/engine/word_parts.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "core/i18n.h"
#include "core/text.h"

namespace quillo::wordParts {

namespace {

using namespace syntax;

// Source quoted inside a sentence, cut past this many characters.
constexpr std::size_t kShown = 40;
// Words of a brace expansion listed before "…".
constexpr std::size_t kListed = 6;

// Counts decoded characters rather than bytes, so the cut cannot split a UTF-8 sequence. A text of
// 41 characters keeps its first 39 plus the ellipsis, 40 in all; one of exactly 40 is returned
// whole.
std::string shown(std::string_view src) {
  std::u32string cps = text::decode(src);
  if (cps.size() > kShown) return text::encode(cps.substr(0, kShown - 1)) + "…";
  return std::string(src);
}

std::string trimmed(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t\n");
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\n");
  return std::string(s.substr(a, b - a + 1));
}

bool isGlobChar(char c) { return c == '*' || c == '?' || c == '['; }

// Whether the text holds nothing that bash reads specially besides wildcards and braces.
bool plainText(std::string_view raw) { return raw.find_first_of("\"'\\$`") == std::string_view::npos; }

// ---- wildcards -----------------------------------------------------------------------------

// What each wildcard of a pattern matches, once per kind.
std::vector<std::string> wildcardPieces(std::string_view raw) {
  std::vector<std::string> out;
  // Keeps the order of first appearance. a*b*c yields one sentence for *, but [ab][cd] yields two,
  // because the sentence for a set includes the set as written.
  auto once = [&](std::string piece) {
    if (std::find(out.begin(), out.end(), piece) == out.end()) out.push_back(std::move(piece));
  };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    // The pair is tested before the single star, and the extra ++i consumes its second character;
    // otherwise ** would also be described as *.
    if (c == '*' && i + 1 < raw.size() && raw[i + 1] == '*') {
      once(tr("** : n'importe quels sous-dossiers, avec shopt -s globstar"));
      ++i;
    } else if (c == '*') {
      once(tr("* : n'importe quels caractères"));
    } else if (c == '?') {
      once(tr("? : un seul caractère"));
    } else if (c == '[') {
      // The search starts two characters on because a ] directly after the [ belongs to the set:
      // in []ab] the closing bracket is at offset 4 and the set is ]ab. With no closing bracket,
      // the [ is passed over as an ordinary character.
      const std::size_t close = raw.find(']', i + 2);
      if (close == std::string_view::npos) continue;
      std::string_view set = raw.substr(i + 1, close - i - 1);
      const std::string whole(raw.substr(i, close - i + 1));
      if (!set.empty() && (set[0] == '!' || set[0] == '^'))
        once(tr("{0} : un caractère autre que {1}", {whole, std::string(set.substr(1))}));
      else
        once(tr("{0} : un caractère parmi {1}", {whole, std::string(set)}));
      // Jumps to the closing bracket so that a * or ? inside the set, literal there, is not
      // reported as a wildcard.
      i = close;
    }
  }
  return out;
}

std::string wildcards(std::string_view raw) {
  if (plainText(raw)) {
    const std::size_t slash = raw.rfind('/');
    const std::string dir = slash == std::string_view::npos ? std::string() : std::string(raw.substr(0, slash + 1));
    const std::string_view name = slash == std::string_view::npos ? raw : raw.substr(slash + 1);
    const bool dirPlain = std::none_of(dir.begin(), dir.end(), isGlobChar);
    const std::string w(raw);
    if (dirPlain && name == "*")
      return dir.empty() ? tr("* : tous les fichiers et dossiers d'ici (sauf les cachés)")
                         : tr("{0} : tout le contenu de {1} (sauf les cachés)", {w, dir});
    if (dirPlain && name == "**")
      return tr("{0} : tous les fichiers et dossiers, sous-dossiers compris, si shopt -s globstar est actif", {w});
    const std::size_t star = name.find('*');
    // Requires a single star and no other wildcard in the name, so that the text on either side of
    // it can be quoted as a beginning or an end. a*b*c and a?* fail this and reach the piece list.
    const bool oneStar = star != std::string_view::npos && name.find('*', star + 1) == std::string_view::npos &&
                         name.find_first_of("?[") == std::string_view::npos;
    if (dirPlain && oneStar) {
      const std::string before(name.substr(0, star)), after(name.substr(star + 1));
      if (before.empty() && !after.empty())
        return dir.empty() ? tr("{0} : les fichiers dont le nom finit par {1}", {w, after})
                           : tr("{0} : les fichiers de {1} dont le nom finit par {2}", {w, dir, after});
      if (!before.empty() && after.empty())
        return dir.empty() ? tr("{0} : les fichiers dont le nom commence par {1}", {w, before})
                           : tr("{0} : les fichiers de {1} dont le nom commence par {2}", {w, dir, before});
      if (!before.empty() && !after.empty())
        return tr("{0} : les fichiers dont le nom commence par {1} et finit par {2}", {w, before, after});
    }
  }
  std::vector<std::string> pieces = wildcardPieces(raw);
  // Reached, for instance, when the only wildcard character is a [ that is never closed.
  if (pieces.empty()) return tr("{0} : les noms de fichiers qui correspondent à ce motif", {shown(raw)});
  return tr("{0} : les noms de fichiers qui correspondent à ce motif ({1})",
            {shown(raw), text::join(pieces, tr(" ; "))});
}

// ---- braces --------------------------------------------------------------------------------

bool isNumber(std::string_view s) {
  // A lone minus sign is refused because no digit follows it. The nine-digit limit keeps atol
  // within a 32-bit long, and also the sum of a bound and a step in sequence, at most 1999999998.
  std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  return i < s.size() && s.size() - i <= 9 &&
         std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLetter(std::string_view s) {
  return s.size() == 1 && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
}

// Words past which an expansion is not followed.
constexpr std::size_t kMostWords = 1000;

// The first brace group of a text that bash expands: its bounds, and its items (a list) or its
// sequence's bounds and step.
struct Group {
  std::size_t open = 0, close = 0;
  std::vector<std::string> items;  // a list {a,b}
  std::string from, to;            // a sequence {1..10} or {a..e}
  long step = 1;
};

// Tries each { from the left and returns the first that opens a list or a sequence. In {x}{a,b}
// the first group has neither a comma nor two dots, so the second is returned. The search resumes
// just after the rejected {, so a group nested in a rejected one is found too.
std::optional<Group> firstGroup(std::string_view raw) {
  for (std::size_t open = raw.find('{'); open != std::string_view::npos; open = raw.find('{', open + 1)) {
    int depth = 0;
    Group g;
    g.open = open;
    std::vector<std::size_t> commas;
    std::size_t close = std::string_view::npos;
    for (std::size_t i = open; i < raw.size(); ++i) {
      if (raw[i] == '{') ++depth;
      if (raw[i] == '}' && --depth == 0) {
        close = i;
        break;
      }
      // Only commas at the outer level separate items: {a,{b,c}} gives a and {b,c}, and expandInto
      // expands the inner group in a later round.
      if (raw[i] == ',' && depth == 1) commas.push_back(i);
    }
    if (close == std::string_view::npos) return std::nullopt;
    g.close = close;
    if (!commas.empty()) {
      std::size_t from = open + 1;
      // The closing brace serves as a last separator, so the loop also emits the final item. Items
      // may be empty: {,.bak} gives an empty one and .bak.
      commas.push_back(close);
      for (std::size_t comma : commas) {
        g.items.emplace_back(raw.substr(from, comma - from));
        from = comma + 1;
      }
      return g;
    }
    const std::string_view inner = raw.substr(open + 1, close - open - 1);
    const std::size_t dots = inner.find("..");
    if (dots == std::string_view::npos) continue;
    std::string_view a = inner.substr(0, dots), b = inner.substr(dots + 2), step;
    // The optional third field is the step: 1..10..3 splits into a = 1 and b = 10..3, then b
    // becomes 10 and step 3. A trailing .. with nothing after it rejects the group, because
    // isNumber refuses an empty text.
    if (std::size_t more = b.find(".."); more != std::string_view::npos) {
      step = b.substr(more + 2);
      b = b.substr(0, more);
      if (!isNumber(step)) continue;
    }
    // Both bounds must be of the same kind; bash leaves {1..e} as written, so it is passed over.
    if (!((isNumber(a) && isNumber(b)) || (isLetter(a) && isLetter(b)))) continue;
    g.from = std::string(a);
    g.to = std::string(b);
    // The sign is dropped and zero counts as one, so the loops in sequence always advance. Their
    // direction comes from the bounds alone.
    if (!step.empty()) g.step = std::max(1L, std::labs(std::atol(std::string(step).c_str())));
    return g;
  }
  return std::nullopt;
}

// The words of a sequence, zero-padded as bash pads them when a bound is written with a 0.
std::vector<std::string> sequence(const Group& g) {
  std::vector<std::string> out;
  if (isLetter(g.from)) {
    // Letters are stepped by character code, downwards when the first bound is the greater:
    // {e..a..2} gives e, c, a. Two letters are at most 57 codes apart, so this loop needs no word
    // limit.
    const int a = g.from[0], b = g.to[0], dir = a <= b ? 1 : -1;
    for (int c = a; dir > 0 ? c <= b : c >= b; c += dir * static_cast<int>(g.step))
      out.emplace_back(1, static_cast<char>(c));
    return out;
  }
  const long a = std::atol(g.from.c_str()), b = std::atol(g.to.c_str()), dir = a <= b ? 1 : -1;
  auto padded = [](const std::string& s) { return s.size() > 1 && (s[0] == '0' || (s[0] == '-' && s[1] == '0')); };
  // The longer bound, sign included, sets the width: {01..100} runs from 001 to 100. A width of 0
  // means no padding.
  const std::size_t width = padded(g.from) || padded(g.to) ? std::max(g.from.size(), g.to.size()) : 0;
  for (long n = a; (dir > 0 ? n <= b : n >= b) && out.size() < kMostWords; n += dir * g.step) {
    std::string digits = std::to_string(std::labs(n));
    // A minus sign takes one place of the width. With {-05..5} the width is 3, so -5 is written
    // -05 and 5 is written 005.
    const std::size_t room = width > (n < 0 ? 1u : 0u) ? width - (n < 0 ? 1u : 0u) : 0;
    if (digits.size() < room) digits.insert(0, room - digits.size(), '0');
    out.push_back((n < 0 ? "-" : "") + digits);
  }
  return out;
}

// Brace expansion as bash does it: the first group's items, each with the rest expanded again.
void expandInto(const std::string& raw, std::vector<std::string>& out, int depth = 0) {
  if (out.size() >= kMostWords) return;
  // Recursion ends when no group is left or after 16 levels, and the text is then listed as it
  // stands. Each group takes one level: a{b,c}{1,2} becomes ab{1,2} and ac{1,2}, then ab1, ab2,
  // ac1, ac2.
  std::optional<Group> g = depth < 16 ? firstGroup(raw) : std::nullopt;
  if (!g) {
    out.push_back(raw);
    return;
  }
  const std::string prefix = raw.substr(0, g->open), suffix = raw.substr(g->close + 1);
  for (const auto& item : g->items.empty() ? sequence(*g) : g->items) {
    expandInto(prefix + item + suffix, out, depth + 1);
    if (out.size() >= kMostWords) return;
  }
}

std::string braces(std::string_view raw) {
  // firstGroup takes every brace at face value, so it would misread quoted braces or those of
  // ${x}; such words get no sentence.
  if (!plainText(raw)) return {};
  std::optional<Group> g = firstGroup(raw);
  if (!g) return {};
  std::vector<std::string> words;
  expandInto(std::string(raw), words);
  // Reaching the limit means the expansion may have been cut short, so the count and the last word
  // could be wrong and nothing is said. {3..3} makes a single word and gets no sentence either.
  if (words.size() < 2 || words.size() >= kMostWords) return {};
  const std::string w = shown(raw);
  // The first group picks the kind of sentence, but the words come from the whole expansion:
  // {a,b}{1..4} makes 8 words, and a1 a2 a3 a4 b1 b2 are listed before the ellipsis.
  if (!g->items.empty()) {
    std::vector<std::string> listed(words.begin(),
                                    words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), kListed)));
    if (words.size() > kListed) listed.push_back("…");
    return tr("{0} devient {1} mots : {2}", {w, std::to_string(words.size()), text::join(listed, " ")});
  }
  const std::string by = g->step <= 1 ? std::string() : tr(", de {0} en {0}", {std::to_string(g->step)});
  // The ends shown are real words of the expansion, not the bounds: f{01..10..4} makes f01, f05
  // and f09, so the sentence ends on f09.
  return tr(isLetter(g->from) ? "{0} devient un mot pour chaque lettre de {1} à {2}{3} : {4} … {5}"
                              : "{0} devient un mot pour chaque nombre de {1} à {2}{3} : {4} … {5}",
            {w, g->from, g->to, by, words.front(), words.back()});
}

// ---- the tilde -----------------------------------------------------------------------------

std::string tilde(std::string_view raw) {
  // Expects raw to begin with ~, which describe checks. In ~bob/docs, end is 4 and user is bob;
  // without a slash, find returns npos and min falls back to the whole length.
  const std::size_t end = std::min(raw.find('/'), raw.size());
  const std::string user(raw.substr(1, end - 1));
  if (user.empty()) return tr("~ : votre dossier personnel ($HOME)");
  if (user == "+") return tr("~+ : le dossier actuel ($PWD)");
  if (user == "-") return tr("~- : le dossier précédent ($OLDPWD)");
  return tr("~{0} : le dossier personnel de l'utilisateur {0}", {user});
}

// ---- parameters and arithmetic -------------------------------------------------------------

std::string special(std::string_view name, const std::string& written) {
  if (name == "?") return tr("{0} : le code de retour de la commande précédente (0 : réussite)", {written});
  if (name == "#") return tr("{0} : le nombre d'arguments du script (ou de la fonction)", {written});
  if (name == "$") return tr("{0} : le numéro de processus de ce shell", {written});
  if (name == "!") return tr("{0} : le numéro de processus de la dernière commande lancée en arrière-plan", {written});
  if (name == "@") return tr("{0} : tous les arguments du script, chacun comme un mot entre guillemets", {written});
  if (name == "*") return tr("{0} : tous les arguments du script, réunis en un texte", {written});
  if (name == "-") return tr("{0} : les lettres des réglages actifs du shell (set)", {written});
  // Ordinary names get here too, so a plain $HOME produces no sentence.
  return {};
}

// The part of an operand before its first unescaped "/" or ":", and what follows it (nothing when
// there is no separator).
std::pair<std::string, std::optional<std::string>> splitAt(std::string_view operand, char sep) {
  for (std::size_t i = 0; i < operand.size(); ++i) {
    // A backslash shields the next character: a\/b/c splits into a\/b and c, and the backslash
    // stays in the result.
    if (operand[i] == '\\') {
      ++i;
    } else if (operand[i] == sep) {
      return {std::string(operand.substr(0, i)), std::string(operand.substr(i + 1))};
    }
  }
  return {std::string(operand), std::nullopt};
}

// Works from spans of the source: for ${f%.jpg} the name is f, the operator is %, and the operand
// is what lies between the end of op and the end of inner, here .jpg. An operator with no branch
// below gives an empty string, which parts drops.
std::string parameter(const Tree& t, const WordPart& p) {
  const std::string written = shown(t.at(p.span));
  const std::string name(t.at(p.name));
  const std::string_view op = t.at(p.op);
  if (op.empty()) return special(name, written);
  // An operator at the very start of the inner text stands before the name. This tells the length
  // in ${#x} from the removal of a beginning in ${x#a}.
  const bool prefix = p.op.begin == p.inner.begin;
  if (prefix) {
    // What follows the name: [@] in ${#a[@]}, * in ${!pre*}, nothing in ${#x}.
    const std::string_view after = t.at(Span{p.name.end, p.inner.end});
    if (op == "#")
      return after == "[@]" || after == "[*]" ? tr("{0} : le nombre d'éléments du tableau {1}", {written, name})
                                              : tr("{0} : le nombre de caractères de {1}", {written, name});
    if (after == "*" || after == "@") return tr("{0} : les noms des variables qui commencent par {1}", {written, name});
    return tr("{0} : la valeur de la variable dont le nom est dans {1}", {written, name});
  }
  const std::string operand(t.at(Span{p.op.end, p.inner.end}));
  const std::string what = shown(operand);
  if (op == "%")
    return tr("{0} : la valeur de {1} sans la fin {2} (la plus courte qui correspond)", {written, name, what});
  if (op == "%%")
    return tr("{0} : la valeur de {1} sans la fin {2} (la plus longue qui correspond)", {written, name, what});
  if (op == "#")
    return tr("{0} : la valeur de {1} sans le début {2} (le plus court qui correspond)", {written, name, what});
  if (op == "##")
    return tr("{0} : la valeur de {1} sans le début {2} (le plus long qui correspond)", {written, name, what});
  // The operand may be empty, as in ${x:-}, which would leave a hole in the sentence.
  const std::string orElse = operand.empty() ? tr("rien") : what;
  if (op == ":-") return tr("{0} : la valeur de {1}, ou {2} si elle est vide ou non définie", {written, name, orElse});
  if (op == "-") return tr("{0} : la valeur de {1}, ou {2} si elle n'est pas définie", {written, name, orElse});
  if (op == ":=" || op == "=")
    return tr("{0} : la valeur de {1} ; si elle est vide ou non définie, {1} reçoit d'abord {2}",
              {written, name, orElse});
  if (op == ":+" || op == "+") return tr("{0} : {2} si {1} n'est pas vide, sinon rien", {written, name, orElse});
  if (op == ":?" || op == "?")
    return operand.empty()
               ? tr("{0} : la valeur de {1} ; si elle est vide ou non définie, le script s'arrête sur une erreur",
                    {written, name})
               : tr("{0} : la valeur de {1} ; si elle est vide ou non définie, le script s'arrête avec le message {2}",
                    {written, name, what});
  if (op == "/" || op == "//" || op == "/#" || op == "/%") {
    auto [from, to] = splitAt(operand, '/');
    const std::string f = shown(from);
    // A missing replacement and an empty one both delete the match: ${x/a} leaves to unset,
    // ${x/a/} makes it an empty string.
    if (!to || to->empty()) {
      if (op == "//") return tr("{0} : la valeur de {1} sans aucun {2}", {written, name, f});
      if (op == "/#") return tr("{0} : la valeur de {1} sans {2} au début", {written, name, f});
      if (op == "/%") return tr("{0} : la valeur de {1} sans {2} à la fin", {written, name, f});
      return tr("{0} : la valeur de {1} sans le premier {2}", {written, name, f});
    }
    const std::string r = shown(*to);
    if (op == "//") return tr("{0} : la valeur de {1} où chaque {2} est remplacé par {3}", {written, name, f, r});
    if (op == "/#") return tr("{0} : la valeur de {1} où {2} au début est remplacé par {3}", {written, name, f, r});
    if (op == "/%") return tr("{0} : la valeur de {1} où {2} à la fin est remplacé par {3}", {written, name, f, r});
    return tr("{0} : la valeur de {1} où le premier {2} est remplacé par {3}", {written, name, f, r});
  }
  if (op == ":") {
    // ${x:2:3} has the operand 2:3, split into offset 2 and length 3. ${x:2} leaves length unset,
    // and the value then runs to its end.
    auto [offset, length] = splitAt(operand, ':');
    if (length)
      return tr("{0} : {3} caractères de {1} à partir du n° {2} (en comptant depuis 0)",
                {written, name, shown(offset), shown(*length)});
    return tr("{0} : la valeur de {1} à partir du caractère n° {2} (en comptant depuis 0)",
              {written, name, shown(offset)});
  }
  if (op == "^^") return tr("{0} : la valeur de {1} en majuscules", {written, name});
  if (op == "^") return tr("{0} : la valeur de {1}, sa première lettre en majuscule", {written, name});
  if (op == ",,") return tr("{0} : la valeur de {1} en minuscules", {written, name});
  if (op == ",") return tr("{0} : la valeur de {1}, sa première lettre en minuscule", {written, name});
  if (op == "@") {
    if (operand == "Q")
      return tr("{0} : la valeur de {1} entre guillemets, prête à être relue par le shell", {written, name});
    if (operand == "U") return tr("{0} : la valeur de {1} en majuscules", {written, name});
    if (operand == "L") return tr("{0} : la valeur de {1} en minuscules", {written, name});
    if (operand == "E") return tr("{0} : la valeur de {1}, ses séquences \\n, \\t… remplacées", {written, name});
  }
  return {};
}

// Appends sentences in source order, an outer expansion before those nested in it: ${x:-$?} gives
// the default value first, then $?, unless the outer part is flagged unread. Double-quoted and
// localized sections add no sentence of their own but are searched.
void parts(const Tree& t, const std::vector<WordPart>& list, std::vector<std::string>& out) {
  for (const auto& p : list) {
    switch (p.kind) {
      case PartKind::parameter: {
        if (std::string s = parameter(t, p); !s.empty()) out.push_back(std::move(s));
        if (!p.unread) parts(t, p.parts, out);
        break;
      }
      case PartKind::arithmetic: {
        std::string expr = trimmed(t.at(p.inner));
        out.push_back(tr("{0} : le résultat du calcul {1}, en nombres entiers", {shown(t.at(p.span)), shown(expr)}));
        break;
      }
      case PartKind::doubleQuoted:
      case PartKind::localized:
        parts(t, p.parts, out);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// Each flag opens one reader, and the order of the output is fixed whatever the order in the word:
// tilde, braces, parts, then wildcards. *{a,b} therefore gets its brace sentence first.
std::vector<std::string> describe(const Tree& tree, const Word& w) {
  std::vector<std::string> out;
  if (!w.has(word::tilde | word::brace | word::glob | word::expands)) return out;
  const std::string_view raw = tree.at(w.span);
  // ~/ is read as the home folder by every newcomer's guide; the other forms are said.
  if (w.has(word::tilde) && !raw.empty() && raw[0] == '~' && !text::startsWith(raw, "~/")) out.push_back(tilde(raw));
  if (w.has(word::brace))
    if (std::string s = braces(raw); !s.empty()) out.push_back(std::move(s));
  if (w.has(word::expands)) parts(tree, w.parts, out);
  // An assignment or a calculation (a[1]=v, j=i*2) is rarely meant as a file name pattern.
  if (w.has(word::glob) && !w.has(word::assignment) && raw.find('=') == std::string_view::npos)
    out.push_back(wildcards(raw));
  return out;
}

}  // namespace quillo::wordParts
