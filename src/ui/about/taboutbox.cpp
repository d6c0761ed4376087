#include "taboutbox.h"

#include "about/contacts.h"
#include "textlib/dataroot.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace zv::ui {
namespace {

const QColor kBackground(255, 248, 0);

// Our own description of the program, several paragraphs so that the box scrolls.
const char kDescription[] =
    "«Звездослов» — программа для тех, кому интересно заглянуть в звёздное небо и в тайну "
    "собственного имени. По дате рождения она находит знаки человека сразу в восьми системах "
    "гороскопов — Зодиака, Китайской, Зенд-Авесты, Майя, Друидов, Вуду, Древних славян и Кельтов — "
    "и рассказывает, что каждый из этих знаков о нём говорит.\n\n"
    "Энциклопедия имён, которые в ходу в наши дни, откроет значение и секреты имени. Программа "
    "вычислит число имени и построит квадрат Пифагора по дате рождения, чтобы показать сильные и "
    "слабые черты характера.\n\n"
    "Самое интересное — «Прозорец». Достаточно ввести имя и дату рождения, и за один шаг программа "
    "соберёт всё вместе: знаки восьми гороскопов, их толкования, тайну и число имени, квадрат "
    "Пифагора — в одно подробное описание человека.\n\n"
    "«Звездослов» задуман для всей семьи. Его приятно открыть вечером вместе с близкими, сравнить "
    "гороскопы родных и друзей, поискать совпадения и просто весело провести время. Это развлечение, "
    "а не руководство к действию.\n\n"
    "Поэтому просим вас не принимать гороскопы слишком всерьёз: звёзды могут лишь подсказать, а "
    "решает всегда сам человек. Пусть прочитанное радует и наводит на добрые мысли, но никогда не "
    "становится поводом для тревоги.\n\n"
    "Если у вас появятся пожелания, замечания или идеи, как сделать программу лучше, напишите нам "
    "по адресу, указанному ниже. Мы читаем все письма и будем рады каждому.";

QFont pixelFont(const QString &family, int pixels, bool bold = false, bool underline = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *makeLink(QWidget *parent, const char *name, const QString &text, const QString &hint) {
    QLabel *link = makeLabel(parent, name, text, pixelFont(QStringLiteral("Arial"), 13, false, true));
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(hint);
    return link;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(526, 553);
    setFont(QFont(QStringLiteral("MS Sans Serif")));
    setAutoFillBackground(true);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(17, 8, 492, 277);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setCursor(Qt::PointingHandCursor);
    const QPixmap title(zv::dataPath(QStringLiteral("image/title.jpg")));
    if (!title.isNull()) // a missing picture leaves the label empty
        ProgramIcon->setPixmap(title);
    ProgramIcon->installEventFilter(this);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(14, 295, 497, 169);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(true);

    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 2, 4, 2);
    Memo1 = makeLabel(page, "Memo1", QString::fromUtf8(kDescription), pixelFont(QStringLiteral("Arial"), 13));
    Memo1->setWordWrap(true);
    Memo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Memo1->setAutoFillBackground(true);
    pageLayout->addWidget(Memo1);
    pageLayout->addStretch(1);
    ScrollBox1->setWidget(page);

    const QFont captionFont = pixelFont(QStringLiteral("Arial"), 15);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Web Site:"), captionFont);
    Label2->setGeometry(20, 476, 80, 22);
    Label3 = makeLink(this, "Label3", QString::fromLatin1(kWebSite), QStringLiteral("Посетить Web Site Компании"));
    Label3->setGeometry(100, 478, 300, 20);
    Label3->installEventFilter(this);
    Label4 = makeLabel(this, "Label4", QStringLiteral("e-mail:"), captionFont);
    Label4->setGeometry(20, 506, 80, 22);
    Label5 = makeLink(this, "Label5", QString::fromLatin1(kMailAddress),
                      QStringLiteral("Написать письмо разработчикам"));
    Label5->setGeometry(100, 508, 300, 20);
    Label5->installEventFilter(this);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Закрыть"));
    SpeedButton1->setFont(pixelFont(QStringLiteral("Verdana"), 15, true));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SpeedButton1->setIconSize(QSize(32, 32));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(410, 470, 100, 72);
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::hide);

    // The box keeps its yellow whatever the look, so its flat button keeps dark text on it too.
    setStyleSheet(QStringLiteral(
        "QToolButton#SpeedButton1 { color: #000000; background: transparent; border: 1px solid transparent;"
        " border-radius: 3px; padding: 2px; }"
        "QToolButton#SpeedButton1:hover { background: rgba(255, 255, 255, 110); border-color: #a89a00; }"
        "QToolButton#SpeedButton1:pressed { background: rgba(0, 0, 0, 40); }"));

    applyBackground();
    scrollToTop();
}

void TAboutBox::setUrlOpener(UrlOpener opener) {
    m_urlOpener = std::move(opener);
}

QUrl TAboutBox::webUrl() {
    return QUrl(QString::fromLatin1(kWebSite));
}

QUrl TAboutBox::mailUrl() {
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kMailAddress));
}

void TAboutBox::showEvent(QShowEvent *event) {
    applyBackground();
    scrollToTop();
    QDialog::showEvent(event);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == ProgramIcon || watched == Label3) {
            openUrl(webUrl());
            return true;
        }
        if (watched == Label5) {
            openUrl(mailUrl());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Set on each widget that shows the background or text on it: under an application style sheet every
// polished widget keeps its own copy of the palette, so setting the box's palette alone does not reach them.
void TAboutBox::applyBackground() {
    const auto paint = [](QWidget *widget, const QColor &text) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, kBackground);
        palette.setColor(QPalette::WindowText, text);
        widget->setPalette(palette);
    };
    for (QWidget *widget : {static_cast<QWidget *>(this), ScrollBox1->viewport(), ScrollBox1->widget(),
                            static_cast<QWidget *>(Memo1), static_cast<QWidget *>(Label2),
                            static_cast<QWidget *>(Label4)})
        paint(widget, Qt::black);
    paint(Label3, Qt::blue);
    paint(Label5, Qt::blue);
}

void TAboutBox::scrollToTop() {
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TAboutBox::openUrl(const QUrl &url) {
    if (m_urlOpener)
        m_urlOpener(url);
    else
        QDesktopServices::openUrl(url); // a link that cannot be opened shows nothing
}

} // namespace zv::ui
