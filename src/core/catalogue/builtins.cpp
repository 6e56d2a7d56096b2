// The shell's own commands that scripts are written with: reading input, tests, settings, traps,
// variables, the script's parameters and flow, how a command is found and run, jobs, the folder
// stack and resource limits. Those that make sense only inside a script are explainOnly: the
// Build view lists the others.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// ---- test expressions -----------------------------------------------------------------------

// Which of the three test commands reads the expression: they share its operators, but [[ ]]
// has &&, || and =~ of its own and reads == != as patterns, and [ needs its closing ].
enum class TestForm { test, bracket, doubleBracket };

// word is compared with a test word exactly, case included, so -s and -S are separate entries.
// text reaches the user through tr() with the operands filled in; a unary entry uses {0} alone.
// Both views point at string literals, so an entry can be kept by pointer or copied freely.
struct Operator {
  std::string_view word;
  std::string_view text;  // French template: {0} the left (or only) operand, {1} the right one
};

// Unary operators: one operand after them.
constexpr std::array<Operator, 24> kUnary = {{
    {"-e", "Vrai si {0} existe (fichier, dossier ou autre)"},
    {"-a", "Vrai si {0} existe (ancienne forme de -e)"},
    {"-f", "Vrai si le fichier {0} existe et est un fichier ordinaire"},
    {"-d", "Vrai si {0} existe et est un dossier"},
    {"-r", "Vrai si {0} existe et peut être lu par vous"},
    {"-w", "Vrai si {0} existe et peut être modifié par vous"},
    {"-x", "Vrai si {0} existe et peut être exécuté par vous (un dossier : ouvert)"},
    {"-s", "Vrai si le fichier {0} existe et n'est pas vide"},
    {"-L", "Vrai si {0} est un lien symbolique"},
    {"-h", "Vrai si {0} est un lien symbolique"},
    {"-b", "Vrai si {0} est un périphérique de type bloc (un disque)"},
    {"-c", "Vrai si {0} est un périphérique de type caractère"},
    {"-p", "Vrai si {0} est un tube nommé (FIFO)"},
    {"-S", "Vrai si {0} est un socket"},
    {"-g", "Vrai si {0} porte le droit spécial setgid"},
    {"-u", "Vrai si {0} porte le droit spécial setuid"},
    {"-k", "Vrai si {0} porte le droit spécial sticky"},
    {"-O", "Vrai si {0} vous appartient"},
    {"-G", "Vrai si {0} appartient à votre groupe"},
    {"-N", "Vrai si {0} a été modifié depuis sa dernière lecture"},
    {"-t", "Vrai si le descripteur {0} est relié à un terminal"},
    {"-z", "Vrai si le texte {0} est vide"},
    {"-n", "Vrai si le texte {0} n'est pas vide"},
    {"-v", "Vrai si la variable {0} est définie"},
}};
// -o has two roles and its position decides which. Where a condition is expected it is this unary
// operator; after a complete condition, isOr() takes it as the joiner in test and [. In "-o
// pipefail -o -f x" the first -o tests the setting pipefail and the second one means OR.
constexpr Operator kShellOption = {"-o", "Vrai si le réglage du shell {0} est activé"};

// Binary operators: an operand on each side.
constexpr std::array<Operator, 14> kBinary = {{
    {"=", "Vrai si les textes {0} et {1} sont identiques"},
    {"==", "Vrai si les textes {0} et {1} sont identiques"},
    {"!=", "Vrai si les textes {0} et {1} sont différents"},
    {"<", "Vrai si le texte {0} vient avant {1} dans l'ordre alphabétique"},
    {">", "Vrai si le texte {0} vient après {1} dans l'ordre alphabétique"},
    {"-eq", "Vrai si le nombre {0} est égal à {1}"},
    {"-ne", "Vrai si le nombre {0} est différent de {1}"},
    {"-lt", "Vrai si le nombre {0} est plus petit que {1}"},
    {"-le", "Vrai si le nombre {0} est plus petit que {1} ou égal"},
    {"-gt", "Vrai si le nombre {0} est plus grand que {1}"},
    {"-ge", "Vrai si le nombre {0} est plus grand que {1} ou égal"},
    {"-nt", "Vrai si le fichier {0} est plus récent que {1}"},
    {"-ot", "Vrai si le fichier {0} est plus ancien que {1}"},
    {"-ef", "Vrai si {0} et {1} sont le même fichier"},
}};
// Returned by binaryAt() for == and for = alike when the right side in [[ ]] is an unquoted
// pattern. Only the text is used from then on, so the word stored here does not limit it to ==.
constexpr Operator kMatches = {"==", "Vrai si le texte {0} correspond au motif {1}"};
// The counterpart of kMatches for !=, chosen under the same condition: [[ ]] and an unquoted
// pattern on the right.
constexpr Operator kNotMatches = {"!=", "Vrai si le texte {0} ne correspond pas au motif {1}"};
// Kept out of kBinary because only [[ ]] has this operator. In test and [ the lookup of =~ finds
// nothing, so the word is not read as a comparison there.
constexpr Operator kRegex = {"=~",
                             "Vrai si le texte {0} contient l'expression régulière {1} (groupes dans BASH_REMATCH)"};

// The table is a template parameter because the unary and binary arrays differ in size. The result
// points into the table passed in, so that table has to outlive it; the constexpr arrays above
// last as long as the program.
const Operator* findOperator(std::string_view word, const auto& table) {
  for (const auto& op : table)
    if (op.word == word) return &op;
  // Null means the word is no operator of this table. No entry is empty, so the empty view that
  // at() gives past the end of the expression also ends here.
  return nullptr;
}

// An operand as the text shows it: as bash sees it, or as written when that is empty ("").
std::string shown(const Word& w) { return std::string(w.value.empty() ? w.raw : w.value); }

// Whether a word written without any quote holds a $ expansion that may be empty or split, except
// the special parameters that always hold one word ($# $? $$ $!).
bool unquotedExpansion(const Word& w) {
  // One quote or backslash anywhere in the word is enough to leave it out, so only words written
  // entirely bare are reported: $file is a candidate, "$file" is not.
  if (w.raw.find_first_of("\"'\\") != std::string_view::npos) return false;
  std::size_t dollar = w.raw.find('$');
  // A $ in last position has nothing to expand and is plain text, as in "prix$". Only the first $
  // of the word is looked at.
  if (dollar == std::string_view::npos || dollar + 1 >= w.raw.size()) return false;
  static constexpr std::string_view kOneWord[] = {"$#", "$?", "$$", "$!"};
  // The comparison is with the whole word, so $# alone is exempt while $#x is not. An exempt word
  // cannot vanish or be split into several, which is the danger the caller warns about.
  return std::find(std::begin(kOneWord), std::end(kOneWord), w.raw) == std::end(kOneWord);
}

// Whether a right-hand side of == or != in [[ ]] is a pattern: an unquoted *, ? or [.
bool unquotedPattern(const Word& w) {
  // Reads raw, because the quotes that decide the matter show only in the word as written. *.txt
  // is a pattern, whereas "*.txt" is compared character by character and makes this false.
  return w.raw.find_first_of("\"'\\") == std::string_view::npos && w.raw.find_first_of("*?[") != std::string_view::npos;
}

// The comparison operator (=, ==, !=) written without spaces inside one word, outside quotes and
// with text on both sides ("$a"=="$b"): bash then reads one non-empty text. Empty when there is none.
std::string gluedComparison(std::string_view raw) {
  // Holds the quote character currently open, or 0 outside quotes. For "$a"=="$b" the first quoted
  // part ends at position 3, the = at position 4 is then seen outside quotes, and the answer is
  // ==.
  char quote = 0;
  for (std::size_t k = 0; k < raw.size(); ++k) {
    const char ch = raw[k];
    if (quote) {
      if (ch == quote)
        quote = 0;
      else if (ch == '\\' && quote == '"')
        ++k;
    } else if (ch == '\\') {
      // Skips the escaped character, so that \= is not taken for an operator and \" does not open
      // a quoted part.
      ++k;
    } else if (ch == '"' || ch == '\'') {
      // Remembers which quote opened, since the other kind is an ordinary character until the same
      // one comes back.
      quote = ch;
    } else if (ch == '$' && k + 1 < raw.size() && (raw[k + 1] == '{' || raw[k + 1] == '(')) {
      return {};  // an expansion's own operators (${x:=y}) are not comparisons
    } else if (ch == '=' || (ch == '!' && k + 1 < raw.size() && raw[k + 1] == '=')) {
      // A ! gets here only when = follows it, so it counts for two characters, as does ==. A
      // single = counts for one: a=b gives "=", a==b gives "==" and a!=b gives "!=".
      const std::size_t len = ch == '!' || (k + 1 < raw.size() && raw[k + 1] == '=') ? 2 : 1;
      // Text is needed on both sides: "=b" and "a=" are not comparisons with missing spaces. The
      // search stops at the first operator found, whether or not it qualifies.
      if (k == 0 || k + len >= raw.size()) return {};
      return std::string(raw.substr(k, len));
    }
  }
  // Reached when no operator stands outside quotes, including when a quote stays open to the end
  // of the word.
  return {};
}

// A recursive-descent reading of a test expression, as bash's test builtin and [[ ]] group it:
// "or" joins "and" terms, which join negated or plain primaries.
class ExpressionReader {
 public:
  // Keeps a reference to words, so the list must live until read() has returned. end_ starts after
  // the last word, and read() pulls it back by one when the closing bracket is there.
  ExpressionReader(const std::vector<Word>& words, TestForm form) : w_(words), form_(form), end_(words.size()) {}

  // Runs the whole reading: set the closing bracket aside, parse the expression, mark what the
  // grammar left over, then add the notices that need the expression as a whole. The spans come
  // out in word order and the grammar methods move i_ forward as they add them. Call it once per
  // object, since it gives its result away by move.
  WordsReading read() {
    // test has no closing word, so closing stays empty and neither the removal of a bracket nor
    // the notice about a missing one applies to it.
    const std::string_view closing = form_ == TestForm::bracket ? "]" : form_ == TestForm::doubleBracket ? "]]" : "";
    bool closed = false;
    // Only the last word counts as the closing one. For the words "-f x ]" end_ drops from 3 to 2,
    // so the grammar never sees the bracket and cannot take it for an operand.
    if (!closing.empty() && !w_.empty() && w_.back().value == closing) {
      closed = true;
      // Every bound check below uses end_ and not the size of the list. After this line end_ is
      // also the index of the closing bracket, which its own span relies on.
      --end_;
    }
    // An empty expression has nothing to parse and gets its notice further down, where the form of
    // the test matters.
    if (i_ < end_) orExpr();
    // The grammar stops at the first word it cannot attach, and the rest is marked word by word so
    // that no word is left without a span. In "test a b" the word a is a complete condition and b
    // ends up here.
    while (i_ < end_) {
      // A word the grammar cannot place: bash reports a syntax error here.
      span(i_, 1, "Mot inattendu dans le test", true);
      // The grammar is not tried again after a stray word, so this step is what makes the loop
      // end.
      ++i_;
    }
    // Added after the expression's own spans to keep the list in word order. end_ is the bracket's
    // index at this point, because it was lowered when the bracket was found.
    if (closed) {
      span(end_, 1, form_ == TestForm::bracket ? "Fin du test (le « ] » final est obligatoire)" : "Fin du test");
    } else if (!closing.empty()) {
      // Sent only for [ and [[, whose closing word is then named in the message through {0}.
      out_.notices.push_back(warn(
          "test-unclosed", Message("Il manque le « {0} » final : bash refusera ce test.", {std::string(closing)})));
    }
    // end_ no longer counts the closing bracket, so "[ ]" is empty here although one word was
    // given. [[ ]] is left out because an empty one is a syntax error in bash and not a false
    // test.
    if (end_ == 0 && form_ != TestForm::doubleBracket)
      out_.notices.push_back(warn("test-empty", "Test vide : il est toujours faux."));
    // A test made of one word succeeds when that word is not empty. A comparison glued into one
    // word, such as "$a"=="$b", always holds at least its operator, hence a test that never fails.
    if (end_ == 1) {
      if (std::string op = gluedComparison(w_[0].raw); !op.empty())
        out_.notices.push_back(
            warn("test-no-spaces",
                 Message("Sans espaces autour de {0}, bash lit un seul texte et non une comparaison : le test est "
                         "toujours vrai. Mettez une espace de chaque côté de {0}.",
                         {op})));
    }
    // bash does not split the expansions inside [[ ]] into several words, so the advice to quote
    // them concerns only test and [.
    if (form_ != TestForm::doubleBracket) {
      std::vector<std::string> loose;
      // A glued comparison has its own notice: quoting the word would not fix it.
      for (std::size_t k = 0; k < end_; ++k)
        if (unquotedExpansion(w_[k]) && !(end_ == 1 && !gluedComparison(w_[k].raw).empty()))
          loose.push_back(std::string(w_[k].raw));
      // One notice names all the words concerned, joined by blanks, in place of one notice per
      // word.
      if (!loose.empty())
        out_.notices.push_back(
            warn("test-unquoted",
                 Message("Sans guillemets, {0} peut être vide ou coupé en plusieurs mots, et le test change de sens : "
                         "écrivez \"{0}\".",
                         {text::join(loose, " ")})));
    }
    // Moving leaves out_ without its contents and i_ already stands at the end, so a second call
    // on the same object would not read the test again.
    return std::move(out_);
  }

 private:
  // The form decides which spelling joins conditions. In [[ ]] the word -o is never a joiner, only
  // the unary operator on a shell setting; in test and [ the word || is not recognised here.
  bool isOr(std::string_view v) const { return form_ == TestForm::doubleBracket ? v == "||" : v == "-o"; }
  // Same split as isOr(). -a is also a unary operator meaning "exists", and it is read that way
  // only where a condition starts.
  bool isAnd(std::string_view v) const { return form_ == TestForm::doubleBracket ? v == "&&" : v == "-a"; }
  // Gives an empty view at and past end_, so the grammar can compare the next word without
  // checking the bound first. A word that is really empty looks the same, so code that must tell
  // them apart compares the index with end_.
  std::string_view at(std::size_t k) const { return k < end_ ? w_[k].value : std::string_view(); }

  // Records one description for count words starting at first. unknown marks words that the reader
  // could not place or explain. It does not move i_: the caller does, and must step over exactly
  // the words it described.
  void span(std::size_t first, std::size_t count, std::string desc, bool unknown = false) {
    WordSpan s;
    s.first = first;
    s.count = count;
    s.desc = std::move(desc);
    s.unknown = unknown;
    out_.spans.push_back(std::move(s));
  }

  // The loosest level: OR joins whole AND terms, so "a -o b -a c" groups as a, or (b and c). The
  // output is a flat list of spans; the levels serve to decide where each condition begins and
  // ends.
  void orExpr() {
    andExpr();
    // A joiner needs a word after it. In "-f a -o" the last word is not taken here and comes back
    // to read(), which marks it as unexpected.
    while (i_ + 1 < end_ && isOr(at(i_))) {
      // span() receives the index before the increment, so the description lands on the joiner and
      // i_ then stands on the next condition.
      span(i_++, 1, "OU : vrai si l'une des deux conditions est vraie");
      andExpr();
    }
  }

  // AND binds tighter than OR, so this level consumes its joiners first and hands control back to
  // orExpr() at the first word that is not one.
  void andExpr() {
    notExpr();
    // As in orExpr(), a joiner in last position is left unread because no condition could follow
    // it.
    while (i_ + 1 < end_ && isAnd(at(i_))) {
      span(i_++, 1, "ET : vrai si les deux conditions sont vraies");
      notExpr();
    }
  }

  // Handles any number of ! in a row, with one span for each. "! -f x" negates the file test,
  // while in "! = x" the = after it makes ! the left operand of a comparison, and the loop leaves
  // it to primary().
  void notExpr() {
    // "!" alone, or "!" before a binary operator, is an operand.
    while (at(i_) == "!" && i_ + 1 < end_ && !binaryAt(i_ + 1))
      span(i_++, 1, "Inverse la condition qui suit : vrai si elle est fausse");
    primary();
  }

  // k is the place where the operator would stand, one after the left operand. The answer is null
  // unless a right operand also lies before end_, so a caller that gets an operator may read three
  // words without further checks.
  const Operator* binaryAt(std::size_t k) const {
    // Also protects the reads of w_[k + 1] below. It is why "test a =" is not seen as a
    // comparison: the right side is missing.
    if (k + 1 >= end_) return nullptr;
    std::string_view v = at(k);
    if (form_ == TestForm::doubleBracket) {
      if (v == "=~") return &kRegex;
      // In [[ $f == *.txt ]] the right side is a pattern and gets the pattern text. With "*.txt"
      // in quotes the condition fails and the lookup in kBinary describes two identical texts.
      if ((v == "==" || v == "=") && unquotedPattern(w_[k + 1])) return &kMatches;
      if (v == "!=" && unquotedPattern(w_[k + 1])) return &kNotMatches;
    }
    // Reached by every form for the operators they share, and by [[ ]] when its right side is not
    // an unquoted pattern.
    return findOperator(v, kBinary);
  }

  // Reads one condition, trying a group, then a comparison, then a unary operator, then a lone
  // text. The order matters: in "-f = x" the word -f is the left side of a comparison, which a
  // unary lookup made first would hide. Unless nothing is left, at least one word is consumed, so
  // the loops above it go forward.
  void primary() {
    if (i_ >= end_) return;
    // A ( followed by a binary operator is an ordinary text being compared, as in "( = x", and
    // must not open a group.
    if (at(i_) == "(" && !binaryAt(i_ + 1)) {
      // depth_ is the number of groups already open, so 32 levels are followed and the next ( is
      // refused. This bounds the recursion from primary() back to orExpr(), whose depth is set by
      // what the user typed.
      if (depth_ >= kMaxGroups) {
        // A single span covers everything that remains, including the closing parentheses of the
        // outer groups.
        span(i_, end_ - i_, "Test trop imbriqué : non analysé", true);
        // Puts the cursor at the end so that the loops of all the enclosing levels stop as the
        // recursion unwinds.
        i_ = end_;
        return;
      }
      span(i_++, 1, "Début d'un groupe de conditions");
      ++depth_;
      // "( )" has no condition inside and goes straight to its closing word. Without this check
      // the ) would be read by primary() as a text.
      if (i_ < end_ && at(i_) != ")") orExpr();
      // Matches the increment before the call, so that groups side by side do not add up: only
      // real nesting counts towards the limit.
      --depth_;
      // at() is empty past the end, so a group cut short by the end of the test falls into the
      // branch that reports it, without a separate bound check.
      if (at(i_) == ")") {
        span(i_++, 1, "Fin d'un groupe de conditions");
      } else {
        out_.notices.push_back(
            warn("test-unclosed", "Le groupe ouvert par « ( » n'est jamais fermé : bash refusera ce test."));
      }
      return;
    }
    // Asks about the word after the current one. A result guarantees that i_ + 2 is before end_,
    // which makes the two operand reads below valid.
    if (const Operator* op = binaryAt(i_ + 1)) {
      // One span covers the left operand, the operator and the right operand, because the sentence
      // describes them together. shown() keeps "" visible when an operand is empty.
      span(i_, 3, tr(op->text, {shown(w_[i_]), shown(w_[i_ + 2])}));
      i_ += 3;
      return;
    }
    // A unary operator needs an operand. "test -f" alone is not a file test: the word falls
    // through to the last case and is described as a text that is not empty, which is how test
    // treats it.
    if (i_ + 1 < end_) {
      const Operator* op = findOperator(at(i_), kUnary);
      // Consulted only when kUnary has no match, and only where a condition starts, so the joiner
      // -o between two conditions is not affected.
      if (!op && at(i_) == kShellOption.word) op = &kShellOption;
      if (op) {
        // Two words, the operator and its operand, whatever the operand looks like: in "-n -f" the
        // word -f is the text being tested.
        span(i_, 2, tr(op->text, {shown(w_[i_ + 1])}));
        i_ += 2;
        return;
      }
      // A dash word that is no operator, followed by an operand: bash expects a unary operator.
      std::string_view v = at(i_);
      // Limited to a dash and one letter, with a real operand behind it. "-q x" is reported as an
      // unknown operator, whereas in "-q -a x" the next word is a joiner, so -q is left to the
      // case below as a plain text and the AND is still read.
      if (v.size() == 2 && v[0] == '-' && std::isalpha(static_cast<unsigned char>(v[1])) && !isOr(at(i_ + 1)) &&
          !isAnd(at(i_ + 1)) && at(i_ + 1) != ")") {
        // The operand is marked together with the operator, otherwise it would be left over and
        // reported a second time as an unexpected word.
        span(i_, 2, "Opérateur de test inconnu", true);
        i_ += 2;
        return;
      }
    }
    // What remains is a word on its own, which test and [[ ]] accept when it is not empty. This is
    // also where an operator without operands ends up.
    span(i_, 1, tr("Vrai si le texte {0} n'est pas vide", {shown(w_[i_])}));
    ++i_;
  }

  // Groups nested deeper than this are not followed: the reading stays within a small stack.
  static constexpr int kMaxGroups = 32;

  // A reference to the caller's list, not a copy: the reader must not outlive it.
  const std::vector<Word>& w_;
  // Fixed for the whole reading; it selects the joiners, the closing word and the operators that
  // belong to [[ ]] alone.
  TestForm form_;
  // One past the last word of the expression. It leaves out the closing bracket once read() has
  // found it, so the two can differ by one from the size of w_.
  std::size_t end_;
  // Index of the next word to read. It only moves forward: the grammar decides by looking ahead
  // and never goes back over a word.
  std::size_t i_ = 0;
  // Number of groups open at this moment, compared with kMaxGroups before another one is entered.
  int depth_ = 0;
  // Spans and notices gathered so far, handed over by read() at the end.
  WordsReading out_;
};

// Ties a form to a reader that a command record can hold. The form is captured by value and each
// call builds its own ExpressionReader, so nothing carries over from one command line to the next.
WordsReader testReader(TestForm form) {
  return [form](const std::vector<Word>& words) { return ExpressionReader(words, form).read(); };
}

// Passed to canEdit() for test, [, [[, trap and command, the records whose words are explained by
// a reader of their own and not by their option and argument lists.
bool neverEdited(const ParseContext&) { return false; }

// The options that complete and compgen share: where the proposals come from; complete adds the
// options that list or remove rules and say which line they apply to.
std::vector<OptionRecord> completionOptions(bool forComplete) {
  // Built afresh at each call and returned by value, since the complete variant adds to it. A
  // change here shows in both commands.
  std::vector<OptionRecord> out = {
      o("-W", "Propose ces mots", val("mots", "start stop status")),
      o("-F", "Propose ce que calcule cette fonction", val("fonction", "_monoutil")),
      o("-C", "Propose ce qu'affiche cette commande", val("commande")),
      o("-G", "Propose les fichiers qui correspondent à ce motif", val("motif", "*.txt")),
      o("-X", "Retire les propositions qui correspondent à ce motif (! devant : garde seulement celles-là)",
        val("motif")),
      o("-P", "Texte mis devant chaque proposition", val("texte") + hidden),
      o("-S", "Texte mis après chaque proposition", val("texte") + hidden),
      o("-A", "Propose des noms de ce genre (alias, command, directory, file, user…)", val("genre", "file")),
      o("-o", "Réglage de la complétion (default, dirnames, filenames, nospace…)", val("réglage", "filenames")),
      o("-a", "Propose les raccourcis (alias)"),
      o("-b", "Propose les commandes internes du shell"),
      o("-c", "Propose les noms de commandes"),
      o("-d", "Propose les dossiers"),
      o("-e", "Propose les variables exportées"),
      o("-f", "Propose les fichiers"),
      o("-g", "Propose les groupes"),
      o("-j", "Propose les tâches"),
      o("-k", "Propose les mots réservés du shell"),
      o("-s", "Propose les services"),
      o("-u", "Propose les utilisateurs"),
      o("-v", "Propose les variables"),
  };
  // These options act on stored rules or say when a rule applies. compgen only prints proposals
  // and stores no rule, so it does not get them.
  if (forComplete) {
    appendAll(out, o("-p", "Affiche les règles de complétion, sous une forme réutilisable"),
              o("-r", "Retire la règle de complétion de ces commandes"),
              o("-D", "Règle par défaut, pour les commandes qui n'en ont pas"), o("-E", "Règle pour une ligne vide"),
              o("-I", "Règle pour le premier mot de la ligne"));
  }
  return out;
}

// What typing help proposes after test, [ or [[: the operators people use, the comparisons of
// two operands last. The explanation itself comes from the expression reader.
Items<OptionRecord> testOperators() {
  // One list serves the three commands, so it holds no operator that belongs to [[ ]] alone, such
  // as =~. Adding an entry here changes what is proposed and not what is explained: for that, the
  // operator must also be in kUnary or kBinary.
  return {
      o("-f", "Le fichier existe et est un fichier ordinaire"),
      o("-d", "Le dossier existe"),
      o("-e", "Le chemin existe (fichier, dossier ou autre)"),
      o("-r", "Vous pouvez lire le fichier"),
      o("-w", "Vous pouvez modifier le fichier"),
      o("-x", "Vous pouvez exécuter le fichier"),
      o("-s", "Le fichier n'est pas vide"),
      o("-L", "C'est un lien symbolique"),
      o("-z", "Le texte est vide"),
      o("-n", "Le texte n'est pas vide"),
      o("-v", "La variable est définie"),
      o("-eq", "Entre deux nombres : égaux", hidden),
      o("-ne", "Entre deux nombres : différents", hidden),
      o("-lt", "Entre deux nombres : plus petit", hidden),
      o("-le", "Entre deux nombres : plus petit ou égal", hidden),
      o("-gt", "Entre deux nombres : plus grand", hidden),
      o("-ge", "Entre deux nombres : plus grand ou égal", hidden),
      o("-nt", "Entre deux fichiers : plus récent", hidden),
      o("-ot", "Entre deux fichiers : plus ancien", hidden),
  };
}

// ---- trap -----------------------------------------------------------------------------------

std::string upper(std::string_view s) {
  // Works on a copy, so the caller's word keeps its own case for display.
  std::string out(s);
  // The cast to unsigned char is required: toupper() is undefined for negative values, which the
  // bytes of accented letters become where char is signed.
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// Linux signal numbers, as kill -l lists them (1 to 31).
constexpr std::array<std::string_view, 32> kSignalNames = {
    "EXIT", "HUP",  "INT",  "QUIT", "ILL",    "TRAP",   "ABRT",  "BUS",  "FPE",  "KILL", "USR1",
    "SEGV", "USR2", "PIPE", "ALRM", "TERM",   "STKFLT", "CHLD",  "CONT", "STOP", "TSTP", "TTIN",
    "TTOU", "URG",  "XCPU", "XFSZ", "VTALRM", "PROF",   "WINCH", "IO",   "PWR",  "SYS"};

// The name of a signal given by its number ("13" is PIPE), or empty.
std::string_view signalName(std::string_view word) {
  // Accepts one or two digits and nothing else. This makes the conversion below unable to throw,
  // since the text is a number and has at most the value 99.
  if (word.empty() || word.size() > 2 ||
      !std::all_of(word.begin(), word.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
    return {};
  // The number is used directly as an index into kSignalNames, so the order of that table is part
  // of its meaning: 0 is EXIT, 9 is KILL, 15 is TERM.
  const std::size_t n = static_cast<std::size_t>(std::stoi(std::string(word)));
  // Numbers from 32 to 99 pass the digit check but have no name in the table, and give the same
  // empty answer as a word that is no number.
  return n < kSignalNames.size() ? kSignalNames[n] : std::string_view();
}

// What a signal name or number means for a newcomer; nothing for a word that is none.
std::optional<std::string> describeSignal(const std::string& word) {
  // Brings the spellings of a signal to one form before the lookup: sigint, INT and 2 all become
  // INT. The text returned is the French source, and readTrap() passes it through tr().
  std::string name = upper(word);
  if (text::startsWith(name, "SIG")) name = name.substr(3);
  if (std::string_view byNumber = signalName(name); !byNumber.empty()) name = std::string(byNumber);
  // ERR, DEBUG and RETURN are events of bash itself and have no number, so they are here and not
  // in kSignalNames. A name that is in the numeric table but not in this one would still be
  // reported as unknown.
  static const std::pair<std::string_view, std::string_view> kSignals[] = {
      {"EXIT", "à la fin du script (ou à la fermeture du terminal)"},
      {"ERR", "quand une commande échoue"},
      {"DEBUG", "avant chaque commande"},
      {"RETURN", "à la fin de chaque fonction ou fichier lu par source"},
      {"INT", "interruption par Ctrl+C"},
      {"TERM", "demande d'arrêt (kill, arrêt de la machine)"},
      {"HUP", "fermeture du terminal"},
      {"QUIT", "arrêt par Ctrl+\\"},
      {"TSTP", "mise en pause par Ctrl+Z"},
      {"USR1", "signal libre n° 1, envoyé par un autre programme"},
      {"USR2", "signal libre n° 2, envoyé par un autre programme"},
      {"PIPE", "le programme qui lisait la sortie s'est arrêté"},
      {"ALRM", "fin d'un minuteur"},
      {"CHLD", "fin d'un programme lancé par le script"},
      {"WINCH", "changement de taille de la fenêtre"},
      {"KILL", "arrêt forcé : il ne peut pas être intercepté"},
      {"STOP", "mise en pause forcée : elle ne peut pas être interceptée"},
      {"CONT", "reprise après une pause"},
      {"TTIN", "lecture du terminal par une tâche en arrière-plan"},
      {"TTOU", "écriture sur le terminal par une tâche en arrière-plan"},
      {"ILL", "instruction invalide : le programme a planté"},
      {"TRAP", "point d'arrêt d'un débogueur"},
      {"ABRT", "arrêt du programme sur une erreur grave (abort)"},
      {"BUS", "accès mémoire invalide : le programme a planté"},
      {"FPE", "erreur de calcul (division par zéro) : le programme a planté"},
      {"SEGV", "accès mémoire interdit : le programme a planté"},
      {"STKFLT", "erreur de pile du coprocesseur (inutilisé)"},
      {"URG", "données urgentes sur une connexion réseau"},
      {"XCPU", "limite de temps de processeur dépassée"},
      {"XFSZ", "limite de taille de fichier dépassée"},
      {"VTALRM", "fin d'un minuteur de temps de processeur"},
      {"PROF", "fin d'un minuteur de mesure de performance"},
      {"IO", "des données sont prêtes à être lues"},
      {"POLL", "des données sont prêtes à être lues"},
      {"PWR", "panne de courant annoncée"},
      {"SYS", "appel système invalide"},
  };
  for (const auto& [sig, text] : kSignals)
    if (name == sig) return std::string(text);
  // readTrap() relies on this answer twice: to mark a word as an unknown signal, and to decide
  // whether a word alone is a signal to reset or an action. A new entry in the table therefore
  // also changes how a lone word is read.
  return std::nullopt;
}

// How a signal is named in the explanation: its name, and after a number the name it stands for.
std::string signalShown(std::string_view word) {
  // Keeps the user's spelling apart from the case, so sigint is shown as SIGINT with its prefix.
  std::string shown = upper(word);
  // "13" becomes "13 (PIPE)". A name gets no addition, as signalName() answers only for numbers,
  // and 0 stays bare because it stands for the end of the script and not for a signal.
  if (std::string_view name = signalName(word); !name.empty() && word != "0") shown += " (" + std::string(name) + ")";
  return shown;
}

// The first expansion of a trap's action that bash performs when the trap is set rather than
// when the signal arrives: a $ outside single quotes and not escaped. Empty when there is none.
std::string expandedNow(std::string_view raw) {
  // Follows the quoting of the word as it was written. "rm $tmp" in double quotes gives $tmp,
  // because bash replaces it while setting the trap; 'rm $tmp' in single quotes gives nothing,
  // because the text reaches the trap unchanged.
  enum { plain, single, ansi, dbl } state = plain;
  for (std::size_t k = 0; k < raw.size(); ++k) {
    const char ch = raw[k];
    // Nothing is special inside single quotes, not even a backslash, so only the closing quote is
    // looked for.
    if (state == single) {
      if (ch == '\'') state = plain;
      continue;
    }
    // The $'…' form does not expand variables either, but a backslash works in it, so \' must be
    // skipped or it would seem to close the text.
    if (state == ansi) {
      if (ch == '\\')
        ++k;
      else if (ch == '\'')
        state = plain;
      continue;
    }
    // Outside quotes and inside double quotes a backslash takes away the meaning of the next
    // character: \$tmp is replaced only when the trap runs and is passed over here.
    if (ch == '\\') {
      ++k;
    } else if (ch == '"') {
      // Single and $'…' quotes have already been dealt with above, so the state here is plain or
      // dbl and a switch between the two is enough.
      state = state == dbl ? plain : dbl;
    } else if (ch == '\'' && state == plain) {
      // Only when not inside double quotes, where ' is an ordinary character. In "echo '$x'" the
      // inner quotes protect nothing, and $x is rightly returned.
      state = single;
    } else if (ch == '$' && k + 1 < raw.size()) {
      const char next = raw[k + 1];
      // $' opens this kind of quoting only outside double quotes; inside them the $ is plain text.
      if (next == '\'' && state == plain) {
        state = ansi;
        // Steps over the opening quote, which the next turn of the loop would otherwise read as
        // the closing one.
        ++k;
      } else if (next == '{') {
        // Returns up to and including the first closing brace: ${dir}/x gives ${dir}. Without a
        // closing brace the rest of the word is returned, as there is no better place to stop.
        const std::size_t close = raw.find('}', k);
        return std::string(raw.substr(k, close == std::string_view::npos ? std::string_view::npos : close - k + 1));
      } else if (next == '(') {
        // The form is returned in place of the command itself; $(( )) calculations also come
        // through here, since they start with the same two characters.
        return "$(…)";
      } else if (std::isalpha(static_cast<unsigned char>(next)) || next == '_') {
        // Takes the longest variable name after the $, so $tmp/x gives $tmp and the message quotes
        // only what will be replaced.
        std::size_t e = k + 1;
        while (e < raw.size() && (std::isalnum(static_cast<unsigned char>(raw[e])) || raw[e] == '_')) ++e;
        return std::string(raw.substr(k, e - k));
      } else if (std::isdigit(static_cast<unsigned char>(next)) ||
                 std::string_view("@*#?$!-").find(next) != std::string_view::npos) {
        // These parameters are one character long. In $10 bash reads $1 followed by a 0, and the
        // result is $1 in the same way.
        return std::string(raw.substr(k, 2));
      }
    } else if (ch == '`') {
      // The older way to write $(…), equally active inside double quotes, so it is looked for in
      // both states that reach this point.
      return "`…`";
    }
  }
  // No expansion happens while the trap is being set, so the caller adds no notice.
  return {};
}

// Reads trap in three steps over one index: the options, then the action, then the signals. The
// index moves on through all three, so the order of the steps follows the order of the words. When
// a single word names a signal there is no action and the second step is skipped.
WordsReading readTrap(const std::vector<Word>& words) {
  WordsReading out;
  // Adds a span for one word and returns a pointer to it so that the caller can complete it. The
  // pointer must be used before the next call, since adding to the list may move its elements.
  // count is not set here and keeps the default of WordSpan.
  auto add = [&](std::size_t first, std::string desc, bool unknown = false) {
    WordSpan s;
    s.first = first;
    s.desc = std::move(desc);
    s.unknown = unknown;
    out.spans.push_back(std::move(s));
    return &out.spans.back();
  };
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    std::string_view v = words[i].value;
    if (v == "-l")
      add(i, "Affiche la liste des signaux");
    else if (v == "-p")
      add(i, "Affiche les commandes prévues pour chaque signal");
    else if (v == "--")
      add(i, "Fin des options : la suite est prise telle quelle");
    else
      break;
    // Nothing after -- is an option any more. The index is advanced by hand because leaving the
    // loop skips its own increment, and -- would otherwise be read as the action.
    if (v == "--") {
      ++i;
      break;
    }
  }
  // trap alone, or with options only as in "trap -l", has neither action nor signal to explain.
  if (i >= words.size()) return out;
  // One word alone that names a signal resets it; otherwise the first word is the action.
  const bool resetOnly = i + 1 == words.size() && describeSignal(std::string(words[i].value));
  if (!resetOnly) {
    std::string_view action = words[i].value;
    // Tested on the value, in which the quotes are gone: '' is an action, and it tells bash to
    // ignore the signals. It differs from -, which restores their normal behaviour.
    if (action.empty()) {
      add(i, "Texte vide : ces signaux seront ignorés");
    } else if (action == "-") {
      add(i, "Remet le comportement normal de ces signaux");
    } else {
      // The action is itself a command line, so its span is marked as nested and gets a label of
      // its own. The pointer is used at once, before another span is added.
      WordSpan* s = add(i, "Commande lancée quand le signal arrive");
      s->nest = Nest::line;
      s->label = "Commande lancée sur le signal";
      // Needs raw and not value: whether a $ is replaced now depends on quotes that the value no
      // longer shows.
      if (std::string now = expandedNow(words[i].raw); !now.empty())
        out.notices.push_back(
            warn("trap-expands-now",
                 Message("{0} est remplacé dès maintenant, quand le piège est posé, et non quand le signal arrive : "
                         "entre guillemets simples, il le serait au dernier moment.",
                         {now})));
    }
    ++i;
    // "trap 'rm x'" ends after the action. The check sits inside this branch because in the reset
    // case the only word is the signal itself.
    if (i >= words.size())
      out.notices.push_back(warn("trap-no-signal", "Aucun signal indiqué après la commande du piège."));
  }
  // All the remaining words are signals. One that is not recognised is marked as unknown and the
  // loop goes on, so a typing error does not hide the signals after it.
  for (; i < words.size(); ++i) {
    if (auto meaning = describeSignal(std::string(words[i].value)))
      add(i, tr("Signal {0} : {1}", {signalShown(words[i].value), tr(*meaning)}));
    else
      add(i, "Signal inconnu", true);
  }
  // In this case the loop has just described the only signal, so the last span is the one to
  // extend. Its sentence is kept and the remark about the reset is put after it.
  if (resetOnly)
    out.spans.back().desc = Message::of("{0} ; son comportement normal est rétabli", {out.spans.back().desc});
  return out;
}

// ---- command --------------------------------------------------------------------------------

// command [-pVv] name [args]: with -v or -V the names are looked up, otherwise the rest runs.
WordsReading readCommand(const std::vector<Word>& words) {
  // Options come first and may be grouped in one word. Whether any of them holds v or V then
  // decides what the other words are: names to look up, or one command with its arguments.
  WordsReading out;
  bool lookUp = false;
  std::size_t i = 0;
  // Unlike the helper in readTrap(), this one takes a count, since the command to run is covered
  // by a single span. The pointer it returns holds only until the next call.
  auto add = [&](std::size_t first, std::size_t count, std::string desc, bool unknown = false) {
    WordSpan s;
    s.first = first;
    s.count = count;
    s.desc = std::move(desc);
    s.unknown = unknown;
    out.spans.push_back(std::move(s));
    return &out.spans.back();
  };
  // A word must have something after its dash to be an option, so a lone - is taken as the command
  // name. The first word without a dash ends the options, and what follows keeps its own: in
  // "command ls -v" the -v belongs to ls.
  for (; i < words.size() && words[i].value.size() > 1 && words[i].value[0] == '-'; ++i) {
    std::string_view v = words[i].value;
    if (v == "--") {
      // The increment is done here because break skips the one of the loop; -- would otherwise be
      // taken for the command.
      add(i++, 1, "Fin des options : la suite est prise telle quelle");
      break;
    }
    // Letters can be grouped, as in -pv. The first letter that is not v, V or p marks the whole
    // word as unknown, once, however many others are wrong.
    for (char letter : v.substr(1)) {
      if (letter != 'v' && letter != 'V' && letter != 'p') {
        add(i, 1, "Option absente de la base", true);
        out.spans.back().option = true;
        break;
      }
    }
    // Asks whether the loop above has just marked this very word. Comparing first with i matters:
    // in "-x -v" the last span is unknown when -v is reached, but it belongs to word 0, so -v
    // still gets its description.
    if (out.spans.empty() || !out.spans.back().unknown || out.spans.back().first != i) {
      // One text per letter in the order typed, joined into one description: -pv first tells where
      // the search is made, then that the place is shown.
      std::vector<std::string> texts;
      for (char letter : v.substr(1)) {
        if (letter == 'v') texts.push_back(tr("Dit où la commande est trouvée (rien : absente)"));
        if (letter == 'V') texts.push_back(tr("Décrit ce qu'est la commande, en une phrase"));
        if (letter == 'p') texts.push_back(tr("Cherche dans les dossiers système habituels, pas dans $PATH"));
      }
      add(i, 1, text::join(texts, tr(" ; ")));
    }
    // Remembered across words, so that "-v -p git" and "-pv git" both look git up and run nothing.
    if (v.find_first_of("vV") != std::string_view::npos) lookUp = true;
  }
  // Options without a name leave nothing more to describe, and the line that takes the remaining
  // words below needs at least one.
  if (i >= words.size()) return out;
  if (lookUp) {
    // With -v or -V every remaining word is a name, so each gets a span of its own, and none of
    // them is explained as a command that runs.
    for (; i < words.size(); ++i) add(i, 1, "Commande cherchée");
    return out;
  }
  // One span from the command to the last word: in "-p ls -l" it starts at word 1 and counts 2.
  // The words are marked as nested so that the command can be explained in its own right.
  WordSpan* s = add(i, words.size() - i, "Commande lancée telle quelle, sans passer par une fonction du même nom");
  s->nest = Nest::words;
  s->label = "Commande lancée";
  return out;
}

// ---- rules and describers -------------------------------------------------------------------

// exec with a command: the shell itself becomes that command.
std::vector<Notice> execRule(const ParseContext& ctx) {
  // exec with redirections alone changes the shell's own input and output and the script goes on,
  // so there is nothing to warn about. "command" is the name given to the argument in the exec
  // record below, and the two must stay the same.
  if (ctx.args("command").empty()) return {};
  return {warn("exec-replaces-shell",
               "exec remplace le shell par cette commande : rien de ce qui suit ne sera lancé, et un terminal se "
               "ferme quand elle se termine.")};
}

// An exit status: bash keeps it modulo 256, so 256 is a success and 300 is 44.
std::optional<std::string> describeStatus(const std::string& value) {
  // At most 18 digits, which fit a long long whatever their value, so the conversions below cannot
  // overflow or throw. The pattern is static and is built only once.
  static const Pattern number(R"(^-?\d{1,18}$)");
  // A status such as $? is known only when the script runs, so it gets no description.
  if (!number.test(value)) return std::nullopt;
  // In C++ the remainder keeps the sign of the number, so adding 256 and taking it again brings it
  // into 0 to 255. For -1 the steps are -1, 255, 255; for 300 they are 44, 300, 44.
  const long long code = ((std::stoll(value) % 256) + 256) % 256;
  // Judged on the reduced code: "exit 256" reaches the caller as 0 and is a success.
  const std::string meaning = code == 0 ? tr("succès") : tr("échec (tout code autre que 0)");
  // A code already within 0 to 255 needs no remark about the reduction; the others show the code
  // that the caller will really see.
  if (std::stoll(value) >= 0 && std::stoll(value) <= 255) return meaning;
  return tr("ramené à {0}, car un code va de 0 à 255 ; {1}", {std::to_string(code), meaning});
}

// Explains only the words that stand in for a number. A figure gets nothing here, as its unit
// depends on the option beside it, such as -s in KB or -t in seconds.
std::optional<std::string> describeLimit(const std::string& value) {
  if (value == "unlimited") return std::string("sans limite");
  if (value == "soft") return std::string("la limite souple actuelle");
  if (value == "hard") return std::string("la limite maximale actuelle");
  return std::nullopt;
}

// +1 is the second folder that dirs shows, since the count starts at 0, and -0 is the last one. A
// folder path matches neither pattern and is left without a description.
std::optional<std::string> describeStackEntry(const std::string& value) {
  static const Pattern fromLeft(R"(^\+(\d+)$)");
  static const Pattern fromRight(R"(^-(\d+)$)");
  if (auto m = fromLeft.exec(value)) return tr("le n° {0} de la liste de dirs, en comptant depuis 0", {(*m)[1]});
  if (auto m = fromRight.exec(value)) return tr("le n° {0} de la liste de dirs, en partant de la fin", {(*m)[1]});
  return std::nullopt;
}

// Splits the letters by what follows them. For "vf:" the v is followed by f and is a plain option,
// the f is followed by a colon and expects a value, and the colon itself is skipped.
std::optional<std::string> describeOptstring(const std::string& value) {
  std::vector<std::string> letters, withValue;
  for (std::size_t k = 0; k < value.size(); ++k) {
    if (value[k] == ':') continue;
    std::string letter = std::string("-") + value[k];
    // Looks one character ahead within the bound, so a letter in last position is a plain option.
    if (k + 1 < value.size() && value[k + 1] == ':')
      withValue.push_back(letter);
    else
      letters.push_back(letter);
  }
  std::vector<std::string> pieces;
  if (!letters.empty()) pieces.push_back(tr("options simples {0}", {text::join(letters, " ")}));
  if (!withValue.empty()) pieces.push_back(tr("options suivies d'une valeur {0}", {text::join(withValue, " ")}));
  // A colon in front belongs to no letter: it makes getopts silent and leaves the errors to the
  // script. It is skipped by the loop above and reported here, so ":f:" gives both pieces.
  if (!value.empty() && value[0] == ':') pieces.push_back(tr("erreurs gérées par le script"));
  // Happens for an empty text only, since any letter or a leading colon has produced a piece by
  // now.
  if (pieces.empty()) return std::nullopt;
  return text::join(pieces, tr(" ; "));
}

// Serves two purposes: the choices offered for set -o and +o, and, through knownSetOption(), the
// list of names bash accepts. A name missing here is therefore reported to the user as an error.
// The list is built at the first call, and the reference stays valid until the program ends.
const Choices& SET_OPTIONS() {
  static const Choices list = {
      {"pipefail", "un tuyau échoue dès qu'une de ses commandes échoue"},
      {"errexit", "arrêt à la première erreur, comme -e"},
      {"nounset", "erreur sur une variable non définie, comme -u"},
      {"xtrace", "affiche chaque commande, comme -x"},
      {"noclobber", "> n'écrase plus les fichiers, comme -C"},
      {"vi", "touches d'édition de la ligne façon vi"},
      {"emacs", "touches d'édition de la ligne façon emacs (par défaut)"},
      {"history", "historique des commandes"},
      {"histexpand", "rappel de l'historique avec !, comme -H"},
      {"ignoreeof", "Ctrl+D ne ferme plus le terminal"},
      {"noglob", "jokers * et ? désactivés, comme -f"},
      {"allexport", "chaque variable définie est exportée, comme -a"},
      {"errtrace", "le piège ERR vaut aussi dans les fonctions, comme -E"},
      {"functrace", "les pièges DEBUG et RETURN valent aussi dans les fonctions, comme -T"},
      {"verbose", "affiche chaque ligne lue, comme -v"},
      {"noexec", "lit les commandes sans les lancer, comme -n"},
      {"monitor", "contrôle des tâches, comme -m"},
      {"notify", "annonce tout de suite la fin des tâches, comme -b"},
      {"braceexpand", "développement des accolades {a,b}, comme -B"},
      {"hashall", "mémorise où sont les commandes, comme -h"},
      {"physical", "cd et pwd ne suivent pas les liens, comme -P"},
      {"posix", "comportement POSIX strict"},
      {"interactive-comments", "commentaires # acceptés dans le terminal"},
      {"keyword", "toute affectation NOM=valeur de la ligne va à la commande, comme -k"},
      {"onecmd", "quitte après la première commande, comme -t"},
      {"privileged", "ne lit pas les fichiers de réglages de l'environnement, comme -p"},
      {"nolog", "sans effet (gardé pour les anciens scripts)"},
  };
  return list;
}

// The shopt settings that have an explanation. They are proposed for the names argument and
// described through labelOf(); knownShopt() adds those that are only recognised. Like
// SET_OPTIONS(), it is built once and handed out by reference.
const Choices& SHOPT_OPTIONS() {
  static const Choices list = {
      {"globstar", "** entre dans tous les sous-dossiers"},
      {"nullglob", "un joker qui ne trouve rien disparaît au lieu de rester tel quel"},
      {"dotglob", "les jokers trouvent aussi les fichiers cachés"},
      {"extglob", "jokers étendus : !(motif), +(motif)…"},
      {"nocaseglob", "jokers sans tenir compte des majuscules"},
      {"nocasematch", "case et [[ == ]] sans tenir compte des majuscules"},
      {"failglob", "un joker qui ne trouve rien est une erreur"},
      {"histappend", "l'historique est ajouté au fichier au lieu de l'écraser"},
      {"cmdhist", "une commande sur plusieurs lignes tient dans une entrée de l'historique"},
      {"checkwinsize", "suit la taille de la fenêtre après chaque commande"},
      {"autocd", "taper un nom de dossier y entre"},
      {"cdspell", "cd corrige les petites fautes de frappe"},
      {"dirspell", "la complétion corrige les fautes dans les noms de dossiers"},
      {"expand_aliases", "les raccourcis (alias) marchent aussi dans un script"},
      {"lastpipe", "la dernière commande d'un tuyau tourne dans le shell lui-même"},
      {"inherit_errexit", "set -e vaut aussi dans $( )"},
      {"huponexit", "les tâches reçoivent HUP à la fermeture d'un shell de connexion"},
      {"xpg_echo", "echo comprend les \\n sans -e"},
  };
  return list;
}

// Every name shopt knows, described or not: another name is refused by bash.
bool knownShopt(std::string_view name) {
  // Names that are accepted without a description, so they raise no notice and are not proposed.
  // To explain one of them, move it to SHOPT_OPTIONS(); being in either list is enough to be
  // known.
  static constexpr std::string_view kOthers[] = {
      "assoc_expand_once",
      "cdable_vars",
      "checkhash",
      "checkjobs",
      "compat31",
      "compat32",
      "compat40",
      "compat41",
      "compat42",
      "compat43",
      "compat44",
      "complete_fullquote",
      "direxpand",
      "execfail",
      "extdebug",
      "extquote",
      "force_fignore",
      "globasciiranges",
      "globskipdots",
      "gnu_errfmt",
      "histreedit",
      "histverify",
      "hostcomplete",
      "interactive_comments",
      "lithist",
      "localvar_inherit",
      "localvar_unset",
      "login_shell",
      "mailwarn",
      "no_empty_cmd_completion",
      "noexpand_translation",
      "patsub_replacement",
      "progcomp",
      "progcomp_alias",
      "promptvars",
      "restricted_shell",
      "shift_verbose",
      "sourcepath",
      "varredir_close",
  };
  for (const auto& ch : SHOPT_OPTIONS())
    if (ch.value == name) return true;
  // Only after both lists have failed is the name declared unknown. The comparison is exact, so a
  // setting written in capitals is unknown too.
  return std::find(std::begin(kOthers), std::end(kOthers), name) != std::end(kOthers);
}

// There is no second list as for shopt: each name accepted by set -o has its description in
// SET_OPTIONS().
bool knownSetOption(std::string_view name) {
  for (const auto& ch : SET_OPTIONS())
    if (ch.value == name) return true;
  return false;
}

// Shared by set and shopt. setNames chooses the list to check against, because the two commands do
// not know the same names: pipefail belongs to set -o and globstar to shopt.
std::vector<Notice> unknownSettings(const std::vector<std::string>& names, bool setNames) {
  std::vector<std::string> unknown;
  // Empty names and those with a $ are passed over: the real name of $opt is known only when the
  // line runs, and a notice about it could be wrong.
  for (const auto& n : names)
    if (!n.empty() && n.find('$') == std::string::npos && !(setNames ? knownSetOption(n) : knownShopt(n)))
      unknown.push_back(n);
  if (unknown.empty()) return {};
  // Whole sentences for one name and for several, and not a plural built from pieces, so that each
  // can be translated as it stands.
  const char* message = unknown.size() == 1 ? "bash ne connaît pas le réglage {0} : il répondra par une erreur."
                                            : "bash ne connaît pas les réglages {0} : il répondra par une erreur.";
  // One notice at most, with the names separated by commas in the order they were given.
  return {warn("unknown-setting", Message(message, {text::join(unknown, ", ")}))};
}

// set: +o history hides what follows from the history; names bash does not know.
std::vector<Notice> setRule(const ParseContext& ctx) {
  // Both checks are independent: turning the history off is worth a notice although the name is
  // valid, and a wrong name gets one whether it came with -o or +o.
  std::vector<Notice> out;
  // Only +o matters here, as it is the form that turns a setting off; "set -o history" turns the
  // history on and gives no notice.
  const auto& off = ctx.args("+o");
  if (std::find(off.begin(), off.end(), "history") != off.end())
    out.push_back(warn("history-off", "Les commandes qui suivent ne seront pas gardées dans l'historique."));
  // A copy, since the names given to +o are added to it and the parsed line must stay as it is.
  std::vector<std::string> names = ctx.args("-o");
  names.insert(names.end(), off.begin(), off.end());
  // The list has at most one element, moved after the notice about the history, so that one stays
  // first.
  for (auto& n : unknownSettings(names, true)) out.push_back(std::move(n));
  return out;
}

// shopt: names bash does not know (set -o names with -o).
std::vector<Notice> shoptRule(const ParseContext& ctx) { return unknownSettings(ctx.args("names"), ctx.has("-o")); }

// The label is copied into the result. A setting that is known but has no label gives nothing, the
// same answer as a name bash refuses; the difference between the two is made by shoptRule().
std::optional<std::string> labelOf(const Choices& list, const std::string& value) {
  for (const auto& ch : list)
    if (ch.value == value) return ch.label;
  return std::nullopt;
}

// The options shared by declare, typeset and local.
Items<OptionRecord> declareOptions() {
  // local and declare each call this for their own copy, and typeset shares the record of declare
  // as its alias. readonly has a shorter list in its own record, so a change here does not reach
  // it.
  return {
      o("-a", "Tableau numéroté (0, 1, 2…)"),
      o("-A", "Tableau associatif (clé → valeur)"),
      o("-i", "Nombre entier : les valeurs sont calculées"),
      o("-r", "En lecture seule : ne pourra plus être changée"),
      o("-x", "Exportée : transmise aux programmes lancés"),
      o("-l", "Convertit la valeur en minuscules", hidden),
      o("-u", "Convertit la valeur en majuscules", hidden),
      o("-n", "Référence : un autre nom pour la variable nommée", hidden),
      o("-p", "Affiche la définition", hidden),
      o("-g", "Variable globale, même dans une fonction", hidden),
      o("-f", "Porte sur les fonctions", hidden),
      o("-F", "Affiche seulement les noms des fonctions", hidden),
      o("-t", "Marque pour le suivi (pièges DEBUG et RETURN)", hidden),
      o("-I", "Reprend les réglages de la variable du même nom au-dessus", hidden),
  };
}

// Gives local, declare and readonly the same argument, named "vars" and shown with the same
// example, so that NOM=valeur words are treated alike in all three. Traits in extra are added to
// the common ones.
ArgRecord variables(std::string_view label, const RoleExtra& extra = {}) {
  return arg("vars", label, "compteur=0", many + noGlob + assign + extra);
}

}  // namespace

// Builds the records and ties each to the functions above. A reader takes over the words of test,
// [, [[, trap and command; check() attaches a rule that looks at the whole line, as for set, shopt
// and exec; describe() explains one value. positional() with ^-\d+$ is for commands such as exit
// and popd, where -1 is a value and not an option. The names given to arg() are also the keys that
// the rules read, such as "names" in shoptRule(), so rename both together.
std::vector<CommandRecord> builtinCommands() {
  // Every record of this list goes into this one category, so it is written once and passed to
  // each c() call.
  const char* cat = "Scripts et shell";
  return Items<CommandRecord>{
      // ---- input and output ----
      c(cat, "read", "Lit une ligne tapée au clavier (ou venue d'un fichier) et la range dans des variables.",
        "lire ligne saisie clavier question variable",
        {
            o("-r", "Garde les \\ tels quels (conseillé)"),
            o("-p", "Question affichée avant la saisie", val("question", "Nom ? ")),
            o("-s", "Saisie cachée (mot de passe)"),
            o("-a", "Range les mots dans ce tableau", val("tableau", "mots")),
            o("-t", "Abandonne après ce nombre de secondes", val("secondes", "10")),
            o("-n", "S'arrête après ce nombre de caractères", val("caractères", "1")),
            o("-N", "Lit exactement ce nombre de caractères", val("caractères") + hidden),
            o("-d", "Lit jusqu'à ce caractère au lieu de la fin de ligne", val("caractère") + hidden),
            o("-e", "Saisie avec l'édition de ligne du terminal", hidden),
            o("-i", "Texte proposé au départ (avec -e)", val("texte") + hidden),
            o("-u", "Lit depuis ce descripteur de fichier", val("descripteur") + hidden),
        },
        {
            arg("names", "Variables qui reçoivent la ligne (REPLY par défaut)", "nom", many + noGlob),
        },
        builtin + hidden + man("bash")),

      c(cat, "printf", "Écrit du texte mis en forme : %s pour un texte, %d pour un nombre, \\n pour aller à la ligne.",
        "afficher écrire format texte nombre",
        {
            o("-v", "Range le résultat dans cette variable au lieu de l'afficher", val("variable", "ligne")),
        },
        {
            arg("format", "Modèle du texte", "%s\\n", must),
            arg("values", "Valeurs mises à la place des %", "Bonjour", many + noGlob),
        },
        builtin + man("bash")),

      c(cat, "mapfile", "Range chaque ligne de l'entrée dans une case d'un tableau.", "lignes tableau lire fichier",
        {
            o("-t", "Retire le saut de ligne à la fin de chaque ligne"),
            o("-n", "Lit au plus ce nombre de lignes", val("lignes", "10")),
            o("-s", "Saute d'abord ce nombre de lignes", val("lignes")),
            o("-O", "Range à partir de cette case", val("case") + hidden),
            o("-d", "Sépare les lignes par ce caractère", val("caractère") + hidden),
            o("-u", "Lit depuis ce descripteur de fichier", val("descripteur") + hidden),
            o("-C", "Commande lancée toutes les N lignes (avec -c)", val("commande") + hidden),
            o("-c", "Nombre de lignes entre deux appels de -C", val("lignes") + hidden),
        },
        {
            arg("array", "Tableau rempli (MAPFILE par défaut)", "lignes", one),
        },
        aliases({"readarray"}) + builtin + hidden + man("bash")),

      // ---- tests ----
      c(cat, "test", "Vérifie une condition (fichier, texte, nombre) : réussit si elle est vraie.",
        "condition vérifier fichier existe comparer", testOperators(), {},
        builtin + exact + hidden + man("bash test") + reader(testReader(TestForm::test)) + canEdit(neverEdited)),

      c(cat, "[", "Vérifie une condition (fichier, texte, nombre) jusqu'au « ] » : réussit si elle est vraie.",
        "condition vérifier fichier existe comparer crochet", testOperators(), {},
        builtin + exact + hidden + man("bash test") + reader(testReader(TestForm::bracket)) + canEdit(neverEdited)),

      c(cat, "[[", "Vérifie une condition jusqu'au « ]] », avec les motifs et les expressions régulières de bash.",
        "condition vérifier motif expression régulière comparer", testOperators(), {},
        builtin + exact + hidden + man("bash") + reader(testReader(TestForm::doubleBracket)) + canEdit(neverEdited)),

      // ---- shell settings ----
      c(cat, "set",
        "Change le comportement du shell (arrêt sur erreur, affichage des commandes…) ou les paramètres $1, $2…",
        "réglage option script erreur débogage strict",
        {
            o("-e", "Arrête le script dès qu'une commande échoue"),
            o("-u", "Une variable non définie est une erreur, au lieu d'être vide"),
            o("-x", "Affiche chaque commande avant de la lancer (débogage)"),
            o("-o", "Active un réglage par son nom", val("réglage", "pipefail", choices(SET_OPTIONS()))),
            o("+e", "Ne s'arrête plus quand une commande échoue (par défaut)"),
            o("+u", "Une variable non définie redevient vide, sans erreur"),
            o("+x", "N'affiche plus les commandes"),
            o("+o", "Désactive un réglage par son nom", val("réglage", "", choices(SET_OPTIONS()))),
            o("-C", "> n'écrase plus un fichier existant (>| le force)", hidden),
            o("+C", "> écrase de nouveau les fichiers", hidden),
            o("-f", "Désactive les jokers * et ?", hidden),
            o("+f", "Réactive les jokers * et ?", hidden),
            o("-v", "Affiche chaque ligne lue avant de l'exécuter", hidden),
            o("+v", "N'affiche plus les lignes lues", hidden),
            o("-n", "Lit les commandes sans les lancer (vérifie l'écriture d'un script)", hidden),
            o("-a", "Exporte chaque variable définie", hidden),
            o("+a", "N'exporte plus automatiquement les variables", hidden),
            o("-E", "Le piège ERR vaut aussi dans les fonctions", hidden),
            o("-T", "Les pièges DEBUG et RETURN valent aussi dans les fonctions", hidden),
            o("-H", "Active le rappel de l'historique avec !", hidden),
            o("+H", "Désactive le rappel de l'historique avec ! (un ! reste un simple caractère)", hidden),
            o("-m", "Active le contrôle des tâches", hidden),
            o("-b", "Annonce tout de suite la fin d'une tâche en arrière-plan", hidden),
            o("-B", "Active le développement des accolades {a,b}", hidden),
            o("+B", "Désactive le développement des accolades {a,b}", hidden),
            o("-h", "Mémorise où sont les commandes", hidden),
            o("-P", "cd et pwd ne suivent pas les liens symboliques", hidden),
            o("+m", "Désactive le contrôle des tâches (plus de message à la fin d'une tâche)", hidden),
            o("+b", "Annonce la fin d'une tâche en arrière-plan seulement avant l'invite suivante", hidden),
            o("+h", "Ne mémorise plus où sont les commandes", hidden),
            o("+P", "cd et pwd suivent de nouveau les liens symboliques", hidden),
            o("+E", "Le piège ERR ne vaut plus dans les fonctions", hidden),
            o("+T", "Les pièges DEBUG et RETURN ne valent plus dans les fonctions", hidden),
            o("-k", "Les affectations NOM=valeur placées après la commande lui sont aussi données", hidden),
            o("-t", "Quitte après avoir lu et lancé une commande", hidden),
        },
        {
            arg("args", "Nouveaux paramètres $1, $2…", "", many + noGlob + hidden),
        },
        builtin + man("bash") + check(setRule)),

      c(cat, "shopt", "Active ou désactive un réglage avancé du shell (globstar, nullglob…).",
        "réglage option shell joker historique",
        {
            o("-s", "Active ces réglages", group("action")),
            o("-u", "Désactive ces réglages", group("action")),
            o("-q", "N'affiche rien : seul le code de retour dit si le réglage est actif", hidden),
            o("-p", "Affiche les réglages sous une forme réutilisable", hidden),
            o("-o", "Porte sur les réglages de set -o", hidden),
        },
        {
            arg("names", "Réglages", "globstar",
                many + noGlob + suggestions(SHOPT_OPTIONS()) +
                    describe([](const std::string& v) { return labelOf(SHOPT_OPTIONS(), v); })),
        },
        builtin + man("bash") + check(shoptRule)),

      c(cat, "trap", "Prévoit une commande à lancer quand le script reçoit un signal ou se termine.",
        "signal sortie nettoyage ctrl+c piège fin", {},
        {
            arg("action", "Commande à lancer", "rm -f \"$tmp\""),
            arg("signals", "Signaux", "EXIT", many + noGlob + describe(describeSignal)),
        },
        builtin + hidden + man("bash") + reader(readTrap) + canEdit(neverEdited)),

      // ---- variables ----
      c(cat, "local", "Crée une variable qui n'existe que dans la fonction en cours.", "variable fonction locale",
        declareOptions(),
        {
            variables("Variables (NOM ou NOM=valeur)"),
        },
        builtin + hidden + man("bash")),

      c(cat, "declare", "Crée une variable avec un type (tableau, nombre, lecture seule…), ou affiche les variables.",
        "variable tableau type nombre définir", declareOptions(),
        {
            variables("Variables (NOM ou NOM=valeur)"),
        },
        aliases({"typeset"}) + builtin + hidden + man("bash")),

      c(cat, "readonly", "Rend des variables impossibles à changer jusqu'à la fin du shell.",
        "variable constante lecture seule protéger",
        {
            o("-a", "Tableaux numérotés"),
            o("-A", "Tableaux associatifs"),
            o("-f", "Porte sur les fonctions"),
            o("-p", "Affiche les variables en lecture seule", hidden),
        },
        {
            variables("Variables (NOM ou NOM=valeur)"),
        },
        builtin + hidden + man("bash")),

      c(cat, "let", "Fait des calculs sur des nombres entiers et les range dans des variables.",
        "calcul nombre arithmétique compter", {},
        {
            arg("exprs", "Calculs (par exemple i=i+1 ou i++)", "i++", must + many + noGlob),
        },
        builtin + hidden + man("bash")),

      // ---- the script's parameters and its flow ----
      c(cat, "shift", "Décale les paramètres du script : $2 devient $1, et ainsi de suite.",
        "paramètres arguments décaler script", {},
        {
            arg("count", "Nombre de paramètres retirés (1 par défaut)", "1"),
        },
        builtin + hidden + man("bash")),

      c(cat, "getopts", "Lit une à une les options données au script (-v, -f fichier…), dans une boucle while.",
        "options arguments script analyser", {},
        {
            arg("optstring", "Lettres acceptées (« : » après une lettre : elle attend une valeur)",
                "vf:", must + describe(describeOptstring)),
            arg("name", "Variable qui reçoit la lettre trouvée", "opt", must),
            arg("args", "Mots à lire (les paramètres du script par défaut)", "", many + noGlob),
        },
        builtin + hidden + man("bash")),

      c(cat, "return", "Quitte la fonction en cours, avec un code de retour.", "fonction quitter code retour", {},
        {
            arg("status", "Code de retour", "0", describe(describeStatus)),
        },
        builtin + hidden + man("bash") + positional(R"(^-\d+$)")),

      c(cat, "exit", "Quitte le script (ou ferme le terminal), avec un code de retour.",
        "quitter sortir fermer code retour", {},
        {
            arg("status", "Code de retour", "0", describe(describeStatus)),
        },
        builtin + hidden + man("bash") + positional(R"(^-\d+$)")),

      c(cat, "break", "Sort de la boucle en cours (for, while, until).", "boucle sortir arrêter", {},
        {
            arg("count", "Nombre de boucles imbriquées à quitter (1 par défaut)", "1"),
        },
        builtin + hidden + man("bash")),

      c(cat, "continue", "Passe directement au tour suivant de la boucle.", "boucle suivant sauter", {},
        {
            arg("count", "Boucle concernée, en comptant depuis la plus intérieure (1 par défaut)", "1"),
        },
        builtin + hidden + man("bash")),

      c(cat, "true", "Ne fait rien et réussit (code de retour 0).", "vrai succès rien boucle", {},
        {arg("args", "Mots ignorés", "", many + noGlob + hidden)}, builtin + hidden + man("bash")),

      c(cat, "false", "Ne fait rien et échoue (code de retour 1).", "faux échec rien", {},
        {arg("args", "Mots ignorés", "", many + noGlob + hidden)}, builtin + hidden + man("bash")),

      c(cat, ":", "Ne fait rien et réussit ; ses mots sont tout de même développés.", "rien vide deux-points", {},
        {
            arg("args", "Mots ignorés (leurs $ sont tout de même développés)", "", many + noGlob),
        },
        builtin + hidden + man("bash")),

      // ---- how commands are found and run ----
      c(cat, "exec", "Remplace le shell par une commande, ou redirige les sorties de tout le script.",
        "remplacer lancer redirection script",
        {
            o("-a", "Nom donné au programme lancé", val("nom")),
            o("-c", "Lance la commande sans aucune variable d'environnement"),
            o("-l", "Lance la commande comme un shell de connexion"),
        },
        {
            arg("command", "Commande qui remplace le shell", "", remoteLocal + raw),
        },
        builtin + hidden + man("bash") + check(execRule)),

      c(cat, "command", "Lance une commande en ignorant les fonctions du même nom, ou dit où elle se trouve (-v).",
        "commande installée chercher trouver",
        {
            o("-v", "Dit où la commande est trouvée (rien : absente)"),
            o("-V", "Décrit ce qu'est la commande, en une phrase"),
            o("-p", "Cherche dans les dossiers système habituels, pas dans $PATH"),
        },
        {
            arg("command", "Commande", "git", must + raw),
        },
        builtin + hidden + man("bash") + reader(readCommand) + canEdit(neverEdited)),

      c(cat, "builtin", "Lance la commande interne du shell, même si une fonction porte son nom.",
        "commande interne fonction", {},
        {
            arg("command", "Commande interne lancée", "cd", must + remoteLocal + raw),
        },
        builtin + hidden + man("bash")),

      c(cat, "hash", "Gère la mémoire des emplacements de commandes (hash -r : l'oublier après une installation).",
        "emplacement commande oublier mémoire chemin",
        {
            o("-r", "Oublie tous les emplacements retenus", replaces("names")),
            o("-d", "Oublie l'emplacement de ces commandes"),
            o("-l", "Affiche la mémoire sous une forme réutilisable", hidden),
            o("-t", "Affiche l'emplacement retenu de ces commandes", hidden),
            o("-p", "Retient ce chemin pour la commande", val("chemin") + hidden),
        },
        {
            arg("names", "Commandes", "python3", many + noGlob),
        },
        builtin + man("bash")),

      // ---- jobs ----
      c(cat, "wait", "Attend la fin des commandes lancées en arrière-plan.", "attendre arrière-plan tâche fin",
        {
            o("-n", "Attend la fin d'une seule, la première qui se termine"),
            o("-f", "Attend vraiment la fin, pas seulement un changement d'état", hidden),
            o("-p", "Range le numéro de la tâche terminée dans cette variable", val("variable") + hidden),
        },
        {
            arg("ids", "Numéros de processus ou tâches (%1) ; toutes par défaut", "%1", many + noGlob),
        },
        builtin + man("bash")),

      c(cat, "disown", "Détache une tâche du terminal : elle continue après sa fermeture.",
        "arrière-plan détacher fermer terminal continuer",
        {
            o("-h", "La garde dans la liste, mais elle survivra à la fermeture du terminal"),
            o("-a", "Toutes les tâches", replaces("jobs")),
            o("-r", "Seulement les tâches en cours d'exécution", replaces("jobs")),
        },
        {
            arg("jobs", "Tâches (%1) ; la dernière par défaut", "%1", many + noGlob),
        },
        builtin + man("bash")),

      // ---- the folder stack ----
      c(cat, "pushd", "Va dans un dossier en gardant le précédent en mémoire (popd pour y revenir).",
        "dossier aller revenir pile mémoriser",
        {
            o("-n", "Ajoute à la pile sans changer de dossier", hidden),
        },
        {
            arg("dir", "Dossier", "/etc", describe(describeStackEntry)),
        },
        builtin + man("bash")),

      c(cat, "popd", "Revient au dossier gardé par pushd.", "dossier revenir pile précédent",
        {
            o("-n", "Retire de la pile sans changer de dossier", hidden),
        },
        {
            arg("entry", "Entrée de la pile à retirer (la première par défaut)", "+1", describe(describeStackEntry)),
        },
        builtin + man("bash") + positional(R"(^-\d+$)")),

      c(cat, "dirs", "Affiche la pile des dossiers gardés par pushd.", "dossier pile liste",
        {
            o("-v", "Un dossier par ligne, avec son numéro"),
            o("-c", "Vide la pile"),
            o("-l", "Chemins complets, sans ~"),
            o("-p", "Un dossier par ligne", hidden),
        },
        {
            arg("entry", "Entrée à afficher", "+1", describe(describeStackEntry) + hidden),
        },
        builtin + man("bash") + positional(R"(^-\d+$)")),

      // ---- limits ----
      c(cat, "ulimit", "Affiche ou change les limites de ce shell (fichiers ouverts, taille de la mémoire…).",
        "limite fichiers ouverts mémoire ressources core",
        {
            o("-a", "Affiche toutes les limites", replaces("limit")),
            o("-n", "Nombre de fichiers ouverts en même temps", group("limite")),
            o("-c", "Taille des fichiers core écrits quand un programme plante", group("limite")),
            o("-s", "Taille de la pile (en Ko)", group("limite")),
            o("-u", "Nombre de processus de l'utilisateur", group("limite")),
            o("-v", "Mémoire virtuelle (en Ko)", group("limite")),
            o("-f", "Taille des fichiers écrits (en blocs)", group("limite")),
            o("-t", "Temps de processeur (en secondes)", group("limite")),
            o("-l", "Mémoire verrouillée (en Ko)", group("limite") + hidden),
            o("-m", "Mémoire résidente (en Ko)", group("limite") + hidden),
            o("-S", "Limite souple : celle qui s'applique, modifiable jusqu'à la limite dure"),
            o("-H", "Limite dure : le maximum, qu'on ne peut que baisser"),
        },
        {
            arg("limit", "Nouvelle limite", "4096",
                describe(describeLimit) + suggestions({{"unlimited", "sans limite"}})),
        },
        builtin + man("bash")),

      // ---- help, key bindings, completion and history ----
      c(cat, "help", "Affiche l'aide d'une commande interne du shell (help cd, help read…).",
        "aide commande interne shell documentation",
        {
            o("-d", "Une ligne de description par commande"),
            o("-s", "Seulement la façon de l'écrire"),
            o("-m", "Sous la forme d'une page de manuel", hidden),
        },
        {
            arg("patterns", "Commandes internes (ou motifs comme re*)", "cd", many + noGlob),
        },
        builtin + man("bash")),

      c(cat, "bind", "Affiche ou change les raccourcis clavier de la ligne de commande (readline).",
        "clavier raccourci touche readline ligne édition",
        {
            o("-l", "Liste les actions possibles"),
            o("-p", "Affiche les raccourcis actuels, sous une forme réutilisable"),
            o("-P", "Affiche les raccourcis actuels"),
            o("-v", "Affiche les réglages de readline, sous une forme réutilisable", hidden),
            o("-V", "Affiche les réglages de readline", hidden),
            o("-s", "Affiche les touches qui écrivent un texte", hidden),
            o("-S", "Affiche les touches qui écrivent un texte, sous une forme réutilisable", hidden),
            o("-X", "Affiche les touches liées à une commande du shell (bind -x)", hidden),
            o("-m", "Jeu de raccourcis concerné (emacs, vi…)", val("jeu", "emacs") + hidden),
            o("-f", "Lit les raccourcis de ce fichier", val("fichier", "~/.inputrc")),
            o("-q", "Dit quelles touches lancent cette action", val("action", "history-search-backward") + hidden),
            o("-u", "Retire les touches de cette action", val("action") + hidden),
            o("-r", "Retire le raccourci de ces touches", val("touches") + hidden),
            o("-x", "Ces touches lancent une commande du shell (touches:commande)", val("touches:commande") + hidden),
        },
        {
            arg("bindings", "Raccourci (\"touches\": action, ou un réglage de readline)",
                "\"\\e[A\": history-search-backward", many + noGlob),
        },
        builtin + man("bash")),

      c(cat, "enable", "Active ou désactive une commande interne du shell (pour utiliser le programme du même nom).",
        "commande interne activer désactiver",
        {
            o("-n", "Désactive ces commandes internes"),
            o("-a", "Liste toutes les commandes internes, actives ou non"),
            o("-p", "Liste les commandes internes actives", hidden),
            o("-s", "Seulement les commandes internes spéciales de POSIX", hidden),
            o("-f", "Charge la commande interne depuis cette bibliothèque", val("fichier") + hidden),
            o("-d", "Retire une commande chargée par -f", hidden),
        },
        {
            arg("names", "Commandes internes", "echo", many + noGlob),
        },
        builtin + hidden + man("bash")),

      c(cat, "complete", "Dit au shell quoi proposer quand on appuie sur Tab après une commande.",
        "complétion tab proposer script", completionOptions(true),
        {
            arg("names", "Commandes concernées", "monoutil", many + noGlob),
        },
        builtin + hidden + man("bash")),

      c(cat, "compgen", "Affiche les propositions de complétion d'un mot (pour les fonctions de complétion).",
        "complétion tab proposer mot liste", completionOptions(false),
        {
            arg("word", "Début du mot à compléter", "", noGlob),
        },
        builtin + hidden + man("bash")),

      c(cat, "compopt", "Change les réglages de la complétion en cours ou d'une commande.", "complétion tab réglage",
        {
            o("-o", "Active ce réglage", val("réglage", "nospace")),
            o("+o", "Désactive ce réglage", val("réglage", "nospace")),
            o("-D", "Porte sur la complétion par défaut"),
            o("-E", "Porte sur une ligne vide"),
            o("-I", "Porte sur le premier mot de la ligne"),
        },
        {
            arg("names", "Commandes concernées", "", many + noGlob),
        },
        builtin + hidden + man("bash")),

      c(cat, "caller", "Dit d'où la fonction en cours a été appelée (ligne, fonction, fichier), pour le débogage.",
        "débogage fonction appel ligne pile", {},
        {
            arg("frame", "Niveau dans la pile des appels (0 : l'appel en cours)", "0"),
        },
        builtin + hidden + man("bash")),

      c(cat, "fc", "Affiche, modifie ou relance des commandes de l'historique.",
        "historique relancer modifier éditeur commande précédente",
        {
            o("-l", "Affiche les commandes au lieu de les relancer"),
            o("-n", "Sans les numéros (avec -l)"),
            o("-r", "Dans l'ordre inverse"),
            o("-e", "Éditeur utilisé pour les modifier", val("éditeur", "nano")),
            o("-s", "Relance la commande aussitôt, sans éditeur (ancien=nouveau : remplacé avant)"),
        },
        {
            arg("first", "Première commande (numéro ou début du texte)", "-10"),
            arg("last", "Dernière commande", ""),
        },
        builtin + man("bash") + positional(R"(^-\d+$)")),

      c(cat, "times", "Affiche le temps de processeur utilisé par le shell et par les commandes qu'il a lancées.",
        "temps processeur durée", {}, {}, builtin + hidden + man("bash")),

      c(cat, "suspend", "Met le shell en pause jusqu'à ce qu'il reçoive le signal CONT.", "pause shell arrêter",
        {
            o("-f", "Même s'il s'agit d'un shell de connexion"),
        },
        {}, builtin + hidden + man("bash")),

      c(cat, "logout", "Ferme un shell de connexion (comme exit), avec un code de retour.",
        "quitter déconnexion fermer session", {},
        {
            arg("status", "Code de retour", "0", describe(describeStatus)),
        },
        builtin + hidden + man("bash")),

      c(cat, "coproc", "Lance une commande en arrière-plan, reliée au script par un tube dans les deux sens.",
        "arrière-plan tube coprocessus dialogue", {},
        {
            arg("command", "Commande lancée à côté du script (son entrée et sa sortie dans ${COPROC[@]})", "bc",
                must + remoteLocal + raw),
        },
        builtin + hidden + man("bash")),
  };
}

}  // namespace quillo::catalogue
