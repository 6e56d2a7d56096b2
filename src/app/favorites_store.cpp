#include "app/favorites_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quillo::app {

QString FavoritesStore::defaultPath() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // XDG_DATA_HOME counts only when it is an absolute path; anything else is ignored.
  if (data.isEmpty() || QDir::isRelativePath(data))
    data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(data).filePath(QStringLiteral("quillo/favorites.json"));
}

FavoritesStore::Read FavoritesStore::read() const {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return {};
  Read out;
  out.status = Read::Status::failed;
  if (info.isDir() || info.size() > kMaxStoreBytes) return out;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return out;
  const QByteArray bytes = file.read(kMaxStoreBytes + 1);
  if (bytes.size() > kMaxStoreBytes || file.error() != QFileDevice::NoError) return out;
  out.status = Read::Status::ok;
  out.text = QString::fromUtf8(bytes);
  out.bytes = bytes;
  return out;
}

bool FavoritesStore::write(const QString& text) const {
  const QFileInfo info(path_);
  if (!QDir().mkpath(info.absolutePath())) return false;
  QSaveFile file(path_);
  const QByteArray bytes = text.toUtf8();
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool FavoritesStore::remove() const {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return true;
  return !info.isDir() && QFile::remove(path_);
}

namespace {

/// Renames an unfinished store file out of the way: favorites.json.unfinished-<time>.
bool setAside(const FavoritesStore& store) {
  const QString aside = store.fileName() + QStringLiteral(".unfinished-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  return QFile::rename(store.fileName(), aside);
}

}  // namespace

StoreMove moveFavoritesFromSettings(QSettings& settings, const FavoritesStore& store,
                                    const std::function<bool(const QString&)>& isList) {
  const QVariant value = settings.value(QLatin1String(kFavoritesKey));
  if (!value.isValid()) return StoreMove::nothing;
  const QString old = value.toString();
  const FavoritesStore::Read there = store.read();
  StoreMove done = StoreMove::moved;
  if (there.status == FavoritesStore::Read::Status::ok && there.text == old) {
    done = StoreMove::alreadyThere;
  } else if (there.status == FavoritesStore::Read::Status::failed) {
    return StoreMove::failed;  // a folder in its place, no permission: the view says what is wrong
  } else if (there.status == FavoritesStore::Read::Status::ok && isList(there.text)) {
    // A list written since, by this version: the settings' copy is not removed unverified.
    return StoreMove::kept;
  } else {
    if (there.status == FavoritesStore::Read::Status::ok && !setAside(store)) return StoreMove::failed;
    // The old text is moved as it is, even when it is not a list that can be read: the view then
    // says so and offers to keep it aside, as it did when it lived in the settings.
    if (!store.write(old)) return StoreMove::failed;
    const FavoritesStore::Read back = store.read();
    if (back.status != FavoritesStore::Read::Status::ok || back.text != old) return StoreMove::failed;
  }
  settings.remove(QLatin1String(kFavoritesKey));
  settings.sync();
  return settings.status() == QSettings::NoError ? done : StoreMove::failed;
}

}  // namespace quillo::app
