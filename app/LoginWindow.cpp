#include "app/LoginWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringDecoder>

#include "app/AccountCreateWindow.h"
#include "app/BasicSettings.h"
#include "app/CoreRecords.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/RememberedPassword.h"
#include "security/Security.h"
#include "system/Processes.h"
#include "text/IniFile.h"
#include "text/Paths.h"
#include "ui/Banner.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/Skin.h"

namespace lhj {

const QString LoginWindow::Caption = QStringLiteral("岚衡记2009V4.1 专注于中小企业和家庭 信息化理财");

namespace {

void ShowMessage(const QString &text) { TheDesktop().MessageBox(text, mb::Ok, QString()); }

// The banner across the top of the window: the program's name on a blue band.
QPixmap BannerPicture(const QSize &size) {
    return PaintBanner({.size = size,
                        .from = QColor(0x2f, 0x6d, 0xb0),
                        .to = QColor(0x5b, 0x9b, 0xd5),
                        .titleRect = QRect(48, 6, size.width() - 60, 34),
                        .titlePixels = 24,
                        .lineRect = QRect(50, 40, size.width() - 60, 20),
                        .linePixels = 12});
}

// The program's icon (also the tray icon): the character 岚 on a blue square.
QIcon ProgramIconPicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2f, 0x6d, 0xb0));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(picture.rect(), 6, 6);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("岚"));
    return QIcon(picture);
}

}   // namespace

bool FindUserAccount(const QString &name) {
    RecordStore &store = Store();
    store.SelectRecordFile(UserAccount::Alias);
    store.GoFirstRecord();
    return store.FindRecord([&store, &name] { return store.ReadField(UserAccount::Name).toText() == name; });
}

bool CurrentAccountPasswordMatches(const QString &password) {
    return VerifyPassword(password, Store().ReadField(UserAccount::Password).toText());
}

LoginWindow::LoginWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoginWindow"));
    BuildControls();
    OnLoginWindowCreated();
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::BuildControls() {
    setFixedSize(416, 264);
    setWindowIcon(ProgramIconPicture());

    图片框1 = Place(new QLabel(this), QStringLiteral("图片框1"), -27, 0, 439, 66);
    图片框1->setPixmap(BannerPicture(QSize(439, 66)));

    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("账号:"), 90, 97, kFitText, 22);
    组合框1 = MakeEditableCombo(this, QStringLiteral("组合框1"), 122, 98, 175);

    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("密码:"), 90, 129, kFitText, 22);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 122, 129, 175);
    编辑框1->setEchoMode(QLineEdit::Password);
    编辑框1->installEventFilter(this);

    选择框2 = MakeCheckBox(this, QStringLiteral("选择框2"), QStringLiteral("记住密码"), 305, 128);
    选择框1 = MakeCheckBox(this, QStringLiteral("选择框1"), QStringLiteral("简洁高速模式"), 305, 157);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确认登陆"), 120, 160, 84, 26);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("创建账号"), 213, 160, 82, 26);

    // clicked, never toggled: the program itself checks 选择框1 at start.
    connect(选择框1, &QCheckBox::clicked, this, [this] { OnLoginFastModeClick(); });
    connect(按钮1, &QPushButton::clicked, this, [this] { OnLoginConfirmClick(); });
    connect(按钮2, &QPushButton::clicked, this, [this] { OnLoginCreateAccountClick(); });
}

void LoginWindow::OnLoginWindowCreated() {
    LoadFastModeSetting();
    setWindowTitle(Caption);
    if (!CheckSingleInstance()) return;
    Store().OpenRecordStore();
    SkinH_Attach();
    FillLoginAccount();
    RestoreRememberedPassword();
}

void LoginWindow::LoadFastModeSetting() {
    QString mode = BasicSettings().Mode();
    if (mode.isEmpty()) mode = BasicSettings::FastMode;   // missing file or key: high-speed mode
    if (mode == BasicSettings::FastMode) 选择框1->setChecked(true);
}

bool LoginWindow::CheckSingleInstance() {
    // The process rule: an earlier process of this user running the same executable. Of two
    // instances started at once only the later one gives way. The lock on the data folder then
    // keeps out whatever the rule cannot see (a renamed copy, another user on the same folder).
    bool another = AnotherInstanceRuns(TheDesktop().ProcessList(), OwnProcess());
    // A data folder that cannot be made or opened is not another instance: OpenRecordStore
    // reports it with its file's message.
    if (!another && Store().CreateDataFolderIfMissing() && !Store().LockDataFolder()) {
        const QFileInfo data(JoinPath(ProgramDirectory(), QStringLiteral("/data")));
        another = data.isDir() && data.isReadable();
    }
    if (!another) return true;
    ShowMessage(QStringLiteral("程序已打开，可能最小化到右下角!"));
    EndProgram();
    return false;
}

void LoginWindow::FillLoginAccount() {
    RecordStore &store = Store();
    store.SelectRecordFile(UserAccount::Alias);
    组合框1->clear();
    store.GoFirstRecord();
    const QString name = store.ReadField(UserAccount::Name).toText();
    组合框1->addItem(name);
    组合框1->setEditText(name);
}

void LoginWindow::RestoreRememberedPassword() {
    // A file that does not decrypt, or whose bytes are not text, remembers nothing.
    const QByteArray plain = OpenRememberedPassword(ReadRememberedPasswordFile(), BasicSettings().RememberPassPhrase());
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString password = decoder.decode(plain);
    if (decoder.hasError() || password.contains(QChar(0))) password.clear();
    编辑框1->setText(password);
    if (!password.isEmpty()) 选择框2->setChecked(true);
}

void LoginWindow::OnLoginConfirmClick() {
    if (选择框1->isChecked()) SkinH_Detach();   // before the check: a failed attempt leaves it off
    if (!FindUserAccount(组合框1->currentText())) {
        ShowMessage(QStringLiteral("用户名不存在"));
        return;
    }
    const QString password = 编辑框1->text();
    if (!CurrentAccountPasswordMatches(password)) {
        ShowMessage(QStringLiteral("密码错误"));
        return;
    }
    // A plain password kept from an older file is replaced by its hash once it has logged in.
    if (!IsPasswordHash(Store().ReadField(UserAccount::Password).toText())) {
        const QString hash = HashPassword(password);
        if (!hash.isEmpty()) Store().ModifyRecord({Omitted, Value(hash)});
    }
    const bool remember = 选择框2->isChecked();
    const QByteArray sealed =
        remember ? SealRememberedPassword(password.toUtf8(), BasicSettings().RememberPassPhrase()) : QByteArray();
    // The login goes on: only the next start will ask for the password again.
    if (!WriteRememberedPassword(sealed) && remember)
        ShowMessage(QStringLiteral("记住密码失败,下次登陆时请重新输入密码"));
    hide();
    ++loginDepth_;
    OpenMainWindowModal(this);
    --loginDepth_;
    if (ending_ && loginDepth_ == 0) deleteLater();
}

void LoginWindow::OnLoginPasswordKeyDown(int keyCode) {
    if (keyCode == 13) OnLoginConfirmClick();
}

void LoginWindow::OnLoginFastModeClick() {
    if (!BasicSettings().SetMode(选择框1->isChecked() ? BasicSettings::FastMode : BasicSettings::SkinMode))
        ShowMessage(QStringLiteral("保存设置失败"));
}

void LoginWindow::OnLoginCreateAccountClick() {
    AccountCreateWindow window(this, this);
    window.exec();
}

void LoginWindow::EndProgram() {
    if (ending_) return;
    ending_ = true;
    hide();
    // Never deleted while OnLoginConfirmClick waits on the stack: it deletes the window when
    // the main window's loop has returned to it.
    if (loginDepth_ == 0) deleteLater();
}

void LoginWindow::ShowForRelogin() {
    选择框2->setChecked(false);
    show();
    raise();
    activateWindow();
}

void LoginWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    EndProgram();
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == 编辑框1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {   // keypad Enter too: key code 13
            OnLoginPasswordKeyDown(13);
            return true;
        }
        OnLoginPasswordKeyDown(key);
    }
    return QWidget::eventFilter(watched, event);
}

}   // namespace lhj
