#pragma once
// The single-instance guard: the first copy listens on a local socket in a folder only its user
// can reach; a later launch connects, hands over its arguments and working directory, and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace quillo::app {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Start {
    primary,     ///< no copy was running: this process now answers later launches
    handedOver,  ///< a copy is running and was given the arguments (or at least asked to)
    failed,      ///< the guard could not be set up; see the error text
  };

  /// `key` is the application identifier.
  explicit SingleInstance(QString key, QObject* parent = nullptr);
  ~SingleInstance() override;

  /// Hands `arguments`, `workingDirectory` and this launch's permission to take the focus
  /// (XDG_ACTIVATION_TOKEN, DESKTOP_STARTUP_ID) to a running copy (handedOver), or finds none
  /// (primary: call listen() next, once the application object exists). Needs no application
  /// object, so that a second launch ends without starting the window system.
  Start handOver(const QStringList& arguments, const QString& workingDirectory, QString* error);

  /// Becomes the running copy. A socket left behind by a copy that crashed is replaced.
  bool listen(QString* error);

  /// How long a launch waits for another launch that is starting (holds the lock but does not
  /// listen yet) before it gives up with an error, in milliseconds.
  void setStartWait(int ms) { startWait_ = ms; }

  /// Where the guard's socket lives (empty when no private folder could be found).
  QString socketName(QString* error = nullptr) const;

 signals:
  /// In the running copy: a later launch's argument list (program name first), its folder, and
  /// the activation token and startup identifier its launcher gave it (empty when none).
  void secondLaunch(const QStringList& arguments, const QString& workingDirectory, const QString& activationToken,
                    const QString& startupId);

 private:
  void accept();
  QString key_;
  QString name_;
  std::unique_ptr<QLockFile> lock_;
  int startWait_ = 10000;
  QLocalServer server_;
};

/// The folder for the guard's socket and lock: the user's runtime folder, checked to belong to
/// the user and to be closed to others. Empty, with `error` set, when there is none.
QString privateRuntimeFolder(QString* error);

}  // namespace quillo::app
