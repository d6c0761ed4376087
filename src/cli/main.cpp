// zvezdoslov-cli: the program's core for scripts and batch work.
#include "cliio.h"
#include "command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

using namespace zv::cli;

namespace {

// The platform layer warns about a missing runtime directory when running offscreen; that says
// nothing to the user of a command-line tool.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    qt_message_output(type, context, message);
}

QString overview() {
    QString text = QStringLiteral("Использование: zvezdoslov-cli ПОДКОМАНДА [--json] [--data КАТАЛОГ] ЭЛЕМЕНТ...\n"
                                  "\n"
                                  "Подкоманды:\n");
    for (const Command &command : commands())
        text += QStringLiteral("  %1%2\n").arg(QString::fromUtf8(command.name).leftJustified(14),
                                               QString::fromUtf8(command.synopsis));
    text += QStringLiteral("\n"
                           "zvezdoslov-cli help ПОДКОМАНДА — подробно о подкоманде.\n"
                           "Коды завершения: 0 — успех, 1 — файл не открылся, 2 — неверный ввод.");
    return text;
}

int showHelp(const QStringList &topics) {
    if (topics.isEmpty()) {
        printLine(overview());
        return ExitOk;
    }
    int status = ExitOk;
    for (const QString &topic : topics) {
        if (const Command *command = findCommand(topic)) {
            printLine(QString::fromUtf8(command->help).trimmed());
        } else {
            printError(QStringLiteral("нет такой подкоманды «%1»; список: zvezdoslov-cli --help").arg(topic));
            status = ExitBadInput;
        }
    }
    return status;
}

} // namespace

int main(int argc, char *argv[]) {
    // Laying out text needs the GUI library; it runs offscreen, so no display is required.
    qInstallMessageHandler(quietPlatformNotes);
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && needsGui(QString::fromLocal8Bit(argv[1]))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        printError(QStringLiteral("не задана подкоманда; список: zvezdoslov-cli --help"));
        return ExitBadInput;
    }
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h"))
        return showHelp({});
    if (name == QLatin1String("help"))
        return showHelp(arguments);
    const Command *command = findCommand(name);
    if (!command) {
        printError(QStringLiteral("нет такой подкоманды «%1»; список: zvezdoslov-cli --help").arg(name));
        return ExitBadInput;
    }
    if (arguments.contains(QLatin1String("--help")))
        return showHelp({name});
    return command->run(parseCommandArgs(arguments, command));
}
