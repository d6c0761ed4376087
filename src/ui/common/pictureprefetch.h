#pragma once

#include <QImage>
#include <QString>
#include <future>

namespace zv::ui {

// Decodes one data-tree picture on a worker thread while the program goes on starting, so a large
// picture (the main window's background) costs the start no time of its own on a machine with a
// second core. Whoever needs the picture asks `load()`, which takes the prefetched one when the path
// matches and decodes it at once otherwise. One prefetch at a time, owned by the scope that starts
// the program.
class PicturePrefetch {
public:
    explicit PicturePrefetch(const QString &path);
    ~PicturePrefetch(); // waits for the worker
    PicturePrefetch(const PicturePrefetch &) = delete;
    PicturePrefetch &operator=(const PicturePrefetch &) = delete;

    // The picture at `path`, decoded; a null image when its bytes are no picture. Throws FileError
    // when the file cannot be read, as readDataFile does.
    static QImage load(const QString &path);

private:
    QString m_path;
    std::future<QImage> m_picture;
};

} // namespace zv::ui
