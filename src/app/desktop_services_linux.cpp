// The services of a Linux desktop: favourites export, manual pages through the system's manual
// reader, the primary selection, and the GNOME keyboard shortcut.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <string>
#include <vector>

#include "app/desktop_services.h"
#include "app/gsettings.h"
#include "sys/manual_reader.h"

namespace quillo::app {
namespace {

// Adds no state of its own: each command goes straight to a helper, and only the manual reader's
// work leaves the calling thread.
class LinuxDesktopServices : public DesktopServices {
 public:
  bool provides(Command) const override { return true; }

  Outcome<QString> saveFavorites(const QString& json) override {
    return writeNewFavoritesFile(favoritesFolder(), json.toUtf8());
  }

  // Copies the names and the language into standard strings first, so that the pool thread works
  // on its own data and not on the caller's references. `done` is given a success even when no
  // page exists: the optional inside is then empty.
  void readManual(const QStringList& pages, const QString& lang, QObject* receiver, ManualCallback done) override {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(pages.size()));
    for (const QString& p : pages) names.push_back(p.toStdString());
    QPointer<QObject> guard = receiver;
    QThreadPool::globalInstance()->start(
        [names = std::move(names), lang = lang.toStdString(), guard, done = std::move(done)]() mutable {
          // The reader refuses names that could be options or paths and never uses a shell.
          const auto answer = sys::readManual(names, lang);
          std::optional<ManualPage> page;
          if (answer)
            page = ManualPage{QString::fromStdString(answer->page), QString::fromUtf8(answer->text),
                              QString::fromStdString(answer->origin.lang)};
          // Queued on the application object, the call runs in that object's thread and not in the
          // pool's. The guard is tested there, just before `done`, so a receiver deleted while the
          // reader worked gets no call.
          QMetaObject::invokeMethod(
              QCoreApplication::instance(),
              [guard, done = std::move(done), page = std::move(page)] {
                if (guard) done(Outcome<std::optional<ManualPage>>::success(page));
              },
              Qt::QueuedConnection);
        });
  }

  Outcome<QString> readSelection() override {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection())
      return Outcome<QString>::fail(QStringLiteral("pas de sélection sur ce bureau"));
    // An empty selection is a success with an empty text; failure means that there is no selection
    // to ask for.
    return Outcome<QString>::success(clipboard->text(QClipboard::Selection));
  }

  Outcome<std::optional<QString>> shortcutKeys() override { return shortcut().keys(); }
  Outcome<bool> setShortcut(bool on) override { return shortcut().set(on); }

 private:
  gsettings::GnomeShortcut shortcut() const { return gsettings::GnomeShortcut(); }
};

}  // namespace

std::unique_ptr<DesktopServices> makeDesktopServices() { return std::make_unique<LinuxDesktopServices>(); }

}  // namespace quillo::app
