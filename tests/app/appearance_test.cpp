// The look follows the desktop: the style sheet's sizes follow the application font and its
// monospaced text the system's fixed font, a high-contrast palette brings the desktop's own
// colours, a changed portal setting or palette switches light and dark in place, and
// QUILLO_APPEARANCE overrules all of it.
#include "app/appearance.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"

using namespace quillo::app;

namespace {

/// The declarations of the first rule of `sheet` whose selector list is exactly `selector`.
QString rule(const QString& sheet, const QString& selector) {
  // The newline in front and " {" behind make the match exact: "*" cannot match the tail of
  // "QWidget *". A rule on the sheet's very first line, with no newline before it, is not found. A
  // missing rule gives an empty string, which declared() turns into -1.
  const qsizetype at = sheet.indexOf(QLatin1Char('\n') + selector + QLatin1String(" {"));
  if (at < 0) return {};
  const qsizetype open = sheet.indexOf(QLatin1Char('{'), at);
  // The body ends at the first closing brace, which is enough because style sheet rules do not
  // nest.
  return sheet.mid(open + 1, sheet.indexOf(QLatin1Char('}'), open) - open - 1);
}

/// The number before "px" of a declaration in a rule, or -1.
int declared(const QString& declarations, const QString& property) {
  // The property must stand at the start or after white space or a semicolon, so "padding" does
  // not match inside a longer hyphenated name. Only the first length is read: "padding: 8px 10px"
  // gives 8.
  const QRegularExpression re(QLatin1String("(?:^|[\\s;])") + QRegularExpression::escape(property) +
                              QLatin1String(":\\s*(\\d+)px"));
  const QRegularExpressionMatch m = re.match(declarations);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A size in pixels keeps the expected numbers independent of the screen's resolution.
QFont pixelFont(const QString& family, int px) {
  QFont f(family);
  f.setPixelSize(px);
  return f;
}

// Base and Text repeat the window pair, so one call describes a consistent desktop. The highlight
// is a fixed blue, and callers that care about it overwrite it.
QPalette palette(const QColor& window, const QColor& text, const QColor& button, const QColor& buttonText) {
  QPalette p;
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, button);
  p.setColor(QPalette::ButtonText, buttonText);
  p.setColor(QPalette::Highlight, QColor(0x1c, 0x71, 0xd8));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

/// A desktop's high-contrast palette: white on black with a yellow highlight.
QPalette highContrastPalette() {
  // Base is then moved off pure black so that a test can tell the two backgrounds apart: #000000
  // must come from Window and #101010 from Base.
  QPalette p = palette(Qt::black, Qt::white, Qt::black, Qt::white);
  p.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
  p.setColor(QPalette::Highlight, Qt::yellow);
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

/// Runs what the follower posted for itself.
void settle(QObject* follower) { QCoreApplication::sendPostedEvents(follower, QEvent::MetaCall); }

QString background(const QString& sheet) {
  // The match needs exactly six lower-case hex digits, the form QColor::name() gives, so the
  // result can be compared with it directly. Without a match the result is empty and equals no
  // colour name.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral(R"(QWidget#main, [^{]*\{ background: (#[0-9a-f]{6}); \})")).match(sheet);
  return m.captured(1);
}

}  // namespace

/// Desktop services that never answer: no manual page, no selection, no export.
class QuietServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

/// A window with the Explain and Build views in their places, as the program puts them.
struct WindowWithViews {
  // Session and services are declared before the window and so are destroyed after it. The views
  // are built on both and then put into the window, so the order of these members matters.
  Session session;
  QuietServices services;
  MainWindow window;
  ExplainView* explain = nullptr;
  BuildView* build = nullptr;
  WindowWithViews() {
    explain = new ExplainView(session, services, ExplainViewOptions{false, false});
    build = new BuildView(session);
    installViews(window, {.explain = explain, .build = build});
  }
};

// Each test makes its own AppearanceFollower as a local and changes process-wide state: the
// application's font and palette, and the environment. Slots ending in _data supply the rows for
// the slot of the same name. Qt Test runs the slots in the order they are declared, with
// initTestCase() first and cleanup() after each test or data row.
class AppearanceTest : public QObject {
  Q_OBJECT

 private:
  // Serves as XDG_CONFIG_HOME for the whole run, so a file one test leaves here is still there for
  // the next one.
  QTemporaryDir home_;
  QFont startFont_;
  QPalette startPalette_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // Switched on before configureApplication(), so that standard paths looked up from there on
    // lead to Qt's test locations and not to the user's files.
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    // No GTK settings of the machine running the tests, no forced appearance.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
    qunsetenv("GTK_THEME");
    qunsetenv("QUILLO_APPEARANCE");
    // Taken after configureApplication(), so cleanup() returns to the configured state and not to
    // the bare QApplication defaults.
    startFont_ = QApplication::font();
    startPalette_ = QApplication::palette();
  }

  // Qt Test calls this after a failed test as well, so a test may return early from a QVERIFY
  // without leaking its font, palette or variables into the next. The test's local follower is
  // already gone by then.
  void cleanup() {
    qunsetenv("QUILLO_APPEARANCE");
    qunsetenv("GTK_THEME");
    QApplication::setFont(startFont_);
    QApplication::setPalette(startPalette_);
  }

  void sheetFollowsTheFont_data() {
    QTest::addColumn<QFont>("general");
    QTest::addColumn<QFont>("fixed");
    // The sizes in the sheet: body text, the language button, h2, the drop overlay, monospaced
    // text, h1 and h3 (monospaced), a text box's padding and its padding with the focus border.
    QTest::addColumn<QList<int>>("sizes");
    const QString sans = QStringLiteral("DejaVu Sans"), mono = QStringLiteral("DejaVu Sans Mono");
    // These are the sizes the sheet is written in: body 15 and monospaced 14. In the other rows
    // the body-based sizes grow by body/15 and the monospaced ones by fixed/14, each rounded to a
    // whole pixel.
    QTest::newRow("reference") << pixelFont(sans, 15) << pixelFont(mono, 14)
                               << QList<int>{15, 13, 14, 18, 14, 20, 16, 8, 7};
    // Body sizes scale by 20/15: 13 gives 17.3, so 17, and 14 gives 18.7, so 19. Monospaced sizes
    // scale by 18/14: 20 gives 25.7, so 26. The padding 8 becomes 10.7, so 11, and the focused
    // padding is that less 1, which is 10. Scaling 7 directly would give 9.
    QTest::newRow("20 px") << pixelFont(sans, 20) << pixelFont(mono, 18)
                           << QList<int>{20, 17, 19, 24, 18, 26, 21, 11, 10};
    QTest::newRow("30 px") << pixelFont(sans, 30) << pixelFont(mono, 28)
                           << QList<int>{30, 26, 28, 36, 28, 40, 32, 16, 15};
    // Rounding goes down as well as up: 13 * 12/15 = 10.4 gives 10, while 20 * 11/14 = 15.7 gives
    // 16.
    QTest::newRow("small") << pixelFont(sans, 12) << pixelFont(mono, 11)
                           << QList<int>{12, 10, 11, 14, 11, 16, 13, 6, 5};
    // Points at the offscreen screen's 96 dpi: 20 pt is 27 px, 10 pt 13 px.
    QTest::newRow("points") << QFont(sans, 20) << QFont(mono, 10) << QList<int>{27, 23, 25, 32, 13, 19, 15, 14, 13};
    // Qt's stand-ins when the desktop gives no font: the reference sizes.
    QTest::newRow("stand-in") << QFont(QStringLiteral("Sans Serif"), 9) << QFont(QStringLiteral("monospace"), 9)
                              << QList<int>{15, 13, 14, 18, 14, 20, 16, 8, 7};
    // A desktop font with Qt's stand-in fixed font: monospaced text in proportion to it.
    QTest::newRow("no fixed font") << pixelFont(sans, 30) << QFont(QStringLiteral("monospace"), 9)
                                   << QList<int>{30, 26, 28, 36, 28, 40, 32, 16, 15};
  }

  void sheetFollowsTheFont() {
    QFETCH(QFont, general);
    QFETCH(QFont, fixed);
    QFETCH(QList<int>, sizes);
    // The fonts are passed in directly and the application's font is left alone, so this test
    // needs neither a follower nor settle().
    const Metrics m = metricsFor(general, fixed);
    const QString sheet = styleSheet(Appearance::light, m);
    const QString textBox = rule(sheet, QStringLiteral("QLineEdit, QPlainTextEdit, QComboBox, QTextEdit"));
    const QString focused =
        rule(sheet, QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QTextEdit:focus"));
    // The order must match the "sizes" column. A rule or declaration that cannot be found shows up
    // as -1 in its place.
    const QList<int> found{
        declared(rule(sheet, QStringLiteral("*")), QStringLiteral("font-size")),
        declared(rule(sheet, QStringLiteral("QPushButton#lang")), QStringLiteral("font-size")),
        declared(rule(sheet, QStringLiteral("QLabel[tag=\"h2\"]")), QStringLiteral("font-size")),
        declared(rule(sheet, QStringLiteral("QLabel#drop")), QStringLiteral("font-size")),
        declared(rule(sheet, QStringLiteral("QLabel[tag=\"code\"], QLabel[class~=\"value\"]")),
                 QStringLiteral("font-size")),
        declared(rule(sheet, QStringLiteral("QLabel[tag=\"h1\"]")), QStringLiteral("font-size")),
        declared(rule(sheet, QStringLiteral("QLabel[tag=\"h3\"]")), QStringLiteral("font-size")),
        declared(textBox, QStringLiteral("padding")),
        declared(focused, QStringLiteral("padding")),
    };
    QCOMPARE(found, sizes);
    // Monospaced text in the fixed font's family, the generic family behind it; no family of its own.
    const QString code = rule(sheet, QStringLiteral("QLabel[tag=\"code\"], QLabel[class~=\"value\"]"));
    // QFont::family() returns the family asked for, not the one the system substitutes, so the
    // check holds on machines without these fonts.
    QVERIFY2(code.contains(QStringLiteral("font-family: \"%1\", monospace;").arg(fixed.family())), qPrintable(code));
    QVERIFY(!sheet.contains(QLatin1String("Cascadia")));
    // An "@" left in the result would be a placeholder such as @mono or @size() that nothing
    // replaced.
    QVERIFY(!sheet.contains(QLatin1String("@")));
  }

  void viewSheetsAreSized_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    // At a 30 px body and a 21 px "Hack" fixed font (sheets are written at 15 and 14 px).
    QTest::newRow("body size") << "QLabel { font-size: 13px; }"
                               << "QLabel { font-size: 26px; }";
    // The rule's monospaced family selects the other factor, 21/14 = 1.5, so 12 px becomes 18 px
    // and not 24. The written family list gives way to the fixed font.
    QTest::newRow("monospaced size")
        << R"(QLabel { font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 12px; })"
        << R"(QLabel { font-family: "Hack", monospace; font-size: 18px; })";
    QTest::newRow("@mono") << "QLabel { font-family: @mono; font-size: 14px; }"
                           << R"(QLabel { font-family: "Hack", monospace; font-size: 21px; })";
    // The factor is chosen for each rule separately: @mono in A must not affect B, whose 14 px
    // doubles to 28 instead of becoming 21.
    QTest::newRow("rules apart") << "A { font-family: @mono; } B { font-size: 14px; }"
                                 << R"(A { font-family: "Hack", monospace; } B { font-size: 28px; })";
    // The second argument of @size is added after scaling and is not scaled itself: 10 * 2 - 1 =
    // 19. A bare length such as the 1px border stays as written.
    QTest::newRow("lengths") << "A { padding: @size(8) @size(10,-1); margin: @size(0.5); border: 1px solid; }"
                             << "A { padding: 16px 19px; margin: 1px; border: 1px solid; }";
    QTest::newRow("nothing to size") << "A { color: #fff; }"
                                     << "A { color: #fff; }";
  }

  void viewSheetsAreSized() {
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    const Metrics m = metricsFor(pixelFont(QStringLiteral("DejaVu Sans"), 30), pixelFont(QStringLiteral("Hack"), 21));
    QCOMPARE(sized(sheet, m), expected);
  }

  void highContrastIsDetected_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("gtkTheme");
    QTest::addColumn<int>("portalContrast");  // -1: the portal does not say
    QTest::addColumn<bool>("high");
    const QPalette fusion = palette(QColor(0xefefef), Qt::black, QColor(0xefefef), Qt::black);
    const QPalette adwaita = palette(QColor(0xf6f5f4), QColor(0x2e3436), QColor(0xf6f5f4), QColor(0x2e3436));
    const QPalette breezeDark = palette(QColor(0x202326), QColor(0xfcfcfc), QColor(0x292c30), QColor(0xfcfcfc));
    // Black on #efefef already has a contrast of about 18:1, yet this is an ordinary palette. A
    // common readability limit such as 7:1 would wrongly report it as high contrast.
    QTest::newRow("Qt's own palette") << fusion << "" << -1 << false;
    QTest::newRow("Adwaita") << adwaita << "Adwaita" << -1 << false;
    // Here the portal answers 0, an explicit "no", as opposed to the -1 rows where it says
    // nothing.
    QTest::newRow("Breeze dark") << breezeDark << "Breeze" << 0 << false;
    QTest::newRow("black on white") << palette(Qt::white, Qt::black, Qt::white, Qt::black) << "" << -1 << true;
    QTest::newRow("white on black") << highContrastPalette() << "" << -1 << true;
    // Window and text are pure white and black here, so it is the button colour alone that keeps
    // the palette from counting as high contrast.
    QTest::newRow("white text, grey buttons")
        << palette(Qt::white, Qt::black, QColor(0xdddddd), Qt::black) << "" << -1 << false;
    // From here on the palette is an ordinary one, so the theme name, or in the last row the
    // portal, must be enough by itself.
    QTest::newRow("GTK HighContrast") << adwaita << "HighContrast" << -1 << true;
    QTest::newRow("GTK HighContrastInverse") << adwaita << "HighContrastInverse" << -1 << true;
    QTest::newRow("portal contrast") << adwaita << "Adwaita" << 1 << true;
  }

  void highContrastIsDetected() {
    // This local hides the palette() helper for the rest of the function.
    QFETCH(QPalette, palette);
    QFETCH(QString, gtkTheme);
    QFETCH(int, portalContrast);
    QFETCH(bool, high);
    AppearanceInputs in;
    in.palette = palette;
    in.gtkTheme = gtkTheme;
    // Left unset for -1, because 0 is a real answer from the portal.
    if (portalContrast >= 0) in.portalContrast = static_cast<uint>(portalContrast);
    QCOMPARE(highContrast(in), high);
    QCOMPARE(chooseAppearance(in) == Appearance::system, high);
  }

  void choice_data() {
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<int>("portalScheme");  // -1: no portal
    // The two scheme columns number their values in opposite ways: the portal uses 1 for dark and
    // 2 for light, Qt uses 1 for light and 2 for dark. In both, 0 states no preference.
    QTest::addColumn<int>("qtScheme");
    QTest::addColumn<bool>("darkPalette");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<int>("expected");  // Appearance
    const int light = int(Appearance::light), dark = int(Appearance::dark), system = int(Appearance::system);
    // The rows pin down an order of precedence: a valid forced value, then high contrast, then the
    // portal's scheme, then Qt's, and last the palette.
    QTest::newRow("light palette") << QByteArray() << -1 << 0 << false << false << light;
    QTest::newRow("dark palette") << QByteArray() << -1 << 0 << true << false << dark;
    QTest::newRow("portal: dark") << QByteArray() << 1 << 0 << false << false << dark;
    QTest::newRow("portal: light") << QByteArray() << 2 << 0 << true << false << light;
    // A portal answer of 0 does not mean light. The choice falls through to the palette, which is
    // dark.
    QTest::newRow("portal: no preference") << QByteArray() << 0 << 0 << true << false << dark;
    QTest::newRow("Qt: dark") << QByteArray() << -1 << 2 << false << false << dark;
    // Both columns hold 2, but they disagree: the portal's 2 is light, Qt's is dark, and the
    // portal wins.
    QTest::newRow("portal before Qt") << QByteArray() << 2 << 2 << false << false << light;
    QTest::newRow("high contrast") << QByteArray() << 1 << 0 << false << true << system;
    QTest::newRow("forced dark") << QByteArray("dark") << 2 << 1 << false << true << dark;
    // Case and surrounding white space in the variable are ignored.
    QTest::newRow("forced light") << QByteArray(" LIGHT\n") << 1 << 2 << true << true << light;
    // An unrecognised value counts as no value, so the portal's 1 decides and the result is dark.
    QTest::newRow("unknown value") << QByteArray("sepia") << 1 << 0 << false << false << dark;
  }

  void choice() {
    QFETCH(QByteArray, forced);
    QFETCH(int, portalScheme);
    QFETCH(int, qtScheme);
    QFETCH(bool, darkPalette);
    // This local hides the function highContrast(), so the test reaches the detection only through
    // chooseAppearance().
    QFETCH(bool, highContrast);
    QFETCH(int, expected);
    AppearanceInputs in;
    in.forced = forced;
    if (portalScheme >= 0) in.portalScheme = static_cast<uint>(portalScheme);
    in.qtScheme = qtScheme;
    in.palette = darkPalette ? palette(QColor(0x202326), QColor(0xfcfcfc), QColor(0x292c30), QColor(0xfcfcfc))
                             : palette(QColor(0xefefef), Qt::black, QColor(0xefefef), Qt::black);
    // High contrast is signalled by the theme name, which leaves the palette free to be light or
    // dark as the row says.
    if (highContrast) in.gtkTheme = QStringLiteral("HighContrast");
    QCOMPARE(int(chooseAppearance(in)), expected);
  }

  void fontChangeRestylesInPlace() {
    AppearanceFollower follower(*qApp);
    WindowWithViews w;
    MainWindow& window = w.window;
    ExplainView* explainView = w.explain;
    BuildView* buildView = w.build;
    window.show();
    auto* view = new QLabel(QStringLiteral("x"), window.view(QStringLiteral("explain")));
    view->setStyleSheet(coloured(QStringLiteral("QLabel { font-size: 13px; padding: @size(10); }")));
    QPlainTextEdit* source = explainView->source();
    source->setPlainText(QStringLiteral("ls -l"));
    const int height = source->height();
    const int minimumWidth = window.minimumWidth();
    // A style sheet's font reaches a widget when it is polished. Without this call font() could
    // still report the size from before.
    view->ensurePolished();
    QCOMPARE(view->font().pixelSize(), 13);

    QApplication::setFont(pixelFont(QStringLiteral("DejaVu Sans"), 30));
    // The follower answers the change with a call posted to itself. Delivering only its own calls
    // makes the restyling happen here, without depending on what else waits in the event queue.
    settle(&follower);
    QCOMPARE(currentMetrics().body, 30);
    view->ensurePolished();
    buildView->search()->ensurePolished();
    // The application's sheet, a view's own sheet and the text box's rows follow; the text stays.
    QCOMPARE(window.findChild<QWidget*>(QStringLiteral("search"))->font().pixelSize(), 30);
    // 13 * 30/15 = 26. Replacing the application's sheet would not alter a sheet set on the label
    // itself, so this shows that the follower rewrites such sheets too.
    QCOMPARE(view->font().pixelSize(), 26);
    QVERIFY2(view->styleSheet().contains(QLatin1String("padding: 20px")), qPrintable(view->styleSheet()));
    // The body size doubles, but the height depends on font metrics, so the test asks for more
    // than one and a half times the old height and not for an exact value.
    QVERIFY2(source->height() > height * 3 / 2, qPrintable(QString::number(source->height())));
    QCOMPARE(source->toPlainText(), QStringLiteral("ls -l"));
    // The same pointer shows that the text box was restyled and not rebuilt.
    QCOMPARE(explainView->source(), source);
    // The tab row's larger text widens the window's minimum; no tab is narrower than its text.
    QCoreApplication::processEvents();
    QVERIFY2(window.minimumWidth() > minimumWidth, qPrintable(QString::number(window.minimumWidth())));
    // The minimum width is the tightest case, where a tab would be cut off first.
    window.resize(window.minimumWidth(), 600);
    QCoreApplication::processEvents();
    // The mnemonic marker is removed before measuring because it is not drawn as a character and
    // would make the text seem wider than it is.
    for (auto* tab : window.findChildren<QPushButton*>())
      if (tab->objectName().startsWith(QLatin1String("tab-")) || tab->objectName() == QLatin1String("lang"))
        QVERIFY2(tab->width() >= tab->fontMetrics().horizontalAdvance(withoutMnemonic(tab->text())),
                 qPrintable(tab->objectName()));
  }

  void highContrastPaletteBringsSystemColours() {
    AppearanceFollower follower(*qApp);
    QCOMPARE(follower.appearance(), Appearance::light);
    QWidget panel;
    panel.setStyleSheet(coloured(QStringLiteral("QWidget { background: @panel; color: @text; }")));
    QVERIFY(panel.styleSheet().contains(colours(Appearance::light).panel.name()));

    // The desktop sets a high-contrast palette on the application.
    const QPalette hc = highContrastPalette();
    QApplication::setPalette(hc);
    settle(&follower);
    QCOMPARE(follower.appearance(), Appearance::system);
    // In the system appearance the desktop's palette must survive on the application, not be
    // replaced by one of quillo's own.
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(Qt::yellow));
    QCOMPARE(background(qApp->styleSheet()), QStringLiteral("#000000"));
    // @panel is filled from the palette's Base and @text from its text colour, while the main
    // background above comes from Window.
    QVERIFY2(panel.styleSheet().contains(QLatin1String("background: #101010; color: #ffffff;")),
             qPrintable(panel.styleSheet()));
    // The sheet's accent is the desktop's highlight; soft texts and lines are in the text colour.
    QCOMPARE(colours(Appearance::system).accent, QColor(Qt::yellow));
    QCOMPARE(colours(Appearance::system).soft, QColor(Qt::white));
    QCOMPARE(colours(Appearance::system).line, QColor(Qt::white));
    // quillo's danger and warning colours are kept where they stand out from the window colour
    // (7:1), the text colour takes their place where they do not.
    QCOMPARE(colours(Appearance::system).danger, colours(Appearance::dark).danger);
    // paletteColours() works on the palette it is given, so these cases need no change to the
    // application.
    const Colours onWhite = paletteColours(palette(Qt::white, Qt::black, Qt::white, Qt::black));
    QCOMPARE(onWhite.danger, colours(Appearance::light).danger);  // 7.8:1
    QCOMPARE(onWhite.warn, QColor(Qt::black));                    // 6.9:1
    // On mid-grey even white reaches only about 4:1 and black about 5:1, so no colour can meet 7:1
    // and the text colour must be used.
    QCOMPARE(paletteColours(palette(QColor(0x808080), Qt::white, QColor(0x808080), Qt::white)).danger,
             QColor(Qt::white));

    // Back to an ordinary dark palette: quillo's own dark colours.
    QApplication::setPalette(palette(QColor(0x202326), QColor(0xfcfcfc), QColor(0x292c30), QColor(0xfcfcfc)));
    settle(&follower);
    QCOMPARE(follower.appearance(), Appearance::dark);
    QCOMPARE(background(qApp->styleSheet()), colours(Appearance::dark).bg.name());
    // The panel's sheet is filled in a second time, so its placeholders must still be known after
    // the first switch replaced them with colours.
    QVERIFY(panel.styleSheet().contains(colours(Appearance::dark).panel.name()));
  }

  void gtkHighContrastThemeIsFollowed() {
    // Read at start, from GTK_THEME or else the GTK settings files.
    qputenv("GTK_THEME", "HighContrast:dark");
    {
      AppearanceFollower follower(*qApp);
      // The variant after the colon is cut off, leaving the bare theme name.
      QCOMPARE(follower.inputs().gtkTheme, QStringLiteral("HighContrast"));
      QCOMPARE(follower.appearance(), Appearance::system);
    }
    // GTK_THEME comes before the settings file, so it has to go before the file can be tested.
    qunsetenv("GTK_THEME");
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("gtk-3.0"))));
    QFile ini(home_.filePath(QStringLiteral("gtk-3.0/settings.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\ngtk-theme-name=Adwaita\n");
    // Closing flushes the text to disk, which must happen before the follower reads the file.
    ini.close();
    AppearanceFollower follower(*qApp);
    QCOMPARE(follower.inputs().gtkTheme, QStringLiteral("Adwaita"));
    QCOMPARE(follower.appearance(), Appearance::light);
    // The desktop switches to its high-contrast theme: a theme change says so to the windows.
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Opening with WriteOnly truncated the file, so the Adwaita line is gone and only this theme
    // remains.
    ini.write("[Settings]\ngtk-theme-name=HighContrastInverse\n");
    ini.close();
    QWidget window;
    QEvent change(QEvent::ThemeChange);
    // The event goes to an unrelated widget and not to the follower, which has to notice it there
    // and read the settings again.
    QCoreApplication::sendEvent(&window, &change);
    settle(&follower);
    QCOMPARE(follower.appearance(), Appearance::system);
    // cleanup() does not touch files, so without this the followers of later tests would start in
    // high contrast.
    QVERIFY(QFile::remove(ini.fileName()));
  }

  void portalSettingSwitchesLive() {
    AppearanceFollower follower(*qApp);
    QVERIFY(follower.following());
    WindowWithViews w;
    MainWindow& window = w.window;
    BuildView* buildView = w.build;
    window.resize(460, 400);
    window.show();
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("scroll"));
    auto* filler = new QWidget(window.view(QStringLiteral("build")));
    // Far taller than the 400 px window, so that the page can scroll well past 300.
    filler->setMinimumHeight(2000);
    window.view(QStringLiteral("build"))->layout()->addWidget(filler);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QEvent relayout(QEvent::LayoutRequest);
    // Makes the scroll area take in the new content height at once. With an outdated range,
    // setValue(300) would be clamped to the old maximum.
    QCoreApplication::sendEvent(scroll, &relayout);
    scroll->verticalScrollBar()->setValue(300);
    QCOMPARE(scroll->verticalScrollBar()->value(), 300);
    buildView->search()->setText(QStringLiteral("archive"));
    QWidget* search = buildView->search();
    QSignalSpy applied(&follower, &AppearanceFollower::applied);

    struct Step {
      const char* key;
      uint value;
      Appearance expected;
    };
    // The steps build on each other. Turning contrast off returns to dark because the scheme is
    // still 1 from the third step, and scheme 0 at the end leaves the choice to the light palette.
    // Each step changes the appearance, which the count of applied signals below relies on.
    const Step steps[] = {{"color-scheme", 1, Appearance::dark}, {"color-scheme", 2, Appearance::light},
                          {"color-scheme", 1, Appearance::dark}, {"contrast", 1, Appearance::system},
                          {"contrast", 0, Appearance::dark},     {"color-scheme", 0, Appearance::light}};
    for (const Step& s : steps) {
      // Called directly, as if the portal had reported a change, so the test needs no session bus.
      // No settle() follows: the new look must be in place when the call returns.
      follower.settingChanged(QStringLiteral("org.freedesktop.appearance"), QLatin1String(s.key), QVariant(s.value));
      QCOMPARE(follower.appearance(), s.expected);
      QCOMPARE(currentAppearance(), s.expected);
      QCOMPARE(background(qApp->styleSheet()), colours(s.expected).bg.name());
      // In place: the same widgets, the typed text and the scroll position.
      QCOMPARE(buildView->search(), search);
      QCOMPARE(buildView->search()->text(), QStringLiteral("archive"));
      QCOMPARE(scroll->verticalScrollBar()->value(), 300);
    }
    // Exactly one signal for each step, so a change is neither missed nor applied twice.
    QCOMPARE(applied.size(), int(std::size(steps)));
    // Other groups and keys change nothing.
    follower.settingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1u);
    // The first call has a known key in the wrong group, this one an unknown key in the right
    // group. Both carry 1, which would mean dark if taken for a color-scheme.
    follower.settingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1u);
    QCOMPARE(applied.size(), int(std::size(steps)));
  }

  void forcedAppearanceWins_data() {
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<int>("expected");
    QTest::newRow("dark") << QByteArray("dark") << int(Appearance::dark);
    QTest::newRow("light") << QByteArray("Light") << int(Appearance::light);
  }

  void forcedAppearanceWins() {
    QFETCH(QByteArray, forced);
    QFETCH(int, expected);
    // Both variables are set before the follower is built, since it reads them at its start. The
    // high-contrast theme would win if nothing were forced.
    qputenv("QUILLO_APPEARANCE", forced);
    qputenv("GTK_THEME", "HighContrast");
    AppearanceFollower follower(*qApp);
    QVERIFY(!follower.following());
    QCOMPARE(int(follower.appearance()), expected);
    // Sends the opposite of the forced value: 2 (light) when dark is forced, 1 (dark) when light
    // is forced.
    follower.settingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                            expected == int(Appearance::dark) ? 2u : 1u);
    QApplication::setPalette(highContrastPalette());
    settle(&follower);
    QCOMPARE(int(follower.appearance()), expected);
    QCOMPARE(background(qApp->styleSheet()), colours(Appearance(expected)).bg.name());
    // The sizes still follow the font.
    QApplication::setFont(pixelFont(QStringLiteral("DejaVu Sans"), 24));
    settle(&follower);
    // Forcing the appearance fixes the colours only. The font is still followed, which is why a
    // settle() is needed here too.
    QCOMPARE(currentMetrics().body, 24);
    QCOMPARE(int(follower.appearance()), expected);
  }
};

// The moc output is included after the class because the Q_OBJECT class is defined in this source
// file and the generated code needs its full definition.
QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
