/*
 * Keeps one widget per kind in the stack and builds each page's controls on first use through
 * Page(). Building also does the following: it indexes every named control in m_controls, colours
 * the labels, names the controls and connects each input field to SolvePage. SolvePage sends the
 * page's field texts to the solver and applies its writes to controls found by object name. When
 * solving fails, it puts back the designed captions and reports the error. Control() reaches a
 * control of an unbuilt page by taking the kind from the name's prefix, and ResultBodyLines reads
 * back what the controls show.
 */
#include "app/PageStack.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShownText.h"

#include "app/CoefficientEdit.h"
#include "app/PageAccessibility.h"
#include "app/PageBuilder.h"
#include "app/insight/ResultInsight.h"
#include "output/colors/uColors.h"
#include "output/text/ResultBody.h"

#include <QLabel>
#include <QLocale>
#include <algorithm>

// Every page gets its place in the stack now; its controls are built when it
// is first wanted (shown, or a control of it asked for), which keeps every page
// but the first out of the start-up time.
PageStack::PageStack(QWidget *parent, std::function<QString()> decimalPattern)
    : QStackedWidget(parent), m_decimalPattern(std::move(decimalPattern))
{
    // Page indexes run from 0 to the number of kinds, and KindFromPageIndex is dereferenced
    // directly, so each index in that range must map to a kind.
    for (int pageIndex = 0; pageIndex < int(Morvane::Kinds().size()); ++pageIndex) {
        PageControls &controls = m_pages.emplace_back();
        controls.kind = *Morvane::KindFromPageIndex(pageIndex);
        // The widget has no parent until addWidget reparents it into the stack.
        controls.page = new QWidget;
        NamePage(controls.page, controls.kind);
        addWidget(controls.page);
    }
}

const PageControls &PageStack::Page(int pageIndex) const
{
    PageControls &controls = m_pages[std::size_t(pageIndex)];
    // An empty input list marks a page that is not built yet.
    if (!controls.inputs.isEmpty())
        return controls;
    // Built while hidden, so that its controls show with the page.
    Q_ASSERT(!controls.page->isVisible());
    // BuildPage's result replaces the placeholder entry whole, and its fields drive the naming,
    // colouring and connections below.
    controls = BuildPage(controls.kind, controls.page);
    // Only named children enter m_controls, since solver writes and Control() find controls by
    // name; QHash::insert keeps the last child found for a repeated name.
    for (QWidget *control : controls.page->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty())
            m_controls.insert(control->objectName(), control);
    }
    // Applying m_textColor here lets a page built after SetTextColor still take the current
    // colour.
    SetLabelColor(controls, m_textColor);
    NamePageControls(controls);
    // Building a page on first use does not change what the stack shows or holds.
    auto *self = const_cast<PageStack *>(this);
    // Each field solves its own page by index, which need not be the page on display.
    for (CoefficientEdit *field : controls.inputs)
        connect(field, &QLineEdit::textChanged, self, [self, pageIndex] { self->SolvePage(pageIndex); });
    // Connected after the recalculation, so the tooltips follow the new results.
    auto *insight = new ResultInsight(
        controls.page, controls.kind,
        [self] {
            // The pattern and separator are read at each request, so a changed decimal pattern
            // applies without rebuilding the page.
            return InsightFormat{self->m_decimalPattern(), DecimalSeparator()};
        },
        [self, kind = controls.kind] { return self->ResultBody(kind); },
        [self] {
            // The handler is checked when the entry runs, so one set after the page was built is
            // still used.
            if (self->m_showGraph)
                self->m_showGraph();
        });
    // The accessible description of a result control comes from the insight's details for that
    // control's name.
    DescribeResultsWith(controls,
                        [insight](const QString &control) { return insight->Details(control.toStdString()); });
    // The page is looked up by index when the signal fires.
    connect(insight, &ResultInsight::DetailsChanged, self,
            [self, pageIndex] { AnnounceNewDetails(self->m_pages[std::size_t(pageIndex)]); });
    return controls;
}

QWidget *PageStack::Control(const QString &objectName) const
{
    // Fast path: the control's page is already built.
    if (QWidget *control = m_controls.value(objectName))
        return control;
    // A page control's name is a lower-case type mark and its kind's prefix: edtKVJ1, bvlMATDSerif5.
    qsizetype mark = 0;
    // Example: edtKVJ1 skips "edt" and leaves "KVJ1", and the kind whose prefix starts that text
    // has its page built.
    while (mark < objectName.size() && objectName[mark].isLower())
        ++mark;
    const QStringView unmarked = QStringView(objectName).sliced(mark);
    for (const Morvane::KindInfo &info : Morvane::Kinds()) {
        // Kinds are tried in table order and the first matching prefix wins; if the name is not on
        // that page, the lookup after building gives nullptr.
        if (unmarked.startsWith(QLatin1String(info.prefix.data(), qsizetype(info.prefix.size())))) {
            Page(info.pageIndex);
            return m_controls.value(objectName);
        }
    }
    // No kind prefix matches, so the name belongs to no page.
    return nullptr;
}

Morvane::Kind PageStack::CurrentKind() const
{
    // Stack index and page index agree because the constructor added the pages in page-index
    // order.
    return m_pages[std::size_t(currentIndex())].kind;
}

void PageStack::ShowKind(Morvane::Kind kind)
{
    const int pageIndex = Morvane::InfoOf(kind).pageIndex;
    // The page is built before it is shown, which keeps Page()'s rule that a page is built while
    // hidden.
    Page(pageIndex);
    setCurrentIndex(pageIndex);
    // The handler runs after the switch, so it sees the new current kind.
    if (m_pageChanged)
        m_pageChanged();
}

void PageStack::FocusFirstField()
{
    // front() needs the page to have at least one input field.
    CoefficientEdit *field = Page(currentIndex()).inputs.front();
    field->setFocus();
    field->selectAll();
}

bool PageStack::InputsFilled() const
{
    const auto &inputs = Page(currentIndex()).inputs;
    // Only emptiness is checked, not whether the text is a number.
    return std::all_of(inputs.begin(), inputs.end(),
                       [](const CoefficientEdit *field) { return !field->text().isEmpty(); });
}

Morvane::FieldTexts PageStack::InputTexts() const
{
    return InputTexts(currentIndex());
}

Morvane::FieldTexts PageStack::InputTexts(int pageIndex) const
{
    Morvane::FieldTexts texts;
    for (const CoefficientEdit *field : Page(pageIndex).inputs)
        texts.push_back(field->text().toStdString());
    return texts;
}

QString PageStack::DecimalSeparator()
{
    // A default QLocale, so the separator follows the application's default locale at each call.
    return QLocale().decimalPoint();
}

void PageStack::ClearInputs()
{
    const PageControls &page = Page(currentIndex());
    // Each clear() that changes a field's text emits textChanged and so solves the page.
    for (CoefficientEdit *field : page.inputs)
        field->clear();
    // An inverse page may still show the singular-matrix message.
    ShowDesignedResults(page);
    TellResultsInFields(page);
}

void PageStack::Recalculate()
{
    SolvePage(currentIndex());
}

// The change handler shared by all input fields of a page.
void PageStack::SolvePage(int pageIndex)
{
    const PageControls &page = Page(pageIndex);
    // The solver gets the field texts with the current pattern and separator, and returns the
    // writes to make and an optional failure message.
    const Morvane::SolveOutcome outcome = Morvane::Solve(
        page.kind, InputTexts(pageIndex), m_decimalPattern().toStdString(), DecimalSeparator().toStdString());
    ApplyWrites(page, outcome.writes);
    if (outcome.failure) // what was shown, or written before the error, belongs to other entries
        ShowDesignedResults(page);
    TellResultsInFields(page);
    // The reset above happens before the error report is shown.
    if (outcome.failure)
        ShowErrorReport(QString::fromStdString(*outcome.failure));
    // Only solving the page on display notifies the follower.
    if (pageIndex == currentIndex() && m_pageChanged)
        m_pageChanged();
}

void PageStack::ApplyWrites(const PageControls &page, const std::vector<Morvane::Write> &writes)
{
    for (const Morvane::Write &write : writes) {
        switch (write.op) {
        case Morvane::Write::Op::SetText:
            // The target is found by object name among the controls of the built pages.
            ShowResultText(m_controls.value(QString::fromStdString(write.control)), QString::fromStdString(write.text));
            break;
        case Morvane::Write::Op::ShowResultArea:
            SetResultAreaVisible(page, true);
            break;
        case Morvane::Write::Op::HideResultArea:
            SetResultAreaVisible(page, false);
            break;
        }
    }
}

void PageStack::ShowDesignedResults(const PageControls &page)
{
    // DesignedCaptions pairs control names with the captions they show before an answer.
    for (const auto &[name, caption] : Morvane::DesignedCaptions(Morvane::InfoOf(page.kind)))
        ShowResultText(m_controls.value(QString::fromStdString(name)), QString::fromStdString(caption));
    SetResultAreaVisible(page, true);
}

void PageStack::SetResultAreaVisible(const PageControls &page, bool visible)
{
    // With an empty resultArea, nothing changes.
    for (QWidget *control : page.resultArea)
        control->setVisible(visible);
}

std::vector<std::string> PageStack::ResultBodyLines(Morvane::Kind kind) const
{
    // Control() is used rather than m_controls, so reading a kind whose page is not built builds
    // it first.
    return Morvane::BuildResultBodyLines(kind, [this](std::string_view name) {
        return ShownText(Control(QString::fromUtf8(name.data(), qsizetype(name.size())))).toStdString();
    });
}

QStringList PageStack::ResultBody(Morvane::Kind kind) const
{
    QStringList body;
    for (const std::string &line : ResultBodyLines(kind))
        body.append(QString::fromStdString(line));
    return body;
}

void PageStack::SetTextColor(ColorValue color)
{
    m_textColor = color;
    // Unbuilt pages have no labels yet; they take m_textColor when Page() builds them.
    for (const PageControls &page : m_pages)
        SetLabelColor(page, color);
}

void PageStack::SetLabelColor(const PageControls &page, ColorValue color)
{
    for (QLabel *label : page.labels) {
        QPalette palette = label->palette();
        // Only WindowText changes; the rest of the label's palette stays.
        palette.setColor(QPalette::WindowText, ColorFromValue(color));
        label->setPalette(palette);
    }
}
