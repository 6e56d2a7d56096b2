/*
 * Holds the French text of the help guide and picks the wording that suits the platform. The text
 * is put together once, on the first call to quilloGuide, and is shared read-only after that. A
 * paragraph meant for display goes through shown, which looks it up by its full text in a small
 * table of Windows replacements and falls back to the paragraph itself. The table keys and the
 * section paragraphs are the same constants, so an edit reaches both. Because the lookup compares
 * French text, it has to run before any translation.
 */
#include "core/content/guide.h"

namespace quillo {
namespace {

// The paragraphs that Windows replaces, named once so that `guide` and `forWindows` share them.
constexpr std::string_view kPurpose =
    "quillo vous aide à écrire et à comprendre des commandes Linux. Il fonctionne sans internet et sans "
    "intelligence artificielle.";
// Linux terminals usually paste with the extra Maj key; the Windows wording in make names Ctrl+V
// or a right click instead.
constexpr std::string_view kPaste =
    "Il ne lance jamais vos commandes : vous les copiez, puis vous les collez vous-même dans le terminal avec "
    "Ctrl+Maj+V.";
constexpr std::string_view kMiddleClick =
    "Depuis un terminal, le plus rapide est de sélectionner la commande, puis de faire un clic du milieu dans la "
    "zone de texte.";
// "Alors" and "ces commandes" refer back to the section title, so this paragraph only reads
// properly right under it. Its Windows replacement opens with "Elles" and leans on the title in
// the same way.
constexpr std::string_view kManual =
    "L'application lit alors le manuel installé sur l'ordinateur, souvent en anglais. Les risques de ces commandes "
    "ne sont pas vérifiés.";
constexpr std::string_view kBrowser = "La version ouverte dans un navigateur ne peut pas lire les manuels.";

// Builds the guide from views, without copying any text. The views point into string literals,
// which live as long as the program, so nothing dangles when make returns. A paragraph assembled
// in a local string would break this.
QuilloGuide make() {
  // To give another paragraph a Windows wording, name it as a constant and use that constant both
  // in its section and as a key in the last list. A retyped literal would stop matching as soon as
  // one of the two is edited.
  return QuilloGuide{
      QUILLO_VERSION,
      {
          {"À quoi sert quillo ?", {kPurpose, kPaste}},
          {"Construire une commande",
           {
               "Dans « Construire », cherchez ce que vous voulez faire, par exemple « copier » ou « place disque », "
               "ou ouvrez un thème.",
               "Remplissez les champs et cochez les options : la commande s'écrit en bas de la page. Cliquez ensuite "
               "sur « Copier ».",
               "Les recettes, en haut de la liste, regroupent toutes les étapes d'une tâche, comme libérer de la "
               "place ou sauvegarder un dossier.",
           }},
          {"Comprendre une commande",
           {
               "Dans « Taper / Expliquer », collez une commande : chaque partie est expliquée.",
               kMiddleClick,
               "Le bouton « Modifier » ouvre la commande dans un formulaire déjà rempli. Il n'apparaît que si le "
               "formulaire peut la reproduire fidèlement.",
           }},
          {"Taper avec de l'aide",
           {
               "Pendant la frappe, les commandes et les options possibles s'affichent. Choisissez avec les flèches, "
               "validez avec Tab, fermez avec Échap.",
               "Vous pouvez aussi taper un mot courant : « supprimer » propose rm.",
           }},
          {"Utiliser les favoris",
           {
               "Le bouton « Enregistrer » garde une commande dans « Favoris ».",
               "Écrivez entre doubles accolades ce qui change à chaque fois, par exemple ssh marie@{{serveur}} : la "
               "valeur vous sera demandée.",
               "Les favoris restent sur cet ordinateur. Pensez à les sauvegarder dans un fichier.",
           }},
          {"Comprendre les alertes",
           {
               "En rouge, marqué « Danger » : la commande peut détruire des données, couper un accès ou affaiblir "
               "la sécurité. En jaune, marqué « Attention » : un point à vérifier.",
               "L'absence d'alerte ne garantit pas qu'une commande est sans danger. Ne lancez pas une commande que "
               "vous ne comprenez pas.",
           }},
          {"Commandes absentes de la base", {kManual, kBrowser}},
          {"Utiliser le clavier",
           {
               "Ctrl+1 à Ctrl+4, ou Ctrl+Page précédente et Ctrl+Page suivante : passer d'une vue à l'autre. F1 : "
               "cette aide.",
               "Ctrl+F : aller au champ de recherche ou à la zone de texte. Ctrl+L : passer à l'anglais, et revenir. "
               "Ctrl+Q : fermer quillo.",
               "Dans un texte de plusieurs lignes, les numéros de ligne d'une alerte sont des liens : ils "
               "sélectionnent la ligne dans la zone de texte.",
               "Dans une liste (les commandes, les favoris, les rubriques de cette aide), Tab entre et sort d'un "
               "coup ; les flèches haut et bas passent d'un élément à l'autre, droite et gauche ouvrent et ferment "
               "une rubrique, Entrée ouvre. Depuis le champ de recherche, la flèche bas entre dans la liste.",
               "Alt et la lettre soulignée d'un bouton ou d'un champ : y aller directement.",
           }},
      },
      {
          {kPurpose,
           "quillo vous aide à écrire et à comprendre des commandes Linux, à lancer dans WSL ou sur un serveur Linux "
           "par SSH. Il fonctionne sans internet et sans intelligence artificielle."},
          {kPaste,
           "Il ne lance jamais vos commandes : vous les copiez, puis vous les collez vous-même dans le terminal avec "
           "Ctrl+V ou un clic droit."},
          {kMiddleClick,
           "Depuis un terminal, sélectionnez la commande, copiez-la (Ctrl+C ou clic droit), puis collez-la dans la "
           "zone de texte avec Ctrl+V."},
          {kManual, "Elles sont expliquées en partie seulement, et leurs risques ne sont pas vérifiés."},
          {kBrowser, "Sous Linux, l'application lit en plus le manuel installé ; Windows n'en a pas."},
      },
  };
}

}  // namespace

// Compares whole paragraphs by content, not by address, so an equal text from another buffer
// matches too. A single different space or accent means no match.
std::string_view QuilloGuide::shown(std::string_view paragraph, bool windows) const {
  if (windows)
    for (const auto& [key, replacement] : forWindows)
      if (key == paragraph) return replacement;
  // This is the caller's own view, valid only as long as the text that was passed in; a
  // replacement points to a literal instead.
  return paragraph;
}

const QuilloGuide& quilloGuide() {
  // The language runs this initialisation once, even if several threads make the first call
  // together. References to the guide and its sections stay valid until the program shuts down.
  static const QuilloGuide guide = make();
  return guide;
}

}  // namespace quillo
