#include "photoview.h"

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
{
}

PhotoView::~PhotoView() = default;
