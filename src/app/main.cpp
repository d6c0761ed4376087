// Звездослов: the program entry.
#include "common/displayfonts.h"
#include "common/errorbox.h"
#include "common/programwindows.h"
#include "main/tform1.h"
#include "settings/settingsfile.h"
#include "textlib/fileerror.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

int main(int argc, char *argv[]) {
    zv::ui::Application app(argc, argv);
    zv::ui::addDisplayFonts();
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    QApplication::setApplicationDisplayName(QStringLiteral("Звездослов."));
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/image/zvezdoslov.png")));

    // A failure while the windows are made is shown and ends the program.
    zv::ui::ProgramWindows windows;
    try {
        windows = zv::ui::createProgramWindows(zv::SettingsFile::defaultDirectory());
    } catch (const zv::FileError &error) {
        zv::ui::showErrorBox(error.message());
        return 0;
    } catch (const std::exception &error) {
        zv::ui::showErrorBox(QString::fromUtf8(error.what()));
        return 0;
    }
    windows.form1->show();
    return QApplication::exec();
}
