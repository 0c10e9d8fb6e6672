#include "app/PageBuilder.h"

#include "app/CoefficientEdit.h"
#include "app/ElidingLabel.h"
#include "app/WindowFonts.h"
#include "dialogs/shared/AccessibleTree.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace {
constexpr int FieldHeight = 22;
constexpr int EquationFieldWidth = 50;
constexpr int MatrixFieldWidth = 75;
constexpr int FormulaGap = 4;      // between a field and the caption beside it
constexpr int RowPitch = 34;       // from one equation or result line to the next
constexpr int ResultGap = 14;      // extra space between the equations and the results
constexpr int CellGap = 6;         // between the fields of a matrix
constexpr int CaptionGap = 12;     // between a matrix caption and its bracket
constexpr int BracketInset = 8;    // between a bracket line and the fields
constexpr int BracketOverhang = 4; // how far a bracket reaches past the fields
constexpr int GridGap = 8;         // between the two matrices of an inverse page
constexpr int SerifLength = 6;
constexpr int LineThickness = 2;
constexpr int Margin = 8;
constexpr int FormulaPixels = 16;
constexpr int SubscriptPixels = 13;
constexpr QColor Silver(192, 192, 192);

class Builder {
public:
    Builder(Morvane::Kind kind, QWidget *page)
        : m_info(Morvane::InfoOf(kind)), m_page(page), m_prefix(Text(m_info.prefix)),
          m_resultCaption(Text(Morvane::DesignedResultCaption(m_info))), m_formula(TahomaFont(FormulaPixels)),
          m_subscript(TahomaFont(SubscriptPixels))
    {
        for (std::string_view caption : m_info.captions)
            m_captions.append(Text(caption));
        m_controls.kind = kind;
        m_controls.page = page;
    }

    PageControls build()
    {
        switch (m_info.family) {
        case Morvane::Family::Equation:
            buildEquations();
            break;
        case Morvane::Family::Determinant:
            buildDeterminant();
            break;
        case Morvane::Family::Matrix:
            buildInverse();
            break;
        }
        return m_controls;
    }

private:
    static QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

    int textWidth(const QFont &font, const QString &text) const
    {
        return QFontMetrics(font).horizontalAdvance(text) + 1;
    }

    // Fields with their captions after them; the row's width.
    int formulaRowWidth(int fieldsPerRow) const
    {
        int width = fieldsPerRow * EquationFieldWidth + (fieldsPerRow - 1) * FormulaGap;
        for (const QString &caption : m_captions)
            width += FormulaGap + textWidth(m_formula, caption);
        return width;
    }

    void buildEquations()
    {
        const int fieldsPerRow = m_info.fieldCount / m_info.equationRows;
        const int lines = m_info.equationRows + int(m_info.resultLines.size());
        // Lines closer together when a system has too many of them for the page.
        const int pitch = std::min(RowPitch, (PageHeight - 2 * Margin - FieldHeight - ResultGap) / (lines - 1));
        const int blockHeight = (lines - 1) * pitch + FieldHeight + ResultGap;
        const int left = (PageWidth - formulaRowWidth(fieldsPerRow)) / 2;
        int top = (PageHeight - blockHeight) / 2;

        for (int row = 0; row < m_info.equationRows; ++row, top += pitch) {
            int x = left;
            for (int column = 0; column < fieldsPerRow; ++column) {
                addInput(QRect(x, top, EquationFieldWidth, FieldHeight));
                x += EquationFieldWidth + FormulaGap;
                if (column < m_captions.size())
                    x += addLabel(m_captions[column], m_formula, textBox(m_formula, m_captions[column], x, top))
                             ->width() +
                         FormulaGap;
            }
        }

        // Result lines: "X", a lowered subscript, then the result label, all
        // result labels starting at one x.
        int nameWidth = 0;
        for (const Morvane::ResultLine &line : m_info.resultLines)
            nameWidth = std::max(nameWidth, textWidth(m_formula, Text(line.unknown)) +
                                                textWidth(m_subscript, Text(line.subscript)));
        const int resultX = left + nameWidth + 2;
        const int subscriptDrop = QFontMetrics(m_formula).ascent() - QFontMetrics(m_subscript).ascent() + 4;
        top += ResultGap;
        for (const Morvane::ResultLine &line : m_info.resultLines) {
            const QString name = Text(line.unknown);
            const QString subscript = Text(line.subscript);
            const QLabel *unknown = addLabel(name, m_formula, textBox(m_formula, name, left, top));
            if (!subscript.isEmpty())
                addLabel(subscript, m_subscript,
                         QRect(unknown->geometry().right() + 1, unknown->y() + subscriptDrop,
                               textWidth(m_subscript, subscript), QFontMetrics(m_subscript).height()));
            QRect box = textBox(m_formula, m_resultCaption, resultX, top);
            box.setRight(PageWidth - Margin);
            addLabel(m_resultCaption, m_formula, box);
            top += pitch;
        }
    }

    void buildDeterminant()
    {
        const QRect grid = gridRect(EquationFieldWidth);
        const int resultHeight = ResultGap + QFontMetrics(m_formula).height();
        const int left = (PageWidth - matrixRowWidth(grid.width())) / 2;
        const int top = (PageHeight - (grid.height() + 2 * BracketOverhang + resultHeight)) / 2 + BracketOverhang;
        const QRect placed =
            grid.translated(left + captionColumnWidth() + CaptionGap + LineThickness + BracketInset, top);

        addLabel(m_captions.front(), m_formula, textBox(m_formula, m_captions.front(), left, centredTop(placed)));
        addGrid(placed, EquationFieldWidth, false);
        addBrackets(placed, QString(), 0);
        QRect result = textBox(m_formula, m_resultCaption, left, placed.bottom() + BracketOverhang + ResultGap);
        result.setRight(PageWidth - Margin);
        addLabel(m_resultCaption, m_formula, result);
    }

    void buildInverse()
    {
        const QRect grid = gridRect(MatrixFieldWidth);
        const int pitch = grid.height() + 2 * BracketOverhang + GridGap;
        const int left = (PageWidth - matrixRowWidth(grid.width())) / 2;
        const int top = (PageHeight - (2 * pitch - GridGap)) / 2 + BracketOverhang;
        const QRect matrix =
            grid.translated(left + captionColumnWidth() + CaptionGap + LineThickness + BracketInset, top);
        const QRect inverse = matrix.translated(0, pitch);

        addLabel(m_captions.front(), m_formula, textBox(m_formula, m_captions.front(), left, centredTop(matrix)));
        addGrid(matrix, MatrixFieldWidth, false);
        addBrackets(matrix, QStringLiteral("1"), 1);

        // The result caption's box spans the result grid, so that the two-line
        // singular message fits when the grid is hidden. The fields lie above it.
        QLabel *caption = addLabel(m_resultCaption, m_formula,
                                   QRect(left, inverse.top(), PageWidth - Margin - left, inverse.height()));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_controls.resultAreaCaption = caption;
        addGrid(inverse, MatrixFieldWidth, true);
        m_controls.resultArea += addBrackets(inverse, QStringLiteral("2"), 5);
    }

    QRect gridRect(int fieldWidth) const
    {
        const int n = m_info.order;
        return QRect(0, 0, n * fieldWidth + (n - 1) * CellGap, n * FieldHeight + (n - 1) * CellGap);
    }

    int captionColumnWidth() const
    {
        int width = textWidth(m_formula, m_captions.front());
        if (m_info.family == Morvane::Family::Matrix)
            width = std::max(width, textWidth(m_formula, m_resultCaption));
        return width;
    }

    int matrixRowWidth(int gridWidth) const
    {
        return captionColumnWidth() + CaptionGap + 2 * (LineThickness + BracketInset) + gridWidth;
    }

    // The top of a one-line text box centred on `area`'s middle.
    int centredTop(const QRect &area) const { return area.top() + (area.height() - FieldHeight) / 2; }

    // A one-line box for `text` at x, centred on a field whose top is `fieldTop`.
    QRect textBox(const QFont &font, const QString &text, int x, int fieldTop) const
    {
        const int height = QFontMetrics(font).height();
        return QRect(x, fieldTop + (FieldHeight - height) / 2, textWidth(font, text), height);
    }

    QLabel *addLabel(const QString &caption, const QFont &font, const QRect &box)
    {
        auto *label = new ElidingLabel(caption, m_page);
        label->setObjectName(QString::fromStdString(Morvane::LabelName(m_info, int(m_controls.labels.size()) + 1)));
        // A result caption may quote a field's text, which a paste can fill with anything.
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->setGeometry(box);
        // Clicks on a label go through to the page container.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_controls.labels.append(label);
        return label;
    }

    QString nextFieldName() { return QString::fromStdString(Morvane::FieldName(m_info, ++m_fieldNumber)); }

    void addInput(const QRect &box)
    {
        auto *field = new CoefficientEdit(m_page);
        field->setObjectName(nextFieldName());
        field->setGeometry(box);
        m_controls.inputs.append(field);
    }

    void addResultField(const QRect &box)
    {
        auto *field = new QLineEdit(m_page);
        field->setObjectName(nextFieldName());
        field->setGeometry(box);
        field->setReadOnly(true);
        // Selectable with the mouse and copied through its context menu, but
        // never given the focus, by a click no more than by Tab or Enter.
        field->setFocusPolicy(Qt::NoFocus);
        // Black on silver under any desktop theme, whose text colour may be light.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Silver);
        palette.setColor(QPalette::Text, Qt::black);
        field->setPalette(palette);
        m_controls.resultFields.append(field);
        m_controls.resultArea.append(field);
    }

    void addGrid(const QRect &grid, int fieldWidth, bool results)
    {
        for (int row = 0; row < m_info.order; ++row) {
            for (int column = 0; column < m_info.order; ++column) {
                const QRect box(grid.left() + column * (fieldWidth + CellGap),
                                grid.top() + row * (FieldHeight + CellGap), fieldWidth, FieldHeight);
                results ? addResultField(box) : addInput(box);
            }
        }
    }

    // Two vertical bars around `grid`, named bvl<prefix>LeftBracket<suffix> and
    // ...RightBracket<suffix>; with firstSerif > 0 also short serifs at their ends
    // (top left, bottom left, top right, bottom right).
    QList<QWidget *> addBrackets(const QRect &grid, const QString &suffix, int firstSerif)
    {
        const int leftX = grid.left() - BracketInset - LineThickness;
        const int rightX = grid.right() + 1 + BracketInset;
        const int top = grid.top() - BracketOverhang;
        const int height = grid.height() + 2 * BracketOverhang;
        const QString name = QStringLiteral("bvl") + m_prefix;
        QList<QWidget *> lines = {
            addLine(name + "LeftBracket" + suffix, QRect(leftX, top, LineThickness, height), QFrame::VLine),
            addLine(name + "RightBracket" + suffix, QRect(rightX, top, LineThickness, height), QFrame::VLine),
        };
        if (firstSerif == 0)
            return lines;
        const int bottom = top + height - LineThickness;
        const int rightSerifX = rightX + LineThickness - SerifLength;
        const QPoint serifs[] = {{leftX, top}, {leftX, bottom}, {rightSerifX, top}, {rightSerifX, bottom}};
        int number = firstSerif;
        for (const QPoint &at : serifs)
            lines.append(addLine(name + "Serif" + QString::number(number++),
                                 QRect(at, QSize(SerifLength, LineThickness)), QFrame::HLine));
        return lines;
    }

    QFrame *addLine(const QString &name, const QRect &box, QFrame::Shape shape)
    {
        auto *line = new QFrame(m_page);
        line->setObjectName(name);
        line->setFrameShape(shape);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(box);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        MarkDecorative(line);
        return line;
    }

    const Morvane::KindInfo &m_info;
    QWidget *m_page;
    QString m_prefix;
    QStringList m_captions;
    QString m_resultCaption;
    QFont m_formula;
    QFont m_subscript;
    PageControls m_controls;
    int m_fieldNumber = 0;
};
} // namespace

PageControls BuildPage(Morvane::Kind kind, QWidget *page)
{
    return Builder(kind, page).build();
}
