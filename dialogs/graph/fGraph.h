#pragma once
// The Graph window: the graph of the page, following it as the user types.
// Not modal and resizable, never beyond the screen; it keeps its size between
// runs. The wheel zooms about the pointer, dragging pans, a double click or
// Home goes back to the range that shows every answer, and the pointer's
// (x, P(x)) shows in a corner; + and - zoom about the centre, the arrow keys
// pan and Escape closes. Its context menu copies the picture or saves it as
// PNG, PDF or (where the build has Qt SVG) SVG.

#include "dialogs/graph/GraphSizeStore.h"
#include "output/graph/GraphPainter.h"

#include <QWidget>
#include <optional>

class TfrmGraph : public QWidget {
    Q_OBJECT

public:
    explicit TfrmGraph(QWidget *parent = nullptr, GraphSizeStore sizeStore = GraphSizeStore());

    /// Shows the graph of the page with these entries in these colours; called
    /// on every change of the page. The view goes back to the home range when
    /// the problem's home range changes.
    void Follow(Morvane::Kind kind, const Morvane::FieldTexts &fields, std::string_view pattern,
                std::string_view separator, const GraphColours &colours);

    const Morvane::PlotDescription &Description() const { return m_plot; }
    const Morvane::PlotRange &View() const { return m_view; }
    /// Where the plot lies in the window now.
    GraphGeometry Geometry() const;
    /// What the corner shows of the pointer's place; empty when the pointer is away.
    QString PointerText() const;

    void ResetView();
    void CopyAsImage();
    void SaveAsPng();
    void SaveAsPdf();
    void SaveAsSvg(); // only where CanRenderGraphSvg()

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The same over a geometry already made, so that a paint builds it once.
    QString PointerText(const GraphGeometry &geometry) const;
    void KeepWithinScreen();
    void AddAction(const QString &text, const QKeySequence &shortcut, void (TfrmGraph::*slot)());
    void Save(const QString &title, const QString &filter, const QString &suffix,
              QByteArray (*render)(const Morvane::PlotDescription &, const Morvane::PlotRange &, const GraphColours &,
                                   QSize));

    GraphSizeStore m_sizeStore;
    Morvane::PlotDescription m_plot;
    Morvane::PlotRange m_view;
    GraphColours m_colours;
    std::optional<QPointF> m_pointer;   // in window pixels
    std::optional<QPointF> m_dragStart; // where the left button went down
    Morvane::PlotRange m_dragStartView;
};
