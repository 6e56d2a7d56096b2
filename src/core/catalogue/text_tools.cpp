// The text and file tools people pipe together: jq (its filter said in words), bc and expr,
// base64, numfmt, tac, rev, cmp, comm, join, fold, fmt, od, xxd, hexdump, strings, iconv,
// dos2unix, seq, shuf and split; truncate, shred, mktemp, mkfifo and install. A few options and
// names are added to the records already there (awk as gawk and mawk, diff).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// These three strings are passed as the first argument of c() for the records appended at the end.
// The egrep and fgrep records don't use them: they are copies of grep's record and keep what that
// one holds.
constexpr const char* kText = "Texte";
constexpr const char* kFiles = "Fichiers et dossiers";
constexpr const char* kShell = "Scripts et shell";

// ---- jq ---------------------------------------------------------------------------------------

// jq's options: flags, text, and how many words follow (--arg NAME VALUE takes two).
struct JqOption {
  // The spellings of one option, separated by single spaces, as in "-r --raw-output". jqOption
  // splits this string to look a word up, and jqOptionRecords hands it whole to o(), so both uses
  // depend on the same format.
  std::string_view flags;
  // French source text. readJq passes it through tr() when it builds a span, while jqOptionRecords
  // gives it to o() as it stands.
  std::string_view desc;
  // Words that must follow the option: 0, 1 or 2 in the table. readJq uses it to know how far to
  // jump, so a wrong number here would make it take the filter for a value, or a value for the
  // filter.
  int values;
  // Example of the value, read only when values is above 0; flags without a value leave it empty.
  std::string_view placeholder;
  // When false, jqOptionRecords marks the option as hidden. readJq ignores this field and explains
  // hidden options like the others.
  bool shown;
};

// The one table behind both uses of jq's options: readJq finds words in it through jqOption, and
// jqOptionRecords turns it into catalogue records. An option added here is therefore known to both
// at once.
const std::vector<JqOption>& jqOptions() {
  // Built on the first call and never changed afterwards, so the pointers that jqOption returns
  // into it stay valid for as long as the program runs normally.
  static const std::vector<JqOption> options = {
      {"-r --raw-output", "Texte brut, sans guillemets", 0, "", true},
      {"-c --compact-output", "Un résultat par ligne, sans mise en page", 0, "", true},
      {"-s --slurp", "Lit toutes les entrées en une seule liste", 0, "", true},
      {"-e --exit-status", "Code de retour selon le dernier résultat (false ou null : erreur)", 0, "", false},
      {"-n --null-input", "Sans lire d'entrée : le filtre fabrique le résultat", 0, "", false},
      {"-R --raw-input", "Lit des lignes de texte, pas du JSON", 0, "", false},
      {"-j --join-output", "Texte brut, sans retour à la ligne entre les résultats", 0, "", false},
      {"-S --sort-keys", "Trie les clés des objets", 0, "", false},
      {"-a --ascii-output", "Seulement des caractères ASCII", 0, "", false},
      {"-C --color-output", "En couleurs, même dans un tube", 0, "", false},
      {"-M --monochrome-output", "Sans couleurs", 0, "", false},
      {"--tab", "Indente avec des tabulations", 0, "", false},
      {"--indent", "Largeur de l'indentation", 1, "4", false},
      {"-f --from-file", "Lit le filtre dans ce fichier", 1, "filtre.jq", false},
      {"--arg", "Variable du filtre, en texte", 2, "nom valeur", true},
      {"--argjson", "Variable du filtre, en JSON", 2, "nom 42", false},
      {"--slurpfile", "Variable du filtre : le JSON de ce fichier", 2, "nom fichier.json", false},
      {"--rawfile", "Variable du filtre : le texte de ce fichier", 2, "nom fichier.txt", false},
      {"--args", "Les valeurs après le filtre vont dans $ARGS, ce ne sont pas des fichiers", 0, "", false},
      {"--jsonargs", "Les valeurs après le filtre vont dans $ARGS, en JSON", 0, "", false},
      {"--stream", "Lit le JSON morceau par morceau", 0, "", false},
      {"--seq", "Sépare les résultats au format application/json-seq", 0, "", false},
      {"--raw-output0", "Texte brut, un caractère nul après chaque résultat", 0, "", false},
      {"-L", "Dossier des modules", 1, "~/.jq", false},
      {"-h --help", "Affiche l'aide de la commande", 0, "", false},
      {"-V --version", "Affiche la version", 0, "", false},
  };
  return options;
}

// Looks for a word that equals one whole spelling: "-r" and "--raw-output" lead to the same entry,
// while "-rc" or "--indent=4" match nothing. The caller has to cut off "=value" or take a run of
// letters apart before asking.
const JqOption* jqOption(std::string_view flag) {
  // The loop must go by reference: the address returned is that of the table's own entry, and a
  // copy would be gone on return.
  for (const auto& opt : jqOptions())
    for (const auto& f : text::split(opt.flags, ' '))
      if (f == flag) return &opt;
  // A null result is an ordinary answer, which readJq uses to move on to reading the word as a run
  // of letters.
  return nullptr;
}

// The filter cut at its top-level "|", outside strings and brackets; nothing when unbalanced.
std::optional<std::vector<std::string>> jqStages(const std::string& filter) {
  // Starts with one empty stage so that stages.back() exists from the first character. An empty
  // filter thus gives one empty stage, not an empty list.
  std::vector<std::string> stages(1);
  // One counter serves round, square and curly brackets, because the only question is whether a
  // "|" lies inside any of them. In ".a | map(.b | .c)" the second bar is met at depth 1, so the
  // result is ".a" and "map(.b | .c)".
  int depth = 0;
  // Inside a string, brackets and bars are plain text: split("|") stays one stage, and "(" in
  // quotes does not change the depth.
  bool quoted = false;
  for (std::size_t k = 0; k < filter.size(); ++k) {
    const char ch = filter[k];
    if (quoted) {
      // A backslash and the character after it are copied together, so that an escaped quote does
      // not end the string. With "a\"|b" the quote after the backslash is skipped over and the bar
      // is still inside the string.
      if (ch == '\\' && k + 1 < filter.size()) {
        stages.back() += ch;
        stages.back() += filter[++k];
        continue;
      }
      // The closing quote is not dropped: control falls to the append at the end of the loop, as
      // it does for the opening quote and for brackets.
      if (ch == '"') quoted = false;
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == '(' || ch == '[' || ch == '{') {
      ++depth;
    } else if (ch == ')' || ch == ']' || ch == '}') {
      // Stopping at once matters: a text such as ")(" comes back to depth 0 at its end, and the
      // check after the loop would accept it.
      if (--depth < 0) return std::nullopt;
    } else if (ch == '|' && depth == 0) {
      // The bar separates stages and belongs to neither, hence the jump over the append below. An
      // update such as ".a |= 1" is cut here too, into ".a" and "= 1"; jqStage has no words for
      // the second, so the filter gets no description.
      stages.emplace_back();
      continue;
    }
    stages.back() += ch;
  }
  // A bracket or a string still open at the end means that the cuts can't be relied on, so no
  // stages are given at all.
  if (depth != 0 || quoted) return std::nullopt;
  for (auto& s : stages) {
    // Blanks around the bars are removed because jqStage compares whole strings: "keys " would not
    // equal "keys".
    const std::size_t first = s.find_first_not_of(" \t\n");
    const std::size_t last = s.find_last_not_of(" \t\n");
    // For " .a " the first and last positions are 1 and 2, which gives a length of 2. A blank
    // stage has no such positions and becomes an empty string; it stays in the list, so that ". |
    // | keys" still has three stages and is refused by jqStage.
    s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
  }
  return stages;
}

// A path such as .items[].name or .[0]: its steps in order, or nothing.
std::optional<std::vector<std::string>> jqPath(const std::string& stage) {
  // Matches one step at the start of the text: .name (group 1), ["name"] (group 2), [] without a
  // group, [number] (group 3), or a lone "?". The raw string needs its own delimiter because the
  // pattern contains a closing parenthesis followed by a quote, which would otherwise end it.
  static const Pattern step(R"re(^(?:\.([A-Za-z_][A-Za-z0-9_]*)|\.?\["([^"]*)"\]|\.?\[\]|\.?\[(-?\d+)\]|\?))re");
  // Without a leading dot, "[0]" builds a list in jq and is not a path. The lone dot has its own
  // wording in jqStage, which looks there before it calls this function.
  if (stage.empty() || stage[0] != '.' || stage == ".") return std::nullopt;
  // For ".items[].name" the loop below matches ".items", then "[]", then ".name", and fills this
  // with the field items, each element, and the field name.
  std::vector<std::string> steps;
  std::size_t at = 0;
  while (at < stage.size()) {
    // The pattern is anchored, so it is run on what remains after the steps already read, not on
    // the whole stage.
    auto m = step.exec(std::string_view(stage).substr(at));
    // One unreadable piece refuses the whole path: ".a + 1" reads ".a", stops at " + 1" and gives
    // nothing, instead of a description that leaves the sum out. An empty match is refused as
    // well, since the position would not move and the loop would not end.
    if (!m || (*m)[0].empty()) return std::nullopt;
    const std::string& whole = (*m)[0];
    // A group with text in it tells which form was matched, so the groups are tried in turn and
    // the forms without a group come last.
    if (!(*m)[1].empty()) {
      steps.push_back(tr("le champ {0}", {(*m)[1]}));
    } else if (!(*m)[2].empty()) {
      steps.push_back(tr("le champ {0}", {(*m)[2]}));
    } else if (!(*m)[3].empty()) {
      const std::string& n = (*m)[3];
      // The number is compared as text and is never converted, so a very long index can't
      // overflow. ".[0]" and ".[-1]" get their own words; ".[2]" is given with its number.
      if (n == "0")
        steps.push_back(tr("le premier élément"));
      else if (n == "-1")
        steps.push_back(tr("le dernier élément"));
      else
        steps.push_back(tr("l'élément {0} (en comptant depuis 0)", {n}));
    } else if (whole != "?") {
      // Reached for "[]" and ".[]". A "?" adds no step because in jq it only silences errors:
      // ".name?" is described just like ".name".
      steps.push_back(tr("chaque élément"));
    }
    // Moves past what was matched; the loop ends when the stage is used up exactly, and only then
    // is the path accepted.
    at += whole.size();
  }
  return steps;
}

// What one stage of a filter does, or nothing.
std::optional<std::string> jqStage(const std::string& stage) {
  // Stages that are a single word, compared with the whole stage. The entries "." and ".." have to
  // be here, since jqPath accepts neither. The texts are the French sources, translated by tr()
  // when one is found.
  static const std::vector<std::pair<std::string_view, std::string_view>> words = {
      {".", "tout le document"},
      {"..", "chaque valeur, à toutes les profondeurs"},
      {"keys", "la liste des clés"},
      {"keys_unsorted", "la liste des clés, dans leur ordre"},
      {"length", "la longueur (éléments, clés ou caractères)"},
      {"sort", "trie"},
      {"unique", "trie et retire les doublons"},
      {"reverse", "dans l'ordre inverse"},
      {"add", "additionne, ou met bout à bout"},
      {"min", "le plus petit"},
      {"max", "le plus grand"},
      {"first", "le premier"},
      {"last", "le dernier"},
      {"flatten", "aplatit les listes imbriquées"},
      {"to_entries", "en paires clé-valeur"},
      {"from_entries", "des paires clé-valeur en objet"},
      {"type", "le type de la valeur"},
      {"tostring", "en texte"},
      {"tonumber", "en nombre"},
      {"tojson", "en texte JSON"},
      {"fromjson", "lit le texte comme du JSON"},
      {"ascii_downcase", "en minuscules"},
      {"ascii_upcase", "en majuscules"},
      {"values", "sans les valeurs null"},
      {"empty", "aucun résultat"},
      {"not", "le contraire"},
      {"env", "les variables d'environnement"},
      {"$ENV", "les variables d'environnement"},
      {"input", "l'entrée suivante"},
      {"inputs", "toutes les entrées suivantes"},
      {"paths", "le chemin de chaque valeur"},
      {"@csv", "en ligne CSV"},
      {"@tsv", "en ligne séparée par des tabulations"},
      {"@sh", "protégé pour le shell"},
      {"@json", "en texte JSON"},
      {"@text", "en texte"},
      {"@html", "protégé pour le HTML"},
      {"@uri", "encodé pour une adresse web"},
      {"@base64", "encode en base64"},
      {"@base64d", "décode le base64"},
      {"now", "l'heure actuelle (secondes depuis 1970)"},
      {"todate", "en date lisible"},
      {"input_filename", "le nom du fichier lu"},
  };
  // Functions with arguments, found by the name before the first parenthesis. The arguments are
  // not looked at: "map(.a)" and "map(.b + 1)" get the same words.
  static const std::vector<std::pair<std::string_view, std::string_view>> calls = {
      {"select", "garde ceux qui vérifient la condition"},
      {"map", "transforme chaque élément"},
      {"map_values", "transforme chaque valeur"},
      {"sort_by", "trie selon cette valeur"},
      {"group_by", "regroupe selon cette valeur"},
      {"unique_by", "un seul par valeur"},
      {"min_by", "le plus petit selon cette valeur"},
      {"max_by", "le plus grand selon cette valeur"},
      {"with_entries", "change chaque paire clé-valeur"},
      {"has", "vrai si la clé existe"},
      {"del", "retire ces champs"},
      {"contains", "vrai s'il contient cela"},
      {"startswith", "vrai si le texte commence ainsi"},
      {"endswith", "vrai si le texte finit ainsi"},
      {"test", "vrai si le texte correspond"},
      {"split", "coupe le texte"},
      {"join", "assemble les textes"},
      {"sub", "remplace la première fois"},
      {"gsub", "remplace partout"},
      {"ltrimstr", "retire ce début"},
      {"rtrimstr", "retire cette fin"},
      {"limit", "seulement les premiers résultats"},
      {"range", "une suite de nombres"},
      {"any", "vrai si l'un d'eux est vrai"},
      {"all", "vrai si tous sont vrais"},
      {"walk", "transforme chaque valeur, à toutes les profondeurs"},
      {"getpath", "la valeur à ce chemin"},
      {"error", "s'arrête avec cette erreur"},
      {"capture", "les morceaux du texte qui correspondent"},
      {"match", "ce qui correspond dans le texte"},
      {"strftime", "la date dans ce format"},
  };
  // The forms are tried from the most exact to the loosest: a known word, a path, a call, then a
  // list or an object. The first that fits gives the text.
  for (const auto& [word, desc] : words)
    if (stage == word) return tr(std::string(desc));
  // The steps of a path are joined with the same ", puis " that describeJq puts between stages, so
  // ".a | .b" and ".a.b" read alike.
  if (auto steps = jqPath(stage)) return text::join(*steps, tr(", puis "));
  const std::size_t open = stage.find('(');
  // The search for "(" comes first in the test: when it succeeds the stage is not empty, which
  // back() requires.
  if (open != std::string::npos && stage.back() == ')') {
    // All the text before the parenthesis has to equal a table entry. For "1 + length(.a)" the
    // name would be "1 + length", which is not one, so the stage is not taken for a simple call.
    const std::string name = stage.substr(0, open);
    for (const auto& [word, desc] : calls)
      if (name == word) return tr(std::string(desc));
  }
  // Matching ends are not enough: "[.a] + [.b]" also starts and ends with square brackets. Its
  // inside, ".a] + [.b", closes a bracket that was never opened, so jqStages refuses it and the
  // stage is not called a list. The size test keeps a lone "[" from counting and the length from
  // going below zero.
  if (stage.size() > 1 && stage.front() == '[' && stage.back() == ']' && jqStages(stage.substr(1, stage.size() - 2)))
    return tr("rassemble les résultats dans une liste");
  // What the object holds is not said: "{name, id}" and "{}" get the same words.
  if (stage.size() > 1 && stage.front() == '{' && stage.back() == '}') return tr("fabrique un objet");
  return std::nullopt;
}

// A filter said stage by stage, when every stage is one that can be said in a few words.
std::optional<std::string> describeJq(const std::string& filter) {
  // This is the describer given to jq's filter argument, and readJq calls it as well, so a filter
  // is worded the same way in both places. As an example, ".[] | .name" becomes "chaque élément,
  // puis le champ name".
  auto stages = jqStages(filter);
  if (!stages || stages->empty()) return std::nullopt;
  // A lone "." is the usual way to have JSON laid out for reading, so it gets fuller words than
  // the same dot inside a chain, where jqStage says only "tout le document".
  if (stages->size() == 1 && stages->front() == ".") return tr("tout le document, présenté lisiblement");
  std::vector<std::string> parts;
  // The stages are described in the order in which jq runs them, from left to right, and that
  // order is kept in the sentence.
  for (const auto& stage : *stages) {
    auto part = jqStage(stage);
    // All or nothing: a sentence with a stage left out would describe a different filter. An empty
    // filter ends here too, with its single empty stage.
    if (!part) return std::nullopt;
    parts.push_back(*part);
  }
  return text::join(parts, tr(", puis "));
}

// Covers count words starting at index first, in the list of words given to readJq. Spans are
// added there as the words are read, so they come out in the order of the command line.
WordSpan span(std::size_t first, std::size_t count, std::string desc, bool unknown = false) {
  WordSpan out;
  out.first = first;
  out.count = count;
  out.desc = std::move(desc);
  out.unknown = unknown;
  return out;
}

// jq's words: options anywhere (--arg NAME VALUE takes two words), the filter first, then the
// files (or, after --args, values for the filter).
WordsReading readJq(const std::vector<Word>& words) {
  // One pass from left to right, in which each word is judged by what came before it. The four
  // flags below are the whole memory of the pass, and none of them goes back to false once set.
  WordsReading out;
  // Set by the first plain word. Later plain words are then files or values, whatever they look
  // like.
  bool filterSeen = false;
  // Set by -f: the filter is then in a file, so the plain words that follow skip the filter case
  // and are read as files or values.
  bool filterFromFile = false;
  // Set by --args or --jsonargs. It applies to the plain words that follow; options after it are
  // still read as options.
  bool valuesNotFiles = false;
  // Set by "--". From then on a word with a leading dash is handled like any other plain word, so
  // it can be the filter or a file name.
  bool onlyArgs = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string v(words[i].value);
    // The length test leaves a lone "-" out: it is the usual name for standard input, not an
    // option.
    const bool dashed = !onlyArgs && v.size() > 1 && v[0] == '-';
    // Only the first "--" ends the options. After it dashed is false, so a second one is read as a
    // plain word.
    if (dashed && v == "--") {
      out.spans.push_back(span(i, 1, tr("Fin des options : la suite est prise telle quelle")));
      onlyArgs = true;
      continue;
    }
    if (dashed) {
      std::string flag = v;
      std::optional<std::string> glued;
      // Only long options are cut at "=": "--indent=4" gives the flag "--indent" and the glued
      // value "4". A word with a single dash is looked up whole.
      if (const std::size_t eq = v.find('='); text::startsWith(v, "--") && eq != std::string::npos) {
        flag = v.substr(0, eq);
        glued = v.substr(eq + 1);
      }
      // The whole word is tried before it is taken apart into letters, so "-L" or "--arg" is found
      // here and only words absent from the table reach the run below.
      if (const JqOption* opt = jqOption(flag)) {
        // The flag is compared in both spellings because it holds what was typed, not the table
        // entry.
        if (flag == "-f" || flag == "--from-file") filterFromFile = true;
        if (flag == "--args" || flag == "--jsonargs") valuesNotFiles = true;
        const std::size_t needed = static_cast<std::size_t>(opt->values) - (glued ? 1 : 0);
        // The last word needed is at index i + needed, which has to exist. With the two words
        // "--arg n", i is 0 and needed is 2, so index 2 is past the end and a value is missing.
        if (needed > 0 && i + needed >= words.size()) {
          // The span takes in everything that is left, such as the name typed without its value,
          // so that these words are not read as a filter. Nothing remains to read after it, hence
          // the break.
          out.spans.push_back(span(i, words.size() - i, tr(std::string(opt->desc))));
          out.notices.push_back(warn(tr("Il manque une valeur après {0}.", {v})));
          break;
        }
        std::string desc = tr(std::string(opt->desc));
        // Options with two values start with the name of a variable, shown with the "$" it has
        // inside the filter: "--arg user bob" ends with ": $user". The next word is known to exist
        // thanks to the check above.
        if (opt->values == 2) desc += tr(" : ") + "$" + std::string(glued ? *glued : std::string(words[i + 1].value));
        // The option and its values form one span: "--arg user bob" covers 3 words.
        out.spans.push_back(span(i, needed + 1, desc));
        i += needed;
        continue;
      }
      // -rc: a run of one-letter options without a value.
      bool run = !text::startsWith(v, "--");
      // Filled letter by letter and used only if the whole run is understood; otherwise what was
      // gathered is dropped.
      std::vector<std::string> descs;
      // Starts at 1 to skip the dash. "-rc" gives the texts of -r and -c in one span.
      for (std::size_t k = 1; run && k < v.size(); ++k) {
        const JqOption* opt = jqOption(std::string("-") + v[k]);
        // A letter that is unknown or takes a value ends the run, and the whole word is marked as
        // unknown: in "-rf" the "f" needs a file name. The pointer is tested first because the
        // lookup can return null.
        run = opt && opt->values == 0;
        if (run) descs.push_back(tr(std::string(opt->desc)));
      }
      if (run)
        out.spans.push_back(span(i, 1, text::join(descs, tr(" ; "))));
      else
        out.spans.push_back(span(i, 1, "Option absente de la base", true));
      continue;
    }
    // With ". data.json" the first word goes in here and the second falls through to the files.
    if (!filterSeen && !filterFromFile) {
      filterSeen = true;
      std::string desc = tr("Filtre");
      // When the filter can't be put into words, the span still says that this is the filter,
      // without an explanation.
      if (auto said = describeJq(v)) desc += tr(" : ") + *said;
      out.spans.push_back(span(i, 1, desc));
      continue;
    }
    // Comes after the filter test on purpose: in "--args . a b" the dot is still the filter, and
    // only a and b are values.
    if (valuesNotFiles) {
      out.spans.push_back(span(i, 1, tr("Valeur pour le filtre ($ARGS)")));
      continue;
    }
    // Whatever is left is an input file. The lone "-" arrives here because it was not counted as
    // an option.
    out.spans.push_back(
        span(i, 1, v == "-" ? tr("Fichier JSON à lire : l'entrée standard") : tr("Fichier JSON à lire")));
  }
  return out;
}

// Turns the table into the records given to c() for jq, in table order. How many values an option
// takes is not passed on: only readJq tells one from two.
std::vector<OptionRecord> jqOptionRecords() {
  std::vector<OptionRecord> out;
  for (const auto& opt : jqOptions()) {
    // Help and version get no record from this table, though readJq still explains them. The test
    // is on the full flags string, so changing the spellings in the table means changing them here
    // too.
    if (opt.flags == "-h --help" || opt.flags == "-V --version") continue;
    // The cast gives both branches of the conditional the same type, OptionExtra.
    OptionExtra extra = opt.shown ? OptionExtra{} : OptionExtra(hidden);
    // Options with two values get a single placeholder with both in it, such as "nom valeur" for
    // --arg.
    if (opt.values > 0) extra = val("valeur", opt.placeholder) + extra;
    out.push_back(o(opt.flags, opt.desc, extra));
  }
  return out;
}

// ---- describers and rules ----------------------------------------------------------------------

// truncate -s: 0 empties, +N grows, -N shrinks, N sets the size.
std::optional<std::string> truncateSize(const std::string& value) {
  // Has to come before the general case, which would describe 0 as an exact size instead of saying
  // that the file is emptied. Only the bare text "0" counts: "+0" goes on and is read as a size
  // with a sign.
  if (value == "0") return std::string("vide le fichier");
  // Indexing comes after the test for an empty value, which is treated as having no sign.
  const char sign = value.empty() ? '\0' : value[0];
  // The trailing underscore is needed because "signed" is a C++ keyword.
  const bool signed_ = sign == '+' || sign == '-' || sign == '<' || sign == '>' || sign == '/' || sign == '%';
  // The sign is removed before the size is read: "+10M" passes "10M" on, and the sign then picks
  // the sentence. A size that can't be read gives no description.
  auto amount = values::size(signed_ ? value.substr(1) : value);
  if (!amount) return std::nullopt;
  switch (sign) {
    case '+':
      return tr("agrandit de {0}", {*amount});
    case '-':
      return tr("raccourcit de {0}", {*amount});
    case '<':
      return tr("au plus {0}", {*amount});
    case '>':
      return tr("au moins {0}", {*amount});
    default:
      // A sign that reaches this branch is "/" or "%", which round the size to a multiple. Neither
      // has a sentence here, and calling the result an exact size would be false, so nothing is
      // said.
      if (signed_) return std::nullopt;
      return tr("exactement {0} (la fin est perdue si le fichier est plus grand)", {*amount});
  }
}

std::vector<Notice> truncateRule(const ParseContext& ctx) {
  // The size is what decides the warning. Without -s, as when only a reference file is given,
  // there is none.
  const auto& sizes = ctx.args("-s");
  if (sizes.empty()) return {};
  // If the option is given more than once, the last value is the one judged. The list is known not
  // to be empty at this point.
  const std::string& s = sizes.back();
  // Emptying the file gets its own, plainer sentence. Both warnings share the identifier
  // "file-truncate", so they count as the same kind of notice.
  if (s == "0") return {warn("file-truncate", "Le contenu du fichier est effacé : il ne reste qu'un fichier vide.")};
  // "+" grows the file and ">" sets a minimum, so neither can cut anything off. A value such as
  // "10M" or "-10M" can, and goes on to the warning.
  if (!s.empty() && (s[0] == '+' || s[0] == '>')) return {};
  return {warn("file-truncate", "Ce qui dépasse la taille donnée est effacé du fichier.")};
}

std::vector<Notice> shredRule(const ParseContext& ctx) {
  // Using shred always brings a warning, since overwriting is what it does. The -u option changes
  // only the sentence, which then also says that the file is removed; the identifier stays the
  // same.
  if (ctx.has("-u")) return {warn("permanent-delete", "Le contenu est écrasé puis le fichier supprimé : rien ne pourra être récupéré.")};
  return {warn("permanent-delete", "Le contenu est écrasé : rien ne pourra être récupéré.")};
}

// split -b, head-style sizes.
std::optional<std::string> sizeOf(const std::string& value) { return values::size(value); }

// Passes the value to describeMode under a signature that describe() is given for the -m options
// of mkfifo and install.
std::optional<std::string> describeModeValue(const std::string& value) { return describeMode(value); }

// numfmt --to and --from.
Choices units() {
  // Shared by numfmt's --to and --from, each of which calls it for a list of its own. The unit
  // changes the result: 1048576 is 1.0M in iec and about 1.05 million in si.
  return {{"si", "puissances de 1000 (1K = 1000)"},
          {"iec", "puissances de 1024 (1K = 1024)"},
          {"iec-i", "puissances de 1024, écrites Ki, Mi…"},
          {"auto", "selon le suffixe écrit"},
          {"none", "sans unité"}};
}

// The usual file argument: it can be repeated, and "-" stands for standard input. Commands that
// must be given a file, such as dos2unix or truncate, don't use it and write their argument with
// must instead.
ArgRecord files(std::string_view label = "Fichiers", std::string_view example = "notes.txt", const RoleExtra& extra = {}) {
  return arg("files", label, example, many + dash("l'entrée standard") + extra);
}

}  // namespace

// Works in three stages: it completes records already in the list, copies grep's into two more,
// then appends the new commands. It has to run after the steps that add awk, tar, diff and grep; a
// record that is not there yet is passed over without any message, and its additions are lost.
void addTextTools(std::vector<CommandRecord>& out) {
  // The records already there: awk under its other names, diff's usual options.
  for (auto& r : out) {
    // The list only has its records changed in this loop, not its length, so the reference r stays
    // valid throughout.
    if (r.name == "awk") {
      // Each name is looked for before it is added, so an alias that awk's record already has does
      // not appear twice.
      for (const char* name : {"gawk", "mawk", "nawk"})
        if (std::find(r.aliases.begin(), r.aliases.end(), name) == r.aliases.end()) r.aliases.push_back(name);
      appendAll(r.options,
                o("-i --include", "Charge cette extension (inplace : modifie les fichiers sur place)",
                  val("extension", "inplace") + hidden),
                o("-e --source", "Programme (en plus de -f)", val("programme") + hidden),
                o("--version -V", "Affiche la version", hidden));
    } else if (r.name == "tar") {
      addMissing(r, o("-I --use-compress-program", "Compresse ou décompresse avec ce programme",
                      val("programme", "zstd") + hidden),
                 o("--zstd", "Compression zstd (.tar.zst)", hidden));
    } else if (r.name == "diff") {
      // All the options added here are hidden, so the visible ones of diff remain those that its
      // own record chose.
      appendAll(r.options, o("-N --new-file", "Un fichier absent compte comme vide", hidden),
                o("-a --text", "Lit tout comme du texte", hidden),
                o("--color", "En couleurs", val("quand", "auto", optional) + hidden),
                o("-U", "Affichage unifié, avec ce nombre de lignes autour", val("lignes", "3") + hidden),
                o("-B --ignore-blank-lines", "Ignore les lignes vides", hidden),
                o("-b --ignore-space-change", "Ignore les changements d'espaces", hidden),
                o("-x --exclude", "Ignore les fichiers de ce nom", val("motif", "*.o") + hidden),
                o("-s --report-identical-files", "Dit aussi quand les fichiers sont pareils", hidden),
                o("-c", "Affichage avec contexte (ancien format)", hidden),
                o("--suppress-common-lines", "Côte à côte, sans les lignes pareilles", hidden),
                o("-W --width", "Largeur de l'affichage côte à côte", val("colonnes", "160") + hidden));
    }
  }

  // egrep and fgrep: grep with -E or -F already given, same options.
  for (std::size_t k = 0, n = out.size(); k < n; ++k) {
    // Without a grep record, neither egrep nor fgrep is created.
    if (out[k].name != "grep") continue;
    // A copy, not a reference: the push_back calls below may move the vector's storage. It takes
    // over grep's options and arguments as they stand now, so later changes to grep's record don't
    // reach it.
    CommandRecord e = out[k];
    e.name = "egrep";
    e.summary = "Cherche des lignes avec une expression régulière étendue (comme grep -E).";
    // Otherwise grep's other names would lead to three records instead of one.
    e.aliases.clear();
    // Both commands point to grep's manual page.
    e.man = "grep";
    // Copied after the aliases and the manual page are set, so fgrep needs only its own name and
    // summary. It also has to come before e is moved from below.
    CommandRecord f = e;
    f.name = "fgrep";
    f.summary = "Cherche des lignes qui contiennent ce texte tel quel, sans motif (comme grep -F).";
    out.push_back(std::move(e));
    out.push_back(std::move(f));
    // One grep record is enough, and leaving here also means that nothing is read from the list
    // after it has grown.
    break;
  }

  // Each c() call gives the heading, name, summary, search words, options, arguments and extras of
  // one command. The jq entry is where the code above meets: options from jqOptionRecords,
  // describeJq for the filter, and readJq to read the words. Truncate and shred attach their
  // warning rules through check(), and sizes or modes get a describer on the option's value. The
  // attached mark is for values glued to the option, as in xxd -c8. For seq, the pattern
  // ^-[0-9.]+$ lets a negative number such as -5 be read as a number, not an option.
  appendAll(
      out,
      c(kText, "jq", "Lit, filtre et présente du JSON.", "json filtrer extraire présenter api", jqOptionRecords(),
        {arg("filter", "Filtre", ".",
             must + suggestions({{".", "tout, présenté lisiblement"}, {".[]", "chaque élément"}}) +
                 describe(describeJq)),
         arg("files", "Fichiers JSON", "data.json", many)},
        reader(readJq) + man("jq")),
      c(kShell, "bc", "Calculatrice : lit des calculs et affiche les résultats.",
        "calcul calculatrice nombres décimales",
        {o("-l --mathlib", "Avec les décimales (20 chiffres) et les fonctions de maths"),
         o("-q --quiet", "Sans le message d'accueil", hidden),
         o("-s --standard", "Seulement le bc de la norme POSIX", hidden),
         o("-w --warn", "Avertit de ce qui sort de la norme", hidden)},
        {files("Fichiers de calculs", "calcul.bc")}, man("bc")),
      c(kShell, "expr", "Calcule une expression (nombres entiers) ou compare du texte.", "calcul nombres texte script",
        {}, {arg("expression", "Expression", "5 + 3", must + many + noGlob)}, man("expr")),
      c(kText, "base64", "Encode en base64, ou décode avec -d.", "encoder décoder base64",
        {o("-d --decode", "Décode"), o("-w --wrap", "Longueur des lignes (0 = une seule ligne)", val("colonnes", "0")),
         o("-i --ignore-garbage", "Ignore les caractères étrangers au base64", hidden)},
        {files("Fichier", "image.png")}, man("base64")),
      c(kText, "base32", "Encode en base32, ou décode avec -d.", "encoder décoder base32",
        {o("-d --decode", "Décode"),
         o("-w --wrap", "Longueur des lignes (0 = une seule ligne)", val("colonnes", "0") + hidden)},
        {files("Fichier", "data.bin")}, man("base32")),
      c(kText, "numfmt", "Écrit des nombres avec une unité lisible (1K, 2.5M), ou l'inverse.",
        "nombres tailles unités lisible",
        {o("--to", "Unité à écrire", val("unité", "iec", choices(units()))),
         o("--from", "Unité à lire", val("unité", "iec", choices(units()))),
         o("--suffix", "Texte ajouté après le nombre", val("texte", "B") + hidden),
         o("--field", "Colonne à convertir", val("colonnes", "1") + hidden),
         o("-d --delimiter", "Séparateur des colonnes", val("séparateur", " ") + hidden),
         o("--header", "Laisse les premières lignes telles quelles", val("lignes", "1", optional) + hidden),
         o("--padding", "Largeur du résultat", val("largeur", "8") + hidden),
         o("--round", "Arrondi", val("méthode", "nearest") + hidden),
         o("--format", "Présentation (à la printf)", val("modèle", "%.1f") + hidden),
         o("--to-unit", "Taille de l'unité écrite", val("taille", "1024") + hidden),
         o("--from-unit", "Taille de l'unité lue", val("taille", "1024") + hidden),
         o("--invalid", "Que faire d'un nombre illisible", val("action", "ignore") + hidden),
         o("-z --zero-terminated", "Lignes terminées par un caractère nul", hidden)},
        {arg("numbers", "Nombres", "1048576", many + noGlob)}, man("numfmt")),
      c(kText, "tac", "Affiche les lignes en commençant par la dernière.", "inverser lignes fin",
        {o("-s --separator", "Séparateur à la place du retour à la ligne", val("séparateur") + hidden),
         o("-r --regex", "Le séparateur est une expression régulière", hidden),
         o("-b --before", "Le séparateur va avant chaque morceau", hidden)},
        {files()}, man("tac")),
      c(kText, "rev", "Écrit chaque ligne à l'envers, caractère par caractère.", "inverser caractères ligne", {},
        {files()}, man("rev")),
      c(kText, "cmp", "Compare deux fichiers octet par octet et dit où ils diffèrent.",
        "comparer fichiers binaires différence",
        {o("-s --silent --quiet", "N'affiche rien : le code de retour répond"),
         o("-l --verbose", "Liste chaque octet différent"),
         o("-b --print-bytes", "Affiche les octets différents", hidden),
         o("-n --bytes", "Compare au plus ce nombre d'octets", val("octets", "1024") + hidden),
         o("-i --ignore-initial", "Saute ce nombre d'octets au début", val("octets", "0") + hidden)},
        {arg("first", "Premier fichier", "a.bin", must + dash("l'entrée standard")),
         arg("second", "Second fichier", "b.bin")},
        man("cmp")),
      c(kText, "comm", "Compare deux listes triées : lignes propres à chacune et communes.",
        "comparer listes triées communes différentes",
        {o("-1", "Sans les lignes propres au premier fichier"), o("-2", "Sans les lignes propres au second fichier"),
         o("-3", "Sans les lignes communes"), o("--check-order", "Vérifie que les fichiers sont triés", hidden),
         o("--nocheck-order", "Ne vérifie pas l'ordre", hidden),
         o("--output-delimiter", "Séparateur des colonnes", val("séparateur") + hidden),
         o("--total", "Ajoute une ligne de totaux", hidden),
         o("-z --zero-terminated", "Lignes terminées par un caractère nul", hidden)},
        {arg("first", "Première liste triée", "a.txt", must + dash("l'entrée standard")),
         arg("second", "Seconde liste triée", "b.txt", must + dash("l'entrée standard"))},
        man("comm")),
      c(kText, "join", "Assemble les lignes de deux fichiers triés qui ont la même clé.",
        "joindre fusionner colonnes clé",
        {o("-t", "Séparateur des colonnes", val("séparateur", ",")),
         o("-1", "Colonne clé du premier fichier", val("colonne", "1")),
         o("-2", "Colonne clé du second fichier", val("colonne", "1")),
         o("-j", "Colonne clé des deux fichiers", val("colonne", "1") + hidden),
         o("-a", "Garde aussi les lignes sans partenaire de ce fichier", val("fichier", "1") + hidden),
         o("-v", "Seulement les lignes sans partenaire de ce fichier", val("fichier", "1") + hidden),
         o("-e", "Texte des colonnes vides", val("texte", "NULL") + hidden),
         o("-o", "Colonnes à afficher", val("colonnes", "1.1,2.2") + hidden),
         o("-i --ignore-case", "Ignore les majuscules", hidden),
         o("--header", "La première ligne est un titre", hidden),
         o("--nocheck-order", "Ne vérifie pas l'ordre", hidden)},
        {arg("first", "Premier fichier", "clients.txt", must + dash("l'entrée standard")),
         arg("second", "Second fichier", "commandes.txt", must + dash("l'entrée standard"))},
        man("join")),
      c(kText, "fold", "Coupe les lignes trop longues.", "couper lignes largeur",
        {o("-w --width", "Largeur", val("colonnes", "80")),
         o("-s --spaces", "Coupe aux espaces, pas au milieu des mots"), o("-b --bytes", "Compte en octets", hidden)},
        {files()}, number("-w") + man("fold")),
      c(kText, "fmt", "Remet en forme des paragraphes à une largeur donnée.", "paragraphes largeur mise en forme",
        {o("-w --width", "Largeur", val("colonnes", "72")),
         o("-u --uniform-spacing", "Un espace entre les mots, deux après une phrase", hidden),
         o("-s --split-only", "Coupe les lignes longues sans recoller les courtes", hidden),
         o("-p --prefix", "Seulement les lignes qui commencent ainsi", val("début", "#") + hidden),
         o("-t --tagged-paragraph", "La première ligne garde son retrait", hidden),
         o("-c --crown-margin", "Garde le retrait des deux premières lignes", hidden)},
        {files()}, number("-w") + man("fmt")),
      c(kText, "od", "Affiche le contenu d'un fichier en octal, en hexadécimal ou caractère par caractère.",
        "octets binaire hexadécimal afficher",
        {o("-c", "Caractère par caractère (\\n, \\t…)"), o("-x", "En hexadécimal, par deux octets"),
         o("-t --format", "Présentation (x1 : octets en hexadécimal, c : caractères)", val("présentation", "x1")),
         o("-A --address-radix", "Base des positions (n = sans positions)",
           val("base", "x",
               choices({{"d", "décimal"}, {"o", "octal"}, {"x", "hexadécimal"}, {"n", "sans positions"}}))),
         o("-N --read-bytes", "Lit au plus ce nombre d'octets", val("octets", "16") + hidden),
         o("-j --skip-bytes", "Saute ce nombre d'octets au début", val("octets", "0") + hidden),
         o("-v --output-duplicates", "Affiche aussi les lignes répétées", hidden),
         o("-w --width", "Octets par ligne", val("octets", "16", optional) + attached + hidden),
         o("-b", "Octets en octal", hidden), o("-d", "Nombres décimaux, par deux octets", hidden),
         o("-o", "En octal, par deux octets", hidden), o("-a", "Noms des caractères", hidden),
         o("-An", "Sans les positions", hidden)},
        {files("Fichiers", "data.bin")}, man("od")),
      c(kText, "xxd", "Affiche un fichier en hexadécimal, ou refait le fichier avec -r.",
        "hexadécimal binaire octets afficher",
        {o("-r -revert", "Refait le fichier à partir de l'hexadécimal"),
         o("-p -ps -plain", "Hexadécimal brut, sans positions ni texte"),
         o("-i -include", "En tableau pour un programme C"),
         // xxd also reads a value glued to its letter (-c8, -l64, -s0x100).
         o("-l -len", "Seulement ce nombre d'octets", val("octets", "64") + attached),
         o("-s -seek", "Commence à cette position", val("position", "0") + attached + hidden),
         o("-c -cols", "Octets par ligne", val("octets", "16") + attached + hidden),
         o("-g -groupsize", "Octets par groupe", val("octets", "2") + attached + hidden),
         o("-b -bits", "En binaire", hidden), o("-u", "Lettres hexadécimales en majuscules", hidden),
         o("-e", "Octets dans l'ordre petit-boutiste", hidden),
         o("-a -autoskip", "Une étoile pour les lignes de zéros", hidden), o("-d", "Positions en décimal", hidden),
         o("-C -capitalize", "Noms en majuscules (avec -i)", hidden),
         o("-o", "Ajoute ce décalage aux positions", val("décalage") + hidden),
         o("-R", "Couleurs", val("quand", "always") + hidden)},
        {arg("input", "Fichier à lire", "data.bin", dash("l'entrée standard")),
         arg("output", "Fichier à écrire", "data.hex")},
        exact + man("xxd")),
      c(kText, "hexdump", "Affiche le contenu d'un fichier en hexadécimal.", "hexadécimal binaire octets afficher",
        {o("-C --canonical", "Hexadécimal et texte côte à côte (le plus lisible)"),
         o("-n --length", "Seulement ce nombre d'octets", val("octets", "64")),
         o("-s --skip", "Saute ce nombre d'octets au début", val("octets", "0") + hidden),
         o("-c --one-byte-char", "Caractère par caractère", hidden),
         o("-x --two-bytes-hex", "En hexadécimal, par deux octets", hidden),
         o("-d --two-bytes-decimal", "En décimal, par deux octets", hidden),
         o("-o --two-bytes-octal", "En octal, par deux octets", hidden),
         o("-b --one-byte-octal", "Octets en octal", hidden),
         o("-v --no-squeezing", "Affiche aussi les lignes répétées", hidden),
         o("-e --format", "Présentation", val("modèle", "'16/1 \"%02x \" \"\\n\"'") + hidden),
         o("-f --format-file", "Présentation lue dans ce fichier", val("fichier") + hidden)},
        {files("Fichiers", "data.bin")}, aliases({"hd"}) + man("hexdump")),
      c(kText, "strings", "Affiche les morceaux de texte lisibles d'un fichier binaire.",
        "texte lisible binaire programme",
        {o("-n --bytes", "Longueur minimale d'un morceau", val("caractères", "8")),
         o("-a --all", "Cherche dans tout le fichier", hidden),
         o("-d --data", "Seulement les parties de données", hidden),
         o("-t --radix", "Affiche la position (d, o ou x)", val("base", "x") + hidden),
         o("-f --print-file-name", "Affiche le nom du fichier", hidden),
         o("-e --encoding", "Taille des caractères (s, S, b, l…)", val("taille", "l") + hidden),
         o("-w --include-all-whitespace", "Garde tous les espaces", hidden)},
        {files("Fichiers", "/usr/bin/ls")}, number("-n") + man("strings")),
      c(kText, "iconv", "Change l'encodage d'un texte (Latin-1, UTF-8…).", "encodage caractères accents utf-8 latin1",
        {o("-f --from-code", "Encodage de départ",
           val("encodage", "ISO-8859-1",
               suggestions({{"ISO-8859-1", "Latin-1"}, {"WINDOWS-1252", "Windows"}, {"UTF-8", "UTF-8"}}))),
         o("-t --to-code", "Encodage d'arrivée (//TRANSLIT : approche les caractères absents)",
           val("encodage", "UTF-8")),
         o("-o --output", "Fichier à écrire", val("fichier", "utf8.txt")),
         o("-c", "Laisse de côté les caractères impossibles"), o("-l --list", "Liste les encodages connus", hidden),
         o("-s --silent", "Sans les avertissements", hidden)},
        {files("Fichiers", "ancien.txt")}, man("iconv")),
      c(kText, "dos2unix", "Passe les fins de ligne Windows (CRLF) au format Linux, dans le fichier même.",
        "fins de ligne windows crlf convertir",
        {o("-n --newfile", "Écrit dans un autre fichier : le fichier d'origine puis le nouveau"),
         o("-k --keepdate", "Garde la date du fichier"), o("-q --quiet", "Sans messages", hidden),
         o("-o --oldfile", "Modifie le fichier même (par défaut)", hidden),
         o("-f --force", "Aussi les fichiers binaires", hidden),
         o("-i --info", "Compte les fins de ligne de chaque sorte, sans rien changer", hidden),
         o("-b --keep-bom", "Garde la marque d'ordre des octets", hidden),
         o("-r --remove-bom", "Retire la marque d'ordre des octets", hidden)},
        {arg("files", "Fichiers", "script.sh", must + many)}, man("dos2unix")),
      c(kText, "unix2dos", "Passe les fins de ligne Linux au format Windows (CRLF), dans le fichier même.",
        "fins de ligne windows crlf convertir",
        {o("-n --newfile", "Écrit dans un autre fichier : le fichier d'origine puis le nouveau"),
         o("-k --keepdate", "Garde la date du fichier"), o("-q --quiet", "Sans messages", hidden)},
        {arg("files", "Fichiers", "notes.txt", must + many)}, man("unix2dos")),
      c(kText, "seq", "Affiche une suite de nombres.", "suite nombres compter boucle",
        {o("-w --equal-width", "Même largeur pour tous (zéros devant)"),
         o("-s --separator", "Séparateur", val("séparateur", ",")),
         o("-f --format", "Présentation (à la printf)", val("modèle", "%03g") + hidden)},
        {arg("numbers", "Début, pas, fin (ou seulement la fin)", "10", must + many + noGlob)},
        positional(R"(^-[0-9.]+$)") + man("seq")),
      c(kText, "shuf", "Mélange des lignes au hasard, ou en tire quelques-unes.", "hasard mélanger tirer aléatoire",
        {o("-n --head-count", "Seulement ce nombre de lignes", val("lignes", "1")),
         o("-e --echo", "Mélange les valeurs données, pas des lignes de fichier"),
         o("-i --input-range", "Mélange les nombres de cet intervalle", val("intervalle", "1-100")),
         o("-r --repeat", "Tire avec remise", hidden), o("-o --output", "Fichier à écrire", val("fichier") + hidden),
         o("--random-source", "Source du hasard", val("fichier") + hidden),
         o("-z --zero-terminated", "Lignes terminées par un caractère nul", hidden)},
        {arg("files", "Fichier, ou valeurs avec -e", "noms.txt", many + labelWhen("-e", "Valeurs à mélanger"))},
        man("shuf")),
      c(kText, "split", "Coupe un fichier en plusieurs morceaux.", "couper morceaux découper gros fichier",
        {o("-b --bytes", "Taille de chaque morceau", val("taille", "100M", describe(sizeOf))),
         o("-l --lines", "Lignes par morceau", val("lignes", "1000")),
         o("-n --number", "Nombre de morceaux", val("nombre", "4")),
         o("-d", "Numérote les morceaux 00, 01… au lieu de aa, ab…"),
         o("--numeric-suffixes", "Numérote les morceaux, à partir de ce nombre", val("début", "0", optional) + hidden),
         o("-a --suffix-length", "Longueur du numéro", val("longueur", "3") + hidden),
         o("--additional-suffix", "Ajouté au nom de chaque morceau", val("suffixe", ".part") + hidden),
         o("-C --line-bytes", "Taille au plus, sans couper une ligne", val("taille", "10M", describe(sizeOf)) + hidden),
         o("--filter", "Commande qui reçoit chaque morceau", val("commande", "gzip > $FILE.gz") + hidden),
         o("--verbose", "Annonce chaque morceau", hidden)},
        {arg("file", "Fichier à couper", "gros.iso", dash("l'entrée standard")),
         arg("prefix", "Début du nom des morceaux", "morceau_")},
        man("split")),
      c(kFiles, "truncate", "Change la taille d'un fichier : le raccourcit (la fin est perdue) ou l'agrandit.",
        "taille vider raccourcir fichier",
        {o("-s --size", "Nouvelle taille", val("taille", "0", describe(truncateSize))),
         o("-c --no-create", "Ne crée pas les fichiers absents"),
         o("-r --reference", "Même taille que ce fichier", val("fichier") + hidden),
         o("-o --io-blocks", "La taille compte en blocs", hidden)},
        {arg("files", "Fichiers", "app.log", must + many)}, check(truncateRule) + man("truncate")),
      c(kFiles, "shred", "Écrase le contenu d'un fichier pour qu'on ne puisse pas le récupérer.",
        "effacer définitivement écraser sécurité",
        {o("-u --remove", "Supprime le fichier ensuite"),
         o("-n --iterations", "Nombre de passages", val("nombre", "3")),
         o("-z --zero", "Finit par un passage de zéros, pour cacher l'effacement"),
         o("-v --verbose", "Affiche l'avancement"), o("-f --force", "Change les droits s'il le faut", hidden),
         o("-x --exact", "Sans arrondir la taille", hidden),
         o("-s --size", "Seulement ce début du fichier", val("taille", "1M", describe(sizeOf)) + hidden),
         o("--random-source", "Source du hasard", val("fichier") + hidden)},
        {arg("files", "Fichiers", "secret.txt", must + many)}, check(shredRule) + man("shred")),
      c(kFiles, "mktemp", "Crée un fichier ou un dossier temporaire au nom unique, et affiche ce nom.",
        "temporaire fichier dossier script",
        {o("-d --directory", "Crée un dossier"),
         o("-p --tmpdir", "Dans ce dossier", val("dossier", "/tmp", optional) + attached),
         o("-t", "Le modèle est un nom à mettre dans le dossier temporaire", hidden),
         o("--suffix", "Ajouté à la fin du nom", val("suffixe", ".txt") + hidden),
         o("-u --dry-run", "Affiche un nom sans rien créer (peu sûr)", hidden),
         o("-q --quiet", "Sans message d'erreur", hidden)},
        {arg("template", "Modèle du nom (les X sont remplacés)", "sauvegarde.XXXXXX")}, man("mktemp")),
      c(kFiles, "mkfifo", "Crée un tube nommé : ce qu'un programme y écrit, un autre le lit.", "tube nommé fifo",
        {o("-m --mode", "Droits du tube", val("droits", "600", describe(describeModeValue)))},
        {arg("names", "Noms", "tube", must + many)}, man("mkfifo")),
      c(kFiles, "install",
        "Copie des fichiers en réglant leurs droits et leur propriétaire (pour installer un programme).",
        "copier installer droits propriétaire",
        {o("-m --mode", "Droits des fichiers copiés", val("droits", "755", describe(describeModeValue))),
         o("-d --directory", "Crée ces dossiers"), o("-D", "Crée les dossiers parents de la destination"),
         o("-o --owner", "Propriétaire", val("utilisateur", "root") + hidden),
         o("-g --group", "Groupe", val("groupe", "root") + hidden),
         o("-t --target-directory", "Dossier de destination",
           val("dossier", "/usr/local/bin") + replaces("dest") + hidden),
         o("-v --verbose", "Affiche chaque fichier", hidden),
         o("-C --compare", "Ne copie pas les fichiers identiques", hidden),
         o("-s --strip", "Retire les symboles des programmes", hidden),
         o("-b --backup", "Garde une copie de ce qui est remplacé", hidden),
         o("-p --preserve-timestamps", "Garde les dates", hidden)},
        {arg("source", "Fichiers à copier", "monprog", must + many), arg("dest", "Destination", "/usr/local/bin/")},
        man("install")),
      c(kText, "vim",
        "Ouvre un fichier dans l'éditeur Vim (i pour écrire, Échap puis :wq pour enregistrer et quitter).",
        "éditeur modifier fichier vi texte",
        {o("+", "Ouvre à cette ligne, ou à la première qui contient ce texte (+/texte)",
           val("ligne", "10", describe(values::startLine)) + attached),
         o("-R", "En lecture seule"), o("-d", "Compare les fichiers côte à côte"),
         o("-O", "Les fichiers côte à côte", val("nombre", "", optional) + attached + hidden),
         o("-o", "Les fichiers l'un sous l'autre", val("nombre", "", optional) + attached + hidden),
         o("-p", "Un onglet par fichier", val("nombre", "", optional) + attached + hidden),
         o("-c", "Lance cette commande de Vim après l'ouverture", val("commande", ":set number") + hidden),
         o("-u", "Fichier de réglages (NONE : aucun)", val("fichier", "NONE") + hidden),
         o("-n", "Sans fichier d'échange", hidden), o("-b", "Mode binaire", hidden),
         o("-r", "Récupère un fichier après un plantage", hidden),
         o("-y", "Mode simple, comme un éditeur ordinaire", hidden), o("-M", "Interdit de modifier", hidden),
         o("-e", "Mode Ex", hidden), o("-N", "Sans la compatibilité avec vi", hidden),
         o("--clean", "Sans réglages ni extensions", hidden),
         o("-t", "Va à cette étiquette (ctags)", val("étiquette") + hidden)},
        {arg("files", "Fichiers", "notes.txt", many + dash("l'entrée standard"))},
        aliases({"vi", "nvim", "vim.tiny", "vim.basic", "view"}) + man("vim")),
      c(kText, "emacs", "Ouvre un fichier dans l'éditeur Emacs (Ctrl+X puis Ctrl+C pour quitter).",
        "éditeur modifier fichier texte",
        {o("-nw --no-window-system", "Dans le terminal, sans fenêtre"),
         o("-q --no-init-file", "Sans vos réglages", hidden), o("--batch", "Sans interface, pour un script", hidden),
         o("-l --load", "Charge ce fichier Lisp", val("fichier") + hidden),
         o("--eval", "Lance ce code Lisp", val("code") + hidden), o("-Q --quick", "Sans aucun réglage", hidden),
         o("--daemon", "Reste lancé en arrière-plan", hidden)},
        {arg("files", "Fichiers", "notes.txt", many)}, man("emacs")),
      c(kText, "yes", "Répète un texte sans fin (y par défaut), pour répondre oui à un programme.",
        "répéter oui réponse", {}, {arg("text", "Texte à répéter", "y", many + noGlob)}, man("yes")),
      c(kShell, "getopt", "Remet en ordre les options d'un script (pour une boucle while et case).",
        "options script analyser",
        {o("-o --options", "Options courtes acceptées (: = avec une valeur)", val("lettres", "hvo:")),
         o("-l --longoptions", "Options longues acceptées", val("noms", "help,verbose,output:")),
         o("-n --name", "Nom du script dans les erreurs", val("nom", "$0")),
         o("-a --alternative", "Options longues avec un seul tiret", hidden),
         o("-q --quiet", "Sans message d'erreur", hidden), o("-u --unquoted", "Sans guillemets (déconseillé)", hidden),
         o("-T --test", "Dit si getopt est la version complète", hidden),
         o("-s --shell", "Guillemets pour ce shell", val("shell", "bash") + hidden)},
        {arg("args", "Valeurs à analyser (après --)", "\"$@\"", many)}, man("getopt")),
      c(kFiles, "zstd", "Compresse des fichiers en .zst, vite (garde l'original), ou décompresse avec -d.",
        "compresser décompresser zst rapide",
        {o("-d --decompress", "Décompresse"), o("-k --keep", "Garde le fichier d'origine (par défaut)", hidden),
         o("--rm", "Supprime le fichier d'origine"), o("-c --stdout", "Écrit le résultat à l'écran", hidden),
         o("-o", "Fichier à écrire", val("fichier", "archive.zst")),
         o("-T --threads", "Fils de calcul (0 = tous les processeurs)", val("nombre", "0") + attached + hidden),
         o("-l --list", "Affiche la taille compressée et la taille d'origine", hidden),
         o("-t --test", "Vérifie le fichier compressé", hidden), o("-f --force", "Écrase sans demander", hidden),
         o("-q --quiet", "Sans messages", hidden), o("-v --verbose", "Affiche le détail", hidden),
         o("-r", "Entre dans les dossiers", hidden), o("--ultra", "Permet les niveaux 20 à 22", hidden),
         o("--long", "Cherche les répétitions plus loin", val("taille", "27", optional) + hidden),
         o("-1", "Compression la plus rapide", hidden), o("-3", "Compression habituelle", hidden),
         o("-9", "Compression forte", hidden), o("-19", "Compression très forte (lente)", hidden)},
        {arg("files", "Fichiers", "sauvegarde.tar", many + dash("l'entrée standard"))},
        aliases({"unzstd", "zstdcat"}) + man("zstd")));
}

}  // namespace quillo::catalogue
