#include "pictureprefetch.h"

#include "core/textlib/textfile.h"

#include <QBuffer>
#include <QImageReader>

namespace zv::ui {
namespace {

PicturePrefetch *g_running = nullptr;

// The background is stretched to the window and never printed: the fast integer decoding (a quality
// below 50 asks for it) differs from the exact one by less than the eye sees and takes a third less time.
QImage decode(const QString &path) {
    QByteArray bytes = readDataFile(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setQuality(49);
    return reader.read();
}

} // namespace

PicturePrefetch::PicturePrefetch(const QString &path)
    : m_path(path), m_picture(std::async(std::launch::async, decode, path)) {
    g_running = this;
}

PicturePrefetch::~PicturePrefetch() {
    if (g_running == this)
        g_running = nullptr;
    if (m_picture.valid())
        m_picture.wait();
}

QImage PicturePrefetch::load(const QString &path) {
    if (g_running && g_running->m_path == path && g_running->m_picture.valid())
        return g_running->m_picture.get(); // rethrows what the worker met
    return decode(path);
}

} // namespace zv::ui
