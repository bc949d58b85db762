#pragma once
// Helpers of the spreadsheet tests.
//
// ReadXls reads an .xls file through xlrd (tests/core/xls/read_xls.py, run by Debian's python3) and
// hands back what it saw as JSON. An empty object means the file did not read; the reason is in
// `error`.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/UnwritableFolder.h"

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

}   // namespace lhj::test
