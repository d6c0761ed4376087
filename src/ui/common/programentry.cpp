#include "programentry.h"

#include "common/displayfonts.h"
#include "common/errorbox.h"
#include "common/programwindows.h"
#include "main/tform1.h"
#include "settings/settingsfile.h"
#include "textlib/fileerror.h"

#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <exception>

namespace zv::ui {

int runProgram(int argc, char *argv[], bool quitWhenShown) {
    Application app(argc, argv);
    addDisplayFonts();
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    QApplication::setApplicationDisplayName(QStringLiteral("Звездослов."));
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/image/zvezdoslov.png")));

    // A failure while the windows are made is shown and ends the program.
    ProgramWindows windows;
    try {
        windows = createProgramWindows(SettingsFile::defaultDirectory());
    } catch (const FileError &error) {
        showErrorBox(error.message());
        return 0;
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
        return 0;
    }
    windows.form1->show();
    if (quitWhenShown)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}

} // namespace zv::ui
