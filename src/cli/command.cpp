#include "command.h"

#include "cliio.h"

namespace zv::cli {
namespace {

const Command kCommands[] = {
    {"signs", "знаки восьми гороскопов для дат рождения",
     "Использование: zvezdoslov-cli signs [--json] [--data КАТАЛОГ] ДАТА...\n"
     "\n"
     "Печатает знаки восьми гороскопов для каждой даты рождения.\n"
     "ДАТА — в виде ГГГГ-ММ-ДД, от 1900-01-01 до 2007-12-01; «-» читает даты со стандартного\n"
     "ввода, по одной в строке.\n"
     "--json  по одному объекту JSON в строке: date, daySerial, ZodiakSign, ChinaSign,\n"
     "        ZendAvestSign, MajaSign, DruidSign, VuduSign, SlavSign, KeltSign.\n",
     runSigns},
    {"square", "квадрат Пифагора: цифры даты и оценки девяти качеств",
     "Использование: zvezdoslov-cli square [--json] [--data КАТАЛОГ] ДАТА...\n"
     "\n"
     "Печатает цифры квадрата Пифагора для каждой даты и оценки девяти качеств\n"
     "(число цифр, номер картинки-звезды и подсказку).\n"
     "ДАТА — в виде ГГГГ-ММ-ДД, от 1900-01-01 до 2007-12-01; «-» читает даты со стандартного ввода.\n"
     "--json  по одному объекту JSON в строке: date, digits, traits[digit, caption, count,\n"
     "        picture, hint].\n",
     runSquare},
    {"name-number", "число имени (от 1 до 9)",
     "Использование: zvezdoslov-cli name-number [--json] [--data КАТАЛОГ] ИМЯ...\n"
     "\n"
     "Печатает число каждого имени: сумму значений его букв по модулю 9 (остаток 0 даёт 9).\n"
     "«-» читает имена со стандартного ввода, по одному в строке.\n"
     "--json  по одному объекту JSON в строке: name, number.\n",
     runNameNumber},
};

} // namespace

std::span<const Command> commands() { return kCommands; }

const Command *findCommand(const QString &name) {
    for (const Command &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

CommandArgs parseCommandArgs(const QStringList &arguments) {
    CommandArgs args;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--json")) {
            args.json = true;
        } else if (arg == QLatin1String("--data")) {
            if (i + 1 >= arguments.size()) {
                printError(QStringLiteral("после --data нужен каталог данных"));
                args.badOption = true;
            } else {
                args.dataDir = arguments[++i];
            }
        } else if (arg.startsWith(QLatin1String("--data="))) {
            args.dataDir = arg.mid(7);
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            printError(QStringLiteral("неизвестный параметр «%1»").arg(arg));
            args.badOption = true;
        } else {
            args.items << arg;
        }
    }
    return args;
}

} // namespace zv::cli
