#pragma once
// The Explain view (`explain`): the command line typed, pasted, dropped or read from the desktop
// selection is explained keystroke by keystroke in `result`, warnings first, while the popup
// `suggest` proposes what can come at the caret. On a Linux desktop, the manual pages of commands
// and options that the catalogue lacks are read after a pause in typing, and the explanation is
// shown again with what they taught.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/quillo.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace quillo::app {

class DesktopServices;
class MainWindow;
class Session;
class SourceEdit;
class SuggestPopup;

/// What the view adapts to: the Windows wording of its hints, and whether manual pages are read.
struct ExplainViewOptions {
  bool windows = false;
  bool linuxApp = true;
  /// The options of the platform the program runs on.
  static ExplainViewOptions host();
};

class ExplainView : public QObject {
  Q_OBJECT
 public:
  /// Manual pages are read after this long without a change of the text.
  static constexpr int kManualDelayMs = 400;
  /// The desktop selection is read up to this many times, this far apart.
  static constexpr int kSelectionTries = 10;
  static constexpr int kSelectionDelayMs = 150;
  /// A selection of this many characters or more is not taken.
  static constexpr int kSelectionLimit = 5000;
  /// The drop overlay hides this long after the last movement of a drag over the window.
  static constexpr int kDropHideMs = 300;
  /// While a press that took the focus from the text box is held, the button is looked at this often.
  static constexpr int kReleaseWatchMs = 20;

  /// Fills the current document's Explain view of `window`, explaining with the session's engine;
  /// the view lives as long as that document (a language switch builds a new one). Renders the
  /// current text at once.
  ExplainView(MainWindow& window, Session& session, DesktopServices& services,
              ExplainViewOptions options = ExplainViewOptions::host());
  ~ExplainView() override;

  /// The view of the window's current document, made when it has none yet.
  static ExplainView* attach(MainWindow& window, Session& session, DesktopServices& services,
                             ExplainViewOptions options = ExplainViewOptions::host());

  /// Renders `result` from the current text of `source`.
  void renderExplanation();
  /// Called after every change of `source` made by the user or by another view; tells the session,
  /// so that a form that was editing a command of the text closes.
  void sourceChanged();
  /// The Build view's edit form changed its command: `source` becomes text and is explained again,
  /// the form staying open.
  void followForm(const QString& text);
  /// The text without surrounding white space and without one shell prompt at its very start.
  static QString stripPrompt(const QString& text);

  /// Typing help: recompute the proposals at the caret and show them (or close the popup).
  void openHelp();
  void renderHelp();
  void closeHelp();
  /// Puts proposal i in place of the word at the caret, followed by one blank.
  void accept(int i);

  /// Explains the desktop's current selection, read up to kSelectionTries times.
  void quilloSelection();

  // ---- what tests and the benchmark read -------------------------------------------------------
  bool typing() const { return typing_; }
  bool helpOpen() const { return help_.has_value(); }
  int selected() const { return selected_; }
  const std::optional<Completion>& help() const { return help_; }
  const QSet<QString>& triedManuals() const { return triedManuals_; }
  Quillo& engine();
  SuggestPopup* popup() const { return popup_; }
  /// True while the selection entry point waits to read the selection again.
  bool readingSelection() const { return selectionTimer_.isActive(); }

 signals:
  /// `result` was filled again (explanation, empty-state hint or the blank-drop warning).
  void rendered();
  /// A manual reading finished (whether or not it taught something).
  void manualsRead(bool learned);

 private:
  struct ManualRun;
  void onTyped();
  void onPasted();
  void onCaretMoved();
  bool handleKey(QKeyEvent* event);
  void focusLeft();
  void leaveLanguage();
  void retranslate();
  void setSourceText(const QString& text);
  void replaceRange(int start, int end, const QString& text);
  void readManuals(std::vector<ManualRequest> requests, const QString& src);
  void continueManuals(const std::shared_ptr<ManualRun>& run);
  void trySelection();
  void showDrop();
  void dropped(const QString& text);
  void renderBlankDrop();
  QWidget* renderPart(const ExplainPart& part);
  struct Block;
  void placeEditButton(Block& card, std::optional<EditChange> change, std::vector<QWidget*>& shown);
  void openEdit(QWidget* card);
  void clearResult();
  void updateNarrow();
  bool current() const;

  QPointer<MainWindow> window_;
  DesktopServices& services_;
  ExplainViewOptions options_;
  Session& session_;
  QPointer<QWidget> container_;
  QPointer<QPlainTextEdit> source_;
  QPointer<SourceEdit> edit_;
  QPointer<QWidget> result_;
  QPointer<QLabel> drop_;
  SuggestPopup* popup_ = nullptr;

  /// The cards shown, in order, each with the signature of its part, its Modifier button and what
  /// that button opens (a kept card may stand at another place of the new text); the notices of
  /// the last render, each with its level and text; the save and copy row; the text rendered.
  struct Block {
    std::string key;
    QWidget* widget = nullptr;
    QWidget* edit = nullptr;
    std::optional<EditChange> change;
  };
  std::vector<Block> cards_;
  std::vector<Block> notices_;
  QWidget* tools_ = nullptr;
  QString rendered_;

  std::optional<Completion> help_;
  bool typing_ = false;
  int selected_ = 0;
  bool moved_ = false;
  bool applying_ = false;  // the view itself is changing the text
  bool narrow_ = false;

  bool stale_ = false;  // the language changed while the view was hidden
  int generation_ = 0;  // one more at every language switch: older manual readings are dropped
  QTimer manualTimer_;
  std::vector<ManualRequest> pendingRequests_;
  QString pendingSource_;
  QSet<QString> triedManuals_;

  QTimer releaseWatch_;  // the popup waits for the release of a press that took the focus
  QTimer hideDrop_;
  QTimer selectionTimer_;
  int selectionTries_ = 0;
};

}  // namespace quillo::app
