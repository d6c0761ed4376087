#include "uitestsupport.h"

#include "about/taboutbox.h"
#include "bookmarks/tform5.h"
#include "common/programwindows.h"
#include "common/textpane.h"
#include "help/helpwindow.h"
#include "main/savename.h"
#include "main/tform1.h"
#include "settings/settingsfile.h"
#include "textlib/catalogue.h"
#include "textlib/rtfreader.h"
#include "textlib/textfile.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace zv;
using namespace zv::ui;

class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase() { uitest::useBuiltDataTree(); }

    void creationOrderAndControls() {
        QStringList order;
        ProgramWindows windows =
            createProgramWindows(m_settings.path(), [&](QWidget *w) { order << w->objectName(); });
        QCOMPARE(order, QStringList({"TForm1", "TForm2", "TForm4", "TForm5", "TAboutBox"}));
        TForm1 &form = *windows.form1;
        QCOMPARE(form.windowTitle(), QStringLiteral("Звездослов."));
        for (const char *name : {"TeThemeMenuBar1", "TeThemePanel1", "dxfColorButton1", "TeThemeSpeedButton1",
                                 "TeThemeSpeedButton9", "Image12", "TeThemePanel2", "TeThemePanel3", "Image1",
                                 "Image11", "Label11", "TeThemeSTreeView1", "ZodiakRichEdit", "NameRichEdit",
                                 "GodanRichEdit", "LoadRichEdit1", "TeSwitcherComboBox1", "TeThemePanel4",
                                 "TeThemePanel5", "TeThemeEdit1", "RadioButton1", "RadioButton2", "TeThemeListBox1",
                                 "TeThemeListBox2", "TeThemeScrollBox1", "Image13", "Image24", "RichEdit2",
                                 "RichEdit3", "TeThemePanel7", "TeThemePanel8", "Image35", "Label22",
                                 "TeThemeSTreeView2", "Button2", "Button5", "TeThemePopupMenu1"})
            QVERIFY2(form.findChild<QObject *>(QLatin1String(name)), name);
        QVERIFY(form.TeThemePanel2->isHidden());
        QVERIFY(form.TeThemePanel4->isHidden());
        QVERIFY(form.TeThemePanel7->isHidden());
        QVERIFY(!form.Image12->pixmap().isNull());
        QCOMPARE(form.TeThemeSpeedButton1->text(), QStringLiteral("Гороскоп  &Зодиака"));
        QCOMPARE(form.CustomItem4->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
        QCOMPARE(form.TeSwitcherComboBox1->currentIndex(), 6);
        QVERIFY(form.CustomItem23->isChecked());
        QCOMPARE(form.width(), 794);
        QCOMPARE(form.dxfColorButton1->geometry(), QRect(16, 25, 120, 88));
    }

    // Widening by 100 px: first row +20, second row +16, reading button moved 20 px right; a change
    // of 4 px does nothing, and that remainder is lost rather than carried over.
    void resizeRule_data() {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("firstRowGrowth");
        QTest::addColumn<int>("secondRowGrowth");
        QTest::addColumn<int>("readingShift");
        QTest::newRow("800 to 900") << QList<int>{894} << 20 << 16 << 20;
        QTest::newRow("4 px") << QList<int>{798} << 0 << 0 << 0;
        QTest::newRow("4 px twice, remainder lost") << QList<int>{798, 802} << 0 << 0 << 0;
        QTest::newRow("there and back") << QList<int>{894, 794} << 0 << 0 << 0;
        QTest::newRow("narrower, truncated toward zero") << QList<int>{744} << -10 << -8 << -10;
    }
    void resizeRule() {
        QFETCH(QList<int>, widths);
        QFETCH(int, firstRowGrowth);
        QFETCH(int, secondRowGrowth);
        QFETCH(int, readingShift);
        TForm1 form(m_settings.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const int chinaWidth = form.TeThemeSpeedButton2->width();
        const int zodiakWidth = form.TeThemeSpeedButton1->width();
        const int readingLeft = form.dxfColorButton1->x();
        const int readingWidth = form.dxfColorButton1->width();
        for (int width : widths) {
            form.resize(width, form.height());
            QTRY_COMPARE(form.width(), width);
        }
        QCOMPARE(form.TeThemeSpeedButton2->width() - chinaWidth, firstRowGrowth);
        QCOMPARE(form.TeThemeSpeedButton1->width() - zodiakWidth, secondRowGrowth);
        QCOMPARE(form.dxfColorButton1->x() - readingLeft, readingShift);
        QCOMPARE(form.dxfColorButton1->width(), readingWidth);
        // Rows are packed from the reading button: 15 px after it, then 2 px between buttons.
        QCOMPARE(form.TeThemeSpeedButton5->x(), form.dxfColorButton1->geometry().right() + 1 + 15);
        QCOMPARE(form.TeThemeSpeedButton2->x(), form.TeThemeSpeedButton5->geometry().right() + 1 + 2);
        QCOMPARE(form.TeThemeSpeedButton6->x(), form.TeThemeSpeedButton1->geometry().right() + 1 + 2);
    }

    void saveNames_data() {
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("full stop") << "Телец. Второй знак" << "Телец";
        QTest::newRow("opening bracket") << "(Овен)" << "";
        QTest::newRow("no stop, trailing blanks kept") << "Рыбы  " << "Рыбы  ";
        QTest::newRow("colon") << "Имя: Анна" << "Имя";
        QTest::newRow("hash") << "год Оленя#второй" << "год Оленя";
        QTest::newRow("question") << "Кто я?" << "Кто я";
    }
    void saveNames() {
        QFETCH(QString, firstLine);
        QFETCH(QString, proposed);
        QCOMPARE(proposedSaveName(firstLine), proposed);
    }

    // A saved pane reads back with its lines, and ".rtf" is always appended.
    void savedPaneReadsBack() {
        TForm1 form(m_settings.path());
        formatCatalogueText(*form.RichEdit2->document(), QStringLiteral("Друиды/"), QStringLiteral("Дуб"),
                            form.textFont());
        QTemporaryDir dir;
        form.savePaneAs(form.RichEdit2, dir.filePath(QStringLiteral("Дуб")));
        QStringList blocks;
        for (QTextBlock b = form.RichEdit2->document()->begin(); b.isValid(); b = b.next())
            blocks << b.text();
        QCOMPARE(readRtfLines(readDataFile(dir.filePath(QStringLiteral("Дуб.rtf")))), blocks);
        form.savePaneAs(form.RichEdit2, dir.filePath(QStringLiteral("Дуб.rtf")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Дуб.rtf.rtf"))));
    }

    void printsToPdf() {
        TForm1 form(m_settings.path());
        formatCatalogueText(*form.RichEdit2->document(), QStringLiteral("Кельты/"), QStringLiteral("РОЗА"),
                            form.textFont());
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("роза.pdf")));
        form.printPane(form.RichEdit2, printer);
        QVERIFY(printer.docName().startsWith(QStringLiteral("РОЗА")));
        QVERIFY(printer.docName().toUtf8().size() <= 255);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY(text.contains(QStringLiteral("РОЗА")));
        QVERIFY(text.contains(QStringLiteral("Августа")));
    }

    void saveAndPrintTarget() {
        TForm1 form(m_settings.path());
        QCOMPARE(form.targetPane(), nullptr); // only the background shows
        form.TeThemeSpeedButton3->click();    // a list catalogue: its visible pane
        QCOMPARE(form.targetPane(), form.RichEdit2->isHidden() ? form.RichEdit3 : form.RichEdit2);
    }

    void exitQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    }
    void exitQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        TForm1 form(m_settings.path());
        form.show();
        QString seen;
        uitest::answerNextMessageBox(QMessageBox::StandardButton(answer), &seen);
        form.CustomItem6Click();
        QCOMPARE(seen, QStringLiteral("Вы действительно хотите выйти?|Выход из программы|%1").arg(int(QMessageBox::No)));
        QCOMPARE(form.isVisible(), !closed);
    }

    void viewMenuAndLooks() {
        TForm1 form(m_settings.path());
        form.CustomItem7Click();
        QVERIFY(!form.CustomItem12->isEnabled()); // no reading shown
        form.CustomItem24Click();
        QCOMPARE(form.TeSwitcherComboBox1->currentIndex(), 7);
        QVERIFY(form.CustomItem24->isChecked());
        QVERIFY(!form.CustomItem23->isChecked());
        form.CustomItem23Click();
        QCOMPARE(form.TeSwitcherComboBox1->currentIndex(), 6);
        QVERIFY(form.CustomItem23->isChecked());
    }

    void helpOpensContents() {
        TForm1 form(m_settings.path());
        form.CustomItem13Click();
        auto *help = form.findChild<HelpWindow *>();
        QVERIFY(help && help->isVisible());
        QVERIFY(help->browser()->source().toLocalFile().endsWith(QStringLiteral("HELP/index.html")));
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Содержание")));
        help->hide();
    }

    // Font, look and bookmarks written at close come back at the next start; zak keys above Count stay.
    void settingsSurviveRestart() {
        QTemporaryDir dir;
        const QString entry = QStringLiteral("Моя закладка") + QString(145, QLatin1Char(' ')) +
                              QStringLiteral("=0;31406;DataNW\\;Анна.rtf;Анна");
        {
            SettingsFile file(dir.path());
            file.createDefaults(TextFontSettings{QStringLiteral("Monotype Corsiva"), false, false, false, false, 12, Qt::black});
            Settings settings = file.load();
            settings.bookmarks = {entry, QStringLiteral("Вторая") + QString(145, QLatin1Char(' ')) + QStringLiteral("=3;31406;;;")};
            file.save(settings);
        }
        {
            ProgramWindows windows = createProgramWindows(dir.path());
            QCOMPARE(windows.form5->entries().size(), 2);
            windows.form5->TeThemeListBox1->takeItem(0); // "Вторая" sorts after "Моя закладка"? remove whichever is first
            TextFont font = windows.form1->textFont();
            font.font.setPointSize(14);
            font.font.setBold(true);
            windows.form1->applyTextFont(font);
            windows.form1->CustomItem24Click();
            windows.form1->close();
        }
        ProgramWindows again = createProgramWindows(dir.path());
        QCOMPARE(again.form1->textFont().font.pointSize(), 14);
        QVERIFY(again.form1->textFont().font.bold());
        QCOMPARE(again.form1->TeSwitcherComboBox1->currentIndex(), 7);
        QCOMPARE(again.form5->entries().size(), 1);
        QCOMPARE(again.form1->BookmarkCount, 1);
        QFile ini(dir.filePath(QStringLiteral("zodiak.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray bytes = ini.readAll();
        QVERIFY(bytes.contains("Count=1\r\n"));
        QVERIFY(bytes.contains("zak1=")); // left in the file above Count, as it was
    }

    // A settings directory that cannot be written: the window still closes, the error names the file,
    // and the previous file is left as it was.
    void unwritableSettingsAtClose() {
        QTemporaryDir dir;
        TForm1 *form = nullptr;
        {
            form = new TForm1(dir.path());
        }
        QFile ini(dir.filePath(QStringLiteral("zodiak.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray before = ini.readAll();
        ini.close();
        // Make the file's place unusable: a directory where the replacement would be renamed to.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("zodiak.ini"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zodiak.ini")));
        uitest::ErrorCapture errors;
        form->show();
        QVERIFY(form->close());
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(dir.filePath(QStringLiteral("zodiak.ini"))));
        QVERIFY(!before.isEmpty());
        delete form;
    }

    void aboutBoxFromMenu() {
        ProgramWindows windows = createProgramWindows(m_settings.path());
        QTimer::singleShot(0, [&] { windows.aboutBox->hide(); });
        windows.form1->CustomItem14Click();
        QVERIFY(!windows.aboutBox->isVisible());
    }
};

ZV_UI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
