/*
 * Paints a banner into a new pixmap: a gradient band on a transparent ground, then the title in
 * bold and the line below it in regular weight, both white. The style supplies all sizes, colours
 * and rectangles.
 */
#include "ui/Banner.h"

#include <QLinearGradient>
#include <QPainter>

namespace lhj {

namespace {

// Changes the painter's font for good, so each call sets both size and weight anew.
void DrawBannerText(QPainter &painter, const QRect &rect, const QString &text, int pixels, bool bold) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

}   // namespace

QPixmap PaintBanner(const BannerStyle &style) {
    QPixmap picture(style.size);
    // A new pixmap's content is undefined; with rounded corners the area outside the band has to
    // be transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF end =
        style.direction == Qt::Horizontal ? QPointF(style.size.width(), 0) : QPointF(0, style.size.height());
    QLinearGradient band(QPointF(0, 0), end);
    band.setColorAt(0.0, style.from);
    band.setColorAt(1.0, style.to);
    if (style.cornerRadius > 0) {
        painter.setBrush(band);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(picture.rect()), style.cornerRadius, style.cornerRadius);
    } else {
        painter.fillRect(picture.rect(), band);
    }
    painter.setPen(Qt::white);
    DrawBannerText(painter, style.titleRect, style.title, style.titlePixels, true);
    DrawBannerText(painter, style.lineRect, style.line, style.linePixels, false);
    return picture;
}

}   // namespace lhj
