// The record-file opener on any file: no crash, no hang and no exhaustion. A file it opens is
// walked with every field read, changed once and committed.
#include <QFile>
#include <cstdlib>

#include "ScratchFolder.h"
#include "records/RecordEngine.h"

using namespace lhj;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QString path = ScratchFolder() + QStringLiteral("/账务.edb");
    for (const char *side : {"-journal", "-wal", "-shm"}) QFile::remove(path + QLatin1String(side));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    RecordEngine engine;
    const QString alias = QStringLiteral("账务");
    if (!engine.OpenRecordFile(path, alias)) return 0;
    engine.SelectRecordFile(alias);
    const std::vector<FieldDecl> fields = engine.Fields(alias);
    for (engine.GoFirstRecord(); !engine.IsPastLastRecord(); engine.SkipRecords())
        for (const FieldDecl &field : fields) (void)engine.ReadField(field.name).toText();
    if (!fields.empty()) {
        engine.GoFirstRecord();
        engine.WriteField(fields.front().name, Value(QStringLiteral("改")));
        engine.AddRecord({Value(QStringLiteral("新"))});
    }
    engine.CommitAll();
    engine.CloseAllRecordFiles();
    return 0;
}
