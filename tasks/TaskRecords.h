#pragma once
// The task list's record type: the tasks of 任务.edb. The record store's declarations are built
// from these names.
#include <QString>
#include <vector>

#include "records/RecordEngine.h"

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

// The handles of the fields of 任务, taken once for a fill or a walk over its tasks.
struct TaskRecordFields {
    explicit TaskRecordFields(const RecordEngine &store)
        : start(store.FieldHandleOf(TaskRecord::Alias, TaskRecord::Start)),
          end(store.FieldHandleOf(TaskRecord::Alias, TaskRecord::End)),
          title(store.FieldHandleOf(TaskRecord::Alias, TaskRecord::Title)),
          content(store.FieldHandleOf(TaskRecord::Alias, TaskRecord::Content)),
          state(store.FieldHandleOf(TaskRecord::Alias, TaskRecord::State)) {}
    FieldHandle start, end, title, content, state;
};

// The stored values of "状态". The list shows a third word, Overdue, in the state column of an
// unfinished task that is past its due time; it is never stored.
struct TaskState {
    static inline const QString Unfinished = QStringLiteral("未完成");   // every new task
    static inline const QString Finished = QStringLiteral("完成");
    static inline const QString Overdue = QStringLiteral("过期");   // shown only
};

// Selects tasks by "结束时间" against the current date-time: Today (the same calendar date),
// Overdue (earlier), Coming (later); the empty text, or any other, lets every task pass. A task
// due at this very second passes Today only.
struct DueFilter {
    static inline const QString Today = QStringLiteral("今日任务");
    static inline const QString Overdue = QStringLiteral("过期任务");
    static inline const QString Coming = QStringLiteral("即将任务");
    static inline const QString None;
};

}   // namespace lhj
