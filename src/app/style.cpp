/*
 * Produces the application's look from style sheet templates that hold @ names in place of
 * colours, lengths and the monospaced family. sized() resolves fonts and lengths against Metrics,
 * then styleSheet() or coloured() puts in the colours of the current Appearance. applyStyle() sets
 * the shared state (g_current, g_metrics and, for the desktop's colours, g_system) that
 * coloured(), monoFont() and setVisibleRows() read, so it has to run before they can give results
 * that fit the desktop. When it runs again, it finds the sheets coloured() handed out and the
 * boxes setVisibleRows() sized, and brings them up to date.
 */
#include "app/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace quillo::app {
namespace {

// Written by applyStyle(); until then the appearance is light and the metrics are their defaults.
Appearance g_current = Appearance::light;
Metrics g_metrics;
Colours g_system;  // the colours of the desktop palette applied last

// The monospaced family list that sheets may name, as @mono does.
constexpr QLatin1StringView kMonoList{R"("Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace)"};
// The reference sizes the sheets are written at.
constexpr double kBody = 15;
constexpr double kMono = 14;

QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

/// `top` laid over `under` at `alpha` (0..1), as an opaque colour: the style sheet has no opacity.
QColor blend(const QColor& top, const QColor& under, double alpha) {
  // With the light colours, the accent #0b6b57 at 0.45 over the background #f6f7f5 gives #8cb8ae:
  // for red, 11 * 0.45 + 246 * 0.55 = 140.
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
quillo--app--RowList { background: transparent; border: none; }
QToolTip { color: @text; background: @panel; border: 1px solid @line; }

QWidget#nav { border-bottom: 1px solid @line; }
QPushButton[class~="tab"] {
  background: transparent; border: none; border-bottom: 3px solid transparent; border-radius: 0;
  color: @soft; padding: @size(8) 0 @size(6) 0; font-weight: 400;
}
QPushButton[class~="tab"]:checked { color: @text; border-bottom-color: @accent; font-weight: 600; }
QPushButton[class~="tab"]:hover { color: @text; }
QPushButton[class~="tab"]:focus { border: 2px solid @accent; border-radius: 4px; padding: @size(8,-2) 0 @size(6,1) 0; }
QPushButton#lang {
  font-size: 13px; background: transparent; border: none; border-bottom: 3px solid transparent;
  color: @soft; padding: @size(8) 0 @size(6) 0;
}
QPushButton#lang:hover { color: @text; }
QPushButton#lang:focus { border: 2px solid @accent; border-radius: 4px; padding: @size(8,-2) 0 @size(6,1) 0; }

QLineEdit, QPlainTextEdit, QComboBox, QTextEdit {
  background: @panel; color: @text; border: 1px solid @line; border-radius: 6px; padding: @size(8) @size(10);
  selection-background-color: @accent; selection-color: @onAccent;
}
QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QTextEdit:focus {
  border: 2px solid @accent; padding: @size(8,-1) @size(10,-1);
}
QPlainTextEdit, QTextEdit, QLineEdit[class~="value"], QPlainTextEdit[tag="pre"] { font-family: @mono; font-size: 14px; }
QComboBox::drop-down { border: none; width: @size(22); }
QComboBox QAbstractItemView { background: @panel; color: @text; border: 1px solid @line;
  selection-background-color: @bg; selection-color: @text; }
QCheckBox { spacing: @size(8); }
QCheckBox::indicator {
  width: @size(16); height: @size(16); border: 1px solid @line; border-radius: 4px; background: @panel;
}
QCheckBox::indicator:checked { background: @accent; border-color: @accent; }
QCheckBox:focus { border: 2px solid @accent; border-radius: 4px; }

QPushButton {
  background: @panel; color: @text; border: 1px solid @line; border-radius: 6px; padding: @size(6) @size(12);
}
QPushButton:hover { border-color: @soft; }
QPushButton:focus { border: 2px solid @accent; padding: @size(6,-1) @size(12,-1); }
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
QLabel[tag="h1"] { font-family: @mono; font-size: 20px; font-weight: 600; }
QLabel[tag="h2"] { font-size: 14px; color: @soft; margin-top: @size(20); }
QLabel[tag="h3"] { font-family: @mono; font-size: 16px; font-weight: 600; }
QLabel[tag="code"], QLabel[class~="value"] { font-family: @mono; font-size: 14px; color: @accent; }
QLabel[class~="hint"], QLabel#source-hint { color: @soft; font-size: 13px; font-weight: 400; }
QLabel[class~="notice"] { border-radius: 6px; padding: @size(8) @size(10); margin: 0; border: 1px solid @line; }
QLabel[class~="danger"] { color: @danger; background: @dangerBg; border-color: @dangerBg; }
QLabel[class~="warn"] { color: @warn; background: @warnBg; border-color: @warnBg; }

QWidget[tag="summary"] { padding: @size(4) @size(11); border-bottom: 1px solid @line; }
QWidget[tag="summary"] QLabel { font-weight: 600; }
QWidget[tag="summary"] QLabel[class~="hint"] { font-weight: 400; }
QWidget[tag="summary"]:focus { border: 2px solid @accent; border-radius: 4px; }

QLabel#drop {
  background: @panel; color: @accent; border: 2px dashed @accent; border-radius: 6px;
  font-size: 18px; font-weight: 600;
}
QScrollBar:vertical { background: transparent; width: @size(10); margin: 0; }
QScrollBar::handle:vertical { background: @line; border-radius: @size(5); min-height: @size(24); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";

/// The sheets coloured() made, each with the text it was made from: applyStyle() finds a widget's
/// sheet here by its text and makes it again from the same text.
QHash<QString, QString>& madeSheets() {
  // The key is the finished text as set on a widget, the value the template with its @ names still
  // in it.
  static QHash<QString, QString> made;
  return made;
}

/// The relative luminance of a colour (sRGB), 0 for black to 1 for white.
double luminance(const QColor& c) {
  // Each channel is made linear before weighting: nearly black values by a plain division, the
  // others by the power curve. The weights add up to 1, so white gives 1.
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// The pixel size a font shows at.
int pixels(const QFont& font) {
  // A font set in points has no pixel size (it answers -1), so QFontInfo resolves it; the result
  // is at least 1.
  if (font.pixelSize() > 0) return font.pixelSize();
  return std::max(1, QFontInfo(font).pixelSize());
}

/// Qt's stand-in font when the desktop gives none.
bool standIn(const QFont& font, QLatin1StringView family) {
  // All three signs must agree: the same family at 10 pt, or with a pixel size, counts as a real
  // choice of the desktop and is used as it is.
  return font.family() == family && font.pixelSize() <= 0 && font.pointSizeF() == 9.0;
}

}  // namespace

// The tables are filled by position, so a change to the members of Colours has to be made in both.
// For Appearance::system the reference leads to g_system, whose content changes when applyStyle()
// runs with another palette.
const Colours& colours(Appearance appearance) {
  static const Colours light{QColor(0xf6f7f5), QColor(0xffffff), QColor(0x1d2421), QColor(0x5b6762),
                             QColor(0xd8ded9), QColor(0x0b6b57), QColor(0xffffff), QColor(0xa32318),
                             QColor(0xfbe9e6), QColor(0x7a5200), QColor(0xfbf1dc)};
  static const Colours dark{QColor(0x151a18), QColor(0x1e2522), QColor(0xe6ebe8), QColor(0x9daaa4),
                            QColor(0x36403b), QColor(0x6fd0b5), QColor(0x0d211b), QColor(0xffaca2),
                            QColor(0x421d19), QColor(0xf0cb83), QColor(0x3a2d12)};
  switch (appearance) {
    case Appearance::dark:
      return dark;
    case Appearance::system:
      return g_system;
    case Appearance::light:
      break;
  }
  return light;
}

double contrastRatio(const QColor& a, const QColor& b) {
  // The lighter colour goes on top, so the order of the arguments does not matter: black and white
  // give 1.05 / 0.05 = 21, two equal colours give 1.
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reads the active colour group alone. Secondary text and lines take the full text colour, and the
// notice backgrounds that of the window, since the palette roles used here offer no softer shades;
// styleSheet() adds frames to set the notices apart.
Colours paletteColours(const QPalette& palette) {
  const QColor bg = palette.color(QPalette::Active, QPalette::Window);
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  // quillo's own danger and warning colours of the same lightness as the window, kept when they
  // stand out from it at least as plainly as a high-contrast theme asks of text (7:1).
  const Colours& own = colours(bg.lightness() < text.lightness() ? Appearance::dark : Appearance::light);
  // A danger colour with a ratio of 5 to the window, for instance, is given up for the text
  // colour.
  const auto plain = [&](const QColor& c) { return contrastRatio(c, bg) >= 7.0 ? c : text; };
  Colours c;
  c.bg = bg;
  c.panel = palette.color(QPalette::Active, QPalette::Base);
  c.text = text;
  c.soft = text;
  c.line = text;
  c.accent = palette.color(QPalette::Active, QPalette::Highlight);
  c.onAccent = palette.color(QPalette::Active, QPalette::HighlightedText);
  c.danger = plain(own.danger);
  c.dangerBg = bg;
  c.warn = plain(own.warn);
  c.warnBg = bg;
  return c;
}

// Scales a length written for a 15 px body: with a body of 18 px, 8 becomes 9.6 and rounds to 10.
// The result is at least 1, so even a reference of 0 gives 1.
int Metrics::size(double reference) const {
  return std::max(1, static_cast<int>(std::lround(reference * body / kBody)));
}

// The same for monospaced text, whose reference is 14 px; the two sizes scale apart because the
// desktop sets the two fonts apart.
int Metrics::monoSize(double reference) const {
  return std::max(1, static_cast<int>(std::lround(reference * mono / kMono)));
}

Metrics metricsFor(const QFont& general, const QFont& fixed) {
  Metrics m;
  const bool generalStandIn = standIn(general, QLatin1StringView("Sans Serif"));
  if (generalStandIn) {
    // 9 pt is 12 px at 96 dpi: the reference 15 px there, and as much more as the resolution adds.
    m.body = std::max(1, static_cast<int>(std::lround(pixels(general) * kBody / 12.0)));
  } else {
    m.body = pixels(general);
  }
  if (generalStandIn || standIn(fixed, QLatin1StringView("monospace")))
    m.mono = std::max(1, static_cast<int>(std::lround(m.body * kMono / kBody)));
  else
    m.mono = pixels(fixed);
  if (!fixed.family().isEmpty()) m.monoFamily = fixed.family();
  return m;
}

Metrics applicationMetrics() {
  return metricsFor(QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

const Metrics& currentMetrics() { return g_metrics; }

// Works in three passes whose order matters: font sizes, the monospaced family, then @size
// lengths. The first pass tells monospaced rules by their @mono, so the family may replace that
// name only afterwards. Colour names pass through untouched.
QString sized(QString sheet, const Metrics& metrics) {
  sheet.replace(kMonoList, QLatin1StringView("@mono"));
  // Rule by rule: a font size is monospaced in a rule that names the monospaced family.
  static const QRegularExpression rule(QStringLiteral(R"(\{[^{}]*\})"));
  static const QRegularExpression fontSize(QStringLiteral(R"(font-size:\s*(\d+(?:\.\d+)?)px)"));
  QString out;
  out.reserve(sheet.size() + sheet.size() / 4);
  qsizetype at = 0;
  for (auto rules = rule.globalMatch(sheet); rules.hasNext();) {
    const QRegularExpressionMatch r = rules.next();
    out += QStringView(sheet).mid(at, r.capturedStart() - at);
    QString body = r.captured();
    const bool mono = body.contains(QLatin1StringView("@mono"));
    QString scaled;
    qsizetype from = 0;
    for (auto sizes = fontSize.globalMatch(body); sizes.hasNext();) {
      const QRegularExpressionMatch f = sizes.next();
      const double reference = f.captured(1).toDouble();
      scaled += QStringView(body).mid(from, f.capturedStart() - from);
      // With a body of 18 px and a monospaced size of 16 px, "font-size: 15px" becomes 18px in a
      // plain rule and "font-size: 14px" becomes 16px in one with @mono.
      scaled += QStringLiteral("font-size: %1px").arg(mono ? metrics.monoSize(reference) : metrics.size(reference));
      from = f.capturedEnd();
    }
    scaled += QStringView(body).mid(from);
    out += scaled;
    at = r.capturedEnd();
  }
  out += QStringView(sheet).mid(at);
  QString family = metrics.monoFamily;
  // The family is put between quotes below; a quote within the name would end it early.
  family.remove(QLatin1Char('"'));
  out.replace(QLatin1StringView("@mono"), QStringLiteral("\"%1\", monospace").arg(family));
  // The optional second number is added after scaling and is itself not scaled, because it makes
  // up for a border of fixed width. A text box has a 1px border and @size(8); focused, it has 2px
  // and @size(8,-1). Both add up to 9 px at a 15 px body, so the text does not jump when the focus
  // arrives.
  static const QRegularExpression length(QStringLiteral(R"(@size\((\d+(?:\.\d+)?)(?:,\s*(-?\d+))?\))"));
  QString done;
  done.reserve(out.size());
  qsizetype from = 0;
  for (auto lengths = length.globalMatch(out); lengths.hasNext();) {
    const QRegularExpressionMatch l = lengths.next();
    done += QStringView(out).mid(from, l.capturedStart() - from);
    // Without a second number the capture is empty and toInt() gives 0. A sum below zero is held
    // at 0.
    done += QStringLiteral("%1px").arg(std::max(0, metrics.size(l.captured(1).toDouble()) + l.captured(2).toInt()));
    from = l.capturedEnd();
  }
  done += QStringView(out).mid(from);
  return done;
}

// Builds the application-wide sheet from kSheet. The names are replaced as plain text, so a new
// one that begins like another has to stand before it in the list. The rules added for the
// desktop's colours come last, because between selectors of equal weight the later one wins.
QString styleSheet(Appearance appearance, const Metrics& metrics) {
  const Colours& c = colours(appearance);
  QString sheet = sized(QString::fromUtf8(kSheet), metrics);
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
  // The desktop's colours have no tint for notices: they are framed in their text colour.
  if (appearance == Appearance::system)
    sheet += QStringLiteral(
                 "QLabel[class~=\"danger\"] { border-color: %1; }\nQLabel[class~=\"warn\"] { border-color: %2; }\n")
                 .arg(hex(c.danger), hex(c.warn));
  return sheet;
}

// May be called again at any time on the GUI thread to change the appearance. The globals are set
// first because styleSheet(), coloured() and setVisibleRows() depend on them further down.
void applyStyle(QApplication& app, Appearance appearance, const QPalette& system) {
  g_current = appearance;
  g_metrics = applicationMetrics();
  if (!app.style() || app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  if (appearance == Appearance::system) {
    // Has to precede styleSheet(), which reads g_system through colours().
    g_system = paletteColours(system);
    app.setPalette(system);
  } else {
    const Colours& c = colours(appearance);
    QPalette p;
    // Active and inactive windows get the same colours, so nothing changes shade when a window
    // loses the focus.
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
    // Disabled texts take the soft colour while their backgrounds stay as they are when enabled.
    p.setColor(QPalette::Disabled, QPalette::Window, c.bg);
    p.setColor(QPalette::Disabled, QPalette::Base, c.panel);
    p.setColor(QPalette::Disabled, QPalette::Text, c.soft);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.soft);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.soft);
    app.setPalette(p);
  }
  app.setStyleSheet(styleSheet(appearance, g_metrics));
  // The views' own sheets and the text boxes sized to their rows follow, in place: nothing is
  // rebuilt, so texts, focus and scroll positions stay.
  const QHash<QString, QString> made = madeSheets();
  for (QWidget* w : QApplication::allWidgets()) {
    // A sheet that did not come from coloured() is not found by its text and stays as it is.
    if (const QString sheet = w->styleSheet(); !sheet.isEmpty())
      if (const auto found = made.constFind(sheet); found != made.cend()) w->setStyleSheet(coloured(found.value()));
    // The property is set by setVisibleRows(); a box without it answers 0 and keeps its height.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
      if (const int rows = edit->property("rows").toInt(); rows > 0) setVisibleRows(edit, rows);
    // Widgets that paint with monoFont() or the colours themselves need a repaint even when their
    // sheet stayed the same.
    w->update();
  }
}

Appearance currentAppearance() { return g_current; }

// Makes a view's own sheet for the current appearance and records it. The result has to be set on
// the widget exactly as returned: with text added to it, applyStyle() would no longer recognise
// it. @copyOff and @onAccentOff are known to styleSheet() alone and cannot be used here.
QString coloured(QString sheet) {
  const QString made = sized(sheet, g_metrics);
  const Colours& c = colours(currentAppearance());
  QString out = made;
  // Longer names first: @dangerBg before @danger, @warnBg before @warn.
  const std::pair<const char*, QColor> names[] = {
      {"@dangerBg", c.dangerBg}, {"@warnBg", c.warnBg}, {"@onAccent", c.onAccent},
      {"@danger", c.danger},     {"@warn", c.warn},     {"@panel", c.panel},
      {"@accent", c.accent},     {"@text", c.text},     {"@soft", c.soft},
      {"@line", c.line},         {"@bg", c.bg}};
  for (const auto& [name, colour] : names) out.replace(QLatin1String(name), colour.name(QColor::HexRgb));
  // Stored under the finished text, with the untouched template as its value, so that the next
  // change starts from the @ names and not from sizes already scaled.
  madeSheets().insert(out, sheet);
  return out;
}

QFont monoFont(double reference) {
  // The row lists ask for it at every row they paint: the last one made is kept.
  static Metrics madeAt;
  static double madeFor = -1;
  static QFont mono;
  // Both the reference and the metrics are compared, so the first call after applyStyle() changed
  // the sizes makes a new font. The starting value -1 matches no real size, which forces the first
  // one.
  if (madeFor != reference || !(madeAt == g_metrics)) {
    mono = QFont();
    mono.setFamilies({g_metrics.monoFamily, QStringLiteral("monospace")});
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(g_metrics.monoSize(reference));
    madeAt = g_metrics;
    madeFor = reference;
  }
  return mono;
}

// Fixes the height to a number of text rows. With a line spacing of 17, four rows, a document
// margin of 4 and a 15 px body: 68 + 8 + 2 * (8 + 1) + 2 = 96 px. The size(8) repeats the vertical
// padding kSheet gives text boxes, and the two have to stay equal.
void setVisibleRows(QPlainTextEdit* edit, int rows) {
  const QFontMetrics metrics(monoFont());
  const int margins = static_cast<int>(edit->document()->documentMargin() * 2);
  // The padding and 1 px border above and below that the style sheet gives text boxes.
  edit->setFixedHeight(metrics.lineSpacing() * rows + margins + 2 * (g_metrics.size(8) + 1) + 2);
  // Kept on the widget so that applyStyle() can work out the height again with new metrics.
  edit->setProperty("rows", rows);
}

}  // namespace quillo::app
