// The services of Windows: favourites export, and a manual-page command that answers none (there
// are no manual pages). Selection and shortcut commands are not provided ("not found").
#include <QCoreApplication>
#include <QPointer>

#include "app/desktop_services.h"

namespace quillo::app {
namespace {

class WindowsDesktopServices : public DesktopServices {
 public:
  bool provides(Command command) const override {
    return command == Command::saveFavorites || command == Command::readManual;
  }

  Outcome<QString> saveFavorites(const QString& json) override {
    return writeNewFavoritesFile(favoritesFolder(), json.toUtf8());
  }

  void readManual(const QStringList&, const QString&, QObject* receiver, ManualCallback done) override {
    QPointer<QObject> guard = receiver;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, done = std::move(done)] {
          if (guard) done(Outcome<std::optional<ManualPage>>::success(std::nullopt));
        },
        Qt::QueuedConnection);
  }
};

}  // namespace

std::unique_ptr<DesktopServices> makeDesktopServices() { return std::make_unique<WindowsDesktopServices>(); }

}  // namespace quillo::app
