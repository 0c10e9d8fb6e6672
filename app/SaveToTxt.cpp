/*
 * Puts the text-file header before the given body, asks for a path, and writes the kind-encoded
 * lines in one piece. A cancelled dialog writes nothing.
 */
#include "app/SaveToTxt.h"

#include "common/WholeFileWriter.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/text/ResultBody.h"
#include "output/text/TextFile.h"

void SaveResultToTxt(QWidget *parent, Morvane::Kind kind, const std::vector<std::string> &body)
{
    std::vector<std::string> lines = Morvane::TextFileHeaderLines();
    // The header comes first, then the body in the order given.
    lines.insert(lines.end(), body.begin(), body.end());
    FileRequest request;
    request.title = QStringLiteral("Save to a text file");
    request.filter = QStringLiteral("Text File (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    // A new request each time: the dialog opens with an empty name box.
    const QString path = AskForFileName(parent, request);
    if (path.isEmpty())
        return;
    // The encoding depends on the kind, so the same lines may give different bytes for different
    // kinds.
    WriteWholeFile(path, QByteArray::fromStdString(Morvane::EncodeTextFile(kind, lines)));
}
