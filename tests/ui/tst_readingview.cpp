#include "uitestsupport.h"

#include "state/programstate.h"
#include "ui/common/datefield.h"
#include "ui/common/textpane.h"
#include "ui/dialogs/bookmarksdialog.h"
#include "ui/dialogs/readingdialog.h"
#include "ui/looks/looks.h"
#include "ui/main/mainwindow.h"
#include "ui/main/readingflow.h"
#include "ui/main/viewstack.h"
#include "ui/reading/frozenreadingpanel.h"
#include "ui/reading/readingview.h"
#include "ui/reading/traitheader.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

using namespace zv;
using namespace zv::ui;

namespace {

const QDate kNewYear(1980, 1, 1);
const QString kZodiac = QStringLiteral("Знак Зодиака");

template <typename T> T *child(const QWidget &parent, const char *name) {
    return parent.findChild<T *>(QLatin1String(name));
}

QStringList namesIn(const ReadingDialog &dialog) {
    QStringList names;
    auto *list = child<QListWidget>(dialog, "nameList");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

void chooseSystem(ReadingDialog &dialog, const QString &entry) {
    auto *systems = child<QComboBox>(dialog, "systemList");
    systems->setCurrentIndex(systems->findText(entry));
}

void chooseName(ReadingDialog &dialog, const QString &name) {
    auto *list = child<QListWidget>(dialog, "nameList");
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

QStringList rootsOf(const QTreeView &tree) {
    QStringList roots;
    const QAbstractItemModel *model = tree.model();
    for (int row = 0; row < model->rowCount(); ++row)
        roots << model->index(row, 0).data().toString();
    return roots;
}

// The pane a part's text shows in, found as a screen reader finds it: by its accessible name.
TextPane *paneOfRoot(const ReadingView &view, const QString &caption) {
    for (TextPane *pane : view.panesInFontOrder()) {
        if (pane->accessibleName() == caption)
            return pane;
    }
    return nullptr;
}

TextPane *shownPane(const ReadingView &view) {
    TextPane *shown = nullptr;
    for (TextPane *pane : view.panesInFontOrder()) {
        if (!pane->isHidden()) {
            if (shown)
                return nullptr; // more than one: a fault
            shown = pane;
        }
    }
    return shown;
}

} // namespace

class TestReadingView : public QObject {
    Q_OBJECT

    std::unique_ptr<uitest::StartedProgram> m_program;

    MainWindow &window() { return m_program->window(); }
    ReadingDialog &dialog() { return *window().readingFlow()->readingDialog(); }
    const std::optional<Reading> &reading() { return m_program->state().readings.shown(); }
    ViewStack::View shownView() { return window().views()->shownView(); }

    // Opens the dialog as the reading button does, without blocking in its modal loop.
    void openDialog() {
        dialog().prepareForOpening();
        dialog().show();
    }
    void makeReading(const QString &system, const QString &name, QDate date = kNewYear) {
        openDialog();
        chooseSystem(dialog(), system);
        if (!name.isEmpty())
            chooseName(dialog(), name);
        child<QCalendarWidget>(dialog(), "calendar")->setSelectedDate(date);
        dialog().start();
    }

private slots:
    void init() {
        m_program = std::make_unique<uitest::StartedProgram>(); // the background picture of the built tree
        uitest::useFixtureTree("reading");
        dialog().prepareForOpening(); // the names of the fixture tree
        window().show();
    }
    void cleanup() {
        dialog().hide();
        m_program.reset();
        uitest::useBuiltDataTree();
    }

    // Every opening starts from "Все" and the male names; "Тайна имени" after the female names lists
    // every male name exactly once; a single system hides the names and keeps the chosen one.
    void dialogResets() {
        openDialog();
        QCOMPARE(child<QComboBox>(dialog(), "systemList")->currentText(), QStringLiteral("Все"));
        QVERIFY(child<QRadioButton>(dialog(), "maleNames")->isChecked());
        QCOMPARE(namesIn(dialog()), QStringList({" ", "Иван", "Пётр"}));
        QCOMPARE(child<QListWidget>(dialog(), "nameList")->selectedItems().size(), 0);
        QCOMPARE(child<QCalendarWidget>(dialog(), "calendar")->selectedDate(), QDate(1991, 12, 1));
        QCOMPARE(child<QCalendarWidget>(dialog(), "calendar")->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(child<QCalendarWidget>(dialog(), "calendar")->maximumDate(), QDate(2100, 12, 31));

        child<QRadioButton>(dialog(), "femaleNames")->click();
        QCOMPARE(namesIn(dialog()), QStringList({" ", "Анна"}));
        chooseSystem(dialog(), QStringLiteral("Тайна имени"));
        QCOMPARE(dialog().request().scope, 9);
        QVERIFY(child<QRadioButton>(dialog(), "maleNames")->isChecked());
        QCOMPARE(namesIn(dialog()), QStringList({" ", "Иван", "Пётр"}));

        chooseName(dialog(), QStringLiteral("Пётр"));
        chooseSystem(dialog(), QStringLiteral("Гороскоп Зенд-Авесты"));
        QCOMPARE(dialog().request().scope, 3);
        QVERIFY(child<QListWidget>(dialog(), "nameList")->isHidden());
        QCOMPARE(child<QListWidget>(dialog(), "nameList")->currentItem()->text(), QStringLiteral("Пётр"));
    }

    // A date is typed: digits on the calendar go to the date field, which fills dd.mm.yyyy and moves the
    // calendar; a page turned in the calendar (its arrows, or a year typed in its header and Enter) takes
    // the chosen day along, and Enter there starts the reading with the date in view. Whatever the
    // machine's language, the calendar is Russian.
    void dateEntry() {
        openDialog();
        auto *calendar = child<QCalendarWidget>(dialog(), "calendar");
        auto *field = child<DateField>(dialog(), "dateField");
        QCOMPARE(calendar->locale().language(), QLocale::Russian);
        calendar->setFocus();
        QTest::keyClick(calendar, Qt::Key_1, Qt::NoModifier); // the first digit moves the typing to the field
        QCOMPARE(window().focusWidget() == field || dialog().focusWidget() == field, true);
        QTest::keyClicks(field, QStringLiteral("5061985"));
        QCOMPARE(field->text(), QStringLiteral("15.06.1985"));
        QCOMPARE(calendar->selectedDate(), QDate(1985, 6, 15));
        calendar->showPreviousMonth();
        QCOMPARE(calendar->selectedDate(), QDate(1985, 5, 15));
        QCOMPARE(field->text(), QStringLiteral("15.05.1985"));

        auto *yearButton = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
        auto *yearEdit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(yearButton && yearEdit);
        yearButton->click();
        yearEdit->selectAll();
        QTest::keyClicks(yearEdit, QStringLiteral("1950"));
        QDate asked;
        const QMetaObject::Connection watch = connect(
            &dialog(), &ReadingDialog::startRequested, this,
            [&](const ReadingRequest &request) { asked = request.birthDate; });
        {
            uitest::ErrorCapture errors; // the fixture tree has no texts for that date; the start is what counts
            QTest::keyClick(yearEdit, Qt::Key_Return);
        }
        disconnect(watch);
        QCOMPARE(asked, QDate(1950, 5, 15));
    }

    // A date being typed that is not a whole date in range stops the start with a message naming it.
    void dateRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("unfinished") << "1506" << QStringLiteral("не до конца");
        QTest::newRow("no such day") << "31021985" << QStringLiteral("Даты «31.02.1985» не бывает");
        QTest::newRow("before the range") << "31121899" << QStringLiteral("от 1 января 1900 г.");
        QTest::newRow("after the range") << "01012101" << QStringLiteral("до 31 декабря 2100 г.");
    }
    void dateRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        openDialog();
        auto *field = child<DateField>(dialog(), "dateField");
        field->setFocus();
        field->selectAll();
        field->del();
        field->setCursorPosition(0);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!reading().has_value());
        QVERIFY(dialog().isVisible());
        QVERIFY2(child<QLabel>(dialog(), "message")->text().contains(named),
                 qPrintable(child<QLabel>(dialog(), "message")->text()));
    }

    // "Тайна имени" with the blank entry: a short message, the start button free again, nothing started
    // and the shown reading left as it was.
    void nameReadingWithoutName() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        const QStringList roots = rootsOf(*window().views()->readingView()->tree());
        QSignalSpy started(&dialog(), &ReadingDialog::startRequested);
        makeReading(QStringLiteral("Тайна имени"), QStringLiteral(" "));
        QCOMPARE(started.count(), 0);
        QVERIFY(child<QLabel>(dialog(), "message")->isVisible());
        QVERIFY(child<QPushButton>(dialog(), "startButton")->isEnabled());
        QVERIFY(dialog().isVisible());
        QCOMPARE(rootsOf(*window().views()->readingView()->tree()), roots);
    }

    // A reading made from the dialog: the dialog closes, the view shows the tree with node 0 selected,
    // the Zodiac pane alone, the traits and both sign pictures.
    void readingFromDialog() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        QVERIFY(!dialog().isVisible());
        QCOMPARE(shownView(), ViewStack::View::Reading);
        ReadingView &view = *window().views()->readingView();
        QCOMPARE(rootsOf(*view.tree()),
                 QStringList({"Знак Зодиака", "Китайский гороскоп", "Гороскоп Майя", "Гороскоп Зенд-Авесты",
                              "Гороскоп Друидов", "Гороскоп Вуду", "Гороскоп Древних славян", "Гороскоп Кельтов",
                              "Тайна имени", "Гадание по имени"}));
        QCOMPARE(view.tree()->currentIndex(), view.tree()->model()->index(0, 0));
        QCOMPARE(shownPane(view), paneOfRoot(view, kZodiac));
        QVERIFY(paneOfRoot(view, kZodiac)->toPlainText().startsWith(QStringLiteral("Козерог")));
        TraitHeader &header = *view.header();
        for (int i = 0; i < TraitHeader::kTraits; ++i) {
            QVERIFY(!header.traitPicture(i)->pixmap().isNull());
            QVERIFY(!header.traitPicture(i)->toolTip().isEmpty());
            QCOMPARE(header.traitPicture(i)->accessibleDescription(), header.traitPicture(i)->toolTip());
        }
        QVERIFY(header.signPictureShown(TraitHeader::ZodiacPicture));
        QCOMPARE(header.signPicture(TraitHeader::ZodiacPicture)->toolTip(), QStringLiteral("Козерог"));
        QCOMPARE(header.signPicture(TraitHeader::YearPicture)->accessibleName(), QStringLiteral("Обезьяна"));
        QVERIFY(reading().has_value());
        QCOMPARE(reading()->record.personName, QStringLiteral("Иван"));
        QCOMPARE(reading()->record.nameDir, QStringLiteral("DataNM\\"));

        // A single system after it: its pane alone, no sign pictures of the other systems.
        makeReading(QStringLiteral("Гороскоп Зенд-Авесты"), QString());
        QCOMPARE(rootsOf(*view.tree()), QStringList({"Гороскоп Зенд-Авесты"}));
        QCOMPARE(shownPane(view), paneOfRoot(view, QStringLiteral("Гороскоп Зенд-Авесты")));
        QVERIFY(!header.signPictureShown(TraitHeader::ZodiacPicture));
        QVERIFY(!header.signPictureShown(TraitHeader::YearPicture));
        QVERIFY(paneOfRoot(view, kZodiac)->document()->isEmpty()); // nothing of the first reading
    }

    // A pane is given its document wrapped at the width the pane's text will have, in every look, so the
    // text is not laid out at another width first.
    void paneTextWidthIsKnownBeforeItShows() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        TextPane *pane = shownPane(*window().views()->readingView());
        for (int look = 0; look < lookCount(); ++look) {
            applyLook(look);
            QApplication::processEvents();
            QCOMPARE(pane->textWidthAt(pane->width()), pane->viewport()->width());
            QCOMPARE(pane->document()->textWidth(), qreal(pane->viewport()->width()));
        }
        applyLook(kWindowsXpLook);
    }

    // Reading after reading, the view holds no more documents than after the first: the blank documents
    // of the panes a reading leaves empty, and of the panes it fills, go when the next one comes.
    void readingsLeaveNoDocumentsBehind() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        ReadingView &view = *window().views()->readingView();
        const qsizetype documentsAfterFirst = view.findChildren<QTextDocument *>().size();
        for (int round = 0; round < 3; ++round) {
            makeReading(QStringLiteral("Гороскоп Друидов"), QString());
            makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
            QCOMPARE(shownView(), ViewStack::View::Reading);
            QCOMPARE(view.findChildren<QTextDocument *>().size(), documentsAfterFirst);
        }
    }

    // A click on a section shows its heading line selected and puts the focus in the pane. Walking the
    // tree with the keyboard shows each section (a root: its part from the start) and keeps the focus in
    // the tree; Enter or F6 goes into the pane, Esc or F6 there comes back.
    void navigation() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        ReadingView &view = *window().views()->readingView();
        QTreeView &tree = *view.tree();
        const QAbstractItemModel &model = *tree.model();
        const QModelIndex zodiac = model.index(0, 0);
        QVERIFY(model.rowCount(zodiac) > 2);
        const QModelIndex title = model.index(0, 0, zodiac);
        const QModelIndex second = model.index(1, 0, zodiac);
        const QModelIndex last = model.index(model.rowCount(zodiac) - 1, 0, zodiac);
        tree.scrollTo(last);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(last).center());
        TextPane *pane = paneOfRoot(view, kZodiac);
        QCOMPARE(pane->textCursor().selectedText(), last.data().toString());
        QCOMPARE(pane->textCursor().block().text(), last.data().toString());
        QVERIFY(pane->textCursor().position() > 0);
        QCOMPARE(window().focusWidget(), pane);

        // The keyboard: up to the title, down to the second section; each shows, the focus stays.
        tree.setFocus();
        tree.setCurrentIndex(title);
        QCOMPARE(pane->textCursor().selectedText(), title.data().toString());
        QTest::keyClick(&tree, Qt::Key_Down);
        QCOMPARE(tree.currentIndex(), second);
        QCOMPARE(pane->textCursor().selectedText(), second.data().toString());
        QCOMPARE(window().focusWidget(), &tree);
        // Into the pane and back.
        QTest::keyClick(&tree, Qt::Key_F6);
        QCOMPARE(window().focusWidget(), pane);
        QTest::keyClick(pane, Qt::Key_Escape);
        QCOMPARE(window().focusWidget(), &tree);
        QTest::keyClick(&tree, Qt::Key_Return);
        QCOMPARE(window().focusWidget(), pane);
        QCOMPARE(pane->textCursor().selectedText(), second.data().toString());
        QTest::keyClick(pane, Qt::Key_F6);
        QCOMPARE(window().focusWidget(), &tree);

        // Into the next root: its pane, from the start, focus kept.
        tree.setCurrentIndex(model.index(1, 0));
        QCOMPARE(shownPane(view), paneOfRoot(view, QStringLiteral("Китайский гороскоп")));
        QCOMPARE(shownPane(view)->textCursor().position(), 0);
        QCOMPARE(window().focusWidget(), &tree);
    }

    // A window made wider or narrower wraps the pane's text anew; the section at the top stays there.
    void resizeKeepsTheTopOfThePane() {
        uitest::useBuiltDataTree(); // texts long enough to scroll
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        ReadingView &view = *window().views()->readingView();
        QTreeView &tree = *view.tree();
        const QModelIndex zodiac = tree.model()->index(0, 0);
        tree.setCurrentIndex(tree.model()->index(tree.model()->rowCount(zodiac) / 2, 0, zodiac));
        TextPane *pane = shownPane(view);
        QVERIFY(pane->verticalScrollBar()->value() > 0);
        const auto topBlock = [pane] { return pane->cursorForPosition(QPoint(0, 0)).block().text(); };
        const QString top = topBlock();
        for (const int width : {window().width() + 400, window().width()}) {
            window().resize(width, window().height());
            QTRY_COMPARE(window().width(), width);
            QCOMPARE(topBlock(), top);
        }
    }

    // The reading button freezes the shown reading while the dialog is open; closing the dialog without a
    // reading brings back the view that showed before, unchanged: the reading, or a catalogue.
    void frozenPanelAndCancel() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        const QStringList roots = rootsOf(*window().views()->readingView()->tree());
        ViewStack::View during = ViewStack::View::Background;
        QStringList frozenRoots;
        QStringList frozenCaptions;
        bool frozenTextShown = false;
        {
            uitest::ModalAnswers answers([&](QDialog &) {
                during = shownView();
                FrozenReadingPanel &frozen = *window().views()->frozenPanel();
                frozenRoots = rootsOf(*frozen.tree());
                for (const QLabel *label : frozen.header()->findChildren<QLabel *>())
                    frozenCaptions << label->text();
                const auto *text = frozen.findChild<QLabel *>(QStringLiteral("frozenText"));
                frozenTextShown = text && !text->pixmap().isNull();
                return int(QDialog::Rejected);
            });
            window().readingFlow()->openReadingDialog();
            QCOMPARE(answers.met, QStringList{"readingDialog"});
        }
        QCOMPARE(during, ViewStack::View::FrozenReading);
        QCOMPARE(frozenRoots, roots);
        // The copy's captions are plain text (no "&Характер"), it names the person, and its text area
        // holds the text that showed.
        QVERIFY(frozenCaptions.contains(QStringLiteral("Характер")));
        QVERIFY(frozenCaptions.filter(QStringLiteral("&")).isEmpty());
        QVERIFY(frozenCaptions.contains(QStringLiteral("Иван, 1 января 1980 года")));
        QVERIFY(frozenTextShown);
        QCOMPARE(shownView(), ViewStack::View::Reading);
        QCOMPARE(rootsOf(*window().views()->readingView()->tree()), roots);
        QVERIFY(window().views()->frozenPanel()->header()->signPictureShown(TraitHeader::ZodiacPicture));

        uitest::useBuiltDataTree();
        window().openCatalogue(System::Druid);
        uitest::ModalAnswers cancelled([](QDialog &) { return int(QDialog::Rejected); });
        window().readingFlow()->openReadingDialog();
        QCOMPARE(shownView(), ViewStack::View::Catalogue);
    }

    // A file the reading cannot read: the error names it, the dialog stays open and usable, and the reading
    // shown before is still shown, whole.
    void missingFileLeavesReading() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        const QStringList roots = rootsOf(*window().views()->readingView()->tree());
        const QString zodiacText = paneOfRoot(*window().views()->readingView(), kZodiac)->toPlainText();

        QTemporaryDir copy;
        QDirIterator files(QStringLiteral(ZV_TEST_DATA "/reading"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString relative = QDir(QStringLiteral(ZV_TEST_DATA "/reading")).relativeFilePath(from);
            QDir().mkpath(QFileInfo(copy.filePath(relative)).absolutePath());
            QVERIFY(QFile::copy(from, copy.filePath(relative)));
        }
        QVERIFY(QFile::remove(copy.filePath(QStringLiteral("Майя/Дорога.rtf"))));
        setDataRoot(copy.path());
        uitest::ErrorCapture errors;
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains(QStringLiteral("Майя/Дорога.rtf")),
                 qPrintable(errors.messages.first()));
        QVERIFY(dialog().isVisible());
        QVERIFY(child<QPushButton>(dialog(), "startButton")->isEnabled());
        QCOMPARE(rootsOf(*window().views()->readingView()->tree()), roots);
        QCOMPARE(paneOfRoot(*window().views()->readingView(), kZodiac)->toPlainText(), zodiacText);
    }

    // A new font, chosen in the font dialog, rebuilds the reading: the same tree, the same node selected,
    // its part shown. The dialog opens on the font in use.
    void fontChangeKeepsTree() {
        makeReading(QStringLiteral("Все"), QStringLiteral("Иван"));
        ReadingView &view = *window().views()->readingView();
        view.selectNodeAt(view.nodeCount() - 2); // inside the name article
        const QString selected = view.tree()->currentIndex().data().toString();
        const QStringList roots = rootsOf(*view.tree());
        const TextFont current = m_program->state().settings.textFont();
        QFont offered;
        {
            uitest::ModalAnswers answers([&](QDialog &dialog) {
                auto &fonts = static_cast<QFontDialog &>(dialog);
                offered = fonts.currentFont();
                QFont bigger = fonts.currentFont();
                bigger.setPointSize(15);
                fonts.setCurrentFont(bigger);
                fonts.accept();
                return fonts.result();
            });
            window().chooseFont();
            QCOMPARE(answers.met, QStringList{"fontDialog"});
        }
        QCOMPARE(offered.family(), QFontInfo(current.font).family()); // the face the text is drawn in
        QCOMPARE(offered.pointSize(), current.font.pointSize());
        QCOMPARE(m_program->state().settings.textFont().font.pointSize(), 15);
        QCOMPARE(shownView(), ViewStack::View::Reading);
        QCOMPARE(rootsOf(*view.tree()), roots);
        QCOMPARE(view.tree()->currentIndex().data().toString(), selected);
        view.selectNodeAt(0); // the Zodiac part, rebuilt too
        QCOMPARE(shownPane(view), paneOfRoot(view, kZodiac));
        const QTextBlock first = paneOfRoot(view, kZodiac)->document()->firstBlock();
        QCOMPARE(first.begin().fragment().charFormat().fontPointSize(), 20.0);
    }

    // A bookmark of the shown reading makes the same reading again, with its female name directory.
    void bookmarkReopens() {
        makeReading(QStringLiteral("Все"), QString());
        child<QRadioButton>(dialog(), "femaleNames")->click();
        openDialog();
        child<QRadioButton>(dialog(), "femaleNames")->click();
        chooseName(dialog(), QStringLiteral("Анна"));
        child<QCalendarWidget>(dialog(), "calendar")->setSelectedDate(kNewYear);
        dialog().start();
        const std::optional<BookmarkData> data = m_program->state().readings.bookmarkData();
        QVERIFY(data.has_value());
        QCOMPARE(data->nameDir, QStringLiteral("DataNW\\"));
        const QString entry = formatBookmarkEntry(QStringLiteral("Анна"), *data);

        makeReading(QStringLiteral("Гороскоп Майя"), QString());
        QVERIFY(window().readingFlow()->reopenBookmark(entry));
        QCOMPARE(reading()->record.personName, QStringLiteral("Анна"));
        QCOMPARE(reading()->record.nameDir, QStringLiteral("DataNW\\"));
        QCOMPARE(reading()->request.birthDate, kNewYear);
        QCOMPARE(shownView(), ViewStack::View::Reading);
        QVERIFY(!dialog().isVisible());

        // A damaged entry, or one whose files are missing: the error, and the window as it was, every
        // command of the reading still there.
        uitest::ErrorCapture errors;
        QVERIFY(!window().readingFlow()->reopenBookmark(QStringLiteral("Сломанная=x;y;;;")));
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(reading()->record.personName, QStringLiteral("Анна")); // unchanged
        QCOMPARE(shownView(), ViewStack::View::Reading);
        QTemporaryDir empty;
        setDataRoot(empty.path());
        QVERIFY(!window().readingFlow()->reopenBookmark(entry));
        QCOMPARE(errors.messages.size(), 2);
        QCOMPARE(shownView(), ViewStack::View::Reading);
        QVERIFY(window().findChild<QAction *>(QStringLiteral("saveWholeReadingAction"))->isEnabled());
        QVERIFY(window().findChild<QAction *>(QStringLiteral("bookmarksAction"))->isEnabled());
    }
};

ZV_UI_TEST_MAIN(TestReadingView)
#include "tst_readingview.moc"
