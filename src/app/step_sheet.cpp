/*
 * Turns a list of command templates into a form whose commands are completed as the user types.
 * The constructor collects the field names of all steps, makes one input per name and one block
 * per step. An input stores its text in values_ under the field's name and calls updateSteps(),
 * which fills every template again, decides whether the command may be copied and rebuilds the
 * hints or warnings above it. The filled text is kept in the output boxes: copying, explaining and
 * filled() read it back from there. showSteps() puts such a sheet into a container that
 * discardContent() has emptied.
 */
#include "app/step_sheet.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <string>

#include "app/elements.h"
#include "app/style.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::app {
namespace {

// The 9px padding and 1px border are plain lengths, which sized() leaves unscaled.
// FilledCommand::fit() adds the same two numbers to its height, so they have to change together.
QString sheetStyle() {
  return coloured(QStringLiteral(R"(
QPlainTextEdit[class~="filled"] {
  background: @panel; color: @text; border: 1px solid @accent; border-radius: 6px; padding: 9px 10px;
}
QWidget[class~="step"] QPushButton[class~="copy"] { padding-left: 16px; padding-right: 16px; }
)"));
}

/// A block of text (a `div`), optionally with a style class.
QLabel* textBlock(const QString& cls, const QString& text) {
  auto* label = new QLabel;
  // Hints built from field names pass through here; as plain text, a name with a < in it shows as
  // typed.
  label->setTextFormat(Qt::PlainText);
  label->setProperty("tag", QLatin1String("div"));
  if (!cls.isEmpty()) label->setProperty("class", cls);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

/// A field name as its caption: the first character upper-cased, the rest as typed.
QString caption(const QString& name) {
  if (name.isEmpty()) return name;
  // A character outside the basic plane takes two QChars, and upper-casing half of such a pair
  // would do nothing useful, so both are taken: "fichier" gives "Fichier", an empty name stays
  // empty.
  const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first).toUpper() + name.mid(first);
}

/// A read-only command line that wraps anywhere and is as tall as its wrapped text.
class FilledCommand : public QPlainTextEdit {
 public:
  FilledCommand() {
    setProperty("tag", QStringLiteral("code"));
    setProperty("class", QStringLiteral("filled"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab passes over the box on its way between fields and buttons; a click still focuses it for
    // selecting.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(qtr(QStringLiteral("Commande")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  // Sets the text only when it differs, since setPlainText() would drop the reader's selection and
  // scroll position on every keystroke in a field this command does not use.
  void show(const QString& text) {
    if (toPlainText() != text) setPlainText(text);
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QPlainTextEdit::resizeEvent(e);
    fit();
  }

 private:
  // Measures the text itself and fixes the height to it, up to eight lines; beyond that the
  // vertical scroll bar takes over. With a line spacing of 17, a margin of 4 and three wrapped
  // lines: 51 + 8 + 20 + 2 = 81 px.
  void fit() {
    // The style sheet's font is in force only after polishing; measuring earlier would use another
    // font.
    ensurePolished();
    const QFontMetrics fm(font());
    const int margin = static_cast<int>(document()->documentMargin());
    const int inner = std::max(1, viewport()->width() - 2 * margin - 4);
    const QString text = toPlainText().isEmpty() ? QStringLiteral(" ") : toPlainText();
    const int textHeight = fm.boundingRect(QRect(0, 0, inner, 100000), Qt::TextWrapAnywhere, text).height();
    const int lines = std::min(std::max(textHeight, fm.lineSpacing()), 8 * fm.lineSpacing());
    const int height = lines + 2 * margin + 2 * (9 + 1) + 2;
    // A new height causes another resizeEvent(), which calls fit() again; the comparison ends that
    // round.
    if (height != this->height()) setFixedHeight(height);
  }
};

}  // namespace

// The engine is held by reference and must outlive the sheet. `sheet` and `explain` are moved from
// here, so the body reads the members sheet_ and explain_ instead.
StepSheet::StepSheet(const Quillo& engine, QWidget* back, Sheet sheet, ExplainAction explain)
    : engine_(engine), sheet_(std::move(sheet)), explain_(std::move(explain)) {
  setProperty("tag", QStringLiteral("div"));
  setProperty("class", QStringLiteral("sheet"));
  setObjectName(QStringLiteral("step-sheet"));
  setStyleSheet(sheetStyle());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);

  if (back) layout->addWidget(back, 0, Qt::AlignLeft);
  QWidget* title = sheet_.titleIsRaw ? h(Tag::h1, {}, {raw(sheet_.title)}) : h(Tag::h1, {}, {sheet_.title});
  layout->addWidget(title);

  QStringList templates;
  for (const SheetStep& s : sheet_.steps) templates << s.command;
  // The templates are joined before the search so that a name used by several steps gives one
  // field, whose value then goes into all of them.
  names_ = fields(templates.join(QLatin1Char('\n')).toStdString());

  for (std::size_t i = 0; i < names_.size(); ++i) {
    const QString name = qs(names_[i]);
    const auto example = sheet_.examples.find(name);
    auto* field = static_cast<QLineEdit*>(
        h(Tag::input, {.id = QStringLiteral("field-%1").arg(i),
                       .cls = QStringLiteral("value"),
                       .placeholder = example == sheet_.examples.end() ? QString() : example->second,
                       .onInput = [this, key = names_[i]](const QString& text) {
                         values_[key] = text.toStdString();
                         updateSteps();
                       }}));
    field->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    auto* label = static_cast<QLabel*>(h(Tag::label, {}, {raw(caption(name))}));
    // The buddy link makes the caption's mnemonic, added later by showSteps(), move the focus to
    // this field.
    label->setBuddy(field);
    QWidget* wrap = box("div", QStringLiteral("field"), QBoxLayout::TopToBottom, 4);
    wrap->layout()->addWidget(label);
    wrap->layout()->addWidget(field);
    layout->addWidget(wrap);
  }

  const bool numbered = sheet_.steps.size() > 1;
  for (std::size_t i = 0; i < sheet_.steps.size(); ++i) {
    const SheetStep& step = sheet_.steps[i];
    QWidget* block = box("div", QStringLiteral("output step"), QBoxLayout::TopToBottom, 8, {0, 16, 0, 0});
    if (!step.text.isEmpty()) {
      // The text goes in last, so a "%1" inside it is not taken for a place to fill: the second
      // step reads "2. " and then its text.
      const QString text = numbered ? QStringLiteral("%1. %2").arg(i + 1).arg(qtr(step.text)) : qtr(step.text);
      block->layout()->addWidget(textBlock(QString(), text));
    }
    StepBlock b;
    b.command = step.command;
    // The step's own names, not names_: an empty field holds back just the steps that use it.
    b.names = fields(step.command.toStdString());
    b.notes = box("div", QStringLiteral("notes"), QBoxLayout::TopToBottom, 8);
    auto* output = new FilledCommand;
    b.output = output;
    b.copy = copyButton([output] { return output->toPlainText(); }, output);
    QWidget* row = box("div", QStringLiteral("row"), QBoxLayout::LeftToRight, 8);
    static_cast<QBoxLayout*>(row->layout())->addWidget(output, 1, Qt::AlignTop);
    static_cast<QBoxLayout*>(row->layout())->addWidget(b.copy, 0, Qt::AlignTop);
    QWidget* tools = box("div", QStringLiteral("tools"), QBoxLayout::LeftToRight, 8, {0, 4, 0, 0});
    tools->layout()->addWidget(h(Tag::button,
                                 {.cls = QStringLiteral("link"),
                                  .onClick =
                                      [this, output] {
                                        if (explain_) explain_(output->toPlainText());
                                      }},
                                 {"E&xpliquer"}));
    // With several steps, each has its buttons: they have no mnemonic, and their names say the step.
    if (numbered) {
      // Item 0 is the explain button because nothing else has been added to this row yet; anything
      // placed before it would break the cast or the label.
      auto* explainButton = static_cast<QAbstractButton*>(tools->layout()->itemAt(0)->widget());
      markRepeated(explainButton);
      markRepeated(b.copy);
      explainButton->setAccessibleName(qs(quillo::tr("Expliquer l'étape {0}", {std::to_string(i + 1)})));
      b.copy->setAccessibleName(qs(quillo::tr("Copier l'étape {0}", {std::to_string(i + 1)})));
    }
    static_cast<QBoxLayout*>(tools->layout())->addStretch(1);
    for (QWidget* w : {b.notes.data(), row, tools}) block->layout()->addWidget(w);
    layout->addWidget(block);
    blocks_.push_back(std::move(b));
  }
  layout->addStretch(1);
  updateSteps();
}

QString StepSheet::filled(std::size_t i) const {
  if (i >= blocks_.size() || !blocks_[i].output) return {};
  return blocks_[i].output->toPlainText();
}

void StepSheet::updateSteps() {
  for (StepBlock& b : blocks_) {
    const std::string filled = fill(b.command.toStdString(), values_);
    std::vector<std::string> missing;
    for (const std::string& name : b.names) {
      const auto it = values_.find(name);
      // A value of spaces alone counts as missing, as does a field that was never typed in or was
      // emptied again.
      if (it == values_.end() || QString::fromStdString(it->second).trimmed().isEmpty()) missing.push_back(name);
    }
    // A value that fill cannot write where its field stands (a line that would end a quoted
    // here-document, quotes in an arithmetic expression…) leaves the field as written.
    const std::vector<std::string> unwritable = unwritableFields(b.command.toStdString(), values_);
    const bool complete = missing.empty() && unwritable.empty();
    if (b.output) static_cast<FilledCommand*>(b.output.data())->show(qs(filled));
    if (b.copy) b.copy->setEnabled(complete);
    if (!b.notes) continue;
    clear(b.notes);
    if (!complete) {
      if (!missing.empty())
        b.notes->layout()->addWidget(textBlock(
            QStringLiteral("hint"), qs(quillo::tr("À compléter : {0}", {text::join(missing, quillo::tr(" ; "))}))));
      if (!unwritable.empty())
        b.notes->layout()->addWidget(
            textBlock(QStringLiteral("hint"), qs(quillo::tr("Impossible à écrire à cet endroit de la commande : {0}",
                                                            {text::join(unwritable, quillo::tr(" ; "))}))));
    } else {
      // Warnings are asked for only once the command is complete, so that a template with open
      // fields is not judged as a command.
      for (const Notice& n : engine_.explain(filled, Shell::bash).warnings) b.notes->layout()->addWidget(notice(n));
    }
    // An empty notes box is hidden so that it takes no spacing above the command.
    b.notes->setVisible(b.notes->layout()->count() > 0);
  }
  emit updated();
}

void discardContent(QWidget* container) {
  if (!container || !container->layout()) return;
  // takeAt() gives up the layout item, which is deleted here; the widget is a separate object and
  // waits for the event loop. Items without a widget, such as stretches, just go.
  while (QLayoutItem* item = container->layout()->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
    delete item;
  }
}

// `back` must not be among the container's present widgets, or discardContent() would schedule it
// for deletion. With a null container nothing is built and `back` stays with the caller.
StepSheet* showSteps(QWidget* container, QWidget* back, Sheet sheet, const Quillo& engine, ExplainAction explain) {
  if (!container) return nullptr;
  discardContent(container);
  auto* s = new StepSheet(engine, back, std::move(sheet), std::move(explain));
  append(container, {s});
  // The fields' captions take letters that neither the sheet's buttons nor the tabs use.
  addMnemonics(s, {container->window()->findChild<QWidget*>(QStringLiteral("nav"))});
  // The constructor names its inputs field-0, field-1 and so on; a sheet without fields leaves the
  // focus alone.
  if (auto* first = s->findChild<QLineEdit*>(QStringLiteral("field-0"))) first->setFocus(Qt::OtherFocusReason);
  return s;
}

}  // namespace quillo::app
