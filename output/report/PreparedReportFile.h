#pragma once
// Saving a prepared report and opening it again.
//
// The file is UTF-8 JSON:
//   {
//     "format": "Morvane prepared report",
//     "version": 1,
//     "pages": [
//       { "records": ["<name of each record on the page>", ...],
//         "items": [
//           { "kind": "text" | "rule" | "separator",
//             "x": <mm>, "y": <mm>, "width": <mm>, "height": <mm>,   // from the paper's top-left corner
//             "style": "Title" | "Header" | "Data" | "Footer",        // text only
//             "align": "topLeft" | "topRight" | "center",             // text only
//             "text": "<lines separated by \n>" },                    // text only
//           ... ] },
//       ... ]
//   }
// A reader refuses another format name or a newer version.

#include "output/report/ReportDocument.h"
#include "output/report/ReportPageWriter.h"

// The file's bytes, page by page.
std::unique_ptr<ReportPageWriter> PreparedReportWriter(ReportBytesOut out);

// Both throw std::runtime_error when the file cannot be written or read, or is
// not a prepared report.
void SaveReportFile(const ReportDocument &document, const QString &path);
ReportDocument LoadReportFile(const QString &path);
