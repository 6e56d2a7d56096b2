#include "app/build_view.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/accessibility.h"
#include "app/elements.h"
#include "app/focus_group.h"
#include "app/recipe_view.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/style.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::app {
namespace {

/// The em of the layouts below: the size of the body text, as the style sheet has it.
int em() { return currentMetrics().body; }
/// A window narrower than this shows a narrower name column in the command list.
constexpr int kNarrowWindow = 420;
int nameColumn(bool narrow) { return narrow ? em() * 15 / 2 : em() * 17 / 2; }

/// The looks of this view, in the named colours of the current appearance.
QString viewSheet() {
  return coloured(QStringLiteral(R"(
QAbstractButton[class~="command"] { background: transparent; border: none; border-bottom: 1px solid @line; }
QAbstractButton[class~="command"]:hover { background: @panel; }
QAbstractButton[class~="command"]:focus { border: 2px solid @accent; border-radius: 4px; }
QAbstractButton[class~="command"] QLabel[tag="code"] { font-weight: 600; }
QWidget[class~="option"] { border-bottom: 1px solid @line; }
QWidget[class~="option"] QLabel[tag="code"] { color: @accent; }
QCheckBox[class~="option-box"]::indicator:checked { background: @accent; border-color: @accent; }
QWidget[class~="output"] { background: @bg; }
QPlainTextEdit#output {
  background: @panel; color: @text; border: 1px solid @accent; border-radius: 6px; padding: 9px 10px;
}
QPushButton[class~="copy"] { padding-left: 16px; padding-right: 16px; }
)"));
}

/// A `div` of class `hint` holding one text.
QLabel* hintBlock(const QString& text) {
  QLabel* label = plainLabel("div", text, true);
  label->setProperty("class", QStringLiteral("hint"));
  return label;
}

/// The commands of one category as the rows of a list: the name (code) and the summary beside it.
class CommandsModel : public QAbstractListModel {
 public:
  struct Row {
    const CommandRecord* record;
    QString name, summary;
  };
  CommandsModel(std::vector<Row> rows, QObject* parent) : QAbstractListModel(parent), rows_(std::move(rows)) {}

  /// The texts of a record's row in the current language: command names are code, shown as
  /// written; the crontab-line builder's name is a label.
  static Row rowOf(const CommandRecord* r) {
    return {r, r->format ? qtr(qs(r->name)) : qs(r->name), qtr(qs(r->summary))};
  }
  /// Says every row again in the current language.
  void retranslate() {
    for (Row& row : rows_) row = rowOf(row.record);
    if (!rows_.empty()) emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
  }

  const CommandRecord* at(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<std::size_t>(index.row())].record;
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole:
        return row.name;
      case Qt::AccessibleDescriptionRole:
      case DetailRole:
        return row.summary;
      case ClassRole:
        return QStringLiteral("command");
      default:
        return {};
    }
  }

 private:
  std::vector<Row> rows_;
};

/// A caption row of the form: a click anywhere on it acts on its field (ticks a box, or puts the
/// focus in the field).
class RowLabel : public QWidget {
 public:
  RowLabel() {
    setProperty("tag", QStringLiteral("label"));
    setAttribute(Qt::WA_StyledBackground);
  }
  QPointer<QWidget> field;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QWidget::mouseReleaseEvent(event);
    if (!field) return;
    if (auto* check = qobject_cast<QCheckBox*>(field.data()))
      check->click();
    else
      field->setFocus(Qt::MouseFocusReason);
  }
};

/// A value row keeps its field between 110 px and 36 % of its width.
class ValuedRow : public RowLabel {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    RowLabel::resizeEvent(event);
    if (field) field->setFixedWidth(std::max(110, width() * 36 / 100));
  }
};

/// The proposals of a field: each shows its value, " : " and its label, and inserts its value.
void offer(QLineEdit* field, const Choices& list, const QString& id) {
  if (list.empty()) return;
  auto* model = new QStandardItemModel(field);
  for (const auto& [value, label] : list) {
    auto* item = new QStandardItem(qs(value) + qtr(QStringLiteral(" : ")) + qtr(qs(label)));
    item->setData(qs(value), Qt::UserRole);
    model->appendRow(item);
  }
  auto* completer = new QCompleter(model, field);
  completer->setObjectName(id);
  completer->setCompletionRole(Qt::UserRole);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  field->setCompleter(completer);
}

QStringList lines(const FormValue* v) {
  QStringList out;
  if (!v) return out;
  if (const auto* s = std::get_if<std::string>(v)) out << qs(*s);
  if (const auto* list = std::get_if<std::vector<std::string>>(v))
    for (const auto& e : *list) out << qs(e);
  return out;
}

std::vector<std::string> splitLines(const QString& text) {
  std::vector<std::string> out;
  for (const QString& line : text.split(QLatin1Char('\n'))) out.push_back(line.toStdString());
  return out;
}

/// Sizes the output to its text at a width: one line per wrapped row, at most 8 em of text.
void setOutputHeight(QPlainTextEdit* code, int width) {
  code->ensurePolished();
  const QFontMetrics fm(code->font());
  const int margin = static_cast<int>(code->document()->documentMargin());
  const int inner = std::max(1, width - 2 * (10 + 1) - 2 * margin - 4);
  const QString text = code->toPlainText().isEmpty() ? QStringLiteral(" ") : code->toPlainText();
  const int textHeight = fm.boundingRect(QRect(0, 0, inner, 100000), Qt::TextWrapAnywhere, text).height();
  const int chrome = 2 * margin + 2 * (9 + 1) + 2;
  code->setFixedHeight(std::min(std::max(textHeight, fm.lineSpacing()), 8 * em()) + chrome);
}

/// The first field of a form that the user fills: a text field, a checkbox or a drop-down.
QWidget* firstField(QWidget* form) {
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(form)) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)) return w;
    if (auto* box = qobject_cast<QPlainTextEdit*>(w); box && !box->isReadOnly()) return w;
  }
  return nullptr;
}

}  // namespace

BuildView::BuildView(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      picker_(place("picker")),
      search_(new QLineEdit),
      list_(place("list")),
      form_(place("form")) {
  setObjectName(QStringLiteral("build"));
  setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  search_->setObjectName(QStringLiteral("search"));
  search_->setClearButtonEnabled(true);
  search_->setAcceptDrops(false);
  search_->setProperty("staysAcrossLanguages", true);
  picker_->layout()->addWidget(search_);
  picker_->layout()->addWidget(list_);
  column->addWidget(picker_);
  form_->hide();
  column->addWidget(form_);
  retranslateUi();

  setStyleSheet(viewSheet());
  list_->layout()->setSpacing(0);
  connect(search_, &QLineEdit::textChanged, this, [this] { renderList(); });
  form_->installEventFilter(this);
  // The list is one stop of the Tab key, entered from the search field with Down.
  group_ = new FocusGroup(list_);
  group_->setLead(search_);
  search_->installEventFilter(this);
  connect(group_, &FocusGroup::leftAtTop, this, [this] { search_->setFocus(Qt::OtherFocusReason); });
  connect(&session_, &Session::editRequested, this,
          [this](const EditChange& change, const QString& src) { openForm(*change.cmd, change, src); });
  // The focus stays where the text was edited (the text box).
  connect(&session_, &Session::explainedTextEdited, this, [this] {
    if (editing_) leaveForm();
  });
  recipes_ = quilloRecipes().recipes;
}

BuildView::~BuildView() {
  if (output_) delete output_.data();
}

Quillo& BuildView::engine() { return session_.engine(); }

void BuildView::retranslateUi() {
  search_->setPlaceholderText(qtr(QStringLiteral("Que voulez-vous faire ? (copier, chercher…)")));
  search_->setAccessibleName(qtr(QStringLiteral("Chercher une commande")));
}

void BuildView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

bool BuildView::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) placed();
  return QWidget::event(event);
}

void BuildView::placed() {
  // The page's column holds the view; the output block lives over the page's viewport.
  if (viewport_) viewport_->removeEventFilter(this);
  if (column_) column_->removeEventFilter(this);
  column_ = parentWidget();
  scroll_ = nullptr;
  viewport_ = nullptr;
  for (QWidget* w = parentWidget(); w && !scroll_; w = w->parentWidget()) scroll_ = qobject_cast<QScrollArea*>(w);
  if (scroll_) viewport_ = scroll_->viewport();
  if (viewport_) viewport_->installEventFilter(this);
  if (column_) column_->installEventFilter(this);
  narrow_ = window()->width() < kNarrowWindow;
}

void BuildView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  showList();
}

void BuildView::leaveLanguage(QVariantMap& place) {
  notePlace(place);
  QStringList open;
  for (const Details* d : list_->findChildren<Details*>())
    if (d->isOpen()) open << d->property("section").toString();
  place[QStringLiteral("build-open")] = open;
  // Nothing of the old language's records and recipes stays: the form and the list go at once.
  cmd_ = nullptr;
  recipe_ = -1;
  controls_.clear();
  values_ = {};
  built_ = {};
  editing_ = false;
  change_.reset();
  editSource_.clear();
  if (output_) delete output_.data();
  clear(form_);
  form_->setMinimumHeight(0);
  form_->hide();
  picker_->show();
  // The whole list (no search) shows the same commands in every language: it stays, and its
  // texts change in place once the language has changed. The answers to a search are looked for
  // again in the new language.
  keepList_ = !listStale_ && search_->text().trimmed().isEmpty() && !listSections_.empty();
  if (!keepList_) {
    clear(list_);
    listSections_.clear();
  }
}

void BuildView::returnToPlace(const QVariantMap& place) {
  recipes_ = quilloRecipes().recipes;
  returnTo(place);
  // A list kept is said in the new language now, or when it is shown next.
  if (std::exchange(keepList_, false)) {
    if (picker_->isVisible())
      retranslateList();
    else
      listUntranslated_ = true;
    return;
  }
  clear(list_);
  listSections_.clear();
  // A list out of sight is drawn again when it is shown next, with the same sections open.
  if (picker_->isVisible()) {
    renderList();
  } else {
    listStale_ = true;
    openSections_ = place.value(QStringLiteral("build-open")).toStringList();
  }
}

// ---- the list ---------------------------------------------------------------------------------

void BuildView::showList() {
  if (!picker_ || !picker_->isVisible()) return;
  if (listUntranslated_) retranslateList();
  if (!listStale_) return;
  renderList();
  if (!list_) return;
  for (Details* d : list_->findChildren<Details*>())
    if (openSections_.contains(d->property("section").toString())) d->setOpen(true);
  openSections_.clear();
}

void BuildView::renderList() {
  if (!list_ || !search_) return;
  listStale_ = false;
  const std::string query = search_->text().trimmed().toStdString();
  clear(list_);
  listSections_.clear();
  listUntranslated_ = false;
  listEngine_ = session_.generation();
  Children sections;
  QWidget* recipes = recipeSection(recipes_, search_->text(), [this](const Recipe& r) { openRecipe(r); });
  if (recipes) sections.push_back(recipes);
  // A typing error is supposed only when neither a recipe nor a command answers the words.
  const auto found = session_.engine().search(query, !recipes);
  // With a query, the category of the best answer comes first, each in the order of its best.
  std::vector<Category> categories = session_.engine().data().categories;
  if (!query.empty()) {
    std::vector<Category> ordered;
    for (const CommandRecord* r : found)
      if (std::find(ordered.begin(), ordered.end(), r->category) == ordered.end()) ordered.push_back(r->category);
    categories = std::move(ordered);
  }
  for (const Category category : categories) {
    const std::string title(categoryTitle(category));
    std::vector<const CommandRecord*> inCategory;
    for (const CommandRecord* r : found)
      if (r->category == category) inCategory.push_back(r);
    if (inCategory.empty()) continue;
    auto* section =
        h(Tag::details, {.open = !query.empty()},
          {h(Tag::summary, {},
             {title, h(Tag::span, {.cls = QStringLiteral("hint")}, {raw(QString::number(inCategory.size()))})})});
    auto* details = static_cast<Details*>(section);
    connect(details, &Details::toggled, group_, &FocusGroup::refresh);
    details->setProperty("section", qs(title));
    details->body()->layout()->setSpacing(0);
    // One list view per category, its rows painted: no widget per command.
    std::vector<CommandsModel::Row> rows;
    rows.reserve(inCategory.size());
    for (const CommandRecord* r : inCategory) rows.push_back(CommandsModel::rowOf(r));
    auto* list = new RowList(RowShape::columns, true);
    list->setObjectName(QStringLiteral("commands"));
    list->setAccessibleName(qtr(qs(title)));
    list->setNameWidth(nameColumn(narrow_));
    auto* model = new CommandsModel(std::move(rows), list);
    list->setModel(model);
    connect(list, &RowList::opened, this, [this, model](const QModelIndex& index) {
      if (const CommandRecord* r = model->at(index)) openForm(*r);
    });
    details->addBodyWidget(list);
    sections.push_back(section);
    // The title is said again in place at a language switch (retranslateList).
    QLabel* titleLabel = nullptr;
    for (QLabel* label : section->findChildren<QLabel*>())
      if (!titleLabel && label->text() == qtr(qs(title))) titleLabel = label;
    listSections_.push_back({titleLabel, list, qs(title)});
  }
  if (sections.empty())
    sections.push_back(h(Tag::p, {.cls = QStringLiteral("hint")},
                         {"Aucune commande trouvée. Essayez un autre verbe, par exemple « supprimer »."}));
  append(list_, sections);
  if (recipes) connect(static_cast<Details*>(recipes), &Details::toggled, group_, &FocusGroup::refresh);
  group_->refresh();
}

void BuildView::retranslateList() {
  listUntranslated_ = false;
  // The records of an engine that a language switch replaced are gone: the list is drawn again
  // from the new one, with the same sections open.
  if (listEngine_ != session_.generation()) {
    QStringList open;
    for (const Details* d : list_->findChildren<Details*>())
      if (d->isOpen()) open << d->property("section").toString();
    renderList();
    for (Details* d : list_->findChildren<Details*>())
      if (open.contains(d->property("section").toString())) d->setOpen(true);
    return;
  }
  for (const ListSection& section : listSections_) {
    if (section.title) section.title->setText(qtr(section.french));
    if (!section.rows) continue;
    section.rows->setAccessibleName(qtr(section.french));
    if (auto* model = dynamic_cast<CommandsModel*>(section.rows->model())) model->retranslate();
  }
  // The recipes are made again from the recipes of the new language, open as they were.
  auto* box = static_cast<QBoxLayout*>(list_->layout());
  auto* old = list_->findChild<Details*>(QLatin1String(kRecipesSection), Qt::FindDirectChildrenOnly);
  if (!old) return;
  const bool open = old->isOpen();
  QWidget* recipes = recipeSection(recipes_, QString(), [this](const Recipe& r) { openRecipe(r); });
  if (!recipes) return;
  if (open) static_cast<Details*>(recipes)->setOpen(true);
  delete box->replaceWidget(old, recipes);
  delete old;
  recipes->show();
}

// ---- the form ---------------------------------------------------------------------------------

QWidget* BuildView::argField(const ArgRecord& arg) {
  const QString id = QStringLiteral("arg-") + qs(arg.name);
  const FormValue* initial = values_.find(arg.name);
  const QStringList start = lines(initial);
  const bool manyLine = arg.many && (!arg.one || start.size() > 1);
  const std::string name = arg.name;
  QWidget* field = nullptr;
  if (manyLine) {
    field = h(Tag::textarea, {.id = id,
                              .cls = QStringLiteral("value"),
                              .placeholder = qs(arg.placeholder),
                              .value = start.join(QLatin1Char('\n')),
                              .rows = 2,
                              .onInput = [this, name](const QString& text) {
                                values_.set(name, splitLines(text));
                                update();
                              }});
  } else {
    field = h(Tag::input, {.id = id,
                           .cls = QStringLiteral("value"),
                           .placeholder = qs(arg.placeholder),
                           .value = start.join(QLatin1Char('\n')),
                           .onInput = [this, name](const QString& text) {
                             values_.set(name, text.toStdString());
                             update();
                           }});
    offer(static_cast<QLineEdit*>(field), arg.suggestions, id + QStringLiteral("-list"));
  }
  field->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);

  QString hint;
  if (!arg.required) hint += qtr(QStringLiteral(" · ")) + qtr(QStringLiteral("facultatif"));
  if (manyLine) hint += qtr(QStringLiteral(" · ")) + qtr(QStringLiteral("un par ligne"));
  auto* caption = new RowLabel;
  caption->field = field;
  auto* row = new QHBoxLayout(caption);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  QLabel* text = plainLabel("span", qtr(qs(arg.label)), false);
  row->addWidget(text);
  if (!hint.isEmpty()) {
    // It wraps when the row is too narrow for it (a large text size), on one line otherwise.
    QLabel* marks = plainLabel("span", hint, true);
    marks->setProperty("class", QStringLiteral("hint"));
    row->addWidget(marks, 1, Qt::AlignBaseline);
  } else {
    row->addStretch(1);
  }
  field->setAccessibleName(text->text());
  text->setBuddy(field);

  QWidget* wrap = box("div", QStringLiteral("field"), QBoxLayout::TopToBottom, 4, {0, 0, 0, 12});
  wrap->layout()->addWidget(caption);
  wrap->layout()->addWidget(field);
  return wrap;
}

QWidget* BuildView::sudoRow() {
  auto* check = static_cast<QCheckBox*>(h(Tag::checkbox, {.id = QStringLiteral("sudo"), .checked = values_.sudo}));
  check->setProperty("class", QStringLiteral("option-box"));
  connect(check, &QCheckBox::toggled, this, [this](bool on) {
    values_.sudo = on;
    update();
  });
  auto* row = new RowLabel;
  row->setProperty("class", QStringLiteral("option"));
  row->field = check;
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 6, 0, 6);
  grid->setHorizontalSpacing(8);
  grid->setColumnMinimumWidth(0, 20);
  grid->addWidget(check, 0, 0, Qt::AlignTop);
  QWidget* text = box("span", {}, QBoxLayout::LeftToRight, 6);
  text->layout()->addWidget(plainLabel("code", QStringLiteral("sudo"), false));
  QLabel* desc = plainLabel("span", qtr(QStringLiteral("Lance avec les droits d'administrateur")), true);
  static_cast<QBoxLayout*>(text->layout())->addWidget(desc, 1);
  for (QWidget* w : {static_cast<QWidget*>(text)}) w->setAttribute(Qt::WA_TransparentForMouseEvents);
  grid->addWidget(text, 0, 1);
  grid->setColumnStretch(1, 1);
  check->setAccessibleName(QStringLiteral("sudo"));
  return row;
}

QWidget* BuildView::optionRow(const OptionRecord& opt) {
  const std::string key = opt.key();
  const QString flag = cmd_->format ? qtr(qs(key)) : qs(key);
  const FormValue* initial = values_.find(key);
  const bool checkboxRow = !opt.value || values_.isTrue(key);
  const bool many =
      opt.value && (opt.value->many || (initial && std::holds_alternative<std::vector<std::string>>(*initial)));
  const QString id = QStringLiteral("opt") + qs(key);

  QWidget* text = box("span", {}, QBoxLayout::LeftToRight, 6);
  auto* textRow = static_cast<QBoxLayout*>(text->layout());
  QLabel* code = plainLabel("code", flag, false);
  textRow->addWidget(code, 0, Qt::AlignTop);
  QString desc = qtr(qs(opt.desc));
  QLabel* descLabel = plainLabel("span", desc, true);
  textRow->addWidget(descLabel, 1);
  if (!checkboxRow && many) {
    QLabel* marks = plainLabel("span", qtr(QStringLiteral(" · ")) + qtr(QStringLiteral("un par ligne")), false);
    marks->setProperty("class", QStringLiteral("hint"));
    textRow->addWidget(marks, 0, Qt::AlignBaseline);
  }
  text->setAttribute(Qt::WA_TransparentForMouseEvents);

  if (checkboxRow) {
    auto* check = static_cast<QCheckBox*>(h(Tag::checkbox, {.id = id, .checked = values_.filled(key)}));
    check->setProperty("class", QStringLiteral("option-box"));
    check->setAccessibleName(flag + QLatin1Char(' ') + desc);
    connect(check, &QCheckBox::toggled, this, [this, &opt](bool on) { setOption(opt, on); });
    controls_[key] = check;
    auto* row = new RowLabel;
    row->setProperty("class", QStringLiteral("option"));
    row->field = check;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 6, 0, 6);
    grid->setHorizontalSpacing(8);
    grid->setColumnMinimumWidth(0, 20);
    grid->addWidget(check, 0, 0, Qt::AlignTop);
    grid->addWidget(text, 0, 1);
    grid->setColumnStretch(1, 1);
    return row;
  }

  const QStringList start = lines(initial);
  const ValueSpec& valueSpec = *opt.value;
  QWidget* field = nullptr;
  if (!valueSpec.choices.empty()) {
    QList<std::pair<QString, QString>> entries{{QString(), QStringLiteral("—")}};
    for (const auto& [value, label] : valueSpec.choices) entries.push_back({qs(value), qs(label)});
    auto* select = static_cast<QComboBox*>(h(Tag::select, {.id = id, .options = entries}));
    const QString value = start.join(QLatin1Char('\n'));
    if (!value.isEmpty()) {
      if (select->findData(value) < 0) select->addItem(value, value);
      select->setCurrentIndex(select->findData(value));
    }
    connect(select, &QComboBox::currentIndexChanged, this,
            [this, &opt, select] { setOption(opt, select->currentData().toString().toStdString()); });
    field = select;
  } else if (many) {
    auto* area = h(Tag::textarea, {.id = id,
                                   .cls = QStringLiteral("value"),
                                   .placeholder = qs(valueSpec.placeholder),
                                   .value = start.join(QLatin1Char('\n')),
                                   .rows = 2});
    auto* edit = static_cast<QPlainTextEdit*>(area);
    connect(edit, &QPlainTextEdit::textChanged, this, [this, &opt, edit] {
      const QString t = edit->toPlainText();
      if (t.trimmed().isEmpty())
        setOption(opt, t.toStdString());
      else
        setOption(opt, splitLines(t));
    });
    field = area;
  } else {
    auto* line = static_cast<QLineEdit*>(h(Tag::input, {.id = id,
                                                        .cls = QStringLiteral("value"),
                                                        .placeholder = qs(valueSpec.placeholder),
                                                        .value = start.join(QLatin1Char('\n'))}));
    connect(line, &QLineEdit::textChanged, this, [this, &opt](const QString& t) { setOption(opt, t.toStdString()); });
    offer(line, valueSpec.suggestions, id + QStringLiteral("-list"));
    field = line;
  }
  field->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
  field->setAccessibleName(flag + QLatin1Char(' ') + desc);
  controls_[key] = field;

  // The text keeps its own height and sits centred against the field.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  policy.setHeightForWidth(true);
  text->setSizePolicy(policy);
  auto* row = new ValuedRow;
  row->setProperty("class", QStringLiteral("option valued"));
  row->field = field;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 6, 0, 6);
  layout->setSpacing(8);
  layout->addWidget(text, 1);
  layout->addWidget(field, 0, Qt::AlignVCenter);
  return row;
}

void BuildView::openForm(const CommandRecord& cmd) {
  editing_ = false;
  change_.reset();
  editSource_.clear();
  FormValues values;
  values.sudo = cmd.sudo;
  showForm(cmd, std::move(values));
}

void BuildView::openForm(const CommandRecord& cmd, const EditChange& from, const QString& src) {
  editing_ = true;
  change_ = from;
  editSource_ = src;
  showForm(cmd, from.values);
}

void BuildView::showForm(const CommandRecord& cmd, FormValues values) {
  if (!form_ || !picker_) return;
  opening_ = true;
  cmd_ = &cmd;
  recipe_ = -1;
  values_ = std::move(values);
  controls_.clear();
  if (output_) delete output_.data();
  clear(form_);

  Children kids;
  if (change_)
    kids.push_back(h(Tag::button,
                     {.cls = QStringLiteral("back"),
                      .onClick =
                          [this] {
                            leaveForm();
                            emit explanationRequested();
                          }},
                     {"← &Retour à l'explication"}));
  else
    kids.push_back(h(Tag::button, {.cls = QStringLiteral("back"), .onClick = [this] { closeForm(); }},
                     {"← T&outes les commandes"}));
  kids.push_back(cmd.format ? h(Tag::h1, {}, {qs(cmd.name)}) : h(Tag::h1, {}, {raw(qs(cmd.name))}));
  kids.push_back(h(Tag::p, {}, {qs(cmd.summary)}));
  for (const auto& arg : cmd.args)
    if (!arg.explainOnly || values_.find(arg.name)) kids.push_back(argField(arg));
  kids.push_back(h(Tag::h2, {}, {"Options"}));
  QWidget* options = box("div", {}, QBoxLayout::TopToBottom, 0);
  if (!cmd.format && !cmd.builtin) options->layout()->addWidget(sudoRow());
  for (const auto& opt : cmd.options)
    if (!opt.explainOnly || values_.find(opt.key())) options->layout()->addWidget(optionRow(opt));
  kids.push_back(options);
  auto* spacer = new QWidget;
  spacer_ = spacer;
  kids.push_back(spacer);
  append(form_, kids);

  // The output block: notes, the command line with its copy button, the save button. It lives
  // over the bottom of the scrolled page so that it stays in sight while the form scrolls.
  QWidget* output = box("div", QStringLiteral("output"), QBoxLayout::TopToBottom, 8, {0, 12, 0, 12});
  output->setStyleSheet(viewSheet());
  QWidget* notes = box("div", {}, QBoxLayout::TopToBottom, 8);
  QWidget* row = box("div", QStringLiteral("row"), QBoxLayout::LeftToRight, 8);
  auto* code = new QPlainTextEdit;
  code->setObjectName(QStringLiteral("output"));
  code->setProperty("tag", QStringLiteral("code"));
  code->setReadOnly(true);
  code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  code->setWordWrapMode(QTextOption::WrapAnywhere);
  code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  code->setFocusPolicy(Qt::ClickFocus);
  code->setAccessibleName(qtr(QStringLiteral("Commande")));
  QPushButton* copy = copyButton([code] { return code->toPlainText(); }, code);
  static_cast<QBoxLayout*>(row->layout())->addWidget(code, 1, Qt::AlignTop);
  static_cast<QBoxLayout*>(row->layout())->addWidget(copy, 0, Qt::AlignTop);
  QWidget* tools = box("div", QStringLiteral("tools"), QBoxLayout::LeftToRight, 8);
  static_cast<QBoxLayout*>(tools->layout())->addStretch(1);
  tools->layout()->addWidget(saveButton([code] { return code->toPlainText(); }));
  for (QWidget* w : {notes, row, tools}) output->layout()->addWidget(w);
  output->setParent(viewport_ ? viewport_.data() : this);
  output->installEventFilter(this);
  output_ = output;
  notes_ = notes;
  code_ = code;
  copy_ = copy;
  alerted_.clear();
  // The fields' captions take letters that neither the form's buttons nor the tabs use.
  addMnemonics(form_, {output, window()->findChild<QWidget*>(QStringLiteral("nav"))});

  // The focus goes to the form's first field before the list it may be in is hidden (hiding it
  // would send the focus to the first tab).
  form_->show();
  if (window()->isAncestorOf(QApplication::focusWidget()) && !form_->isAncestorOf(QApplication::focusWidget()))
    if (QWidget* first = firstField(form_)) first->setFocus(Qt::OtherFocusReason);
  picker_->hide();
  output->setVisible(form_->isVisible());
  if (scroll_) scroll_->verticalScrollBar()->setValue(0);
  update();
  opening_ = false;
}

void BuildView::closeForm() {
  leaveForm();
  if (search_) search_->setFocus(Qt::OtherFocusReason);
}

void BuildView::leaveForm() {
  editing_ = false;
  change_.reset();
  editSource_.clear();
  if (!form_ || !picker_) return;
  form_->hide();
  picker_->show();
  showList();
}

void BuildView::openRecipe(const Recipe& recipe) {
  cmd_ = nullptr;
  recipe_ = -1;
  for (std::size_t i = 0; i < recipes_.size(); ++i)
    if (&recipes_[i] == &recipe) recipe_ = static_cast<int>(i);
  controls_.clear();
  if (output_) delete output_.data();
  form_->setMinimumHeight(0);
  picker_->hide();
  form_->show();
  if (scroll_) scroll_->verticalScrollBar()->setValue(0);
  QWidget* back =
      h(Tag::button, {.cls = QStringLiteral("back"), .onClick = [this] { closeForm(); }}, {"← T&outes les commandes"});
  showRecipe(form_, back, recipe, session_.engine(),
             [this](const QString& command) { emit explainRequested(command); });
}

void BuildView::setOption(const OptionRecord& opt, FormValue value) {
  const std::string key = opt.key();
  values_.set(key, std::move(value));
  if (values_.filled(key) && !opt.group.empty()) {
    for (const auto& other : cmd_->options) {
      if (&other == &opt || other.group != opt.group) continue;
      auto it = controls_.find(other.key());
      if (it == controls_.end()) continue;
      values_.erase(other.key());
      QWidget* w = it->second;
      const QSignalBlocker quiet(w);
      if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(false);
      if (auto* line = qobject_cast<QLineEdit*>(w)) line->clear();
      if (auto* area = qobject_cast<QPlainTextEdit*>(w)) area->clear();
      if (auto* select = qobject_cast<QComboBox*>(w)) select->setCurrentIndex(0);
    }
  }
  update();
}

void BuildView::update() {
  if (!cmd_ || !code_ || !notes_) return;
  built_ = build(*cmd_, values_);
  QString text = qs(built_.text);
  // In edit mode the output is the whole explained text with the command in its place; each rebuild
  // replaces the same stretch of the text taken at the click.
  if (change_) text = editSource_.left(change_->start) + text + editSource_.mid(change_->end);
  code_->setPlainText(text);
  // The explained text follows the user's changes; opening the form leaves it as it was written.
  if (change_ && built_.missing.empty() && !opening_) session_.followForm(text);
  if (copy_) copy_->setEnabled(built_.missing.empty());
  clear(notes_);
  if (!built_.missing.empty()) {
    std::vector<std::string> missing = built_.missing;
    const std::string joined = text::join(missing, quillo::tr(" ; "));
    append(notes_, {hintBlock(qs(quillo::tr("À compléter : {0}", {joined})))});
  } else {
    const ExplainResult result = session_.engine().explain(built_.text, cmd_->shell);
    Children kids;
    if (cmd_->format && !result.parts.empty()) kids.push_back(hintBlock(qtr(qs(result.parts.front().summary))));
    QStringList dangers;
    std::vector<QWidget*> alerts;
    for (const Notice& n : result.warnings) {
      QWidget* shown = notice(n);
      kids.push_back(shown);
      // A danger that the last choice brought is read out as it appears, once.
      if (n.level == Level::danger) {
        const QString said = qs(n.text.str());
        dangers << said;
        if (!alerted_.contains(said)) alerts.push_back(shown);
      }
    }
    alerted_ = dangers;
    append(notes_, kids);
    for (QWidget* w : alerts) announceNotice(w);
  }
  placeOutput();
  emit updated();
}

// ---- the output block and the window's width ----------------------------------------------

void BuildView::placeOutput() {
  if (!output_ || !viewport_ || !column_ || !viewport_->isAncestorOf(column_)) return;
  const int x = column_->mapTo(viewport_, QPoint(16, 0)).x();
  const int w = std::max(0, column_->width() - 32);
  if (code_ && copy_) setOutputHeight(code_, w - copy_->sizeHint().width() - 8);
  QLayout* layout = output_->layout();
  layout->activate();
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : layout->totalSizeHint().height();
  output_->setGeometry(x, viewport_->height() - height, w, height);
  output_->raise();
  if (spacer_) spacer_->setFixedHeight(height);
  // The page is sized from minimum heights, which wrapped texts under-report: hold the form at
  // the height its width needs so that no row is squeezed.
  if (form_ && form_->layout() && form_->width() > 0) {
    form_->layout()->activate();
    const int needed = form_->layout()->totalHeightForWidth(form_->width());
    if (needed > 0) form_->setMinimumHeight(needed);
  }
}

void BuildView::updateNarrow() {
  const bool narrow = window()->width() < kNarrowWindow;
  if (narrow == narrow_) return;
  narrow_ = narrow;
  if (!list_) return;
  for (RowList* rows : list_->findChildren<RowList*>()) rows->setNameWidth(nameColumn(narrow_));
}

// ---- the place kept across a language switch ----------------------------------------------

void BuildView::notePlace(QVariantMap& place) const {
  if (form_->isHidden()) return;
  if (cmd_) {
    const auto& commands = session_.engine().commands();
    place[QStringLiteral("build-command")] = static_cast<int>(cmd_ - commands.data());
    place[QStringLiteral("build-values")] = QVariant::fromValue(values_);
    if (change_) {
      place[QStringLiteral("build-edit-start")] = change_->start;
      place[QStringLiteral("build-edit-end")] = change_->end;
      place[QStringLiteral("build-edit-source")] = editSource_;
    }
  } else if (recipe_ >= 0) {
    place[QStringLiteral("build-recipe")] = recipe_;
  }
}

void BuildView::returnTo(const QVariantMap& place) {
  // The same catalogue in the other language: the record and the recipe at the same place.
  const auto& commands = session_.engine().commands();
  const int command = place.value(QStringLiteral("build-command"), -1).toInt();
  const int recipe = place.value(QStringLiteral("build-recipe"), -1).toInt();
  if (command >= 0 && command < static_cast<int>(commands.size())) {
    const CommandRecord& cmd = commands[static_cast<std::size_t>(command)];
    const FormValues values = place.value(QStringLiteral("build-values")).value<FormValues>();
    if (place.contains(QStringLiteral("build-edit-source"))) {
      const EditChange change{place.value(QStringLiteral("build-edit-start")).toInt(),
                              place.value(QStringLiteral("build-edit-end")).toInt(), &cmd, values};
      openForm(cmd, change, place.value(QStringLiteral("build-edit-source")).toString());
    } else {
      editing_ = false;
      change_.reset();
      editSource_.clear();
      showForm(cmd, values);
    }
  } else if (recipe >= 0 && recipe < static_cast<int>(recipes_.size())) {
    openRecipe(recipes_[static_cast<std::size_t>(recipe)]);
  }
}

bool BuildView::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (watched == search_ && type == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down && !(key->modifiers() & ~Qt::KeypadModifier) && group_->enter()) return true;
    return QWidget::eventFilter(watched, event);
  }
  if (watched == form_ && (type == QEvent::Show || type == QEvent::Hide)) {
    if (output_) output_->setVisible(type == QEvent::Show);
    if (type == QEvent::Show) placeOutput();
  } else if ((watched == viewport_ || watched == column_) && type == QEvent::Resize) {
    // The viewport first, the column it holds once the page is laid out again.
    placeOutput();
  } else if (watched == output_ && type == QEvent::LayoutRequest) {
    placeOutput();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quillo::app
