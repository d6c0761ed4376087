#include "uitestsupport.h"

#include "common/clicklabel.h"
#include "common/itemlist.h"
#include "common/textpane.h"
#include "main/tform1.h"
#include "textlib/fileerror.h"
#include "textlib/indexfile.h"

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

TextPane *shownPane(const TForm1 &form) { return form.RichEdit2->isHidden() ? form.RichEdit3 : form.RichEdit2; }
ItemList *shownList(const TForm1 &form) {
    return form.TeThemeListBox1->isHidden() ? form.TeThemeListBox2 : form.TeThemeListBox1;
}
QString line(const TextPane *pane, int number) { return pane->document()->findBlockByNumber(number).text(); }
QString selectedName(const ItemList *list) { return itemName(list->itemText(list->selectedRow())); }

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<TForm1> m_form;

private slots:
    void init() {
        uitest::useBuiltDataTree();
        m_form = std::make_unique<TForm1>(m_settings.path());
        m_form->show();
    }
    void cleanup() { m_form.reset(); }

    // Each list catalogue opened fills the hidden list; each text shown fills the hidden pane.
    void listsAndPanesTakeTurns() {
        TForm1 &form = *m_form;
        form.TeThemeSpeedButton3->click(); // Druids
        QVERIFY(!form.TeThemeListBox2->isHidden() && form.TeThemeListBox1->isHidden());
        QVERIFY(!form.RichEdit3->isHidden() && form.RichEdit2->isHidden());
        QCOMPARE(form.CatalogueDir, QStringLiteral("Друиды/"));
        QCOMPARE(form.TeThemePanel4->title(), QStringLiteral("Гороскоп Друидов"));
        QCOMPARE(form.TeThemeListBox2->selectedRow(), 0);
        QCOMPARE(line(shownPane(form), 0), selectedName(form.TeThemeListBox2));

        form.TeThemeSpeedButton6->click(); // Maya
        QVERIFY(!form.TeThemeListBox1->isHidden() && form.TeThemeListBox2->isHidden());
        QVERIFY(!form.RichEdit2->isHidden() && form.RichEdit3->isHidden());
        QCOMPARE(form.TeThemeListBox1->count(), 20);

        ItemList *list = form.TeThemeListBox1;
        list->setCurrentRow(3);
        form.TeThemeListBox1Click();
        QVERIFY(!form.RichEdit3->isHidden());
        QCOMPARE(line(form.RichEdit3, 0), selectedName(list));
        QCOMPARE(line(form.RichEdit3, 1), QString()); // Maya texts carry no date line
        QCOMPARE(form.RichEdit3->textCursor().position(), 0);
    }

    void dateLines_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dateLine");
        QTest::newRow("Druid tree, its first row") << "TeThemeSpeedButton3" << "Яблоня" << "С 23 Декабря по 1 Января";
        QTest::newRow("Voodoo") << "TeThemeSpeedButton8" << "Эрзули" << "С 20 Февраля по 29 Февраля";
        QTest::newRow("Celtic") << "TeThemeSpeedButton4" << "РОЗА" << "С 13 Августа по 23 Августа";
        QTest::newRow("Zend-Avesta") << "TeThemeSpeedButton5" << "Змея" << "Года: 1976, 2008.";
        QTest::newRow("Slavs") << "TeThemeSpeedButton7" << "Март" << "";
        QTest::newRow("name") << "TeThemeSpeedButton9" << "Анатолий" << "";
    }
    void dateLines() {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(QString, dateLine);
        TForm1 &form = *m_form;
        form.findChild<QPushButton *>(button)->click();
        ItemList *list = shownList(form);
        const int found = list->findPrefix(entry + QString(kItemPadding, QLatin1Char(' ')));
        QVERIFY(found >= 0);
        list->setCurrentRow(found);
        list == form.TeThemeListBox1 ? form.TeThemeListBox1Click() : form.TeThemeListBox2Click();
        TextPane *pane = shownPane(form);
        QVERIFY(!line(pane, 0).isEmpty());
        QCOMPARE(line(pane, 1), dateLine);
        QCOMPARE(pane->document()->findBlockByNumber(0).begin().fragment().charFormat().fontPointSize(),
                 form.textFont().font.pointSizeF() + 5);
    }

    void namesAndRadioButtons() {
        TForm1 &form = *m_form;
        form.RadioButton2->setChecked(true); // female ticked before the catalogue opens
        form.TeThemeSpeedButton9->click();
        QVERIFY(form.RadioButton1->isChecked());
        QVERIFY(!form.RadioButton1->isHidden() && !form.RadioButton2->isHidden());
        QCOMPARE(form.MaleListLoaded, 1);
        QCOMPARE(form.CatalogueDir, QStringLiteral("DataNM/"));
        QCOMPARE(selectedName(shownList(form)), QStringLiteral("Адам"));
        const QString maleText = shownPane(form)->toPlainText();
        QVERIFY(maleText.startsWith(QStringLiteral("Адам")));

        form.RadioButton2->setChecked(true);
        QCOMPARE(form.MaleListLoaded, 0);
        QCOMPARE(form.CatalogueDir, QStringLiteral("DataNW/"));
        QVERIFY(itemName(shownList(form)->itemText(0)).startsWith(QStringLiteral("А")));
        QVERIFY(shownList(form)->findPrefix(QStringLiteral("Анна ")) >= 0);
        QCOMPARE(shownList(form)->selectedRow(), -1);
        QCOMPARE(shownPane(form)->toPlainText(), maleText); // the text stays until a name is picked
        // Nothing is selected in the freshly loaded list, so re-showing it (as the font command does) shows nothing.
        shownList(form) == form.TeThemeListBox1 ? form.Button3->click() : form.Button4->click();
        QCOMPARE(shownPane(form)->toPlainText(), maleText);

        form.RadioButton1->setChecked(true);
        QCOMPARE(form.MaleListLoaded, 1);
        QVERIFY(shownList(form)->findPrefix(QStringLiteral("Адам ")) >= 0);
    }

    void nameFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Ан") << "Ан" << "Анатолий";
        QTest::newRow("lower case") << "ан" << "Анатолий";
        QTest::newRow("upper case") << "АНД" << "Андрей";
        QTest::newRow("whole name") << "Фёдор" << "Фёдор";
        QTest::newRow("no name begins so") << "Щщ" << "Адам";
        QTest::newRow("empty") << "" << "Адам";
    }
    void nameFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, selected);
        TForm1 &form = *m_form;
        form.TeThemeSpeedButton9->click();
        const QString shown = shownPane(form)->toPlainText();
        form.TeThemeEdit1->setText(QStringLiteral("x"));
        form.TeThemeEdit1->setText(filter);
        QCOMPARE(selectedName(shownList(form)), selected);
        QCOMPARE(shownPane(form)->toPlainText(), shown); // the filter only moves the selection
    }

    void pictureStrip() {
        TForm1 &form = *m_form;
        form.TeThemeSpeedButton1->click(); // Zodiac
        QVERIFY(!form.TeThemeScrollBox1->isHidden());
        QVERIFY(form.TeThemePanel5->isHidden());
        QCOMPARE(form.RichEdit2->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        QCOMPARE(form.RichEdit3->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(form.StripImages[size_t(i)]->y(), 8 + i * 108);
            QVERIFY(!form.StripImages[size_t(i)]->pixmap().isNull());
        }
        ClickLabel *aries = form.StripImages[0];
        QCOMPARE(aries->toolTip(), QStringLiteral("Овен"));

        const bool secondShown = !form.RichEdit2->isHidden();
        QTest::mouseClick(aries, Qt::LeftButton);
        TextPane *pane = shownPane(form);
        QCOMPARE(!form.RichEdit2->isHidden(), !secondShown); // swapped
        QCOMPARE(line(pane, 0), QStringLiteral("Овен"));
        QCOMPARE(line(pane, 1), QStringLiteral("С 21 Марта по 20 Апреля"));
        QTest::mouseClick(aries, Qt::LeftButton); // the same picture again: nothing happens
        QCOMPARE(shownPane(form), pane);

        form.TeThemeSpeedButton1->click(); // again: the prompt, and Овен can be shown anew
        QCOMPARE(shownPane(form)->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        QTest::mouseClick(aries, Qt::LeftButton);
        QCOMPARE(line(shownPane(form), 0), QStringLiteral("Овен"));

        form.TeThemeSpeedButton2->click(); // Chinese
        QCOMPARE(shownPane(form)->toPlainText(), QStringLiteral("Выберите нужный знак Китайского гороскопа"));
        ClickLabel *snake = nullptr;
        for (ClickLabel *picture : form.StripImages) {
            if (picture->toolTip() == QStringLiteral("Змея"))
                snake = picture;
        }
        QVERIFY(snake);
        QTest::mouseClick(snake, Qt::LeftButton);
        QCOMPARE(line(shownPane(form), 1), QStringLiteral("Года: 1965, 1977, 1989, 2001."));
    }

    // A new text font re-shows the selected entry or picture; with the prompt shown nothing changes.
    void fontReshows() {
        TForm1 &form = *m_form;
        form.TeThemeSpeedButton1->click();
        TextFont bigger = form.textFont();
        bigger.font.setPointSize(15);
        form.applyTextFont(bigger);
        form.Button5->click();
        QCOMPARE(shownPane(form)->toPlainText(), QStringLiteral("Выберите нужный знак Зодиака"));
        QTest::mouseClick(form.StripImages[1], Qt::LeftButton);
        bigger.font.setPointSize(10);
        form.applyTextFont(bigger);
        form.Button5->click();
        QCOMPARE(shownPane(form)->document()->firstBlock().begin().fragment().charFormat().fontPointSize(), 15.0);

        form.TeThemeSpeedButton3->click();
        form.applyTextFont(bigger);
        shownList(form) == form.TeThemeListBox1 ? form.Button3->click() : form.Button4->click();
        QCOMPARE(shownPane(form)->document()->firstBlock().begin().fragment().charFormat().fontPointSize(), 15.0);
    }

    // A missing text: the error names the file, the shown pane keeps its text, no swap. A missing
    // index: the list keeps its entries. Both go through the program's one error display.
    void missingFiles() {
        TForm1 &form = *m_form;
        form.TeThemeSpeedButton3->click(); // Druids, from the real tree
        TextPane *before = shownPane(form);
        const QString text = before->toPlainText();
        const int entries = shownList(form)->count();

        setDataRoot(QStringLiteral(ZV_TEST_DATA "/tree"));
        uitest::ErrorCapture errors;
        ItemList *list = shownList(form);
        const int oak = list->findPrefix(QStringLiteral("Дуб "));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(oak).center());
        QCOMPARE(errors.messages, QStringList({QStringLiteral("Cannot open file " ZV_TEST_DATA "/tree/Друиды/Дуб.rtf")}));
        QCOMPARE(shownPane(form), before);
        QCOMPARE(before->toPlainText(), text);

        QTest::mouseClick(form.TeThemeSpeedButton4, Qt::LeftButton); // Celts: no index in this tree
        QCOMPARE(errors.messages.size(), 2);
        QCOMPARE(errors.messages.last(), QStringLiteral("Cannot open file " ZV_TEST_DATA "/tree/Кельты/Кельты.find"));
        QCOMPARE(form.TeThemePanel4->title(), QStringLiteral("Кельтский гороскоп")); // done before the read
        QCOMPARE(shownList(form)->count(), entries);
        QVERIFY(form.TeThemeListBox1->count() == entries || form.TeThemeListBox2->count() == entries);
    }
};

ZV_UI_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
