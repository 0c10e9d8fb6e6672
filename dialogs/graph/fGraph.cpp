/*
 * A top-level window that paints the plot that Follow hands it, within a view range the user can
 * zoom and pan by keys, wheel and left-button drag. Follow swaps in a new plot description and
 * resets the view only when the plot's home range changes. Painting returns the geometry that maps
 * the pointer to plot coordinates for the readout box. Context-menu actions render the same plot,
 * view and colours at the window's size to the clipboard or to a file. The size is read from the
 * size store at construction and written back on each hide.
 */
#include "dialogs/graph/fGraph.h"
#include "dialogs/shared/AnnouncedDescription.h"
#include "dialogs/shared/MessageBoxes.h"

#include "common/WholeFileWriter.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/graph/GraphExport.h"
#include "solvers/plot/PlotReadout.h"
#include "solvers/plot/PlotView.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

using namespace Morvane;

namespace {

constexpr QSize FirstSize(640, 480);
// One wheel notch, or one press of + or -, zooms in or out by this factor.
constexpr double NotchZoom = 0.85;
// One press of an arrow key moves the view by this part of its width or height.
constexpr double ArrowPan = 0.1;

} // namespace

TfrmGraph::TfrmGraph(QWidget *parent, GraphSizeStore sizeStore)
    : QWidget(parent, Qt::Window), m_sizeStore(std::move(sizeStore)), m_colours(GraphColours::OfPage(clMaroon, clWhite))
{
    setWindowTitle(QStringLiteral("Graph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 180);
    // The maximum size is set before the kept size is applied, so resize is clamped to the
    // screen's free area.
    KeepWithinScreen();
    resize(m_sizeStore.Load().value_or(FirstSize));
    // Every action added to the window appears in its right-click menu, and their shortcuts work
    // while the window has focus.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    AddAction(QStringLiteral("Copy as Image"), QKeySequence::Copy, &TfrmGraph::CopyAsImage);
    AddAction(QStringLiteral("Save as PNG..."), QKeySequence::Save, &TfrmGraph::SaveAsPng);
    AddAction(QStringLiteral("Save as PDF..."), QKeySequence(), &TfrmGraph::SaveAsPdf);
    if (CanRenderGraphSvg()) {
        AddAction(QStringLiteral("Save as SVG..."), QKeySequence(), &TfrmGraph::SaveAsSvg);
    } else {
        // Shown all the same, so that the user learns why there is none.
        QAction *svg = new QAction(QStringLiteral("Save as SVG (not available in this build)"), this);
        svg->setEnabled(false);
        addAction(svg);
    }
    AddAction(QStringLiteral("Reset View"), QKeySequence(Qt::Key_Home), &TfrmGraph::ResetView);
    m_plot.hint = "No graph yet.";
    setAccessibleDescription(QString::fromStdString(m_plot.hint));
}

void TfrmGraph::AddAction(const QString &text, const QKeySequence &shortcut, void (TfrmGraph::*slot)())
{
    QAction *action = new QAction(text, this);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
}

void TfrmGraph::Follow(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                       const GraphColours &colours)
{
    PlotDescription plot = DescribePlot(kind, fields, pattern, separator);
    // A new plot with the same home keeps the user's zoom and pan across edits of the fields.
    if (!(plot.home == m_plot.home))
        m_view = plot.home;
    m_plot = std::move(plot);
    m_colours = colours;
    // What a screen reader tells of the graph: its name is the window's title.
    SetAnnouncedDescription(this, QString::fromStdString(m_plot.inWords));
    update();
}

GraphGeometry TfrmGraph::Geometry() const
{
    return GraphGeometry(rect(), m_plot, m_view, font(), this);
}

QString TfrmGraph::PointerText() const
{
    return PointerText(Geometry());
}

QString TfrmGraph::PointerText(const GraphGeometry &geometry) const
{
    // An empty text makes paintEvent draw no readout box.
    if (!m_pointer || m_plot.status != PlotStatus::Drawn)
        return {};
    if (!geometry.frame().contains(*m_pointer))
        return {};
    return QString::fromStdString(PointerReadout(m_plot, geometry.toPlot(*m_pointer)));
}

void TfrmGraph::ResetView()
{
    m_view = m_plot.home;
    update();
}

void TfrmGraph::CopyAsImage()
{
    QGuiApplication::clipboard()->setImage(RenderGraphImage(m_plot, m_view, m_colours, size()));
}

void TfrmGraph::SaveAsPng()
{
    Save(QStringLiteral("Save Graph as PNG"), QStringLiteral("PNG Image (*.png)"), QStringLiteral("png"),
         RenderGraphPng);
}

void TfrmGraph::SaveAsPdf()
{
    Save(QStringLiteral("Save Graph as PDF"), QStringLiteral("PDF Document (*.pdf)"), QStringLiteral("pdf"),
         RenderGraphPdf);
}

void TfrmGraph::SaveAsSvg()
{
    Save(QStringLiteral("Save Graph as SVG"), QStringLiteral("SVG Drawing (*.svg)"), QStringLiteral("svg"),
         RenderGraphSvg);
}

void TfrmGraph::Save(const QString &title, const QString &filter, const QString &suffix,
                     QByteArray (*render)(const PlotDescription &, const PlotRange &, const GraphColours &, QSize))
{
    // An empty path from the file dialog writes nothing.
    RunReportingErrors([&] {
        FileRequest request;
        request.title = title;
        request.filter = filter;
        request.defaultSuffix = suffix;
        const QString path = AskForFileName(this, request);
        if (!path.isEmpty())
            WriteWholeFile(path, render(m_plot, m_view, m_colours, size()));
    });
}

void TfrmGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The readout uses the geometry the picture was drawn with, so the pointer maps through the
    // same frame.
    const GraphGeometry geometry = PaintGraph(painter, rect(), m_plot, m_view, m_colours);
    const QString text = PointerText(geometry);
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font(), this);
    // The text is padded by 10 pixels across and 4 down, and the box sits 4 pixels inside the
    // frame's top-right corner.
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
    box.moveTopRight(geometry.frame().topRight() + QPointF(-4, 4));
    PaintLabelBox(painter, box, text, m_colours, 220);
}

// + (also = and the keypad's, unshifted) and - zoom about the centre of the
// view, the arrows show more in their direction; modifiers do not matter.
void TfrmGraph::keyPressEvent(QKeyEvent *event)
{
    const double centreX = (m_view.xMin + m_view.xMax) / 2;
    const double centreY = (m_view.yMin + m_view.yMax) / 2;
    // For a view with x from -10 to 10, across is 0.1 × 20 = 2, so Left pans by -2; + zooms by
    // 0.85 and - by 1/0.85, so one of each gives a net factor of 1.
    const double across = ArrowPan * m_view.width();
    const double up = ArrowPan * m_view.height();
    PlotRange moved;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        moved = ZoomAbout(m_view, centreX, centreY, NotchZoom);
        break;
    case Qt::Key_Minus:
        moved = ZoomAbout(m_view, centreX, centreY, 1 / NotchZoom);
        break;
    case Qt::Key_Left:
        moved = Pan(m_view, -across, 0);
        break;
    case Qt::Key_Right:
        moved = Pan(m_view, across, 0);
        break;
    case Qt::Key_Up:
        moved = Pan(m_view, 0, up);
        break;
    case Qt::Key_Down:
        moved = Pan(m_view, 0, -up);
        break;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The move is worked out for every plot but kept only for a drawn one; Escape closes the
    // window whatever the status.
    if (m_plot.status == PlotStatus::Drawn) {
        m_view = moved;
        update();
    }
}

void TfrmGraph::wheelEvent(QWheelEvent *event)
{
    // A wheel notch is 120 units of angleDelta. A delta of 240 gives 2 notches and a factor of
    // 0.85² ≈ 0.72 (zoom in), a negative delta gives a factor above 1, and high-resolution wheels
    // give fractional powers.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || m_plot.status != PlotStatus::Drawn)
        return;
    const PlotPoint about = Geometry().toPlot(event->position());
    m_view = ZoomAbout(m_view, about.x, about.y, std::pow(NotchZoom, notches));
    update();
}

void TfrmGraph::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The start point and view are kept so that each move pans from the starting view by the total
    // distance, and no error builds up over many small moves.
    m_dragStart = event->position();
    m_dragStartView = m_view;
}

void TfrmGraph::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position();
    if (m_dragStart && (event->buttons() & Qt::LeftButton)) {
        const QRectF frame = Geometry().frame();
        const QPointF moved = event->position() - *m_dragStart;
        // Pixels become plot units through the frame-to-view ratio. With a frame 400 pixels wide
        // and a view 20 wide, a drag of 40 pixels right pans by -2. x is negated so the plot
        // follows the pointer, while y is not, because screen y grows downward.
        m_view = Pan(m_dragStartView, -moved.x() / frame.width() * m_dragStartView.width(),
                     moved.y() / frame.height() * m_dragStartView.height());
    }
    // Repainted on every move, even without a drag, so the readout follows the pointer.
    update();
}

void TfrmGraph::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart.reset();
}

void TfrmGraph::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ResetView();
}

void TfrmGraph::leaveEvent(QEvent *)
{
    // Without a pointer, PointerText is empty and the readout box goes away.
    m_pointer.reset();
    update();
}

// Never larger than the screen's free area, whatever size was kept (from a
// larger screen, or typed into the file) or asked for: the window's picture
// is as large as the window.
void TfrmGraph::KeepWithinScreen()
{
    // Never below the minimum size, so a screen smaller than 240 by 180 still gives consistent
    // limits.
    const QSize largest = screen()->availableGeometry().size().expandedTo(minimumSize());
    if (largest != maximumSize())
        setMaximumSize(largest);
}

void TfrmGraph::showEvent(QShowEvent *)
{
    KeepWithinScreen();
    // The window handle exists once shown. UniqueConnection keeps repeated shows from connecting
    // the slot more than once.
    connect(windowHandle(), &QWindow::screenChanged, this, &TfrmGraph::KeepWithinScreen, Qt::UniqueConnection);
}

void TfrmGraph::hideEvent(QHideEvent *)
{
    // Saved on every hide, closing included, so the next window opens at this size.
    m_sizeStore.Save(size());
}
