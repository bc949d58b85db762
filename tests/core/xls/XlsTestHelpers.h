#pragma once
// Helpers of the spreadsheet tests.
//
// ReadXls reads an .xls file through xlrd (tests/core/xls/read_xls.py, run by Debian's python3) and
// hands back what it saw as JSON. An empty object means the file did not read; the reason is in
// `error`.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <unistd.h>

namespace lhj::test {

inline QJsonObject ReadXls(const QString &path, bool valuesOnly = false, QString *error = nullptr) {
    const QString script = qEnvironmentVariable("LHJ_SOURCE_DIR") + "/tests/core/xls/read_xls.py";
    QStringList args{script, path};
    if (valuesOnly) args << "--values-only";
    QProcess p;
    p.start("/usr/bin/python3", args);
    const bool done = p.waitForFinished(120000);
    const QByteArray out = p.readAllStandardOutput();
    if (!done || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &parse);
    if (error) *error = parse.errorString();
    return doc.object();
}

// Row r of the "values" table as texts.
inline QStringList XlsRow(const QJsonObject &book, int r) {
    QStringList row;
    for (const QJsonValue &v : book["values"].toArray().at(r).toArray()) row << v.toString();
    return row;
}

// Makes a folder unwritable while it lives: by its mode, or for root (whom modes do not stop)
// by the immutable attribute. `active()` says whether writes into the folder now fail.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &path) : path_(path) {
        if (geteuid() == 0) {
            immutable_ = QProcess::execute("chattr", {"+i", path_}) == 0;
        } else {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        }
        QFile probe(QDir(path_).filePath("probe"));
        active_ = !probe.open(QIODevice::WriteOnly);
        if (!active_) probe.remove();
    }
    ~UnwritableFolder() {
        if (geteuid() == 0) {
            if (immutable_) QProcess::execute("chattr", {"-i", path_});
        } else {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool active() const { return active_; }

private:
    QString path_;
    bool immutable_ = false;
    bool active_ = false;
};

}  // namespace lhj::test
