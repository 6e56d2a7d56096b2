#pragma once
// The program's look: eleven colours in a light and a dark set, fonts, spacing and widget looks,
// applied as an application palette and a Qt style sheet.
#include <QColor>
#include <QString>

class QApplication;
class QPlainTextEdit;

namespace quillo::app {

enum class Appearance { light, dark };

/// The named colours of one appearance.
struct Colours {
  QColor bg, panel, text, soft, line, accent, onAccent, danger, dangerBg, warn, warnBg;
};

const Colours& colours(Appearance appearance);

/// The appearance to use: QUILLO_APPEARANCE ("dark" or "light") when set, else the system's
/// colour scheme where Qt reports one, else the lightness of the system palette's window colour.
Appearance systemAppearance();

/// The style sheet of an appearance.
QString styleSheet(Appearance appearance);

/// Sets the Fusion style, the palette and the style sheet of `appearance` on the application.
void applyStyle(QApplication& app, Appearance appearance);

/// The appearance applied last by applyStyle.
Appearance currentAppearance();

/// A view's style sheet with the named colours of the current appearance (@bg, @panel, @text,
/// @soft, @line, @accent, @onAccent, @danger, @dangerBg, @warn, @warnBg) in place of their names.
QString coloured(QString sheet);

/// Makes a text box show `rows` lines of text without scrolling.
void setVisibleRows(QPlainTextEdit* edit, int rows);

}  // namespace quillo::app
