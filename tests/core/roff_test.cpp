// Manual pages read from their roff source: excerpts of installed pages' sources (man macros,
// mdoc, pod2man and DocBook output, hand-aligned lists, tables), cut to the lines that show a
// construct, and what the parser learns from them once laid out.
#include "core/engine/roff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/manual.h"
#include "core/engine/quillo.h"

namespace {

using namespace quillo;

// One expected option, brace-filled in the order flags, desc, value, so a new field in the middle
// would shift the values in the tables below. expectOptions compares each field exactly and by
// position.
struct Expected {
  // Vector equality is sensitive to order, so the spellings stand as the page gives them:
  // "--verbose (-v)" is expected as {"--verbose", "-v"}, not short form first. Forms the parser
  // leaves out, such as the "-:" of "-:, --next", must not be listed here.
  std::vector<std::string> flags;
  // The exact text after parsing, not the page's wording: the first sentence without its final
  // full stop. "Warning control. The simplest settings apply…" is expected as "Warning control",
  // while a text ending in a colon keeps it. Source lines are joined by one blank, so "Specify
  // the", "signal" and "to be sent." become one phrase.
  std::string desc;
  int value;  // 0 none, 1 expected, 2 optional
};

// Compares what the parser learned with a table, position by position, so the order in which
// options are learned is part of the check. The label in what tells table-driven cases apart,
// since a failure here reports the same source line for all of them.
void expectOptions(const ManualInfo& info, const std::vector<Expected>& expected, const std::string& what) {
  // The sizes must agree before the loop indexes info.options with k, which runs up to
  // expected.size(). The ASSERT returns from this helper only, so the calling test goes on with
  // its next case; it also requires the helper to return void.
  ASSERT_EQ(info.options.size(), expected.size()) << what;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const OptionRecord& o = info.options[k];
    // The index after '#' counts from zero, so "#0" in a failure message is the first option of
    // the case.
    EXPECT_EQ(o.flags, expected[k].flags) << what << " #" << k;
    EXPECT_EQ(o.desc, expected[k].desc) << what << " #" << k;
    // Folds two properties of the record into the one code of Expected. The value is tested first,
    // so an option that has one gives 1 whatever attached() says; 2 needs no value and attached()
    // true. For example "--color[=WHEN]" must give 2, "--tabsize=COLS" 1 and "--all" 0.
    EXPECT_EQ(o.value ? 1 : o.attached() ? 2 : 0, expected[k].value) << what << " #" << k;
  }
}

// A page's source and the options it must teach.
struct PageCase {
  const char* name;
  // Raw roff inside a C++ literal: "\\-" is the two characters \- in the page, and "\n" ends a
  // roff line. Requests count only at the start of a line, so dropping the "\n" before ".TP" would
  // turn the request into plain text.
  std::string source;
  // Options with a description come first, in page order, then the ones only the synopsis names.
  // In the netstat case "-o" from the list therefore precedes "-4", "--inet" and "--ax25",
  // although the synopsis stands earlier in the page.
  std::vector<Expected> options;
};
// The text of an option the page names without describing it.
const std::string kNamed = "Option nommée par la page de manuel, sans description";

TEST(RoffSource, LayoutsOfRealPages) {
  // Like PageCase with a summary added; the tests that use PageCase leave the summary unchecked.
  struct Case {
    const char* name;
    std::string source;
    // What follows the first dash of the name section, without the command names before it:
    // "swapon, swapoff \- enable/disable devices…" gives only the part from "enable". Later dashes
    // stay, as in the apt case, where "-- command-line interface" is kept. The section may be
    // called NOM, and mdoc gives the text through .Nd.
    std::string summary;
    // The table also pins what must not be learned. In the kill case the tag "-<signal>" adds no
    // flag, yet the two tags after it share one option. In the ssh case ".Op Fl 46AaCq" names six
    // letters; -4 and -q are already described in the list, so only -6, -A, -a and -C are appended
    // without a description. The nested list under -o adds neither options nor text.
    std::vector<Expected> options;
  } cases[] = {
      {"ls (help2man): .TP tags with font escapes, optional value",
       ".TH LS \"1\" \"September 2022\" \"GNU coreutils 9.1\" \"User Commands\"\n.SH NAME\n"
       "ls \\- list directory contents\n.SH SYNOPSIS\n.B ls\n[\\fI\\,OPTION\\/\\fR]... [\\fI\\,FILE\\/\\fR]...\n"
       ".SH DESCRIPTION\n.\\\" Add any additional description here\n.PP\nList information about the FILEs.\n"
       ".TP\n\\fB\\-a\\fR, \\fB\\-\\-all\\fR\ndo not ignore entries starting with .\n"
       ".TP\n\\fB\\-\\-color\\fR[=\\fI\\,WHEN\\/\\fR]\ncolor the output WHEN; more info below\n"
       ".TP\n\\fB\\-T\\fR, \\fB\\-\\-tabsize\\fR=\\fI\\,COLS\\/\\fR\nassume tab stops at each COLS instead of 8\n",
       "list directory contents",
       {{{"-a", "--all"}, "do not ignore entries starting with .", 0},
        {{"--color"}, "color the output WHEN; more info below", 2},
        {{"-T", "--tabsize"}, "assume tab stops at each COLS instead of 8", 1}}},
      {"kill (procps): .TP then .TQ tags sharing one text",
       ".TH KILL 1\n.SH NAME\nkill \\- send a signal to a process\n.SH OPTIONS\n.TP\n.B \\-<signal>\n"
       ".TQ\n.B \\-s <signal>\n.TQ\n.B \\-\\-signal <signal>\nSpecify the\n.B signal\nto be sent.\n"
       ".TP\n.BR \\-L , \" \\-\\-table\"\nList signal names in a nice table.\n",
       "send a signal to a process",
       {{{"-s", "--signal"}, "Specify the signal to be sent", 1},
        {{"-L", "--table"}, "List signal names in a nice table", 0}}},
      {"dpkg-reconfigure: a placeholder in italics glued to a one-letter flag takes a value; -fPIC in bold does not",
       ".TH DPKG-RECONFIGURE 8\n.SH NAME\ndpkg-reconfigure \\- reconfigure an already installed package\n"
       ".SH OPTIONS\n.TP\n\\fB\\-f\\fR\\fItype\\fR, \\fB\\-\\-frontend=\\fR\\fItype\\fR\nSelect the frontend to use.\n"
       ".TP\n.B \\-fPIC\nGenerate position-independent code.\n"
       ".TP\n.BI \\-o file\nWrite to file.\n",
       "reconfigure an already installed package",
       {{{"-f", "--frontend"}, "Select the frontend to use", 1},
        {{"-fPIC"}, "Generate position-independent code", 0},
        {{"-o"}, "Write to file", 1}}},
      {".PD 0 between tags: the tags share the text that follows the last",
       ".TH X 1\n.SH NAME\nx \\- a tool\n.SH OPTIONS\n.PD 0\n.TP\n.B \\-q\n.TP\n.B \\-\\-quiet\n.PD\n"
       "Print nothing.\n.TP\n.B \\-v\nPrint more.\n",
       "a tool",
       {{{"-q", "--quiet"}, "Print nothing", 0}, {{"-v"}, "Print more", 0}}},
      {"ssh (mdoc): .Bl -tag lists of .It Fl, with .Ar placeholders and .Op in the synopsis, whose letters the "
       "list leaves out are learned too",
       ".Dd $Mdocdate: July 23 2022 $\n.Dt SSH 1\n.Os\n.Sh NAME\n.Nm ssh\n.Nd OpenSSH remote login client\n"
       ".Sh SYNOPSIS\n.Nm ssh\n.Op Fl 46AaCq\n.Op Fl B Ar bind_interface\n.Ar destination\n"
       ".Op Ar command Op Ar argument ...\n.Sh DESCRIPTION\n.Nm\n(SSH client) is a program.\n"
       ".Pp\nThe options are as follows:\n.Pp\n.Bl -tag -width Ds -compact\n.It Fl 4\n"
       "Forces\n.Nm\nto use IPv4 addresses only.\n.Pp\n.It Fl B Ar bind_interface\n"
       "Bind to the address of\n.Ar bind_interface\nbefore attempting to connect.\n.Pp\n"
       ".It Xo\n.Fl o Ar option\n.Xc\nCan be used to give options.\n.Bl -tag -width Ds -offset indent -compact\n"
       ".It AddKeysToAgent\n.It AddressFamily\n.El\n.Pp\n.It Fl q\nQuiet mode.\n.El\n",
       "OpenSSH remote login client",
       {{{"-4"}, "Forces ssh to use IPv4 addresses only", 0},
        {{"-B"}, "Bind to the address of bind_interface before attempting to connect", 1},
        {{"-o"}, "Can be used to give options", 1},
        {{"-q"}, "Quiet mode", 0},
        {{"-6"}, "Option nommée par la page de manuel, sans description", 0},
        {{"-A"}, "Option nommée par la page de manuel, sans description", 0},
        {{"-a"}, "Option nommée par la page de manuel, sans description", 0},
        {{"-C"}, "Option nommée par la page de manuel, sans description", 0}}},
      {"pod2man: its preamble's strings and conditionals, .IP tags, .IX index entries",
       ".de Vb \\\" Begin verbatim text\n.ft CW\n.nf\n.ne \\\\$1\n..\n.de Ve \\\" End verbatim text\n.ft R\n.fi\n..\n"
       ".ie n \\{\\\n.    ds C` \"\"\n.    ds C' \"\"\n'br\\}\n.el\\{\\\n.    ds C`\n.    ds C'\n'br\\}\n"
       ".if !\\nF .nr F 0\n.ds -- \\(*W-\n.ie n .ds -- \\-\\-\n.el .ds -- \\(em\n"
       ".IX Title \"SHASUM 1\"\n.TH SHASUM 1 \"2022-12-11\" \"perl v5.36.0\" \"Perl Programmers Reference Guide\"\n"
       ".SH \"NAME\"\n.IX Header \"NAME\"\nshasum \\- Print or Check SHA Checksums\n.SH \"OPTIONS\"\n"
       ".IP \"\\fB\\-a\\fR, \\fB\\*(--algorithm\\fR\" 4\n.IX Item \"-a, --algorithm\"\nThe algorithm, \\*(C`1\\*(C' by "
       "default.\n"
       ".IP \"\\fB\\-b\\fR\" 4\n.Vb 1\n\\&  shasum -b file\n.Ve\nRead in binary mode.\n",
       "Print or Check SHA Checksums",
       {{{"-a", "--algorithm"}, "The algorithm, \"1\" by default", 0},
        {{"-b"}, "shasum -b file Read in binary mode", 0}}},
      {"zdump: a string named \"-\" defined under a groff-only condition",
       ".TH zdump 8\n.SH NAME\nzdump \\- timezone dumper\n.ie \\n(.g .ds - \\f(CW-\\fP\n.el ds - \\-\n"
       ".SH OPTIONS\n.TP\n.B \\*-\\*-version\nOutput version information and exit.\n.TP\n.BI \"\\*-c \" "
       "\"[loyear,]hiyear\"\n"
       "Cut off interval output at the given year(s).\n",
       "timezone dumper",
       {{{"--version"}, "Output version information and exit", 0},
        {{"-c"}, "Cut off interval output at the given year(s)", 1}}},
      {"apt (DocBook): .RS 4 bodies, \\*(Aq and \\&-escaped text",
       "'\\\" t\n.TH \"APT\\-GET\" \"8\" \"14\\ \\&March\\ \\&2023\" \"APT 2.6.1\" \"APT\"\n"
       ".ie \\n(.g .ds Aq \\(aq\n.el       .ds Aq '\n.nh\n.ad l\n.SH \"NAME\"\napt-get \\- APT package handling "
       "utility \\-\\- "
       "command\\-line interface\n.SH \"OPTIONS\"\n.PP\n\\fB\\-\\-no\\-install\\-recommends\\fR\n.RS 4\n"
       "Do not consider recommended packages\\&. Configuration Item: APT::Install\\-Recommends\\&.\n.RE\n"
       ".PP\n\\fB\\-d\\fR, \\fB\\-\\-download\\-only\\fR\n.RS 4\nDownload only; package files are only retrieved, "
       "not unpacked or installed\\&.\n.RE\n",
       "APT package handling utility -- command-line interface",
       {{{"--no-install-recommends"}, "Do not consider recommended packages", 0},
        {{"-d", "--download-only"}, "Download only; package files are only retrieved, not unpacked or installed", 0}}},
      {"swapon (Asciidoctor): definitions inside a groff-only block, ended by '.  .'",
       "'\\\" t\n.TH \"SWAPON\" \"8\" \"2022-05-11\" \"util\\-linux 2.38.1\" \"System Administration\"\n"
       ".de URL\n\\fI\\\\$2\\fP <\\\\$1>\\\\$3\n..\n.als MTO URL\n.if \\n[.g] \\{\\\n.  mso www.tmac\n.  am URL\n.    "
       "ad l\n"
       ".  .\n.  am MTO\n.    ad l\n.  .\n.  LINKSTYLE blue R < >\n.\\}\n.SH \"NAME\"\n"
       "swapon, swapoff \\- enable/disable devices and files for paging and swapping\n.SH \"OPTIONS\"\n"
       ".sp\n\\fB\\-a\\fP, \\fB\\-\\-all\\fP\n.RS 4\nAll devices marked as \"swap\" in \\fI/etc/fstab\\fP are made "
       "available.\n.RE\n",
       "enable/disable devices and files for paging and swapping",
       {{{"-a", "--all"}, "All devices marked as \"swap\" in /etc/fstab are made available", 0}}},
      {"conjure (ImageMagick): a hand-aligned list in filled text keeps its blanks",
       ".TH conjure 1\n.SH NAME\nconjure \\- interprets and executes scripts\n.SH DESCRIPTION\nImage Settings:\n"
       "  \\-monitor             monitor progress\n  \\-seed value          seed a new sequence of pseudo-random "
       "numbers\n",
       "interprets and executes scripts",
       {{{"-monitor"}, "monitor progress", 0}, {{"-seed"}, "seed a new sequence of pseudo-random numbers", 1}}},
      {"a table of options (tbl)",
       ".TH T 1\n.SH NAME\nt \\- tabled\n.SH OPTIONS\n.TS\ntab(;);\nl l.\n\\-x;exclude the files that follow\n"
       "\\-\\-long;T{\nuse the long\nlisting format\nT}\n.TE\n",
       "tabled",
       {{{"-x"}, "exclude the files that follow", 0}, {{"--long"}, "use the long listing format", 0}}},
      {"a French page (po4a): NOM, non-breaking spaces and guillemets",
       ".\\\" -*- coding: UTF-8 -*-\n.TH LS 1 \"Septembre 2022\" \"GNU coreutils 9.1\" \"Commandes de l'utilisateur\"\n"
       ".SH NOM\nls \\- Afficher le contenu de répertoires\n.SH DESCRIPTION\n.TP \n\\fB\\-a\\fP, \\fB\\-\\-all\\fP\n"
       "inclure les entrées débutant par «\\ .\\ »\n",
       "Afficher le contenu de répertoires",
       {{{"-a", "--all"}, "inclure les entrées débutant par « . »", 0}}},
  };
  for (const auto& c : cases) {
    // Detection comes first because a page not recognised as roff would make the later comparisons
    // meaningless. This ASSERT stands in the test body, so one failure ends the whole test and
    // skips the remaining cases, unlike the one inside expectOptions.
    ASSERT_TRUE(detail::looksLikeRoff(c.source)) << c.name;
    // Hands over the raw source without calling roffToText beforehand, so the parser itself has to
    // recognise roff and lay it out.
    ManualInfo info = Quillo::parseManual(c.source);
    // An EXPECT, so a wrong summary still lets the options of the same page be compared.
    EXPECT_EQ(info.summary, c.summary) << c.name;
    expectOptions(info, c.options, c.name);
  }
}

// Pages whose options are written only in the synopsis, or in lists the text reader did not take
// for options.
TEST(RoffSource, OptionsOutsideTheUsualLists) {
  // A short name for the placeholder text, to be used where a flag appears without a description.
  // The ssh case of LayoutsOfRealPages spells the same sentence out, so a change of wording has to
  // be made there as well.
  const std::string& named = kNamed;
  // Several cases combine the synopsis with the list. For netstat the tag is a bare "-o", and the
  // glued "[-oFile]" of the synopsis supplies its value, so 1 is expected and no "-oFile" option
  // appears. The "--in" mentioned in the prose is not learned either. For setcap "[-n <rootuid>]"
  // gives a value, "{capabilities|-|-r}" gives "-r", and the lone dash gives nothing. For devlink
  // "-V[ersion]" yields two spellings of one option, "-V" and "-Version".
  const PageCase cases[] = {
      {"devlink-dev (iproute2): OPTIONS := { -V[ersion] | -n[no-nice-names] } in the synopsis",
       ".TH DEVLINK\\-DEV 8\n.SH NAME\ndevlink-dev \\- devlink device configuration\n.SH SYNOPSIS\n.sp\n.ad l\n"
       ".in +8\n.ti -8\n.B devlink\n.RI \"[ \" OPTIONS \" ]\"\n.B dev\n.RI  \" { \" COMMAND \" | \"\n.BR help \" }\"\n"
       ".sp\n\n.ti -8\n.IR OPTIONS \" := { \"\n\\fB\\-V\\fR[\\fIersion\\fR] |\n\\fB\\-n\\fR[\\fIno-nice-names\\fR] "
       "}\n\n"
       ".ti -8\n.B devlink dev show\n.RI \"[ \" DEV \" ]\"\n.SH DESCRIPTION\n.SS devlink dev show - display devlink "
       "device attributes\n"
       ".PP\n.I \"DEV\"\n- specifies the devlink device to show.\n",
       {{{"-V", "-Version"}, named, 0}, {{"-n", "-no-nice-names"}, named, 0}}},
      {"pkaction (DocBook): flags in brackets, one with a value",
       ".TH \"PKACTION\" \"1\"\n.SH \"NAME\"\npkaction \\- Get details about a registered action\n.SH \"SYNOPSIS\"\n"
       ".HP \\w'\\fBpkaction\\fR\\ 'u\n\\fBpkaction\\fR [\\fB\\-\\-version\\fR] [\\fB\\-\\-help\\fR]\n"
       ".HP \\w'\\fBpkaction\\fR\\ 'u\n\\fBpkaction\\fR \\fB\\-\\-action\\-id\\fR\\ \\fIaction\\fR "
       "[\\fB\\-\\-verbose\\fR]\n"
       ".SH \"DESCRIPTION\"\n.PP\n\\fBpkaction\\fR is used to obtain information about registered PolicyKit actions.\n",
       {{{"--version"}, named, 0}, {{"--help"}, named, 0}, {{"--action-id"}, named, 0}, {{"--verbose"}, named, 0}}},
      {"setcap: a word after the flag inside its brackets is its value",
       ".TH SETCAP 8\n.SH NAME\nsetcap \\- set file capabilities\n.SH SYNOPSIS\n\\fBsetcap\\fP [\\-q] [\\-n <rootuid>] "
       "[\\-v] "
       "{\\fIcapabilities|\\-|\\-r} filename\\fP\n.SH DESCRIPTION\nIn the absence of the\n.B \\-v\n(verify) option\n",
       {{{"-q"}, named, 0}, {{"-n"}, named, 1}, {{"-v"}, named, 0}, {{"-r"}, named, 0}}},
      {"stty: a setting written [-]icanon gives its '-' form",
       ".TH STTY 1\n.SH NAME\nstty \\- change and print terminal line settings\n.SH DESCRIPTION\n.TP\n[\\-]icanon\n"
       "enable special characters: erase, kill, werase, rprnt\n.TP\n[\\-]echo\necho input characters\n",
       {{{"-icanon"}, "enable special characters: erase, kill, werase, rprnt", 0},
        {{"-echo"}, "echo input characters", 0}}},
      {"pnmtotiffcmyk: a flag named bare in its list, with a word inside its brackets in the synopsis, takes a value",
       ".TH pnmtotiffcmyk 1\n.SH NAME\npnmtotiffcmyk \\- convert a portable anymap into a CMYK encoded TIFF file\n"
       ".SH SYNOPSIS\n.nf\n\\fBpnmtotiffcmyk\\fP\n        [-lowdotrange n]\n        [-knormal|-konly]\n.fi\n.SH "
       "OPTIONS\n"
       ".TP\n.B -lowdotrange\nSets a tag value.\n.TP\n.B -konly\nOnly black.\n",
       {{{"-lowdotrange"}, "Sets a tag value", 1}, {{"-konly"}, "Only black", 0}, {{"-knormal"}, named, 0}}},
      {"netstat: flags of the synopsis beside the list, not those of its prose nor glued placeholders",
       ".TH NETSTAT 8\n.SH NAME\nnetstat \\- Print network connections\n.SH SYNOPSIS\n.B netstat\n"
       ".RB [ \\-4 | \\-\\-inet ]\n.RB [ \\-\\-ax25 ]\n.RB [ \\-oFile ]\n.br\nOptions may be abbreviated, --inet as "
       "--in.\n"
       ".SH OPTIONS\n.TP\n.B \\-o\nWrite to File.\n",
       {{{"-o"}, "Write to File", 1}, {{"-4"}, named, 0}, {{"--inet"}, named, 0}, {{"--ax25"}, named, 0}}},
      {"python3: example lines with a comment inside a description are no options",
       ".TH PYTHON 1\n.SH NAME\npython \\- an interpreted language\n.SH OPTIONS\n.TP\n.BI \"\\-W \" argument\n"
       "Warning control. The simplest settings apply a particular action:\n.nf\n.RS\n-Wdefault  # Warn once per call "
       "location\n"
       "-Wignore   # Never warn\n.RE\n.fi\n.TP\n.B \\-x\nSkip the first line of the source.\n",
       {{{"-W"}, "Warning control", 1}, {{"-x"}, "Skip the first line of the source", 0}}},
      {"keytool: options in braces or brackets in a bulleted list, each with its text after a colon",
       ".TH KEYTOOL 1\n.SH NAME\nkeytool \\- a key and certificate management utility\n.SH COMMANDS\n.TP\n.B "
       "\\f[CB]\\-changealias\\f[R]\n"
       "The following are the available options:\n.RS\n.IP \\[bu] 2\n{\\f[CB]\\-alias\\f[R] \\f[I]alias\\f[R]}: Alias "
       "name of the entry "
       "to process\n.IP \\[bu] 2\n[\\f[CB]\\-destalias\\f[R] \\f[I]alias\\f[R]]: Destination alias\n.RE\n",
       {{{"-changealias"}, "The following are the available options:", 0},
        {{"-alias"}, "Alias name of the entry to process", 1},
        {{"-destalias"}, "Destination alias", 1}}},
  };
  // The parsed result is a temporary bound to a const reference; it lives until the call returns,
  // which is long enough because expectOptions keeps nothing. A size mismatch leaves only that
  // call, so the remaining cases still run.
  for (const auto& c : cases) expectOptions(Quillo::parseManual(c.source), c.options, c.name);
}

// Option definitions in forms that the usual lists do not take: tags that begin with a flag named
// by a punctuation mark, placeholders in capitals between the flags, a longer flag in bold with
// its placeholder in italics, one-letter flags written together in the synopsis.
TEST(RoffSource, LessUsualDefinitions) {
  // Needed here by the nroff case alone; the other pages describe their options.
  const std::string& named = kNamed;
  // The nroff case shows when a cluster is split: "-CchipStUv" gives nine one-letter flags in
  // written order, while "-version", "-aes128" and "-RSAPublicKey" stay whole. With "-d cs", which
  // takes a value, that makes thirteen options, and the -h and -c of the prose add no duplicates.
  // In the pysetup case "(-v)" is a second spelling, but "(fast)" is neither a flag nor a value.
  // In the xargs case the C++ "\\\\-" is \\- in the page and must be read as a plain dash.
  const PageCase cases[] = {
      {"curl: a tag that begins with the flag -: keeps its long form",
       ".TH curl 1\n.SH NAME\ncurl \\- transfer a URL\n.SH DESCRIPTION\n.IP \"\\-:, \\-\\-next\"\n"
       "Tells curl to use a separate operation for the following URL.\n.IP \"\\-0, \\-\\-http1.0\"\n"
       "Tells curl to use HTTP version 1.0.\n",
       {{{"--next"}, "Tells curl to use a separate operation for the following URL", 0},
        {{"-0", "--http1.0"}, "Tells curl to use HTTP version 1.0", 0}}},
      {"su (Asciidoctor): a lone - before the other forms of the flag",
       ".TH SU 1\n.SH NAME\nsu \\- run a command with substitute user and group ID\n.SH OPTIONS\n.sp\n"
       "\\fB\\-\\fP, \\fB\\-l\\fP, \\fB\\-\\-login\\fP\n.RS 4\nStart the shell as a login shell.\n.RE\n",
       {{{"-l", "--login"}, "Start the shell as a login shell", 0}}},
      {"zip: -! and --use-privileges, two tags sharing one text",
       ".TH ZIP 1\n.SH NAME\nzip \\- package and compress files\n.SH OPTIONS\n.TP\n.PD 0\n.B \\-!\n.TP\n.PD\n"
       ".B \\-\\-use\\-privileges\n[WIN32] Use privileges to obtain all aspects of WinNT security.\n",
       {{{"--use-privileges"}, "[WIN32] Use privileges to obtain all aspects of WinNT security", 0}}},
      {"ld.gold (help2man): a placeholder in capitals between the flags, then the text on the same line",
       ".TH LD.GOLD 1\n.SH NAME\nld.gold \\- The GNU ELF linker\n.SH DESCRIPTION\n.HP\n"
       "\\fB\\-e\\fR ADDRESS, \\fB\\-\\-entry\\fR ADDRESS Set program start address\n.TP\n"
       "\\fB\\-\\-dynamic\\-list\\-cpp\\-typeinfo\\fR Add C++ typeinfo to dynamic symbols\n",
       {{{"-e", "--entry"}, "Set program start address", 1},
        {{"--dynamic-list-cpp-typeinfo"}, "Add C++ typeinfo to dynamic symbols", 0}}},
      {"fpc: .BI with a longer flag in bold and its placeholder in italics; --width= keeps its placeholder",
       ".TH fpc 1\n.SH NAME\nfpc \\- Free Pascal Compiler (FPC) binary\n.SH OPTIONS\n.TP\n.BI \\-Fu xxx\n"
       "Adds xxx to the unit path.\n.TP\n.BI \\-\\-width= cols\nSets the width.\n",
       {{{"-Fu"}, "Adds xxx to the unit path", 1}, {{"--width"}, "Sets the width", 1}}},
      {"xargs: a doubled backslash in a macro's quoted argument is one escape once read (\\\\- is a dash)",
       ".TH XARGS 1\n.SH NAME\nxargs \\- build and execute command lines\n.SH OPTIONS\n.TP\n"
       ".B \"\\-\\-show\\\\-limits\"\nDisplay the limits on the command-line length.\n"
       ".TP\n.B \"\\-\\-dir\\\\\\\\name\"\nA name with a backslash.\n",
       {{{"--show-limits"}, "Display the limits on the command-line length", 0},
        {{"--dir"}, "A name with a backslash", 0}}},
      {"pysetup: the short form in parentheses after the long one",
       ".TH PYSETUP 1\n.SH NAME\npysetup \\- pysetup tool\n.SH OPTIONS\n.TP\n.B \\-\\-verbose (\\-v)\n"
       "run verbosely (default)\n.TP\n.B \\-\\-help (\\-h)\nshow detailed help message\n"
       ".TP\n.B \\-\\-mode (fast)\nchoose the mode\n",
       {{{"--verbose", "-v"}, "run verbosely (default)", 0},
        {{"--help", "-h"}, "show detailed help message", 0},
        {{"--mode"}, "choose the mode", 0}}},
      {"pr (help2man): a + form written before the flags is left out, the flags after it are learned",
       ".TH PR 1\n.SH NAME\npr \\- convert text files for printing\n.SH DESCRIPTION\n.TP\n"
       "+FIRST_PAGE[:LAST_PAGE], \\fB\\-\\-pages\\fR=\\fI\\,FIRST_PAGE[\\/\\fR:LAST_PAGE]\n"
       "begin [stop] printing with page FIRST_[LAST_]PAGE\n.TP\n+5 lines, not an option\nprose\n",
       {{{"--pages"}, "begin [stop] printing with page FIRST_[LAST_]PAGE", 1}}},
      {"nroff: one-letter flags written together in the synopsis; single-dash words kept whole",
       ".TH NROFF 1\n.SH NAME\nnroff \\- use groff to format documents\n.SH SYNOPSIS\n.B nroff\n"
       ".RB [ \\-CchipStUv ]\n.RB [ \\-version ]\n.RB [ \\-aes128 ]\n.RB [ \\-RSAPublicKey ]\n.RB [ \\-d\\ \\fIcs\\fP "
       "]\n.SH DESCRIPTION\n"
       "The \\-h and \\-c options are equivalent to grotty's options.\n",
       {{{"-C"}, named, 0},
        {{"-c"}, named, 0},
        {{"-h"}, named, 0},
        {{"-i"}, named, 0},
        {{"-p"}, named, 0},
        {{"-S"}, named, 0},
        {{"-t"}, named, 0},
        {{"-U"}, named, 0},
        {{"-v"}, named, 0},
        {{"-version"}, named, 0},
        {{"-aes128"}, named, 0},
        {{"-RSAPublicKey"}, named, 0},
        {{"-d"}, named, 1}}},
  };
  for (const auto& c : cases) expectOptions(Quillo::parseManual(c.source), c.options, c.name);
}

// Checks the runs field, which tells whether the synopsis shows the command running another one.
// The placeholder COMMAND makes it true for timeout and nohup, the latter through .SY. The page of
// true holds the word "command" in lower case inside "ignored command line arguments", which must
// not count.
TEST(RoffSource, SynopsisFromTheSourceSaysWhatRuns) {
  struct Case {
    const char* name;
    const char* source;
    bool runs;
  } cases[] = {
      {"timeout",
       ".TH TIMEOUT 1\n.SH NAME\ntimeout \\- run a command with a time limit\n.SH SYNOPSIS\n.B timeout\n"
       "[\\fI\\,OPTION\\/\\fR] \\fI\\,DURATION COMMAND \\/\\fR[\\fI\\,ARG\\/\\fR]...\n.br\n.B timeout\n"
       "[\\fI\\,OPTION\\/\\fR]\n",
       true},
      {"true",
       ".TH TRUE 1\n.SH NAME\ntrue \\- do nothing, successfully\n.SH SYNOPSIS\n.B true\n"
       "[\\fI\\,ignored command line arguments\\/\\fR]\n.br\n.B true\n\\fI\\,OPTION\\/\\fR\n",
       false},
      {"nohup (mdoc-like .SY)",
       ".TH NOHUP 1\n.SH NAME\nnohup \\- run a command immune to hangups\n.SH SYNOPSIS\n"
       ".SY nohup\n.I COMMAND\n.RI [ ARG ]...\n.YS\n",
       true},
  };
  // Only runs is compared here, so these excerpts carry no expected options or summary.
  for (const auto& c : cases) EXPECT_EQ(Quillo::parseManual(c.source).runs, c.runs) << c.name;
}

// Sources that do not end, or grow without end, when read naively: they end, with bounded output.
TEST(RoffSource, HostileSourcesAreBounded) {
  // The macro calls itself twice, so a naive reader faces 2, 4, 8… calls, doubling at each level.
  // It prints nothing, so a limit on output size alone would not end it; the expansion itself has
  // to be limited.
  std::string selfCalling = ".TH X 1\n.SH NAME\nx \\- y\n.de X\n.X\n.X\n..\n.X\n";
  // The same doubling with a line of text in each call: ten full levels would already print 1023
  // lines. This one tests the size of the output as well as the end of the expansion.
  std::string amplifying = ".TH X 1\n.SH NAME\nx \\- y\n.de X\nsome text\n.X\n.X\n..\n.X\n";
  // The string holds four references to itself. A reader that stores it unexpanded turns the last
  // line into 4 references, then 16, then 64, without any macro call being involved.
  std::string growing = ".TH X 1\n.SH NAME\nx \\- y\n.ds a \\*a\\*a\\*a\\*a\n\\*a\n";
  // The conditional block is opened and never closed, so the search for its end reaches the end of
  // the source, across a single line of 100,000 characters.
  std::string openBlock = ".TH X 1\n.if t \\{\\\n" + std::string(100000, 'x') + "\n";
  // Unlike the others, this page is well formed and merely long. It keeps the limits honest: they
  // have to stop runaway expansion without cutting a page whose size comes from its own text.
  std::string manyLines = ".TH X 1\n.SH OPTIONS\n";
  // The number is part of the flag, from "-o0" to "-o29999", so each entry is a distinct option
  // and none can be merged with another as a duplicate.
  for (int k = 0; k < 30000; ++k)
    manyLines += ".TP\n.B \\-o" + std::to_string(k) + "\ndoes " + std::to_string(k) + ".\n";
  // The list holds pointers, so the large sources are not copied. The size limit below grows with
  // each source: selfCalling has 42 bytes, which allows 131072 + 8 * 42 = 131408 bytes of text.
  for (const std::string* src : {&selfCalling, &amplifying, &growing, &openBlock, &manyLines}) {
    // Called directly because the size of the laid-out text is what is measured; the parser is run
    // afterwards on the same source to show that it ends too.
    auto laidOut = detail::roffToText(*src);
    // Reaching a limit must still give a text, not an empty result. The check also has to precede
    // the use of laidOut->size() below, since reading an empty optional is undefined behaviour.
    ASSERT_TRUE(laidOut.has_value());
    // In proportion to the source: a few bytes never make megabytes.
    EXPECT_LT(laidOut->size(), (128u << 10) + 8 * src->size());
    (void)Quillo::parseManual(*src);
  }
  // The exact count shows that no entry is lost, first or last. The unsigned literal matches the
  // unsigned type of size() and avoids a signed comparison.
  EXPECT_EQ(Quillo::parseManual(manyLines).options.size(), 30000u);
  // Not roff at all: formatted text is left to the text reader.
  EXPECT_FALSE(detail::looksLikeRoff("NAME\n       ls - list directory contents\n"));
  // The counterpart of the has_value() check above: input without any roff request gives an empty
  // optional, which a caller can tell apart from a page laid out as an empty text.
  EXPECT_FALSE(detail::roffToText("just some words\n").has_value());
}

}  // namespace
