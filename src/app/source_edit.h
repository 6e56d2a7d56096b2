#pragma once
// The text box of the Explain view: a plain text box that tells a paste (keyboard, menu or middle
// click) from typing, and whether an input-method composition is under way.
#include <QPlainTextEdit>

namespace quillo::app {

class SourceEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;

  /// True while a paste is being inserted (textChanged during a paste comes with this set).
  bool pasting() const { return pasting_; }
  /// True while an input method shows a text that is not committed yet.
  bool composing() const { return composing_; }

 signals:
  /// A paste was inserted (emitted once, after the text changed).
  void pasted();

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool pasting_ = false;
  bool composing_ = false;
};

}  // namespace quillo::app
