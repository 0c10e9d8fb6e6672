/*
 * Creates the folder, then mounts a read-only 64k tmpfs over it; the destructor unmounts only a
 * mount that succeeded.
 */
#include "ReadOnlyFolder.h"

#include <QDir>
#include <sys/mount.h>

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(path)
{
    QDir().mkpath(path);
    m_mounted = mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        umount(QFile::encodeName(m_path).constData());
}
