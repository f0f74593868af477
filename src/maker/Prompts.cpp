// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Prompts.h"

#include "words/PictureCheck.h"

#include <QFileDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace {

QString pictureFilter()
{
    // Every format the maker takes (WebP and TIFF through Qt's image plugins), in either case.
    QStringList patterns;
    for (const QByteArray& ending : readablePictureEndings()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(ending));
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(ending).toUpper());
    }
    return QStringLiteral("Images (%1);;Tous les fichiers (*)").arg(patterns.join(u' '));
}

} // namespace

Prompts desktopPrompts()
{
    Prompts prompts;
    prompts.listToOpen = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir une liste"), folder,
                                            QStringLiteral("Listes de mots (*.txt *.TXT)"));
    };
    prompts.listToSaveAs = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer la liste"), suggested,
                                            QStringLiteral("Listes de mots (*.txt)"));
    };
    prompts.pictureToUse = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Choisir une image"), folder, pictureFilter());
    };
    prompts.vocabularyToImport = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Importer un fichier de vocabulaire"), folder,
                                            QStringLiteral("Vocabulaire KDE (*.kvtml)"));
    };
    prompts.unsavedChanges = [](QWidget* parent) {
        QMessageBox box(QMessageBox::Question, MakerTitle, QStringLiteral("La liste a changé. L'enregistrer ?"),
                        QMessageBox::NoButton, parent);
        // Each answer has its letter (Alt+E, Alt+N), for the keyboard.
        QPushButton* save = box.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QStringLiteral("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
        box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.exec();
        if (box.clickedButton() == save)
            return UnsavedChanges::Save;
        return box.clickedButton() == discard ? UnsavedChanges::Discard : UnsavedChanges::Cancel;
    };
    prompts.tell = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, MakerTitle, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    prompts.openReadOnly = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Warning, MakerTitle, text, QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        QPushButton* readOnly = box.addButton(QStringLiteral("Ouvrir en lecture seule"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Ne pas l'ouvrir"), QMessageBox::RejectRole);
        box.setDefaultButton(cancel);
        box.exec();
        return box.clickedButton() == readOnly;
    };
    prompts.recoverCopy = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Question, MakerTitle, text, QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        QPushButton* recover = box.addButton(QStringLiteral("Récupérer"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QStringLiteral("Supprimer la copie"), QMessageBox::DestructiveRole);
        box.addButton(QStringLiteral("Plus tard"), QMessageBox::RejectRole);
        box.setDefaultButton(recover);
        box.exec();
        if (box.clickedButton() == recover)
            return LeftBehindCopy::Recover;
        return box.clickedButton() == discard ? LeftBehindCopy::Discard : LeftBehindCopy::Later;
    };
    prompts.microphone = [] { return QMediaDevices::defaultAudioInput(); };
    return prompts;
}
