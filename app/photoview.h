#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include <QListView>

// The photo and video gallery.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent);
    ~PhotoView() override;
};

#endif // PHOTOVIEW_H
