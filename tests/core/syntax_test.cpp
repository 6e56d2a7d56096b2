// The reader of bash's grammar: the tree it builds for each construct, the values of words, the
// errors it records, and bounded depth on deep nesting.
#include "core/engine/syntax.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace quillo::syntax;

// A source text and the exact string outline() must give for its tree. In that notation a simple
// command stands in [ ], a body in { }, and a list separator, written as ; or as a line break,
// shows as "; " or a closing ";".
struct OutlineCase {
  const char* src;
  const char* outline;
};

// Uses EXPECT rather than ASSERT, so one bad row does not hide the rows after it. A row belongs
// here only if its source parses without an error; sources with errors need their own table.
void expectOutlines(const std::vector<OutlineCase>& cases) {
  for (const auto& c : cases) {
    Tree t = parse(c.src);
    EXPECT_EQ(outline(t), c.outline) << c.src;
    EXPECT_FALSE(t.error.has_value()) << c.src << " error at " << (t.error ? t.error->at.begin : 0);
  }
}

TEST(Syntax, ListsPipelinesAndSimpleCommands) {
  // Words keep their source spelling, so the line continuation in "ec\\\nho" stays in the outline.
  // Position decides what is special: "}" and "if" after echo are plain arguments, while "#" right
  // after ";" opens a comment without a blank before it.
  expectOutlines({
      {"", ""},
      {"ls -l | grep x && echo ok || echo no; date &", "[ls -l] | [grep x] && [echo ok] || [echo no]; [date] &"},
      {"a |& b", "[a] |& [b]"},
      {"! grep -q x f", "! [grep -q x f]"},
      {"time -p sleep 1", "time -p [sleep 1]"},
      {"a &&\n  b", "[a] && [b]"},
      {"a\n\n b # note\n", "[a]; [b];"},
      {"echo a;#c", "[echo a];"},
      {"ec\\\nho x", "[ec\\\nho x]"},
      {"x=1 a=(x y) b[1]=2 c+=(z) cmd arg", "[x=1 a=(x y) b[1]=2 c+=(z) cmd arg]"},
      {"echo }", "[echo }]"},
      {"echo if then done", "[echo if then done]"},
  });
}

TEST(Syntax, CompoundCommands) {
  // A redirection after the closing word belongs to the whole construct, so it follows the last
  // brace: "done < f.txt" ends in "} <f.txt". Both function spellings give one form. Inside [[ ]]
  // the text stays as written, so "<" is no redirection there and "( c )" no subshell.
  expectOutlines({
      {"for f in *.jpg; do convert \"$f\" \"${f%.jpg}.png\"; done",
       "for f in *.jpg do{[convert \"$f\" \"${f%.jpg}.png\"];}"},
      {"for x; do :; done", "for x do{[:];}"},
      {"for x in a b\ndo\n echo $x\ndone", "for x in a b do{[echo $x];}"},
      {"for ((i=0;i<3;i++)); do echo; done", "for ((i=0;i<3;i++)) do{[echo];}"},
      {"select x in a b; do break; done", "select x in a b do{[break];}"},
      {"if [ -f ~/.bashrc ]; then . ~/.bashrc; elif x; then y; else z; fi",
       "if{[[ -f ~/.bashrc ]];}then{[. ~/.bashrc];}elif{[x];}then{[y];}else{[z];}fi"},
      {"while read -r l; do echo \"$l\"; done < f.txt", "while{[read -r l];}do{[echo \"$l\"];} <f.txt"},
      {"until false; do :; done", "until{[false];}do{[:];}"},
      {"case \"$1\" in start) systemctl start nginx;; stop|halt) x ;& (*) y;;& esac",
       "case \"$1\" in start){[systemctl start nginx]};; stop|halt){[x]};& *){[y]};;& esac"},
      {"case x in a) b\nesac", "case x in a){[b];} esac"},
      {"backup() { tar -czf \"$1.tgz\" \"$1\"; }", "function backup{group{[tar -czf \"$1.tgz\" \"$1\"];}}"},
      {"function f { :; }", "function f{group{[:];}}"},
      {"function f() ( ls )", "function f{({[ls]})}"},
      {"( cd /; ls ) > o", "({[cd /]; [ls]}) >o"},
      {"{ a; b; } 2>&1", "group{[a]; [b];} 2>&1"},
      {"(( i++ ))", "(( i++ ))"},
      {"[[ -f x && $a =~ ^(a|b)$ ]]", "[[[ -f x && $a =~ ^(a|b)$ ]]]"},
      {"[[ a < b || ( c ) ]]", "[[[ a < b || ( c ) ]]]"},
  });
}

TEST(Syntax, RedirectionsAndHereDocuments) {
  // Bodies begin after the end of the line that names them, and that line is read to its end
  // first. Several bodies are taken in order: X gets "1\n", then Y gets "2\n". With <<- the end
  // line may be indented by a tab, yet the body keeps its own tab. A ")" inside a body does not
  // close the $( ) around it.
  expectOutlines({
      {"make >& build.log", "[make >&build.log]"},
      {"a 2>&1 >x &>y 3<>z >|w 4<&0 <<<\"s\" &>>q 2>>e <in >&- 1>&2",
       "[a 2>&1 >x &>y 3<>z >|w 4<&0 <<<\"s\" &>>q 2>>e <in >&- 1>&2]"},
      {"cat <<EOF\nhi $HOME\nEOF\nrm -rf ~\n", "[cat <<EOF{hi $HOME\n}]; [rm -rf ~];"},
      {"cat <<-'E' | wc; echo after\n\tx\n\tE\necho next", "[cat <<-'E'{\tx\n}] | [wc]; [echo after]; [echo next]"},
      {"a <<X; b <<Y\n1\nX\n2\nY\nc", "[a <<X{1\n}]; [b <<Y{2\n}]; [c]"},
      {"echo $(cat <<E\n)\nE\n)", "[echo $([cat <<E{)\n}];)]"},
  });
  Tree t = parse("cat <<EOF\n$(rm -rf ~) ${x:-`id`}\nEOF\n");
  ASSERT_EQ(t.hereDocs.size(), 1u);
  const HereDoc& doc = t.hereDocs[0];
  EXPECT_TRUE(doc.expands);
  int lists = 0;
  // The $( ) is a part of the body itself, but the backquotes sit one level down, inside the
  // ${x:-...} part. Hence the inner loop: one list from each level makes the two expected below.
  for (const auto& p : doc.parts) {
    if (p.kind == PartKind::command && p.list) ++lists;
    for (const auto& q : p.parts)
      if (q.kind == PartKind::backquote && q.list) ++lists;
  }
  EXPECT_EQ(lists, 2) << "both substitutions of the body are read as commands";
  EXPECT_FALSE(parse("cat <<'EOF'\n$(x)\nEOF\n").hereDocs[0].expands);
  // The target of ">&" picks the operator: a number or "-" gives dupOut, another word gives
  // outErr, even with a descriptor in front as in "3>&x". The tree has a name here because rs
  // refers into it.
  Tree redirs = parse("make >& build.log 2>&1 >&- 3>&x");
  const auto& rs = redirs.root.items[0].andOr.pipelines[0].commands[0].redirects;
  // Must stop the test on a mismatch, since the lines below index up to rs[3].
  ASSERT_EQ(rs.size(), 4u);
  EXPECT_EQ(rs[0].op, RedirOp::outErr) << ">&word writes both outputs to a file";
  EXPECT_EQ(rs[1].op, RedirOp::dupOut);
  EXPECT_EQ(rs[1].fd, 2);
  EXPECT_EQ(rs[2].op, RedirOp::dupOut);
  EXPECT_EQ(rs[3].op, RedirOp::outErr);
}

TEST(Syntax, SubstitutionsAreNestedTrees) {
  // A ")" closes a substitution only where the grammar expects one: the one after the case pattern
  // "y" does not end the $( ) around it. Arithmetic keeps its text, but a $( ) within it is still
  // read as commands.
  expectOutlines({
      {"echo $(a; $(b \"$(c)\")) `d` <(e) >(f)", "[echo $([a]; [$([b \"$([c])\"])]) `[d]` <([e]) >([f])]"},
      {"echo \"x $(case y in y) z;; esac) w\"", "[echo \"x $(case y in y){[z]};; esac) w\"]"},
      {"echo ${x:-$(date)} $((1 + $(id -u)))", "[echo ${x:-$([date])} $((1 + $([id -u])))]"},
      {"echo $'a\\'b' $\"loc\"", "[echo $'a\\'b' $\"loc\"]"},
  });
}

// The value drops quotes and escapes but leaves expansions unexpanded, as "$(date) ${HOME}" shows.
// In the $'...' row \x41 and octal \101 both give A, and \cA gives the byte 1. A backslash outside
// quotes does not set the quoted flag.
TEST(Syntax, WordValuesFollowBashQuoting) {
  struct Case {
    const char* src;
    const char* value;
    std::uint16_t flags;
  } cases[] = {
      {R"("s/\./,/g")", R"(s/\./,/g)", word::quoted},
      {R"("a\$b\"c\\d\`e")", "a$b\"c\\d`e", word::quoted},
      {R"(a\ b\"c)", "a b\"c", 0},
      {R"('a\nb')", R"(a\nb)", word::quoted},
      {R"($'a\tb\x41\u00e9\101\cA\'')", "a\tbAéA\x01'", word::quoted},
      {"\"a\\\nb\"", "ab", word::quoted},
      {R"($"x y")", "x y", word::quoted},
      {R"("$(date) ${HOME}")", "$(date) ${HOME}", word::quoted | word::expands},
      {"*.jpg", "*.jpg", word::glob},
      {"{a,b}.txt", "{a,b}.txt", word::brace},
      {"~/x", "~/x", word::tilde},
      {"a=b", "a=b", word::assignment},
  };
  for (const auto& c : cases) {
    // The leading echo makes the tested word an argument, at index 1. "a=b" therefore carries the
    // assignment flag even though it does not stand before a command.
    Tree t = parse(std::string("echo ") + c.src);
    ASSERT_FALSE(t.error) << c.src;
    const Word& w = t.root.items[0].andOr.pipelines[0].commands[0].words[1];
    EXPECT_EQ(value(t, w), c.value) << c.src;
    // The expands bit is masked out on both sides and tested on its own below, in one direction
    // only: a row that lists it requires it, and a row that does not list it accepts either state.
    EXPECT_EQ(w.flags & ~word::expands, c.flags & ~word::expands) << c.src;
    if (c.flags & word::expands) {
      EXPECT_TRUE(w.has(word::expands)) << c.src;
    }
  }
  // In UTF-8 bytes the last two words begin at 8 and 13. In UTF-16 units they begin at 7 and 10,
  // because é is one unit and 𝄞 a pair.
  Tree u = parse("echo é 𝄞 x");
  const auto& words = u.root.items[0].andOr.pipelines[0].commands[0].words;
  EXPECT_EQ(u.u16(words[2].span.begin), 7);
  EXPECT_EQ(u.u16(words[3].span.begin), 10);
}

// An error does not stop the reading: the stray "fi" is dropped and the "rm" after it is still in
// the tree. Where two things are open, the inner one is reported, so "echo \"$(date" wants ")" and
// not the quote. In "{ echo }" the brace is an argument of echo, which leaves the group open.
TEST(Syntax, ErrorsAsBashReportsThem) {
  struct Case {
    const char* src;
    ErrorKind kind;
    const char* expected;  // the word bash wanted, or ""
    const char* outline;   // what is read anyway
  } cases[] = {
      {"for f in *; do echo $f", ErrorKind::unclosed, "done", "for f in * do{[echo $f]}"},
      {"if true; then echo", ErrorKind::unclosed, "fi", "if{[true];}then{[echo]}fi"},
      {"if true; fi", ErrorKind::unexpected, "then", "if{[true];}fi"},
      {"echo a; fi; rm -rf ~", ErrorKind::unexpected, "", "[echo a]; [rm -rf ~]"},
      {"echo 'abc", ErrorKind::unclosedQuote, "'", "[echo 'abc]"},
      {"echo \"$(date", ErrorKind::unclosedSubst, ")", "[echo \"$([date])]"},
      {"case x in a) b", ErrorKind::unclosed, "esac", "case x in a){[b]} esac"},
      {"{ echo }", ErrorKind::unclosed, "}", "group{[echo }]}"},
      {"a; ; b", ErrorKind::unexpected, "", "[a]; [b]"},
      {"echo a=(x)", ErrorKind::unexpected, "", "[echo a=(x)]"},
      {"f() echo", ErrorKind::unexpected, "", "function f [echo]"},
      {"x=(a b", ErrorKind::unclosed, ")", "[x=(a b)]"},
  };
  for (const auto& c : cases) {
    Tree t = parse(c.src);
    // Ends the test on failure, because the next lines read through t.error.
    ASSERT_TRUE(t.error.has_value()) << c.src;
    EXPECT_EQ(t.error->kind, c.kind) << c.src;
    EXPECT_EQ(t.error->expected, c.expected) << c.src;
    EXPECT_EQ(outline(t), c.outline) << c.src;
  }
  // Input that looks incomplete or odd but records no error: a here-document with no body, a bare
  // "time" or "!". Array values are accepted as arguments of declare and local, unlike "echo
  // a=(x)" in the table above.
  for (const char* ok : {"cat <<EOF", "time", "!", "echo $[1+2]", "declare a=(x) b", "local a=(x y)"})
    EXPECT_FALSE(parse(ok).error.has_value()) << ok;
}

// The depth of real nesting is what is bounded: kMaxDepth levels are read, the next is kept as one
// unread piece, and 50,000 levels of any construct cost no stack.
TEST(Syntax, DepthIsBoundedOnce) {
  // Repeats open and close n times around mid: nest("echo $(", "x", ")", 2) gives "echo $(echo
  // $(x))".
  auto nest = [](const std::string& open, const std::string& mid, const std::string& close, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += open;
    s += mid;
    for (int i = 0; i < n; ++i) s += close;
    return s;
  };
  // The two sides of the limit: exactly kMaxDepth levels are read whole, and one more sets deep.
  Tree within = parse(nest("echo $(", "x", ")", kMaxDepth));
  EXPECT_FALSE(within.deep);
  EXPECT_FALSE(within.error.has_value());
  Tree past = parse(nest("echo $(", "x", ")", kMaxDepth + 1) + "; rm -rf ~");
  EXPECT_TRUE(past.deep);
  EXPECT_NE(outline(past).find("[rm -rf ~]"), std::string::npos) << "what follows the deep part is read";

  // The blanks and semicolons matter. Without its blank a run of "( " would begin with "((", which
  // is arithmetic, and "}" closes a group only where a command could start, hence "x;".
  struct Deep {
    const char* open;
    const char* mid;
    const char* close;
  } constructs[] = {
      {"$(", "x", ")"},
      {"( ", "x", " )"},
      {"{ ", "x;", " }"},
      {"if a; then ", "x", "; fi"},
      {"${a:-", "x", "}"},
      {"\"$(", "x", ")\""},
      {"while a; do ", "x", "; done"},
      {"case a in a) ", "x", ";; esac"},
      {"$((", "1", "))"},
      {"f() { ", "x", "; }"},
  };
  // Backquotes do not nest: a run of them is a run of empty substitutions.
  EXPECT_FALSE(parse(nest("`", "x", "`", 50000)).deep);
  for (const auto& c : constructs) {
    Tree t = parse(nest(c.open, c.mid, c.close, 50000) + "\nrm -rf ~");
    EXPECT_TRUE(t.deep || t.error) << c.open;
    // The same openings with no closers must end in a recorded error, not merely in the deep flag.
    Tree open = parse(nest(c.open, c.mid, "", 50000));
    EXPECT_TRUE(open.error.has_value()) << c.open;
  }
}

TEST(Syntax, BadBytesAreRead) {
  // The explicit length carries the string past the inner NUL, where it would otherwise end at
  // "echo a". It counts the 16 bytes written and the literal's own terminator.
  std::string nul("echo a\0b | cat\xff\xfe", 17);
  Tree t = parse(nul);
  EXPECT_EQ(t.root.items.size(), 1u);
  std::string huge = "cat <<E\n" + std::string(10 * 1000 * 1000, 'x') + "\nE\necho done";
  Tree h = parse(huge);
  EXPECT_FALSE(h.error.has_value());
  // Compares only the last 11 characters, the length of "[echo done]", since the outline also
  // holds the ten-million-byte body.
  EXPECT_EQ(outline(h).substr(outline(h).size() - 11), "[echo done]");
}

}  // namespace
