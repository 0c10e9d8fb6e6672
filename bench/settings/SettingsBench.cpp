// Times a start's read and a close's save of the main window's settings over a
// missing, a sound and damaged settings files, and how much the process grew:
// a damaged file, even one of 10 MB, may cost no more than a sound one
// (targets: a read under 20 ms, a save under 100 ms, growth under 4 MB).
// Prints the figures, medians of Runs.

#include "common/settings/MainWindowSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
constexpr int Runs = 9;
constexpr double ReadTargetMilliseconds = 20;
// Two files are flushed to the disk on the way: the figure follows the disk.
constexpr double SaveTargetMilliseconds = 100;
constexpr double TargetGrowthMegabytes = 4;

QByteArray RandomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator(29).fillRange(reinterpret_cast<quint32 *>(bytes.data()), count / 4);
    return bytes;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

Morvane::MainWindowSettings Window()
{
    Morvane::MainWindowSettings settings;
    settings.outerSize = QSize(551, 385);
    settings.screenSize = QSize(1920, 1080);
    settings.screenAreas = {QRect(0, 0, 1920, 1080)};
    settings.titleBarHeight = 30;
    return settings;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray sound = "[General]\nTop=40\nLeft=30\nBackground%20Color=8388608\nText%20Color=65535\n"
                             "Selected%20Equation=1\nDecimal%20Places=4\n";
    const QList<std::pair<const char *, QByteArray>> files = {
        {"no file", QByteArray()},
        {"sound file", sound},
        {"60 KB of random bytes", RandomBytes(60 << 10)},
        {"10 MB of random bytes", RandomBytes(10 << 20)},
        {"10 MB behind sound lines", sound + QByteArray(10 << 20, ' ')},
    };
    for (const auto &[what, bytes] : files) {
        QList<double> loads;
        QList<double> saves;
        const double peakBefore = PeakMegabytes();
        for (int run = 0; run < Runs; ++run) {
            QTemporaryDir folder;
            const SettingsLocation location = SettingsLocation::IniFile(folder.filePath(QStringLiteral("Morvane.ini")));
            if (!bytes.isNull()) {
                QFile file(location.path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    return 1;
            }
            Morvane::MainWindowSettings settings = Window();
            QElapsedTimer timer;
            timer.start();
            try {
                Morvane::LoadMainWindowSettings(settings, location);
            } catch (const std::exception &) {
                // A wrong-typed value ends the loading; the time is what counts here.
            }
            loads.append(timer.nsecsElapsed() / 1e6);
            timer.restart();
            Morvane::SaveMainWindowSettings(settings, location);
            saves.append(timer.nsecsElapsed() / 1e6);
        }
        std::printf("read at start, %s: %.2f ms (target < %.0f ms)\n", what, Median(loads), ReadTargetMilliseconds);
        std::printf("save at close, %s: %.2f ms (target < %.0f ms)\n", what, Median(saves), SaveTargetMilliseconds);
        std::printf("growth of the process, %s: %.1f MB (target < %.0f MB)\n", what, PeakMegabytes() - peakBefore,
                    TargetGrowthMegabytes);
    }
    return 0;
}
