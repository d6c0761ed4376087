#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace zv::ui {

// The small window "Загрузка шрифта" shown while a reading is rebuilt in a new font: a label naming the
// part being rebuilt and a bar moving with its lines. It has no buttons and cannot be closed by the user.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    void showLabel(const QString &label);
    void setProgress(int position, int maximum);
    void stepProgress();
    // Closes the window when the work is done; the user cannot close it.
    void finish();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void repaintNow();

    QLabel *m_label;
    QProgressBar *m_bar;
    bool m_closing = false;
};

} // namespace zv::ui
