#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace tessaro {

// A picture about to be retitled: where it is and the folder it is going to.
struct PictureToFile {
    QString path;
    QString destination;
};

// For every picture, the file it is a byte-identical copy of, empty when there is none: an
// earlier picture of the list (its path), or, when lookInDestinations is on, a file already in
// the picture's destination folder. Sizes are compared first; only files whose size another file
// shares are read and hashed (BLAKE2b). An empty file or one that cannot be read is never a
// copy. `yield` is called between the files hashed.
QList<QString> FindIdenticalFiles(const QList<PictureToFile>& pictures, bool lookInDestinations,
                                  const std::function<void()>& yield = {});

} // namespace tessaro
