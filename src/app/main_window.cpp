#include "app/main_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/accessibility.h"
#include "app/elements.h"
#include "app/program.h"
#include "app/style.h"
#include "core/i18n.h"

namespace quillo::app {
namespace {

/// A button of the tab row is as wide as its label in the weight it shows (bold when pressed) plus
/// what the style sheet puts around it in any state, the focus frame included: the style sheet
/// changes the weight and the frame without asking for a new size, so the size allows for them.
class TabButton : public QPushButton {
 public:
  explicit TabButton(const QString& text) : QPushButton(text) {
    connect(this, &QPushButton::toggled, this, [this] { updateGeometry(); });
  }
  QSize sizeHint() const override { return sizeFor(isChecked()); }
  QSize minimumSizeHint() const override { return sizeHint(); }
  /// The size in the pressed weight or the normal one.
  QSize sizeFor(bool pressed) const {
    ensurePolished();
    QFont shown = font();
    shown.setWeight(pressed ? QFont::DemiBold : QFont::Normal);
    const QFontMetrics metrics(shown);
    const QSize label(metrics.horizontalAdvance(withoutMnemonic(text())), metrics.height());
    QStyleOptionButton option;
    initStyleOption(&option);
    QSize size;
    for (const bool focused : {false, true}) {
      option.state.setFlag(QStyle::State_HasFocus, focused);
      size = size.expandedTo(style()->sizeFromContents(QStyle::CT_PushButton, &option, label, this));
    }
    return size;
  }
};

/// The scrolled page: the first time it is painted it says "shown" in the trace and calls
/// `firstPainted`.
class Page : public QWidget {
 public:
  std::function<void()> firstPainted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!painted_) {
      painted_ = true;
      trace("shown");
      if (firstPainted) firstPainted();
    }
  }

 private:
  bool painted_ = false;
};

/// The page's scroll area: it calls `viewportResized` when its viewport changes size, as it does
/// when the scroll bar comes or goes.
class PageScroll : public QScrollArea {
 public:
  std::function<void()> viewportResized;

 protected:
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Resize && viewportResized) viewportResized();
    return QScrollArea::viewportEvent(event);
  }
};

/// The plain text of a drop; a dropped file gives none (Qt would offer its address as text).
QString droppedText(const QMimeData* data) {
  if (!data) return {};
  const QList<QUrl> urls = data->urls();
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); })) return {};
  return data->hasFormat(QStringLiteral("text/plain")) ? data->text() : QString();
}

/// The widest the page's column gets, its side margins included: 48 em of text.
int columnWidth() { return currentMetrics().size(720) + 2 * 16; }
/// The narrowest the window gets when its tab row allows it.
constexpr int kMinimumWidth = 360;
/// The smallest gap between two buttons of the tab row.
constexpr int kTabGap = 6;

// ---- the place kept across a language switch ----------------------------------------------------

/// A field that a language switch leaves alone, its text and its focus: the views mark it.
bool staysAcrossLanguages(const QWidget* w) { return w->property("staysAcrossLanguages").toBool(); }

/// The text fields that the user types in, by name: every editable line and text box of `root`
/// whose name is unique there, but those that stay as they are across a language switch.
QList<QWidget*> namedTextFields(QWidget* root) {
  QHash<QString, int> seen;
  QList<QWidget*> fields;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || staysAcrossLanguages(w)) continue;
    const auto* line = qobject_cast<QLineEdit*>(w);
    const auto* box = qobject_cast<QPlainTextEdit*>(w);
    if ((!line || line->isReadOnly()) && (!box || box->isReadOnly())) continue;
    if (++seen[w->objectName()] == 1) fields << w;
  }
  fields.erase(std::remove_if(fields.begin(), fields.end(), [&seen](QWidget* w) { return seen[w->objectName()] > 1; }),
               fields.end());
  return fields;
}

QString fieldText(QWidget* field) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
  if (auto* box = qobject_cast<QPlainTextEdit*>(field)) return box->toPlainText();
  return {};
}

/// Sets the text of a field that differs, as if typed: the view updates what depends on it.
void setFieldText(QWidget* field, const QString& text) {
  if (fieldText(field) == text) return;
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->setText(text);
  if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
    box->setPlainText(text);
    box->moveCursor(QTextCursor::End);
  }
}

/// Where a widget sits under `root`: its index among its parent's widgets, level by level.
QVariantList pathOf(const QWidget* root, const QWidget* w) {
  QVariantList path;
  for (; w && w != root; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return {};
    path.prepend(parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).indexOf(w));
  }
  return w == root ? path : QVariantList();
}

QWidget* atPath(QWidget* root, const QVariantList& path) {
  QWidget* w = root;
  for (const QVariant& step : path) {
    const auto children = w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const int i = step.toInt();
    if (i < 0 || i >= children.size()) return nullptr;
    w = children[i];
  }
  return w;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("quillo"));
  resize(460, 820);
  setMinimumSize(kMinimumWidth, 480);
  setAttribute(Qt::WA_StyledBackground);
  // Drops are the window's wherever they land: its text fields leave them to it.
  setAcceptDrops(true);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  hideDrop_.setSingleShot(true);
  hideDrop_.setInterval(kDropHideMs);
  connect(&hideDrop_, &QTimer::timeout, this, [this] {
    if (drop_) drop_->hide();
  });
  setSaveHandler([this](const QString& command) {
    emit newFavoriteRequested(command);
    showMode(QStringLiteral("favorites"));
  });
  addShortcuts();
  installAccessibility();
  buildFrame();
}

void MainWindow::addShortcuts() {
  auto key = [this](const QKeySequence& sequence, auto&& action) {
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, std::forward<decltype(action)>(action));
  };
  for (int i = 0; i < static_cast<int>(kModes.size()); ++i)
    key(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)), [this, i] { openTab(i); });
  auto step = [this](int by) {
    const int count = static_cast<int>(kModes.size());
    const int at = std::max(0, indexOf(mode()));
    openTab(((at + by) % count + count) % count);
  };
  key(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [step] { step(1); });
  key(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [step] { step(-1); });
  key(QKeySequence(Qt::Key_F1), [this] { openTab(indexOf(QStringLiteral("help"))); });
  key(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { switchLanguage(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
    const int at = indexOf(mode());
    QWidget* shown = at < 0 ? nullptr : views_[static_cast<std::size_t>(at)].data();
    if (!shown) return;
    for (const char* name : {"search", "source"})
      if (auto* field = shown->findChild<QWidget*>(QLatin1String(name)); field && field->isVisible()) {
        field->setFocus(Qt::ShortcutFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
        return;
      }
  });
}

void MainWindow::openTab(int index) {
  if (index < 0 || index >= static_cast<int>(kModes.size())) return;
  if (QPushButton* tab = tabs_[static_cast<std::size_t>(index)]) tab->click();
  // Opened from the keyboard, the view takes the focus (its first stop of the Tab key) unless it
  // put it somewhere already; a keyboard user does not start again from the tab row.
  QWidget* shown = views_[static_cast<std::size_t>(index)];
  if (!shown || shown->isAncestorOf(QApplication::focusWidget())) return;
  for (QWidget* w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain()) {
    if (!shown->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this))
      continue;
    w->setFocus(Qt::ShortcutFocusReason);
    return;
  }
}

QPushButton* MainWindow::tabButton(const char* id, const char* text, const char* mode) {
  auto* button = new TabButton(QString());
  button->setObjectName(QLatin1String(id));
  button->setProperty("french", QString::fromUtf8(text));
  button->setProperty("class", QStringLiteral("tab"));
  button->setProperty(kA11yProperty, QLatin1String(kA11yTab));
  button->setCheckable(true);
  button->setAutoDefault(false);
  button->setCursor(Qt::PointingHandCursor);
  const QString m = QLatin1String(mode);
  connect(button, &QPushButton::clicked, this, [this, m] {
    if (m == QLatin1String("explain")) {
      showExplain(Qt::TabFocusReason);
    } else if (m == QLatin1String("favorites")) {
      emit favoritesOpening();
      showMode(m);
    } else if (m == QLatin1String("help")) {
      emit helpOpening();
      showMode(m);
    } else {
      showMode(m);
    }
  });
  return button;
}

void MainWindow::buildFrame() {
  // Tab row: a band over the whole width, the row itself as wide as the page's column and in
  // line with it. It never scrolls and never wraps: the gaps between tabs give way first.
  auto* top = new QWidget;
  top->setObjectName(QStringLiteral("top"));
  auto* band = new QHBoxLayout(top);
  band->setContentsMargins(0, 8, 0, 0);
  band->setSpacing(0);
  auto* holder = new QWidget;
  holder->setMaximumWidth(columnWidth());
  auto* held = new QHBoxLayout(holder);
  held->setContentsMargins(16, 0, 16, 0);
  band->addStretch(0);
  band->addWidget(holder, 1);
  band->addStretch(0);
  auto* nav = new QWidget;
  nav->setObjectName(QStringLiteral("nav"));
  nav->setAttribute(Qt::WA_StyledBackground);
  nav->setProperty(kA11yProperty, QLatin1String(kA11yTabList));
  held->addWidget(nav);
  auto* row = new QHBoxLayout(nav);
  row->setContentsMargins(0, 0, 0, 1);
  row->setSpacing(0);
  struct Tab {
    const char* id;
    const char* text;
    const char* mode;
  };
  const Tab tabs[] = {{"tab-build", "&Construire", "build"},
                      {"tab-explain", "&Taper / Expliquer", "explain"},
                      {"tab-favorites", "&Favoris", "favorites"},
                      {"tab-help", "&Aide", "help"}};
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    // 16 px between tabs, down to 6 px when the window is narrow.
    if (row->count() > 0) {
      row->addSpacing(kTabGap);
      row->addSpacerItem(new QSpacerItem(16 - kTabGap, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    }
    tabs_[i] = tabButton(tabs[i].id, tabs[i].text, tabs[i].mode);
    row->addWidget(tabs_[i]);
  }
  row->addSpacing(kTabGap);
  row->addStretch(1);
  // Always the other language, named in that language.
  auto* lang = new TabButton(QString());
  lang->setObjectName(QStringLiteral("lang"));
  lang->setAutoDefault(false);
  lang->setCursor(Qt::PointingHandCursor);
  connect(lang, &QPushButton::clicked, this, &MainWindow::switchLanguage);
  row->addWidget(lang);
  lang_ = lang;
  top_ = top;
  nav_ = nav;

  auto* scroll = new PageScroll;
  scroll->viewportResized = [this] { alignTabRow(); };
  scroll_ = scroll;
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The page is no stop of the Tab key: what it holds is.
  scroll_->setFocusPolicy(Qt::NoFocus);

  auto* page = new Page;
  page->setObjectName(QStringLiteral("page"));
  page->firstPainted = [this] { emit painted(); };
  auto* centre = new QHBoxLayout(page);
  centre->setContentsMargins(0, 0, 0, 0);
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("column"));
  column->setMaximumWidth(columnWidth());
  centre->addStretch(0);
  centre->addWidget(column, 1);
  centre->addStretch(0);
  auto* body = new QVBoxLayout(column);
  body->setContentsMargins(16, 16, 16, 24);
  body->setSpacing(0);
  // The places of the views, each empty until its view is put there (setView).
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    views_[i] = place(kModes[i]);
    body->addWidget(views_[i]);
  }
  body->addStretch(1);

  scroll_->setWidget(page);
  layout()->addWidget(top);
  layout()->addWidget(scroll_);

  // Drop overlay, over the whole window, shown while a text is dragged over it.
  auto* drop = new QLabel(this);
  drop->setObjectName(QStringLiteral("drop"));
  drop->setTextFormat(Qt::PlainText);
  drop->setAlignment(Qt::AlignCenter);
  drop->setWordWrap(true);
  drop->setGeometry(rect().adjusted(10, 10, -10, -10));
  drop->hide();
  // The pointer goes through it to the window under it.
  drop->setAttribute(Qt::WA_TransparentForMouseEvents);
  drop_ = drop;

  retranslateUi();
  showMode(QStringLiteral("build"));
}

void MainWindow::retranslateUi() {
  setProperty("lang", QString::fromStdString(i18n::lang()));
  setLocale(QLocale(i18n::lang() == "en" ? QLocale::English : QLocale::French));
  if (!scroll_) return;
  for (QPushButton* tab : tabs_) tab->setText(qtr(tab->property("french").toString()));
  // Always the other language, named in that language.
  lang_->setText(i18n::lang() == "en" ? QStringLiteral("F&rançais") : QStringLiteral("&English"));
  nav_->setAccessibleName(qtr(QStringLiteral("Mode")));
  scroll_->setAccessibleName(qtr(QStringLiteral("Page")));
  drop_->setText(qtr(QStringLiteral("Déposez la commande pour l'expliquer")));
  fitTabRow();
}

void MainWindow::fitTabRow() {
  // The page's column and the tab row above it are as wide at most as the text size makes them.
  if (QWidget* holder = nav_ ? nav_->parentWidget() : nullptr) holder->setMaximumWidth(columnWidth());
  if (auto* column = scroll_ ? scroll_->findChild<QWidget*>(QStringLiteral("column")) : nullptr)
    column->setMaximumWidth(columnWidth());
  // The window is never narrower than its tab row on one line (in this language, at this size).
  if (const int needed = std::max(kMinimumWidth, tabRowWidth()); needed != minimumWidth()) setMinimumWidth(needed);
  alignTabRow();
}

QVariantMap MainWindow::notePlace() {
  QVariantMap place;
  place[QStringLiteral("mode")] = mode();
  if (scroll_) place[QStringLiteral("scroll")] = scroll_->verticalScrollBar()->value();
  for (const char* m : kModes) {
    QVariantMap texts;
    if (QWidget* v = view(QLatin1String(m)))
      for (QWidget* field : namedTextFields(v)) texts[field->objectName()] = fieldText(field);
    if (!texts.isEmpty()) place[QStringLiteral("fields-") + QLatin1String(m)] = texts;
    // Which sections are open or closed, each by where it is in the view.
    QVariantList sections;
    if (QWidget* v = view(QLatin1String(m)))
      for (const Details* d : v->findChildren<Details*>())
        sections.append(QVariant(QVariantList{pathOf(v, d), d->isOpen()}));
    if (!sections.isEmpty()) place[QStringLiteral("sections-") + QLatin1String(m)] = sections;
  }
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
    place[QStringLiteral("focus")] = pathOf(this, focused);
    place[QStringLiteral("focus-name")] = focused->objectName();
    place[QStringLiteral("focus-class")] = QString::fromLatin1(focused->metaObject()->className());
    // In a list, the row that has the focus.
    if (auto* list = qobject_cast<QAbstractItemView*>(focused); list && list->currentIndex().isValid())
      place[QStringLiteral("focus-row")] = list->currentIndex().row();
  }
  // A focus inside what the views replace leaves first, while everything it leaves is whole; a
  // field marked `staysAcrossLanguages` keeps it (the views keep that field as it is).
  if (QWidget* focused = QApplication::focusWidget();
      focused && scroll_ && scroll_->isAncestorOf(focused) && !staysAcrossLanguages(focused))
    setFocus(Qt::OtherFocusReason);
  emit leaving(place);
  return place;
}

void MainWindow::returnToPlace(const QVariantMap& place) {
  emit returning(place);
  for (const char* m : kModes) {
    const QVariantMap texts = place.value(QStringLiteral("fields-") + QLatin1String(m)).toMap();
    if (QWidget* v = view(QLatin1String(m)); v && !texts.isEmpty())
      for (QWidget* field : namedTextFields(v))
        if (texts.contains(field->objectName())) setFieldText(field, texts.value(field->objectName()).toString());
  }
  // A view left empty is opened as its tab opens it.
  const QString m = place.value(QStringLiteral("mode")).toString();
  QWidget* shown = view(m);
  const bool empty = shown && shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
  if (empty && m == QLatin1String("favorites")) emit favoritesOpening();
  if (empty && m == QLatin1String("help")) emit helpOpening();
  for (const char* mode : kModes) {
    QWidget* v = view(QLatin1String(mode));
    for (const QVariant& section : place.value(QStringLiteral("sections-") + QLatin1String(mode)).toList())
      if (auto* d = v ? qobject_cast<Details*>(atPath(v, section.toList().value(0).toList())) : nullptr)
        d->setOpen(section.toList().value(1).toBool());
  }
  showMode(m);

  // The focus goes back to the same widget: found where it was, or by its name.
  const QString name = place.value(QStringLiteral("focus-name")).toString();
  const QString cls = place.value(QStringLiteral("focus-class")).toString();
  QWidget* focus = atPath(this, place.value(QStringLiteral("focus")).toList());
  if (focus && (focus->objectName() != name || QLatin1String(focus->metaObject()->className()) != cls)) focus = nullptr;
  if (!focus && !name.isEmpty())
    if (const auto named = findChildren<QWidget*>(name); named.size() == 1) focus = named.first();

  // Widgets added to a shown page are shown from the event loop, and the page is laid out once
  // they are: the focus and the scroll position go back after that.
  const int scrolled = place.value(QStringLiteral("scroll")).toInt();
  const int row = place.value(QStringLiteral("focus-row"), -1).toInt();
  QMetaObject::invokeMethod(
      this,
      [this, focus = QPointer<QWidget>(focus), scrolled, row] {
        if (!scroll_) return;
        if (scrolled > 0) {
          QEvent relayout(QEvent::LayoutRequest);
          QCoreApplication::sendEvent(scroll_, &relayout);
          scroll_->verticalScrollBar()->setValue(scrolled);
        }
        if (auto* list = qobject_cast<QAbstractItemView*>(focus.data());
            list && list->model() && row >= 0 && row < list->model()->rowCount())
          list->setCurrentIndex(list->model()->index(row, 0));
        if (focus && focus->isVisibleTo(this)) focus->setFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

int MainWindow::indexOf(const QString& mode) {
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (mode == QLatin1String(kModes[i])) return static_cast<int>(i);
  return -1;
}

void MainWindow::showMode(const QString& mode) {
  if (!scroll_ || indexOf(mode) < 0) return;
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    const bool on = mode == QLatin1String(kModes[i]);
    if (views_[i]) views_[i]->setVisible(on);
    if (tabs_[i]) tabs_[i]->setChecked(on);
  }
  emit modeShown(mode);
}

QString MainWindow::mode() const {
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (views_[i] && !views_[i]->isHidden()) return QLatin1String(kModes[i]);
  return {};
}

void MainWindow::setView(QWidget* v) {
  const int i = indexOf(v->objectName());
  if (i < 0) return;
  QPointer<QWidget>& slot = views_[static_cast<std::size_t>(i)];
  QWidget* old = slot;
  if (!old || old == v) return;
  const bool shown = !old->isHidden();
  delete old->parentWidget()->layout()->replaceWidget(old, v);
  delete old;
  slot = v;
  v->setVisible(shown);
}

QWidget* MainWindow::view(const QString& mode) const {
  const int i = indexOf(mode);
  return i < 0 ? nullptr : views_[static_cast<std::size_t>(i)].data();
}

void MainWindow::showExplain(Qt::FocusReason reason) {
  showMode(QStringLiteral("explain"));
  emit sourceFocusRequested(reason);
}

void MainWindow::quilloSelection() {
  showMode(QStringLiteral("explain"));
  trace("selection");
  emit selectionRequested();
}

void MainWindow::explainCommand(const QString& command) {
  emit commandRequested(command);
  showMode(QStringLiteral("explain"));
}

void MainWindow::explainText(const QString& text) {
  showMode(QStringLiteral("explain"));
  trace("explain-text");
  emit textRequested(text);
}

void MainWindow::bringToFront() {
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  hide();
  show();
  raise();
  activateWindow();
  trace("front");
}

void MainWindow::switchLanguage() {
  const QString next = i18n::lang() == "fr" ? QStringLiteral("en") : QStringLiteral("fr");
  auto settings = openSettings();
  settings->setValue(QStringLiteral("quillo.langue"), next);
  settings->sync();
  settings.reset();
  i18n::setLang(next.toStdString());
  applyQtTranslations();
  // The window and everything in it hear of the change at once; the event the translators post
  // finds every text in the new language already.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(this, &change);
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new style sheet (the appearance or the text size followed the desktop): the tab row is
  // measured again once its buttons have their new font.
  if (event->type() == QEvent::StyleChange && nav_)
    QMetaObject::invokeMethod(this, &MainWindow::fitTabRow, Qt::QueuedConnection);
  if (event->type() == QEvent::LanguageChange && scroll_ &&
      property("lang").toString() != QString::fromStdString(i18n::lang()))
    retranslate();
}

void MainWindow::retranslate() {
  // The views note what they show and let it go; the engine follows the language; the window's
  // own texts change in place; the views show their content again in the new language around
  // the same place, and the window puts back the typed texts, open sections, scroll and focus.
  QVariantMap place = notePlace();
  emit languageChanged();
  retranslateUi();
  returnToPlace(place);
  emit retranslated();
}

int MainWindow::tabRowWidth() const {
  if (!nav_) return 0;
  // Whichever tab is pressed: the row as it is, plus what the widest change of weight adds.
  int pressing = 0;
  for (QPushButton* b : nav_->findChildren<QPushButton*>())
    if (const auto* tab = dynamic_cast<const TabButton*>(b); tab && tab->isCheckable())
      pressing = std::max(pressing, tab->sizeFor(true).width() - tab->sizeHint().width());
  return pressing + nav_->minimumSizeHint().width() + 2 * 16;
}

void MainWindow::alignTabRow() {
  // The page's column is centred in the viewport, which the scroll bar narrows: the row follows
  // it when the window has room for that.
  if (!top_ || !scroll_) return;
  // What the scroll bar takes from the viewport, when it shows.
  const int bar = std::max(0, scroll_->width() - scroll_->viewport()->width());
  const int right = bar > 0 && width() - bar >= tabRowWidth() ? bar : 0;
  QLayout* band = top_->layout();
  if (band->contentsMargins().right() == right) return;
  band->setContentsMargins(0, 8, right, 0);
  // At once, with the viewport that changed: the row never stands a frame out of line.
  band->activate();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (drop_) drop_->setGeometry(rect().adjusted(10, 10, -10, -10));
  alignTabRow();
  emit resized();
}

void MainWindow::showDrop() {
  if (!drop_) return;
  drop_->show();
  drop_->raise();
  hideDrop_.start();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  event->acceptProposedAction();
  showDrop();
  emit dragging();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
  showDrop();
  emit dragging();
}

void MainWindow::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  hideDrop_.stop();
  if (drop_) drop_->hide();
  emit dropped(droppedText(event->mimeData()));
}

}  // namespace quillo::app
