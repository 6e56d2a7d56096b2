#include "app/style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTextDocument>

namespace quillo::app {
namespace {

Appearance g_current = Appearance::light;

QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

/// `top` laid over `under` at `alpha` (0..1), as an opaque colour: the style sheet has no opacity.
QColor blend(const QColor& top, const QColor& under, double alpha) {
  return QColor::fromRgbF(static_cast<float>(top.redF() * alpha + under.redF() * (1 - alpha)),
                          static_cast<float>(top.greenF() * alpha + under.greenF() * (1 - alpha)),
                          static_cast<float>(top.blueF() * alpha + under.blueF() * (1 - alpha)));
}

// Selectors: element ids are objectNames (#id), style classes the dynamic property "class"
// ([class~="name"]), element kinds the dynamic property "tag".
const char* const kSheet = R"(
* { font-size: 15px; }
QWidget { color: @text; }
QWidget#main, QWidget#page, QScrollArea#scroll, QWidget#column { background: @bg; }
QScrollArea#scroll { border: none; }
QToolTip { color: @text; background: @panel; border: 1px solid @line; }

QWidget#nav { border-bottom: 1px solid @line; }
QPushButton[class~="tab"] {
  background: transparent; border: none; border-bottom: 3px solid transparent; border-radius: 0;
  color: @soft; padding: 8px 0 6px 0; font-weight: 400;
}
QPushButton[class~="tab"]:checked { color: @text; border-bottom-color: @accent; font-weight: 600; }
QPushButton[class~="tab"]:hover { color: @text; }
QPushButton[class~="tab"]:focus { border: 2px solid @accent; border-radius: 4px; padding: 6px 0 7px 0; }
QPushButton#lang {
  font-size: 13px; background: transparent; border: none; border-bottom: 3px solid transparent;
  color: @soft; padding: 8px 0 6px 0;
}
QPushButton#lang:hover { color: @text; }
QPushButton#lang:focus { border: 2px solid @accent; border-radius: 4px; padding: 6px 0 7px 0; }

QLineEdit, QPlainTextEdit, QComboBox, QTextEdit {
  background: @panel; color: @text; border: 1px solid @line; border-radius: 6px; padding: 8px 10px;
  selection-background-color: @accent; selection-color: @onAccent;
}
QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QTextEdit:focus { border: 2px solid @accent; padding: 7px 9px; }
QPlainTextEdit, QTextEdit, QLineEdit[class~="value"], QPlainTextEdit[tag="pre"] {
  font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 14px;
}
QComboBox::drop-down { border: none; width: 22px; }
QComboBox QAbstractItemView { background: @panel; color: @text; border: 1px solid @line;
  selection-background-color: @bg; selection-color: @text; }
QCheckBox { spacing: 8px; }
QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid @line; border-radius: 4px; background: @panel; }
QCheckBox::indicator:checked { background: @accent; border-color: @accent; }
QCheckBox:focus { border: 2px solid @accent; border-radius: 4px; }

QPushButton {
  background: @panel; color: @text; border: 1px solid @line; border-radius: 6px; padding: 6px 12px;
}
QPushButton:hover { border-color: @soft; }
QPushButton:focus { border: 2px solid @accent; padding: 5px 11px; }
QPushButton[class~="copy"] { background: @accent; color: @onAccent; border: 1px solid @accent; font-weight: 600; }
QPushButton[class~="copy"]:focus { border: 2px solid @text; }
QPushButton[class~="copy"]:disabled { background: @copyOff; border-color: @copyOff; color: @onAccentOff; }
QPushButton[class~="save"] { background: transparent; color: @accent; border: 1px solid @accent; }
QPushButton[class~="back"], QPushButton[class~="link"], QPushButton[class~="edit"] {
  background: transparent; border: none; color: @accent; padding: 2px 0;
}
QPushButton[class~="link"], QPushButton[class~="edit"] { text-decoration: underline; }
QPushButton[class~="back"]:focus, QPushButton[class~="link"]:focus, QPushButton[class~="edit"]:focus {
  border: 2px solid @accent; border-radius: 4px; padding: 0;
}

QLabel { background: transparent; }
QLabel[tag="h1"] { font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 20px; font-weight: 600; }
QLabel[tag="h2"] { font-size: 14px; color: @soft; margin-top: 20px; }
QLabel[tag="h3"] { font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 16px; font-weight: 600; }
QLabel[tag="code"], QLabel[class~="value"] {
  font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 14px; color: @accent;
}
QLabel[class~="hint"], QLabel#source-hint { color: @soft; font-size: 13px; font-weight: 400; }
QLabel[class~="notice"] { border-radius: 6px; padding: 8px 10px; margin: 0; border: 1px solid @line; }
QLabel[class~="danger"] { color: @danger; background: @dangerBg; border-color: @dangerBg; }
QLabel[class~="warn"] { color: @warn; background: @warnBg; border-color: @warnBg; }

QWidget[tag="summary"] { padding: 4px 11px; border-bottom: 1px solid @line; }
QWidget[tag="summary"] QLabel { font-weight: 600; }
QWidget[tag="summary"] QLabel[class~="hint"] { font-weight: 400; }
QWidget[tag="summary"]:focus { border: 2px solid @accent; border-radius: 4px; }

QLabel#drop {
  background: @panel; color: @accent; border: 2px dashed @accent; border-radius: 6px;
  font-size: 18px; font-weight: 600;
}
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: @line; border-radius: 5px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";

}  // namespace

const Colours& colours(Appearance appearance) {
  static const Colours light{QColor(0xf6f7f5), QColor(0xffffff), QColor(0x1d2421), QColor(0x5b6762),
                             QColor(0xd8ded9), QColor(0x0b6b57), QColor(0xffffff), QColor(0xa32318),
                             QColor(0xfbe9e6), QColor(0x7a5200), QColor(0xfbf1dc)};
  static const Colours dark{QColor(0x151a18), QColor(0x1e2522), QColor(0xe6ebe8), QColor(0x9daaa4),
                            QColor(0x36403b), QColor(0x6fd0b5), QColor(0x0d211b), QColor(0xffaca2),
                            QColor(0x421d19), QColor(0xf0cb83), QColor(0x3a2d12)};
  return appearance == Appearance::dark ? dark : light;
}

Appearance systemAppearance() {
  const QByteArray forced = qgetenv("QUILLO_APPEARANCE").trimmed().toLower();
  if (forced == "dark") return Appearance::dark;
  if (forced == "light") return Appearance::light;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
      return Appearance::dark;
    case Qt::ColorScheme::Light:
      return Appearance::light;
    default:
      break;
  }
#endif
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
             ? Appearance::dark
             : Appearance::light;
}

QString styleSheet(Appearance appearance) {
  const Colours& c = colours(appearance);
  QString sheet = QString::fromUtf8(kSheet);
  // Longer names first so that @onAccentOff is not eaten by @onAccent, @dangerBg by @danger.
  const std::pair<const char*, QColor> names[] = {
      {"@onAccentOff", blend(c.onAccent, c.bg, 0.45)},
      {"@copyOff", blend(c.accent, c.bg, 0.45)},
      {"@dangerBg", c.dangerBg},
      {"@warnBg", c.warnBg},
      {"@onAccent", c.onAccent},
      {"@danger", c.danger},
      {"@warn", c.warn},
      {"@panel", c.panel},
      {"@accent", c.accent},
      {"@text", c.text},
      {"@soft", c.soft},
      {"@line", c.line},
      {"@bg", c.bg},
  };
  for (const auto& [name, colour] : names) sheet.replace(QLatin1String(name), hex(colour));
  return sheet;
}

void applyStyle(QApplication& app, Appearance appearance) {
  g_current = appearance;
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  const Colours& c = colours(appearance);
  QPalette p;
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, c.bg);
    p.setColor(group, QPalette::WindowText, c.text);
    p.setColor(group, QPalette::Base, c.panel);
    p.setColor(group, QPalette::AlternateBase, c.bg);
    p.setColor(group, QPalette::Text, c.text);
    p.setColor(group, QPalette::Button, c.panel);
    p.setColor(group, QPalette::ButtonText, c.text);
    p.setColor(group, QPalette::Highlight, c.accent);
    p.setColor(group, QPalette::HighlightedText, c.onAccent);
    p.setColor(group, QPalette::Link, c.accent);
    p.setColor(group, QPalette::ToolTipBase, c.panel);
    p.setColor(group, QPalette::ToolTipText, c.text);
    QColor placeholder = c.soft;
    placeholder.setAlphaF(0.8f);
    p.setColor(group, QPalette::PlaceholderText, placeholder);
  }
  p.setColor(QPalette::Disabled, QPalette::Window, c.bg);
  p.setColor(QPalette::Disabled, QPalette::Base, c.panel);
  p.setColor(QPalette::Disabled, QPalette::Text, c.soft);
  p.setColor(QPalette::Disabled, QPalette::WindowText, c.soft);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, c.soft);
  app.setPalette(p);
  app.setStyleSheet(styleSheet(appearance));
}

Appearance currentAppearance() { return g_current; }

QString coloured(QString sheet) {
  const Colours& c = colours(currentAppearance());
  // Longer names first: @dangerBg before @danger, @warnBg before @warn.
  const std::pair<const char*, QColor> names[] = {
      {"@dangerBg", c.dangerBg}, {"@warnBg", c.warnBg}, {"@onAccent", c.onAccent},
      {"@danger", c.danger},     {"@warn", c.warn},     {"@panel", c.panel},
      {"@accent", c.accent},     {"@text", c.text},     {"@soft", c.soft},
      {"@line", c.line},         {"@bg", c.bg}};
  for (const auto& [name, colour] : names) sheet.replace(QLatin1String(name), colour.name(QColor::HexRgb));
  return sheet;
}

void setVisibleRows(QPlainTextEdit* edit, int rows) {
  QFont mono;
  mono.setFamilies({QStringLiteral("Cascadia Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Consolas"),
                    QStringLiteral("monospace")});
  mono.setPixelSize(14);
  const QFontMetrics metrics(mono);
  const int margins = static_cast<int>(edit->document()->documentMargin() * 2);
  // 8 px padding and 1 px border above and below, as the style sheet gives text boxes.
  edit->setFixedHeight(metrics.lineSpacing() * rows + margins + 2 * (8 + 1) + 2);
  edit->setProperty("rows", rows);
}

}  // namespace quillo::app
