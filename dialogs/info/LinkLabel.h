#pragma once
// A label that looks and acts like a web link: blue, underlined, hand cursor,
// a hint, and a left click hands its target to the desktop shell.

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &text, const QString &hint, const QString &target, QWidget *parent);

    QString target() const { return m_target; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_target;
};
