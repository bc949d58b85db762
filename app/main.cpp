#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("岚衡记2009V4.1"));
    label.show();
    return app.exec();
}
