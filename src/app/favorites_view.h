#pragma once
// The Favoris view (`favorites`): the commands the user keeps for reuse, each with an optional
// name, stored on this computer under `quillo.favoris`. The view lists them, creates, edits and
// deletes them, opens one as a step sheet that asks for its {{fields}}, and saves them to or
// imports them from a JSON file. Each drawing replaces the whole view and reads the store afresh.
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillo {
class Quillo;
}

namespace quillo::app {

class DesktopServices;
class MainWindow;
class StepSheet;

/// The settings key of the favourites.
inline constexpr const char* kFavoritesKey = "quillo.favoris";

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

/// What the view depends on; tests replace each part.
struct FavoritesOptions {
  /// Opens the settings store (the program's own by default).
  std::function<std::unique_ptr<QSettings>()> openStore{};
  /// Asks for the file to import; an empty text when none was chosen.
  std::function<QString()> chooseFile{};
  /// Asks a yes-or-no question (the deletion); true when accepted.
  std::function<bool(const QString&)> confirm{};
};

/// A message at the top of the list: its level ("info", "warn") and its translated text.
struct FavoritesMessage {
  std::string level;
  QString text;
};

class FavoritesView : public QObject {
  Q_OBJECT
 public:
  /// Fills the Favoris view of the window's current document; the view lives as long as that
  /// document (a language switch builds a new one).
  FavoritesView(MainWindow& window, DesktopServices& services, FavoritesOptions options = {});
  ~FavoritesView() override;

  /// The view of the window's current document, made when it has none yet.
  static FavoritesView* attach(MainWindow& window, DesktopServices& services, FavoritesOptions options = {});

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
  /// Saves the favourites to a new file in the download folder.
  void exportFavorites();
  /// Adds the favourites of a file that are not stored yet; an empty path does nothing.
  void importFavorites(const QString& path);
  /// Asks for a file, then imports it.
  void chooseAndImport();

 signals:
  /// The view was drawn again (list, form or sheet).
  void rendered();

 private:
  void notePlace(QVariantMap& place) const;
  void returnTo(const QVariantMap& place);
  std::optional<std::vector<Favorite>> readStore() const;
  void saveForm(const std::optional<Favorite>& old);
  void deleteFavorite(const Favorite& old);
  void showFormError();
  const Quillo& engine();

  QPointer<MainWindow> window_;
  DesktopServices& services_;
  FavoritesOptions options_;
  QPointer<QWidget> container_;
  QPointer<QWidget> formHint_;
  std::unique_ptr<Quillo> engine_;
  /// What the view shows besides the list: the edit form of a favourite (and the one a save
  /// replaces) or its step sheet.
  enum class Shown { list, form, sheet } shown_ = Shown::list;
  Favorite shownFavorite_;
  std::optional<Favorite> replaced_;
};

}  // namespace quillo::app
