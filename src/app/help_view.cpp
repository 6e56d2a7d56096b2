#include "app/help_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/accessibility.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/focus_group.h"
#include "app/gsettings.h"
#include "app/program.h"
#include "app/style.h"
#include "core/content/guide.h"
#include "core/i18n.h"

namespace quillo::app {
namespace {

/// A licence text block takes at most this share of the window's height and scrolls beyond.
constexpr double kLegalHeightShare = 0.6;

QString viewSheet() {
  return coloured(QStringLiteral(R"(
QWidget#help QLabel[tag="p"] { margin: 1px 4px; }
QPlainTextEdit[class~="legal"] {
  font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 12px;
  background: @panel; border: 1px solid @line; border-radius: 6px; padding: 10px;
}
QPlainTextEdit[class~="legal"]:focus { border: 2px solid @accent; padding: 9px; }
)"));
}

std::optional<QString> readResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

/// A paragraph made of a text and a monospaced text after it, packed to the left.
QWidget* textThenCode(const char* text, const QString& code) {
  QWidget* p = h(Tag::p, {}, {text, h(Tag::code, {}, {raw(code)})});
  if (auto* row = qobject_cast<QBoxLayout*>(p->layout())) {
    // The sides and spacing of a paragraph of this view (its labels are runs, not paragraphs).
    row->setContentsMargins(8, 1, 4, 1);
    row->setSpacing(0);
    row->addStretch(1);
  }
  return p;
}

}  // namespace

HelpViewOptions HelpViewOptions::host() { return {runsOnWindows(), !runsOnWindows()}; }

std::optional<QuilloLicenses> embeddedLicenses() {
  auto license = readResource(QStringLiteral(":/licenses/license.txt"));
  auto components = readResource(QStringLiteral(":/licenses/components.txt"));
  if (!license || !components) return std::nullopt;
  return QuilloLicenses{std::move(*license), std::move(*components)};
}

HelpView::HelpView(DesktopServices& services, HelpViewOptions options, LicenseLoader loader, QWidget* parent)
    : QWidget(parent), services_(services), options_(options), loader_(std::move(loader)) {
  setObjectName(QStringLiteral("help"));
  setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  setStyleSheet(viewSheet());
  // The titles of the sections are one stop of the Tab key, moved through with Up and Down.
  group_ =
      new FocusGroup(this, [](const QWidget* w) { return w->property(kA11yProperty).toByteArray() == kA11ySummary; });
  desktop_.setMaxThreadCount(1);
  // A shortcut change still running when the program ends is waited for while the services exist.
  if (QCoreApplication* app = QCoreApplication::instance())
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { desktop_.waitForDone(); });
}

HelpView::~HelpView() {
  // Answers that arrive from now on are dropped with the object's pending events.
  desktop_.waitForDone();
}

void HelpView::leaveLanguage() { clear(this); }

int HelpView::legalHeight() const { return static_cast<int>(window()->height() * kLegalHeightShare); }

void HelpView::followWindowHeight() {
  for (auto* pre : findChildren<QPlainTextEdit*>())
    if (hasClass(pre, QStringLiteral("legal"))) pre->setFixedHeight(legalHeight());
}

// ---- the view ----------------------------------------------------------------------------------

void HelpView::renderGuide() {
  setUpdatesEnabled(false);
  clear(this);
  const QuilloGuide& g = quilloGuide();
  Children content;
  bool first = true;
  for (const GuideSection& section : g.guide) {
    Children children{h(Tag::summary, {}, {qs(section.title)})};
    // The Windows version replaces the French paragraph before it is translated.
    for (std::string_view paragraph : section.paragraphs)
      children.push_back(h(Tag::p, {}, {qs(g.shown(paragraph, options_.windows))}));
    content.push_back(h(Tag::details, {.open = first}, children));
    first = false;
  }
  if (options_.linuxApp) {
    QWidget* box = h(Tag::div, {.id = QStringLiteral("shortcut")});
    content.push_back(
        h(Tag::details, {.id = QStringLiteral("shortcut-section")}, {h(Tag::summary, {}, {"Raccourci clavier"}), box}));
    renderShortcut(box);
  }
  content.push_back(h(Tag::h2, {}, {"À propos"}));
  QWidget* about = h(Tag::div, {.id = QStringLiteral("about")},
                     {h(Tag::p, {}, {raw(QStringLiteral("quillo ") + qs(g.version))}),
                      h(Tag::p, {}, {"Copyright © 2026 les développeurs de quillo"}),
                      textThenCode("Contact : ", QLatin1String(kContactAddress))});
  about->layout()->setSpacing(0);
  content.push_back(about);
  content.push_back(h(Tag::p, {},
                      {"quillo est publié sous la licence MIT : vous pouvez l'utiliser, le copier, le modifier et le "
                       "redistribuer librement, à condition d'y joindre son avis de copyright et de licence ; il est "
                       "fourni sans aucune garantie. Seul le contrat ci-dessous fait foi."}));
  content.push_back(legalText("Contrat de licence (en anglais)", &QuilloLicenses::license, "license"));
  content.push_back(legalText("Licences des composants intégrés", &QuilloLicenses::components, "components"));
  append(this, content);
  group_->refresh();
  setUpdatesEnabled(true);
}

QWidget* HelpView::legalText(const char* title, QString QuilloLicenses::*entry, const char* id) {
  auto* pre = qobject_cast<QPlainTextEdit*>(
      h(Tag::pre, {.id = QStringLiteral("legal-") + QLatin1String(id), .cls = QStringLiteral("legal")}));
  pre->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  pre->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  pre->setFocusPolicy(Qt::StrongFocus);
  pre->setAccessibleName(qtr(QString::fromUtf8(title)));
  // At its share of the window's height (followWindowHeight() keeps it there).
  pre->setFixedHeight(legalHeight());
  QWidget* section =
      h(Tag::details, {.id = QLatin1String(id) + QStringLiteral("-section")}, {h(Tag::summary, {}, {title}), pre});
  QPointer<QPlainTextEdit> guard = pre;
  connect(static_cast<Details*>(section), &Details::toggled, this, [this, guard, entry](bool open) {
    // Closing does nothing; a filled block keeps its text.
    if (open && guard && guard->document()->isEmpty()) fillLegal(guard, entry);
  });
  return section;
}

void HelpView::fillLegal(QWidget* block, QString QuilloLicenses::*entry) {
  if (!licenses_) {
    // Read on first need; after a failure the next opening tries again.
    ++licenseReads_;
    licenses_ = loader_ ? loader_() : std::nullopt;
    if (!licenses_) return;
  }
  auto* pre = static_cast<QPlainTextEdit*>(block);
  pre->setPlainText((*licenses_).*entry);
  QTextBlockFormat spacing;
  spacing.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
  QTextCursor all(pre->document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(spacing);
  pre->moveCursor(QTextCursor::Start);
}

// ---- the shortcut box --------------------------------------------------------------------------

QString HelpView::readableKeys(const QString& keys) {
  static const QRegularExpression modifier(QStringLiteral("<(\\w+)>"));
  QString readable = keys;
  readable.replace(modifier, QStringLiteral("\\1+"));
  // Only a one-character key is upper-cased: "space" or "Return" stay as the desktop names them.
  const qsizetype n = readable.size();
  if (n > 0) {
    const QChar last = readable.back();
    const bool word = last.isLetterOrNumber() || last == QLatin1Char('_');
    const bool alone = n == 1 || readable.at(n - 2) == QLatin1Char('+');
    if (word && alone) readable[n - 1] = last.toUpper();
  }
  return readable;
}

void HelpView::renderShortcut(QWidget* box, const QString& error) {
  QPointer<QWidget> target = box;
  desktop_.start([this, target, error] {
    // A failure means the program cannot manage the shortcut here, like an answer of none.
    Outcome<std::optional<QString>> answer = services_.shortcutKeys();
    std::optional<QString> keys = answer.ok() ? *answer.value : std::nullopt;
    QMetaObject::invokeMethod(
        this,
        [this, target, keys = std::move(keys), error] {
          if (target) drawShortcut(target, keys, error);
        },
        Qt::QueuedConnection);
  });
}

void HelpView::drawShortcut(QWidget* box, std::optional<QString> keys, const QString& error) {
  clear(box);
  Children content{h(Tag::p, {},
                     {"Sélectionnez une commande dans le terminal, puis utilisez le raccourci : quillo s'ouvre et "
                      "l'explique."})};
  if (!keys) {
    // The sentence, then the command on a line of its own: side by side, the sentence did not
    // wrap and pushed the command out of the window.
    content.push_back(h(Tag::p, {}, {"Dans les réglages de votre système, associez un raccourci à cette commande : "}));
    auto* command = qobject_cast<QLabel*>(h(Tag::code, {}, {raw(gsettings::ownSelectionCommand())}));
    command->setObjectName(QStringLiteral("shortcut-command"));
    command->setWordWrap(false);  // a path is not cut at its slashes
    command->setContentsMargins(8, 1, 4, 1);
    content.push_back(command);
    // Where each desktop keeps its own shortcuts.
    for (const char* where :
         {"KDE Plasma : Configuration du système → Clavier → Raccourcis → Ajouter une nouvelle → Commande ou script.",
          "Xfce : Paramètres → Clavier → Raccourcis d'applications → Ajouter.",
          "Cinnamon : Paramètres système → Clavier → Raccourcis → Raccourcis personnalisés → Ajouter un raccourci "
          "personnalisé.",
          "MATE : Centre de contrôle → Raccourcis clavier → Ajouter."})
      content.push_back(h(Tag::p, {.cls = QStringLiteral("note")}, {where}));
  } else if (!keys->isEmpty()) {
    content.push_back(h(Tag::p, {},
                        {raw(QString::fromStdString(quillo::tr("Raccourci actif : {0} (Super est la touche Windows).",
                                                               {readableKeys(*keys).toStdString()})))}));
  } else {
    content.push_back(h(Tag::p, {}, {"Raccourci proposé : Super+B (Super est la touche Windows)."}));
  }
  if (!error.isEmpty())
    content.push_back(notice({quillo::Level::warn, quillo::tr("Réglage impossible : {0}", {error.toStdString()})}));
  if (keys) {
    const bool on = keys->isEmpty();
    QWidget* button =
        h(Tag::button, {.cls = QStringLiteral("save")}, {on ? "Acti&ver le raccourci" : "&Désactiver le raccourci"});
    button->setObjectName(QStringLiteral("shortcut-toggle"));
    QPointer<QWidget> target = box;
    connect(static_cast<QPushButton*>(button), &QPushButton::clicked, this, [this, target, button, on] {
      button->setEnabled(false);
      if (target) toggleShortcut(target, on);
    });
    QWidget* row = h(Tag::p, {}, {button});
    static_cast<QBoxLayout*>(row->layout())->addStretch(1);
    content.push_back(row);
  }
  // What the window system lets a program read, said where the user sets the key up.
  content.push_back(h(Tag::p, {.cls = QStringLiteral("note")},
                      {"Sous X11, quillo lit la sélection dès qu'il s'ouvre. Sous Wayland, le bureau ne la donne "
                       "qu'à la fenêtre au premier plan : quillo attend un instant de l'être ; si rien "
                       "n'apparaît, copiez la commande (Ctrl+Maj+C dans un terminal) puis collez-la dans quillo."}));
  append(box, content);
  emit shortcutDrawn();
}

void HelpView::toggleShortcut(QWidget* box, bool on) {
  QPointer<QWidget> target = box;
  desktop_.start([this, target, on] {
    const Outcome<bool> done = services_.setShortcut(on);
    QString error;
    if (!done.ok()) error = done.failure.isEmpty() ? QStringLiteral("erreur inconnue") : done.failure;
    QMetaObject::invokeMethod(
        this,
        [this, target, error] {
          if (target) renderShortcut(target, error);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace quillo::app
