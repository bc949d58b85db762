#pragma once
// The saved filter of each list of the stock page: one settings file per list in
// ProgramDirectory, section "基本", five keys. Only the list's view window writes it, always all
// five keys; a missing file or key reads as the empty text, which filters nothing. The lists read
// it afresh at every refresh: the file is the filter's only state.
#include <QString>
#include <initializer_list>
#include <utility>

namespace lhj {

struct ViewFilterFile {
    static inline const QString Sales = QStringLiteral("/售货显示.ini");
    static inline const QString Purchases = QStringLiteral("/进货显示.ini");
    static inline const QString Stock = QStringLiteral("/库存显示.ini");
    static inline const QString Section = QStringLiteral("基本");
    static inline const QString StartKey = QStringLiteral("开始时间");   // first day listed (date text), or empty
    static inline const QString EndKey = QStringLiteral("结束时间");     // last day listed (date text), or empty
    static inline const QString CategoryKey = QStringLiteral("分类");    // exact 分类, or empty
    static inline const QString NameKey = QStringLiteral("名称");        // exact 名称, or empty
    static inline const QString CodeKey = QStringLiteral("编码");        // exact 编码, or empty
};

// The five values of a filter file, as the texts stored.
struct ViewFilterTexts {
    QString start;
    QString end;
    QString category;
    QString name;
    QString code;
};

ViewFilterTexts ReadViewFilter(const QString &path);
// Writes the five keys in the order above; stops at the first write that fails and returns false.
bool WriteViewFilter(const QString &path, const ViewFilterTexts &texts);

// Writes (key, value) items into a section of a settings file in the order given, stopping at
// the first write that fails; returns whether every one was written.
bool WriteIniItems(const QString &path, const QString &section,
                   std::initializer_list<std::pair<const QString &, const QString &>> items);

}   // namespace lhj
