// The commands of the main window's menus and of the text panes' context menu.
#include "tform1.h"

#include "about/taboutbox.h"
#include "bookmarks/tform5.h"
#include "common/itemlist.h"
#include "common/textpane.h"
#include "help/helpwindow.h"
#include "looks/looks.h"
#include "savename.h"
#include "textlib/rtfwriter.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSaveFile>
#include <QScrollArea>

namespace zv::ui {

TextPane *TForm1::currentReadingPane() const {
    TextPane *pane = ZodiakRichEdit;
    for (TextPane *candidate : {ChinaRichEdit, VuduRichEdit, KeltRichEdit, DruidRichEdit, ZendAvestRichEdit,
                                SlavRichEdit, MajaRichEdit, NameRichEdit, GodanRichEdit}) {
        if (!candidate->isHidden())
            pane = candidate;
    }
    return pane;
}

TextPane *TForm1::targetPane() const {
    if (!TeThemePanel4->isHidden()) {
        TextPane *pane = nullptr;
        if (!RichEdit2->isHidden())
            pane = RichEdit2;
        if (!RichEdit3->isHidden())
            pane = RichEdit3;
        return pane;
    }
    if (!TeThemePanel2->isHidden())
        return currentReadingPane();
    return nullptr;
}

void TForm1::savePaneAs(TextPane *pane, const QString &chosenName) const {
    const QString path = chosenName + QStringLiteral(".rtf");
    QSaveFile file(path);
    const QByteArray bytes = writeRtf(*pane->document());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Не удалось записать файл %1: %2").arg(path, file.errorString()).toStdString());
}

void TForm1::printPane(TextPane *pane, QPrinter &printer) const {
    printer.setDocName(printJobName(pane->toPlainText()));
    pane->document()->print(&printer);
}

void TForm1::CustomItem4Click() {
    TextPane *pane = targetPane();
    if (!pane)
        return;
    QFileDialog SaveDialog1(this, QStringLiteral("Сохранить"), QString(),
                            QStringLiteral("MicroSoftWord(.rtf) (*.rtf)"));
    SaveDialog1.setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1.selectFile(proposedSaveName(pane->firstLine()));
    if (SaveDialog1.exec() != QDialog::Accepted || SaveDialog1.selectedFiles().isEmpty())
        return;
    if (pane->document()->isEmpty())
        return;
    savePaneAs(pane, SaveDialog1.selectedFiles().first());
}

void TForm1::CustomItem5Click() {
    TextPane *pane = targetPane();
    if (!pane)
        return;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    QPrintDialog PrintDialog1(m_printer.get(), this);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    if (PrintDialog1.exec() != QDialog::Accepted || pane->document()->isEmpty())
        return;
    printPane(pane, *m_printer);
}

void TForm1::CustomItem6Click() {
    QMessageBox question(QMessageBox::Question, QStringLiteral("Выход из программы"),
                         QStringLiteral("Вы действительно хотите выйти?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("ExitQuestion"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        close();
}

void TForm1::CustomItem7Click() { CustomItem12->setEnabled(!TeThemePanel2->isHidden()); }

void TForm1::CustomItem11Click() {
    if (!FontDialog1) {
        FontDialog1 = new QFontDialog(this);
        FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    }
    FontDialog1->setCurrentFont(m_textFont.font);
    if (FontDialog1->exec() != QDialog::Accepted)
        return;
    RedisplayPending = 1;
    TextFont chosen = m_textFont;
    chosen.font = FontDialog1->selectedFont();
    applyTextFont(chosen);
    if (!TeThemePanel4->isHidden()) {
        if (!TeThemePanel5->isHidden()) {
            if (!TeThemeListBox1->isHidden())
                Button3->click();
            if (!TeThemeListBox2->isHidden())
                Button4->click();
        }
        if (!TeThemeScrollBox1->isHidden())
            Button5->click();
    }
    RedisplayPending = 0;
}

void TForm1::CustomItem12Click() {
    if (m_bookmarks)
        m_bookmarks->exec();
}

void TForm1::CustomItem13Click() {
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->openContents(m_helpFile);
}

void TForm1::CustomItem14Click() {
    if (m_aboutBox)
        m_aboutBox->exec();
}

void TForm1::CustomItem23Click() { applyLookPosition(kWindowsXpLook); }

void TForm1::CustomItem24Click() { applyLookPosition(kOfficeXpLook); }

void TForm1::applyLookPosition(int position) {
    TeSwitcherComboBox1->setCurrentIndex(position);
    if (position == kWindowsXpLook || position == kOfficeXpLook) {
        CustomItem23->setChecked(position == kWindowsXpLook);
        CustomItem24->setChecked(position == kOfficeXpLook);
    }
}

void TForm1::applyTextFont(const TextFont &font) {
    m_textFont = font;
    for (TextPane *pane : textPanesInFontOrder()) {
        pane->setFont(font.font);
        QPalette palette = pane->palette();
        palette.setColor(QPalette::Text, font.color);
        pane->setPalette(palette);
    }
}

} // namespace zv::ui
