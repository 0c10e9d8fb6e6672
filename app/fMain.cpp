#include "app/fMain.h"
#include "dialogs/shared/MessageBoxes.h"

#include "app/ButtonPictures.h"
#include "app/ChromeBand.h"
#include "app/PageBuilder.h"
#include "app/PageStack.h"
#include "app/ProgramWindows.h"
#include "app/SaveToTxt.h"
#include "app/SelectorBox.h"
#include "app/WindowFonts.h"
#include "dialogs/colors/fColor.h"
#include "dialogs/graph/GraphPlacement.h"
#include "dialogs/graph/fGraph.h"
#include "dialogs/info/HelpIndex.h"
#include "dialogs/info/InfoMenu.h"
#include "dialogs/info/UpdateCheck.h"
#include "dialogs/info/fAbout.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/list/uListCommands.h"
#include "dialogs/shared/ShownText.h"
#include "dialogs/shared/WhenFramed.h"
#include "solvers/NumberRules.h"
#include "solvers/plot/PlotDescription.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int ClientWidth = 542;
constexpr int ClientHeight = 356;
constexpr int BandHeight = 50;
constexpr int SelectorWidth = 166;
constexpr int WindowFontPixels = 11;
constexpr int BandFontPixels = 11;
constexpr int DecimalPlacesDefault = 2;

// The buttons of the two bands; positions are in the window's client area.
// No button takes the focus: the "&" letter of a caption and the key of a
// picture button reach them from the keyboard.
struct ButtonRow {
    const char *name;
    const char *caption;
    const char *hint;
    const char *spokenName; // what assistive technology calls the button
    QRect geometry;
    void (TfrmMain::*click)();
    QIcon (*picture)() = nullptr; // picture buttons only
    QKeyCombination key = {};     // picture buttons only
};

const ButtonRow ButtonRows[] = {
    {.name = "spbAddEquation",
     .caption = "",
     .hint = "Add equation to the list",
     .spokenName = "Add equation to the list",
     .geometry = {271, 14, 23, 22},
     .click = &TfrmMain::spbAddEquationClick,
     .picture = AddEquationPicture,
     .key = Qt::ALT | Qt::Key_A},
    {.name = "btnList",
     .caption = "&List",
     .hint = "List of the Equations",
     .spokenName = "List of equations",
     .geometry = {327, 13, 100, 25},
     .click = &TfrmMain::btnListClick},
    {.name = "btnInfo",
     .caption = "&Info",
     .hint = "Information about the program",
     .spokenName = "Information about the program",
     .geometry = {433, 13, 100, 25},
     .click = &TfrmMain::btnInfoClick},
    {.name = "spbChangeColors",
     .caption = "",
     .hint = "Change colors",
     .spokenName = "Change colors",
     .geometry = {271, 321, 23, 22},
     .click = &TfrmMain::spbChangeColorsClick,
     .picture = ChangeColorsPicture,
     .key = Qt::ALT | Qt::Key_O},
    {.name = "btnClearFields",
     .caption = "&Clear",
     .hint = "Clear all fields (Ctrl+D)",
     .spokenName = "Clear all fields",
     .geometry = {327, 320, 100, 25},
     .click = &TfrmMain::btnClearFieldsClick},
    {.name = "btnSaveToTXT",
     .caption = "&Save to TXT",
     .hint = "Save equation to a text file (Ctrl+S)",
     .spokenName = "Save to TXT file",
     .geometry = {433, 320, 100, 25},
     .click = &TfrmMain::btnSaveToTXTClick},
};

QString KeyText(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QWidget *NewBand(QWidget *window, int top)
{
    auto *band = new ChromeBand(window);
    band->setGeometry(0, top, ClientWidth, BandHeight);
    return band;
}

QLabel *AddBandLabel(QWidget *band, const QString &name, const QString &caption, QPoint clientPosition)
{
    auto *label = new QLabel(caption, band);
    label->setObjectName(name);
    label->setFont(ArialFont(BandFontPixels));
    label->setForegroundRole(QPalette::Text);
    label->move(clientPosition - QPoint(0, band->y()));
    label->adjustSize();
    return label;
}

// A selector takes no focus, so a key of its own opens its list, which the
// keyboard then works. The band label beside it names it for assistive
// technology: Qt reads a drop-down list's name from its label on Linux and
// from its accessible name elsewhere.
void MakeSelectorReachable(QWidget *window, QComboBox *selector, QLabel *caption, const QString &spokenName,
                           QKeyCombination key)
{
    caption->setBuddy(selector);
    selector->setAccessibleName(spokenName);
    selector->setAccessibleDescription(QStringLiteral("%1 opens the list").arg(KeyText(key)));
    QObject::connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, selector, &QComboBox::showPopup);
}

QStringList KindEntries()
{
    QStringList entries;
    for (const Morvane::KindInfo &info : Morvane::Kinds())
        entries.append(QString::fromUtf8(info.typeName.data(), qsizetype(info.typeName.size())));
    return entries;
}

// "Selected Equation" keeps the chosen kind's stored code, which a kind keeps
// when others join the selector; -1 stands for no entry chosen, as does a code
// of no kind.
int StoredCodeOfEntry(int kindIndex)
{
    const std::optional<Morvane::Kind> kind = Morvane::KindFromKindIndex(kindIndex);
    return kind ? Morvane::InfoOf(*kind).storedCode : -1;
}

int EntryOfStoredCode(int storedCode)
{
    const std::optional<Morvane::Kind> kind = Morvane::KindFromStoredCode(storedCode);
    return kind ? Morvane::InfoOf(*kind).kindIndex : -1;
}

// Every pattern with decimals, in their order: the entry's index is its number of decimals.
QStringList DecimalPatterns()
{
    QStringList patterns;
    for (int places = 0; places <= Morvane::MostPatternDecimals; ++places)
        patterns.append(QString::fromStdString(Morvane::PatternOfDecimals(places)));
    return patterns;
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Morvane"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(TahomaFont(WindowFontPixels));
    BuildBands();
    m_ntbMainNotebook = new PageStack(this, [this] { return DecimalPattern(); });
    m_ntbMainNotebook->setObjectName(QStringLiteral("ntbMainNotebook"));
    m_ntbMainNotebook->setGeometry(0, BandHeight, PageWidth, PageHeight);
    m_ntbMainNotebook->SetPageChangeHandler([this] { FollowPageInGraph(); });
    m_ntbMainNotebook->SetShowGraphHandler([this] { ShowGraph(); });
    SetBackgroundColor(clMaroon);
    ApplyTextColor(clWhite);
    ShowSelectedPage();
    FocusFirstField();
    m_pumInfoMenu = CreateInfoMenu(
        this, [this] { pmiHelpIndexClick(); }, [this] { pmiCheckforUpdatesClick(); },
        [this] { pmiAboutProgramClick(); });
    // Ctrl+S and Ctrl+D are seen before the focused field gets them.
    qApp->installEventFilter(this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate()
{
    RunReportingErrors([this] {
        Morvane::MainWindowSettings settings = Settings();
        {
            // Also after an error: what was read before it applies.
            const auto apply = qScopeGuard([&] {
                ApplySettings(settings);
                CentreAgainWhenFramed(settings);
            });
            Morvane::LoadMainWindowSettings(settings);
        }
        ShowSelectedPage();
    });
}

// Saves the settings. A save that fails is reported and the close goes on:
// the file keeps what it held, and no settings file can keep the window open.
void TfrmMain::FormClose()
{
    RunReportingErrors([this] { Morvane::SaveMainWindowSettings(Settings()); });
}

void TfrmMain::closeEvent(QCloseEvent *)
{
    FormClose();
    if (m_graph)
        m_graph->close();
}

void TfrmMain::AttachWindows(ProgramWindows &windows)
{
    m_windows = &windows;
}

void TfrmMain::UseUpdateCheck(std::unique_ptr<UpdateCheck> check)
{
    m_updateCheck = std::move(check);
}

void TfrmMain::BuildBands()
{
    QWidget *topBand = NewBand(this, 0);
    QWidget *bottomBand = NewBand(this, ClientHeight - BandHeight);

    QLabel *chooseLabel =
        AddBandLabel(topBand, QStringLiteral("lblChose"), QStringLiteral("Choose equation:"), {8, 18});
    m_cmbListOfEquations =
        AddSelector(topBand, QStringLiteral("cmbListOfEquations"), {97, 15, SelectorWidth, 0}, KindEntries());
    MakeSelectorReachable(this, m_cmbListOfEquations, chooseLabel, QStringLiteral("Problem kind"), Qt::ALT | Qt::Key_E);
    m_cmbListOfEquations->setMaxVisibleItems(int(Morvane::Kinds().size()));
    m_cmbListOfEquations->setCurrentIndex(0);
    connect(m_cmbListOfEquations, &QComboBox::activated, this, &TfrmMain::ShowSelectedPage);

    QLabel *placesLabel =
        AddBandLabel(bottomBand, QStringLiteral("lblDecimalPlaces"), QStringLiteral("Decimal places:"), {8, 325});
    m_cmbDecimalPlaces =
        AddSelector(bottomBand, QStringLiteral("cmbDecimalPlaces"), {97, 322, SelectorWidth, 0}, DecimalPatterns());
    MakeSelectorReachable(this, m_cmbDecimalPlaces, placesLabel, QStringLiteral("Decimal places"), Qt::ALT | Qt::Key_D);
    m_cmbDecimalPlaces->setCurrentIndex(DecimalPlacesDefault);
    connect(m_cmbDecimalPlaces, &QComboBox::activated, this, &TfrmMain::cmbDecimalPlacesChange);

    for (const ButtonRow &row : ButtonRows) {
        QWidget *band = row.geometry.top() < BandHeight ? topBand : bottomBand;
        QAbstractButton *button = nullptr;
        if (row.picture) {
            auto *pictureButton = new QToolButton(band);
            pictureButton->setAutoRaise(true);
            pictureButton->setIcon(row.picture());
            pictureButton->setShortcut(QKeySequence(row.key));
            pictureButton->setAccessibleDescription(
                QStringLiteral("%1 (%2)").arg(QString::fromUtf8(row.hint), KeyText(row.key)));
            button = pictureButton;
        } else {
            button = new QPushButton(QString::fromUtf8(row.caption), band);
        }
        button->setObjectName(QString::fromUtf8(row.name));
        button->setToolTip(QString::fromUtf8(row.hint));
        button->setAccessibleName(QString::fromUtf8(row.spokenName));
        button->setGeometry(row.geometry.translated(0, -band->y()));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, row.click);
    }
    m_btnClearFields = findChild<QPushButton *>(QStringLiteral("btnClearFields"));
    m_btnSaveToTXT = findChild<QPushButton *>(QStringLiteral("btnSaveToTXT"));
}

SelectorBox *TfrmMain::AddSelector(QWidget *band, const QString &name, const QRect &geometry,
                                   const QStringList &entries)
{
    auto *selector = new SelectorBox(band);
    selector->setObjectName(name);
    selector->addItems(entries);
    selector->setFocusPolicy(Qt::NoFocus);
    selector->setGeometry(geometry.x(), geometry.y() - band->y(), geometry.width(), selector->sizeHint().height());
    selector->ShrinkFontToFitEntries();
    connect(selector, &SelectorBox::closedUp, this, &TfrmMain::FocusFirstField);
    return selector;
}

QWidget *TfrmMain::PageControl(const QString &objectName) const
{
    return m_ntbMainNotebook->Control(objectName);
}

int TfrmMain::PageIndex() const
{
    return m_ntbMainNotebook->currentIndex();
}

Morvane::Kind TfrmMain::CurrentKind() const
{
    return m_ntbMainNotebook->CurrentKind();
}

QString TfrmMain::ControlText(const QString &objectName) const
{
    QWidget *control = PageControl(objectName);
    if (!control)
        control = findChild<QWidget *>(objectName);
    if (auto *selector = qobject_cast<QComboBox *>(control))
        return selector->currentText();
    return ShownText(control);
}

QString TfrmMain::DecimalPattern() const
{
    return m_cmbDecimalPlaces->currentText();
}

void TfrmMain::ShowSelectedPage()
{
    if (const auto kind = Morvane::KindFromKindIndex(m_cmbListOfEquations->currentIndex()))
        m_ntbMainNotebook->ShowKind(*kind);
}

void TfrmMain::FocusFirstField()
{
    m_ntbMainNotebook->FocusFirstField();
}

void TfrmMain::ApplyTextColor(ColorValue color)
{
    m_ntbMainNotebook->SetTextColor(color);
    FollowPageInGraph();
}

ColorValue TfrmMain::TextColor() const
{
    return m_ntbMainNotebook->TextColor();
}

void TfrmMain::SetBackgroundColor(ColorValue color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ColorFromValue(color));
    setPalette(colors);
    FollowPageInGraph();
}

ColorValue TfrmMain::BackgroundColor() const
{
    return ValueFromColor(palette().color(QPalette::Window));
}

// A window's position is that of its outer frame.
Morvane::MainWindowSettings TfrmMain::Settings() const
{
    Morvane::MainWindowSettings settings;
    settings.top = pos().y();
    settings.left = pos().x();
    settings.background = BackgroundColor();
    settings.text = TextColor();
    settings.selectedEquation = StoredCodeOfEntry(m_cmbListOfEquations->currentIndex());
    settings.decimalPlaces = m_cmbDecimalPlaces->currentIndex();
    settings.outerSize = frameGeometry().size();
    settings.screenSize = QGuiApplication::primaryScreen()->geometry().size();
    for (const QScreen *screen : QGuiApplication::screens())
        settings.screenAreas.append(screen->geometry());
    settings.titleBarHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return settings;
}

// The selectors run their handlers on `activated` only, so setting them here
// is not the user's choice.
void TfrmMain::ApplySettings(const Morvane::MainWindowSettings &settings)
{
    move(settings.left, settings.top);
    SetBackgroundColor(settings.background);
    ApplyTextColor(settings.text);
    m_cmbListOfEquations->setCurrentIndex(EntryOfStoredCode(settings.selectedEquation));
    m_cmbDecimalPlaces->setCurrentIndex(settings.decimalPlaces);
}

// Before the window first appears its frame is unknown, so a centring at load
// counted the client area alone. When the frame turns up, a window still at
// that place is centred again with its real outer size.
void TfrmMain::CentreAgainWhenFramed(const Morvane::MainWindowSettings &loaded)
{
    const QPoint centred = Morvane::CentredPosition(loaded.screenSize, loaded.outerSize);
    PlaceNowAndWhenFramed(this, [this, centred] {
        if (pos() == centred)
            move(Morvane::CentredPosition(QGuiApplication::primaryScreen()->geometry().size(), frameGeometry().size()));
    });
}

void TfrmMain::cmbDecimalPlacesChange()
{
    m_ntbMainNotebook->Recalculate();
}

void TfrmMain::ntbMainNotebookClick()
{
    FocusFirstField();
}

void TfrmMain::btnClearFieldsClick()
{
    m_ntbMainNotebook->ClearInputs();
    FocusFirstField();
}

QStringList TfrmMain::BuildResultBody(Morvane::Kind kind) const
{
    return m_ntbMainNotebook->ResultBody(kind);
}

void TfrmMain::btnSaveToTXTClick()
{
    RunPageCommand([this] { SaveResultToTxt(this, CurrentKind(), m_ntbMainNotebook->ResultBodyLines(CurrentKind())); });
}

void TfrmMain::spbAddEquationClick()
{
    RunPageCommand([this] {
        // Opening a list that is not open comes first: if that fails, no name is asked for.
        TListStore &list = m_windows->EquationList();
        AddResultToList(list, CurrentKind(), BuildResultBody(CurrentKind()));
    });
}

// A command on the solved problem of the page on display: refused while a field
// is empty. An error ends it at the general error report, without the focus step.
void TfrmMain::RunPageCommand(const std::function<void()> &command)
{
    const bool finished = RunReportingErrors([&] {
        if (m_ntbMainNotebook->InputsFilled())
            command();
        else
            ShowCenteredMessage(QStringLiteral("Calculate something first!"), TMsgDlgType::mtError, mbOK);
    });
    if (finished)
        FocusFirstField();
}

bool TfrmMain::FormShortCut(const QKeyEvent &key)
{
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return false;
    if (key.key() == Qt::Key_S) {
        m_btnSaveToTXT->click();
        return true;
    }
    if (key.key() == Qt::Key_D) {
        m_btnClearFields->click();
        return true;
    }
    if (key.key() == Qt::Key_G && Morvane::HasGraph(CurrentKind())) {
        ShowGraph();
        return true;
    }
    return false;
}

void TfrmMain::btnListClick()
{
    // A list that cannot be opened ends the command at the error report, without the window.
    TfrmListOfEquations *window = nullptr;
    if (!RunReportingErrors([&] { window = &m_windows->ListWindow(); }))
        return;
    window->exec();
    FocusFirstField();
}

void TfrmMain::spbChangeColorsClick()
{
    if (const auto choice = m_windows->ColorsDialog().Execute(BackgroundColor(), TextColor())) {
        SetBackgroundColor(choice->background);
        ApplyTextColor(choice->text);
    }
    FocusFirstField();
}

void TfrmMain::ShowGraph()
{
    const bool first = !m_graph;
    const bool open = m_graph && m_graph->isVisible();
    m_graph = &m_windows->GraphWindow();
    if (first)
        MoveBeside(m_graph, this, m_ntbMainNotebook);
    m_graph->setAttribute(Qt::WA_ShowWithoutActivating, !open);
    m_graph->show();
    // Changes made while the window was closed were not followed.
    FollowPageInGraph();
    m_graph->raise();
    if (open) {
        m_graph->activateWindow();
        m_graph->setFocus(Qt::ShortcutFocusReason);
    }
}

// Runs on every change of the page on display, so it does nothing while the
// graph window is closed.
void TfrmMain::FollowPageInGraph()
{
    if (!m_graph || !m_graph->isVisible())
        return;
    m_graph->Follow(CurrentKind(), m_ntbMainNotebook->InputTexts(), DecimalPattern().toStdString(),
                    PageStack::DecimalSeparator().toStdString(), GraphColours::OfPage(BackgroundColor(), TextColor()));
}

void TfrmMain::btnInfoClick()
{
    m_pumInfoMenu->popup(QCursor::pos());
}

void TfrmMain::pmiHelpIndexClick()
{
    OpenHelpIndex();
    FocusFirstField();
}

void TfrmMain::pmiCheckforUpdatesClick()
{
    if (!m_updateCheck)
        m_updateCheck = std::make_unique<UpdateCheck>(LoadUpdateTransfer());
    if (m_updateCheck->run())
        FocusFirstField();
}

void TfrmMain::pmiAboutProgramClick()
{
    m_windows->AboutBox().exec();
    FocusFirstField();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ntbMainNotebook && event->type() == QEvent::MouseButtonPress) {
        ntbMainNotebookClick();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && FormShortCut(static_cast<const QKeyEvent &>(*event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
