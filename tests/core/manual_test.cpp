// Manual pages: reading the text that `man` prints, and what learning changes in explanations.
// The page excerpts are real output of `man` (MANWIDTH=80, some with MAN_KEEP_FORMATTING=1 for
// the overstrikes), cut to the lines that show a rule.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace {

using namespace quillo;
using namespace quillo::catalogue;

// ls(1), with the overstrikes of bold and underlined text.
const char* const kLs =
    "LS(1)                            User Commands                           LS(1)\n"
    "\n"
    "N\bNA\bAM\bME\bE\n"
    "       ls - list directory contents\n"
    "\n"
    "S\bSY\bYN\bNO\bOP\bPS\bSI\bIS\bS\n"
    "       l\bls\bs [_\bO_\bP_\bT_\bI_\bO_\bN]... [_\bF_\bI_\bL_\bE]...\n"
    "\n"
    "D\bDE\bES\bSC\bCR\bRI\bIP\bPT\bTI\bIO\bON\bN\n"
    "       List  information  about  the FILEs (the current directory by default).\n"
    "       Sort entries alphabetically if none of -\b-c\bcf\bft\btu\buv\bvS\bSU\bUX\bX nor -\b--\b-s\bso\bor\brt\bt  "
    "is  speci\u2010\n"
    "       fied.\n"
    "\n"
    "       -\b-a\ba, -\b--\b-a\bal\bll\bl\n"
    "              do not ignore entries starting with .\n"
    "\n"
    "       -\b--\b-c\bco\bol\blo\bor\br[=_\bW_\bH_\bE_\bN]\n"
    "              color the output WHEN; more info below\n"
    "\n"
    "       -\b-w\bw, -\b--\b-w\bwi\bid\bdt\bth\bh=_\bC_\bO_\bL_\bS\n"
    "              set output width to COLS.  0 means no limit\n"
    "\n"
    "       -\b-x\bx     list entries by lines instead of by columns\n";

// timeout(1): a command it runs, and a tag that fills its indentation ("--help display…").
const char* const kTimeout =
    "NAME\n"
    "       timeout - run a command with a time limit\n"
    "\n"
    "SYNOPSIS\n"
    "       timeout [OPTION] DURATION COMMAND [ARG]...\n"
    "       timeout [OPTION]\n"
    "\n"
    "DESCRIPTION\n"
    "       -k, --kill-after=DURATION\n"
    "\n"
    "              also send a KILL signal if COMMAND is still running\n"
    "\n"
    "              this long after the initial signal was sent\n"
    "\n"
    "       -v, --verbose\n"
    "              diagnose to stderr any signal sent upon timeout\n"
    "\n"
    "       --help display this help and exit\n"
    "\n"
    "       --version\n"
    "              output version information and exit\n";

// ssh(1), an mdoc page: a word broken by hyphenation (U+2010 at the end of the line).
const char* const kSsh =
    "NAME\n"
    "     ssh \u2014 OpenSSH remote login client\n"
    "\n"
    "     -B bind_interface\n"
    "             Bind to the address of bind_interface before attempting to connect to the destina\u2010\n"
    "             tion host.  This is only useful on systems with more than one address.\n";

// pstree(1) in French: the NOM section.
const char* const kPstreeFr =
    "PSTREE(1)                 Commandes de l'utilisateur                 PSTREE(1)\n"
    "\n"
    "NOM\n"
    "       pstree - afficher un arbre des processus\n"
    "\n"
    "OPTIONS\n"
    "       -a     Montrer les arguments de la ligne de commande. Si la ligne de com\u2010\n"
    "              mande d'un processus a été échangée, elle est mise entre parenthèses.\n";

// systemctl(1): a paragraph line that begins with options is no option line.
const char* const kSystemctl =
    "OPTIONS\n"
    "       -t, --type=\n"
    "           The argument is a comma-separated list of unit types such as service and\n"
    "           socket.\n"
    "\n"
    "       list-units [PATTERN...]\n"
    "           all units. If positional arguments are specified, each positional argument is treated\n"
    "           as either a unit name to show. When --type=, --state=, or\n"
    "           --failed are used, units are additionally filtered by the TYPE and ACTIVE state.\n"
    "\n"
    "       The following options are understood:\n"
    "       --failed\n"
    "           List units in failed state.\n";

// llvm-ranlib(1), written by help2man: a dash that separates the flags from their description.
const char* const kRanlib =
    "   OPTIONS:\n"
    "       -h --help             - Display available options\n"
    "\n"
    "       -D                    - Use zero for timestamps and uids/gids (default)\n";

// What a test expects from one OptionRecord, reduced to the fields that reading a page fills in.
struct Expected {
  std::vector<std::string> flags;
  std::string desc;
  // One number replaces the two ways an option can take a value: “--width=COLS” is 1,
  // “--color[=WHEN]” is 2, and “--all” is 0.
  int value;  // 0 none, 1 expected, 2 optional
};

// Compares the options in page order. A different count ends the helper at once, since the indexes
// would no longer match, but the calling loop goes on with its next page. The text in what names
// the page in each message.
void expectOptions(const ManualInfo& info, const std::vector<Expected>& expected, const char* what) {
  ASSERT_EQ(info.options.size(), expected.size()) << what;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const OptionRecord& o = info.options[k];
    EXPECT_EQ(o.flags, expected[k].flags) << what << " #" << k;
    EXPECT_EQ(o.desc, expected[k].desc) << what << " #" << k;
    // A required value is tested first, and attached() is asked only when there is none, so 2
    // means that the value can be given only glued to the flag and may be left out.
    int value = o.value ? 1 : o.attached() ? 2 : 0;
    EXPECT_EQ(value, expected[k].value) << what << " #" << k;
    if (o.value) {
      // The parser records that a value is expected but leaves its label and placeholder empty,
      // even when the page names it, as COLS does for --width.
      EXPECT_TRUE(o.value->label.empty() && o.value->placeholder.empty()) << what;
    }
  }
}

// Each page is read as a whole, because its rules act together: overstrikes are removed before
// section titles can be recognised, words cut at a line end are joined, and the first sentence
// becomes the description. In the systemctl page, “--failed are used” stands inside a paragraph
// and gives no option; only the later “--failed” with its own indented text does.
TEST(ParseManual, RealPages) {
  struct Case {
    const char* name;
    const char* text;
    // An empty summary is expected for the excerpts that have no name section.
    const char* summary;
    // True when the synopsis shows that the command runs another one. Here only timeout does,
    // through “DURATION COMMAND [ARG]...”. The ls excerpt has a synopsis without such a word, and
    // the others have none.
    bool runs;
    // In the timeout page, the text of --kill-after comes after a blank line and is itself split
    // by one, yet it gives a single description. In the pstree page, the second sentence is
    // dropped, along with the word broken across its lines.
    std::vector<Expected> options;
  } cases[] = {
      {"ls",
       kLs,
       "list directory contents",
       false,
       {{{"-a", "--all"}, "do not ignore entries starting with .", 0},
        {{"--color"}, "color the output WHEN; more info below", 2},
        {{"-w", "--width"}, "set output width to COLS. 0 means no limit", 1},  // no capital after the stop
        {{"-x"}, "list entries by lines instead of by columns", 0}}},
      {"timeout",
       kTimeout,
       "run a command with a time limit",
       true,
       {{{"-k", "--kill-after"},
         "also send a KILL signal if COMMAND is still running this long after the initial signal was sent",
         1},
        {{"-v", "--verbose"}, "diagnose to stderr any signal sent upon timeout", 0},
        {{"--help"}, "display this help and exit", 0},
        {{"--version"}, "output version information and exit", 0}}},
      {"ssh",
       kSsh,
       "OpenSSH remote login client",
       false,
       {{{"-B"}, "Bind to the address of bind_interface before attempting to connect to the destination host", 1}}},
      {"pstree",
       kPstreeFr,
       "afficher un arbre des processus",
       false,
       {{{"-a"}, "Montrer les arguments de la ligne de commande", 0}}},
      {"systemctl",
       kSystemctl,
       "",
       false,
       {{{"-t", "--type"}, "The argument is a comma-separated list of unit types such as service and socket", 1},
        {{"--failed"}, "List units in failed state", 0}}},
      {"llvm-ranlib",
       kRanlib,
       "",
       false,
       {{{"-h", "--help"}, "Display available options", 0},
        {{"-D"}, "Use zero for timestamps and uids/gids (default)", 0}}},
  };
  for (const auto& c : cases) {
    // parseManual is static and needs no engine, so nothing one page teaches can affect the next.
    ManualInfo info = Quillo::parseManual(c.text);
    EXPECT_EQ(info.summary, c.summary) << c.name;
    EXPECT_EQ(info.runs, c.runs) << c.name;
    expectOptions(info, c.options, c.name);
  }
}

TEST(ParseManual, OptionRules) {
  // Each line has 49 characters once its indentation is gone. Joined by single blanks, eight lines
  // make 399 characters and nine make 449, so the ninth is the one that passes 400. The expected
  // description is shorter still, because the limit of 200 characters applies afterwards: four
  // lines make 199 characters, and the ellipsis follows.
  const std::string long450 = [] {
    std::string s = "       -l\n";
    for (int k = 0; k < 9; ++k)
      s += "              word" + std::to_string(k) + " aaaa bbbb cccc dddd eeee ffff gggg hhhh iii\n";
    return s;
  }();
  // Small invented pages, one rule each. An empty list of options means that the line looks like
  // an option but must teach nothing.
  struct Case {
    const char* name;
    // An owning string, because one case passes a text built while the test runs.
    std::string text;
    // In the case of claimed flags, “-a” on its own has no new flag left and disappears, while
    // “-b, --all” keeps only -b. The first mention of a flag therefore decides its description.
    std::vector<Expected> options;
  } cases[] = {
      {"two lines share the description below the second",
       "       -r\n       --recursive\n              read all files\n",
       {{{"-r", "--recursive"}, "read all files", 0}}},
      {"a line ending with a backslash is an example", "       -e foo \\\n              bar baz\n", {}},
      {"a description that begins with a dash is a list of options", "       -q\n              -r, -s\n", {}},
      {"a blank description drops the option", "       -q\n\n       Next paragraph.\n", {}},
      {"a flag already claimed is not claimed again",
       "       -a, --all\n              first\n\n       -a     again here\n       -b, --all\n              second\n",
       {{{"-a", "--all"}, "first", 0}, {{"-b"}, "second", 0}}},
      {"bullets, [no-] and a minus sign",
       "   •  --[no-]color  colours the output\n   \u2212z  ends lines with NUL\n",
       {{{"--color", "--no-color"}, "colours the output", 0}, {{"-z"}, "ends lines with NUL", 0}}},
      {"the description stops growing past 400 characters",
       long450,
       {{{"-l"},
         "word0 aaaa bbbb cccc dddd eeee ffff gggg hhhh iii word1 aaaa bbbb cccc dddd eeee ffff gggg hhhh iii word2 "
         "aaaa "
         "bbbb cccc dddd eeee ffff gggg hhhh iii word3 aaaa bbbb cccc dddd eeee ffff gggg hhhh iii…",
         0}}},
      {"an option line must be indented", "-a     not indented\n", {}},
  };
  // The name of the case goes into each failure message, since the flags alone would not tell
  // which rule broke.
  for (const auto& c : cases) expectOptions(Quillo::parseManual(c.text), c.options, c.name);

  // The 400-character cap: the description holds the line that passes 400, not the next ones.
  ManualStats stats;
  // The longer entry point also takes a pointer to statistics. The text adds one more line after
  // the nine, beyond the 400 characters where reading stops.
  ManualInfo capped = detail::parseManual(long450 + "              THE END. Never read.\n", &stats);
  // The size is checked with ASSERT because the next line indexes the list.
  ASSERT_EQ(capped.options.size(), 1u);
  EXPECT_EQ(capped.options[0].desc.find("THE END"), std::string::npos);
}

// Layouts of real pages (excerpts of `man` output) that once taught wrong flags or texts.
TEST(ParseManual, LayoutsOfRealPages) {
  // Each name begins with the page or the rule it stands for. Several cases come in pairs that a
  // change has to keep apart: a list of tags without text gives options, while a single tag before
  // a paragraph gives none; a glued placeholder is split off, while “-fPIC” stays whole.
  struct Case {
    const char* name;
    // The indentation in these texts is part of the test. It separates titles, option lines and
    // descriptions, so reformatting the strings would change what is checked.
    std::string text;
    // “-ftype, --frontend=type” becomes -f with a value, because the letters after -f repeat the
    // placeholder of the long form. “-fPIC” has no such partner and remains one flag. For “-p,
    // --order=path” and “-t, --order=tasks”, the words are fixed choices: -p and -t take no value,
    // and --order becomes a separate option with a value. It is claimed by the first line, so the
    // second adds only -t.
    std::vector<Expected> options;
  } cases[] = {
      {"java: ':', '+' and '@' belong to the flag",
       "       -XX:+UseG1GC\n              Enables the use of the garbage-first (G1) garbage collector.\n\n"
       "       -XX:+UseParallelGC\n              Enables the use of the parallel scavenge garbage collector.\n\n"
       "       --disable-@files\n              Can be used anywhere on the command line.\n",
       {{{"-XX:+UseG1GC"}, "Enables the use of the garbage-first (G1) garbage collector", 0},
        {{"-XX:+UseParallelGC"}, "Enables the use of the parallel scavenge garbage collector", 0},
        {{"--disable-@files"}, "Can be used anywhere on the command line", 0}}},
      {"kill: a group of tags sharing one text, one of them naming no flag",
       "OPTIONS\n       -<signal>\n       -s <signal>\n       --signal <signal>\n"
       "              Specify the signal to be sent.  The signal can be specified by using name or\n"
       "              number.\n\n       -L, --table\n              List signal names in a nice table.\n",
       {{{"-s", "--signal"}, "Specify the signal to be sent", 1},
        {{"-L", "--table"}, "List signal names in a nice table", 0}}},
      {"pamtojpeg2k: a list of tags without text, up to the next subsection",
       "OPTIONS\n   Jasper Library Options\n       -imgareatlx=column\n\n       -nomct\n\n       -sop\n\n"
       "   Other Options\n       -verbose\n              Report progress.\n",
       {{{"-imgareatlx"}, "Option nommée par la page de manuel, sans description", 1},
        {{"-nomct"}, "Option nommée par la page de manuel, sans description", 0},
        {{"-sop"}, "Option nommée par la page de manuel, sans description", 0},
        {{"-verbose"}, "Report progress", 0}}},
      {"a tag without text before a paragraph is a word of the prose",
       "DESCRIPTION\n       -q\n\n       Next paragraph.\n",
       {}},
      {"clang-tidy (help2man): a lone dash, then the text on the next lines",
       "OPTIONS\n       --dump-config                  -\n"
       "              Dumps configuration in the YAML format to stdout. This option can be used along\n"
       "              with a file name.\n\n"
       "       --extra-arg=<string>           - Additional argument to append to the compiler command\n"
       "              line\n",
       {{{"--dump-config"}, "Dumps configuration in the YAML format to stdout", 0},
        {{"--extra-arg"}, "Additional argument to append to the compiler command line", 1}}},
      {"dpkg-reconfigure and xgettext: a placeholder glued to the short flag",
       "OPTIONS\n       -ftype, --frontend=type\n           Select the frontend to use.\n\n"
       "       -kWORD, --keyword=WORD\n           look for WORD as an additional keyword\n\n"
       "       -oFILE Write to FILE.\n\n"
       "       -fPIC\n           Generate position-independent code.\n",
       {{{"-f", "--frontend"}, "Select the frontend to use", 1},
        {{"-k", "--keyword"}, "look for WORD as an additional keyword", 1},
        {{"-o"}, "Write to FILE", 1},
        {{"-fPIC"}, "Generate position-independent code", 0}}},
      {"systemd-cgtop: a long flag with several fixed words gives no value to the short forms",
       "OPTIONS\n       -p, --order=path\n           Order by control group path name.\n\n"
       "       -t, --order=tasks\n           Order by number of tasks.\n\n"
       "       -b, --batch\n           Run in \"batch\" mode.\n\n"
       "       -d, --delay=\n           Specify refresh delay in seconds.\n",
       {{{"-p"}, "Order by control group path name", 0},
        {{"--order"}, "Order by control group path name", 1},
        {{"-t"}, "Order by number of tasks", 0},
        {{"-b", "--batch"}, "Run in \"batch\" mode", 0},
        {{"-d", "--delay"}, "Specify refresh delay in seconds", 1}}},
      {"systemd-cgtop: a wrapped line that begins with an option goes on with the text",
       "OPTIONS\n       -b, --batch\n"
       "           Run in \"batch\" mode: do not accept input and run until the iteration limit set with\n"
       "           --iterations= is exhausted or until killed.\n\n"
       "       -n, --iterations=\n           Perform only this many iterations:\n"
       "           --once\n               Only one.\n",
       {{{"-b", "--batch"},
         "Run in \"batch\" mode: do not accept input and run until the iteration limit set with --iterations= is "
         "exhausted or until killed",
         0},
        {{"-n", "--iterations"}, "Perform only this many iterations:", 1},
        {{"--once"}, "Only one", 0}}},
      {"ls: a final '.' that the text is about stays",
       "       -a, --all\n              do not ignore entries starting with .\n\n"
       "       -A, --almost-all\n              do not list implied . and ..\n",
       {{{"-a", "--all"}, "do not ignore entries starting with .", 0},
        {{"-A", "--almost-all"}, "do not list implied . and ..", 0}}},
      {"only the sections that describe the command",
       "SYNOPSIS\n       -x  a synopsis line that looks like an option\n\n"
       "OPTIONS\n       -q     quiet output\n\n"
       "EXAMPLES\n       --gallery  gapplication action org.example.fooview gallery ;;\n\n"
       "HISTORY\n       -version did not exist before Netpbm 10.75.\n\n"
       "NOTES\n       -n     a note about it\n\n"
       "ENVIRONMENT\n       -e     not an option\n\n"
       "SEE ALSO\n       -s     nor this\n\n"
       "EXIT STATUS\n       -1     failure\n\n"
       "CONDITIONAL EXPRESSIONS\n       -u file\n              True if file exists and its set-user-id bit is set.\n",
       {{{"-q"}, "quiet output", 0}}},
      {"shasum (Perl): the usage text in the synopsis, when no other section lists options",
       "SYNOPSIS\n        Usage: shasum [OPTION]... [FILE]...\n\n"
       "          -a, --algorithm   1 (default), 224, 256, 384, 512\n"
       "          -b, --binary      read in binary mode\n\n"
       "DESCRIPTION\n       Running shasum is often the quickest way to compute SHA message digests.\n",
       {{{"-a", "--algorithm"}, "1 (default), 224, 256, 384, 512", 0}, {{"-b", "--binary"}, "read in binary mode", 0}}},
  };
  // The same comparison as for the whole pages. The sections of each text count here: an option
  // line under EXAMPLES, NOTES or ENVIRONMENT is ignored, and the synopsis is used only when no
  // other section lists options, as in the shasum case.
  for (const auto& c : cases) expectOptions(Quillo::parseManual(c.text), c.options, c.name);
}

// The summary is what follows the dash in the name section, in English or French, whether the dash
// is “-”, “–” or “---”. It may continue on the next line but stops at a blank one, and its final
// stop is removed. A name without a dash gives an empty summary, and so does a title that is
// indented too far.
TEST(ParseManual, SummaryNeedsADashSeparator) {
  struct Case {
    const char* text;
    const char* summary;
  } cases[] = {
      {"NAME\n       ls - list directory contents\n", "list directory contents"},
      {"Name\n   gzip, gunzip, zcat - compress or expand files\n", "compress or expand files"},
      {"NOM\n       kill \u2013 Envoyer un signal à un processus.\n", "Envoyer un signal à un processus"},
      {"NAME\n\n       foo --- does\n       things\n\n       Later paragraph.\n", "does things"},
      {"NAME\n       llvm-ranlib\n", ""},
      {"    NAME\n       indented title - too far\n", ""},
      {"DESCRIPTION\n       foo - not the name section\n", ""},
  };
  // The page text itself serves as the failure message, since these cases have no names.
  for (const auto& c : cases) EXPECT_EQ(Quillo::parseManual(c.text).summary, c.summary) << c.text;
}

// Real SYNOPSIS lines: a command to run is the last placeholder of a usage, followed only by its
// own arguments.
TEST(SynopsisRuns, TheLastArgumentIsACommandToRun) {
  // The pairs show where the limit lies. “COMMAND [ARG]...” runs a command, but “COMMAND
  // KERNEL-VERSION KERNEL-IMAGE” does not, because other operands follow. “{ COMMAND | help }” is
  // a choice between words of the tool itself, and “-c command” is the value of an option.
  // “program [program...]” repeats a name to look for. “{COMMAND}” counts when arguments follow
  // it, as for systemd-run, and not when it stands alone, as for telinit.
  struct Case {
    const char* synopsis;
    // A wrong true would make the words after the command be explained as a command of their own,
    // and a wrong false would hide the command that is really run.
    bool runs;
  } cases[] = {
      {"       env [OPTION]... [-] [NAME=VALUE]... [COMMAND [ARG]...]\n", true},
      {"       nohup COMMAND [ARG]...\n       nohup OPTION\n", true},
      {"       timeout [OPTION] DURATION COMMAND [ARG]...\n       timeout [OPTION]\n", true},
      {"       sudo [-ABbEHnPS] [-C num] [-D directory] [-g group] [-h host] [-p prompt]\n"
       "            [-R directory] [-T timeout] [-u user] [VAR=value] [-i | -s] [command [arg ...]]\n",
       true},
      {"       xargs [options] [command [initial-arguments]]\n", true},
      {"       nice [OPTION] [COMMAND [ARG]...]\n", true},
      {"       watch [options] command\n", true},
      {"       setsid [options] program [arguments]\n", true},
      {"       dbus-run-session [--config-file FILENAME] [--dbus-daemon BINARY] [--] PROGRAM\n"
       "                        [ARGUMENTS...]\n       dbus-run-session --help\n",
       true},
      {"       systemd-run [OPTIONS...] [PATH OPTIONS...] {COMMAND} [ARGS...]\n", true},
      {"       strace [-ACdffhikqqrtttTvVwxxyyzZ] [-I n] [--seccomp-bpf] { -p pid | [-DDD] [-E var[=val]]...\n"
       "              [-u username] command [args] }\n",
       true},
      {"       valgrind [valgrind-options] [your-program] [your-program-options]\n", true},
      {"       watch [options] programme\n", true},
      {"       true [ignored command line arguments]\n       true OPTION\n", false},
      {"       false [ignored command line arguments]\n       false OPTION\n", false},
      {"       ip link  { COMMAND | help }\n       ip link add [ link DEVICE ] [ name ] NAME\n", false},
      {"       devlink [ OPTIONS ] { dev|port|monitor|sb|resource|region|health|trap } { COMMAND | help }\n", false},
      {"       openssl command [ options ... ] [ parameters ... ]\n       openssl no-XXX [ options ]\n", false},
      {"       kernel-install [OPTIONS...] COMMAND KERNEL-VERSION KERNEL-IMAGE [INITRD-FILE...]\n", false},
      {"       flock [options] file|directory -c command\n       flock [options] number\n", false},
      {"       ls [OPTION]... [FILE]...\n", false},
      {"       foo [--commands]\n", false},
      {"       foo --command=CMD\n", false},
      {"       pidof [-s] [-c] [-n] [-x] [-z] [-o omitpid[,omitpid...]]\n       [-d sep] program [program...]\n",
       false},
      {"       appstreamcli [COMMAND]\n", false},
      {"       perf help [-a|--all] [COMMAND]\n", false},
      {"       telinit [OPTIONS...] {COMMAND}\n", false},
      {"       pam_exec.so [debug] [seteuid] [log=file]\n                   [type=type] command [...]\n", true},
  };
  // Only the synopsis is given, without the names of the page or its summary, so the form of the
  // usage alone decides.
  for (const auto& c : cases) EXPECT_EQ(detail::synopsisRuns(c.synopsis), c.runs) << c.synopsis;
  // Lines that do not begin with one of the page's names are no usage.
  const char* jinfo =
      "       Note: This command is experimental and unsupported.\n       jinfo [option] pid\n"
      "       option This represents the jinfo command-line options.  See Options for the jinfo Command.\n";
  // Without names, the prose around the usage counts too, and its word “command” is taken for a
  // placeholder. Naming jinfo leaves only the lines that begin with it, and “jinfo [option] pid”
  // runs nothing.
  EXPECT_TRUE(detail::synopsisRuns(jinfo));
  EXPECT_FALSE(detail::synopsisRuns(jinfo, {"jinfo"}));
  // The name is compared with the last component of the path, so “/usr/bin/nohup” still counts as
  // a usage of nohup.
  EXPECT_TRUE(detail::synopsisRuns("       /usr/bin/nohup COMMAND [ARG]...\n", {"nohup"}));
  // The second line begins with a bracket rather than the name. It continues the usage above it,
  // so filtering by name must not drop it.
  EXPECT_TRUE(detail::synopsisRuns(
      "       fakeroot [-l|--lib library] [-s save-file]\n       [-b|--fd-base ] [--] [command]\n", {"fakeroot"}));
  // A lone optional command is one to run after "--" or when the summary says so.
  EXPECT_TRUE(detail::synopsisRuns("       fakeroot [-l|--lib library] [--] [command]\n"));
  // “[command]” alone may just as well be a sub-command, so it is not enough. The last argument in
  // the next call says that the summary speaks of running a command, and the same synopsis is then
  // accepted.
  EXPECT_FALSE(detail::synopsisRuns("       pg_virtualenv [OPTIONS] [-v 'version ...'] [command]\n"));
  EXPECT_TRUE(detail::synopsisRuns("       pg_virtualenv [OPTIONS] [-v 'version ...'] [command]\n", {}, true));
}

// Here the answer comes from the whole page, so other sections can overrule the synopsis. “COMMAND
// [ARGS]” in the perf page would count on its own, but the long list of perf- pages under SEE ALSO
// marks its commands as sub-commands. The ssh page also lists ssh- pages and stays true.
TEST(ParseManual, SynopsisNamesACommand) {
  struct Case {
    const char* text;
    // The two lines that say “runs a command” under DESCRIPTION expect false: that wording counts
    // for nothing outside the synopsis.
    bool runs;
  } cases[] = {
      {"SYNOPSIS\n       timeout [OPTION] DURATION COMMAND [ARG]...\n", true},
      {"DESCRIPTION\n       runs a command\n", false},  // not in the synopsis
      {"SYNOPSIS\n       foo\nDESCRIPTION\n       runs a command\n", false},
      // perf and git run sub-commands: pages of their own family, a section of commands.
      {"SYNOPSIS\n       perf [--version] [--help] [OPTIONS] COMMAND [ARGS]\n\n"
       "SEE ALSO\n       perf-stat(1), perf-top(1), perf-record(1), perf-report(1), perf-list(1),\n"
       "       perf-annotate(1), perf-trace(1), perf-probe(1)\n",
       false},
      // ssh-agent(1) or ssh-keygen(1) are tools of their own, not sub-commands of ssh.
      {"SYNOPSIS\n     ssh [-46AaCf] destination [command [argument ...]]\n\n"
       "SEE ALSO\n     scp(1), sftp(1), ssh-add(1), ssh-agent(1), ssh-keygen(1), ssh-keyscan(1)\n",
       true},
      {"SYNOPSIS\n       git [-v | --version] <command> [<args>]\n\nGIT COMMANDS\n       We divide Git into\n", false},
      {"SYNOPSIS\n       nohup COMMAND [ARG]...\n\nSEE ALSO\n       Full documentation\n", true},
      {"NAME\n       ip-vrf - run a command against a vrf\n\nSYNOPSIS\n       ip vrf  { COMMAND | help }\n"
       "       ip vrf exec [ NAME ] command ...\n",
       true},
      {"NAME\n       jmap - print details of a process\n\nSYNOPSIS\n       jmap [options] pid\n"
       "       options\n              This represents the options.  See Options for the jmap command.\n",
       false},
  };
  // For ip-vrf the answer is true although its first usage offers “{ COMMAND | help }”, because
  // another usage ends with “command ...”. The jmap page expects false: its indented explanation
  // mentions a command, but the usage itself ends with pid.
  for (const auto& c : cases) EXPECT_EQ(Quillo::parseManual(c.text).runs, c.runs) << c.text;
}

// parseSpec receives only the part of an option line that holds the flags, already separated from
// the description. It returns the flags in the order written and says how a value is given.
TEST(ParseSpec, FlagsAndValues) {
  struct Case {
    const char* flagText;
    std::vector<std::string> flags;
    // In this table value and optional are never both true: the first means a required value, the
    // second one that may be left out.
    bool value;
    bool optional;
  } cases[] = {
      {"-a, --all", {"-a", "--all"}, false, false},
      {"-w, --width=COLS", {"-w", "--width"}, true, false},
      {"--color[=WHEN]", {"--color"}, false, true},
      {"-n[NUM]", {"-n"}, false, true},
      {"-e PATTERNS, --regexp=PATTERNS", {"-e", "--regexp"}, true, false},
      {"-v | --verbose", {"-v", "--verbose"}, false, false},
      {"-v|--verbose", {"-v", "--verbose"}, false, false},
      {"-o or --output FILE", {"-o", "--output"}, true, false},
      {"-x ou --extract", {"-x", "--extract"}, false, false},
      {"-h -H", {"-h", "-H"}, false, false},
      {"--[no-]color", {"--color", "--no-color"}, false, false},
      {"--file <path>", {"--file"}, true, false},
      {"-C dir:", {"-C"}, true, false},
      {"-E {on|off}", {"-E"}, true, false},
      {"-m 'text'", {"-m"}, true, false},
      {"-L [bind_address:]port", {"-L"}, true, false},
      {"-rw-a--     1.0 hpf    5358 Tl i4:3",
       {},
       false,
       false},  // a file's mode in a listing  // an optional part, then a required word
      {"-?, --help", {"-?", "--help"}, false, false},
      {"--block-size=SIZE", {"--block-size"}, true, false},
      {"-newerXY reference", {"-newerXY"}, true, false},
      {"-n, --lines=[-]NUM", {"-n", "--lines"}, true, false},
      {"--", {}, false, false},
      {"-, --stdin", {"--stdin"}, false, false},
      {"-XX:+UseG1GC", {"-XX:+UseG1GC"}, false, false},
      {"--disable-@files", {"--disable-@files"}, false, false},
      {"-ftype, --frontend=type", {"-f", "--frontend"}, true, false},
      {"-oFILE", {"-o"}, true, false},
      {"-dSAFER", {"-dSAFER"}, false, false},
      {"--foo:", {"--foo"}, false, false},
      {"plain words", {}, false, false},
  };
  // Some close pairs are worth keeping in mind. “-n[NUM]” is optional, but “-L
  // [bind_address:]port” is required, because a plain word follows the bracket. “-oFILE” is split
  // and “-dSAFER” is not. “--lines=[-]NUM” is required too, since the bracket there belongs to the
  // form of the number. A lone “-” is dropped while its partner --stdin stays, and “--” gives no
  // flag at all.
  for (const auto& c : cases) {
    detail::OptionSpec got = detail::parseSpec(c.flagText);
    EXPECT_EQ(got.flags, c.flags) << c.flagText;
    // Flags are compared first, then both value fields, each with its own message, so one wrong
    // field does not hide another.
    EXPECT_EQ(got.value, c.value) << c.flagText;
    EXPECT_EQ(got.optional, c.optional) << c.flagText;
  }
}

// A stop or semicolon ends the sentence only from index 15 on, and only before something that
// looks like a new sentence. In “Sort by size.” the stop is at index 12, so the text goes on. In
// “Prints the version and exits;” the semicolon is at index 28 and cuts. After “files.” a small
// letter follows, so nothing is cut there. A final stop is removed and runs of blanks become one.
TEST(FirstSentence, CutsAtASentenceEndOrAt200Characters) {
  // Ten characters are added at a time until 240 are reached: nine letters and a blank. Every
  // index that ends in 9 is therefore a blank, and the expected lengths below depend on that.
  const std::string words = [] {
    std::string s;
    while (s.size() < 240) s += "abcdefghi ";
    return s;
  }();
  // The last four cases place the limit of 200 at different points of a word. Plain words have a
  // blank at index 199, so 199 characters remain. One letter in front moves the end of a word onto
  // the 200th character, and all 200 are kept. Five characters in front leave “abcde” of a broken
  // word, which goes with the blank before it, so 194 remain. A text without blanks is cut at 200.
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"Sort by size.  Largest first.", "Sort by size. Largest first"},  // the end is before index 15
      {"Use archive file ARCHIVE.  If this option is not given", "Use archive file ARCHIVE"},
      {"Sets the mode; See below", "Sets the mode; See below"},
      {"Prints the version and exits; (see also --help)", "Prints the version and exits"},
      {"Change les droits du fichier. À utiliser avec soin", "Change les droits du fichier"},
      {"Show e.g. hidden files. done", "Show e.g. hidden files. done"},
      {"  many   blanks\n\tin   between.  ", "many blanks in between"},
      {"", ""},
      {words, words.substr(0, 199) + "…"},                        // cut just after a word
      {"a" + words, ("a" + words).substr(0, 200) + "…"},          // the 200th character ends a word
      {"abcd " + words, ("abcd " + words).substr(0, 194) + "…"},  // a partial word is removed
      {std::string(250, 'x'), std::string(200, 'x') + "…"},
  };
  // The whole input is printed on failure, because the cases differ mostly in length or in a
  // single character.
  for (const auto& c : cases) EXPECT_EQ(detail::firstSentence(c.in), c.out) << c.in;
}

// cleanManual works on the raw text before any option is looked for. A letter, a backspace and the
// same letter is bold, an underscore and a backspace is underlining, and both leave just the
// letter. A backspace with nothing before it is dropped. The typographic hyphen and minus sign
// become “-”, so flags written with them can be recognised.
TEST(CleanManual, OverstrikesDashesAndHyphenation) {
  // In “speci‐” followed by “fied.”, the end of the word moves up to the first line and its old
  // line keeps only the indentation. No line disappears, which matters to a parser that relies on
  // lines and indentation. Only the first word moves: “tion host” leaves “host” behind.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"N\bNA\bAM\bME\bE", "NAME"},
      {"_\bf_\bi_\bl_\be", "file"},
      {"\bx", "x"},
      {"a\u2010b \u2212c", "a-b -c"},
      {"speci\u2010\n       fied.\n", "specified.\n       \n"},
      {"the destina\u2010\n       tion host\n", "the destination\n       host\n"},
      {"options \u2010\n  next\n", "options -\n  next\n"},  // not inside a word
      {"word\u2010\n  Capital\n", "word-\n  Capital\n"},    // a capital does not continue a word
  };
  // Texts are compared whole, including the blanks left behind, since indentation carries meaning
  // for the steps that follow.
  for (const auto& c : cases) EXPECT_EQ(detail::cleanManual(c.in), c.out) << c.in;
}

TEST(ParseManual, ArbitraryBytesNeverBreakIt) {
  // The seed is fixed and the standard defines the output of this generator, so a failing text
  // comes back on the next run.
  std::mt19937 rng(7);
  // Characters with a meaning in pages are mixed with bytes of multi-byte characters and with
  // bytes that are invalid in UTF-8. They are drawn one at a time, so sequences often arrive cut
  // or out of order. Blanks and line ends appear more than once, which makes indented lines more
  // likely.
  const std::string alphabet = "  \t\n\n-,|=[]<>.;: aAxZ\b\xe2\x80\x90\xe2\x88\x92\xc3\xa9\xff\x80NAMESYNOPSIS";
  for (int n = 0; n < 2000; ++n) {
    std::string text;
    // Lengths run from 0 to 299, so the empty page is covered as well.
    std::size_t len = rng() % 300;
    for (std::size_t k = 0; k < len; ++k) text += alphabet[rng() % alphabet.size()];
    ManualInfo info;
    // An exception ends the test here, because info would not hold the result of this text.
    ASSERT_NO_THROW(info = Quillo::parseManual(text));
    // Whatever the input, a record must name at least one flag and have a description, and that
    // description must not begin with a dash, since such a text is a list of options.
    for (const auto& o : info.options) {
      EXPECT_FALSE(o.flags.empty());
      EXPECT_FALSE(o.desc.empty());
      EXPECT_NE(o.desc.front(), '-');
    }
  }
  // Many option lines at one indentation, all waiting for one description: read once each.
  std::string same;
  // The flags run from -a0 to -a19999 and are all different, so none is dropped as already
  // claimed. Searching again for the shared description from every line would make the work grow
  // with the square of the count.
  for (int k = 0; k < 20000; ++k) same += "  -a" + std::to_string(k) + "\n";
  ManualInfo joined = Quillo::parseManual(same + "      shared\n");
  // One record is expected for the whole group, holding all the flags, rather than one record per
  // line.
  ASSERT_EQ(joined.options.size(), 1u);
  EXPECT_EQ(joined.options[0].flags.size(), 20000u);
}

// ---- learning -------------------------------------------------------------------------------

QuilloData learningFixture() {
  // A catalogue with just ls and rm. Names such as timeout, mogrify or fpc are then unknown and
  // have to be learned, whatever the real catalogue contains. ls has -l, -a and --all but not
  // --zero, which leaves exactly one option to learn.
  QuilloData d;
  d.commands.push_back(c("Fichiers et dossiers", "ls", "Liste un dossier", "",
                         {o("-l", "Affichage détaillé"), o("-a --all", "Cachés")}, {arg("path", "Dossier", "", many)}));
  d.commands.push_back(c("Fichiers et dossiers", "rm", "Supprime", "", {o("-r", "Récursif"), o("-f", "Force")},
                         {arg("files", "Fichiers", "", many)}, check([](const ParseContext& ctx) {
                           // The rule looks at both flags together, so it also shows that “-rf”
                           // was split into -r and -f before it ran.
                           std::vector<Notice> out;
                           if (ctx.has("-r") && ctx.has("-f"))
                             out.push_back(danger("Supprime tout sans confirmation."));
                           return out;
                         })));
  return d;
}

// Gives the single request that most of the tests here need. A wrong count is reported, but the
// test goes on, so an empty request is returned instead of calling front() on an empty list.
ManualRequest requestFor(const ExplainResult& r) {
  auto requests = Quillo::missingManuals(r);
  EXPECT_EQ(requests.size(), 1u);
  return requests.empty() ? ManualRequest{} : requests.front();
}

TEST(Learn, OptionsOfAKnownCommand) {
  Quillo engine(learningFixture());
  // --zero comes first on the line so that its explanation is item 0 further down.
  ExplainResult before = engine.explain("ls --zero -l", Shell::bash);
  // The unknown option makes the explanation incomplete, and that is what leads to a request.
  ASSERT_FALSE(before.complete);
  ManualRequest request = requestFor(before);
  // For a known command, the request points to the engine's own record. For an unknown command the
  // pointer is null.
  ASSERT_EQ(request.cmd, engine.bashRecord("ls"));
  ASSERT_EQ(request.pages.size(), 1u);
  EXPECT_EQ(request.pages[0].page, "ls");

  const char* page =
      "NAME\n       ls - list directory contents\n\n"
      "       -a, --all\n              do not ignore entries starting with .\n\n"
      "       -l     use a long listing format\n\n"
      "       --zero end each output line with NUL, not newline\n";
  // learn returns true only when it added something. The page also describes -a, --all and -l,
  // which the record already has.
  ASSERT_TRUE(engine.learn(request, "ls", page));
  const CommandRecord& ls = *engine.bashRecord("ls");
  // Two options were there and one is new. Learned options are added at the end, so --zero is at
  // index 2 and the catalogue's own texts are kept.
  ASSERT_EQ(ls.options.size(), 3u);  // -a, --all and -l were there already
  EXPECT_EQ(ls.options[2].flags, std::vector<std::string>{"--zero"});
  // These two marks separate an option taken from a manual from one written in the catalogue.
  EXPECT_TRUE(ls.options[2].manual);
  EXPECT_TRUE(ls.options[2].explainOnly);

  ExplainResult after = engine.explain("ls --zero -l", Shell::bash);
  // The line is now fully explained, so it must no longer ask for a page. Otherwise the same
  // manual would be requested again and again.
  EXPECT_TRUE(after.complete);
  EXPECT_TRUE(Quillo::missingManuals(after).empty());
  EXPECT_EQ(after.parts[0].items[0].desc, "end each output line with NUL, not newline");

  // Learned options come after the record's own in typing help.
  auto help = engine.complete("ls ");
  // ASSERT guards the dereference below: the result has to exist before its items are read.
  ASSERT_TRUE(help);
  ASSERT_FALSE(help->items.empty());
  // Being last also shows that the learned option is offered while typing. A command learned as a
  // whole is not, as a later test checks.
  EXPECT_EQ(help->items.back().text, "--zero");

  // Nothing new the second time.
  EXPECT_FALSE(engine.learn(request, "ls", page));
}

// The options of bash(1) are the shell's, not those of the builtins that point to that page.
TEST(Learn, ABuiltinLearnsNothingFromTheShellsPage) {
  // The default engine is needed, because the fixture has no record for “true”.
  Quillo engine;
  ExplainResult before = engine.explain("true -r", Shell::bash);
  std::vector<ManualRequest> requests = Quillo::missingManuals(before);
  ASSERT_EQ(requests.size(), 1u);
  // Both checks come before the calls to learn: the command must be known and marked as a builtin,
  // or the refusal below would prove nothing about builtins.
  ASSERT_NE(requests[0].cmd, nullptr);
  ASSERT_TRUE(requests[0].cmd->builtin);
  const char* bash = "OPTIONS\n       -r        If the -r option is present, the shell becomes restricted.\n";
  // The text is the same in both calls and only the name of the page differs, so the name alone
  // decides whether the options belong to the builtin.
  EXPECT_FALSE(engine.learn(requests[0], "bash", bash));
  EXPECT_TRUE(engine.learn(requests[0], "true", bash));  // its own page, when there is one
}

// Each case goes through the whole path: explain asks for a page, learn reads it, and the same
// line is explained again with the new record. The two “blob” cases stop halfway, once because the
// text is no manual page and once because the page found is not one that was asked for.
TEST(Learn, UnknownCommands) {
  struct Case {
    const char* line;
    const char* page;  // the page the reader found
    const char* text;
    bool learned;
    // The key is the command as typed, not the name of the page: git-lfs is stored as “git lfs”.
    const char* key;
    // True for mogrify, whose page describes single-dash flags of several letters, -resize and
    // -quality. Such a word must be read as one flag and not as a group of one-letter flags.
    bool exact;
    bool runs;
  } cases[] = {
      {"timeout 5 ls", "timeout", kTimeout, true, "timeout", false, true},
      {"mogrify -resize 50% a.png", "mogrify",
       "NAME\n       mogrify - resize an image\n\n"
       "       -resize geometry\n              resize the image\n"
       "       -quality value\n              JPEG quality\n"
       "       -v     verbose\n",
       true, "mogrify", true, false},
      {"git lfs install", "git-lfs", "NAME\n       git-lfs - Work with large files in Git repositories\n", true,
       "git lfs", false, false},
      {"blob x", "blob", "Nothing that looks like a page.\n", false, "", false, false},
      {"blob x", "other", "NAME\n       other - a page that was not asked for\n", false, "", false, false},
  };
  for (const auto& c : cases) {
    // A new engine for each case, so that a command learned earlier cannot make a later line
    // known.
    Quillo engine(learningFixture());
    ExplainResult before = engine.explain(c.line, Shell::bash);
    ManualRequest request = requestFor(before);
    // A null command marks the request as one for an unknown command, for which learn has to
    // create a record instead of adding to one.
    ASSERT_EQ(request.cmd, nullptr) << c.line;
    EXPECT_EQ(engine.learn(request, c.page, c.text), c.learned) << c.line;
    // Nothing was stored for a refused page, so there is no record to examine.
    if (!c.learned) continue;
    const CommandRecord* r = engine.bashRecord(c.key);
    ASSERT_NE(r, nullptr) << c.line;
    EXPECT_TRUE(r->fromManual);
    EXPECT_EQ(r->name, c.key);
    EXPECT_EQ(r->exact, c.exact) << c.line;
    EXPECT_EQ(r->runs, c.runs) << c.line;
    // Whatever the page says about operands, a learned command gets one argument that can repeat,
    // so the remaining words of the line still have a place.
    ASSERT_EQ(r->args.size(), 1u);
    EXPECT_TRUE(r->args[0].many);
    // Never listed: not in the catalogue, not offered while typing.
    for (const auto& listed : engine.commands()) EXPECT_NE(listed.name, c.key);
    // A learned command helps to explain lines but stays out of both lists, the full catalogue and
    // the one offered to the user.
    for (const CommandRecord* v : engine.visible()) EXPECT_NE(v->name, c.key);

    ExplainResult after = engine.explain(c.line, Shell::bash);
    ASSERT_FALSE(after.parts.empty());
    EXPECT_TRUE(after.parts[0].known) << c.line;
    // Other warnings may be present, so the notice is searched for in the whole list and not
    // expected at a fixed place.
    bool marked = false;
    for (const auto& w : after.warnings)
      marked = marked ||
               w.text.str() == "Explication tirée du manuel : quillo ne vérifie pas les risques de cette commande.";
    EXPECT_TRUE(marked) << c.line;
  }
}

// fpc -Fu/usr/lib/fpc: a learned flag of several letters takes the value glued to it; the longest
// learned flag wins, and the catalogue's own flags are never cut this way (find -namex stays unknown).
TEST(Learn, ALearnedFlagOfSeveralLettersTakesAGluedValue) {
  // The flags -Fu and -Fuu overlap on purpose. “-Fuuz” could be read as -Fu with “uz” or as -Fuu
  // with “z”, and the longer flag must win.
  Quillo engine(learningFixture());
  ExplainResult before = engine.explain("fpc -Fu/usr/lib/fpc hello.pas", Shell::bash);
  ManualRequest request = requestFor(before);
  const char* page =
      "NAME\n       fpc - Free Pascal Compiler\n\n"
      "       -Fu xxx\n              Adds xxx to the unit path.\n\n"
      "       -Fuu xxx\n              A longer flag that begins like -Fu.\n\n"
      "       -Fi xxx\n              Adds xxx to the include path.\n\n"
      "       -l     Prints a banner.\n";
  ASSERT_TRUE(engine.learn(request, "fpc", page));
  // The new line uses each learned flag once, with its value glued on where it takes one, and ends
  // with an operand.
  ExplainResult after = engine.explain("fpc -Fu/usr/lib/fpc -Fuuz -Fi/inc -l hello.pas", Shell::bash);
  ASSERT_EQ(after.parts.size(), 1u);
  const auto& items = after.parts[0].items;
  // Four options and the operand hello.pas. A glued value does not become an item of its own,
  // which is why item 0 keeps the whole word as typed.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].raw, "-Fu/usr/lib/fpc");
  EXPECT_EQ(items[0].desc, "Adds xxx to the unit path");
  EXPECT_EQ(items[1].desc, "A longer flag that begins like -Fu");
  EXPECT_EQ(items[2].desc, "Adds xxx to the include path");
  EXPECT_EQ(items[3].desc, "Prints a banner");
  EXPECT_TRUE(after.complete);

  // The default engine has find in its own catalogue. “-namefoo” must not be read there as -name
  // with “foo”, so the explanation stays incomplete.
  Quillo plain;
  EXPECT_FALSE(plain.explain("find . -namefoo", Shell::bash).complete);
}

// In the French interface, a command learned from an English page says that its texts are English.
TEST(Learn, SaysWhenTheManualIsEnglishInTheFrenchInterface) {
  // Kept as a copy, because the language is changed several times before it is restored at the
  // end.
  const std::string before = i18n::lang();
  i18n::setLang("fr");
  struct Case {
    // The language of the page as the reader reports it. An empty string means that it is not
    // known, and then nothing is said about English.
    const char* pageLang;
    bool english;
  } cases[] = {{"en", true}, {"fr", false}, {"", false}};
  for (const auto& c : cases) {
    Quillo engine(learningFixture());
    ManualRequest request = requestFor(engine.explain("timeout 5 ls", Shell::bash));
    // The same English text is learned in every case. Only the language passed with it changes, so
    // the notice depends on that argument and not on the words of the page.
    ASSERT_TRUE(engine.learn(request, "timeout", kTimeout, c.pageLang));
    // The two notices exclude each other: a page reported as English replaces the plain notice
    // instead of adding a second one.
    bool english = false, plain = false;
    for (const auto& w : engine.explain("timeout 5 ls", Shell::bash).warnings) {
      english = english || w.text.str().find("manuel en anglais") != std::string::npos;
      plain =
          plain || w.text.str() == "Explication tirée du manuel : quillo ne vérifie pas les risques de cette commande.";
    }
    EXPECT_EQ(english, c.english) << c.pageLang;
    EXPECT_EQ(plain, !c.english) << c.pageLang;
  }
  // In the English interface, saying that the manual is in English would be pointless, so the
  // phrase must be absent even for a page reported as English.
  i18n::setLang("en");
  Quillo engine(learningFixture());
  ASSERT_TRUE(engine.learn(requestFor(engine.explain("timeout 5 ls", Shell::bash)), "timeout", kTimeout, "en"));
  for (const auto& w : engine.explain("timeout 5 ls", Shell::bash).warnings)
    EXPECT_EQ(w.text.str().find("manuel en anglais"), std::string::npos);
  // The previous language returns for the tests that follow, whatever it was.
  i18n::setLang(before);
}

// Once timeout is learned as a command that runs another, the words from rm on are explained as a
// command of their own. Its record, found in the fixture, brings its options and its danger rule
// with it.
TEST(Learn, ALearnedCommandRunsTheKnownCommandAfterIt) {
  Quillo engine(learningFixture());
  // Only timeout is missing at this point, since rm is in the fixture, so the line gives the
  // single request that requestFor expects.
  ManualRequest request = requestFor(engine.explain("timeout 5 rm -rf /tmp/x", Shell::bash));
  ASSERT_TRUE(engine.learn(request, "timeout", kTimeout));
  ExplainResult r = engine.explain("timeout 5 rm -rf /tmp/x", Shell::bash);
  // There is still one part: rm is nested inside timeout and does not stand beside it.
  ASSERT_EQ(r.parts.size(), 1u);
  const ExplainPart& part = r.parts[0];
  ASSERT_EQ(part.nested.size(), 1u);
  EXPECT_EQ(part.nested[0].label, "Commande lancée");
  EXPECT_EQ(part.nested[0].parts[0].name, "rm");
  bool danger = false;
  // The rule belongs to the nested rm, yet its warning is looked for in the list of the whole
  // line. A danger must not be hidden by the command placed in front of it.
  for (const auto& w : r.warnings) danger = danger || w.text.str() == "Supprime tout sans confirmation.";
  EXPECT_TRUE(danger);
}

// A request for a known command points into the engine that made it. Both engines are built from
// equal data, so a comparison by name would accept the request. The refusal rests on the record
// itself, and the first engine then accepts the same request.
TEST(Learn, RequestsOfAnotherEngineAreRefused) {
  Quillo one(learningFixture());
  Quillo other(learningFixture());
  ManualRequest request = requestFor(one.explain("ls --zero", Shell::bash));
  EXPECT_FALSE(other.learn(request, "ls", "       --zero\n              end lines with NUL\n"));
  EXPECT_TRUE(one.learn(request, "ls", "       --zero\n              end lines with NUL\n"));
}

// The line mixes three unknown commands with a known one that lacks an option. bar stands inside
// foo's substitution, so it comes after foo and before ls, the next part of the line.
TEST(MissingManuals, DepthFirstInPartOrder) {
  Quillo engine(learningFixture());
  ExplainResult r = engine.explain("foo $(bar x) ; ls --zero ; baz", Shell::bash);
  std::vector<std::string> first;
  // The star marks a request for a command that already has a record, which tells “ls*”, where
  // only an option is missing, from the commands that are wholly unknown. When a request names
  // several pages, the last one is used.
  for (const auto& req : Quillo::missingManuals(r)) first.push_back(req.pages.back().page + (req.cmd ? "*" : ""));
  EXPECT_EQ(first, (std::vector<std::string>{"foo", "bar", "ls*", "baz"}));
}

}  // namespace
