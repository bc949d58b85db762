/*
 * Maps the program's settings to items of 基本.ini: the [设置] getters go through Setting, the skin
 * mode through Mode and SetMode. An object keeps nothing but the file's path.
 */
#include "app/BasicSettings.h"

#include "app/Program.h"
#include "text/IniFile.h"
#include "text/Paths.h"
#include "ui/Desktop.h"
#include "ui/HtmlView.h"

namespace lhj {

BasicSettings::BasicSettings(const QString &programDirectory)
    : path_(JoinPath(programDirectory, QStringLiteral("/基本.ini"))) {}

BasicSettings::BasicSettings() : BasicSettings(ProgramDirectory()) {}

QString BasicSettings::RememberPassPhrase() const {
    const QString phrase = Setting(RememberPassPhraseKey);
    return phrase.isEmpty() ? DefaultPassPhrase : phrase;
}

bool BasicSettings::ShowsWebPages() const {
    // The home page address is left out on purpose of this test: it alone does not make the result
    // true.
    return !CheckedWebAddress(SidePanelAddress()).isEmpty() || !CheckedWebAddress(ReminderPanelAddress()).isEmpty();
}

bool PrepareWebPagesWhenShown(const QString &programDirectory) {
    // The && skips PrepareWebPages when no panel address passes the check, so false means either
    // not needed or not prepared.
    return BasicSettings(programDirectory).ShowsWebPages() && PrepareWebPages(programDirectory);
}

QString BasicSettings::Setting(const QString &key) const { return ReadIniItem(path_, SettingsSection, key); }

QString BasicSettings::Mode() const { return ReadIniItem(path_, ModeSection, ModeKey); }

bool BasicSettings::SetMode(const QString &mode) const { return WriteIniItem(path_, ModeSection, ModeKey, mode); }

}   // namespace lhj
