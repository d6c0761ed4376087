// Звездослов: the program entry.
#include "about/taboutbox.h"
#include "bookmarks/tform5.h"
#include "common/displayfonts.h"
#include "common/errorbox.h"
#include "main/tform1.h"
#include "reading_dialog/tform2.h"
#include "reading_dialog/tform4.h"
#include "textlib/fileerror.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>
#include <memory>

int main(int argc, char *argv[]) {
    zv::ui::Application app(argc, argv);
    zv::ui::addDisplayFonts();
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    QApplication::setApplicationDisplayName(QStringLiteral("Звездослов."));
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/image/zvezdoslov.png")));

    // The five windows live for the whole run and are made in this order; a failure while they are
    // made is shown and ends the program.
    std::unique_ptr<zv::ui::TForm1> form1;
    std::unique_ptr<zv::ui::TForm2> form2;
    std::unique_ptr<zv::ui::TForm4> form4;
    std::unique_ptr<zv::ui::TForm5> form5;
    std::unique_ptr<zv::ui::TAboutBox> aboutBox;
    try {
        form1 = std::make_unique<zv::ui::TForm1>();
        form2 = std::make_unique<zv::ui::TForm2>(form1.get());
        form4 = std::make_unique<zv::ui::TForm4>(form1.get());
        form5 = std::make_unique<zv::ui::TForm5>(form1->BookmarkTable, form1->BookmarkCount, form1.get());
        aboutBox = std::make_unique<zv::ui::TAboutBox>(form1.get());
        form1->setBookmarksDialog(form5.get());
        form1->setAboutBox(aboutBox.get());
    } catch (const zv::FileError &error) {
        zv::ui::showErrorBox(error.message());
        return 0;
    } catch (const std::exception &error) {
        zv::ui::showErrorBox(QString::fromUtf8(error.what()));
        return 0;
    }
    form1->show();
    const int status = QApplication::exec();
    // The dialogs belong to the main window's object tree; release them before it.
    aboutBox.reset();
    form5.reset();
    form4.reset();
    form2.reset();
    return status;
}
