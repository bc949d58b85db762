// The banner picture: its size, the band running the chosen way, rounded corners left clear,
// and the white texts inside their rectangles.
#include <QImage>
#include <QtTest>

#include "ui/Banner.h"

using lhj::BannerStyle;
using lhj::PaintBanner;

namespace {

bool Near(QRgb pixel, const QColor &colour) {
    return qAbs(qRed(pixel) - colour.red()) <= 8 && qAbs(qGreen(pixel) - colour.green()) <= 8 &&
           qAbs(qBlue(pixel) - colour.blue()) <= 8 && qAlpha(pixel) == 255;
}

// Whether any pixel of `rect` is (nearly) white.
bool HasWhite(const QImage &image, const QRect &rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (Near(image.pixel(x, y), Qt::white)) return true;
    return false;
}

}   // namespace

class TestBanner : public QObject {
    Q_OBJECT
private slots:
    void verticalBandWithTexts() {
        const QColor top(0x20, 0x40, 0x80), bottom(0x60, 0xa0, 0xe0);
        const BannerStyle style{.size = QSize(300, 66),
                                .from = top,
                                .to = bottom,
                                .titleRect = QRect(10, 4, 280, 30),
                                .lineRect = QRect(10, 40, 280, 20)};
        const QImage image = PaintBanner(style).toImage();
        QCOMPARE(image.size(), QSize(300, 66));
        QVERIFY(Near(image.pixel(0, 0), top));
        QVERIFY(Near(image.pixel(0, 65), bottom));
        QVERIFY(Near(image.pixel(299, 0), top));   // the same colour along a row
        QVERIFY(HasWhite(image, style.titleRect));
        QVERIFY(HasWhite(image, style.lineRect));
        QVERIFY(!HasWhite(image, QRect(0, 34, 300, 6)));   // nothing drawn between the two texts
    }

    void horizontalBandWithRoundedCorners() {
        const QColor left(0x20, 0x40, 0x80), right(0x60, 0xa0, 0xe0);
        const BannerStyle style{.size = QSize(234, 60),
                                .from = left,
                                .to = right,
                                .direction = Qt::Horizontal,
                                .cornerRadius = 8,
                                .titleRect = QRect(12, 4, 218, 32),
                                .lineRect = QRect(14, 34, 218, 22)};
        const QImage image = PaintBanner(style).toImage();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);   // the corner stays clear
        QVERIFY(Near(image.pixel(1, 30), left));
        QVERIFY(Near(image.pixel(232, 30), right));
        QVERIFY(HasWhite(image, style.titleRect));
    }
};

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
