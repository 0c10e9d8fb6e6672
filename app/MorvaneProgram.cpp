#include "app/MorvaneProgram.h"

#include "app/fMain.h"
#include "common/uCommon.h"
#include "dialogs/colors/fColor.h"
#include "dialogs/info/fAbout.h"
#include "output/list/fListOfEquations.h"
#include "output/report/ReportPreview.h"

MorvaneProgram::MorvaneProgram()
    : m_main(std::make_unique<TfrmMain>())
{
    SetMainForm(m_main.get());
    m_main->FormCreate();
    m_about = std::make_unique<TfrmAbout>(m_main.get());
    m_colors = std::make_unique<TfrmColor>(m_main.get());
    // Opens the equation list; a failure is reported and the program goes on.
    m_list = std::make_unique<TfrmListOfEquations>(m_main.get());
    m_list->setReportHandler([this] { btnReportClick(); });
    m_main->AttachWindows(*m_about, *m_colors, *m_list);
}

MorvaneProgram::~MorvaneProgram()
{
    // The list window goes first, while the main window still stands: it writes an
    // edit still pending (a failure is reported) before its database closes.
    m_list.reset();
    SetMainForm(nullptr);
}

// The report of the whole list, read afresh from the record set.
void MorvaneProgram::btnReportClick()
{
    RunReportingErrors([this] {
        QList<ReportRecord> records;
        for (const ListRow &row : m_list->store().rows())
            records.append({row.name, row.type, row.date, row.solution});
        ShowReportPreview(m_list.get(), records);
    });
}
