#pragma once
// The program's look: twelve colours in a light and a dark set (or taken from the desktop's
// palette under a high-contrast theme), font sizes that follow the application font, the system's
// fixed font for monospaced text, spacing and widget looks, applied as an application palette and
// a Qt style sheet.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;
class QPlainTextEdit;

namespace quillo::app {

/// quillo's light or dark colours, or the desktop's own (`system`: a high-contrast theme).
enum class Appearance { light, dark, system };

/// The named colours of one appearance. `line` separates rows and sections; `edge` outlines the
/// parts one acts on (fields, check boxes, buttons, the scroll bar's handle) and stands 3:1 from
/// both `bg` and `panel`.
struct Colours {
  QColor bg, panel, text, soft, line, accent, onAccent, danger, dangerBg, warn, warnBg, edge;
};

/// quillo's colours of `appearance`; for `system`, those made from the palette applied last.
const Colours& colours(Appearance appearance);

/// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), as the WCAG
/// measures it from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

/// The colours made from a desktop palette: its window, base, text and highlight colours; soft
/// texts and lines in the full text colour; quillo's danger and warning colours where they stand
/// out from the window colour as much as the text does, the text colour otherwise.
Colours paletteColours(const QPalette& palette);

/// The sizes of the sheets. They are written at a reference body text of 15 px and monospaced
/// text of 14 px; `body` and `mono` are the sizes in use.
struct Metrics {
  int body = 15;  ///< px: the application font
  int mono = 14;  ///< px: the system's fixed font
  QString monoFamily = QStringLiteral("monospace");
  /// A length of `reference` px at the reference body size, at this one (at least 1).
  int size(double reference) const;
  /// A monospaced font size of `reference` px at the reference 14 px, at this one.
  int monoSize(double reference) const;
  bool operator==(const Metrics&) const = default;
};

/// The metrics of an application font and a fixed font. Qt's own stand-in for a desktop that
/// gives no font ("Sans Serif" at 9 pt, "monospace" at 9 pt) counts as the reference sizes,
/// 15 px and 14 px at 96 dpi, grown with the screen's font resolution.
Metrics metricsFor(const QFont& general, const QFont& fixed);

/// The metrics of QApplication::font() and QFontDatabase::systemFont(FixedFont).
Metrics applicationMetrics();

/// The metrics applied last by applyStyle.
const Metrics& currentMetrics();

/// A sheet at `metrics`: each `font-size: Npx` scaled (with the monospaced size in a rule that
/// names the monospaced family list or @mono, the body size elsewhere), the family list and @mono
/// replaced by the system's fixed family, and each `@size(N)` or `@size(N,d)` replaced by
/// metrics.size(N) px, plus d px (a focus border that is wider takes d from the padding).
QString sized(QString sheet, const Metrics& metrics);

/// The style sheet of an appearance at the given metrics.
QString styleSheet(Appearance appearance, const Metrics& metrics = Metrics());

/// Sets the Fusion style, the palette and the style sheet of `appearance` on the application, at
/// the metrics of the application's fonts; for `system`, the palette is `system` as it is. Sheets
/// made by coloured() and text boxes sized by setVisibleRows() are made again.
void applyStyle(QApplication& app, Appearance appearance, const QPalette& system = QPalette());

/// The appearance applied last by applyStyle.
Appearance currentAppearance();

/// A view's style sheet with the named colours of the current appearance (@bg, @panel, @text,
/// @soft, @line, @edge, @accent, @onAccent, @danger, @dangerBg, @warn, @warnBg) in place of their names,
/// sized at the current metrics. applyStyle() makes such sheets again in place when the
/// appearance or the fonts change.
QString coloured(QString sheet);

/// The system's fixed font at `reference` px of the reference 14 px monospaced size.
QFont monoFont(double reference = 14);

/// Makes a text box show `rows` lines of text without scrolling.
void setVisibleRows(QPlainTextEdit* edit, int rows);

}  // namespace quillo::app
