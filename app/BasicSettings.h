#pragma once
// 基本.ini beside the program: section [设置] with the program's four settings, and section
// [模式] with the skin mode the login window keeps. Every read goes to the file again (a
// setting changed meanwhile counts at once); every write reports whether it succeeded.
#include <QString>

namespace lhj {

class BasicSettings {
public:
    // On the file of `programDirectory`; BasicSettings() is the file of ProgramDirectory().
    explicit BasicSettings(const QString &programDirectory);
    BasicSettings();

    const QString &path() const { return path_; }   // programDirectory + "/基本.ini"

    // [设置]
    static inline const QString SettingsSection = QStringLiteral("设置");
    static inline const QString RememberPassPhraseKey = QStringLiteral("RememberPassPhrase");
    static inline const QString HomePageAddressKey = QStringLiteral("HomePageAddress");
    static inline const QString SidePanelAddressKey = QStringLiteral("SidePanelAddress");
    static inline const QString ReminderPanelAddressKey = QStringLiteral("ReminderPanelAddress");
    static inline const QString DefaultPassPhrase = QStringLiteral("kov-bramt");
    // The phrase that protects pass.dat; DefaultPassPhrase when the setting is empty or missing.
    QString RememberPassPhrase() const;
    // The three addresses, empty by default (nothing is opened or loaded then).
    QString HomePageAddress() const { return Setting(HomePageAddressKey); }
    QString SidePanelAddress() const { return Setting(SidePanelAddressKey); }
    QString ReminderPanelAddress() const { return Setting(ReminderPanelAddressKey); }
    // Whether a panel of the run shows a web page: SidePanelAddress or ReminderPanelAddress is a
    // web address (CheckedWebAddress). Read before the application object exists, to prepare
    // the browser engine (PrepareWebPages in ui/HtmlView.h) only then.
    bool ShowsWebPages() const;
    QString Setting(const QString &key) const;

    // [模式] 模式: FastMode (the skin goes off at login) or SkinMode; empty when not set.
    static inline const QString ModeSection = QStringLiteral("模式");
    static inline const QString ModeKey = QStringLiteral("模式");
    static inline const QString FastMode = QStringLiteral("高速");
    static inline const QString SkinMode = QStringLiteral("皮肤");
    QString Mode() const;
    bool SetMode(const QString &mode) const;

private:
    QString path_;
};

// Before the application object exists: prepares the browser engine (PrepareWebPages in
// ui/HtmlView.h, from the program's folder) when the program's settings show web pages.
// Whether it did.
bool PrepareWebPagesWhenShown(const QString &programDirectory);

}   // namespace lhj
