#pragma once
// The program's one window, `main`: the tab row with the language button, above the scrolled page
// that holds a place for each of the four views, and the drop overlay. The views are put in by
// setView() and talk to the window through the signals below; the window switches views, takes
// drops, and on a language switch translates itself and keeps the place the user was at.
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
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
  /// The drop overlay hides this long after the last movement of a drag over the window.
  static constexpr int kDropHideMs = 300;

  /// The frame in the current language: the tab row, the page with an empty place for each view
  /// (setView() puts the views in), the drop overlay; the Build view's place is the one shown.
  /// The language button translates it in place (changeEvent).
  explicit MainWindow(QWidget* parent = nullptr);

  /// Shows the view whose id is `mode` and hides the three others; the tab `tab-<mode>` is
  /// pressed and the others are not. Nothing is rebuilt. An unknown mode changes nothing.
  void showMode(const QString& mode);

  /// Shows the Explain view and asks for the focus in its text box (sourceFocusRequested).
  void showExplain(Qt::FocusReason reason);

  /// The mode of the visible view.
  QString mode() const;

  /// The entry point for explaining the desktop selection: switches to the Explain view, then
  /// asks the Explain view to read the selection (selectionRequested).
  void quilloSelection();

  /// Asks the Explain view to explain `command` (commandRequested), then shows it.
  void explainCommand(const QString& command);

  /// Switches to the Explain view and asks it to explain `text` (textRequested), as when another
  /// launch or quillo-cli open hands a line over.
  void explainText(const QString& text);

  /// Brings the window to the front: un-minimizes, hides, shows, raises and activates it.
  void bringToFront();

  /// Puts `view` in the place the window keeps for the view of its name (its objectName, one of
  /// kModes), in place of the empty one there; it is shown when that place was.
  void setView(QWidget* view);

  /// The view of `mode`, or its empty place while no view was put there (null for an unknown mode).
  QWidget* view(const QString& mode) const;

 signals:
  /// The page was painted for the first time: the window is on screen.
  void painted();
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
  /// explainCommand() ran: the Explain view explains this command.
  void commandRequested(const QString& command);
  /// showExplain() ran: the text box takes the focus.
  void sourceFocusRequested(Qt::FocusReason reason);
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
  /// A text is dragged over the window (every movement): the drop overlay shows.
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
  void buildFrame();
  void showDrop();
  void switchLanguage();
  void retranslate();
  void retranslateUi();
  QVariantMap notePlace();
  void returnToPlace(const QVariantMap& place);
  int tabRowWidth() const;
  void fitTabRow();
  void alignTabRow();
  QPushButton* tabButton(const char* id, const char* text, const char* mode);
  /// The window's keys: Ctrl+1…4 and Ctrl+PgUp/PgDn switch views, F1 opens Aide, Ctrl+F goes
  /// to the shown view's search field or text box, Ctrl+L switches language, Ctrl+Q quits.
  void addShortcuts();
  /// Opens the view of a tab as its click does.
  void openTab(int index);

  static int indexOf(const QString& mode);  // in kModes, -1 for an unknown mode

  QPointer<QScrollArea> scroll_;
  std::array<QPointer<QWidget>, kModes.size()> views_;     // the view of each mode, or its empty place
  std::array<QPointer<QPushButton>, kModes.size()> tabs_;  // the tab of each mode
  QPointer<QWidget> top_;                                  // the tab row's band, above the scrolled page
  QPointer<QWidget> nav_;
  QPointer<QLabel> drop_;
  QPointer<QPushButton> lang_;
  QTimer hideDrop_;  // the overlay hides a while after the last movement of a drag
};

}  // namespace quillo::app
