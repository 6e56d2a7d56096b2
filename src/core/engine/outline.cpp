// The outline of a tree: a compact, readable print of its structure.
#include <string>

#include "core/engine/syntax.h"

namespace quillo::syntax {

namespace {

// Prints a parsed tree by one recursive walk that appends to a single string, either close to the
// source spelling or, in canonical mode, nearer to what bash itself prints. The walk goes from
// list through and-or and pipeline to command, and comes back to list for the bodies of compound
// commands and for substitutions inside words. Words are not rebuilt from their parts: the source
// is copied slice by slice between them, so the spans must belong to the text of the same tree.
// The finished string is moved out at the end, so one object serves for one outline.
class Outliner {
 public:
  Outliner(const Tree& t, bool canonical) : t_(t), canonical_(canonical) {}

  // A line feed counts as a separator here and prints as ";", so "a; b" and the same commands on
  // two lines give the same outline. Canonical form drops a ";" after the last item: "a; b;" gives
  // "[a]; [b]", where the plain form keeps the final ";".
  void list(const List& l) {
    bool first = true;
    for (const auto& item : l.items) {
      if (!first) out_ += ' ';
      first = false;
      andOr(item.andOr);
      std::string_view sep = t_.at(item.separator);
      // The "&" is kept even after the last item, since it changes how the command runs and not
      // just where it ends.
      if (sep == "&")
        out_ += " &";
      else if (!sep.empty() && (&item != &l.items.back() || !canonical_))
        out_ += ";";
    }
  }

  std::string take() { return std::move(out_); }

 private:
  // Operator i - 1 stands between pipelines i - 1 and i. The loop is bound by the pipelines, so an
  // operator left without a right side by a syntax error is not printed.
  void andOr(const AndOr& a) {
    for (std::size_t i = 0; i < a.pipelines.size(); ++i) {
      if (i) out_ += ' ' + std::string(t_.at(a.ops[i - 1])) + ' ';
      pipeline(a.pipelines[i]);
    }
  }

  void pipeline(const Pipeline& p) {
    if (!p.time.empty()) out_ += std::string(t_.at(p.time)) + ' ';
    if (!p.bang.empty()) out_ += "! ";
    for (std::size_t i = 0; i < p.commands.size(); ++i) {
      // In a complete pipeline there is one pipe fewer than there are commands, so the last
      // command finds none. Canonical form spells "a |& b" as "[a 2>&1] | [b]", which is why the
      // flag goes down to the command on the left.
      const bool errPipe = i < p.pipes.size() && t_.at(p.pipes[i]) == "|&";
      command(p.commands[i], canonical_ && errPipe);
      if (i < p.pipes.size()) out_ += canonical_ && errPipe ? " | " : ' ' + std::string(t_.at(p.pipes[i])) + ' ';
    }
  }

  void body(const Clause& c) {
    out_ += '{';
    // The list can be null, as for a case item whose reading stopped before its body; it then
    // prints as "{}".
    if (c.list) list(*c.list);
    out_ += '}';
  }

  // Simple commands and tests return from inside the switch because their redirections belong
  // within the brackets. The other kinds break out of it and share the code at the end, which puts
  // redirections after the closing word.
  void command(const Command& c, bool errToOut) {
    switch (c.kind) {
      case CommandKind::simple:
      case CommandKind::test: {
        out_ += '[';
        bool first = true;
        for (const auto& w : c.words) {
          if (!first) out_ += ' ';
          first = false;
          word(w);
        }
        for (const auto& r : c.redirects) {
          if (!first) out_ += ' ';
          first = false;
          redirect(r);
        }
        // With neither words nor redirections before it, first is still true and no blank is
        // written, giving "[2>&1]".
        if (errToOut) out_ += first ? "2>&1" : " 2>&1";
        out_ += ']';
        return;
      }
      case CommandKind::subshell:
        out_ += '(';
        if (!c.clauses.empty()) body(c.clauses[0]);
        out_ += ')';
        break;
      case CommandKind::group:
        out_ += "group";
        if (!c.clauses.empty()) body(c.clauses[0]);
        break;
      case CommandKind::arithmetic:
        out_ += "((";
        if (!c.words.empty()) arith(c.words[0]);
        out_ += "))";
        break;
      case CommandKind::forArith:
      case CommandKind::forIn:
      case CommandKind::select:
        out_ += c.kind == CommandKind::select ? "select" : "for";
        if (c.kind == CommandKind::forArith) {
          out_ += " ((";
          if (!c.words.empty()) arith(c.words[0]);
          out_ += "))";
        } else {
          out_ += ' ' + std::string(t_.at(c.name));
          if (c.hasIn || canonical_) {
            out_ += " in";
            // A loop with no "in" goes over the positional parameters, so canonical form writes
            // them out and "for x" and "for x in "$@"" come out alike.
            if (!c.hasIn) out_ += " \"$@\"";
            for (const auto& w : c.words) {
              out_ += ' ';
              word(w);
            }
          }
        }
        out_ += " do";
        if (!c.clauses.empty()) body(c.clauses[0]);
        break;
      case CommandKind::whileLoop:
      case CommandKind::untilLoop:
        out_ += c.kind == CommandKind::whileLoop ? "while" : "until";
        if (!c.clauses.empty()) body(c.clauses[0]);
        out_ += "do";
        // The second clause is missing when the parser found no "do" after the condition.
        if (c.clauses.size() > 1) body(c.clauses[1]);
        break;
      case CommandKind::ifClause:
        ifClauses(c, 0);
        break;
      case CommandKind::caseClause:
        out_ += "case ";
        if (!c.words.empty()) word(c.words[0]);
        out_ += " in";
        for (const auto& item : c.clauses) {
          out_ += ' ';
          for (std::size_t i = 0; i < item.patterns.size(); ++i) {
            if (i) out_ += '|';
            word(item.patterns[i]);
          }
          out_ += ')';
          body(item);
          std::string_view term = t_.at(item.terminator);
          // The last item of a case may go without its terminator; canonical form adds ";;" so
          // that both spellings match.
          out_ += term.empty() ? (canonical_ ? std::string_view(";;") : std::string_view()) : term;
        }
        out_ += " esac";
        break;
      case CommandKind::function:
        out_ += "function " + std::string(t_.at(c.name));
        if (!c.clauses.empty()) body(c.clauses[0]);
        break;
      case CommandKind::unread:
        out_ += "unread";
        break;
    }
    for (const auto& r : c.redirects) {
      out_ += ' ';
      redirect(r);
    }
    if (errToOut) out_ += " 2>&1";
  }

  // Clauses lie in one flat row: condition, then, condition, then, otherwise. Canonical form turns
  // each "elif" into a nested "if" by calling itself from that clause on. With conditions a and c
  // and bodies b and d, it prints "if{[a]}then{[b]}else{if{[c]}then{[d]}fi}fi".
  void ifClauses(const Command& c, std::size_t from) {
    out_ += "if";
    for (std::size_t i = from; i < c.clauses.size(); ++i) {
      const Clause& cl = c.clauses[i];
      if (cl.kind == ClauseKind::condition && i > from) {
        if (canonical_) {
          out_ += "else{";
          ifClauses(c, i);
          out_ += "}fi";
          // The nested call has printed the remaining clauses, so going on with the loop would
          // print them twice.
          return;
        }
        out_ += "elif";
      } else if (cl.kind == ClauseKind::then) {
        out_ += "then";
      } else if (cl.kind == ClauseKind::otherwise) {
        out_ += "else";
      }
      body(cl);
    }
    out_ += "fi";
  }

  void redirect(const Redirect& r) {
    std::string_view op = t_.at(r.opSpan);
    // bash prints the descriptor of a duplication even when it is the default one.
    if (canonical_ && r.fd < 0 && r.op == RedirOp::dupOut) out_ += '1';
    // A descriptor written in the source is already part of the operator's span, so one is added
    // just where fd is negative: "<&3" becomes "0<&3".
    if (canonical_ && r.fd < 0 && r.op == RedirOp::dupIn) out_ += '0';
    out_ += op;
    word(r.target);
    if (r.hereDoc >= 0) {
      const HereDoc& d = t_.hereDocs[static_cast<std::size_t>(r.hereDoc)];
      out_ += '{';
      std::string_view body = t_.at(d.body);
      if (canonical_ && r.op == RedirOp::hereDocTab) {
        bool lineStart = true;
        for (char ch : body) {
          // Skipping without touching lineStart removes a whole run of leading tabs, while tabs
          // later in the line stay.
          if (lineStart && ch == '\t') continue;
          lineStart = ch == '\n';
          out_ += ch;
        }
      } else {
        out_ += body;
      }
      out_ += '}';
    }
  }

  // An arithmetic expression: blanks removed in canonical form (bash prints its own spacing).
  void arith(const Word& w) {
    // The expression is printed first and filtered afterwards, so that its parts go through the
    // usual printing. The mark limits the filter to what this call added.
    std::size_t mark = out_.size();
    word(w);
    if (!canonical_) return;
    std::string tail = out_.substr(mark);
    out_.resize(mark);
    for (char ch : tail)
      if (ch != ' ' && ch != '\t') out_ += ch;
  }

  void word(const Word& w) {
    std::uint32_t at = w.span.begin;
    parts(w.parts, at);
    if (w.has(word::array)) {
      out_ += '(';
      for (std::size_t i = 0; i < w.elements.size(); ++i) {
        if (i) out_ += ' ';
        word(w.elements[i]);
      }
      out_ += ')';
      // The elements and parentheses are printed by now; the copy of the remaining source below
      // would repeat them.
      return;
    }
    text(at, w.span.end);
  }

  // Source text from `at` to `to`, line continuations removed in canonical form.
  void text(std::uint32_t from, std::uint32_t to) {
    std::string_view s = t_.at(Span{from, to});
    if (!canonical_) {
      out_ += s;
      return;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
        ++i;
        continue;
      }
      // An escaped pair is copied as a unit. Otherwise the second backslash of an escaped
      // backslash at the end of a line would be taken for a line continuation.
      if (s[i] == '\\' && i + 1 < s.size()) {
        out_ += s[i];
        out_ += s[++i];
        continue;
      }
      out_ += s[i];
    }
  }

  // The caller's offset at moves along as the next source byte to print. Each part first prints
  // the gap before it, then sets at to its own end, and the caller prints what is left.
  void parts(const std::vector<WordPart>& ps, std::uint32_t& at) {
    for (const auto& p : ps) {
      text(at, p.span.begin);
      at = p.span.begin;
      switch (p.kind) {
        case PartKind::command:
        case PartKind::processIn:
        case PartKind::processOut:
          // A substitution skipped for its depth has no list and is copied as written.
          if (p.list) {
            out_ += t_.at(Span{p.span.begin, p.inner.begin});
            list(*p.list);
            out_ += ')';
          } else {
            out_ += t_.at(p.span);
          }
          at = p.span.end;
          break;
        case PartKind::backquote:
          out_ += '`';
          if (p.list && !canonical_)
            list(*p.list);
          else
            out_ += t_.at(p.inner);
          out_ += '`';
          at = p.span.end;
          break;
        case PartKind::arithmetic:
        case PartKind::doubleQuoted:
        case PartKind::localized:
        case PartKind::parameter: {
          if (canonical_ && p.kind == PartKind::localized) {
            // bash prints $"…" as "…".
            std::uint32_t inner = p.span.begin + 1;
            text(inner, p.span.end);
            at = p.span.end;
            break;
          }
          if (p.unread || p.parts.empty()) {
            text(p.span.begin, p.span.end);
            at = p.span.end;
            break;
          }
          // The slice up to the first inner part holds the opener together with any name and
          // operator, such as "${x:-", so these need no printing of their own.
          std::uint32_t inner = p.parts.front().span.begin;
          text(p.span.begin, inner);
          at = inner;
          if (canonical_ && p.kind == PartKind::arithmetic) {
            std::size_t mark = out_.size();
            parts(p.parts, at);
            text(at, p.inner.end);
            std::string tail = out_.substr(mark);
            out_.resize(mark);
            for (char ch : tail)
              if (ch != ' ' && ch != '\t') out_ += ch;
          } else {
            parts(p.parts, at);
            text(at, p.inner.end);
          }
          text(p.inner.end, p.span.end);
          at = p.span.end;
          break;
        }
        case PartKind::ansiC:
          if (canonical_) {
            // bash prints $'…' as its value in single quotes.
            out_ += '\'';
            // appendValue takes a vector of parts, so the part is handed over as a vector of one
            // with its list and inner parts left out.
            std::vector<WordPart> one;
            WordPart copy;
            copy.kind = p.kind;
            copy.span = p.span;
            copy.inner = p.inner;
            one.push_back(std::move(copy));
            appendValue(t_, one, out_);
            out_ += '\'';
            at = p.span.end;
            break;
          }
          text(p.span.begin, p.span.end);
          at = p.span.end;
          break;
        default:
          text(p.span.begin, p.span.end);
          at = p.span.end;
      }
    }
  }

  const Tree& t_;
  bool canonical_;
  std::string out_;
};

}  // namespace

// Canonical form is meant for comparing: spellings such as "elif" and a nested "if", or ";" and a
// line feed, fall together.
std::string outline(const Tree& tree, bool canonical) {
  Outliner o(tree, canonical);
  o.list(tree.root);
  return o.take();
}

}  // namespace quillo::syntax
