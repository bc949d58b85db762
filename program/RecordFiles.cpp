#include "program/RecordFiles.h"

#include "app/CoreRecords.h"
#include "books/BookRecords.h"
#include "ledger/LedgerRecords.h"
#include "stock/StockRecords.h"
#include "tasks/TaskRecords.h"

namespace lhj {

namespace {

enum class Message { Long, Short };

// A file under data/ named `file`; its alias and fields come from the record type. The first six
// failure messages read "打开…", the last five only "打…".
template <typename Record>
RecordFileSpec Spec(const char *file, Message message) {
    const QString name = QString::fromUtf8(file);
    RecordFileSpec spec;
    spec.path = QStringLiteral("/data/") + name + QStringLiteral(".edb");
    spec.alias = Record::Alias;
    spec.fields = Record::Fields();
    spec.failureMessage = (message == Message::Short ? QStringLiteral("打") : QStringLiteral("打开")) + name +
                          QStringLiteral("数据库失败");
    return spec;
}

}   // namespace

std::vector<RecordFileSpec> ProgramRecordFiles() {
    std::vector<RecordFileSpec> files = {
        Spec<CategoryRecord>("分类", Message::Long), Spec<LedgerEntry>("账务", Message::Long),
        Spec<LedgerItem>("项目", Message::Long),     Spec<NoteRecord>("记事本", Message::Long),
        Spec<BookmarkRecord>("网址", Message::Long), Spec<ContactRecord>("电话本", Message::Long),
        Spec<TaskRecord>("任务", Message::Short),    Spec<RunTaskFile>("运行任务", Message::Short),
        Spec<UserAccount>("login", Message::Short),  Spec<StockItem>("库存", Message::Short),
        Spec<StockMovement>("进销", Message::Short),
    };
    files[7].anyFields = true;                       // 运行任务: no field is used
    files[9].anyOrder = files[10].anyOrder = true;   // 库存, 进销: addressed by name
    return files;
}

}   // namespace lhj
