/*
 * Builds a menu action holding a width spin box and its label, and forwards each new width to a
 * slot given by the caller through PenWidthChanged.
 */
#include "penwidthaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

PenWidthAction::PenWidthAction(const char *slot, QObject *receiver, int width)
    : QWidgetAction(nullptr)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout;
    auto *label = new QLabel(tr("Line Width"));
    spin = new QSpinBox;
    // The spin box clamps the width it is given to 1 to 8: a width of 12 shows as 8.
    spin->setRange(1, 8);
    // Set before the connections, so that building the action reports nothing.
    spin->setValue(width);
    spin->setFixedWidth(32);
    layout->addWidget(spin);
    layout->addWidget(label);
    widget->setLayout(layout);
    setDefaultWidget(widget);
    connect(spin, SIGNAL(valueChanged(int)), this, SLOT(penWidthSpinChanged(int)));
    // The slot must be a SLOT() string of the receiver taking an int; the connection is checked
    // only at run time.
    connect(this, SIGNAL(PenWidthChanged(int)), receiver, slot);
}

PenWidthAction::~PenWidthAction() = default;

void PenWidthAction::penWidthSpinChanged(int i)
{
    emit PenWidthChanged(i);
}
