#pragma once

#include <QString>

namespace tessaro {

// What the start checks need to know of a volume.
struct VolumeFacts {
    bool known = false; // false: no such volume, or it cannot be read
    qint64 bytesAvailable = 0;
    bool removable = false;
    bool optical = false;     // CD or DVD
    bool network = false;     // the files lie on another machine (NFS, SMB, ...)
    long maxNameLength = 255; // longest file-name component
};

// The facts of the machine the start sequence checks. The real implementation asks the system;
// tests give their own values (a 4.5 MB volume, a removable one).
class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    virtual VolumeFacts volumeOf(const QString& path) const = 0;
    // The folder of the running executable.
    virtual QString programFolder() const = 0;
};

// The running system.
class LocalSystem : public SystemFacts {
public:
    VolumeFacts volumeOf(const QString& path) const override;
    QString programFolder() const override;
};

// Whole megabytes available, rounded to the nearest with halves to even.
qint64 roundedMegabytes(qint64 bytes);

// A path on a network share (two leading slashes or backslashes).
bool isNetworkPath(const QString& path);

// The longest name in bytes a file or folder may have in the folder at path, asked of the file
// system of its nearest existing folder (255 when the system does not say).
long nameLengthLimit(const QString& path);

} // namespace tessaro
