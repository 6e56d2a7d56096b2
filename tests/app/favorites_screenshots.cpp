// Writes PNGs of the Favoris view: the list, a step sheet with a field still to fill, the same
// sheet filled in (with the warning of its command) and the edit form:
// quillo_favorites_screenshots OUTDIR. Not a test: a tool for looking at the view (run it with
// QT_QPA_PLATFORM=offscreen). Both appearances, or only the one QUILLO_APPEARANCE forces.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/appearance.h"
#include "app/application.h"
#include "app/desktop_services.h"
#include "app/favorites_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/step_sheet.h"
#include "app/style.h"
#include "core/i18n.h"
#include "shot_support.h"

using namespace quillo::app;
using shots::settle;

namespace {

// Renders the favourites view in five states per appearance and saves a PNG of each into the
// output directory. A stub desktop claims to provide every command and answers an export with a
// fixed path, writing nothing itself. main sends the settings and the favourites file to a
// temporary directory, then for each look applies the style, builds a new session and window, and
// takes one view through the list, the export notice, a sheet with an empty field, a filled sheet
// and the edit form. The states follow one another in the same window, and settle() runs before
// each grab.
class NoDesktop : public DesktopServices {
 public:
  bool provides(Command) const override { return true; }
  Outcome<QString> saveFavorites(const QString&) override {
    return Outcome<QString>::success(QStringLiteral("/home/marie/Téléchargements/quillo-favoris.json"));
  }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  configureApplication();
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settingsDir;
  // This must come before a view opens its store. The temporary directory is deleted when main
  // returns, and what was stored goes with it.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  // The favourites file goes with the settings, away from the real home.
  qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir.path()));
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out);
  quillo::i18n::setLang("fr");
  NoDesktop services;

  std::vector<Appearance> looks{Appearance::light, Appearance::dark};
  if (const auto forced = forcedAppearance(qgetenv("QUILLO_APPEARANCE"))) looks = {*forced};
  for (Appearance a : looks) {
    const QString look = a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    applyStyle(app, a);
    // Declared before the window, so it is destroyed after it: the view in the window holds a
    // reference to the session.
    Session session;
    MainWindow window;
    window.resize(560, 640);
    window.show();
    auto* view = new FavoritesView(session, services);
    installViews(window, {.favorites = view});
    view->storeFavorites({{QStringLiteral("Connexion au serveur"), QStringLiteral("ssh marie@{{serveur}}")},
                          {QStringLiteral("Nettoyer la compilation"), QStringLiteral("rm -rf ./build")},
                          {QString(), QStringLiteral("grep -rn '{{motif}}' {{dossier}}")},
                          {QStringLiteral("Journaux du service"), QStringLiteral("journalctl -u {{service}} -f")},
                          {QStringLiteral("Sauvegarde"),
                           QStringLiteral("rsync -avz --delete /home/marie/Documents/projets/quillo/build/"
                                          "sauvegardes/2026-12-22/ marie@{{serveur}}:/srv/sauvegardes/")}});
    // The tab click draws the list, so the favourites have to be stored before it.
    window.findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    settle();
    window.grab().save(QStringLiteral("%1/favorites-%2.png").arg(out, look));

    view->exportFavorites();
    settle();
    window.grab().save(QStringLiteral("%1/favorites-exported-%2.png").arg(out, look));

    view->useFavorite(
        {QString(), QStringLiteral("grep -rn '{{motif}}' {{dossier}} && rsync -avz --delete "
                                   "/home/marie/Documents/projets/quillo/build/sauvegardes/2026-12-22/")});
    // Fills motif and leaves dossier empty, which keeps the sheet in its incomplete state.
    if (auto* f = window.view(QStringLiteral("favorites"))->findChild<QLineEdit*>(QStringLiteral("field-0")))
      f->setText(QStringLiteral("l'erreur"));
    settle();
    window.grab().save(QStringLiteral("%1/favorites-sheet-%2.png").arg(out, look));

    view->useFavorite({QStringLiteral("Tout effacer"), QStringLiteral("sudo rm -rf {{dossier}}/*")});
    if (auto* f = window.view(QStringLiteral("favorites"))->findChild<QLineEdit*>(QStringLiteral("field-0")))
      f->setText(QStringLiteral("/var/mes journaux"));
    settle();
    window.grab().save(QStringLiteral("%1/favorites-sheet-filled-%2.png").arg(out, look));

    // The second argument is the stored favourite being edited; with it the form also offers
    // deletion.
    view->editFavorite({QStringLiteral("Connexion au serveur"), QStringLiteral("ssh marie@{{serveur}}")},
                       Favorite{QStringLiteral("Connexion au serveur"), QStringLiteral("ssh marie@{{serveur}}")});
    settle();
    window.grab().save(QStringLiteral("%1/favorites-edit-%2.png").arg(out, look));
  }
  return 0;
}
