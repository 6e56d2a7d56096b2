#pragma once
// The file that keeps the favourites: $XDG_DATA_HOME/quillo/favorites.json (user data, not a
// setting), the list as JSON text, replaced as a whole on every change so that a crash or a full
// disk leaves either the old list or the new one. Earlier versions kept the same text in the
// settings file; it is moved once, and the old copy is removed only after the new file has been
// read back the same.
#include <QSettings>
#include <QString>
#include <functional>

namespace quillo::app {

/// The settings key under which earlier versions kept the favourites.
inline constexpr const char* kFavoritesKey = "quillo.favoris";

/// The largest favourites file read (a list at the import limit takes a few megabytes).
inline constexpr qint64 kMaxStoreBytes = 64LL * 1024 * 1024;

class FavoritesStore {
 public:
  explicit FavoritesStore(QString path) : path_(std::move(path)) {}
  /// $XDG_DATA_HOME/quillo/favorites.json (~/.local/share/… when unset).
  static QString defaultPath();

  const QString& fileName() const { return path_; }

  struct Read {
    enum class Status { absent, ok, failed };
    Status status = Status::absent;
    QByteArray bytes;  ///< as stored
    QString text;      ///< the same, as UTF-8 text
  };
  /// The stored text; failed when the path is a folder, cannot be opened, or is too large.
  Read read() const;
  /// Replaces the file with `text` (folders made as needed); false when it could not be done.
  bool write(const QString& text) const;
  /// Removes the file; true when no file is left.
  bool remove() const;

 private:
  QString path_;
};

/// What moving the favourites out of the settings file did.
enum class StoreMove {
  nothing,      ///< the settings hold no favourites
  moved,        ///< written to the store, read back, and removed from the settings
  alreadyThere, ///< the store held the same text already (an earlier move stopped before the end)
  kept,         ///< the store holds another valid list: both are left as they are
  failed,       ///< the store could not be written or read back: the settings keep their copy
};

/// Moves the favourites that `settings` holds into `store`. A store file that the move left
/// unfinished (a text that `isList` does not take for a favourites list) is set aside next to it
/// first, never lost; a store that cannot be read is left alone.
StoreMove moveFavoritesFromSettings(QSettings& settings, const FavoritesStore& store,
                                    const std::function<bool(const QString&)>& isList);

}  // namespace quillo::app
