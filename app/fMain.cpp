#include "app/fMain.h"

#include "app/ButtonPictures.h"
#include "app/CoefficientEdit.h"
#include "app/PageAccessibility.h"
#include "app/PageBuilder.h"
#include "app/ProgramWindows.h"
#include "app/SelectorBox.h"
#include "app/WindowFonts.h"
#include "app/insight/ResultInsight.h"
#include "app/settings/MainWindowSettings.h"
#include "common/DialogSeam.h"
#include "common/WholeFileWriter.h"
#include "common/uCommon.h"
#include "dialogs/colors/fColor.h"
#include "dialogs/info/HelpIndex.h"
#include "dialogs/info/InfoMenu.h"
#include "dialogs/info/UpdateCheck.h"
#include "dialogs/info/fAbout.h"
#include "output/list/fListOfEquations.h"
#include "output/list/uListCommands.h"
#include "output/text/ResultBody.h"
#include "output/text/TextFile.h"
#include "solvers/NumberRules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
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
    {"spbAddEquation", "", "Add equation to the list", "Add equation to the list", {271, 14, 23, 22},
     &TfrmMain::spbAddEquationClick, AddEquationPicture, Qt::ALT | Qt::Key_A},
    {"btnList", "&List", "List of the Equations", "List of equations", {327, 13, 100, 25}, &TfrmMain::btnListClick},
    {"btnInfo", "&Info", "Information about the program", "Information about the program", {433, 13, 100, 25},
     &TfrmMain::btnInfoClick},
    {"spbChangeColors", "", "Change colors", "Change colors", {271, 321, 23, 22}, &TfrmMain::spbChangeColorsClick,
     ChangeColorsPicture, Qt::ALT | Qt::Key_O},
    {"btnClearFields", "&Clear", "Clear all fields (Ctrl+D)", "Clear all fields", {327, 320, 100, 25},
     &TfrmMain::btnClearFieldsClick},
    {"btnSaveToTXT", "&Save to TXT", "Save equation to a text file (Ctrl+S)", "Save to TXT file", {433, 320, 100, 25},
     &TfrmMain::btnSaveToTXTClick},
};

QString KeyText(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QWidget *NewBand(QWidget *window, int top)
{
    auto *band = new QWidget(window);
    band->setGeometry(0, top, ClientWidth, BandHeight);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    band->setPalette(palette);
    band->setAutoFillBackground(true);
    return band;
}

QLabel *AddBandLabel(QWidget *band, const QString &name, const QString &caption, QPoint clientPosition)
{
    auto *label = new QLabel(caption, band);
    label->setObjectName(name);
    label->setFont(ArialFont(BandFontPixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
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
    BuildPages();
    SetBackgroundColor(clMaroon);
    ApplyTextColor(clWhite);
    ShowSelectedPage();
    FocusFirstField();
    m_pumInfoMenu = CreateInfoMenu(this, [this] { pmiHelpIndexClick(); }, [this] { pmiCheckforUpdatesClick(); },
                                   [this] { pmiAboutProgramClick(); });
    // Ctrl+S and Ctrl+D are seen before the focused field gets them.
    qApp->installEventFilter(this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate()
{
    RunReportingErrors([this] {
        Morvane::LoadWindowSettings(*this);
        Morvane::LoadSelectedEquation(*this);
        Morvane::LoadDecimalPlaces(*this);
        ShowSelectedPage();
    });
}

// Saves the settings; false when an error ended the saving (the close then does not go on).
bool TfrmMain::FormClose()
{
    return RunReportingErrors([this] {
        Morvane::SaveWindowSettings(*this);
        Morvane::SaveSelectedEquation(*this);
        Morvane::SaveDecimalPlaces(*this);
    });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!FormClose())
        event->ignore();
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

    QLabel *chooseLabel = AddBandLabel(topBand, QStringLiteral("lblChose"), QStringLiteral("Choose equation:"), {8, 18});
    m_cmbListOfEquations = AddSelector(topBand, QStringLiteral("cmbListOfEquations"), {97, 15, SelectorWidth, 0}, KindEntries());
    MakeSelectorReachable(this, m_cmbListOfEquations, chooseLabel, QStringLiteral("Problem kind"), Qt::ALT | Qt::Key_E);
    m_cmbListOfEquations->setMaxVisibleItems(Morvane::KindCount);
    m_cmbListOfEquations->setCurrentIndex(0);
    connect(m_cmbListOfEquations, &QComboBox::activated, this, &TfrmMain::ShowSelectedPage);

    QLabel *placesLabel =
        AddBandLabel(bottomBand, QStringLiteral("lblDecimalPlaces"), QStringLiteral("Decimal places:"), {8, 325});
    m_cmbDecimalPlaces = AddSelector(bottomBand, QStringLiteral("cmbDecimalPlaces"), {97, 322, SelectorWidth, 0}, DecimalPatterns());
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
            pictureButton->setAccessibleDescription(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(row.hint), KeyText(row.key)));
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

SelectorBox *TfrmMain::AddSelector(QWidget *band, const QString &name, const QRect &geometry, const QStringList &entries)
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

// Every page gets its place in the container now; its controls are built when
// it is first wanted (shown, or a control of it asked for), which keeps ten of
// the eleven pages out of the start-up time.
void TfrmMain::BuildPages()
{
    m_ntbMainNotebook = new QStackedWidget(this);
    m_ntbMainNotebook->setObjectName(QStringLiteral("ntbMainNotebook"));
    m_ntbMainNotebook->setGeometry(0, BandHeight, PageWidth, PageHeight);
    for (int pageIndex = 0; pageIndex < Morvane::KindCount; ++pageIndex) {
        PageControls &controls = m_pages.emplace_back();
        controls.kind = *Morvane::KindFromPageIndex(pageIndex);
        controls.page = new QWidget;
        m_ntbMainNotebook->addWidget(controls.page);
    }
}

const PageControls &TfrmMain::Page(int pageIndex) const
{
    PageControls &controls = m_pages[std::size_t(pageIndex)];
    if (!controls.inputs.isEmpty())
        return controls;
    // Built while hidden, so that its controls show with the page.
    Q_ASSERT(!controls.page->isVisible());
    controls = BuildPage(controls.kind, controls.page);
    for (QWidget *control : controls.page->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty())
            m_pageControls.insert(control->objectName(), control);
    }
    SetLabelColor(controls, m_textColor);
    NamePageControls(controls);
    // Building a page on first use does not change what the window shows or holds.
    auto *self = const_cast<TfrmMain *>(this);
    for (CoefficientEdit *field : controls.inputs)
        connect(field, &QLineEdit::textChanged, self, [self, pageIndex] { self->PageFieldChange(pageIndex); });
    // Connected after the recalculation, so the tooltips follow the new results.
    new ResultInsight(
        controls.page, controls.kind, [self] { return InsightFormat{self->DecimalPattern(), QLocale().decimalPoint()}; },
        [self, kind = controls.kind] { return self->BuildResultBody(kind); });
    return controls;
}

QWidget *TfrmMain::PageControl(const QString &objectName) const
{
    if (QWidget *control = m_pageControls.value(objectName))
        return control;
    // A page control's name is a lower-case type mark and its kind's prefix: edtKVJ1, bvlMATDSerif5.
    qsizetype mark = 0;
    while (mark < objectName.size() && objectName[mark].isLower())
        ++mark;
    const QStringView unmarked = QStringView(objectName).sliced(mark);
    for (const Morvane::KindInfo &info : Morvane::Kinds()) {
        if (unmarked.startsWith(QLatin1String(info.prefix.data(), qsizetype(info.prefix.size())))) {
            Page(info.pageIndex);
            return m_pageControls.value(objectName);
        }
    }
    return nullptr;
}

int TfrmMain::PageIndex() const
{
    return m_ntbMainNotebook->currentIndex();
}

Morvane::Kind TfrmMain::CurrentKind() const
{
    return m_pages[std::size_t(PageIndex())].kind;
}

QString TfrmMain::ControlText(const QString &objectName) const
{
    QWidget *control = PageControl(objectName);
    if (!control)
        control = findChild<QWidget *>(objectName);
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *selector = qobject_cast<QComboBox *>(control))
        return selector->currentText();
    return QString();
}

QString TfrmMain::DecimalPattern() const
{
    return m_cmbDecimalPlaces->currentText();
}

void TfrmMain::ShowSelectedPage()
{
    if (const auto kind = Morvane::KindFromKindIndex(m_cmbListOfEquations->currentIndex())) {
        const int pageIndex = Morvane::InfoOf(*kind).pageIndex;
        Page(pageIndex);
        m_ntbMainNotebook->setCurrentIndex(pageIndex);
    }
}

void TfrmMain::FocusFirstField()
{
    CoefficientEdit *field = Page(PageIndex()).inputs.front();
    field->setFocus();
    field->selectAll();
}

bool TfrmMain::PageInputsFilled() const
{
    const auto &inputs = Page(PageIndex()).inputs;
    return std::all_of(inputs.begin(), inputs.end(), [](const CoefficientEdit *field) { return !field->text().isEmpty(); });
}

void TfrmMain::ApplyTextColor(ColorValue color)
{
    m_textColor = color;
    for (const PageControls &page : m_pages)
        SetLabelColor(page, color);
}

void TfrmMain::SetLabelColor(const PageControls &page, ColorValue color)
{
    for (QLabel *label : page.labels) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ColorFromValue(color));
        label->setPalette(palette);
    }
}

ColorValue TfrmMain::TextColor() const
{
    // All page labels share the colour, also those of pages still to be built.
    return m_textColor;
}

void TfrmMain::SetBackgroundColor(ColorValue color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ColorFromValue(color));
    setPalette(colors);
}

ColorValue TfrmMain::BackgroundColor() const
{
    return ValueFromColor(palette().color(QPalette::Window));
}

QSize TfrmMain::OuterSize() const
{
    m_assumedOuterSize = frameGeometry().size();
    return m_assumedOuterSize;
}

// Before the window first appears its frame is unknown, so the centring on the
// first start counted the client area alone. When the frame turns up, a window
// still at that place is centred again with its real outer size.
void TfrmMain::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const QSize outer = frameGeometry().size();
    if (m_assumedOuterSize.isEmpty() || outer == m_assumedOuterSize)
        return;
    const QSize screen = ScreenSize();
    const auto centre = [&screen](QSize size) {
        return QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    };
    if (pos() == centre(m_assumedOuterSize))
        move(centre(outer));
    m_assumedOuterSize = QSize();
}

QSize TfrmMain::ScreenSize() const
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

QList<QRect> TfrmMain::ScreenAreas() const
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->geometry());
    return areas;
}

int TfrmMain::TitleBarHeight() const
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

// A window's position is that of its outer frame.
int TfrmMain::Top() const
{
    return pos().y();
}

void TfrmMain::SetTop(int top)
{
    move(pos().x(), top);
}

int TfrmMain::Left() const
{
    return pos().x();
}

void TfrmMain::SetLeft(int left)
{
    move(left, pos().y());
}

int TfrmMain::SelectedEquation() const
{
    return m_cmbListOfEquations->currentIndex();
}

// Not the user's choice: the selectors run their handlers on `activated` only.
void TfrmMain::SetSelectedEquation(int index)
{
    m_cmbListOfEquations->setCurrentIndex(index);
}

int TfrmMain::DecimalPlaces() const
{
    return m_cmbDecimalPlaces->currentIndex();
}

void TfrmMain::SetDecimalPlaces(int index)
{
    m_cmbDecimalPlaces->setCurrentIndex(index);
}

// The change handler shared by all input fields of a page: recalculates the page.
void TfrmMain::PageFieldChange(int pageIndex)
{
    const PageControls &page = Page(pageIndex);
    Morvane::FieldTexts texts;
    texts.reserve(std::size_t(page.inputs.size()));
    for (const CoefficientEdit *field : page.inputs)
        texts.push_back(field->text().toStdString());
    const Morvane::SolveOutcome outcome = Morvane::Solve(page.kind, texts, DecimalPattern().toStdString(),
                                                         QLocale().decimalPoint().toStdString());
    ApplyWrites(page, outcome.writes);
    if (outcome.failure)
        ShowErrorReport(QString::fromStdString(*outcome.failure));
}

void TfrmMain::ApplyWrites(const PageControls &page, const std::vector<Morvane::Write> &writes)
{
    for (const Morvane::Write &write : writes) {
        switch (write.op) {
        case Morvane::Write::Op::SetText:
            ShowResultText(m_pageControls.value(QString::fromStdString(write.control)), QString::fromStdString(write.text));
            break;
        case Morvane::Write::Op::ShowResultArea: SetResultAreaVisible(page, true); break;
        case Morvane::Write::Op::HideResultArea: SetResultAreaVisible(page, false); break;
        }
    }
}

void TfrmMain::SetResultAreaVisible(const PageControls &page, bool visible)
{
    for (QWidget *control : page.resultArea)
        control->setVisible(visible);
}

void TfrmMain::cmbDecimalPlacesChange()
{
    PageFieldChange(PageIndex());
}

void TfrmMain::ntbMainNotebookClick()
{
    FocusFirstField();
}

void TfrmMain::btnClearFieldsClick()
{
    const PageControls &page = Page(PageIndex());
    // One field at a time: each emptying recalculates the page.
    for (CoefficientEdit *field : page.inputs)
        field->clear();
    FocusFirstField();
    // An inverse page may still show the singular-matrix message.
    if (page.resultAreaCaption) {
        ShowResultText(page.resultAreaCaption, QString::fromUtf8(Morvane::InverseCaption));
        SetResultAreaVisible(page, true);
    }
}

QStringList TfrmMain::BuildResultBody(Morvane::Kind kind) const
{
    QStringList body;
    for (const std::string &line : ResultBodyLines(kind))
        body.append(QString::fromStdString(line));
    return body;
}

std::vector<std::string> TfrmMain::ResultBodyLines(Morvane::Kind kind) const
{
    return Morvane::BuildResultBodyLines(kind, [this](std::string_view name) {
        return ControlText(QString::fromUtf8(name.data(), qsizetype(name.size()))).toStdString();
    });
}

void TfrmMain::btnSaveToTXTClick()
{
    RunPageCommand([this] { SaveResultToTxt(CurrentKind()); });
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
        if (PageInputsFilled())
            command();
        else
            ShowCenteredMessage(QStringLiteral("Calculate something first!"), TMsgDlgType::mtError, mbOK);
    });
    if (finished)
        FocusFirstField();
}

void TfrmMain::SaveResultToTxt(Morvane::Kind kind)
{
    std::vector<std::string> lines = Morvane::TextFileHeaderLines();
    for (std::string &line : ResultBodyLines(kind))
        lines.push_back(std::move(line));
    FileRequest request;
    request.title = QStringLiteral("Save to a text file");
    request.filter = QStringLiteral("Text File (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    // A new request each time: the dialog opens with an empty name box.
    const QString path = AskForFileName(this, request);
    if (path.isEmpty())
        return;
    WriteWholeFile(path, QByteArray::fromStdString(Morvane::EncodeTextFile(kind, lines)));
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
