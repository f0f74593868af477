// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list maker's window: the entries of the list on the left, the chosen entry (its word, its
// picture and its voice) on the right, the built-in pictures found by typing below it, and the
// games' verdict on the list at the bottom, kept up to date as the list is made. Every action
// is a menu item with its shortcut and a button.

#include "base/Timer.h"
#include "maker/BuiltInWords.h"
#include "maker/ListLock.h"
#include "maker/Prompts.h"
#include "maker/Recovery.h"
#include "maker/Voice.h"
#include "maker/WordList.h"

#include <QMainWindow>
#include <QTemporaryDir>

class PicturePreview;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;

class MakerWindow : public QMainWindow
{
    Q_OBJECT
public:
    // dataFolder: the games' data, for the built-in pictures and recordings.
    MakerWindow(const QString& dataFolder, Prompts prompts, QWidget* parent = nullptr);
    ~MakerWindow() override;

    const WordList& list() const { return m_list; }
    // The list's file, "" for a list never saved.
    const QString& listPath() const { return m_path; }
    int currentEntry() const;

    // Opens the list at path (after asking about unsaved changes); false when it was not opened.
    // A list open in another maker is opened read-only, when the teacher wants it so.
    bool openListAt(const QString& path);
    bool isReadOnly() const { return m_readOnly; }
    // Offers, one by one, the copies of lists that makers no longer running left unsaved; true
    // when one was taken up (it is then the list in the window, with its changes not saved).
    bool offerRecovery();
    // How often the copy kept against a crash is brought up to date, besides each new picture
    // or voice.
    static constexpr int RecoveryInterval = 60'000;
    // Takes the picture file at path for the current entry; a picture that cannot be used is
    // reported and changes nothing.
    void usePictureFile(const QString& path, int entry);

    // The controls, for the keyboard and for tests.
    QListWidget* entries;
    QPushButton* addButton;
    QPushButton* removeButton;
    QPushButton* upButton;
    QPushButton* downButton;
    QLineEdit* wordEdit;
    QLabel* entryVerdict;
    PicturePreview* preview;
    QRadioButton* fitButton;
    QRadioButton* fillButton;
    QPushButton* pictureButton;
    QLineEdit* searchEdit;
    QListWidget* searchResults;
    QPushButton* takeBuiltInButton;
    QCheckBox* withRecording;
    QLabel* voiceState;
    QProgressBar* voiceLevel;
    QPushButton* recordButton;
    QPushButton* listenButton;
    QPushButton* removeVoiceButton;
    QLabel* listVerdict;

    QAction* newAction;
    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* importAction;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildEntryColumn();
    QWidget* buildEditorColumn();

    void newList();
    void openList();
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    void importVocabulary();
    // False when the teacher cancels; otherwise the changes are saved or may be dropped.
    bool settleUnsavedChanges();

    void addEntry();
    void removeEntry();
    void moveCurrent(int step);
    void choosePicture();
    void takeBuiltIn();
    void toggleRecording();
    void finishRecording();
    void listen();
    void removeVoice();

    void replaceList(WordList list, const QString& path);
    void changed();
    // Brings the copy kept against a crash up to date.
    void keepRecoveryCopy();
    void refreshItem(int row);
    void refreshEditor();
    void refreshVerdict();
    void refreshTitle();
    void selectEntry(int row);
    void searchBuiltIn();

    Prompts m_prompts;
    QString m_dataFolder;
    BuiltInWords m_builtIn;
    std::vector<BuiltInWord> m_found;
    WordList m_list;
    QString m_path;
    QString m_lastFolder;
    bool m_modified = false;
    ListLock m_lock;
    bool m_readOnly = false;
    Recovery m_recovery;
    Timer m_recoveryTimer{RecoveryInterval};
    // Changes since the last copy; and the pictures and voices the last copy holds.
    bool m_copyDue = false;
    std::vector<const void*> m_copiedMedia;
    VoiceRecorder m_recorder;
    int m_recordingEntry = -1;
    QTemporaryDir m_listening;
};
