#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

// The application's main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
};

#endif // MAINWINDOW_H
