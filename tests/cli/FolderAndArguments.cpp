// Stands in for a command's program in the handover tests: prints the name of
// the folder it lies in, then each argument on a line of its own (in UTF-8,
// with line feeds only), and exits with 3.

#include "cli/StandardStreams.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char *argv[])
{
    Morvane::UseBinaryStandardStreams();
    QCoreApplication application(argc, argv);
    QStringList lines{QFileInfo(QCoreApplication::applicationDirPath()).fileName()};
    lines += QCoreApplication::arguments().mid(1);
    const QByteArray text = (lines.join('\n') + '\n').toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 3;
}
