#pragma once
// The task list's record type: the tasks of 任务.edb. The record store's declarations are built
// from these names.
#include <QString>
#include <vector>

#include "records/Value.h"

namespace lhj {

// One task of 任务.edb (alias "任务"); fields in stored order.
struct TaskRecord {
    static inline const QString Alias = QStringLiteral("任务");
    static inline const QString Start = QStringLiteral("开始时间");
    static inline const QString End = QStringLiteral("结束时间");   // the due time
    static inline const QString Title = QStringLiteral("任务标题");
    static inline const QString Content = QStringLiteral("任务内容");
    static inline const QString State = QStringLiteral("状态");   // TaskState
    enum Index { StartIndex, EndIndex, TitleIndex, ContentIndex, StateIndex, FieldCount };
    static std::vector<FieldDecl> Fields() {
        return {{Start, FieldType::DateTime},
                {End, FieldType::DateTime},
                {Title, FieldType::Text},
                {Content, FieldType::Text},
                {State, FieldType::Text}};
    }
};

}   // namespace lhj
