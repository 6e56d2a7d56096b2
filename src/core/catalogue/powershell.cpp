/*
 * Builds the PowerShell records for listing, copying, moving, deleting and creating items,
 * searching text, and viewing or stopping processes. Each record is put together by cmdlet from
 * its options, its positional roles and its extras, with shared options joined on where several
 * commands accept them. The deletion and process-stopping records also carry a rule, which is
 * called later with the parsed line and returns the notices to show. Rules read the line by option
 * key and role name, so those strings must stay the same in the rules and in the records.
 */
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// ---- risk rules ----------------------------------------------------------------------------

// The pieces of values written as comma-separated arrays (-LiteralPath a, b gives a and b).
std::vector<std::string> arrayPieces(const std::vector<std::string>& values) {
  // A value may hold several paths or end with the comma that separates it from the next word.
  // "a,b" gives a and b; "a," gives a and an empty piece, which is dropped so that it is not
  // examined as a target.
  std::vector<std::string> out;
  // The pieces are moved out of the temporary result of the split; the values passed in are left
  // untouched. Order is kept, and duplicates too.
  for (const auto& v : values)
    for (auto& piece : text::split(v, ','))
      if (!piece.empty()) out.push_back(std::move(piece));
  return out;
}

// Remove-Item: nothing under -WhatIf; mass deletion, whole folders with protected files;
// otherwise a reminder that nothing goes to the recycle bin.
std::vector<Notice> removeItemRule(const ParseContext& ctx) {
  // Tested before anything else: a simulation deletes nothing, so even a very wide target with
  // -Recurse and -Force raises no notice.
  if (ctx.has("-WhatIf")) return {};
  std::vector<Notice> out;
  // Paths can reach the command in two ways, as the path role or through -LiteralPath, which
  // replaces that role. Both go into one list so that the width check below covers either
  // spelling.
  std::vector<std::string> targets = ctx.args("path");
  // Only the -LiteralPath values are cut at commas here; the path role's values are used as the
  // context gives them.
  for (auto& literal : arrayPieces(ctx.args("-LiteralPath"))) targets.push_back(std::move(literal));
  // A single notice names all the wide targets, joined by spaces in place of {0}, instead of one
  // notice per target. Ordinary targets on the same line are not mentioned.
  if (auto wide = broad(targets, BROAD_WIN()); !wide.empty())
    out.push_back(danger("broad-target", Message("La cible « {0} » est très large : vous risquez de tout perdre.",
                                                 {text::join(wide, " ")})));
  // Both options are needed: -Recurse alone or -Force alone does not raise this danger. It is
  // independent of the previous test, so a wide target deleted with both options gets two notices.
  if (ctx.has("-Recurse") && ctx.has("-Force"))
    out.push_back(danger("recursive-force-delete", "Supprime des dossiers entiers, fichiers protégés compris."));
  // The reminder is a fallback and would only dilute a danger already raised. "Remove-Item
  // vieux.log" gets this warning alone; adding -Recurse and -Force replaces it with the danger
  // above.
  if (out.empty())
    out.push_back(warn("permanent-delete", "Suppression définitive. Ajoutez -WhatIf pour vérifier d'abord."));
  return out;
}

// Stop-Process: unsaved work is lost, unless the line only simulates.
std::vector<Notice> stopProcessRule(const ParseContext& ctx) {
  // As in removeItemRule, a simulated line stops no program, so there is nothing to warn about.
  if (ctx.has("-WhatIf")) return {};
  // The warning does not depend on -Force or on how the process is chosen: "Stop-Process 1234" and
  // "Stop-Process -Name notepad" both raise it.
  return {warn("force-kill", "Le travail non enregistré dans ce programme sera perdu.")};
}

// ---- shared options ------------------------------------------------------------------------

OptionRecord whatIf() { return o("-WhatIf", "Simulation : montre ce qui serait fait, sans rien changer"); }
// Unlike -WhatIf, this option does not silence the rules above: the action still happens once the
// user agrees, so its risks remain worth showing.
OptionRecord confirm() { return o("-Confirm", "Demande avant chaque action"); }

// -Filter, -Include, -Exclude and -LiteralPath, appended to the item commands.
Items<OptionRecord> filters() {
  // -LiteralPath makes the role named "path" unnecessary, so a record that joins this list needs a
  // role of exactly that name. The key -Filter matters as well: Get-ChildItem names it in
  // positionalNames. Select-String has its own shorter set instead of this one, without -Filter.
  return {
      o("-Filter", "Seulement les noms correspondant à ce filtre", val("filtre", "*.txt")),
      o("-Include", "Seulement ces éléments", val("motif") + hidden),
      o("-Exclude", "Ignore ces éléments", val("motif", "*.log")),
      o("-LiteralPath", "Chemin exact, sans caractères spéciaux", val("chemin") + replaces("path") + hidden),
  };
}

// A record's own options followed by shared ones.
Items<OptionRecord> join(Items<OptionRecord> own, const Items<OptionRecord>& shared) {
  // The first list is taken by value, so it can grow without touching the caller's, while the
  // shared one is copied. Joins can be nested: Copy-Item gets its own options, then the filters,
  // then -WhatIf and -Confirm. Duplicates are not looked for, so the two lists must not repeat a
  // flag.
  own.insert(own.end(), shared.begin(), shared.end());
  return own;
}

// A PowerShell record: no category; the assembly sets its shell.
CommandRecord cmdlet(std::string_view name, std::string_view summary, std::string_view keywords,
                     Items<OptionRecord> options, Items<ArgRecord> args, CommandExtra extra) {
  // The name, summary and keywords are passed on as views, while the lists and the extras are
  // moved, so they are not copied a second time on the way.
  return makeCommand(Category::none, name, summary, keywords, std::move(options), std::move(args), std::move(extra));
}

}  // namespace

// The Windows counterparts of the core file and process commands. Flags are PowerShell parameter
// names with their usual capitals; each role is also carried by its named parameter (flag), and
// positionalNames says which roles and options unnamed words take, in order.
std::vector<CommandRecord> powershellCommands() {
  // In each record, positionalNames must repeat role names or option keys exactly. "Get-ChildItem
  // C:\Users *.txt" gives the folder to path and the pattern to -Filter; "Copy-Item a.txt D:\"
  // fills path, then dest. A required role can still be absent when an option replaces it:
  // "Stop-Process -Name notepad" needs no id. Several aliases, such as ls, cp, rm and ps, are also
  // names of Unix commands, so the record's shell is what tells them apart. Warnings tied to a
  // single option, such as -Force in Move-Item, sit on the option and need no rule.
  return {
      cmdlet("Get-ChildItem", "Affiche le contenu d'un dossier.", "lister fichiers dossier chercher trouver",
             join(
                 {
                     o("-Recurse -s", "Entre aussi dans les sous-dossiers"),
                     o("-Depth", "Nombre maximal de niveaux de sous-dossiers", val("niveaux", "2")),
                     o("-File -af", "Seulement les fichiers", group("type")),
                     o("-Directory -ad", "Seulement les dossiers", group("type")),
                     o("-Force", "Montre aussi les fichiers cachés"),
                     o("-Hidden -ah", "Seulement les fichiers cachés", hidden),
                     o("-Name", "Affiche seulement les noms"),
                 },
                 filters()),
             {
                 arg("path", "Dossier à afficher", "C:\\Users", flag("-Path") + many),
             },
             aliases({"gci", "ls", "dir"}) + positionalNames({"path", "-Filter"})),

      cmdlet("Copy-Item", "Copie des fichiers ou des dossiers.", "copier dupliquer sauvegarder",
             join(join(
                      {
                          o("-Recurse", "Copie les dossiers avec tout leur contenu"),
                          o("-Force", "Écrase aussi les fichiers en lecture seule"),
                          o("-PassThru", "Affiche les éléments copiés", hidden),
                      },
                      filters()),
                  {whatIf(), confirm()}),
             {
                 arg("path", "Fichiers à copier", "photo.jpg", flag("-Path") + must + many),
                 arg("dest", "Destination", "D:\\Sauvegarde", flag("-Destination") + must),
             },
             aliases({"cp", "copy", "cpi"}) + positionalNames({"path", "dest"})),

      cmdlet("Move-Item", "Déplace ou renomme des fichiers.", "déplacer renommer bouger",
             join(join(
                      {
                          o("-Force", "Écrase les fichiers existants",
                            warnText("overwrite", "Les fichiers du même nom à destination seront écrasés.")),
                          o("-PassThru", "Affiche les éléments déplacés", hidden),
                      },
                      filters()),
                  {whatIf(), confirm()}),
             {
                 arg("path", "Fichiers à déplacer", "ancien.txt", flag("-Path") + must + many),
                 arg("dest", "Destination ou nouveau nom", "nouveau.txt", flag("-Destination") + must),
             },
             aliases({"mv", "move", "mi"}) + positionalNames({"path", "dest"})),

      cmdlet("Remove-Item", "Supprime des fichiers définitivement, sans corbeille.", "supprimer effacer détruire",
             join(join(
                      {
                          o("-Recurse", "Supprime les dossiers et tout leur contenu"),
                          o("-Force", "Supprime aussi les fichiers cachés ou en lecture seule"),
                      },
                      filters()),
                  {whatIf(), confirm()}),
             {
                 arg("path", "Fichiers à supprimer", "vieux.log", flag("-Path") + must + many),
             },
             aliases({"rm", "del", "ri", "erase", "rd", "rmdir"}) + positionalNames({"path"}) + check(removeItemRule)),

      cmdlet("New-Item", "Crée un fichier ou un dossier.", "créer dossier fichier nouveau",
             {
                 o("-ItemType -Type", "Type d'élément à créer",
                   val("type", "",
                       choices({{"File", "fichier"}, {"Directory", "dossier"}, {"SymbolicLink", "lien symbolique"}}))),
                 o("-Name", "Nom du nouvel élément", val("nom") + hidden),
                 o("-Value -Target", "Contenu du fichier, ou cible du lien", val("contenu", "Bonjour")),
                 o("-Force", "Crée les dossiers manquants, et remplace un fichier existant",
                   warnText("file-truncate", "Avec un fichier existant, son contenu est effacé.")),
                 whatIf(),
                 confirm(),
             },
             {
                 arg("path", "Chemin à créer", "projets\\2026", flag("-Path") + must + many + noGlob),
             },
             aliases({"ni"}) + positionalNames({"path"})),

      cmdlet("Select-String", "Cherche du texte dans des fichiers.", "chercher texte mot contenu motif grep",
             {
                 o("-SimpleMatch", "Texte exact, sans caractères spéciaux"),
                 o("-CaseSensitive", "Respecte les majuscules"),
                 o("-NotMatch", "Montre les lignes qui ne contiennent PAS le texte"),
                 o("-List", "Un seul résultat par fichier"),
                 o("-AllMatches", "Trouve toutes les occurrences de chaque ligne", hidden),
                 o("-Quiet", "Répond seulement vrai ou faux", hidden),
                 o("-Context", "Lignes affichées autour du résultat", val("lignes", "2")),
                 o("-Include", "Seulement ces fichiers", val("motif") + hidden),
                 o("-Exclude", "Ignore ces fichiers", val("motif") + hidden),
                 o("-LiteralPath", "Chemin exact, sans caractères spéciaux", val("chemin") + replaces("path") + hidden),
             },
             {
                 arg("pattern", "Texte à chercher", "erreur", flag("-Pattern") + must),
                 arg("path", "Fichiers", "*.log", flag("-Path") + must + many),
             },
             aliases({"sls"}) + positionalNames({"pattern", "path"})),

      cmdlet("Get-Process", "Affiche les programmes en cours.", "processus programmes lancés pid",
             {
                 o("-Id -PID", "Numéro du processus", val("numéro", "1234") + replaces("name")),
                 o("-IncludeUserName", "Affiche l'utilisateur (administrateur requis sous Windows)"),
             },
             {
                 arg("name", "Nom du programme", "firefox", flag("-Name") + many),
             },
             aliases({"ps", "gps"}) + positionalNames({"name"})),

      cmdlet("Stop-Process", "Arrête un programme.", "arrêter tuer fermer processus bloqué",
             {
                 o("-Name", "Arrête tous les programmes portant ce nom", val("nom", "notepad") + replaces("id")),
                 o("-Force", "Arrête sans demander de confirmation"),
                 o("-PassThru", "Affiche les programmes arrêtés", hidden),
                 whatIf(),
                 confirm(),
             },
             {
                 arg("id", "Numéros de processus (PID)", "1234", flag("-Id") + must + many + noGlob),
             },
             aliases({"kill", "spps"}) + positionalNames({"id"}) + check(stopProcessRule)),
  };
}

}  // namespace quillo::catalogue
