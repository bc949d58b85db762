#pragma once
// The program's banner picture: its name in bold and its motto below, in white on a gradient
// band, as the login and main windows show it across their tops.
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace lhj {

struct BannerStyle {
    QSize size;
    QColor from, to;                            // gradient colours, from the start to the end
    Qt::Orientation direction = Qt::Vertical;   // Vertical: top to bottom; Horizontal: left to right
    qreal cornerRadius = 0;                     // 0: the band fills the whole picture
    QRect titleRect;                            // each text left-aligned in its rectangle, centred vertically
    int titlePixels = 24;                       // font sizes in pixels
    QRect lineRect;
    int linePixels = 12;
    QString title = QStringLiteral("企业岚衡记2009");
    QString line = QStringLiteral("专注于中小企业和家庭 信息化理财");
};

QPixmap PaintBanner(const BannerStyle &style);

}   // namespace lhj
