#include "app/source_edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace quillo::app {

SourceEdit::SourceEdit(QWidget* parent) : QPlainTextEdit(parent) {
  // A drop anywhere in the window is the window's: it replaces the text instead of inserting.
  setAcceptDrops(false);
}

bool SourceEdit::event(QEvent* event) {
  // Here rather than in keyPressEvent: Tab moves the focus before keyPressEvent is reached, and
  // the typing help takes Tab to accept a proposal.
  if (event->type() == QEvent::KeyPress && keys_ && keys_(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void SourceEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  emit focusLeft(event->reason());
}

void SourceEdit::insertFromMimeData(const QMimeData* source) {
  pasting_ = true;
  QPlainTextEdit::insertFromMimeData(source);
  pasting_ = false;
  emit pasted();
}

void SourceEdit::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = !event->preeditString().isEmpty();
  QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace quillo::app
