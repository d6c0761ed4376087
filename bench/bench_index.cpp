// Loading a 10,000-line index into list order, against merely decoding its bytes: once with the
// lines in random order, once written in list order as the data generator writes every index.
#include "floorratio.h"

#include "core/textlib/indexfile.h"
#include "core/textlib/listitems.h"
#include "core/textlib/textfile.h"

#include <QStringDecoder>
#include <benchmark/benchmark.h>

namespace {

QByteArray makeIndex(int lines) {
    QStringList index;
    uint32_t state = 12345;
    for (int i = 0; i < lines; ++i) {
        QString name;
        const int length = 4 + i % 9;
        for (int c = 0; c < length; ++c) {
            state = state * 1664525u + 1013904223u;
            const char16_t letter = char16_t(u'а' + (state >> 16) % 32);
            name += c == 0 ? QChar(letter).toUpper() : QChar(letter);
        }
        index << name + QLatin1Char('=') + name + QStringLiteral(".rtf");
    }
    return zv::encodeCp1251Lines(index);
}

const QByteArray &index10k() {
    static const QByteArray bytes = makeIndex(10000);
    return bytes;
}

// The same lines in list order.
const QByteArray &sortedIndex10k() {
    static const QByteArray bytes = [] {
        QStringList lines;
        for (const QString &item : zv::sortedListItems(zv::decodeCp1251Lines(index10k())))
            lines << zv::itemName(item) + item.mid(item.indexOf(QLatin1Char('=')));
        return zv::encodeCp1251Lines(lines);
    }();
    return bytes;
}

} // namespace

static void BM_DecodeIndexBytes(benchmark::State &state) {
    for (auto _ : state) {
        QStringDecoder decoder("windows-1251");
        QString text = decoder.decode(index10k());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_DecodeIndexBytes)->Unit(benchmark::kMicrosecond);

static void BM_LoadIndexIntoListOrder(benchmark::State &state) {
    for (auto _ : state) {
        zv::ListItems items = zv::listItemsOfIndex(index10k());
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_LoadIndexIntoListOrder)->Unit(benchmark::kMicrosecond);

static void BM_LoadSortedIndexIntoListOrder(benchmark::State &state) {
    for (auto _ : state) {
        zv::ListItems items = zv::listItemsOfIndex(sortedIndex10k());
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_LoadSortedIndexIntoListOrder)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return zvbench::runWithFloorRatios(argc, argv,
                                       {{"BM_LoadIndexIntoListOrder", "BM_DecodeIndexBytes", 15},
                                        {"BM_LoadSortedIndexIntoListOrder", "BM_DecodeIndexBytes", 10}});
}
