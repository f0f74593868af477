// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the list maker asks the teacher something or tells them something: the file dialogs,
// the question before unsaved changes are dropped, its messages, and the microphone it records
// from. The program uses the real ones; a test installs answers of its own.

#include <QAudioDevice>
#include <QString>
#include <functional>

class QWidget;

enum class UnsavedChanges { Save, Discard, Cancel };
enum class LeftBehindCopy { Recover, Discard, Later };

struct Prompts
{
    // Each returns the chosen path, or "" for Cancel; folder is where the dialog opens.
    std::function<QString(QWidget* parent, const QString& folder)> listToOpen;
    std::function<QString(QWidget* parent, const QString& suggested)> listToSaveAs;
    std::function<QString(QWidget* parent, const QString& folder)> pictureToUse;
    std::function<QString(QWidget* parent, const QString& folder)> vocabularyToImport;
    std::function<UnsavedChanges(QWidget* parent)> unsavedChanges;
    std::function<void(QWidget* parent, const QString& text)> tell;
    // A list open in another maker: true to open it all the same, read-only.
    std::function<bool(QWidget* parent, const QString& text)> openReadOnly;
    // A copy of a list that a maker no longer running left unsaved.
    std::function<LeftBehindCopy(QWidget* parent, const QString& text)> recoverCopy;
    std::function<QAudioDevice()> microphone;
};

// The real dialogs and the desktop's default microphone.
Prompts desktopPrompts();

inline const QString MakerTitle = QStringLiteral("Ludomot – Listes de mots");
