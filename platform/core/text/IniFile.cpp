#include "text/IniFile.h"

#include <QList>
#include <QStringDecoder>
#include <optional>

#include "text/DurableFile.h"
#include "text/Paths.h"

namespace lhj {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
// Far above any settings file the program writes; a longer file is not one of ours.
constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

bool IsValidUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);   // decodes only when turned into a QString
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

// Files kept from the Windows program are in the GBK code page. GB18030 is a superset of GBK;
// without a GBK codec (Qt built without ICU) the bytes are taken as Latin-1 so nothing is lost.
QString DecodeGbk(const QByteArray &bytes) {
    for (const char *name : {"GBK", "GB18030"}) {
        QStringDecoder decoder(name);
        if (decoder.isValid()) return decoder.decode(bytes);
    }
    return QString::fromLatin1(bytes);
}

// The file as UTF-8 lines, each without its "\n" (a CRLF line keeps its "\r").
struct IniLines {
    QList<QByteArray> lines;
    bool endsWithNewline = false;
};

std::optional<IniLines> LoadLines(const QString &path, bool &exists) {
    IniLines result;
    const FileRead read = ReadRegularFile(path, kMaxSettingsFileBytes);
    exists = read.status != FileRead::Missing;
    if (!exists) return result;
    if (read.status != FileRead::Read) return std::nullopt;   // a FIFO, a device, too long: not read
    QByteArray bytes = read.bytes;
    if (!IsValidUtf8(bytes)) bytes = DecodeGbk(bytes).toUtf8();
    if (bytes.isEmpty()) return result;
    result.lines = bytes.split('\n');
    if (result.lines.last().isEmpty()) {
        result.lines.removeLast();
        result.endsWithNewline = true;
    }
    return result;
}

QString LineText(const IniLines &ini, qsizetype index) {
    QByteArray line = ini.lines.at(index);
    if (index == 0 && line.startsWith(kUtf8Bom)) line.remove(0, kUtf8Bom.size());
    if (line.endsWith('\r')) line.chop(1);
    return QString::fromUtf8(line);
}

// "[name]" with blanks around allowed; the name between the brackets is taken exactly.
std::optional<QString> SectionName(const QString &line) {
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2);
    return std::nullopt;
}

struct Location {
    qsizetype sectionLine = -1;   // header of the first section with the name
    qsizetype lastLine = -1;      // its last non-blank line (where a new key goes after)
    qsizetype keyLine = -1;       // the first line of that key in a section with the name
    QString value;
};

// Finds the key: the text before the first "=" of a line, blanks around it ignored, equal to
// the key; the value is everything after that "=". Section and key names are case-sensitive.
Location Find(const IniLines &ini, const QString &section, const QString &key) {
    Location loc;
    bool inSection = false;
    bool inFirstSection = false;
    const QString wantedKey = key.trimmed();
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const QString line = LineText(ini, i);
        if (const auto name = SectionName(line)) {
            inSection = *name == section;
            inFirstSection = inSection && loc.sectionLine < 0;
            if (inFirstSection) {
                loc.sectionLine = i;
                loc.lastLine = i;
            }
            continue;
        }
        if (!inSection) continue;
        if (inFirstSection && !line.trimmed().isEmpty()) loc.lastLine = i;
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed() == wantedKey) {
            loc.keyLine = i;
            loc.value = line.mid(eq + 1);
            return loc;
        }
    }
    return loc;
}

// A line break or NUL would split the line; text that UTF-8 cannot hold (a lone surrogate)
// would not read back as itself.
bool Storable(const QString &text) {
    return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(u'\0')) &&
           QString::fromUtf8(text.toUtf8()) == text;
}

}   // namespace

QString ReadIniItem(const QString &file, const QString &section, const QString &key) {
    bool exists = false;
    const auto ini = LoadLines(NormalizePath(file), exists);
    if (!ini) return QString();
    return Find(*ini, section, key).value;
}

bool WriteIniItem(const QString &file, const QString &section, const QString &key, const QString &value) {
    // An empty key, "=" in a key, blanks around it, or a key starting with "[" (its line could
    // read as a section header) could never be read back as that key.
    if (!Storable(section) || !Storable(key) || !Storable(value) || key.isEmpty() || key.contains(u'=') ||
        key.trimmed() != key || key.startsWith(u'['))
        return false;
    const QString path = NormalizePath(file);
    bool exists = false;
    auto loaded = LoadLines(path, exists);
    if (!loaded) return false;
    IniLines &ini = *loaded;
    const Location loc = Find(ini, section, key);
    if (loc.keyLine >= 0 && loc.value == value) return true;   // already holds the value: the file stays as it is

    bool crlf = false;
    for (const QByteArray &line : ini.lines) crlf = crlf || line.endsWith('\r');
    const QByteArray ending = crlf ? QByteArray("\r") : QByteArray();
    const QByteArray item = key.toUtf8() + '=' + value.toUtf8();

    auto insertLine = [&](qsizetype at, const QByteArray &line) {
        if (at >= ini.lines.size()) {
            if (!ini.endsWithNewline && !ini.lines.isEmpty())
                ini.lines.last() += ending;   // the old last line now ends like the others
            ini.endsWithNewline = true;
        }
        ini.lines.insert(at, line + ending);
    };
    if (loc.keyLine >= 0) {
        // Keep the original key text (with any blanks around it) and the line ending.
        QByteArray &line = ini.lines[loc.keyLine];
        const bool lineCrlf = line.endsWith('\r');
        line = line.left(line.indexOf('=') + 1) + value.toUtf8() + (lineCrlf ? "\r" : "");
    } else if (loc.sectionLine >= 0) {
        insertLine(loc.lastLine + 1, item);
    } else {
        insertLine(ini.lines.size(), '[' + section.toUtf8() + ']');
        insertLine(ini.lines.size(), item);
    }

    QByteArray bytes = ini.lines.join('\n');
    if (ini.endsWithNewline) bytes += '\n';
    // The pass phrase and the addresses the program opens live in settings files: 0600.
    return ReplaceFileDurably(path, bytes, FileMode::Private);
}

}   // namespace lhj
