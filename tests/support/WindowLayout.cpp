/*
 * Shows a window, measures its named controls as the current application font draws them, and
 * gathers the label and button texts for the caller to compare. UseProgramFont() has to come
 * first, since text widths depend on the font. Findings are reported as test failures without
 * stopping the pass, so one run can list several.
 */
#include "support/WindowLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>

namespace lhj::test {

namespace {

// A plain function instead of QVERIFY, which would return from the calling function at the first
// failure.
void Check(bool ok, const QString &what) {
    if (!ok) QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

void CheckControlsOn(QWidget *surface, const QStringList &mayOverlap, ControlTexts &texts) {
    QList<QWidget *> controls;
    // Direct children only: their geometry is in the surface's own coordinates, so it can be
    // compared with its rect and with one another.
    for (QWidget *child : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && child->isVisible()) controls << child;
    for (QWidget *c : controls) {
        const QString name = c->objectName();
        // Stays empty for a control that is neither label nor button; the width check then passes
        // and no entry is added to texts.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(c)) text = texts[name] = label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(c)) text = texts[name] = button->text();
        Check(surface->rect().contains(c->geometry()), name + QStringLiteral(" lies outside its window"));
        // A button keeps 6 pixels for its frame, so one 80 pixels wide has 74 for its text.
        const int room = c->width() - (qobject_cast<QAbstractButton *>(c) ? 6 : 0);
        Check(c->fontMetrics().horizontalAdvance(text) <= room, name + QStringLiteral(": its text does not fit"));
        // Such a control has still been checked for its place and its text; only the overlap test
        // is waived, here and when it turns up as the other one.
        if (mayOverlap.contains(name)) continue;
        for (QWidget *other : controls)
            Check(other == c || mayOverlap.contains(other->objectName()) ||
                      !c->geometry().intersects(other->geometry()),
                  name + QStringLiteral(" overlaps ") + other->objectName());
    }
}

}   // namespace

bool UseProgramFont() {
    const QString family = QStringLiteral("WenQuanYi Micro Hei");
    if (!QFontDatabase::families().contains(family)) return false;
    QFont font(family);
    // Pixels, not points, so the text widths do not vary with the screen's resolution setting.
    font.setPixelSize(12);
    QApplication::setFont(font);
    return true;
}

ControlTexts CheckWindowLayout(QDialog *window, const QList<QWidget *> &surfaces, const QStringList &mayOverlap) {
    ControlTexts texts;
    window->show();
    // Visibility and geometry mean little before the window is on screen, so nothing is checked
    // and the map comes back empty.
    if (!QTest::qWaitForWindowExposed(window)) {
        QTest::qFail("the window did not show", __FILE__, __LINE__);
        return texts;
    }
    for (QWidget *surface : surfaces.isEmpty() ? QList<QWidget *>{window} : surfaces)
        CheckControlsOn(surface, mayOverlap, texts);
    // The namespace is cut from the class name: lhj::StockEntryWindow is saved as
    // StockEntryWindow.png. The folder itself is not created here.
    const QString dir = qEnvironmentVariable("LHJ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        Check(window->grab().save(
                  dir + u'/' +
                  QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1) + ".png"),
              QStringLiteral("the screenshot could not be saved"));
    window->close();
    return texts;
}

}   // namespace lhj::test
