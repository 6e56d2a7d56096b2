#pragma once
// What the views ask of the desktop: exporting favourites to a new file, reading manual pages,
// reading the desktop selection and managing the keyboard shortcut. One interface, one
// implementation per platform; a command a platform does not provide answers "not found".
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quillo::app {

/// An answer or the text of a failure (failure texts are shown untranslated).
template <typename T>
struct Outcome {
  std::optional<T> value;
  QString failure;
  bool ok() const { return value.has_value(); }
  static Outcome success(T v) { return Outcome{std::move(v), {}}; }
  static Outcome fail(QString why) { return Outcome{std::nullopt, std::move(why)}; }
};

/// A manual page found: the name asked for and its text as the manual reader prints it.
struct ManualPage {
  QString page;
  QString text;
  QString lang = {};  ///< "fr" or "en" for a page whose manual tree is known, else empty
};

/// The failure text of a command this platform does not provide.
inline const char* const kNotFound = "not found";

class DesktopServices {
 public:
  enum class Command { saveFavorites, readManual, readSelection, shortcutKeys, setShortcut };

  virtual ~DesktopServices() = default;

  /// Whether this platform provides `command`.
  virtual bool provides(Command command) const = 0;

  /// Writes `json` (its UTF-8 bytes, exactly) to a new file in the download folder; answers the
  /// file's full path.
  virtual Outcome<QString> saveFavorites(const QString& json) = 0;

  /// Called on the interface thread with none (no page exists) or the first page that exists.
  using ManualCallback = std::function<void(Outcome<std::optional<ManualPage>>)>;

  /// Reads the first existing page of `pages` in the background; `done` runs later on the
  /// interface thread, unless `receiver` is gone by then.
  virtual void readManual(const QStringList& pages, const QString& lang, QObject* receiver, ManualCallback done) = 0;

  /// The desktop's current selection (the text a middle click pastes).
  virtual Outcome<QString> readSelection() { return Outcome<QString>::fail(QLatin1String(kNotFound)); }

  /// None when desktop shortcuts cannot be managed here, an empty text when the program has
  /// none, else the combination (for example "<Super>b") bound to "quillo --selection".
  virtual Outcome<std::optional<QString>> shortcutKeys() {
    return Outcome<std::optional<QString>>::fail(QLatin1String(kNotFound));
  }

  /// Binds <Super>b to "quillo --selection" (on) or removes the program's binding (off).
  virtual Outcome<bool> setShortcut(bool /*on*/) { return Outcome<bool>::fail(QLatin1String(kNotFound)); }

  /// Tests choose the download folder; an empty text returns to the system's.
  void setDownloadFolderForTesting(QString folder) { testDownloadFolder_ = std::move(folder); }

  /// Where favourites are saved: the download folder (or the test's), else the home folder,
  /// else empty.
  QString favoritesFolder() const;

 protected:
 private:
  QString testDownloadFolder_;
};

/// The services of the platform the program runs on.
std::unique_ptr<DesktopServices> makeDesktopServices();

/// The name of export attempt n (1..999): "quillo-favoris.json", then "quillo-favoris-n.json".
QString favoritesFileName(int n);

/// Writes `bytes` to the first free favourites name in `folder` (exclusive creation: an existing
/// file is never opened); answers the path, or the failure text ("trop de sauvegardes" when all
/// 999 names exist, "unknown path" when `folder` is empty, else the system's error text).
Outcome<QString> writeNewFavoritesFile(const QString& folder, const QByteArray& bytes);

/// Writes `bytes` to `path`, replacing the file there (the user chose it in a save dialog) only
/// once the new text is whole on the disk; answers the path, or the system's error text.
Outcome<QString> writeFavoritesFile(const QString& path, const QByteArray& bytes);

}  // namespace quillo::app
