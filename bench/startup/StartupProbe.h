#pragma once
// A Qt generic plugin that times a program from its start to its first window
// on screen, the same way for every program: loaded through
// QT_QPA_GENERIC_PLUGINS, it waits for the first expose of a window, lets the
// window paint, then writes the milliseconds since MORVANE_BENCH_START_NS
// (CLOCK_MONOTONIC, set by the launcher just before it started the program)
// to the file MORVANE_BENCH_RESULT and ends the process at once.

#include <QGenericPlugin>

class StartupProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupProbe.json")

public:
    QObject *create(const QString &key, const QString &parameters) override;
};
