#include "app/desktop_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace quillo::app {

QString favoritesFileName(int n) {
  if (n == 1) return QStringLiteral("quillo-favoris.json");
  return QStringLiteral("quillo-favoris-%1.json").arg(n);
}

Outcome<QString> writeNewFavoritesFile(const QString& folder, const QByteArray& bytes) {
  if (folder.isEmpty()) return Outcome<QString>::fail(QStringLiteral("unknown path"));
  for (int n = 1; n <= 999; ++n) {
    const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + favoritesFileName(n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
      const QFileInfo info(path);
      if (info.exists() || info.isSymLink()) continue;  // taken: the next name
      return Outcome<QString>::fail(file.errorString());
    }
    // The file was made here (NewOnly): a write that fails removes it, so that no empty or cut
    // file is left for a later import to reject.
    auto failWith = [&file](QString why) {
      if (why.isEmpty()) why = QStringLiteral("write failed");
      file.close();
      file.remove();
      return Outcome<QString>::fail(why);
    };
    // The file's bytes are exactly the text received; a short write goes on from where it
    // stopped (interrupted writes are repeated below QFile), a write that makes no progress fails.
    qsizetype done = 0;
    while (done < bytes.size()) {
      const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
      if (written <= 0) return failWith(file.errorString());
      done += written;
    }
    if (!file.flush()) return failWith(file.errorString());
#ifdef Q_OS_UNIX
    // On the disk before it is announced as saved.
    if (::fsync(file.handle()) != 0) return failWith(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    file.close();
    if (file.error() != QFileDevice::NoError) {
      const QString why = file.errorString();
      file.remove();
      return Outcome<QString>::fail(why);
    }
    return Outcome<QString>::success(path);
  }
  return Outcome<QString>::fail(QStringLiteral("trop de sauvegardes"));
}

Outcome<QString> writeFavoritesFile(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return Outcome<QString>::fail(QStringLiteral("unknown path"));
  // A new file beside the old one takes its place once written and synced: a failed write
  // leaves the old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Outcome<QString>::fail(file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return Outcome<QString>::fail(why.isEmpty() ? QStringLiteral("write failed") : why);
  }
  if (!file.commit()) return Outcome<QString>::fail(file.errorString());
  return Outcome<QString>::success(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString DesktopServices::favoritesFolder() const {
  if (!testDownloadFolder_.isEmpty()) return testDownloadFolder_;
  const QString download = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!download.isEmpty() && QFileInfo(download).isDir()) return download;
  const QString home = QDir::homePath();
  if (!home.isEmpty() && QFileInfo(home).isDir()) return home;
  return {};
}

}  // namespace quillo::app
