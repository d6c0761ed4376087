// Opening a list catalogue whose index holds 10,000 names (in random order) and showing its first
// entry, against merely reading and decoding that index: opened again as it was, and opened after the
// index changed.
#include "floorratio.h"

#include "core/textlib/dataroot.h"
#include "core/textlib/indexfile.h"
#include "core/textlib/textfile.h"
#include "state/programstate.h"
#include "ui/common/programentry.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// A data tree with the program's background, its name lists and a Maya index of 10,000 names, each with a text.
QString makeTree(QTemporaryDir &dir) {
    const QString root = dir.path() + QLatin1Char('/');
    QFile::copy(QStringLiteral(ZV_BIN_DIR "/image.jpg"), root + QStringLiteral("image.jpg"));
    // The program does not start without its name lists.
    for (const QString &list : {QStringLiteral("DataNM/pskNM.find"), QStringLiteral("DataNW/pskNW.find")}) {
        QDir(root).mkpath(list.section(QLatin1Char('/'), 0, 0));
        QFile::copy(QStringLiteral(ZV_BIN_DIR "/") + list, root + list);
    }
    QDir(root).mkpath(QStringLiteral("Майя"));
    QStringList index;
    uint32_t state = 99;
    for (int i = 0; i < 10000; ++i) {
        QString name;
        for (int c = 0; c < 4 + i % 9; ++c) {
            state = state * 1664525u + 1013904223u;
            const QChar letter(char16_t(u'а' + (state >> 16) % 32));
            name += c == 0 ? letter.toUpper() : letter;
        }
        name += QString::number(i);
        index << name + QLatin1Char('=') + name + QStringLiteral(".rtf");
    }
    QFile indexFile(root + QStringLiteral("Майя/Майя.find"));
    indexFile.open(QIODevice::WriteOnly);
    indexFile.write(zv::encodeCp1251Lines(index));
    indexFile.close();
    const QStringList items = zv::sortedListItems(index);
    QFile text(root + QStringLiteral("Майя/") + zv::fileBaseOfItem(items.first()) + QStringLiteral(".rtf"));
    text.open(QIODevice::WriteOnly);
    text.write(zv::encodeCp1251Lines({zv::itemName(items.first()), QStringLiteral("Текст знака.")}));
    return root;
}

QTemporaryDir &treeDir() {
    static QTemporaryDir dir;
    static const QString root = makeTree(dir);
    zv::setDataRoot(root);
    return dir;
}

} // namespace

static void BM_ReadAndDecodeIndex(benchmark::State &state) {
    treeDir();
    for (auto _ : state) {
        QStringList lines = zv::readCp1251Lines(zv::dataPath(QStringLiteral("Майя/Майя.find")));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadAndDecodeIndex)->Unit(benchmark::kMillisecond);

static void BM_OpenListCatalogue(benchmark::State &state) {
    QTemporaryDir settings;
    treeDir();
    zv::ui::Program program = zv::ui::startProgram(settings.path());
    zv::ui::MainWindow &window = *program.window;
    window.show();
    QApplication::processEvents(); // the window's first paint is no part of opening a catalogue
    for (auto _ : state) {
        window.openCatalogue(zv::System::Maja);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenListCatalogue)->Unit(benchmark::kMillisecond);

// The same with an index that changed since the last opening, so that it is put into list order anew:
// three versions of it (the lines reversed, then rotated by half) take turns, so that neither list of
// the view still holds the items of the version opened.
static void BM_OpenChangedListCatalogue(benchmark::State &state) {
    QTemporaryDir settings;
    treeDir();
    const QString path = zv::dataPath(QStringLiteral("Майя/Майя.find"));
    const QByteArray original = zv::readDataFile(path);
    QStringList lines = zv::decodeCp1251Lines(original);
    std::reverse(lines.begin(), lines.end());
    QStringList rotated = lines;
    std::rotate(rotated.begin(), rotated.begin() + rotated.size() / 2, rotated.end());
    const QByteArray versions[] = {zv::encodeCp1251Lines(lines), zv::encodeCp1251Lines(rotated), original};
    zv::ui::Program program = zv::ui::startProgram(settings.path());
    zv::ui::MainWindow &window = *program.window;
    window.show();
    QApplication::processEvents();
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile index(path);
        index.open(QIODevice::WriteOnly | QIODevice::Truncate);
        index.write(versions[turn++ % 3]);
        index.close();
        state.ResumeTiming();
        window.openCatalogue(zv::System::Maja);
        QApplication::processEvents();
    }
    QFile index(path);
    index.open(QIODevice::WriteOnly | QIODevice::Truncate);
    index.write(original);
}
BENCHMARK(BM_OpenChangedListCatalogue)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    return zvbench::runWithFloorRatios(argc, argv,
                                       {{"BM_OpenListCatalogue", "BM_ReadAndDecodeIndex", 2},
                                        {"BM_OpenChangedListCatalogue", "BM_ReadAndDecodeIndex", 3}});
}
