#include "uitestsupport.h"

#include "ui/about/aboutbox.h"
#include "ui/catalogue/catalogueview.h"
#include "ui/common/findbar.h"
#include "ui/common/itemlist.h"
#include "ui/common/textpane.h"
#include "ui/dialogs/bookmarksdialog.h"
#include "ui/dialogs/readingdialog.h"
#include "ui/looks/looks.h"
#include "ui/main/mainwindow.h"
#include "ui/main/readingflow.h"
#include "ui/main/toppanel.h"
#include "ui/main/viewstack.h"
#include "ui/reading/readingview.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>

using namespace zv;
using namespace zv::ui;

// Every text of the program's windows against its own background, in every look: at least 4.5:1, the
// WCAG AA ratio for normal text.
//
// What is measured is what is drawn, not what a palette says: a style sheet may paint a widget
// transparent over its parent's colour (the calendar's month button over its highlighted bar) or draw
// a sub-control from its own rule, and the resolved palette misses exactly such faults. So each case
// renders the whole window twice, as it is and with the text in question taken away (emptied, or made
// transparent where a format draws it). Inside the case's rectangle the pixels that differ are the
// text's ink, and the second picture holds the background right under each of them. The text's colour
// is the ink pixel that stands out most from its own background (a glyph's solid core; the other ink
// pixels are anti-aliased mixes), and the case's ratio is that colour against the worst background
// under any ink pixel, so text on a gradient is judged where it is weakest.

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb) {
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage picture(QWidget *window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Measured {
    double ratio = 0;
    int inkPixels = 0;
    QRgb text = 0;
    QRgb background = 0;
};

Measured measure(QWidget *window, const QRect &area, const std::function<void()> &blank,
                 const std::function<void()> &restore, const QString &caseName) {
    const QImage drawn = picture(window);
    blank();
    const QImage bare = picture(window);
    restore();
    // ZV_CONTRAST_PICTURES=folder keeps the two pictures of every case, to look at a failure.
    if (const QString folder = qEnvironmentVariable("ZV_CONTRAST_PICTURES"); !folder.isEmpty()) {
        drawn.copy(area).save(folder + QLatin1Char('/') + caseName + QStringLiteral(" drawn.png"));
        drawn.save(folder + QLatin1Char('/') + caseName + QStringLiteral(" window.png"));
        bare.copy(area).save(folder + QLatin1Char('/') + caseName + QStringLiteral(" bare.png"));
    }
    Measured result;
    const QRect inside = area.intersected(drawn.rect());
    double strongest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb ink = drawn.pixel(x, y);
            const QRgb under = bare.pixel(x, y);
            if (ink == under)
                continue;
            ++result.inkPixels;
            if (const double c = contrast(ink, under); c > strongest) {
                strongest = c;
                result.text = ink;
            }
        }
    }
    result.ratio = result.inkPixels ? 1e9 : 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb under = bare.pixel(x, y);
            if (drawn.pixel(x, y) == under)
                continue;
            if (const double c = contrast(result.text, under); c < result.ratio) {
                result.ratio = c;
                result.background = under;
            }
        }
    }
    return result;
}

QRect areaOf(const QWidget *widget, const QWidget *window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A rectangle of a view's viewport, as much of it as shows.
QRect areaIn(const QWidget *viewport, const QRect &rect, const QWidget *window) {
    const QRect shown = rect.intersected(viewport->rect());
    return QRect(viewport->mapTo(window, shown.topLeft()), shown.size());
}

// One text to judge: the window drawn, where the text is, and how to take it away and bring it back.
struct Probe {
    QWidget *window = nullptr;
    QRect area;
    std::function<void()> blank;
    std::function<void()> restore;
};

template <typename Widget> Widget *named(const QWidget *parent, const char *name) {
    auto *found = parent->findChild<Widget *>(QLatin1String(name));
    if (!found)
        qWarning("no widget named %s", name);
    return found;
}

QLabel *labelWithText(const QWidget *parent, const QString &text) {
    for (QLabel *label : parent->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    qWarning("no label «%s»", qPrintable(text));
    return nullptr;
}

Probe labelProbe(QWidget *window, QLabel *label) {
    const QString text = label->text();
    return {window, areaOf(label, window), [label] { label->setText(QString()); },
            [label, text] { label->setText(text); }};
}

// A button's caption. Its icon is left out of both pictures, since a button centres icon and caption
// together and the icon would move when the caption goes.
Probe buttonProbe(QWidget *window, QAbstractButton *button) {
    const QString text = button->text();
    const QIcon icon = button->icon();
    button->setIcon(QIcon());
    return {window, areaOf(button, window), [button] { button->setText(QString()); },
            [button, text, icon] {
                button->setText(text);
                button->setIcon(icon);
            }};
}

Probe lineEditProbe(QWidget *window, QLineEdit *edit) {
    const QString text = edit->text();
    const QString hint = edit->placeholderText();
    return {window, areaOf(edit, window),
            [edit] {
                edit->setText(QString());
                edit->setPlaceholderText(QString());
            },
            [edit, text, hint] {
                edit->setPlaceholderText(hint);
                edit->setText(text);
            }};
}

// The text of one row of a list of names (ItemList), taken away by emptying every item.
Probe itemListProbe(QWidget *window, ItemList *list, int row) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    const int selected = list->selectedRow();
    list->scrollTo(list->model()->index(row, 0));
    const auto reload = [list, selected](const QStringList &texts) {
        list->setItems(ListItems::fromTexts(texts));
        if (selected >= 0)
            list->setCurrentRow(selected);
    };
    return {window, areaIn(list->viewport(), list->rowRect(row), window),
            [reload, n = items.size()] { reload(QStringList(n, QString())); }, [reload, items] { reload(items); }};
}

// A list over a model: drawn once over a model of blank rows, once over its own.
Probe listViewProbe(QWidget *window, QListView *list, int row) {
    QAbstractItemModel *model = list->model();
    auto *blanks = new QStringListModel(QStringList(model->rowCount(), QString()), list);
    return {window, areaIn(list->viewport(), list->visualRect(model->index(row, 0)), window),
            [list, blanks] { list->setModel(blanks); }, [list, model] { list->setModel(model); }};
}

Probe listWidgetProbe(QWidget *window, QListWidget *list, int row) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return {window, areaIn(list->viewport(), list->visualItemRect(list->item(row)), window),
            [list] {
                for (int i = 0; i < list->count(); ++i)
                    list->item(i)->setText(QString());
            },
            [list, texts] {
                for (int i = 0; i < list->count(); ++i)
                    list->item(i)->setText(texts[i]);
            }};
}

// A row of a tree over a model: the bare picture has the tree's ink, plain and selected, made
// transparent by a rule of its own style sheet, which leaves the look's ground and highlight as they are.
Probe treeProbe(QWidget *window, QTreeView *tree, const QModelIndex &index) {
    const QString sheet = tree->styleSheet();
    return {window, areaIn(tree->viewport(), tree->visualRect(index), window),
            [tree, sheet] {
                tree->setStyleSheet(sheet +
                                    QStringLiteral("QTreeView { color: transparent; selection-color: transparent; }"));
            },
            [tree, sheet] { tree->setStyleSheet(sheet); }};
}

// A text pane's whole text, made transparent for the bare picture and given back by undo.
Probe paneProbe(QWidget *window, QTextEdit *pane) {
    return {window, areaOf(pane->viewport(), window),
            [pane] {
                QTextDocument *document = pane->document();
                document->setUndoRedoEnabled(true);
                QTextCursor all(document);
                all.select(QTextCursor::Document);
                QTextCharFormat clear;
                clear.setForeground(Qt::transparent);
                all.mergeCharFormat(clear);
            },
            [pane] {
                pane->document()->undo();
                pane->document()->setUndoRedoEnabled(false);
            }};
}

// A cell of the calendar's day table: the day's number, or the weekday's name in the header row.
Probe calendarCellProbe(QWidget *window, QCalendarWidget *calendar, int row, int column) {
    auto *view = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QTextCharFormat header = calendar->headerTextFormat();
    std::map<int, QTextCharFormat> weekdays;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        weekdays[day] = calendar->weekdayTextFormat(Qt::DayOfWeek(day));
    const QMap<QDate, QTextCharFormat> dates = calendar->dateTextFormat();
    return {window, areaIn(view->viewport(), cell, window),
            [calendar] {
                QTextCharFormat hidden;
                hidden.setForeground(Qt::transparent);
                calendar->setHeaderTextFormat(hidden);
                for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
                    calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), hidden);
                const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
                for (QDate date = first.addDays(-14); date < first.addDays(50); date = date.addDays(1))
                    calendar->setDateTextFormat(date, hidden);
            },
            [calendar, header, weekdays, dates] {
                calendar->setHeaderTextFormat(header);
                for (const auto &[day, format] : weekdays)
                    calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
                calendar->setDateTextFormat(QDate(), QTextCharFormat()); // drops every date's format
                for (auto it = dates.begin(); it != dates.end(); ++it)
                    calendar->setDateTextFormat(it.key(), it.value());
            }};
}

// The table position of a day of the shown month, and of its weekday's header.
std::pair<int, int> cellOfDay(QCalendarWidget *calendar, int day) {
    auto *view = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    const QAbstractItemModel *model = view->model();
    for (int row = 2; row <= 4; ++row) { // rows that hold days of the shown month only
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column).data().toString() == QString::number(day))
                return {row, column};
        }
    }
    return {-1, -1};
}

// The program as a user has it, one look after another: its main window showing the name catalogue
// or a reading, the reading dialog, the bookmarks, the about box and a find bar with nothing found.
struct Windows {
    uitest::StartedProgram program;
    std::unique_ptr<AboutBox> about; // the window's own is made only when asked for
    QPointer<QMenu> menu;

    MainWindow &window() { return program.window(); }
    ReadingDialog &dialog() { return *window().readingFlow()->readingDialog(); }
    CatalogueView *catalogue() { return window().views()->catalogue(); }
    ReadingView *reading() { return window().views()->readingView(); }

    Windows() {
        window().resize(1000, 720);
        window().show();
        window().openCatalogue(System::MaleNames);
        catalogue()->findChild<QLineEdit *>(QStringLiteral("nameFilter"))->setText(QStringLiteral("Фёдор"));

        dialog().prepareForOpening();
        dialog().show();
        auto *systems = dialog().findChild<QComboBox *>(QStringLiteral("systemList"));
        systems->setCurrentIndex(systems->findText(QStringLiteral("Все")));
        auto *names = dialog().findChild<QListWidget *>(QStringLiteral("nameList"));
        names->setCurrentItem(names->findItems(QStringLiteral("Фёдор"), Qt::MatchExactly).value(0));
        dialog().findChild<QCalendarWidget *>(QStringLiteral("calendar"))->setSelectedDate(QDate(1985, 12, 25));
        dialog().start();
        dialog().prepareForOpening();
        dialog().show();
        if (const auto data = program.state().readings.bookmarkData()) {
            program.state().bookmarks.add(QStringLiteral("Фёдор"), *data);
            program.state().bookmarks.add(QStringLiteral("Анна"), *data);
        }
        window().bookmarksDialog()->show();

        about = std::make_unique<AboutBox>();
        about->show();

        menu = window().menuBar()->actions().value(0)->menu();
        menu->ensurePolished();
        menu->adjustSize();

        TextPane *pane = reading()->currentPane();
        FindBar::of(pane)->open();
        FindBar::of(pane)->field()->setText(QStringLiteral("луна и звёзды"));
    }

    void show(ViewStack::View view) {
        if (window().views()->shownView() != view)
            window().views()->showView(view);
    }

    Probe probe(const QString &name) {
        QWidget *mw = &window();
        CatalogueView *cv = catalogue();
        show(ViewStack::View::Catalogue);
        if (name == QLatin1String("catalogue title")) {
            const QString title = cv->title();
            return {mw, QRect(cv->mapTo(mw, QPoint(0, 0)), QSize(cv->width(), 24)), [cv] { cv->setTitle(QString()); },
                    [cv, title] { cv->setTitle(title); }};
        }
        if (name == QLatin1String("name filter"))
            return lineEditProbe(mw, named<QLineEdit>(cv, "nameFilter"));
        if (name == QLatin1String("name filter hint")) {
            auto *filter = named<QLineEdit>(cv, "nameFilter");
            const QString text = filter->text();
            const QString hint = filter->placeholderText();
            return {mw, areaOf(filter, mw),
                    [filter] {
                        filter->setText(QString());
                        filter->setPlaceholderText(QString());
                    },
                    [filter, text, hint] {
                        filter->setPlaceholderText(hint);
                        filter->setText(text);
                    }};
        }
        if (name == QLatin1String("no such name")) {
            auto *filter = named<QLineEdit>(cv, "nameFilter");
            filter->setText(QStringLiteral("Щщ"));
            QLabel *message = named<QLabel>(cv, "nameFilterMessage");
            Probe probe = labelProbe(mw, message);
            probe.restore = [filter, message, text = message->text()] {
                message->setText(text);
                filter->setText(QStringLiteral("Фёдор"));
            };
            return probe;
        }
        if (name == QLatin1String("names button"))
            return buttonProbe(mw, named<QRadioButton>(cv, "femaleNames"));
        if (name == QLatin1String("name list"))
            return itemListProbe(mw, cv->shownList(), cv->shownList()->selectedRow() + 1);
        if (name == QLatin1String("name list, chosen"))
            return itemListProbe(mw, cv->shownList(), cv->shownList()->selectedRow());
        if (name == QLatin1String("catalogue text"))
            return paneProbe(mw, cv->shownPane());

        show(ViewStack::View::Reading);
        ReadingView *rv = reading();
        QTreeView *tree = rv->tree();
        if (name == QLatin1String("reading tree") || name == QLatin1String("reading tree, chosen")) {
            const QModelIndex first = tree->model()->index(0, 0);
            tree->expand(first);
            tree->setCurrentIndex(tree->model()->index(0, 0, first));
            const QModelIndex shown = tree->model()->index(name == QLatin1String("reading tree") ? 1 : 0, 0, first);
            return treeProbe(mw, tree, shown);
        }
        if (name == QLatin1String("reading text"))
            return paneProbe(mw, rv->currentPane());
        if (name == QLatin1String("reading header caption"))
            return labelProbe(mw, labelWithText(rv, QStringLiteral("&Характер")));
        if (name == QLatin1String("how it was worked out"))
            return buttonProbe(mw, named<QPushButton>(rv, "readingHeaderWorking"));
        if (name == QLatin1String("find field, nothing found")) {
            // Emptying the field would find again and drop the not-found colour, so its ink is hidden.
            QLineEdit *field = FindBar::of(rv->currentPane())->field();
            const QString sheet = field->styleSheet();
            return {
                mw, areaOf(field, mw),
                [field, sheet] { field->setStyleSheet(sheet + QStringLiteral("QLineEdit { color: transparent; }")); },
                [field, sheet] { field->setStyleSheet(sheet); }};
        }
        if (name == QLatin1String("menu bar")) {
            QMenuBar *bar = window().menuBar();
            const QList<QAction *> actions = bar->actions();
            QStringList texts;
            for (QAction *action : actions)
                texts << action->text();
            return {mw, areaOf(bar, mw),
                    [actions] {
                        for (QAction *action : actions)
                            action->setText(QStringLiteral(" "));
                    },
                    [actions, texts] {
                        for (int i = 0; i < actions.size(); ++i)
                            actions[i]->setText(texts[i]);
                    }};
        }
        if (name == QLatin1String("menu") || name == QLatin1String("menu, chosen")) {
            QList<QAction *> entries; // enabled ones: a disabled entry is meant to be dim
            for (QAction *action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator() && action->isVisible())
                    entries << action;
            }
            QMenu *shown = menu;
            shown->setActiveAction(name == QLatin1String("menu") ? nullptr : entries.first());
            shown->setFixedSize(shown->sizeHint()); // the bare menu as wide as the drawn one
            const QRect area = shown->actionGeometry(entries.at(name == QLatin1String("menu") ? 1 : 0));
            const QList<QAction *> actions = shown->actions();
            QStringList texts;
            for (QAction *action : actions)
                texts << action->text();
            QAction *active = shown->activeAction();
            return {shown, area,
                    [shown, actions, active] {
                        for (QAction *action : actions)
                            action->setText(QString());
                        shown->setActiveAction(active);
                    },
                    [shown, actions, texts, active] {
                        for (int i = 0; i < actions.size(); ++i)
                            actions[i]->setText(texts[i]);
                        shown->setActiveAction(active);
                    }};
        }
        if (name == QLatin1String("horoscope button"))
            return buttonProbe(mw, window().topPanel()->catalogueButton(System::Druid));
        if (name == QLatin1String("reading button"))
            return buttonProbe(mw, window().topPanel()->readingButton());

        QWidget *dw = &dialog();
        auto *calendar = named<QCalendarWidget>(dw, "calendar");
        calendar->setCurrentPage(1991, 12);
        if (name == QLatin1String("month button"))
            return buttonProbe(dw, named<QToolButton>(calendar, "qt_calendar_monthbutton"));
        if (name == QLatin1String("year button"))
            return buttonProbe(dw, named<QToolButton>(calendar, "qt_calendar_yearbutton"));
        if (name.startsWith(QLatin1String("calendar "))) {
            const auto [row, column] = cellOfDay(calendar, 11);               // 11 December 1991: a Wednesday
            const auto [weekendRow, weekendColumn] = cellOfDay(calendar, 14); // 14 December 1991: a Saturday
            if (name == QLatin1String("calendar day"))
                return calendarCellProbe(dw, calendar, row, column);
            if (name == QLatin1String("calendar weekend day"))
                return calendarCellProbe(dw, calendar, weekendRow, weekendColumn);
            if (name == QLatin1String("calendar weekday name"))
                return calendarCellProbe(dw, calendar, 0, column);
            if (name == QLatin1String("calendar weekend name"))
                return calendarCellProbe(dw, calendar, 0, weekendColumn);
        }
        if (name == QLatin1String("system list")) {
            auto *systems = named<QComboBox>(dw, "systemList");
            const int current = systems->currentIndex();
            const QString text = systems->currentText();
            return {dw, areaOf(systems, dw), [systems, current] { systems->setItemText(current, QString()); },
                    [systems, current, text] { systems->setItemText(current, text); }};
        }
        if (name == QLatin1String("start button"))
            return buttonProbe(dw, named<QPushButton>(dw, "startButton"));
        if (name == QLatin1String("dialog name list"))
            return listWidgetProbe(dw, named<QListWidget>(dw, "nameList"), 3);
        if (name == QLatin1String("dialog message")) {
            auto *message = named<QLabel>(dw, "message");
            message->setText(QStringLiteral("Дата вне диапазона"));
            message->show();
            return labelProbe(dw, message);
        }

        QWidget *aw = about.get();
        if (name == QLatin1String("about text"))
            return labelProbe(aw, named<QLabel>(aw, "description"));
        if (name == QLatin1String("about caption"))
            return labelProbe(aw, named<QLabel>(aw, "webCaption"));
        if (name == QLatin1String("about link"))
            return labelProbe(aw, named<QLabel>(aw, "mailLink"));
        if (name == QLatin1String("about close button"))
            return buttonProbe(aw, named<QToolButton>(aw, "closeButton"));

        QWidget *bw = window().bookmarksDialog();
        if (name == QLatin1String("bookmark list"))
            return listViewProbe(bw, named<QListView>(bw, "bookmarkList"), 1);
        if (name == QLatin1String("bookmark button")) {
            for (QPushButton *button : bw->findChildren<QPushButton *>()) {
                if (button->isEnabled() && !button->text().isEmpty())
                    return buttonProbe(bw, button);
            }
        }
        qWarning("no case %s", qPrintable(name));
        return {};
    }
};

const char *const kCases[] = {
    "catalogue title",
    "name filter",
    "name filter hint",
    "names button",
    "name list",
    "name list, chosen",
    "catalogue text",
    "reading tree",
    "reading tree, chosen",
    "reading text",
    "reading header caption",
    "how it was worked out",
    "month button",
    "year button",
    "calendar day",
    "calendar weekend day",
    "calendar weekday name",
    "calendar weekend name",
    "system list",
    "start button",
    "dialog name list",
    "dialog message",
    "about text",
    "about caption",
    "about link",
    "about close button",
    "bookmark list",
    "bookmark button",
    "menu bar",
    "menu",
    "menu, chosen",
    "horoscope button",
    "reading button",
    "find field, nothing found",
};

QString hex(QRgb rgb) { return QColor(rgb).name(); }

} // namespace

class TestLookContrast : public QObject {
    Q_OBJECT

    int m_look = -1;
    std::unique_ptr<Windows> m_windows;

private slots:
    void initTestCase() { uitest::useBuiltDataTree(); }
    void cleanupTestCase() { m_windows.reset(); }

    // A calendar made before a look changes takes the new look's weekend colour too.
    void calendarFollowsTheLook() {
        applyLook(0);
        QCalendarWidget calendar;
        calendar.ensurePolished();
        for (int look = 0; look < lookCount(); ++look) {
            applyLook(look);
            const QColor base = calendar.palette().color(QPalette::Base);
            for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
                const QColor weekend = calendar.weekdayTextFormat(day).foreground().color();
                QVERIFY2(contrast(weekend.rgb(), base.rgb()) >= 4.5, qPrintable(lookNames().at(look)));
            }
        }
    }

    void textReadable_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("text");
        for (int look = 0; look < lookCount(); ++look) {
            for (const char *text : kCases)
                QTest::addRow("%s: %s", qPrintable(lookNames().at(look)), text) << look << QString::fromUtf8(text);
        }
    }
    void textReadable() {
        QFETCH(int, look);
        QFETCH(QString, text);
        if (!m_windows)
            m_windows = std::make_unique<Windows>();
        if (look != m_look) { // chosen as a user does, with every window already made
            m_windows->window().chooseLook(look);
            m_look = look;
        }
        const Probe probe = m_windows->probe(text);
        QVERIFY(probe.window);
        const Measured measured = measure(probe.window, probe.area, probe.blank, probe.restore,
                                          QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY2(measured.inkPixels > 10, "no text to be seen where it should be: invisible, or not there");
        QVERIFY2(measured.ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                       .arg(hex(measured.text), hex(measured.background))
                                                       .arg(measured.ratio, 0, 'f', 2)));
    }
};

ZV_UI_TEST_MAIN(TestLookContrast)
#include "tst_lookcontrast.moc"
