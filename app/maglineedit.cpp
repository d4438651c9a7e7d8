/*
 * Passes on mouse presses as focussed(true) and loss of focus as focussed(false); gaining focus by
 * keyboard reports nothing.
 */
#include "maglineedit.h"

MagLineEdit::MagLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MagLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit focussed(true);
}

void MagLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
}

void MagLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focussed(false);
}
