#include "app/source_edit.h"

#include <QInputMethodEvent>

namespace quillo::app {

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
