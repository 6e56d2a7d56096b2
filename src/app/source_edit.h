#pragma once
// The text box of the Explain view: a plain text box that tells a paste (keyboard, menu or middle
// click) from typing, and whether an input-method composition is under way. The keys of the typing
// help and the loss of the focus are offered to its owner before the box acts on them.
#include <QPlainTextEdit>
#include <functional>

namespace quillo::app {

class SourceEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  /// Answers true when it took the key, which the box then ignores.
  using KeyHandler = std::function<bool(QKeyEvent*)>;

  explicit SourceEdit(QWidget* parent = nullptr);

  /// True while a paste is being inserted (textChanged during a paste comes with this set).
  bool pasting() const { return pasting_; }
  /// True while an input method shows a text that is not committed yet.
  bool composing() const { return composing_; }
  /// Who sees each key press first (the Explain view's typing help).
  void setKeyHandler(KeyHandler handler) { keys_ = std::move(handler); }

 signals:
  /// A paste was inserted (emitted once, after the text changed).
  void pasted();
  /// The focus left the box.
  void focusLeft(Qt::FocusReason reason);

 protected:
  bool event(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  KeyHandler keys_;
  bool pasting_ = false;
  bool composing_ = false;
};

}  // namespace quillo::app
