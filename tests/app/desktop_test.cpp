// The window speaks the user's language, Qt's own texts included.
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "core/i18n.h"

using namespace quillo;

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // The context menu of a text box comes from Qt: French when quillo is French, and back to
  // English with the language button.
  void contextMenuFollowsTheLanguage() {
    QLineEdit edit;
    edit.setText(QStringLiteral("ls -l"));
    auto firstEntry = [&edit] {
      std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
      // "&Annuler\tCtrl+Z": the entry, then its shortcut.
      return menu->actions().value(0) ? menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0) : QString();
    };
    i18n::setLang("fr");
    QVERIFY2(app::applyQtTranslations(), "qtbase's French catalogue is not installed");
    QCOMPARE(firstEntry(), QStringLiteral("&Annuler"));
    i18n::setLang("en");
    QVERIFY(app::applyQtTranslations());
    QCOMPARE(firstEntry(), QStringLiteral("&Undo"));
    i18n::setLang("fr");
    QVERIFY(app::applyQtTranslations());
    QCOMPARE(firstEntry(), QStringLiteral("&Annuler"));
  }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
