/*
 * Builds a menu action holding a combo box of five pen styles, and forwards the combo's index
 * changes to a slot given by the caller through its own PenStyleChanged signal. The icons are
 * looked up as Qt resources.
 */
#include "penstyleaction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QWidget>

PenStyleAction::PenStyleAction(const char *slot, QObject *receiver)
    : QWidgetAction(nullptr)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout;
    combo = new QComboBox;
    combo->addItem(QIcon(QStringLiteral(":/images/solid_style_pen.png")), tr("Solid line"));
    combo->addItem(QIcon(QStringLiteral(":/images/dash_style_pen.png")), tr("Dash line"));
    combo->addItem(QIcon(QStringLiteral(":/images/dot_style_pen.png")), tr("Dot line"));
    combo->addItem(QIcon(QStringLiteral(":/images/dash_dot_style_pen.png")), tr("Dash dot line"));
    combo->addItem(QIcon(QStringLiteral(":/images/dash_dot_dot_style_pen.png")), tr("Dash dot dot line"));
    // The first addItem already made entry 0 current before any connection, so building the action
    // reports nothing.
    combo->setCurrentIndex(0);
    // String-based connection: the slot name is checked only at run time.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(penStyleComboChanged(int)));
    // The slot must be a SLOT() string of the receiver taking an int, which gets 0 to 4 in the
    // order the entries were added.
    connect(this, SIGNAL(PenStyleChanged(int)), receiver, slot);
    layout->addWidget(combo);
    widget->setLayout(layout);
    setDefaultWidget(widget);
}

PenStyleAction::~PenStyleAction() = default;

void PenStyleAction::penStyleComboChanged(int index)
{
    emit PenStyleChanged(index);
}
