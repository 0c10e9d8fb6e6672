// The network module: the update check's HTTP client, loaded by the program
// when the check first runs.

#include "common/update/UpdateDownload.h"

extern "C" Q_DECL_EXPORT UpdateTransfer *MorvaneNewUpdateTransfer()
{
    return new UpdateDownload;
}
