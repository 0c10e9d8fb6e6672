#pragma once
// Where the graph window keeps its size between runs: a small settings file of
// its own (Morvane/Graph.ini in the user's configuration folder), so that the
// window needs nothing of the main window's settings. Qt Core only.

#include <QSize>
#include <QString>
#include <optional>

class GraphSizeStore {
public:
    explicit GraphSizeStore(QString path = DefaultPath());

    static QString DefaultPath();

    /// The size last saved; nothing before the first, or when it is unusable.
    std::optional<QSize> Load() const;
    void Save(QSize size) const;

private:
    QString m_path;
};
