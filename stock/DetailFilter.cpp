/*
 * Moves the four filter values between the ini file and DetailFilterTexts as plain texts, without
 * parsing or checking them.
 */
#include "stock/DetailFilter.h"

#include "stock/ViewFilterFile.h"
#include "text/Conversions.h"
#include "text/IniFile.h"

namespace lhj {

DetailFilterTexts DefaultDetailFilter() {
    // Written through ToText, like the dates the filter window saves.
    const QString noBound = ToText(DateTime(0));
    return {noBound, noBound, DetailFilter::Shown, DetailFilter::Shown};
}

DetailFilterTexts ReadDetailFilter(const QString &path) {
    const QString &section = DetailFilter::Section;
    // Must follow the member order of DetailFilterTexts: all four are QString, so a swapped pair
    // would compile and exchange the values.
    return {ReadIniItem(path, section, DetailFilter::StartKey), ReadIniItem(path, section, DetailFilter::EndKey),
            ReadIniItem(path, section, DetailFilter::ShowSalesKey),
            ReadIniItem(path, section, DetailFilter::ShowPurchasesKey)};
}

bool WriteDetailFilter(const QString &path, const DetailFilterTexts &texts) {
    return WriteIniItems(path, DetailFilter::Section,
                         {{DetailFilter::StartKey, texts.start},
                          {DetailFilter::EndKey, texts.end},
                          {DetailFilter::ShowSalesKey, texts.showSales},
                          {DetailFilter::ShowPurchasesKey, texts.showPurchases}});
}

}   // namespace lhj
