#ifndef PENSTYLEACTION_H
#define PENSTYLEACTION_H

#include <QWidgetAction>

class QComboBox;

// The line-style box embedded in a "Line Properties" menu.  It reports the chosen entry's index
// (solid, dash, dot, dash-dot, dash-dot-dot) to the slot it was given.
class PenStyleAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenStyleAction(const char *slot, QObject *receiver);
    ~PenStyleAction() override;

    QComboBox *comboBox() const { return combo; }

signals:
    void PenStyleChanged(int index);

private slots:
    void penStyleComboChanged(int index);

private:
    QComboBox *combo;
};

#endif // PENSTYLEACTION_H
