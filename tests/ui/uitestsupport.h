#pragma once

#include "common/errorbox.h"
#include "textlib/dataroot.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Shared helpers of the window tests: the built data tree, captured error boxes, modal boxes answered.
namespace uitest {

inline void useBuiltDataTree() { zv::setDataRoot(QStringLiteral(ZV_BIN_DIR)); }

// Collects what would have been shown in error boxes, so no modal box blocks a test.
struct ErrorCapture {
    QStringList messages;
    ErrorCapture() {
        zv::ui::setErrorBoxHandler([this](const QString &message) { messages << message; });
    }
    ~ErrorCapture() { zv::ui::setErrorBoxHandler({}); }
};

// Answers the next modal message box with `button` once it is open; returns its text through `seen`.
inline void answerNextMessageBox(QMessageBox::StandardButton button, QString *seen = nullptr) {
    QTimer::singleShot(0, [button, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextMessageBox(button, seen);
            return;
        }
        if (seen)
            *seen = box->text() + QLatin1Char('|') + box->windowTitle() + QLatin1Char('|') +
                    QString::number(int(box->standardButton(box->defaultButton())));
        box->button(button)->click();
    });
}

} // namespace uitest

// Runs a test object under the program's own application class, which shows escaping errors.
#define ZV_UI_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[]) {                                                                               \
        zv::ui::Application app(argc, argv);                                                                         \
        TestObject test;                                                                                             \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }
