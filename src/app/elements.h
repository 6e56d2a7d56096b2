#pragma once
// The element builder every view makes its widgets with, and the shared widgets (notice, copy
// button, save button). Every text is set as plain text; strings are translated on the way in,
// except inside code, dt and h3 elements and except what comes through raw().
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo::app {

/// The translation of a French text (plain lookup), as a QString.
QString qtr(const QString& french);

/// A UTF-8 text of the engine as a QString.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

/// An empty block with a box layout, that paints the style sheet's background and border: the
/// element property `tag`, the style class `cls` (none when empty).
QWidget* box(const char* tag, const QString& cls, QBoxLayout::Direction direction, int spacing, QMargins margins = {});

/// An empty block named `id` with a top-to-bottom layout, no margins and 8 px between its
/// children, that paints the style sheet's background: a part of the window or of a view.
QWidget* place(const char* id);

/// A label of element kind `tag` showing `text` as plain text, wrapped or on one line.
QLabel* plainLabel(const char* tag, const QString& text, bool wrap = true);

/// The kinds of element the views build; each maps to a widget of the same role.
enum class Tag {
  div,
  p,
  span,
  br,  // blocks and inline runs
  h1,
  h2,
  h3,  // form title, section heading, name of an explained command
  code,
  pre,  // monospaced text, preformatted scrollable block
  dl,
  dt,
  dd,  // two-column list: raw text, explanation
  ul,
  li,  // list of choices
  details,
  summary,  // collapsible section and its title line
  button,
  label,  // push button, caption bound to a field
  input,
  checkbox,  // single-line field, checkbox
  textarea,
  select,  // multi-line field, drop-down list
};

/// A text that is never translated (user text, command lines).
struct Raw {
  QString text;
};
inline Raw raw(QString text) { return Raw{std::move(text)}; }

/// One child of an element: a string (translated unless the element keeps strings as written), a
/// raw text, a widget, nothing (skipped), or a list that is flattened one level.
class Child {
 public:
  enum class Kind { none, text, raw, widget, list };
  Child() = default;
  Child(std::nullptr_t) {}
  Child(const char* s) : kind_(Kind::text), text_(QString::fromUtf8(s)) {}
  Child(const QString& s) : kind_(Kind::text), text_(s) {}
  Child(const std::string& s) : kind_(Kind::text), text_(QString::fromStdString(s)) {}
  Child(Raw r) : kind_(Kind::raw), text_(std::move(r.text)) {}
  Child(QWidget* w) : kind_(w ? Kind::widget : Kind::none), widget_(w) {}
  Child(std::vector<Child> list) : kind_(Kind::list), list_(std::move(list)) {}

  Kind kind() const { return kind_; }
  const QString& text() const { return text_; }
  QWidget* widget() const { return widget_; }
  const std::vector<Child>& list() const { return list_; }

 private:
  Kind kind_ = Kind::none;
  QString text_;
  QWidget* widget_ = nullptr;
  std::vector<Child> list_;
};
using Children = std::vector<Child>;

/// What h() applies to the element it makes. Empty members are left alone.
struct Props {
  QString id{};              ///< objectName
  QString cls{};             ///< style classes, space-separated (dynamic property "class")
  QString placeholder{};     ///< translated when not empty
  QString accessibleName{};  ///< set as given
  QString value{};           ///< initial text of a field
  int rows = 0;              ///< visible rows of a textarea
  bool checked = false;      ///< ticked state of a checkbox
  bool open = false;         ///< open state of a details section
  bool hidden = false;
  QList<std::pair<QString, QString>> options{};   ///< select: value, label (label translated)
  std::function<void()> onClick{};                ///< buttons, checkboxes, summaries
  std::function<void(const QString&)> onInput{};  ///< text fields: every change of the text
};

/// Makes an element of kind `tag`, applies `props`, appends `children`, returns it (unparented
/// until it is appended somewhere).
QWidget* h(Tag tag, const Props& props = {}, const Children& children = {});

/// Appends children to an element made by h() (same translation rule as h()).
void append(QWidget* element, const Children& children);

/// Removes and deletes everything an element made by h() holds.
void clear(QWidget* element);

/// True when the element kind shows its strings untranslated.
bool keepsStringsAsWritten(Tag tag);

/// Sets the style classes of a widget and lets the style sheet see the change.
void setClasses(QWidget* w, const QString& classes);
bool hasClass(const QWidget* w, const QString& cls);

/// The notice element of a Notice: classes "notice" and the level, the translated text, and
/// before it the level in words ("⚠ Danger", "⚠ Attention") for a warning.
QWidget* notice(const Notice& n);

/// The property of a button that a view repeats for each of its items (each card's Modifier, each
/// step's Copier): such a button has no mnemonic, since its letter would be taken several times.
inline constexpr const char* kRepeatedProperty = "repeated";
/// Marks `button` as repeated and takes the mnemonic out of its label.
void markRepeated(QAbstractButton* button);

/// Gives each caption of `fields` that is bound to a field (a label with a buddy) and has no
/// mnemonic yet one of its letters that no control of `fields` or of `others` uses, a letter
/// that starts a word first.
void addMnemonics(QWidget* fields, const QList<QWidget*>& others);

/// A collapsible section: the summary line opens and closes the body.
class Details : public QWidget {
  Q_OBJECT
 public:
  explicit Details(QWidget* parent = nullptr);
  void setSummary(QWidget* summary);
  void addBodyWidget(QWidget* w);
  QWidget* body() const { return body_; }
  bool isOpen() const { return open_; }
  void setOpen(bool open);
 signals:
  void toggled(bool open);

 private:
  QWidget* summary_ = nullptr;
  QWidget* body_ = nullptr;
  bool open_ = false;
};

/// A caption whose click acts on its field (focus, or a toggle for a checkbox).
class FieldLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

/// Writes plain text to the system clipboard; answers false when the clipboard refused it.
using ClipboardWriter = std::function<bool(const QString&)>;

/// Replaces the clipboard writer (tests force the fallback with one that refuses). An empty
/// function restores the system clipboard.
void setClipboardWriter(ClipboardWriter writer);

/// The button of class "copy": a click copies getText() or, when the clipboard refuses, selects
/// the text shown in `element`. The label reads "Copié" or "Ctrl+C" for 1500 ms per click.
QPushButton* copyButton(std::function<QString()> getText, QWidget* element);

/// How long the copy button's label stays changed after a click.
inline constexpr int kCopyLabelMs = 1500;

/// The button of class "save": a click hands getText() to the save handler (the Favoris view
/// opens a new favourite with that command).
QPushButton* saveButton(std::function<QString()> getText);

/// Who receives the command of a save button (the window installs it).
void setSaveHandler(std::function<void(const QString&)> handler);

}  // namespace quillo::app
