#include "uitestsupport.h"

#include "core/textlib/dataroot.h"
#include "core/textlib/fileerror.h"
#include "core/textlib/indexfile.h"
#include "core/textlib/textfile.h"
#include "ui/catalogue/catalogueview.h"
#include "ui/catalogue/picturestrip.h"
#include "ui/common/clicklabel.h"
#include "ui/common/itemlist.h"
#include "ui/common/textpane.h"
#include "ui/main/mainwindow.h"
#include "ui/main/viewstack.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace zv;
using namespace zv::ui;

namespace {

TextPane *pane1(const MainWindow &form) { return form.views()->catalogue()->panes().first; }
TextPane *pane2(const MainWindow &form) { return form.views()->catalogue()->panes().second; }
ItemList *list1(const MainWindow &form) {
    return form.views()->catalogue()->findChild<ItemList *>(QStringLiteral("catalogueList1"));
}
ItemList *list2(const MainWindow &form) {
    return form.views()->catalogue()->findChild<ItemList *>(QStringLiteral("catalogueList2"));
}
QRadioButton *radio(const MainWindow &form, const char *name) {
    return form.views()->catalogue()->findChild<QRadioButton *>(QLatin1String(name));
}
TextPane *shownPane(const MainWindow &form) { return pane1(form)->isHidden() ? pane2(form) : pane1(form); }
ItemList *shownList(const MainWindow &form) { return list1(form)->isHidden() ? list2(form) : list1(form); }
ClickLabel *picture(const MainWindow &form, int slot) {
    return form.views()->catalogue()->pictureStrip()->picture(slot);
}
void choose(ItemList *list) { emit list->itemChosen(); }
QString line(const TextPane *pane, int number) { return pane->document()->findBlockByNumber(number).text(); }
QString selectedName(const ItemList *list) { return itemName(list->itemText(list->selectedRow())); }

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

    std::unique_ptr<uitest::StartedProgram> m_program;
    MainWindow *m_form = nullptr;

private slots:
    void init() {
        m_program = std::make_unique<uitest::StartedProgram>();
        m_form = &m_program->window();
        m_form->show();
    }
    void cleanup() {
        m_program.reset();
        uitest::useBuiltDataTree();
    }

    // Each list catalogue opened fills the hidden list; each text shown fills the hidden pane.
    void listsAndPanesTakeTurns() {
        MainWindow &form = *m_form;
        form.openCatalogue(System::Druid); // Druids
        QVERIFY(!list2(form)->isHidden() && list1(form)->isHidden());
        QVERIFY(!pane2(form)->isHidden() && pane1(form)->isHidden());
        QCOMPARE(form.views()->catalogue()->catalogueDir(), QStringLiteral("Друиды/"));
        QCOMPARE(form.views()->catalogue()->title(), QStringLiteral("Гороскоп Друидов"));
        QCOMPARE(list2(form)->selectedRow(), 0);
        QCOMPARE(line(shownPane(form), 0), selectedName(list2(form)));

        form.openCatalogue(System::Maja); // Maya
        QVERIFY(!list1(form)->isHidden() && list2(form)->isHidden());
        QVERIFY(!pane1(form)->isHidden() && pane2(form)->isHidden());
        QCOMPARE(list1(form)->count(), 20);

        ItemList *list = list1(form);
        list->setCurrentRow(3);
        choose(list1(form));
        QVERIFY(!pane2(form)->isHidden());
        QCOMPARE(line(pane2(form), 0), selectedName(list));
        QCOMPARE(line(pane2(form), 1), QString()); // Maya texts carry no date line
        QCOMPARE(pane2(form)->textCursor().position(), 0);
    }

    void dateLines_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dateLine");
        QTest::newRow("Druid tree, its first row") << "druidButton"
                                                   << "Яблоня"
                                                   << "С 23 Декабря по 1 Января";
        QTest::newRow("Voodoo") << "voodooButton"
                                << "Эрзули"
                                << "С 20 Февраля по 29 Февраля";
        QTest::newRow("Celtic") << "celtButton"
                                << "РОЗА"
                                << "С 13 Августа по 23 Августа";
        QTest::newRow("Zend-Avesta") << "zendAvestaButton"
                                     << "Змея"
                                     << "Года: 1976, 2008.";
        QTest::newRow("Slavs") << "slavButton"
                               << "Март"
                               << "";
        QTest::newRow("name") << "namesButton"
                              << "Анатолий"
                              << "";
    }
    void dateLines() {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(QString, dateLine);
        MainWindow &form = *m_form;
        form.findChild<QPushButton *>(button)->click();
        ItemList *list = shownList(form);
        const int found = list->findPrefix(entry + QString(kItemPadding, QLatin1Char(' ')));
        QVERIFY(found >= 0);
        list->setCurrentRow(found);
        list == list1(form) ? choose(list1(form)) : choose(list2(form));
        TextPane *pane = shownPane(form);
        QVERIFY(!line(pane, 0).isEmpty());
        QCOMPARE(line(pane, 1), dateLine);
        QCOMPARE(pane->document()->findBlockByNumber(0).begin().fragment().charFormat().fontPointSize(),
                 m_program->state().settings.textFont().font.pointSizeF() + 5);
    }

    void namesAndRadioButtons() {
        MainWindow &form = *m_form;
        uitest::useFixtureTree("names");
        radio(form, "femaleNames")->setChecked(true); // female ticked before the catalogue opens
        form.openCatalogue(System::MaleNames);
        QVERIFY(radio(form, "maleNames")->isChecked());
        QVERIFY(!radio(form, "maleNames")->isHidden() && !radio(form, "femaleNames")->isHidden());
        QCOMPARE(form.views()->catalogue()->catalogueDir(), QStringLiteral("DataNM/"));
        QCOMPARE(selectedName(shownList(form)), QStringLiteral("Адам"));
        const QString maleText = shownPane(form)->toPlainText();
        QVERIFY(maleText.startsWith(QStringLiteral("Адам")));

        radio(form, "femaleNames")->setChecked(true);
        QCOMPARE(form.views()->catalogue()->catalogueDir(), QStringLiteral("DataNW/"));
        QCOMPARE(itemName(shownList(form)->itemText(0)), QStringLiteral("Алла"));
        QVERIFY(shownList(form)->findPrefix(QStringLiteral("Анна ")) >= 0);
        QCOMPARE(shownList(form)->selectedRow(), -1);
        QCOMPARE(shownPane(form)->toPlainText(), maleText); // the text stays until a name is picked
        // Nothing is selected in the freshly loaded list, so re-showing it (as the font command does) shows nothing.
        form.views()->catalogue()->reshowEntry();
        QCOMPARE(shownPane(form)->toPlainText(), maleText);

        radio(form, "maleNames")->setChecked(true);
        QCOMPARE(form.views()->catalogue()->catalogueDir(), QStringLiteral("DataNM/"));
        QVERIFY(shownList(form)->findPrefix(QStringLiteral("Адам ")) >= 0);
        // A screen reader speaks the name alone, not the blanks and file part that travel with it.
        ItemList *list = shownList(form);
        QCOMPARE(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Адам"));
    }

    void nameFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Ан") << "Ан"
                            << "Анатолий";
        QTest::newRow("lower case") << "ан"
                                    << "Анатолий";
        QTest::newRow("upper case") << "АНД"
                                    << "Андрей";
        QTest::newRow("whole name") << "Фёдор"
                                    << "Фёдор";
        QTest::newRow("no name begins so") << "Щщ"
                                           << "Адам";
        QTest::newRow("empty") << ""
                               << "Адам";
    }
    void nameFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, selected);
        MainWindow &form = *m_form;
        uitest::useFixtureTree("names");
        form.openCatalogue(System::MaleNames);
        const QString shown = shownPane(form)->toPlainText();
        form.views()->catalogue()->findChild<QLineEdit *>(QStringLiteral("nameFilter"))->setText(QStringLiteral("x"));
        form.views()->catalogue()->findChild<QLineEdit *>(QStringLiteral("nameFilter"))->setText(filter);
        QCOMPARE(selectedName(shownList(form)), selected);
        QCOMPARE(shownPane(form)->toPlainText(), shown); // the filter only moves the selection
    }

    void pictureStrip() {
        MainWindow &form = *m_form;
        form.openCatalogue(System::Zodiac); // Zodiac
        QVERIFY(!form.views()->catalogue()->pictureStrip()->isHidden());
        QVERIFY(form.views()->catalogue()->findChild<QFrame *>(QStringLiteral("catalogueListPanel"))->isHidden());
        QCOMPARE(pane1(form)->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        QCOMPARE(pane2(form)->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(picture(form, i)->y(), 8 + i * 108);
            QVERIFY(!picture(form, i)->pixmap().isNull());
        }
        ClickLabel *aries = picture(form, 0);
        QCOMPARE(aries->toolTip(), QStringLiteral("Овен"));

        const bool secondShown = !pane1(form)->isHidden();
        QTest::mouseClick(aries, Qt::LeftButton);
        TextPane *pane = shownPane(form);
        QCOMPARE(!pane1(form)->isHidden(), !secondShown); // swapped
        QCOMPARE(line(pane, 0), QStringLiteral("Овен"));
        QCOMPARE(line(pane, 1), QStringLiteral("С 21 Марта по 20 Апреля"));
        QTest::mouseClick(aries, Qt::LeftButton); // the same picture again: nothing happens
        QCOMPARE(shownPane(form), pane);

        form.openCatalogue(System::Zodiac); // again: the prompt, and Овен can be shown anew
        QCOMPARE(shownPane(form)->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        QTest::mouseClick(aries, Qt::LeftButton);
        QCOMPARE(line(shownPane(form), 0), QStringLiteral("Овен"));

        form.openCatalogue(System::China); // Chinese
        QCOMPARE(shownPane(form)->toPlainText(), QStringLiteral("Выберите нужный знак Китайского гороскопа"));
        ClickLabel *snake = nullptr;
        for (int slot = 0; slot < PictureStrip::kSlots; ++slot) {
            if (picture(form, slot)->toolTip() == QStringLiteral("Змея"))
                snake = picture(form, slot);
        }
        QVERIFY(snake);
        QTest::mouseClick(snake, Qt::LeftButton);
        QCOMPARE(line(shownPane(form), 1), QStringLiteral("Года: 1965, 1977, 1989, 2001."));
    }

    // Pictures are chosen with the arrow keys and Enter as well as the mouse.
    void pictureStripKeyboard() {
        MainWindow &form = *m_form;
        form.openCatalogue(System::Zodiac);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        picture(form, 0)->setFocus();
        QTest::keyClick(picture(form, 0), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), picture(form, 1));
        QTest::keyClick(picture(form, 1), Qt::Key_Return);
        QCOMPARE(line(shownPane(form), 0), picture(form, 1)->toolTip());
        QTest::keyClick(picture(form, 1), Qt::Key_Up);
        QTest::keyClick(picture(form, 0), Qt::Key_Up); // stays on the first
        QCOMPARE(QApplication::focusWidget(), picture(form, 0));
    }

    // A strip of fewer entries empties the slots it does not use; a picture that cannot be had, or a name
    // that would leave the picture directory, shows a placeholder with the name and the strip goes on.
    void pictureStripFailsSoftly() {
        MainWindow &form = *m_form;
        form.openCatalogue(System::China); // twelve pictures from the built tree
        uitest::ErrorCapture errors;
        uitest::useFixtureTree("strip");
        form.openCatalogue(System::China);
        QVERIFY(errors.messages.isEmpty());
        PictureStrip *strip = form.views()->catalogue()->pictureStrip();
        QCOMPARE(strip->usedSlots(), 2);
        const QImage snake(QStringLiteral(ZV_TEST_DATA "/strip/image/Китайский/Змея.jpg"));
        QCOMPARE(picture(form, 0)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 snake.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(picture(form, 1)->toolTip(), QStringLiteral("../Змея"));
        QCOMPARE(picture(form, 1)->pixmap().size(), QSize(100, 100)); // the placeholder, not ../Змея.jpg
        QVERIFY(picture(form, 1)->pixmap().toImage() != snake.convertToFormat(QImage::Format_RGB32));
        for (int slot = 2; slot < PictureStrip::kSlots; ++slot) {
            QVERIFY(picture(form, slot)->pixmap().isNull());
            QVERIFY(picture(form, slot)->toolTip().isEmpty());
        }
        QTest::mouseClick(picture(form, 0), Qt::LeftButton);
        QCOMPARE(line(shownPane(form), 0), QStringLiteral("Змея"));
    }

    // A new text font re-shows the selected entry or picture; with the prompt shown nothing changes.
    void fontReshows() {
        MainWindow &form = *m_form;
        form.openCatalogue(System::Zodiac);
        TextFont bigger = m_program->state().settings.textFont();
        bigger.font.setPointSize(15);
        form.setTextFont(bigger);
        form.views()->catalogue()->reshowEntry();
        QCOMPARE(shownPane(form)->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        QTest::mouseClick(picture(form, 1), Qt::LeftButton);
        bigger.font.setPointSize(10);
        form.setTextFont(bigger);
        form.views()->catalogue()->reshowEntry();
        QCOMPARE(shownPane(form)->document()->firstBlock().begin().fragment().charFormat().fontPointSize(), 15.0);

        form.openCatalogue(System::Druid);
        form.setTextFont(bigger);
        form.views()->catalogue()->reshowEntry();
        QCOMPARE(shownPane(form)->document()->firstBlock().begin().fragment().charFormat().fontPointSize(), 15.0);
    }

    // A catalogue opened again over the same index keeps the list in view and goes back to its first
    // entry; once the index changed, the hidden list takes the new items.
    void reopenedCatalogueKeepsOrReloadsItsList() {
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("Майя")));
        const auto write = [&tree](const QString &file, const QStringList &lines) {
            QFile out(tree.filePath(QStringLiteral("Майя/") + file));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(encodeCp1251Lines(lines));
        };
        for (const QString &name : {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В")})
            write(name.toLower() + QStringLiteral(".rtf"), {name, QStringLiteral("Текст знака.")});
        write(QStringLiteral("Майя.find"), {"Б=б.rtf", "А=а.rtf"});
        setDataRoot(tree.path() + QLatin1Char('/'));

        MainWindow &form = *m_form;
        form.openCatalogue(System::Maja);
        ItemList *list = shownList(form);
        QCOMPARE(list->count(), 2);
        list->setCurrentRow(1);
        choose(list);
        QCOMPARE(line(shownPane(form), 0), QStringLiteral("Б"));

        form.openCatalogue(System::Maja);
        QCOMPARE(shownList(form), list);
        QVERIFY(list1(form)->isHidden() != list2(form)->isHidden());
        QCOMPARE(list->selectedRow(), 0);
        QCOMPARE(line(shownPane(form), 0), QStringLiteral("А"));

        write(QStringLiteral("Майя.find"), {"В=в.rtf", "Б=б.rtf", "А=а.rtf"});
        form.openCatalogue(System::Maja);
        QVERIFY(shownList(form) != list);
        QCOMPARE(shownList(form)->count(), 3);
        QCOMPARE(selectedName(shownList(form)), QStringLiteral("А"));
        QCOMPARE(itemName(shownList(form)->itemText(2)), QStringLiteral("В"));
    }

    // A missing text: the error names the file, the shown pane keeps its text, no swap. A missing
    // index: the list keeps its entries. Both go through the program's one error display.
    void missingFiles() {
        MainWindow &form = *m_form;
        form.openCatalogue(System::Druid); // Druids, from the real tree
        TextPane *before = shownPane(form);
        const QString text = before->toPlainText();
        const int entries = shownList(form)->count();

        setDataRoot(QStringLiteral(ZV_TEST_DATA "/tree"));
        uitest::ErrorCapture errors;
        ItemList *list = shownList(form);
        const int oak = list->findPrefix(QStringLiteral("Дуб "));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(oak).center());
        QCOMPARE(errors.messages,
                 QStringList({QStringLiteral("Cannot open file " ZV_TEST_DATA "/tree/Друиды/Дуб.rtf")}));
        QCOMPARE(shownPane(form), before);
        QCOMPARE(before->toPlainText(), text);

        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("celtButton")),
                          Qt::LeftButton); // Celts: no index in this tree
        QCOMPARE(errors.messages.size(), 2);
        QCOMPARE(errors.messages.last(), QStringLiteral("Cannot open file " ZV_TEST_DATA "/tree/Кельты/Кельты.find"));
        QCOMPARE(form.views()->catalogue()->title(), QStringLiteral("Кельтский гороскоп")); // done before the read
        QCOMPARE(shownList(form)->count(), entries);
        QVERIFY(list1(form)->count() == entries || list2(form)->count() == entries);
    }
};

ZV_UI_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
