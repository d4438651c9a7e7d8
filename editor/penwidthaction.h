#ifndef PENWIDTHACTION_H
#define PENWIDTHACTION_H

#include <QWidgetAction>

class QSpinBox;

// The line-width box (1 to 8) embedded in a "Line Properties" menu.  It reports the chosen
// width to the slot it was given.
class PenWidthAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenWidthAction(const char *slot, QObject *receiver, int width);
    ~PenWidthAction() override;

    QSpinBox *spinBox() const { return spin; }

signals:
    void PenWidthChanged(int index);

private slots:
    void penWidthSpinChanged(int i);

private:
    QSpinBox *spin;
};

#endif // PENWIDTHACTION_H
