#pragma once
// The saved filter of the movement details, 明细显示.ini in ProgramDirectory, section "基本": a
// date range and whether sales and purchases are shown. Both date keys hold the text of the
// date-time 0 for no bound (an empty or missing key sets none either); a flag hides its kind only
// when it holds "假". Writers always write the four keys, in the order below. The file is created
// with the defaults when the details window first opens, and changed only by DetailFilterWindow.
#include <QString>

namespace lhj {

struct DetailFilter {
    static inline const QString File = QStringLiteral("/明细显示.ini");
    static inline const QString Section = QStringLiteral("基本");
    static inline const QString StartKey = QStringLiteral("开始时间");
    static inline const QString EndKey = QStringLiteral("结束时间");             // the last day shown, whole
    static inline const QString ShowSalesKey = QStringLiteral("显示售货");       // "真" or "假"
    static inline const QString ShowPurchasesKey = QStringLiteral("显示进货");   // "真" or "假"
    static inline const QString Shown = QStringLiteral("真");
    static inline const QString Hidden = QStringLiteral("假");
};

// The four values, as the texts stored.
struct DetailFilterTexts {
    QString start;
    QString end;
    QString showSales;
    QString showPurchases;
};

// No date bounds, both kinds shown.
DetailFilterTexts DefaultDetailFilter();
DetailFilterTexts ReadDetailFilter(const QString &path);
// Writes the four keys in the order above; stops at the first write that fails and returns false.
bool WriteDetailFilter(const QString &path, const DetailFilterTexts &texts);

}   // namespace lhj
