// Typing assistance: command names, sub-commands, options and values at the cursor, and the
// catalogue search. Proposals come in catalogue order; search results best first (the name, then
// the summary, then the other texts, then with a typing error), in catalogue order within each.
#include "core/engine/complete.h"

#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace detail {

// The result is UTF-8, but its byte length may differ from the input's, so positions in it do not
// map back to the original text. Queries and catalogue texts must both pass through here before
// they are compared.
std::string plain(std::string_view textIn) {
  // Code point by code point: ASCII is lower-cased directly; any other character is lower-cased,
  // decomposed and stripped of the accents U+0300..U+036F, through a small per-thread cache
  // (texts hold few distinct accented letters, and the whole catalogue passes here at start).
  thread_local std::unordered_map<char32_t, std::u32string> cache;
  std::string out;
  out.reserve(textIn.size());
  for (char32_t cp : text::decode(textIn)) {
    if (cp < 0x80) {
      out += static_cast<char>(cp >= U'A' && cp <= U'Z' ? cp - U'A' + U'a' : cp);
      continue;
    }
    auto it = cache.find(cp);
    if (it == cache.end()) {
      auto lower = static_cast<utf8proc_int32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)));
      utf8proc_int32_t buf[8];
      int last = 0;
      utf8proc_ssize_t n = utf8proc_decompose_char(lower, buf, 8, UTF8PROC_DECOMPOSE, &last);
      std::u32string kept;
      // A negative count is an error and a count above 8 means the buffer was too small, so buf
      // cannot be read as a whole result; the lower-cased character is then kept with its accents.
      if (n < 0 || n > 8) {
        kept = std::u32string(1, static_cast<char32_t>(lower));
      } else {
        // For example U+00C9 is lowered to U+00E9, which decomposes to "e" and U+0301; the mark is
        // dropped and "e" stays. A combining accent standing alone leaves an empty string, which
        // is cached like any other result.
        for (utf8proc_ssize_t k = 0; k < n; ++k)
          if (buf[k] < 0x300 || buf[k] > 0x36F) kept += static_cast<char32_t>(buf[k]);
      }
      // Bounds the memory kept by each thread. Clearing comes before the insertion because it
      // invalidates iterators; "it" is then taken from emplace.
      if (cache.size() > 4096) cache.clear();
      it = cache.emplace(cp, std::move(kept)).first;
    }
    for (char32_t d : it->second) text::append(out, d);
  }
  return out;
}

std::string searchForm(const std::vector<std::string>& translated) {
  // Accents and capitals must be gone before the two searches below, and the synonyms are added in
  // that same plain form, so a query for "répertoire" also finds a text that only says "dossier".
  std::string form = plain(text::join(translated, " "));
  if (form.find("dossier") != std::string::npos) form += " repertoire";
  if (form.find("folder") != std::string::npos) form += " directory";
  return form;
}

// Expects text already passed through plain(). Each word is stemmed and repeats are kept; a blank
// query gives an empty list, which matchesWords accepts for any text.
std::vector<std::string> queryWords(std::string_view plainQuery) {
  std::vector<std::string> words;
  std::u32string cps = text::decode(plainQuery);
  std::size_t i = 0;
  while (i < cps.size()) {
    while (i < cps.size() && text::isSpace(cps[i])) ++i;
    std::size_t j = i;
    while (j < cps.size() && !text::isSpace(cps[j])) ++j;
    if (j > i) words.push_back(stem(text::encode(std::u32string_view(cps).substr(i, j - i))));
    i = j;
  }
  return words;
}

// Only query words are stemmed: the stem is then looked for inside the unstemmed texts.
// "installation" and "installer" both become "install". An ending that would leave fewer than four
// bytes is passed over for a shorter one: "actions" cannot lose "ions" and loses "s" instead.
// Lengths are in bytes.
std::string stem(std::string_view word) {
  // Longest first; what is left keeps at least four letters.
  static constexpr std::string_view endings[] = {"ations", "ation", "ements", "ement", "ments", "ment", "ions",
                                                 "ion",    "ages",  "age",    "ings",  "ing",  "euses", "euse",
                                                 "eurs",   "eur",   "ers",    "ees",   "ee",   "es",    "er",
                                                 "ez",     "ed",    "e",      "s"};
  if (word.size() < 6) return std::string(word);
  for (std::string_view end : endings)
    if (word.size() >= end.size() + 4 && word.ends_with(end)) return std::string(word.substr(0, word.size() - end.size()));
  return std::string(word);
}

namespace {
// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so such a
// character is not taken for a word boundary. The cast matters because isalnum is undefined for
// negative values other than EOF.
bool wordByte(char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)); }
}  // namespace

// A word of more than three bytes may match inside another, which is what lets stems work. A
// shorter one must stand alone, otherwise "rm" would be found in "format"; the search goes on
// after a rejected place, since a later one may qualify.
bool wordIn(std::string_view word, std::string_view text) {
  if (word.empty()) return true;
  const bool anywhere = word.size() > 3;
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if (anywhere) return true;
    const std::size_t end = at + word.size();
    if ((at == 0 || !wordByte(text[at - 1])) && (end == text.size() || !wordByte(text[end]))) return true;
  }
  return false;
}

// Accepts one letter added, missing or replaced. Two swapped letters cost two changes, so "stsah"
// does not find "stash". Words under five bytes are refused, as one change in them would match too
// many texts.
bool wordNear(std::string_view word, std::string_view text) {
  if (word.size() < 5) return false;
  // From each start of a word of the text: the edit distance of the query word to the best
  // beginning of the text there (the match may end anywhere, but starts where a word starts).
  const std::size_t m = word.size();
  std::vector<unsigned> prev(m + 2), cur(m + 2);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (at > 0 && wordByte(text[at - 1])) continue;
    if (!wordByte(text[at])) continue;
    // Row i: the first i letters of the text piece; column j: the first j letters of the word.
    const std::size_t longest = std::min(text.size() - at, m + 1);
    for (std::size_t j = 0; j <= m; ++j) prev[j] = static_cast<unsigned>(j);
    // Starts at m, the cost of matching nothing, which is above the limit of 1 because m is at
    // least 5. Pieces longer than m + 1 need no row: they would cost at least two changes.
    unsigned best = prev[m];
    for (std::size_t i = 1; i <= longest; ++i) {
      cur[0] = static_cast<unsigned>(i);
      for (std::size_t j = 1; j <= m; ++j) {
        // The three ways to reach a cell: keep or replace a letter (change), skip a letter of the
        // text that the query lacks (prev[j] + 1), or skip an extra letter of the query (cur[j -
        // 1] + 1).
        const unsigned change = prev[j - 1] + (word[j - 1] == text[at + i - 1] ? 0U : 1U);
        cur[j] = std::min({change, prev[j] + 1, cur[j - 1] + 1});
      }
      // The last column compares the whole query word with the first i letters of the piece. For
      // "comit" against "commit" it reaches 1 at i = 6, the last row allowed.
      best = std::min(best, cur[m]);
      std::swap(prev, cur);
    }
    if (best <= 1) return true;
  }
  return false;
}

bool matchesWords(const std::vector<std::string>& words, std::string_view form) {
  for (const auto& w : words)
    if (!wordIn(w, form)) return false;
  return true;
}

// Lower is better: 0 a name equal to the query, 1 a name beginning with it, 2 every word in the
// summary, 3 every word in all the texts, 4 with a typing error. Names are compared with the whole
// query, not its stems, so "git sta" ranks 1 for "git stash". The words must come from the same
// plainQuery.
std::optional<int> searchRank(std::string_view plainQuery, const std::vector<std::string>& words,
                              const SearchForm& form, bool nearToo) {
  // A blank query gives every record the same rank, so the search returns them all in catalogue
  // order.
  if (words.empty()) return 3;
  for (const std::string& name : form.names)
    if (name == plainQuery) return 0;
  for (const std::string& name : form.names)
    if (text::startsWith(name, plainQuery)) return 1;
  if (matchesWords(words, form.summary)) return 2;
  if (matchesWords(words, form.all)) return 3;
  if (!nearToo) return std::nullopt;
  // Each word may match exactly or nearly, so one mistyped word does not spoil the correct ones
  // beside it.
  for (const auto& w : words)
    if (!wordIn(w, form.all) && !wordNear(w, form.all)) return std::nullopt;
  return 4;
}

bool matchesForm(std::string_view plainQuery, std::string_view form) {
  return matchesWords(queryWords(plainQuery), form);
}

}  // namespace detail

namespace {

// The name must stay first: searchForms reads it back as texts[0] after translation.
std::vector<std::string> searchTexts(const CommandRecord& r) {
  std::vector<std::string> texts{r.name};
  texts.insert(texts.end(), r.aliases.begin(), r.aliases.end());
  texts.push_back(r.summary);
  texts.push_back(r.keywords);
  texts.emplace_back(categoryTitle(r.category));
  return texts;
}

// Reads the English table directly, so the result does not depend on the language in use. A text
// without a translation stays in French.
std::string englishOf(const std::string& french) {
  const auto& table = i18n::english();
  auto it = table.find(french);
  return it == table.end() ? french : std::string(it->second);
}

// Without a blank, find gives npos and substr returns the whole name.
std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// " (ex. {0})" with the translated placeholder, or nothing without one.
std::string example(const std::string& placeholder) {
  return placeholder.empty() ? std::string() : tr(" (ex. {0})", {tr(placeholder)});
}

void addKnown(std::vector<Suggestion>& items, const Choices& list, std::string_view cur) {
  for (const auto& choice : list)
    if (text::startsWith(choice.value, cur)) items.push_back(Suggestion{choice.value, choice.label, false});
}

}  // namespace

// visible_ holds pointers to the records in data_.commands, so this must run again if those
// records move or change. The search forms are emptied with it because they are matched to
// visible_ by position.
void Quillo::indexVisible() {
  visible_.clear();
  searchFr_.clear();
  searchEn_.clear();
  for (const auto& r : data_.commands)
    if (r.shell == Shell::bash && !r.explainOnly) visible_.push_back(&r);
}

// Forms are built on first use for each language and kept; equal sizes mean they are ready. Entry
// i describes visible_[i], and search relies on that.
const std::vector<detail::SearchForm>& Quillo::searchForms(bool english) const {
  std::vector<detail::SearchForm>& forms = english ? searchEn_ : searchFr_;
  if (forms.size() == visible_.size()) return forms;
  forms.clear();
  forms.reserve(visible_.size());
  for (const CommandRecord* r : visible_) {
    std::vector<std::string> texts = searchTexts(*r);
    if (english)
      for (auto& t : texts) t = englishOf(t);
    detail::SearchForm form;
    // A builder's name (the crontab line) is a label that is translated; a command name is not.
    const std::string name = r->format ? texts[0] : r->name;
    form.names.push_back(detail::plain(name));
    // "git stash" is also indexed as "git", so the query "git" ranks 0 for each of its
    // sub-commands.
    if (firstWord(name) != name) form.names.push_back(detail::plain(firstWord(name)));
    for (const auto& alias : r->aliases) form.names.push_back(detail::plain(alias));
    form.summary = detail::plain(english ? englishOf(r->summary) : r->summary.str());
    form.all = detail::searchForm(texts);
    forms.push_back(std::move(form));
  }
  return forms;
}

// Filters any list of texts with the word rules of the search, but translates them anew at each
// call and has no ranking or tolerance for typing errors.
bool Quillo::matches(std::string_view query, const std::vector<std::string>& texts) {
  std::vector<std::string> translated;
  translated.reserve(texts.size());
  for (const auto& t : texts) translated.push_back(tr(t));
  return detail::matchesForm(detail::plain(query), detail::searchForm(translated));
}

std::vector<const CommandRecord*> Quillo::search(std::string_view query, bool typos) const {
  const std::vector<detail::SearchForm>& forms = searchForms(i18n::lang() == "en");
  // The query with its blanks made single, to be compared with names ("git  stash" is "git stash").
  const std::string plainQuery = text::join(text::splitBlanks(detail::plain(query)), " ");
  const std::vector<std::string> words = detail::queryWords(plainQuery);
  std::vector<std::pair<int, const CommandRecord*>> ranked;
  // A typing error is supposed only when the words as typed find nothing.
  for (const bool nearToo : {false, true}) {
    if (nearToo && !typos) break;
    for (std::size_t i = 0; i < visible_.size(); ++i)
      if (const std::optional<int> rank = detail::searchRank(plainQuery, words, forms[i], nearToo))
        ranked.emplace_back(*rank, visible_[i]);
    // If the exact round found anything, the looser one is skipped, so near matches are not mixed
    // with real ones.
    if (!ranked.empty()) break;
  }
  // The sort must be stable: records of equal rank keep the catalogue order in which they were
  // added.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const CommandRecord*> out;
  out.reserve(ranked.size());
  for (const auto& [rank, r] : ranked) out.push_back(r);
  return out;
}

// Offers each first word once. When nothing begins with cur and it has at least three characters,
// the catalogue search takes over and may offer full names of several words.
Suggestions Quillo::suggestCommands(std::string_view cur) const {
  Suggestions out;
  if (cur.empty()) return out;
  std::unordered_map<std::string, std::size_t> place;
  for (const CommandRecord* r : visible_) {
    if (r->format) continue;
    std::string word = firstWord(r->name);
    if (!text::startsWith(word, cur)) continue;
    // Remembers the index the new item is about to take, so that a later record with the same
    // first word can find it.
    auto [it, first] = place.emplace(word, out.items.size());
    if (first) {
      out.items.push_back(
          Suggestion{word, r->name == word ? r->summary.str() : std::string(categoryTitle(r->category)), false});
    } else if (r->name == word) {
      // The word was first met through a longer name and described by its category; the record
      // named by the word alone gives a better description.
      out.items[it->second].desc = r->summary;
    }
  }
  if (!out.items.empty()) return out;
  if (text::decode(cur).size() < 3) return out;
  for (const CommandRecord* r : search(cur))
    if (!r->format) out.items.push_back(Suggestion{r->name, r->summary, false});
  return out;
}

// wordsIn holds the finished words of the current command and cur the one being typed, possibly
// empty. Each round either returns or replaces the words with those of a nested command.
Suggestions Quillo::suggest(const std::vector<Token>& wordsIn, std::string_view cur) const {
  static const Pattern shortRun(R"(^-\w+$)");
  static const Pattern oneLetter(R"(^-\w$)");
  const bool dashCur = text::startsWith(cur, "-");

  // A command run by this one (over SSH, in a container, by xargs, find -exec, a `runs` record)
  // starts a new round with its words. The explanation stops following commands nested deeper
  // than kMaxNesting, and so does typing help.
  std::vector<Token> words = wordsIn;
  for (int round = 0; round < kMaxNesting; ++round) {
    std::vector<ExplainItem> prefixItems;
    const std::size_t head = readPrefix(words, prefixItems);
    // No command word remains after the prefix, so the word at the cursor is the command itself.
    if (head >= words.size()) return suggestCommands(cur);

    std::string typed = words[head].value;
    for (std::size_t k = head + 1; k < words.size(); ++k)
      if (!text::startsWith(words[k].value, "-")) typed += " " + words[k].value;
    // The trailing blank makes the names match on whole words: "git " does not match "gitk". With
    // "git stash" typed and "p" at the cursor, the record "git stash pop" yields "pop".
    typed += ' ';
    const std::string wanted = typed + std::string(cur);
    Suggestions out;
    for (const CommandRecord* r : visible_)
      if (text::startsWith(r->name, wanted))
        out.items.push_back(Suggestion{r->name.substr(typed.size()), r->summary, false});

    std::vector<Token> rest(words.begin() + static_cast<std::ptrdiff_t>(head) + 1, words.end());
    std::optional<LookupResult> lookup = lookupBash(words[head].value, rest);
    if (!lookup) return out;
    const CommandRecord& cmd = *lookup->cmd;

    ExplainPart scratch;
    ParseContext ctx = parseBashShallow(cmd, lookup->rest, scratch);
    // The nested command must have fewer words than the current one, so each new round makes
    // progress.
    if (scratch.inner && scratch.inner->size() < words.size()) {
      words = std::move(*scratch.inner);
      continue;
    }

    // The last option still waits for its value, so only that value is suggested; the sub-commands
    // gathered above are left out.
    if (scratch.pending) {
      Suggestions waiting;
      const OptionRecord& opt = *scratch.pending;
      waiting.hint = tr(opt.desc);
      if (opt.value) {
        waiting.hint += example(opt.value->placeholder);
        addKnown(waiting.items, opt.value->choices, cur);
        addKnown(waiting.items, opt.value->suggestions, cur);
      }
      return waiting;
    }

    const ArgRecord* next = ctx.next;
    if (next && !dashCur) out.hint = tr(next->label) + example(next->placeholder);
    // The argument starts a command run elsewhere, so command names replace the sub-commands while
    // the hint is kept.
    if (next && next->remote != Remote::none && !cur.empty() && !dashCur) {
      out.items = suggestCommands(cur).items;
      return out;
    }
    if (next) addKnown(out.items, next->suggestions, cur);
    // After "--" words beginning with a dash are no longer options, so none are offered.
    if (std::find(ctx.order.begin(), ctx.order.end(), "--") != ctx.order.end()) return out;

    // Options still free to use, the record's own before those only meant for explaining.
    std::unordered_set<std::string> metGroups;
    // Options of one group exclude each other: once one is used, the others are withheld too.
    for (const auto& key : ctx.order)
      if (const OptionRecord* met = cmd.findOption(key); met && !met->group.empty()) metGroups.insert(met->group);
    std::vector<const OptionRecord*> free;
    for (const auto& opt : cmd.options) {
      if (!opt.before.empty() || opt.tail || opt.persist) continue;
      if (opt.key().find(' ') != std::string::npos) continue;
      // An option without a value is not offered twice; one that takes a value may be repeated,
      // unless its group is already met.
      if (!opt.value && ctx.has(opt.key())) continue;
      if (!opt.group.empty() && metGroups.count(opt.group)) continue;
      free.push_back(&opt);
    }
    std::stable_partition(free.begin(), free.end(), [](const OptionRecord* o) { return !o->explainOnly; });

    for (const OptionRecord* opt : free) {
      // Each option is offered once, by its first flag that begins with cur: with flags "-a" and
      // "--all", "-" gives "-a" and "--" gives "--all".
      auto flag = std::find_if(opt->flags.begin(), opt->flags.end(),
                               [&](const std::string& f) { return text::startsWith(f, cur); });
      if (flag != opt->flags.end()) out.items.push_back(Suggestion{*flag, opt->desc, !opt->warn.empty()});
    }

    // A run of short options being typed (-xz): what the last one needs, or one more letter.
    if (!cmd.exact && shortRun.test(cur)) {
      std::vector<const OptionRecord*> inCur;
      for (std::size_t k = 1; k < cur.size(); ++k) {
        const OptionRecord* opt = cmd.findOption(std::string("-") + cur[k]);
        // One unknown letter means this is not a run of short options, so the whole attempt is
        // dropped.
        if (!opt) {
          inCur.clear();
          break;
        }
        inCur.push_back(opt);
      }
      if (!inCur.empty()) {
        const OptionRecord& last = *inCur.back();
        // The next word must be this option's value, so no further letter is offered.
        if (last.value && !last.value->optional) {
          out.hint = tr("Ensuite : {0}", {text::toLower(tr(last.desc)) + example(last.value->placeholder)});
          return out;
        }
        for (const OptionRecord* opt : free) {
          auto letter = std::find_if(opt->flags.begin(), opt->flags.end(),
                                     [](const std::string& f) { return oneLetter.test(f); });
          if (letter == opt->flags.end()) continue;
          // The run at the cursor is not among the words parsed into ctx, so repeats and group
          // conflicts with its own letters are checked here.
          bool clash = std::any_of(inCur.begin(), inCur.end(), [&](const OptionRecord* o) {
            return o == opt || (!opt->group.empty() && o->group == opt->group);
          });
          if (!clash)
            out.items.push_back(Suggestion{std::string(cur) + letter->substr(1), opt->desc, !opt->warn.empty()});
        }
      }
    }
    return out;
  }
  // Reached only when every allowed round led to yet another nested command.
  return {};
}

// The cursor counts UTF-16 units, and a value out of range means the end of the line. Only the
// text before it is read, so what follows has no influence.
std::optional<Completion> Quillo::complete(std::string_view srcIn, int cursor) const {
  static const Pattern duplication(R"(&[\d-]$)");
  const std::string src = text::sanitizeUtf8(srcIn);
  const int total = text::utf16Length(src);
  const std::size_t cut = text::byteOffsetOfUtf16(src, cursor < 0 || cursor > total ? total : cursor);
  const std::string_view before = std::string_view(src).substr(0, cut);
  const int at = text::utf16Length(before);

  TokenizeResult tok = tokenize(before, Shell::bash);
  if (tok.unclosed) return std::nullopt;

  // Indexes into the tokens: the words of the current command, and the word at the cursor.
  std::vector<std::size_t> wordIndexes;
  const Token* current = nullptr;
  bool awaitingTarget = false;
  for (std::size_t k = 0; k < tok.tokens.size(); ++k) {
    const Token& t = tok.tokens[k];
    // An operator starts a new command: in "ls | gre" the words of "ls" are forgotten and "gre" is
    // completed as a command name.
    if (t.type == TokenType::op) {
      wordIndexes.clear();
      current = nullptr;
      awaitingTarget = false;
    } else if (t.type == TokenType::redir) {
      // A form such as "2>&1" or "2>&-" carries its own target, so the next word is still an
      // argument.
      awaitingTarget = !duplication.test(t.raw);
    } else if (awaitingTarget) {
      awaitingTarget = false;
      if (t.end == at) return std::nullopt;  // a file name: no help
    } else if (t.end == at) {
      current = &t;
    } else {
      wordIndexes.push_back(k);
    }
  }
  if (awaitingTarget) return std::nullopt;
  // Here the raw text can differ from the value the shell reads, so proposals matched on the value
  // could not simply replace what is typed.
  if (current && (current->quoted || current->raw.find_first_of("$`\\") != std::string::npos)) return std::nullopt;
  std::vector<Token> words;
  words.reserve(wordIndexes.size());
  // Moving these tokens leaves current intact: it is never listed in wordIndexes, and the token
  // vector is not resized.
  for (std::size_t k : wordIndexes) words.push_back(std::move(tok.tokens[k]));

  Suggestions s = suggest(words, current ? std::string_view(current->value) : std::string_view());
  if (s.hint.empty() && s.items.empty()) return std::nullopt;
  // The proposal replaces the text from the start of the current word up to the cursor; after a
  // blank both ends are equal and it is simply inserted.
  return Completion{current ? current->start : at, at, std::move(s.hint), std::move(s.items)};
}

}  // namespace quillo
