// The window icon: the PNG renderings compiled in by the build, read without any image plugin.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <QtTest>

#include "app/application.h"

class IconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quillo::app::configureApplication(); }

  void everySizeIsDrawn_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
  }

  void everySizeIsDrawn() {
    QFETCH(int, size);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    // The drawing: the green window body in the middle, the transparent corner outside it.
    const QColor middle = image.pixelColor(size / 2, size * 3 / 4);
    QCOMPARE(middle.alpha(), 255);
    QVERIFY2(middle.green() > middle.red() && middle.green() > middle.blue(), qPrintable(middle.name()));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
  }

  void windowsShowIt() {
    QWidget window;
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
