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
#include <optional>

class ListCommand;
class PicturePreview;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QRadioButton;
class QUndoStack;

// Changes that follow each other on one entry and make one step for the teacher to undo: the
// letters of a word typed in one visit to its field, the crop dragged or zoomed in one go.
enum class EditGesture { None = -1, Typing = 1, Cropping = 2 };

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
    const VoiceRecorder& recorder() const { return m_recorder; }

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
    QPushButton* offerButton;
    QLabel* entryVerdict;
    QLabel* entryHint;
    PicturePreview* preview;
    QRadioButton* fitButton;
    QRadioButton* fillButton;
    QPushButton* pictureButton;
    QPushButton* pasteButton;
    QLineEdit* searchEdit;
    QListWidget* searchResults;
    QLabel* searchNote;
    QPushButton* takeBuiltInButton;
    QCheckBox* withRecording;
    QLabel* voiceState;
    QProgressBar* voiceLevel;
    QPushButton* recordButton;
    QPushButton* listenButton;
    QPushButton* removeVoiceButton;
    QLabel* listVerdict;
    QScrollArea* verdictArea;
    QPushButton* saveButton;

    QAction* newAction;
    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* importAction;

    QAction* offerAction;
    QAction* pasteAction;
    QAction* undoAction;
    QAction* redoAction;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    // Whether the list differs from the one on disk (any list, for one never saved).
    bool isModified() const;
    // False when the teacher cancels; otherwise the changes are saved or may be dropped.
    bool settleUnsavedChanges();

    // Every change to the list is a command on the undo stack, made of these.
    friend class ListCommand;
    void changeEntry(int row, ListEntry after, const QString& what, EditGesture gesture = EditGesture::None);
    void putEntry(int row, const ListEntry& entry);
    void insertEntries(int at, const WordList& added);
    void removeEntries(int at, int count);
    void moveEntryTo(int from, int to);
    void undo();
    void redo();

    void addEntry();
    void removeEntry();
    void moveCurrent(int step);
    void choosePicture();
    void pastePicture();
    void takeBuiltIn();
    void takeOffer();
    void takeBuiltInWord(const BuiltInWord& found, bool withVoice);
    void zoomBy(int steps);
    void toggleRecording();
    // Ends the recording and gives its word what it recorded; why, when it ended by itself.
    void finishRecording(std::optional<RecordingEnd> why = std::nullopt);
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
    // The games' word that the current entry's word is, offered beside it.
    void refreshOffer();
    // What the teacher may want to know of the entry, which the games do not mind.
    QString hintFor(const ListEntry& entry) const;

    Prompts m_prompts;
    QString m_dataFolder;
    BuiltInWords m_builtIn;
    std::vector<BuiltInWord> m_found;
    std::optional<BuiltInWord> m_offer;
    // The entry whose word the search was given last.
    int m_followedRow = -1;
    QString m_followedWord;
    WordList m_list;
    QString m_path;
    QString m_lastFolder;
    QString m_lastPictureFolder;
    QUndoStack* m_undo;
    int m_gestureSession = 0;
    ListLock m_lock;
    bool m_readOnly = false;
    Recovery m_recovery;
    Timer m_recoveryTimer{RecoveryInterval};
    // Changes since the last copy; and the pictures and voices the last copy holds.
    bool m_copyDue = false;
    std::vector<const void*> m_copiedMedia;
    VoiceRecorder m_recorder;
    int m_recordingEntry = -1;
    bool m_nothingHeard = false;
    QTemporaryDir m_listening;
};
