#ifndef MAGLINEEDIT_H
#define MAGLINEEDIT_H

#include <QLineEdit>

// The tool bar's magnification field: reports every mouse press and every loss of focus.
class MagLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MagLineEdit(QWidget *parent);

signals:
    void focussed(bool hasFocus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

#endif // MAGLINEEDIT_H
