#include "app/main_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSysInfo>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/elements.h"
#include "app/flow_layout.h"
#include "app/source_edit.h"
#include "app/style.h"
#include "core/i18n.h"

namespace quillo::app {
namespace {

/// A tab button is as wide as its label in the weight it shows (bold when pressed): the style
/// sheet changes the weight after the size was taken, so the size follows the pressed state.
class TabButton : public QPushButton {
 public:
  explicit TabButton(const QString& text) : QPushButton(text) {
    connect(this, &QPushButton::toggled, this, [this] { updateGeometry(); });
  }
  QSize sizeHint() const override {
    QSize base = QPushButton::sizeHint();
    QFont shown = font();
    shown.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
    base.setWidth(QFontMetrics(shown).horizontalAdvance(text()) + 2);
    return base;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QWidget* container(const char* id, QBoxLayout::Direction direction = QBoxLayout::TopToBottom) {
  auto* frame = new QWidget;
  frame->setObjectName(QLatin1String(id));
  frame->setAttribute(Qt::WA_StyledBackground);
  auto* box = new QBoxLayout(direction);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(8);
  frame->setLayout(box);
  return frame;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("quillo"));
  resize(460, 820);
  setMinimumSize(360, 480);
  setAttribute(Qt::WA_StyledBackground);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  setSaveHandler([this](const QString& command) {
    emit newFavoriteRequested(command);
    showMode(QStringLiteral("favorites"));
  });
}

bool MainWindow::windows() {
#ifdef Q_OS_WIN
  return true;
#else
  return QSysInfo::productType() == QLatin1String("windows");
#endif
}

QPushButton* MainWindow::tabButton(const char* id, const char* text, const char* mode) {
  auto* button = new TabButton(qtr(QString::fromUtf8(text)));
  button->setObjectName(QLatin1String(id));
  button->setProperty("class", QStringLiteral("tab"));
  button->setCheckable(true);
  button->setAutoDefault(false);
  button->setCursor(Qt::PointingHandCursor);
  const QString m = QLatin1String(mode);
  connect(button, &QPushButton::clicked, this, [this, m] {
    if (m == QLatin1String("explain")) {
      showMode(m);
      if (source_) source_->setFocus(Qt::TabFocusReason);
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

void MainWindow::rebuild() {
  // A rebuild starts afresh; only the text of the Explain box survives it (language switch).
  if (scroll_) {
    // The old page may be running the click that asked for this rebuild: delete it later.
    layout()->removeWidget(scroll_);
    scroll_->hide();
    scroll_->setParent(nullptr);
    scroll_->deleteLater();
    scroll_ = nullptr;
  }
  if (drop_) delete drop_.data();

  setProperty("lang", QString::fromStdString(i18n::lang()));
  setLocale(QLocale(i18n::lang() == "en" ? QLocale::English : QLocale::French));

  scroll_ = new QScrollArea;
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("page"));
  page->installEventFilter(this);
  auto* centre = new QHBoxLayout(page);
  centre->setContentsMargins(0, 0, 0, 0);
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("column"));
  column->setMaximumWidth(720 + 2 * 16);
  centre->addStretch(0);
  centre->addWidget(column, 1);
  centre->addStretch(0);
  auto* body = new QVBoxLayout(column);
  body->setContentsMargins(16, 8, 16, 24);
  body->setSpacing(0);

  // Tab row.
  auto* nav = new QWidget;
  nav->setObjectName(QStringLiteral("nav"));
  nav->setAttribute(Qt::WA_StyledBackground);
  nav->setAccessibleName(qtr(QStringLiteral("Mode")));
  auto* flow = new FlowLayout(nav, 16, 0);
  flow->setContentsMargins(0, 0, 0, 1);
  flow->addWidget(tabButton("tab-build", "Construire", "build"));
  flow->addWidget(tabButton("tab-explain", "Taper / Expliquer", "explain"));
  flow->addWidget(tabButton("tab-favorites", "Favoris", "favorites"));
  flow->addWidget(tabButton("tab-help", "Aide", "help"));
  auto* lang = new QPushButton;
  lang->setObjectName(QStringLiteral("lang"));
  lang->setAutoDefault(false);
  lang->setCursor(Qt::PointingHandCursor);
  // Always the other language, named in that language.
  lang->setText(i18n::lang() == "en" ? QStringLiteral("Français") : QStringLiteral("English"));
  connect(lang, &QPushButton::clicked, this, &MainWindow::switchLanguage);
  flow->addWidget(lang);
  flow->setPushRightFrom(3);
  body->addWidget(nav);
  body->addSpacing(16);

  // Build view: picker (search, list) and form.
  QWidget* build = container("build");
  QWidget* picker = container("picker");
  auto* search = new QLineEdit;
  search->setObjectName(QStringLiteral("search"));
  search->setPlaceholderText(qtr(QStringLiteral("Que voulez-vous faire ? (copier, chercher…)")));
  search->setAccessibleName(qtr(QStringLiteral("Chercher une commande")));
  search->setClearButtonEnabled(true);
  search_ = search;
  picker->layout()->addWidget(search);
  picker->layout()->addWidget(container("list"));
  build->layout()->addWidget(picker);
  QWidget* form = container("form");
  form->hide();
  build->layout()->addWidget(form);
  body->addWidget(build);

  // Explain view: caption, text box, typing help, explanation.
  QWidget* explain = container("explain");
  auto* caption = new FieldLabel;
  caption->setObjectName(QStringLiteral("source-label"));
  caption->setProperty("tag", QStringLiteral("label"));
  caption->setTextFormat(Qt::PlainText);
  caption->setText(qtr(QStringLiteral("Tapez, collez ou glissez une commande")));
  auto* source = new SourceEdit;
  source->setObjectName(QStringLiteral("source"));
  source->setPlaceholderText(qtr(QStringLiteral("tar -xzf archive.tar.gz")));
  source->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhNoTextHandles);
  source->setTabChangesFocus(true);
  source->setAccessibleName(caption->text());
  setVisibleRows(source, 3);
  caption->setBuddy(source);
  source_ = source;
  explain->layout()->addWidget(caption);
  explain->layout()->addWidget(source);
  QWidget* suggest = container("suggest");
  suggest->hide();
  explain->layout()->addWidget(suggest);
  QWidget* result = container("result");
  result->setAccessibleName(qtr(QStringLiteral("Explication")));
  explain->layout()->addWidget(result);
  explain->hide();
  body->addWidget(explain);

  QWidget* favorites = container("favorites");
  favorites->hide();
  body->addWidget(favorites);
  QWidget* help = container("help");
  help->hide();
  body->addWidget(help);
  body->addStretch(1);

  scroll_->setWidget(page);
  layout()->addWidget(scroll_);

  // Drop overlay, over the whole window, shown while a text is dragged over it.
  auto* drop = new QLabel(this);
  drop->setObjectName(QStringLiteral("drop"));
  drop->setTextFormat(Qt::PlainText);
  drop->setAlignment(Qt::AlignCenter);
  drop->setWordWrap(true);
  drop->setText(qtr(QStringLiteral("Déposez la commande pour l'expliquer")));
  drop->setGeometry(rect().adjusted(10, 10, -10, -10));
  drop->hide();
  drop_ = drop;

  showMode(QStringLiteral("build"));
  QMetaObject::invokeMethod(this, &MainWindow::loaded, Qt::QueuedConnection);
}

void MainWindow::showMode(const QString& mode) {
  if (!scroll_) return;
  bool known = false;
  for (const char* m : kModes) known = known || mode == QLatin1String(m);
  if (!known) return;
  for (const char* m : kModes) {
    const bool on = mode == QLatin1String(m);
    if (QWidget* v = view(QLatin1String(m))) v->setVisible(on);
    if (auto* tab = scroll_->findChild<QPushButton*>(QStringLiteral("tab-") + QLatin1String(m))) tab->setChecked(on);
  }
}

QString MainWindow::mode() const {
  for (const char* m : kModes)
    if (QWidget* v = view(QLatin1String(m)); v && !v->isHidden()) return QLatin1String(m);
  return {};
}

QWidget* MainWindow::view(const QString& mode) const {
  if (!scroll_) return nullptr;
  return scroll_->findChild<QWidget*>(mode);
}

void MainWindow::quilloSelection() {
  showMode(QStringLiteral("explain"));
  trace("selection");
  emit selectionRequested();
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
  const QString carried = source_ ? source_->toPlainText() : QString();
  auto settings = openSettings();
  settings->setValue(QStringLiteral("quillo.langue"), next);
  settings->sync();
  const bool stored = settings->status() == QSettings::NoError;
  settings.reset();
  applyStoredLanguage();
  rebuild();
  if (stored && !carried.isEmpty() && source_) {
    source_->setPlainText(carried);
    showMode(QStringLiteral("explain"));
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (drop_) drop_->setGeometry(rect().adjusted(10, 10, -10, -10));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !shownTraced_ && watched->objectName() == QLatin1String("page")) {
    shownTraced_ = true;
    trace("shown");
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quillo::app
