#pragma once
// A folder nobody may write to, not even root: a small read-only tmpfs mounted
// over it for the object's lifetime. Mounting needs the right to do so; when it
// is refused, isReadOnly() is false and the caller skips its test.

#include <QString>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isReadOnly() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};
