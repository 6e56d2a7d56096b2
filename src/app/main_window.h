#pragma once
// The program's one window, `main`: the tab row with the language button, above the scrolled page
// that holds the four views, and the drop overlay. Views fill their containers through the signals
// below; the window only builds the skeleton, switches views and rebuilds everything when the
// language changes, around the place the user was at.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QVariantMap>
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

  /// Builds the skeleton afresh in the current language, then announces loaded() once control is
  /// back in the event loop. A previous skeleton is deleted at once, with the views that fill it:
  /// call it from the event loop, not from a handler of the old skeleton's widgets. The language
  /// button does not rebuild: it translates in place (changeEvent).
  void rebuild();

  /// Shows the view whose id is `mode` and hides the three others; the tab `tab-<mode>` is
  /// pressed and the others are not. Nothing is rebuilt. An unknown mode changes nothing.
  void showMode(const QString& mode);

  /// The mode of the visible view.
  QString mode() const;

  /// The entry point for explaining the desktop selection: switches to the Explain view, then
  /// asks the Explain view to read the selection (selectionRequested).
  void quilloSelection();

  /// Puts `command` in the text box as a whole (not typed: no typing help opens), shows the
  /// Explain view and announces sourceReplaced() for it to explain the new text.
  void explainCommand(const QString& command);

  /// Switches to the Explain view and asks it to explain `text` (textRequested), as when another
  /// launch or quillo-cli open hands a line over.
  void explainText(const QString& text);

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
  /// The language changed, after leaving() and before returning(): the session's engine follows.
  void languageChanged();
  /// A language switch is done: every text is in the new language, the views are back at their
  /// place (the focus and the scroll position follow from the event loop).
  void retranslated();
  /// showMode() showed the view `mode`.
  void modeShown(const QString& mode);
  /// The Favoris tab was pressed: the favourites view rebuilds its list before it is shown.
  void favoritesOpening();
  /// The Aide tab was pressed: the help view rebuilds before it is shown.
  void helpOpening();
  /// quilloSelection() ran: the Explain view reads the selection.
  void selectionRequested();
  /// explainCommand() replaced the text of the text box: the Explain view explains it.
  void sourceReplaced();
  /// explainText() ran: the Explain view shows and explains this text.
  void textRequested(const QString& text);
  /// A save button was pressed: the favourites view opens a new favourite with this command.
  void newFavoriteRequested(const QString& command);
  /// The language changed: each view notes in `place`, under keys of its own, what it shows that
  /// the window cannot see (the open form, recipe or favourite), then lets go of what it shows in
  /// the old language (nothing of the engine's records stays). The window itself keeps the view,
  /// the texts of the named text fields, the open sections, the scroll position and the focus;
  /// the text box and the search field stay as they are.
  void leaving(QVariantMap& place);
  /// After languageChanged(): each view shows its content again in the new language and puts
  /// back what it noted; the window then puts back the field texts, the view shown and the focus.
  void returning(const QVariantMap& place);
  /// A text is dragged over the window (every movement).
  void dragging();
  /// Something was dropped on the window: its plain text, empty for a file or no text.
  void dropped(const QString& text);
  /// The window changed size.
  void resized();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void switchLanguage();
  void retranslate();
  void retranslateUi();
  QVariantMap notePlace();
  void announce();
  void returnToPlace(const QVariantMap& place);
  int tabRowWidth() const;
  void alignTabRow();
  QPushButton* tabButton(const char* id, const char* text, const char* mode);

  QPointer<QScrollArea> scroll_;
  QPointer<QWidget> top_;  // the tab row's band, above the scrolled page
  QPointer<QWidget> nav_;
  QPointer<QPlainTextEdit> source_;
  QPointer<QLineEdit> search_;
  QPointer<QLabel> drop_;
  QPointer<QPushButton> lang_;
  QPointer<QLabel> caption_;
  QPointer<QWidget> result_;
  bool announcing_ = false;  // loaded() is on its way for the current skeleton
};

}  // namespace quillo::app
