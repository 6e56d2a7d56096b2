#pragma once
// The Explain view (`explain`): the command line typed, pasted, dropped or read from the desktop
// selection is explained keystroke by keystroke in `result`, warnings first, while the popup
// `suggest` proposes what can come at the caret. On a Linux desktop, the manual pages of commands
// and options that the catalogue lacks are read after a pause in typing, and the explanation is
// shown again with what they taught.
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>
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
class FieldLabel;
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

class ExplainView : public QWidget {
  Q_OBJECT
 public:
  /// Manual pages are read after this long without a change of the text.
  static constexpr int kManualDelayMs = 400;
  /// The desktop selection is read up to this many times, this far apart.
  static constexpr int kSelectionTries = 10;
  static constexpr int kSelectionDelayMs = 150;
  /// A selection of this many characters or more is not taken.
  static constexpr int kSelectionLimit = 5000;
  /// While a press that took the focus from the text box is held, the button is looked at this often.
  static constexpr int kReleaseWatchMs = 20;

  /// The view (`explain`): the caption, the text box `source`, the popup `suggest` and the
  /// explanation `result`, explaining with the session's engine; the explanation is drawn when
  /// the view is first shown or its text changes.
  explicit ExplainView(Session& session, DesktopServices& services,
                       ExplainViewOptions options = ExplainViewOptions::host(), QWidget* parent = nullptr);
  ~ExplainView() override;

  /// The text box.
  QPlainTextEdit* source() const;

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
  /// Puts `command` in the text box as a whole (not typed: no typing help opens) and explains it.
  void explainCommand(const QString& command);
  /// Shows and explains `text` handed over by another launch, its prompt taken off.
  void explainText(const QString& text);
  /// Explains what was dropped on the window; a drop without text (a file) says so instead.
  void dropped(const QString& text);
  /// The window changed width: below 420 px the explanation's name column narrows.
  void updateNarrow();
  /// The language changes: lets go of what the old engine gave (cards, typing help, manual pages).
  void leaveLanguage();
  /// The language changed: explains again in the new language now, or when next shown.
  void returnToLanguage();

  // ---- what tests and the benchmark read -------------------------------------------------------
  bool typing() const { return typing_; }
  bool helpOpen() const { return help_.has_value(); }
  int selected() const { return selected_; }
  const std::optional<Completion>& help() const { return help_; }
  const QSet<QString>& triedManuals() const { return triedManuals_; }
  Quillo& engine();
  /// The typing help's popup in `suggest`, made when first needed.
  SuggestPopup* popup();
  /// True while the selection entry point waits to read the selection again.
  bool readingSelection() const { return selectionTimer_.isActive(); }

 signals:
  /// `result` was filled again (explanation, empty-state hint or the blank-drop warning).
  void rendered();
  /// A manual reading finished (whether or not it taught something).
  void manualsRead(bool learned);
  /// The view asks to be the one shown (a selection is read, a text was dropped).
  void showRequested();
  /// A card's Modifier button opened its command's form: the Build view is to be shown.
  void editOpened();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct ManualRun;
  void onTyped();
  void onPasted();
  void onCaretMoved();
  bool handleKey(QKeyEvent* event);
  void focusLeft();
  void retranslate();
  void retranslateUi();
  void setSourceText(const QString& text);
  void replaceRange(int start, int end, const QString& text);
  void readManuals(std::vector<ManualRequest> requests, const QString& src);
  void continueManuals(const std::shared_ptr<ManualRun>& run);
  void trySelection();
  void renderBlankDrop();
  QWidget* renderPart(const ExplainPart& part);
  /// A warning's block; in a text of several lines its line numbers are links that select the line.
  QWidget* renderNotice(const Notice& n);
  /// Selects a line of the text box (from 1) and puts the focus there.
  void selectLine(int line);
  struct Block;
  void placeEditButton(Block& card, std::optional<EditChange> change, std::vector<QWidget*>& shown);
  void openEdit(QWidget* card);
  /// Names a card's Modifier button after the command it edits.
  void nameEditButton(Block& card);
  void clearResult();

  DesktopServices& services_;
  ExplainViewOptions options_;
  Session& session_;
  FieldLabel* caption_;  // `source-label`
  SourceEdit* edit_;     // `source`, the text box
  QPlainTextEdit* source_;
  QWidget* suggest_;               // `suggest`, the typing help
  QWidget* result_;                // `result`, the explanation
  SuggestPopup* popup_ = nullptr;  // made by popup()
  bool drawn_ = false;             // the explanation was drawn at least once (it is drawn when first shown)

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
  QTimer selectionTimer_;
  int selectionTries_ = 0;
};

}  // namespace quillo::app
