#include "app/single_instance.h"

#include "app/activation.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace quillo::app {
namespace {

constexpr quint32 kMagic = 0x71756c6f;      // "qulo"
constexpr qint64 kMaxMessage = 256 * 1024;  // a hand-over is a few arguments and a folder
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 2000;

QString userTag() {
#ifdef Q_OS_UNIX
  return QString::number(static_cast<qulonglong>(::geteuid()));
#else
  QString name = qEnvironmentVariable("USERNAME");
  for (QChar& c : name)
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  return name;
#endif
}

/// Only a process of the same user may hand over (the folder already keeps others out).
bool peerIsSameUser([[maybe_unused]] QLocalSocket* socket) {
#if defined(Q_OS_LINUX)
  struct ucred cred {};
  socklen_t len = sizeof cred;
  const auto fd = static_cast<int>(socket->socketDescriptor());
  if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == ::geteuid();
#else
  return true;
#endif
}

QByteArray encode(const QStringList& arguments, const QString& workingDirectory, const LaunchActivation& activation) {
  QByteArray payload;
  {
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // The activation comes last: a copy that reads only the first three fields still works.
    out << kMagic << arguments << workingDirectory << activation.token << activation.startupId;
  }
  QByteArray message;
  QDataStream head(&message, QIODevice::WriteOnly);
  head.setVersion(QDataStream::Qt_6_0);
  head << static_cast<quint32>(payload.size());
  message.append(payload);
  return message;
}

}  // namespace

#ifdef Q_OS_UNIX
namespace {
/// Whether dir is a real folder (not a link) of this user, closed to everyone else.
bool isPrivateFolder(const QString& dir) {
  struct stat st {};
  const QByteArray native = QFile::encodeName(dir);
  return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}
}  // namespace
#endif

QString privateRuntimeFolder(QString* error) {
#ifdef Q_OS_UNIX
  // The session's runtime folder when it is private. Without one (XDG_RUNTIME_DIR unset, Qt then
  // proposes /tmp/runtime-<user>, which anyone could have made first), a folder of the user's own
  // cache, made private here.
  const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                              ? QString()
                              : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (!cache.isEmpty()) {
    const QString dir = cache + QStringLiteral("/quillo-runtime");
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(dir).constData(), 0700);
    if (isPrivateFolder(dir)) return dir;
    if (error) *error = QStringLiteral("le dossier %1 n'est pas privé").arg(runtime.isEmpty() ? dir : runtime);
    return {};
  }
  if (error)
    *error = runtime.isEmpty() ? QStringLiteral("aucun dossier d'exécution privé")
                               : QStringLiteral("le dossier %1 n'est pas privé").arg(runtime);
  return {};
#else
  return QString();
#endif
}

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), key_(std::move(key)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() { server_.close(); }

QString SingleInstance::socketName(QString* error) const {
  const QString base = key_ + QLatin1Char('-') + userTag();
#ifdef Q_OS_UNIX
  const QString dir = privateRuntimeFolder(error);
  if (dir.isEmpty()) return {};
  return dir + QLatin1Char('/') + base + QStringLiteral(".sock");
#else
  (void)error;
  return base;
#endif
}

SingleInstance::Start SingleInstance::handOver(const QStringList& arguments, const QString& workingDirectory,
                                               QString* error) {
  name_ = socketName(error);
  if (name_.isEmpty()) return Start::failed;

    // Two launches at the same moment: the lock lets one of them become the running copy first.
    // It is held until listen() has run.
#ifdef Q_OS_UNIX
  lock_ = std::make_unique<QLockFile>(name_ + QStringLiteral(".lock"));
#else
  lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(name_ + QStringLiteral(".lock")));
#endif
  // Without the lock this launch never becomes the running copy: another launch holds it and is
  // still starting. It is waited for (its socket appears, or its lock is freed) until startWait_;
  // then the launch gives up and says why. A lock left by a copy that ended is taken over by
  // QLockFile.
  const QDeadlineTimer startDeadline(startWait_);
  bool locked = lock_->tryLock(std::min(startWait_, 3000));

  const QByteArray message = encode(arguments, workingDirectory, activationFromEnvironment());
#ifdef Q_OS_UNIX
  const QByteArray path = QFile::encodeName(name_);
  sockaddr_un addr{};
  if (static_cast<size_t>(path.size()) >= sizeof addr.sun_path) {
    if (error) *error = QStringLiteral("chemin de socket trop long : %1").arg(name_);
    return Start::failed;
  }
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
  auto connectToRunningCopy = [&addr, error]() -> int {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
      return -2;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  };
  int fd = connectToRunningCopy();
  while (fd == -1 && !locked) {
    if (startDeadline.hasExpired()) {
      if (error)
        *error =
            QStringLiteral("une autre copie de quillo démarre mais ne répond pas (verrou %1)").arg(lock_->fileName());
      return Start::failed;
    }
    locked = lock_->tryLock(100);
    fd = connectToRunningCopy();
  }
  if (fd == -2) return Start::failed;
  if (fd == -1) return Start::primary;  // no socket, or one left by a copy that ended
  const auto deadline = QDeadlineTimer(kAnswerMs);
  const char* data = message.constData();
  qsizetype left = message.size();
  while (left > 0) {
    const ssize_t n = ::send(fd, data, static_cast<size_t>(left), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data += n;
    left -= n;
  }
  // The running copy answers once it has handled the hand-over.
  pollfd pfd{fd, POLLIN, 0};
  while (left == 0 && !deadline.hasExpired()) {
    const int r = ::poll(&pfd, 1, static_cast<int>(deadline.remainingTime()));
    if (r < 0 && errno == EINTR) continue;
    if (r > 0) {
      char ack = 0;
      [[maybe_unused]] const ssize_t got = ::recv(fd, &ack, 1, 0);
    }
    break;
  }
  ::close(fd);
  return Start::handedOver;
#else
  QLocalSocket socket;
  socket.connectToServer(name_);
  while (!socket.waitForConnected(kConnectMs) && !locked) {
    if (startDeadline.hasExpired()) {
      if (error) *error = QStringLiteral("une autre copie de quillo démarre mais ne répond pas");
      return Start::failed;
    }
    locked = lock_->tryLock(100);
    socket.connectToServer(name_);
  }
  if (socket.state() != QLocalSocket::ConnectedState) return Start::primary;
  socket.write(message);
  socket.waitForBytesWritten(kAnswerMs);
  socket.waitForReadyRead(kAnswerMs);
  socket.disconnectFromServer();
  return Start::handedOver;
#endif
}

bool SingleInstance::listen(QString* error) {
  if (name_.isEmpty()) name_ = socketName(error);
  if (name_.isEmpty()) return false;
  QLocalServer::removeServer(name_);
  const bool ok = server_.listen(name_);
  if (!ok && error) *error = server_.errorString();
  lock_.reset();
  return ok;
}

void SingleInstance::accept() {
  while (QLocalSocket* raw = server_.nextPendingConnection()) {
    QPointer<QLocalSocket> socket = raw;
    connect(raw, &QLocalSocket::disconnected, raw, &QObject::deleteLater);
    if (!peerIsSameUser(raw)) {
      raw->abort();
      continue;
    }
    connect(raw, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket) return;
      QByteArray buffered = socket->property("buffer").toByteArray() + socket->readAll();
      if (buffered.size() < 4) {
        socket->setProperty("buffer", buffered);
        return;
      }
      quint32 size = 0;
      {
        QDataStream head(buffered.left(4));
        head.setVersion(QDataStream::Qt_6_0);
        head >> size;
      }
      if (size > kMaxMessage) {
        socket->abort();
        return;
      }
      if (buffered.size() < 4 + static_cast<qint64>(size)) {
        socket->setProperty("buffer", buffered);
        return;
      }
      QDataStream in(buffered.mid(4, size));
      in.setVersion(QDataStream::Qt_6_0);
      quint32 magic = 0;
      QStringList arguments;
      QString workingDirectory;
      in >> magic >> arguments >> workingDirectory;
      socket->setProperty("buffer", QByteArray());
      if (in.status() != QDataStream::Ok || magic != kMagic) {
        socket->abort();
        return;
      }
      // A launch of an earlier version sends no activation.
      QString token;
      QString startupId;
      if (!in.atEnd()) {
        in >> token >> startupId;
        if (in.status() != QDataStream::Ok) {
          token.clear();
          startupId.clear();
        }
      }
      // Handled first, answered after: when the later launch ends, its work is done here.
      emit secondLaunch(arguments, workingDirectory, token, startupId);
      if (!socket) return;
      socket->write("k");
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

}  // namespace quillo::app
