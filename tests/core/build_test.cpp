// Command building: quoting for bash and PowerShell, and the command line a record and its form's
// values make (short-option clusters, merged values, argument order, end-of-options marker,
// commands run before, tails, persistence, assignments, needs and required roles).
#include "core/engine/build.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;

using namespace quillo;
using namespace quillo::catalogue;
using Strings = std::vector<std::string>;

// ---- quote -----------------------------------------------------------------------------------

struct QuoteCase {
  std::string value;
  std::string shell;
  bool glob;
  std::string expected;
};

TEST(Quote, WritesValuesTheShellReadsBackUnchanged) {
  const QuoteCase cases[] = {
      // bash, plain words and tildes
      {"notes.txt", "bash", false, "notes.txt"},
      {"a=b,c@d%e+f:g/h-i_j", "bash", false, "a=b,c@d%e+f:g/h-i_j"},
      {"mon fichier.txt", "bash", false, "'mon fichier.txt'"},
      {"l'été", "bash", false, "'l'\\''été'"},
      {"", "bash", false, "''"},
      {"~", "bash", false, "~"},
      {"~/Documents", "bash", false, "~/Documents"},
      {"~/", "bash", false, "~/"},
      {"~/mes docs", "bash", false, "~/'mes docs'"},
      {"~user", "bash", false, "'~user'"},
      {"été.txt", "bash", false, "'été.txt'"},
      {"notes.txt~", "bash", false, "notes.txt~"},
      {"a~2", "bash", false, "a~2"},
      {"a=~", "bash", false, "'a=~'"},
      {"$HOME", "bash", false, "'$HOME'"},
      {"*.py", "bash", false, "'*.py'"},
      {"a;rm -rf /", "bash", false, "'a;rm -rf /'"},
      // bash with wildcards kept active
      {"*.py", "bash", true, "*.py"},
      {"mes photos/*.jpg", "bash", true, "mes\\ photos/*.jpg"},
      {"~/mes photos/*.jpg", "bash", true, "~/mes\\ photos/*.jpg"},
      {"[ab]?.txt", "bash", true, "[ab]?.txt"},
      {"photo[12].jpg", "bash", true, "'photo[12].jpg'"},
      {"été*", "bash", true, "\\ét\\é*"},
      {"$x;*", "bash", true, "\\$x\\;*"},
      {"a\nb*", "bash", true, "a$'\\n'b*"},
      {"mon fichier", "bash", true, "'mon fichier'"},
      // PowerShell
      {"C:\\Users", "powershell", false, "C:\\Users"},
      {"*.txt", "powershell", false, "*.txt"},
      {"a-b", "powershell", false, "a-b"},
      {"-x", "powershell", false, "'-x'"},
      {"l'été", "powershell", false, "'l''été'"},
      {"it\u2019s", "powershell", false, "'it\u2019\u2019s'"},
      {"$env:TEMP", "powershell", false, "'$env:TEMP'"},
      {"", "powershell", false, "''"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(quote(c.value, *shellNamed(c.shell), c.glob), c.expected)
        << c.shell << " glob=" << c.glob << " [" << c.value << "]";
}

// ---- build -----------------------------------------------------------------------------------

struct BuildCase {
  std::string what;
  std::vector<std::pair<std::string, FormValue>> values;
  bool sudo;
  std::string text;
  Strings missing;
};

FormValues formOf(const BuildCase& c) {
  FormValues v;
  for (const auto& [key, value] : c.values) v.set(key, value);
  v.sudo = c.sudo;
  return v;
}

void expectBuilds(const CommandRecord& cmd, const std::vector<BuildCase>& cases) {
  for (const auto& c : cases) {
    const FormValues values = formOf(c);
    const BuildResult r = build(cmd, values);
    EXPECT_EQ(r.text, c.text) << cmd.name << ": " << c.what;
    EXPECT_EQ(r.missing, c.missing) << cmd.name << ": " << c.what;
  }
}

const CommandRecord& catalogueRecord(const char* name) {
  const CommandRecord* r = engine().bashRecord(name);
  EXPECT_NE(r, nullptr) << name;
  return *r;
}

const Strings none;

TEST(Build, TarMergesShortOptionsAndClosesWithTheArchive) {
  expectBuilds(catalogueRecord("tar"),
               {
                   {"extract",
                    {{"-x", true}, {"-z", true}, {"-f", std::string("archive.tar.gz")}},
                    false,
                    "tar -xzf archive.tar.gz",
                    none},
                   {"create",
                    {{"-c", true},
                     {"-z", true},
                     {"-v", true},
                     {"-f", std::string("archive.tar.gz")},
                     {"files", Strings{"mon-dossier"}}},
                    false,
                    "tar -czvf archive.tar.gz mon-dossier",
                    none},
                   {"needs in order",
                    {},
                    false,
                    "tar",
                    {"choisissez extraire, créer ou afficher", "indiquez le fichier d'archive"}},
                   {"need with a condition",
                    {{"-c", true}, {"-f", std::string("a.tar")}},
                    false,
                    "tar -cf a.tar",
                    {"indiquez les fichiers à archiver"}},
                   {"archive alone, quoted and trimmed",
                    {{"-f", std::string("  mon archive.tar  ")}},
                    false,
                    "tar -f 'mon archive.tar'",
                    {"choisissez extraire, créer ou afficher"}},
                   {"unticked boxes are not filled",
                    {{"-x", true}, {"-z", false}, {"-v", false}, {"-f", std::string("a.tgz")}},
                    false,
                    "tar -xf a.tgz",
                    none},
                   {"repeated value, option values never glob",
                    {{"-x", true}, {"-f", std::string("a.tar")}, {"--exclude", Strings{"*.log", " ", "*.tmp"}}},
                    false,
                    "tar -xf a.tar --exclude='*.log' --exclude='*.tmp'",
                    none},
                   {"a valued option met without a value", {{"-x", true}, {"-f", true}}, false, "tar -xf", none},
                   {"sudo",
                    {{"-x", true}, {"-f", std::string("a.tar")}, {"-C", std::string("/opt")}},
                    true,
                    "sudo tar -xf a.tar -C /opt",
                    none},
               });
}

TEST(Build, ShortFlagsClusterInCatalogueOrder) {
  expectBuilds(catalogueRecord("ls"), {
                                          {"letters",
                                           {{"-h", true}, {"-a", true}, {"-l", true}, {"path", Strings{"~/Documents"}}},
                                           false,
                                           "ls -lah ~/Documents",
                                           none},
                                          {"glob role, blank lines dropped",
                                           {{"path", Strings{"mes photos/*.jpg", "  ", "a b"}}},
                                           false,
                                           "ls mes\\ photos/*.jpg 'a b'",
                                           none},
                                          {"long option with optional value",
                                           {{"-l", true}, {"--color", std::string("auto")}},
                                           false,
                                           "ls -l --color=auto",
                                           none},
                                          {"nothing", {}, false, "ls", none},
                                      });
  expectBuilds(catalogueRecord("grep"), {
                                            {"cluster first, then the others in order",
                                             {{"--include", std::string("*.py")},
                                              {"-C", std::string("2")},
                                              {"-r", true},
                                              {"pattern", std::string("TODO")}},
                                             false,
                                             "grep -r -C 2 --include='*.py' TODO",
                                             none},
                                            {"a quoted pattern, the file need",
                                             {{"pattern", std::string("mot clé")}},
                                             false,
                                             "grep 'mot clé'",
                                             {"indiquez un fichier, ou cochez -r"}},
                                            {"required role missing, then the need",
                                             {},
                                             false,
                                             "grep",
                                             {"texte à chercher", "indiquez un fichier, ou cochez -r"}},
                                            {"a replacing option",
                                             {{"-e", std::string("a b")}, {"files", Strings{"x.log"}}},
                                             false,
                                             "grep -e 'a b' x.log",
                                             none},
                                            {"end of options before the first argument",
                                             {{"pattern", std::string("-v")}, {"files", Strings{"a.txt"}}},
                                             false,
                                             "grep -- -v a.txt",
                                             none},
                                            {"valued short option without value joins the cluster",
                                             {{"-C", true}, {"-r", true}, {"pattern", std::string("x")}},
                                             false,
                                             "grep -rC x",
                                             none},
                                        });
}

TEST(Build, EndOfOptionsMarker) {
  expectBuilds(catalogueRecord("rm"),
               {
                   {"a file named like an option", {{"files", Strings{"-f"}}}, false, "rm -- -f", none},
                   {"options and sudo",
                    {{"-r", true}, {"-f", true}, {"files", Strings{"build"}}},
                    true,
                    "sudo rm -rf build",
                    none},
                   {"required role", {{"-r", true}}, false, "rm -r", {"fichiers à supprimer"}},
                   {"a lone dash is no option", {{"files", Strings{"-"}}}, false, "rm -", none},
               });
  // chmod: a symbolic mode that begins with "-" is an argument by the record's own pattern.
  expectBuilds(catalogueRecord("chmod"), {
                                             {"positional pattern",
                                              {{"mode", std::string("-x")}, {"files", Strings{"script.sh"}}},
                                              false,
                                              "chmod -x script.sh",
                                              none},
                                             {"another role needs it",
                                              {{"mode", std::string("+x")}, {"files", Strings{"-script.sh"}}},
                                              false,
                                              "chmod -- +x -script.sh",
                                              none},
                                         });
  // kill is exact: no cluster and no marker.
  expectBuilds(catalogueRecord("kill"),
               {
                   {"exact", {{"-9", true}, {"pid", Strings{"-1"}}}, false, "kill -9 -1", none},
               });
}

TEST(Build, ArgumentsFirstForFind) {
  expectBuilds(catalogueRecord("find"),
               {
                   {"path then options in order",
                    {{"-name", std::string("*.py")}, {"-type", std::string("f")}, {"path", Strings{"."}}},
                    false,
                    "find . -type f -name '*.py'",
                    none},
                   {"exact flags stay apart",
                    {{"-delete", true}, {"-empty", true}, {"path", Strings{"/tmp"}}},
                    false,
                    "find /tmp -empty -delete",
                    none},
               });
  expectBuilds(catalogueRecord("mkdir"),
               {
                   {"wildcards quoted in a role without glob",
                    {{"-p", true}, {"-m", std::string("700")}, {"dirs", Strings{"projets/*"}}},
                    false,
                    "mkdir -p -m 700 'projets/*'",
                    none},
               });
}

TEST(Build, MissingTextsAreTranslated) {
  LangGuard en("en");
  expectBuilds(catalogueRecord("tar"),
               {{"needs", {}, false, "tar", {"choose extract, create or list", "enter the archive file"}}});
  expectBuilds(catalogueRecord("rm"), {{"role label, lower case", {}, false, "rm", {"files to delete"}}});
}

// Records that show the fields the core catalogue does not use yet, made like the catalogue's own.

TEST(Build, NoDashNeverInsertsTheMarker) {
  const CommandRecord echo = c("Texte", "echo", "Affiche un texte.", "", {o("-n", "Sans retour à la ligne")},
                               {arg("text", "Texte", "", many + one)}, noDash + builtin);
  expectBuilds(echo, {
                         {"text that looks like an option", {{"text", Strings{"-n"}}}, false, "echo -n", none},
                         {"option and text",
                          {{"-n", true}, {"text", Strings{"bonjour à tous"}}},
                          false,
                          "echo -n 'bonjour à tous'",
                          none},
                     });
}

TEST(Build, PreSubPutsOptionsBeforeTheSubCommand) {
  const CommandRecord ip =
      c("Réseau", "ip address show", "Affiche les adresses.", "",
        {o("-br -brief", "Affichage bref"), o("-4", "IPv4 seulement")}, {arg("dev", "Interface", "eth0")}, preSub);
  expectBuilds(ip, {
                       {"options, sub-command, argument",
                        {{"-br", true}, {"-4", true}, {"dev", std::string("eth0")}},
                        false,
                        "ip -4 -br address show eth0",
                        none},
                       {"nothing", {}, false, "ip address show", none},
                   });
  const CommandRecord status = c("Services et journaux", "systemctl status", "État.", "",
                                 {o("--no-pager", "Sans pagination")}, {arg("unit", "Service", "", must)});
  expectBuilds(status, {
                           {"sub-command, options, argument",
                            {{"--no-pager", true}, {"unit", std::string("ssh")}},
                            true,
                            "sudo systemctl status --no-pager ssh",
                            none},
                       });
}

TEST(Build, CommandRunBeforeAndTail) {
  const CommandRecord install =
      c("Mises à jour et logiciels", "apt install", "Installe des paquets.", "",
        {o("apt update", "Met d'abord à jour la liste", flags({"apt update"}) + before("apt update")),
         o("-y --yes", "Répond oui")},
        {arg("packages", "Paquets", "vlc", must + many + noGlob)}, sudo);
  expectBuilds(
      install,
      {
          {"sudo on both commands",
           {{"apt update", true}, {"-y", true}, {"packages", Strings{"vlc", "gimp"}}},
           true,
           "sudo apt update && sudo apt install -y vlc gimp",
           none},
          {"without sudo",
           {{"apt update", true}, {"packages", Strings{"vlc"}}},
           false,
           "apt update && apt install vlc",
           none},
          {"missing package", {{"apt update", true}}, true, "sudo apt update && sudo apt install", {"paquets"}},
      });
  const CommandRecord sort = c("Texte", "sort", "Trie des lignes.", "",
                               {o(">", "Écrit le résultat dans ce fichier", val("fichier") + tail + group("sortie")),
                                o(">>", "Ajoute le résultat à ce fichier", val("fichier") + tail + group("sortie")),
                                o("-r --reverse", "Ordre inverse")},
                               {arg("files", "Fichiers", "", many)});
  expectBuilds(sort, {
                         {"tail after the arguments",
                          {{">", std::string("trié.txt")}, {"-r", true}, {"files", Strings{"notes.txt"}}},
                          false,
                          "sort -r notes.txt > 'trié.txt'",
                          none},
                         {"sudo stays in front", {{">>", std::string("out.txt")}}, true, "sudo sort >> out.txt", none},
                     });
}

TEST(Build, AssignmentsExpandAndPersist) {
  const CommandRecord alias =
      c("Variables et raccourcis", "alias", "Crée un raccourci.", "", {o("~/.bashrc", "Garde l'alias", persist)},
        {arg("def", "Alias", "ll=ls -lh", must + assign)}, builtin);
  expectBuilds(
      alias,
      {
          {"quotes surround the value only", {{"def", std::string("ll=ls -lh")}}, false, "alias ll='ls -lh'", none},
          {"persisted between double quotes",
           {{"def", std::string("ll=ls -lh")}, {"~/.bashrc", true}},
           false,
           "alias ll='ls -lh' && echo \"alias ll='ls -lh'\" >> ~/.bashrc",
           none},
          {"persisted without quotes inside",
           {{"def", std::string("ll=ls")}, {"~/.bashrc", true}},
           false,
           "alias ll=ls && echo 'alias ll=ls' >> ~/.bashrc",
           none},
          {"persisted with a dollar: single quotes",
           {{"def", std::string("h=echo $HOME")}, {"~/.bashrc", true}},
           false,
           "alias h='echo $HOME' && echo 'alias h='\\''echo $HOME'\\''' >> ~/.bashrc",
           none},
          {"no equals sign", {{"def", std::string("ll")}}, false, "alias ll", none},
          {"required", {}, false, "alias", {"alias"}},
      });
  const CommandRecord exportCmd = c("Variables et raccourcis", "export", "Définit une variable.", "", {},
                                    {arg("def", "Variable", "", must + assign + expand)}, builtin);
  expectBuilds(exportCmd,
               {
                   {"variable kept, tilde as $HOME",
                    {{"def", std::string("PATH=$PATH:~/bin")}},
                    false,
                    "export PATH=\"$PATH:$HOME/bin\"",
                    none},
                   {"every expanding tilde",
                    {{"def", std::string("P=~:~/b:a~:${X}")}},
                    false,
                    "export P=\"$HOME:$HOME/b:a~:${X}\"",
                    none},
                   {"escapes inside double quotes",
                    {{"def", std::string("A=$B \"c\" \\ `d`")}},
                    false,
                    "export A=\"$B \\\"c\\\" \\\\ \\`d\\`\"",
                    none},
                   {"an exclamation mark stays out of the double quotes",
                    {{"def", std::string("M=$USER!x")}},
                    false,
                    "export M=\"$USER\"'!'\"x\"",
                    none},
                   {"no variable: single quotes", {{"def", std::string("G=a b")}}, false, "export G='a b'", none},
                   {"plain", {{"def", std::string("EDITOR=nano")}}, false, "export EDITOR=nano", none},
                   {"a dollar that names nothing", {{"def", std::string("P=5$")}}, false, "export P='5$'", none},
               });
}

TEST(Build, RawRolesAndRawTexts) {
  const CommandRecord xargs = c("Texte", "xargs", "Lance une commande par ligne.", "", {o("-0", "Séparé par des nuls")},
                                {arg("command", "Commande", "rm", raw + remoteLocal)});
  expectBuilds(
      xargs, {{"inserted unquoted", {{"-0", true}, {"command", std::string("rm -i")}}, false, "xargs -0 rm -i", none}});

  const CommandRecord& ls = catalogueRecord("ls");
  FormValues values;
  values.set("path", Strings{"$HOME/x", "a b"});
  EXPECT_EQ(build(ls, values).text, "ls '$HOME/x' 'a b'");
  values.raws = {{"$HOME/x", "\"$HOME/x\""}, {"a b", ""}};
  EXPECT_EQ(build(ls, values).text, "ls \"$HOME/x\" 'a b'") << "a raw text keeps its writing; an empty one is ignored";

  const CommandRecord exportCmd = c("Variables et raccourcis", "export", "Définit une variable.", "", {},
                                    {arg("def", "Variable", "", must + assign + expand)});
  FormValues assignment;
  assignment.set("def", std::string("A=$HOME/b c"));
  assignment.raws = {{"A=$HOME/b c", "A=\"$HOME\"/'b c'"}};
  EXPECT_EQ(build(exportCmd, assignment).text, "export A=\"$HOME\"/'b c'");
}

TEST(Build, PowerShellOrderAndQuoting) {
  CommandRecord gci = c("", "Get-ChildItem", "Liste un dossier.", "",
                        {o("-Recurse", "Sous-dossiers"), o("-Filter", "Filtre", val("filtre"))},
                        {arg("path", "Chemin", "", flag("-Path") + many)});
  gci.shell = Shell::powershell;
  expectBuilds(
      gci, {
               {"arguments, then options",
                {{"-Recurse", true}, {"-Filter", std::string("*.txt")}, {"path", Strings{"C:\\Users", "D:\\mes docs"}}},
                false,
                "Get-ChildItem -Path C:\\Users, 'D:\\mes docs' -Recurse -Filter *.txt",
                none},
               {"a dash value takes no marker", {{"path", Strings{"-x"}}}, false, "Get-ChildItem -Path '-x'", none},
           });
}

TEST(Build, FormatterReplacesTheGenericBuilder) {
  const CommandRecord cron =
      c("Tâches planifiées", "ligne crontab", "Écrit une ligne de crontab.", "", {o("minute", "Minute", val("minute"))},
        {arg("command", "Commande", "", must)}, format([](const Getter& get) {
          return get("minute").value_or("*") + " * * * * " + get("command").value_or("");
        }));
  expectBuilds(cron, {
                         {"values trimmed",
                          {{"minute", std::string(" 5 ")}, {"command", std::string(" backup.sh ")}},
                          false,
                          "5 * * * * backup.sh",
                          none},
                         {"blank is nothing", {{"minute", std::string("  ")}}, false, "* * * * * ", {"commande"}},
                     });
}

TEST(FormValues, ReadsValuesAsTheBuilderDoes) {
  FormValues v;
  v.set("text", std::string("  a b  "));
  v.set("blank", std::string(" \t"));
  v.set("list", Strings{" x ", "", "  ", "y"});
  v.set("empty", Strings{" "});
  v.set("on", true);
  v.set("off", false);
  const std::pair<const char*, Strings> cases[] = {
      {"text", {"a b"}}, {"blank", {}}, {"list", {" x ", "y"}}, {"empty", {}},
      {"on", {"true"}},  {"off", {}},   {"absent", {}},
  };
  for (const auto& [key, texts] : cases) {
    EXPECT_EQ(v.texts(key), texts) << key;
    EXPECT_EQ(v.filled(key), !texts.empty()) << key;
  }
  EXPECT_TRUE(v.isTrue("on"));
  EXPECT_FALSE(v.isTrue("text"));
}

}  // namespace
