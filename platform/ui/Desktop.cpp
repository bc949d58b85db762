#include "ui/Desktop.h"

#include <QUrl>

#include "ui/QtDesktop.h"

namespace lhj {

namespace {
Desktop *installed = nullptr;
}

Desktop &TheDesktop() {
    if (installed) return *installed;
    static QtDesktop qt;
    return qt;
}

void SetDesktop(Desktop *desktop) { installed = desktop; }

QString CheckedWebAddress(const QString &address) {
    QString text = address.trimmed();
    if (text.isEmpty()) return QString();
    // A blank or control character inside the address is never part of a web address: refuse it
    // rather than let the URL parser repair it into something the user did not write.
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QString();
    }
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid()) return QString();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return QString();
    if (url.host().isEmpty()) return QString();
    return url.toString(QUrl::FullyEncoded);
}

}   // namespace lhj
