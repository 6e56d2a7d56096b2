#pragma once
// The program's one window, `main`: the tab row with the language button, the four views and the
// drop overlay. Views fill their containers through the signals below; the window only builds the
// skeleton, switches views and rebuilds everything when the language changes.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QPushButton;
class QScrollArea;

namespace quillo::app {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  /// The four view modes, in tab order.
  static constexpr std::array<const char*, 4> kModes{"build", "explain", "favorites", "help"};

  explicit MainWindow(QWidget* parent = nullptr);

  /// Builds (or rebuilds, after a language change) the skeleton in the current language, then
  /// announces loaded() once control is back in the event loop.
  void rebuild();

  /// Shows the view whose id is `mode` and hides the three others; the tab `tab-<mode>` is
  /// pressed and the others are not. Nothing is rebuilt. An unknown mode changes nothing.
  void showMode(const QString& mode);

  /// The mode of the visible view.
  QString mode() const;

  /// The entry point for explaining the desktop selection: switches to the Explain view, then
  /// asks the Explain view to read the selection (selectionRequested).
  void quilloSelection();

  /// Brings the window to the front: un-minimizes, hides, shows, raises and activates it.
  void bringToFront();

  /// The view container with id `mode`, and the skeleton's named parts (null before rebuild()).
  QWidget* view(const QString& mode) const;
  QPlainTextEdit* source() const { return source_; }
  QLineEdit* search() const { return search_; }

  /// Whether the document runs on Windows (decides hints and the shortcut section of the views).
  static bool windows();
  /// Always true here: the views run inside the desktop program.
  static bool desktop() { return true; }
  /// Desktop and not Windows.
  static bool linuxApp() { return desktop() && !windows(); }

 signals:
  /// The skeleton is built and its texts translated (every rebuild).
  void loaded();
  /// The Favoris tab was pressed: the favourites view rebuilds its list before it is shown.
  void favoritesOpening();
  /// The Aide tab was pressed: the help view rebuilds before it is shown.
  void helpOpening();
  /// quilloSelection() ran: the Explain view reads the selection.
  void selectionRequested();
  /// A save button was pressed: the favourites view opens a new favourite with this command.
  void newFavoriteRequested(const QString& command);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void switchLanguage();
  QPushButton* tabButton(const char* id, const char* text, const char* mode);

  QScrollArea* scroll_ = nullptr;
  QPointer<QPlainTextEdit> source_;
  QPointer<QLineEdit> search_;
  QPointer<QLabel> drop_;
  bool shownTraced_ = false;
};

}  // namespace quillo::app
