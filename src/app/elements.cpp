/*
 * Builds the views' widgets from a small HTML-like vocabulary: h() makes the Qt widget for a tag,
 * sets its properties and hands the flattened children to appendTo(), which places them according
 * to the widget's type. The tag stays on the widget as a dynamic property, so append() can later
 * treat new children as h() did. Child texts pass through qtr() unless they are raw or the tag
 * keeps its strings as written. Collapsible sections, warnings, copy and save buttons and
 * mnemonics complete the set. The clipboard writer and the save handler are shared by the buttons
 * and looked up at each click.
 */
#include "app/elements.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/accessibility.h"
#include "app/style.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::app {
namespace {

// box() and plainLabel() write this property by its literal name, so the two spellings must stay
// equal for tagOf() to work on their widgets.
const char* const kTagProperty = "tag";

const char* tagName(Tag tag) {
  switch (tag) {
    case Tag::div:
      return "div";
    case Tag::p:
      return "p";
    case Tag::span:
      return "span";
    case Tag::br:
      return "br";
    case Tag::h1:
      return "h1";
    case Tag::h2:
      return "h2";
    case Tag::h3:
      return "h3";
    case Tag::code:
      return "code";
    case Tag::pre:
      return "pre";
    case Tag::dl:
      return "dl";
    case Tag::dt:
      return "dt";
    case Tag::dd:
      return "dd";
    case Tag::ul:
      return "ul";
    case Tag::li:
      return "li";
    case Tag::details:
      return "details";
    case Tag::summary:
      return "summary";
    case Tag::button:
      return "button";
    case Tag::label:
      return "label";
    case Tag::input:
      return "input";
    case Tag::checkbox:
      return "checkbox";
    case Tag::textarea:
      return "textarea";
    case Tag::select:
      return "select";
  }
  return "div";
}

/// The children with nested lists flattened one level and absent entries dropped.
std::vector<const Child*> flatten(const Children& children) {
  // The pointers refer to entries inside `children`, so the result must not outlive it. A list
  // within a nested list is dropped with its content: [a, [b, [c]]] gives a and b.
  std::vector<const Child*> out;
  for (const Child& c : children) {
    if (c.kind() == Child::Kind::list) {
      for (const Child& inner : c.list())
        if (inner.kind() != Child::Kind::none && inner.kind() != Child::Kind::list) out.push_back(&inner);
    } else if (c.kind() != Child::Kind::none) {
      out.push_back(&c);
    }
  }
  return out;
}

// h() asks this for tags without a case of their own: these become one label when they hold only
// text and a left-to-right row otherwise, while the remaining tags become a column.
bool isTextKind(Tag tag) {
  switch (tag) {
    case Tag::p:
    case Tag::span:
    case Tag::h1:
    case Tag::h2:
    case Tag::h3:
    case Tag::code:
    case Tag::dt:
    case Tag::dd:
    case Tag::li:
    case Tag::label:
      return true;
    default:
      return false;
  }
}

// Tries each name up to Tag::select, which must therefore stay the last value. A widget without
// the property, or with an unknown name, counts as a div.
Tag tagOf(const QWidget* w) {
  const QVariant v = w->property(kTagProperty);
  const QString name = v.toString();
  for (int i = 0; i <= static_cast<int>(Tag::select); ++i)
    if (name == QLatin1String(tagName(static_cast<Tag>(i)))) return static_cast<Tag>(i);
  return Tag::div;
}

// Raw text passes unchanged; other text is translated unless the tag forbids it. A br becomes a
// line break and its widget is deleted here, as no layout will own it, so such a child can be
// converted only once.
QString childText(Tag tag, const Child& c) {
  if (c.kind() == Child::Kind::raw) return c.text();
  if (c.kind() == Child::Kind::text) return keepsStringsAsWritten(tag) ? c.text() : qtr(c.text());
  if (c.kind() == Child::Kind::widget && tagOf(c.widget()) == Tag::br) {
    delete c.widget();
    return QStringLiteral("\n");
  }
  return {};
}

// True for no children too, so an empty p or span becomes a label that append() can fill later.
// Must run before childText(), which deletes the br widgets examined here.
bool onlyText(const std::vector<const Child*>& kids) {
  for (const Child* c : kids) {
    if (c->kind() == Child::Kind::widget && c->widget()->property(kTagProperty).toString() != QLatin1String("br"))
      return false;
  }
  return true;
}

// The plain format is set before the text, so markup in it shows literally. The tag property is
// left to the caller.
QLabel* makeLabel(Tag tag, const QString& text) {
  QLabel* label = tag == Tag::label ? new FieldLabel : new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(text);
  if (tag == Tag::code || tag == Tag::dt || tag == Tag::h3)
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

/// The title line of a collapsible section: focusable, opened by a click, Enter or Space.
class SummaryLine : public QWidget {
 public:
  explicit SummaryLine(std::function<void()> onActivate) : activate_(std::move(onActivate)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setProperty(kA11yProperty, QLatin1String(kA11ySummary));
  }
  // Runs after `activate_`. Details::setSummary() wraps it so that the section toggles first and
  // the handler given to h() follows.
  std::function<void()> extra;

 protected:
  // Acts on release and only inside the line, so a press can be abandoned by moving the pointer
  // away before letting go.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire();
  }
  // Other keys go to the base class, which ignores them so that they reach the parent widget.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
      fire();
    else
      QWidget::keyPressEvent(e);
  }

 private:
  void fire() {
    if (activate_) activate_();
    if (extra) extra();
  }
  std::function<void()> activate_;
};

/// A warning's block: its level in words ("Danger", "Attention"), in bold, hangs before its text
/// as the command-line program prints it, so that the level is not told by colour alone.
class NoticeLabel : public QLabel {
 public:
  explicit NoticeLabel(quillo::Level level) : level_(level) {
    // Left only: with a top alignment the indent would push the text down as well.
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setProperty(kA11yProperty, QLatin1String(kA11yNotice));
    sayLevel();
  }

 protected:
  // The word depends on the language and its width on the font, so each of these changes measures
  // the indent again.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::LanguageChange || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
      sayLevel();
    QLabel::changeEvent(e);
  }
  // The base class paints the indented text first; the word then goes into the strip the indent
  // left free.
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    const QString word = property(kNoticeWordProperty).toString();
    if (word.isEmpty()) return;
    QPainter painter(this);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.setPen(palette().color(foregroundRole()));
    // On the text's first line: the text is centred in the height the label was given.
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // heightForWidth() includes frame and margins, which are taken off to leave the text's own
    // height. For a label 60 high with a margin of 5 and no frame, r is 50 high; if
    // heightForWidth() gives 50, the text is 40 high and starts 5 below r.top().
    const int text = heightForWidth(width()) - (height() - r.height());
    // The lower bound of 0 keeps the word inside the label when the text is higher than the space
    // it was given.
    const int top = r.top() + std::max(0, (r.height() - text) / 2);
    painter.drawText(QPointF(r.left(), top + QFontMetricsF(font()).ascent()), word);
  }

 private:
  // A level other than danger or warn has no word: the property stays unset, the indent stays at
  // its default and paintEvent() adds nothing.
  void sayLevel() {
    const char* word = level_ == quillo::Level::danger ? "Danger"
                       : level_ == quillo::Level::warn ? "Attention"
                                                       : nullptr;
    if (!word) return;
    const QString text = QStringLiteral("⚠ ") + qtr(QLatin1String(word));
    setProperty(kNoticeWordProperty, text);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // The text starts after the word and two spaces; its next lines start there too.
    const QFontMetrics metrics(bold);
    const int indent = metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QStringLiteral("  "));
    // A new indent lays the label out again, so an equal one is skipped. The repaint is still
    // needed, as another word may have the same width.
    if (indent != this->indent()) setIndent(indent);
    update();
  }
  quillo::Level level_;
};

/// The label of a copy button at rest: with its mnemonic, unless the button is one of a kind
/// that repeats in the view.
QString copyLabel(const QAbstractButton* button) {
  const QString label = qtr(QStringLiteral("Co&pier"));
  // Read at each call, so a button marked by markRepeated() after its creation still gets the bare
  // label when the timer restores it.
  return button->property(kRepeatedProperty).toBool() ? withoutMnemonic(label) : label;
}

// Keeps the pointing hand for the enabled state, so that a disabled button does not look
// clickable.
class CopyButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPushButton::changeEvent(e);
  }
};

// One writer for all copy buttons, returned by reference so that setClipboardWriter() can replace
// it. While it is empty, the system clipboard is used.
ClipboardWriter& clipboardWriter() {
  static ClipboardWriter writer;
  return writer;
}

// setText() reports no failure, so the text is read back: the copy counts as done only if the
// clipboard now holds exactly this text.
bool writeSystemClipboard(const QString& text) {
  QClipboard* cb = QGuiApplication::clipboard();
  if (!cb) return false;
  cb->setText(text, QClipboard::Clipboard);
  return cb->text(QClipboard::Clipboard) == text;
}

std::function<void(const QString&)>& saveHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

/// Selects the text `element` shows so that the user can copy it by hand.
void selectContent(QWidget* element) {
  if (!element) return;
  if (auto* line = qobject_cast<QLineEdit*>(element)) {
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(element)) {
    plain->setFocus(Qt::OtherFocusReason);
    plain->selectAll();
  } else if (auto* rich = qobject_cast<QTextEdit*>(element)) {
    rich->setFocus(Qt::OtherFocusReason);
    rich->selectAll();
  } else if (auto* label = qobject_cast<QLabel*>(element)) {
    // A label accepts a selection only with these flags; they are added to the ones it has, so
    // that links or other interactions keep working.
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse |
                                   Qt::TextSelectableByKeyboard);
    label->setFocus(Qt::OtherFocusReason);
    label->setSelection(0, static_cast<int>(label->text().size()));
  } else {
    // A block: select its first text-showing widget.
    for (QWidget* w : element->findChildren<QWidget*>()) {
      // Each type sought here is handled above, so the recursion goes one level deep and stops at
      // the first match.
      if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        selectContent(w);
        return;
      }
    }
  }
}

// The type of `element` decides. Labels, buttons and plain text editors take the children as one
// string after their present text, a Details sorts them into title and body, and a grid or box
// layout receives widgets. An element with no such layout, a line edit for instance, ignores them.
void appendTo(QWidget* element, Tag tag, const std::vector<const Child*>& kids) {
  if (kids.empty()) return;
  // Elements that hold text only.
  if (auto* label = qobject_cast<QLabel*>(element)) {
    QString text = label->text();
    for (const Child* c : kids) text += childText(tag, *c);
    label->setText(text);
    return;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(element)) {
    QString text = button->text();
    for (const Child* c : kids) text += childText(tag, *c);
    button->setText(text);
    return;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(element)) {
    QString text = plain->toPlainText();
    for (const Child* c : kids) text += childText(tag, *c);
    plain->setPlainText(text);
    return;
  }
  if (auto* details = dynamic_cast<Details*>(element)) {
    for (const Child* c : kids) {
      // A summary becomes the title wherever it stands among the children; the rest goes to the
      // body in order.
      if (c->kind() == Child::Kind::widget && tagOf(c->widget()) == Tag::summary) {
        details->setSummary(c->widget());
      } else if (c->kind() == Child::Kind::widget) {
        details->addBodyWidget(c->widget());
      } else {
        details->addBodyWidget(makeLabel(Tag::p, childText(tag, *c)));
      }
    }
    return;
  }
  QLayout* layout = element->layout();
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    // The next free row, kept on the widget so that a later append() continues below. A dt does
    // not advance it, which lets its dd join the same row: dt, dd, dt, dd go to rows 0, 0, 1, 1
    // and 2 is stored.
    int row = element->property("rows").toInt();
    for (const Child* c : kids) {
      QWidget* w = c->kind() == Child::Kind::widget ? c->widget() : makeLabel(Tag::dd, childText(tag, *c));
      const Tag t = tagOf(w);
      if (t == Tag::dt) {
        grid->addWidget(w, row, 0, Qt::AlignTop);
      } else if (t == Tag::dd) {
        grid->addWidget(w, row, 1, Qt::AlignTop);
        ++row;
      } else {
        grid->addWidget(w, row++, 0, 1, 2);
      }
    }
    element->setProperty("rows", row);
    return;
  }
  auto* box = qobject_cast<QBoxLayout*>(layout);
  if (!box) return;
  const bool inlineRow = box->direction() == QBoxLayout::LeftToRight;
  for (const Child* c : kids) {
    if (c->kind() == Child::Kind::widget) {
      box->addWidget(c->widget());
    } else {
      // Loose text needs a label of its own here: a span on one line within a row, a wrapping
      // paragraph within a column.
      QLabel* run = makeLabel(inlineRow ? Tag::span : Tag::p, childText(tag, *c));
      run->setProperty(kTagProperty, QLatin1String(inlineRow ? "span" : "p"));
      if (inlineRow) run->setWordWrap(false);
      box->addWidget(run);
    }
  }
}

}  // namespace

// The French text itself is the key of the translation. The result is fixed at the call, so a
// widget that shows it does not follow a later change of language by itself.
QString qtr(const QString& french) { return QString::fromStdString(quillo::tr(french.toStdString())); }

// The tag and the box layout let append() add children later, in `direction`. WA_StyledBackground
// makes a plain widget paint the background its style sheet gives.
QWidget* box(const char* tag, const QString& cls, QBoxLayout::Direction direction, int spacing, QMargins margins) {
  auto* w = new QWidget;
  w->setProperty("tag", QLatin1String(tag));
  if (!cls.isEmpty()) w->setProperty("class", cls);
  w->setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QBoxLayout(direction, w);
  layout->setContentsMargins(margins);
  layout->setSpacing(spacing);
  return w;
}

// Shows the text as passed, without qtr(), so the caller translates what needs it.
QLabel* plainLabel(const char* tag, const QString& text, bool wrap) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setProperty("tag", QLatin1String(tag));
  label->setWordWrap(wrap);
  label->setText(text);
  return label;
}

// Carries no tag, so tagOf() takes it for a div and append() stacks children in its column.
QWidget* place(const char* id) {
  auto* frame = new QWidget;
  frame->setObjectName(QLatin1String(id));
  frame->setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  return frame;
}

// childText() consults this before translating: a string in one of these tags is shown even if a
// translation for it exists.
bool keepsStringsAsWritten(Tag tag) { return tag == Tag::code || tag == Tag::dt || tag == Tag::h3; }

// Replaces the whole class list. Qt does not apply style sheet rules again when a dynamic property
// changes, so the style is removed and set once more.
void setClasses(QWidget* w, const QString& classes) {
  w->setProperty("class", classes);
  w->style()->unpolish(w);
  w->style()->polish(w);
}

bool hasClass(const QWidget* w, const QString& cls) {
  // Compares whole words: "notice danger" has the class "notice" but not the class "not".
  return w->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(cls);
}

// Creates the widget, sets the common properties, then appends the children. The result has no
// parent: it belongs to the caller until a layout or a parent takes it.
QWidget* h(Tag tag, const Props& props, const Children& children) {
  const auto kids = flatten(children);
  QWidget* w = nullptr;
  switch (tag) {
    case Tag::br:
      w = new QWidget;
      break;
    case Tag::button: {
      auto* b = new QPushButton;
      // In a dialog, an auto-default button would otherwise answer the Enter key pressed in
      // another field.
      b->setAutoDefault(false);
      b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
      b->setCursor(Qt::PointingHandCursor);
      if (props.onClick) QObject::connect(b, &QPushButton::clicked, b, [f = props.onClick] { f(); });
      w = b;
      break;
    }
    case Tag::checkbox: {
      auto* c = new QCheckBox;
      c->setChecked(props.checked);
      // `clicked` is not sent by setChecked(), so code that sets the box does not run the handler.
      if (props.onClick) QObject::connect(c, &QCheckBox::clicked, c, [f = props.onClick] { f(); });
      w = c;
      break;
    }
    case Tag::input: {
      auto* e = new QLineEdit;
      // Set before the connection below, so the initial value does not call onInput.
      e->setText(props.value);
      e->setAcceptDrops(false);  // drops are the window's (they are explained)
      if (props.onInput)
        QObject::connect(e, &QLineEdit::textChanged, e, [f = props.onInput](const QString& s) { f(s); });
      w = e;
      break;
    }
    case Tag::textarea: {
      auto* e = new QPlainTextEdit;
      e->setPlainText(props.value);
      e->setAcceptDrops(false);  // drops are the window's (they are explained)
      // Tab moves to the next field instead of being typed into the text, so the keyboard can
      // leave the editor.
      e->setTabChangesFocus(true);
      e->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
      if (props.rows > 0) setVisibleRows(e, props.rows);
      if (props.onInput)
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, f = props.onInput] { f(e->toPlainText()); });
      w = e;
      break;
    }
    case Tag::pre: {
      auto* e = new QPlainTextEdit;
      e->setReadOnly(true);
      e->setLineWrapMode(QPlainTextEdit::NoWrap);
      e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      w = e;
      break;
    }
    case Tag::select: {
      auto* s = new QComboBox;
      // Only the label is translated; the value travels as item data and stays the same in each
      // language.
      for (const auto& [value, label] : props.options) s->addItem(qtr(label), value);
      w = s;
      break;
    }
    case Tag::details: {
      auto* d = new Details;
      // No title exists yet at this point; setSummary() copies the open state to it when
      // appendTo() brings one.
      d->setOpen(props.open);
      w = d;
      break;
    }
    case Tag::summary: {
      // Has no activation of its own: Details::setSummary() adds the toggling through `extra`.
      // Outside a Details, a click runs only onClick.
      auto* line = new SummaryLine(nullptr);
      line->setAttribute(Qt::WA_StyledBackground);
      line->extra = props.onClick;
      auto* row = new QHBoxLayout(line);
      row->setContentsMargins(0, 0, 0, 0);
      row->setSpacing(6);
      w = line;
      break;
    }
    case Tag::dl: {
      auto* f = new QWidget;
      auto* grid = new QGridLayout(f);
      grid->setContentsMargins(0, 0, 0, 0);
      grid->setColumnStretch(1, 1);
      // The row counter that appendTo() advances and clear() sets back to 0.
      f->setProperty("rows", 0);
      w = f;
      break;
    }
    default:
      // A br does not prevent the single label, since it turns into a line break. Any other widget
      // does, and the texts around it then become separate labels in a row.
      if (isTextKind(tag) && onlyText(kids)) {
        w = makeLabel(tag, {});
      } else {
        auto* f = new QWidget;
        const bool inlineRow = isTextKind(tag) || tag == Tag::span;
        auto* box = new QBoxLayout(inlineRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, f);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(inlineRow ? 4 : 8);
        w = f;
      }
  }
  w->setProperty(kTagProperty, QLatin1String(tagName(tag)));
  if (w->metaObject() == &QWidget::staticMetaObject) w->setAttribute(Qt::WA_StyledBackground);
  if (!props.id.isEmpty()) w->setObjectName(props.id);
  if (!props.cls.isEmpty()) w->setProperty("class", props.cls);
  if (!props.accessibleName.isEmpty()) w->setAccessibleName(props.accessibleName);
  if (!props.placeholder.isEmpty()) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setPlaceholderText(qtr(props.placeholder));
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlaceholderText(qtr(props.placeholder));
  }
  // Visibility is only taken away here: showing a widget that has no parent yet would open it as a
  // window.
  if (props.hidden) w->setVisible(false);
  appendTo(w, tag, kids);
  // SummaryLine declares no Q_OBJECT, so qobject_cast cannot find it. The stretch must follow the
  // children to keep them together at the start of the line.
  if (auto* sum = dynamic_cast<SummaryLine*>(w)) {
    if (auto* box = qobject_cast<QBoxLayout*>(sum->layout())) box->addStretch(1);
  }
  return w;
}

// The tag read back from the element decides on translation, so text added to a code element stays
// as written.
void append(QWidget* element, const Children& children) { appendTo(element, tagOf(element), flatten(children)); }

void clear(QWidget* element) {
  // Only the body is emptied; the title and the open state remain.
  if (auto* details = dynamic_cast<Details*>(element)) element = details->body();
  if (auto* label = qobject_cast<QLabel*>(element)) {
    label->clear();
    return;
  }
  if (QLayout* layout = element->layout()) {
    // takeAt() hands over the layout item, which does not own its widget, so both are deleted. A
    // stretch has no widget.
    while (QLayoutItem* item = layout->takeAt(0)) {
      if (QWidget* w = item->widget()) delete w;
      delete item;
    }
  }
  element->setProperty("rows", 0);
}

// The text comes ready in the notice and is not passed through qtr(); NoticeLabel adds the level's
// word, and the level's name becomes a style class.
QWidget* notice(const Notice& n) {
  // A warning quotes the line (a path, a name): its control characters are shown, not obeyed.
  QLabel* label = new NoticeLabel(n.level);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(QString::fromStdString(quillo::text::visible(n.text.str(), true)));
  label->setProperty(kTagProperty, QLatin1String("div"));
  label->setProperty("class",
                     QStringLiteral("notice ") + QString::fromStdString(std::string(quillo::levelName(n.level))));
  return label;
}

// ---------------------------------------------------------------------------------------------

Details::Details(QWidget* parent) : QWidget(parent) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  body_ = new QWidget;
  body_->setAttribute(Qt::WA_StyledBackground);
  body_->setObjectName(QString());
  body_->setProperty("class", QStringLiteral("details-body"));
  auto* inner = new QVBoxLayout(body_);
  inner->setContentsMargins(0, 8, 0, 16);
  inner->setSpacing(8);
  box->addWidget(body_);
  // Comes after addWidget(), which gives the body its parent; shown before that, it would be a
  // window of its own.
  body_->setVisible(open_);
}

void Details::setSummary(QWidget* summary) {
  // A second title replaces the first.
  delete summary_;
  summary_ = summary;
  summary_->setProperty("open", open_);
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, summary_);
  // Screen readers read a widget's children in their order: the title before the body it was
  // made after.
  summary_->stackUnder(body_);
  if (auto* line = dynamic_cast<SummaryLine*>(summary)) {
    auto previous = line->extra;
    // The earlier handler runs after the toggle and so finds the new state. `this` stays valid
    // because the layout made the line a child of this widget, destroyed with it.
    line->extra = [this, previous] {
      setOpen(!open_);
      if (previous) previous();
    };
  }
}

void Details::addBodyWidget(QWidget* w) { body_->layout()->addWidget(w); }

// An unchanged state returns at once, so toggled() is sent only for real changes, and after body,
// title and style are up to date.
void Details::setOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  body_->setVisible(open_);
  setProperty("open", open_);
  style()->unpolish(this);
  style()->polish(this);
  if (summary_) {
    summary_->setProperty("open", open_);
    summary_->style()->unpolish(summary_);
    summary_->style()->polish(summary_);
    announceExpanded(summary_);
  }
  emit toggled(open_);
}

// A checkbox is clicked rather than set, so its onClick handler runs as well; another kind of
// field just takes the focus.
void FieldLabel::mousePressEvent(QMouseEvent* event) {
  if (QWidget* field = buddy()) {
    if (auto* box = qobject_cast<QCheckBox*>(field))
      box->click();
    else
      field->setFocus(Qt::MouseFocusReason);
  }
  QLabel::mousePressEvent(event);
}

// Changing the text alone would not last: a copy button builds its label anew after each click,
// and copyLabel() then looks at this property.
void markRepeated(QAbstractButton* button) {
  button->setProperty(kRepeatedProperty, true);
  button->setText(withoutMnemonic(button->text()));
}

namespace {

/// The letter after the mnemonic mark of a label, lower-cased; a null character without one.
QChar mnemonicOf(const QString& text) {
  // A doubled mark is a literal '&' and is skipped as a pair: "Co&pier" gives p, "A&&B" gives
  // none. The bound leaves out a mark at the very end, which has no letter after it.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// A label's mark works as a shortcut only with a buddy to receive it, so other labels do not take
// up a letter.
QString labelOf(const QWidget* w) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) return label->text();
  return {};
}

// findChildren() leaves out the root itself, so it is examined first. A null root adds nothing.
void collectMnemonics(const QWidget* root, QSet<QChar>& used) {
  if (!root) return;
  const QChar own = mnemonicOf(labelOf(root));
  if (!own.isNull()) used.insert(own);
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    const QChar c = mnemonicOf(labelOf(w));
    if (!c.isNull()) used.insert(c);
  }
}

}  // namespace

// Letters in use are gathered from both arguments before one is given out, and each new one is
// noted at once, so two labels never receive the same letter. A label that has a mnemonic keeps
// it. `fields` must not be null; entries of `others` may be.
void addMnemonics(QWidget* fields, const QList<QWidget*>& others) {
  QSet<QChar> used;
  collectMnemonics(fields, used);
  for (const QWidget* other : others) collectMnemonics(other, used);
  for (QLabel* label : fields->findChildren<QLabel*>()) {
    if (!label->buddy() || label->textFormat() == Qt::RichText) continue;
    const QString text = label->text();
    if (!mnemonicOf(text).isNull()) continue;
    // A letter that starts a word, else any letter; none when all of them are taken.
    qsizetype at = -1;
    // With n taken, "Nom du fichier" passes over N and stops at the next word start, giving "Nom
    // &du fichier". Only ASCII letters and digits qualify, so "Été" finds nothing in the first
    // pass and becomes "É&té" in the second if t is free.
    for (int pass = 0; pass < 2 && at < 0; ++pass)
      for (qsizetype i = 0; i < text.size() && at < 0; ++i) {
        const QChar c = text[i];
        const bool starts = i == 0 || !text[i - 1].isLetterOrNumber();
        if (c.isLetterOrNumber() && c.unicode() < 0x80 && (pass == 1 || starts) && !used.contains(c.toLower())) at = i;
      }
    if (at < 0) continue;
    used.insert(text[at].toLower());
    QString marked = text;
    marked.replace(QLatin1String("&"), QLatin1String("&&"));
    // Each '&' before the letter was doubled.
    marked.insert(at + text.left(at).count(QLatin1Char('&')), QLatin1Char('&'));
    label->setText(marked);
  }
}

// An empty writer brings back the system clipboard.
void setClipboardWriter(ClipboardWriter writer) { clipboardWriter() = std::move(writer); }

// `getText` is called at each click, so the copy holds the text of that moment. `element` is
// selected when copying fails; it may be null or be deleted before the button, as only a QPointer
// to it is kept.
QPushButton* copyButton(std::function<QString()> getText, QWidget* element) {
  auto* button = new CopyButton;
  button->setProperty(kTagProperty, QLatin1String("button"));
  button->setProperty("class", QStringLiteral("copy"));
  button->setAutoDefault(false);
  button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  button->setCursor(Qt::PointingHandCursor);
  button->setText(qtr(QStringLiteral("Co&pier")));
  QPointer<QWidget> target = element;
  QObject::connect(button, &QPushButton::clicked, button, [button, getText = std::move(getText), target] {
    const QString text = getText ? getText() : QString();
    const ClipboardWriter& writer = clipboardWriter();
    const bool copied = writer ? writer(text) : writeSystemClipboard(text);
    if (copied) {
      button->setText(qtr(QStringLiteral("Copié")));
    } else {
      // With the text selected, the keys named on the button let the user finish the copy by hand.
      selectContent(target.data());
      button->setText(QStringLiteral("Ctrl+C"));
    }
    // Every click has its own timer; an earlier one is never cancelled.
    QTimer::singleShot(kCopyLabelMs, button, [button] { button->setText(copyLabel(button)); });
  });
  return button;
}

// Reaches buttons that exist already, since they look the handler up when clicked.
void setSaveHandler(std::function<void(const QString&)> handler) { saveHandler() = std::move(handler); }

QPushButton* saveButton(std::function<QString()> getText) {
  auto* button = new QPushButton;
  button->setProperty(kTagProperty, QLatin1String("button"));
  button->setProperty("class", QStringLiteral("save"));
  button->setAutoDefault(false);
  button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  button->setCursor(Qt::PointingHandCursor);
  button->setText(qtr(QStringLiteral("Enregi&strer")));
  // Without a handler a click does nothing, and `getText` is not even called.
  QObject::connect(button, &QPushButton::clicked, button, [getText = std::move(getText)] {
    if (saveHandler()) saveHandler()(getText ? getText() : QString());
  });
  return button;
}

}  // namespace quillo::app
