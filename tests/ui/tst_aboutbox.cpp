#include "about/contacts.h"
#include "about/taboutbox.h"
#include "looks/looks.h"
#include "textlib/dataroot.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zv::ui;

class TestAboutBox : public QObject {
    Q_OBJECT

    template <typename T>
    static T *child(TAboutBox &box, const char *name) {
        return box.findChild<T *>(QLatin1String(name));
    }

private slots:
    void initTestCase() {
        zv::setDataRoot(QStringLiteral(ZV_BIN_DIR));
    }

    void frame() {
        TAboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("TAboutBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(box.size(), QSize(526, 553));
        QCOMPARE(box.minimumSize(), QSize(526, 553));
        QCOMPARE(box.maximumSize(), QSize(526, 553));
        QCOMPARE(box.font().family(), QStringLiteral("MS Sans Serif"));
    }

    void backgroundSetOnEveryShow() {
        TAboutBox box;
        const QColor yellow(255, 248, 0);
        QCOMPARE(box.palette().color(QPalette::Window), yellow);
        QPalette other = box.palette();
        other.setColor(QPalette::Window, Qt::gray);
        box.setPalette(other);
        box.show();
        QCOMPARE(box.palette().color(QPalette::Window), yellow);
        QCOMPARE(box.Memo1->palette().color(QPalette::Window), yellow);
    }

    // The yellow page with dark text survives any look, also one chosen while the box is hidden.
    void backgroundWhateverTheLook() {
        const QColor yellow(255, 248, 0);
        applyLook(1); // dark look: light text by default
        TAboutBox box;
        for (int look : {-1, 8, kOfficeXpLook}) {
            if (look >= 0)
                applyLook(look);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            for (QWidget *w : {box.ScrollBox1->viewport(), box.ScrollBox1->widget(),
                               static_cast<QWidget *>(box.Memo1)})
                QCOMPARE(w->palette().color(QPalette::Window), yellow);
            QCOMPARE(box.Memo1->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(box.Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(box.Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(box.grab().toImage().pixelColor(15, 296), yellow);
            box.hide();
        }
        applyLook(kWindowsXpLook);
    }

    void controls() {
        TAboutBox box;
        auto *icon = child<QLabel>(box, "ProgramIcon");
        QVERIFY(icon);
        QCOMPARE(icon, box.ProgramIcon);
        QCOMPARE(icon->size(), QSize(492, 277));
        QVERIFY(icon->hasScaledContents());
        QVERIFY(!icon->pixmap().isNull());
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);

        auto *scroll = child<QScrollArea>(box, "ScrollBox1");
        QVERIFY(scroll);
        QCOMPARE(scroll->size(), QSize(497, 169));
        QCOMPARE(scroll->frameShape(), QFrame::NoFrame);
        QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        auto *memo = child<QLabel>(box, "Memo1");
        QVERIFY(memo);
        QVERIFY(scroll->isAncestorOf(memo));
        QCOMPARE(memo->font().pixelSize(), 13);
        for (const char *word : {"Прозорец", "Зенд-Авест", "Друид", "Кельт", "квадрат Пифагора", "всей семьи"})
            QVERIFY2(memo->text().contains(QString::fromUtf8(word)), word);

        QCOMPARE(child<QLabel>(box, "Label2")->text(), QStringLiteral("Web Site:"));
        QCOMPARE(child<QLabel>(box, "Label4")->text(), QStringLiteral("e-mail:"));
        auto *web = child<QLabel>(box, "Label3");
        QCOMPARE(web->text(), QString::fromLatin1(kWebSite));
        QCOMPARE(web->toolTip(), QStringLiteral("Посетить Web Site Компании"));
        QVERIFY(web->font().underline());
        QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
        auto *mail = child<QLabel>(box, "Label5");
        QCOMPARE(mail->text(), QString::fromLatin1(kMailAddress));
        QCOMPARE(mail->toolTip(), QStringLiteral("Написать письмо разработчикам"));

        auto *close = child<QToolButton>(box, "SpeedButton1");
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        QVERIFY(close->autoRaise());
        QVERIFY(!close->icon().isNull());
        QCOMPARE(close->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(close->font().bold());
        QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);
    }

    void linksOpenThroughTheOpener() {
        TAboutBox box;
        QList<QUrl> opened;
        box.setUrlOpener([&opened](const QUrl &url) { opened << url; });
        box.show();
        QTest::mouseClick(box.Label3, Qt::LeftButton);
        QTest::mouseClick(box.ProgramIcon, Qt::LeftButton);
        QTest::mouseClick(box.Label5, Qt::LeftButton);
        QTest::mouseClick(box.Label5, Qt::RightButton); // only the left button opens
        const QUrl web(QString::fromLatin1(kWebSite));
        const QUrl mail(QStringLiteral("mailto:") + QString::fromLatin1(kMailAddress));
        QCOMPARE(opened, (QList<QUrl>{web, web, mail}));
    }

    void scrolledToTopOnEveryShow() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QScrollBar *bar = box.ScrollBox1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0); // the description needs scrolling
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value(), bar->maximum());
        box.hide();
        box.show();
        QCOMPARE(bar->value(), 0);
    }

    void closeHides() {
        TAboutBox box;
        box.show();
        QTest::mouseClick(box.SpeedButton1, Qt::LeftButton);
        QVERIFY(!box.isVisible());

        // shown modally, "Закрыть" ends the modal run
        QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.SpeedButton1, Qt::LeftButton); });
        box.exec();
        QVERIFY(!box.isVisible());
    }

    void missingTitlePicture() {
        QTemporaryDir empty;
        zv::setDataRoot(empty.path());
        TAboutBox box;
        box.show();
        QVERIFY(box.ProgramIcon->pixmap().isNull());
        zv::setDataRoot(QStringLiteral(ZV_BIN_DIR));
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
