#pragma once
// The Favoris view (`favorites`): the commands the user keeps for reuse, each with an optional
// name, stored on this computer under `quillo.favoris`. The view lists them, creates, edits and
// deletes them, opens one as a step sheet that asks for its {{fields}}, and saves them to or
// imports them from a JSON file. Each drawing replaces the whole view and reads the store afresh
// (the parsed list is kept while the stored text stays the same). The list is a model shown by a
// RowList, so that its cost does not grow with the number of favourites.
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/model.h"

class QLineEdit;
class QPlainTextEdit;

namespace quillo {
class Quillo;
}

#include "app/favorites_store.h"

namespace quillo::app {

class DesktopServices;
class Session;
class RowList;
class StepSheet;
class FavoritesModel;

/// An imported file larger than this is not read: no list of favourites is that long.
inline constexpr qint64 kMaxImportBytes = 8 * 1024 * 1024;
/// A file with more entries than this is not imported, nor a file that would bring the stored
/// favourites past it.
inline constexpr std::size_t kMaxFavorites = 100000;

/// A saved command and its optional name.
struct Favorite {
  QString name;
  QString command;
};

/// Same name and same command, compared exactly.
bool sameFavorite(const Favorite& a, const Favorite& b);

/// The favourites as JSON: an array of {"name", "command"} objects, compact or indented by two
/// spaces.
QString favoritesJson(const std::vector<Favorite>& list, bool indented);

/// The valid favourites of a JSON text, reduced to name and command; none when the text is not
/// a JSON array.
std::optional<std::vector<Favorite>> parseFavorites(const QByteArray& json);

/// What reading a favourites file found.
struct ImportRead {
  enum class Status { ok, unreadable, empty, notJson, notFavorites, notRegular, tooLarge, tooMany };
  /// What a path that is not a regular file names.
  enum class Kind { file, folder, device, fifo, other };
  Status status = Status::notFavorites;
  Kind kind = Kind::file;
  std::vector<Favorite> favorites;
  /// Entries of the list that are not favourites: not an object, or without a name or a command.
  std::size_t dropped = 0;
  /// Why the file could not be opened (unreadable).
  QString error;
};

/// Reads a favourites file: only a regular file (a device, a FIFO or a folder is refused before
/// anything is read from it), at most kMaxImportBytes, at most kMaxFavorites entries.
ImportRead readFavoritesFile(const QString& path);

/// What the view depends on; tests replace each part.
struct FavoritesOptions {
  /// The favourites file (FavoritesStore::defaultPath() when empty).
  QString storePath{};
  /// Where favourites of an earlier version stay because they could not be moved into the
  /// file (empty when there are none): the list says so.
  QString earlierCopy{};
  /// Asks for the file to import, starting in the given folder; an empty text when none was
  /// chosen. Qt's file dialog, in the window's language, by default.
  std::function<QString(const QString& folder)> chooseFile{};
  /// Asks where to save the favourites, proposing the given path (a free name in the folder
  /// last used); an empty text when the user gave up. Qt's file dialog by default, which asks
  /// before an existing file is replaced.
  std::function<QString(const QString& proposed)> chooseExportPath{};
  /// Asks a yes-or-no question (the deletion); true when accepted.
  std::function<bool(const QString&)> confirm{};
  /// Reads a file to import (readFavoritesFile by default); called away from the window's thread.
  std::function<ImportRead(const QString&)> readFile{};
};

/// A message at the top of the list: its level ("info", "warn") and its translated text.
/// The question asked before a favourite is deleted, its text shown as plain text.
std::unique_ptr<QMessageBox> confirmationBox(const QString& question, QWidget* parent);

struct FavoritesMessage {
  quillo::Level level = quillo::Level::info;
  QString text;
};

class FavoritesView : public QWidget {
  Q_OBJECT
 public:
  /// An empty view (`favorites`), drawn by renderFavorites(); its step sheets explain with the
  /// session's engine.
  FavoritesView(Session& session, DesktopServices& services, FavoritesOptions options = {}, QWidget* parent = nullptr);
  ~FavoritesView() override;

  /// The stored favourites; an empty list when the store cannot be read.
  std::vector<Favorite> loadFavorites() const;
  /// Writes the list; false when the store refuses it.
  bool storeFavorites(const std::vector<Favorite>& list) const;

  /// The list of favourites, under an optional message.
  void renderFavorites(const std::optional<FavoritesMessage>& message = std::nullopt);
  /// The edit form of `favorite`; a save replaces `old`, or adds a new favourite without it.
  void editFavorite(const Favorite& favorite, const std::optional<Favorite>& old = std::nullopt);
  /// The step sheet of one favourite.
  StepSheet* useFavorite(const Favorite& favorite);
  /// Asks for a file, then saves the favourites to it.
  void exportFavorites();
  /// Adds the favourites of a file that are not stored yet; an empty path does nothing.
  void importFavorites(const QString& path);
  /// Asks for a file, then imports it.
  void chooseAndImport();
  /// True while an import that outlasted half a second finishes under its progress dialog.
  bool importing() const { return pending_.valid(); }
  /// The list of favourites on show, null when the view shows something else.
  RowList* list() const;

  /// The language changes: notes in `place` what the view shows (the form or sheet of which
  /// favourite, the row at the top of the list), then lets go of it.
  void leaveLanguage(QVariantMap& place);
  /// The language changed: shows again what leaveLanguage() noted, in the new language.
  void returnTo(const QVariantMap& place);

 signals:
  /// The view was drawn again (list, form or sheet).
  void rendered();
  /// The "Expliquer" button of a step asks the window to explain this command.
  void explainRequested(const QString& command);

 protected:
  bool event(QEvent* event) override;

 private:
  using List = std::shared_ptr<const std::vector<Favorite>>;
  struct Merge;
  void notePlace(QVariantMap& place) const;
  std::optional<List> readStore() const;
  bool writeStore(const List& list, const QString& json) const;
  void finishImport();
  /// Where the export and import dialogs open: the folder of the last file chosen in either,
  /// else the download folder, else the home folder.
  QString filesFolder() const;
  /// Keeps the folder of `path` for the next dialog.
  void rememberFolder(const QString& path) const;
  void fitList();
  void scrollListTo(int row, int tries);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void saveForm(const std::optional<Favorite>& old);
  void deleteFavorite(const Favorite& old);
  void showFormError();
  /// Why the store cannot be read (reading) or written: the place and the cause, in words.
  QString storeProblem(bool writing) const;
  /// Keeps favourites the program cannot read in a file of their own next to the store, then
  /// empties the store's list; false (and the store untouched) when the copy fails.
  bool setAsideUnreadable(QString* kept);

  Session& session_;
  DesktopServices& services_;
  FavoritesOptions options_;
  QPointer<QWidget> viewport_;  // the scrolled page's viewport, whose height the list fits in
  QPointer<QWidget> formHint_;
  QPointer<QLineEdit> nameField_;          // the edit form's `fav-name`
  QPointer<QPlainTextEdit> commandField_;  // the edit form's `fav-command`
  FavoritesModel* model_ = nullptr;
  QPointer<RowList> list_;
  QPointer<QWidget> files_;
  QPointer<QWidget> progress_;
  // The stored text last read or written, and its favourites.
  mutable QString storedText_;
  mutable List storedList_;
  // The import running in the background once it took more than half a second.
  std::future<std::shared_ptr<Merge>> pending_;
  /// What the view shows besides the list: the edit form of a favourite (and the one a save
  /// replaces) or its step sheet.
  enum class Shown { list, form, sheet } shown_ = Shown::list;
  Favorite shownFavorite_;
  std::optional<Favorite> replaced_;
  // The row to show at the top of the list drawn next (the place kept across a language switch).
  int topRow_ = -1;
};

}  // namespace quillo::app
