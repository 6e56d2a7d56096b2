#include "app/favorites_view.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCollator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/main_window.h"
#include "app/step_sheet.h"
#include "app/style.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace quillo::app {
namespace {

/// An imported file larger than this is not read: no list of favourites is that long.
constexpr qint64 kMaxImportBytes = 8 * 1024 * 1024;

QString qs(const std::string& s) { return QString::fromStdString(s); }

/// The translation of a French text with its values.
QString trArgs(const char* french, const std::vector<QString>& args) {
  std::vector<std::string> values;
  for (const QString& a : args) values.push_back(a.toStdString());
  return qs(tr(french, values));
}

QString viewSheet() {
  const Colours& c = colours(currentAppearance());
  QString sheet = QStringLiteral(R"(
QWidget[class~="favorite"] { border-bottom: 1px solid @line; }
QAbstractButton[class~="open"] { background: transparent; border: none; text-align: left; }
QAbstractButton[class~="open"]:hover { background: @panel; }
QAbstractButton[class~="open"]:focus { border: 2px solid @accent; border-radius: 4px; }
QAbstractButton[class~="open"] QLabel[tag="code"] { color: @soft; }
)");
  const std::pair<const char*, QColor> names[] = {
      {"@panel", c.panel}, {"@line", c.line}, {"@accent", c.accent}, {"@soft", c.soft}};
  for (const auto& [name, colour] : names) sheet.replace(QLatin1String(name), colour.name(QColor::HexRgb));
  return sheet;
}

QWidget* box(const char* tag, const QString& cls, QBoxLayout::Direction direction, int spacing, QMargins margins = {}) {
  auto* w = new QWidget;
  w->setProperty("tag", QLatin1String(tag));
  if (!cls.isEmpty()) w->setProperty("class", cls);
  w->setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QBoxLayout(direction, w);
  layout->setContentsMargins(margins);
  layout->setSpacing(spacing);
  return w;
}

QLabel* plainLabel(const char* tag, const QString& text) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setProperty("tag", QLatin1String(tag));
  label->setWordWrap(true);
  label->setText(text);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

/// A block of text (a `div`) with a style class.
QLabel* textBlock(const QString& cls, const QString& text) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setProperty("tag", QLatin1String("div"));
  label->setProperty("class", cls);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

/// The favourite's label in the list and in questions: its name, or its command without one.
QString label(const Favorite& f) { return f.name.isEmpty() ? f.command : f.name; }

/// The button of a favourite in the list: its label and, under a name, the command.
class OpenButton : public QAbstractButton {
 public:
  explicit OpenButton(const Favorite& f) {
    setProperty("tag", QStringLiteral("button"));
    setProperty("class", QStringLiteral("open"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label(f));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(plainLabel("span", label(f)));
    if (!f.name.isEmpty()) {
      QLabel* code = plainLabel("code", f.command);
      code->setWordWrap(true);
      column->addWidget(code);
    }
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }
  QSize minimumSizeHint() const override { return layout()->minimumSize(); }
  bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
  int heightForWidth(int w) const override { return layout()->totalHeightForWidth(w); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  }
};

std::optional<Favorite> validFavorite(const nlohmann::json& e) {
  if (!e.is_object()) return std::nullopt;
  const auto name = e.find("name");
  const auto command = e.find("command");
  if (name == e.end() || command == e.end() || !name->is_string() || !command->is_string()) return std::nullopt;
  Favorite f{qs(name->get<std::string>()), qs(command->get<std::string>())};
  if (f.command.trimmed().isEmpty()) return std::nullopt;
  return f;
}

void removeSame(std::vector<Favorite>& list, const Favorite& f) {
  std::erase_if(list, [&f](const Favorite& g) { return sameFavorite(f, g); });
}

}  // namespace

bool sameFavorite(const Favorite& a, const Favorite& b) { return a.name == b.name && a.command == b.command; }

QString favoritesJson(const std::vector<Favorite>& list, bool indented) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const Favorite& f : list)
    array.push_back({{"name", f.name.toStdString()}, {"command", f.command.toStdString()}});
  return qs(array.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<std::vector<Favorite>> parseFavorites(const QByteArray& json) {
  const auto doc = nlohmann::json::parse(json.constData(), json.constData() + json.size(), nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
  std::vector<Favorite> out;
  for (const auto& e : doc)
    if (auto f = validFavorite(e)) out.push_back(std::move(*f));
  return out;
}

// ---- the view ---------------------------------------------------------------------------------

FavoritesView::FavoritesView(MainWindow& window, DesktopServices& services, FavoritesOptions options)
    : QObject(window.view(QStringLiteral("favorites"))),
      window_(&window),
      services_(services),
      options_(std::move(options)),
      container_(window.view(QStringLiteral("favorites"))) {
  setObjectName(QStringLiteral("favorites-view"));
  if (!options_.openStore) options_.openStore = openSettings;
  if (!container_) return;
  container_->setStyleSheet(viewSheet());
  connect(&window, &MainWindow::favoritesOpening, this, [this] { renderFavorites(); });
  connect(&window, &MainWindow::newFavoriteRequested, this, [this](const QString& command) {
    editFavorite(Favorite{QString(), command});
  });
  connect(&window, &MainWindow::leaving, this, &FavoritesView::notePlace);
  connect(&window, &MainWindow::returning, this, &FavoritesView::returnTo);
}

FavoritesView::~FavoritesView() = default;

FavoritesView* FavoritesView::attach(MainWindow& window, DesktopServices& services, FavoritesOptions options) {
  QWidget* container = window.view(QStringLiteral("favorites"));
  if (!container) return nullptr;
  if (auto* existing = container->findChild<FavoritesView*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
  return new FavoritesView(window, services, std::move(options));
}

const Quillo& FavoritesView::engine() {
  if (!engine_) engine_ = std::make_unique<Quillo>();
  return *engine_;
}

// ---- the store ----------------------------------------------------------------------------------

std::optional<std::vector<Favorite>> FavoritesView::readStore() const {
  const std::unique_ptr<QSettings> store = options_.openStore();
  if (!store || store->status() != QSettings::NoError) return std::nullopt;
  const QVariant value = store->value(QLatin1String(kFavoritesKey));
  if (!value.isValid()) return std::vector<Favorite>{};
  return parseFavorites(value.toString().toUtf8());
}

std::vector<Favorite> FavoritesView::loadFavorites() const { return readStore().value_or(std::vector<Favorite>{}); }

bool FavoritesView::storeFavorites(const std::vector<Favorite>& list) const {
  const std::unique_ptr<QSettings> store = options_.openStore();
  if (!store || store->status() != QSettings::NoError) return false;
  store->setValue(QLatin1String(kFavoritesKey), favoritesJson(list, false));
  store->sync();
  return store->status() == QSettings::NoError;
}

// ---- the list -----------------------------------------------------------------------------------

void FavoritesView::renderFavorites(const std::optional<FavoritesMessage>& message) {
  if (!container_) return;
  discardContent(container_);
  formHint_ = nullptr;
  shown_ = Shown::list;
  Children kids;
  if (message) {
    auto* n = static_cast<QLabel*>(notice(Notice{message->level, {}}));
    n->setText(message->text);
    kids.emplace_back(n);
  }
  const std::vector<Favorite> list = loadFavorites();
  QWidget* rows = box("div", {}, QBoxLayout::TopToBottom, 0);
  for (const Favorite& f : list) {
    QWidget* row = box("div", QStringLiteral("favorite"), QBoxLayout::LeftToRight, 14, {9, 4, 9, 4});
    auto* open = new OpenButton(f);
    connect(open, &QAbstractButton::clicked, this, [this, f] { useFavorite(f); });
    static_cast<QBoxLayout*>(row->layout())->addWidget(open, 1);
    QWidget* edit =
        h(Tag::button, {.cls = QStringLiteral("link"), .onClick = [this, f] { editFavorite(f, f); }}, {"Modifier"});
    edit->setAccessibleName(qtr(QStringLiteral("Modifier")) + QStringLiteral(" ") + label(f));
    static_cast<QBoxLayout*>(row->layout())->addWidget(edit, 0, Qt::AlignTop);
    rows->layout()->addWidget(row);
  }
  if (list.empty()) {
    kids.emplace_back(
        h(Tag::p, {.cls = QStringLiteral("hint")},
          {"Aucun favori. Préparez une commande dans un autre onglet, puis cliquez sur « Enregistrer »."}));
  } else {
    kids.emplace_back(rows);
  }
  QWidget* files = box("div", QStringLiteral("files"), QBoxLayout::LeftToRight, 18, {0, 20, 0, 0});
  files->layout()->addWidget(h(
      Tag::button,
      {.id = QStringLiteral("fav-new"), .cls = QStringLiteral("link"), .onClick = [this] { editFavorite(Favorite{}); }},
      {"Nouveau favori"}));
  if (!list.empty())
    files->layout()->addWidget(
        h(Tag::button,
          {.id = QStringLiteral("fav-export"), .cls = QStringLiteral("link"), .onClick = [this] { exportFavorites(); }},
          {"Sauvegarder dans un fichier"}));
  files->layout()->addWidget(
      h(Tag::button,
        {.id = QStringLiteral("fav-import"), .cls = QStringLiteral("link"), .onClick = [this] { chooseAndImport(); }},
        {"Importer un fichier"}));
  static_cast<QBoxLayout*>(files->layout())->addStretch(1);
  kids.emplace_back(files);
  if (list.empty()) delete rows;
  append(container_, kids);
  static_cast<QBoxLayout*>(container_->layout())->addStretch(1);
  emit rendered();
}

// ---- the edit form ------------------------------------------------------------------------------

void FavoritesView::editFavorite(const Favorite& favorite, const std::optional<Favorite>& old) {
  if (!container_) return;
  discardContent(container_);
  shown_ = Shown::form;
  shownFavorite_ = favorite;
  replaced_ = old;
  QWidget* back =
      h(Tag::button, {.cls = QStringLiteral("back"), .onClick = [this] { renderFavorites(); }}, {"← Tous les favoris"});

  auto* name = static_cast<QLineEdit*>(h(Tag::input, {.id = QStringLiteral("fav-name"),
                                                      .placeholder = QStringLiteral("Connexion au serveur"),
                                                      .value = favorite.name}));
  auto* nameLabel = static_cast<QLabel*>(h(Tag::label, {}, {"Nom"}));
  nameLabel->setBuddy(name);
  QWidget* nameField = box("div", QStringLiteral("field"), QBoxLayout::TopToBottom, 4, {0, 12, 0, 0});
  nameField->layout()->addWidget(nameLabel);
  nameField->layout()->addWidget(name);

  auto* command = static_cast<QPlainTextEdit*>(h(Tag::textarea, {.id = QStringLiteral("fav-command"),
                                                                 .placeholder = QStringLiteral("ssh marie@{{serveur}}"),
                                                                 .value = favorite.command,
                                                                 .rows = 3}));
  auto* commandLabel = static_cast<QLabel*>(h(Tag::label, {}, {"Commande"}));
  commandLabel->setBuddy(command);
  QLabel* hint = textBlock(QStringLiteral("hint"), QString());
  hint->setObjectName(QStringLiteral("fav-fields"));
  formHint_ = hint;
  QWidget* commandField = box("div", QStringLiteral("field"), QBoxLayout::TopToBottom, 4);
  for (QWidget* w : {static_cast<QWidget*>(commandLabel), static_cast<QWidget*>(command), static_cast<QWidget*>(hint)})
    commandField->layout()->addWidget(w);

  QWidget* tools = box("div", QStringLiteral("tools"), QBoxLayout::LeftToRight, 8);
  static_cast<QBoxLayout*>(tools->layout())->addStretch(1);
  if (old)
    tools->layout()->addWidget(h(Tag::button,
                                 {.id = QStringLiteral("fav-delete"),
                                  .cls = QStringLiteral("link"),
                                  .onClick = [this, o = *old] { deleteFavorite(o); }},
                                 {"Supprimer"}));
  QWidget* save =
      h(Tag::button,
        {.id = QStringLiteral("fav-save"), .cls = QStringLiteral("copy"), .onClick = [this, old] { saveForm(old); }},
        {"Enregistrer"});
  tools->layout()->addWidget(save);

  // The fields line and the save button follow the command as it is typed.
  const auto update = [command, hint, save] {
    const std::vector<std::string> names = fields(command->toPlainText().toStdString());
    if (names.empty()) {
      hint->setText(qtr(QStringLiteral("Pour une partie qui change à chaque fois, écrivez par exemple {{serveur}}.")));
    } else {
      QStringList list;
      for (const std::string& n : names) list << qs(n);
      hint->setText(trArgs("À remplir à chaque fois : {0}", {list.join(QStringLiteral(", "))}));
    }
    save->setEnabled(!command->toPlainText().trimmed().isEmpty());
  };
  connect(command, &QPlainTextEdit::textChanged, hint, update);
  update();

  append(container_, {back, nameField, commandField, tools});
  container_->layout()->setAlignment(back, Qt::AlignLeft);
  static_cast<QBoxLayout*>(container_->layout())->addStretch(1);
  name->setFocus(Qt::OtherFocusReason);
  emit rendered();
}

void FavoritesView::showFormError() {
  if (auto* hint = qobject_cast<QLabel*>(formHint_.data()))
    hint->setText(qtr(QStringLiteral("Enregistrement impossible : le navigateur bloque le stockage de cette page.")));
}

void FavoritesView::saveForm(const std::optional<Favorite>& old) {
  if (!container_) return;
  auto* name = container_->findChild<QLineEdit*>(QStringLiteral("fav-name"));
  auto* command = container_->findChild<QPlainTextEdit*>(QStringLiteral("fav-command"));
  if (!name || !command) return;
  const Favorite item{name->text().trimmed(), command->toPlainText().trimmed()};
  if (item.command.isEmpty()) return;
  // A store that holds something unreadable is left alone rather than overwritten.
  std::optional<std::vector<Favorite>> list = readStore();
  if (!list) return showFormError();
  if (old) removeSame(*list, *old);
  removeSame(*list, item);
  list->push_back(item);
  QCollator collator{QLocale(QLocale::French)};
  std::stable_sort(list->begin(), list->end(), [&collator](const Favorite& a, const Favorite& b) {
    return collator.compare(label(a), label(b)) < 0;
  });
  if (!storeFavorites(*list)) return showFormError();
  renderFavorites();
}

void FavoritesView::deleteFavorite(const Favorite& old) {
  const QString question = trArgs("Supprimer « {0} » ?", {label(old)});
  const bool accepted = options_.confirm ? options_.confirm(question)
                                         : QMessageBox::question(window_, QStringLiteral("quillo"), question,
                                                                 QMessageBox::Ok | QMessageBox::Cancel,
                                                                 QMessageBox::Cancel) == QMessageBox::Ok;
  if (!accepted) return;
  std::optional<std::vector<Favorite>> list = readStore();
  if (!list) return showFormError();
  removeSame(*list, old);
  if (!storeFavorites(*list)) return showFormError();
  renderFavorites();
}

// ---- the step sheet -----------------------------------------------------------------------------

StepSheet* FavoritesView::useFavorite(const Favorite& favorite) {
  if (!container_ || !window_) return nullptr;
  QWidget* back =
      h(Tag::button, {.cls = QStringLiteral("back"), .onClick = [this] { renderFavorites(); }}, {"← Tous les favoris"});
  Sheet sheet{favorite.name.isEmpty() ? QStringLiteral("Favori") : favorite.name,
              !favorite.name.isEmpty(),
              {SheetStep{QString(), favorite.command}}};
  StepSheet* s = showSteps(container_, back, std::move(sheet), engine(), explainInWindow(*window_));
  shown_ = Shown::sheet;
  shownFavorite_ = favorite;
  emit rendered();
  return s;
}

// ---- the place kept across a language switch -----------------------------------------------

void FavoritesView::notePlace(QVariantMap& place) const {
  // The list is drawn again from the store when the view is shown; a form or a sheet is reopened
  // for the same favourite (the window puts back what was typed in it).
  if (!container_ || shown_ == Shown::list) return;
  const auto pair = [](const Favorite& f) { return QStringList{f.name, f.command}; };
  place[QLatin1String(shown_ == Shown::form ? "favorites-form" : "favorites-sheet")] = pair(shownFavorite_);
  if (shown_ == Shown::form && replaced_) place[QStringLiteral("favorites-replaced")] = pair(*replaced_);
}

void FavoritesView::returnTo(const QVariantMap& place) {
  const auto favorite = [&place](const char* key) -> std::optional<Favorite> {
    const QStringList pair = place.value(QLatin1String(key)).toStringList();
    if (pair.size() != 2) return std::nullopt;
    return Favorite{pair[0], pair[1]};
  };
  if (const auto f = favorite("favorites-form"))
    editFavorite(*f, favorite("favorites-replaced"));
  else if (const auto s = favorite("favorites-sheet"))
    useFavorite(*s);
}

// ---- export and import --------------------------------------------------------------------------

void FavoritesView::exportFavorites() {
  const QString json = favoritesJson(loadFavorites(), true);
  const Outcome<QString> saved = services_.saveFavorites(json);
  if (saved.ok())
    renderFavorites(FavoritesMessage{"info", trArgs("Favoris sauvegardés dans {0}", {*saved.value})});
  else
    renderFavorites(FavoritesMessage{"warn", trArgs("Sauvegarde impossible : {0}", {saved.failure})});
}

void FavoritesView::chooseAndImport() {
  const QString path = options_.chooseFile
                           ? options_.chooseFile()
                           : QFileDialog::getOpenFileName(window_, qtr(QStringLiteral("Importer un fichier")),
                                                          QString(), qtr(QStringLiteral("Favoris quillo (*.json)")));
  importFavorites(path);
}

void FavoritesView::importFavorites(const QString& path) {
  if (path.isEmpty()) return;
  const FavoritesMessage notFavorites{"warn", qtr(QStringLiteral("Ce fichier ne contient pas de favoris quillo."))};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxImportBytes) return renderFavorites(notFavorites);
  const std::optional<std::vector<Favorite>> taken = parseFavorites(file.readAll());
  if (!taken) return renderFavorites(notFavorites);
  const FavoritesMessage blocked{
      "warn", qtr(QStringLiteral("Import impossible : le navigateur bloque le stockage de cette page."))};
  std::optional<std::vector<Favorite>> stored = readStore();
  if (!stored) return renderFavorites(blocked);
  std::vector<Favorite> fresh;
  for (const Favorite& f : *taken)
    if (std::none_of(stored->begin(), stored->end(), [&f](const Favorite& s) { return sameFavorite(f, s); }))
      fresh.push_back(f);
  std::vector<Favorite> all = *stored;
  all.insert(all.end(), fresh.begin(), fresh.end());
  if (!storeFavorites(all)) return renderFavorites(blocked);
  renderFavorites(FavoritesMessage{"info", trArgs("{0} favori(s) importé(s).", {QString::number(fresh.size())})});
}

}  // namespace quillo::app
