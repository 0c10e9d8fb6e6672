#pragma once
// Where the record set reads what it has not read yet: the store's connection
// to the list file. Each call reads the file as it is now and throws
// std::runtime_error on a failure.

#include "output/list/ListRow.h"

#include <QList>
#include <optional>

class TListRowSource {
public:
    // How long a read waits for another program's lock: as every operation
    // does, or briefly, for what the grid reads while it paints.
    enum class Wait { AsUsual, Briefly };

    virtual ~TListRowSource() = default;

    // Up to count IDs (all of them when count is negative) in ascending order,
    // after afterId or from the first.
    virtual QList<qint64> idsAfter(std::optional<qint64> afterId, qsizetype count, Wait wait) = 0;
    // ID, Name, Type and Date (no solution) of the rows from firstId to
    // lastId, in ascending order; waits briefly.
    virtual QList<ListRow> gridRowsBetween(qint64 firstId, qint64 lastId) = 0;
    // The whole row, or nullopt when the file holds no row with that ID.
    virtual std::optional<ListRow> wholeRow(qint64 id) = 0;
};
