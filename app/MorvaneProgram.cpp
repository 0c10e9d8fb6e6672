#include "app/MorvaneProgram.h"
#include "dialogs/shared/MessageBoxes.h"

#include "app/AfterFirstPaint.h"
#include "app/fMain.h"
#include "common/settings/MainWindowSettings.h"
#include "dialogs/colors/fColor.h"
#include "dialogs/graph/fGraph.h"
#include "dialogs/info/fAbout.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/list/uListCommands.h"
#include "dialogs/report/ReportPreview.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/list/ListReportRecords.h"

MorvaneProgram::MorvaneProgram() : m_main(std::make_unique<TfrmMain>())
{
    SetFolderKeeper([] { return Morvane::LoadLastFolder(); },
                    [](const QString &folder) { Morvane::SaveLastFolder(folder); });
    m_main->FormCreate();
    m_main->AttachWindows(*this);
    // The main window does not wait for the database: the list opens once the
    // window is on screen, and a failure is reported over it.
    AfterFirstPaint(m_main.get(), [this] { RunReportingErrors(m_main.get(), [this] { EquationList(); }); });
}

TListStore &MorvaneProgram::EquationList()
{
    // A list that failed to open (another program held it locked, say) is not
    // given up: whatever needs it next tries again.
    if (!m_equationList.isOpen())
        OpenListDatabase(m_equationList);
    return m_equationList;
}

MorvaneProgram::~MorvaneProgram()
{
    // The list window goes first, handing over a cell edit, while the main
    // window still stands; then the list writes an edit still pending (a
    // failure is reported) and closes.
    m_listWindow.reset();
    RunReportingErrors(m_main.get(), [this] { m_equationList.close(); });
    SetFolderKeeper({}, {});
}

TfrmListOfEquations &MorvaneProgram::ListWindow()
{
    TListStore &list = EquationList();
    if (!m_listWindow) {
        m_listWindow = std::make_unique<TfrmListOfEquations>(list, m_main.get());
        m_listWindow->setReportHandler([this] { btnReportClick(); });
    }
    return *m_listWindow;
}

TfrmColor &MorvaneProgram::ColorsDialog()
{
    if (!m_colors)
        m_colors = std::make_unique<TfrmColor>(m_main.get());
    return *m_colors;
}

TfrmAbout &MorvaneProgram::AboutBox()
{
    if (!m_about)
        m_about = std::make_unique<TfrmAbout>(m_main.get());
    return *m_about;
}

TfrmGraph &MorvaneProgram::GraphWindow()
{
    if (!m_graph)
        m_graph = std::make_unique<TfrmGraph>(m_main.get());
    return *m_graph;
}

// The report of the whole list as the file holds it, read as the preview lays it out.
void MorvaneProgram::btnReportClick()
{
    RunReportingErrors(m_listWindow.get(), [this] {
        ShowReportPreview(m_listWindow.get(), std::make_shared<ListStoreRecords>(m_equationList));
    });
}
