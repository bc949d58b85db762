/*
 * Carries a list's filter between its settings file and five plain texts, key by key, without
 * checking dates or names on the way.
 */
#include "stock/ViewFilterFile.h"

#include "text/IniFile.h"

namespace lhj {

ViewFilterTexts ReadViewFilter(const QString &path) {
    const QString &section = ViewFilterFile::Section;
    // The braces fill ViewFilterTexts by position, so this order must follow its members; swapping
    // two would still compile and filter the wrong column.
    return {ReadIniItem(path, section, ViewFilterFile::StartKey), ReadIniItem(path, section, ViewFilterFile::EndKey),
            ReadIniItem(path, section, ViewFilterFile::CategoryKey),
            ReadIniItem(path, section, ViewFilterFile::NameKey), ReadIniItem(path, section, ViewFilterFile::CodeKey)};
}

bool WriteViewFilter(const QString &path, const ViewFilterTexts &texts) {
    return WriteIniItems(path, ViewFilterFile::Section,
                         {{ViewFilterFile::StartKey, texts.start},
                          {ViewFilterFile::EndKey, texts.end},
                          {ViewFilterFile::CategoryKey, texts.category},
                          {ViewFilterFile::NameKey, texts.name},
                          {ViewFilterFile::CodeKey, texts.code}});
}

bool WriteIniItems(const QString &path, const QString &section,
                   std::initializer_list<std::pair<const QString &, const QString &>> items) {
    // Nothing is rolled back: if the third of five writes fails, the first two keep their new
    // values and the last two their old ones.
    for (const auto &[key, value] : items)
        if (!WriteIniItem(path, section, key, value)) return false;
    return true;
}

}   // namespace lhj
