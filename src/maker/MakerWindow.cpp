// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/MakerWindow.h"

#include "base/RegularFile.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "maker/Kvtml.h"
#include "maker/ListFiles.h"
#include "maker/PicturePreview.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace {

const QSize ThumbnailSize{100, 72};
const QSize OfferIconSize{64, 46};
const QColor HintColour{40, 70, 150};
// How much one turn of the mouse wheel, or + and −, enlarges or reduces a cropped picture.
constexpr double ZoomStep = 1.25;
const QColor ActionFace{0, 192, 192};
const QColor ProblemColour{176, 0, 32};
const QColor ReadyColour{0, 110, 40};

// Keeps a menu entry enabled exactly when the button it stands for is.
class EnabledMirror : public QObject
{
public:
    EnabledMirror(QWidget* button, QAction* action) : QObject(action), m_action(action)
    {
        action->setEnabled(button->isEnabled());
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            m_action->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }

private:
    QAction* m_action;
};

// The list of entries: an image file dropped on a row becomes that entry's picture.
class EntryListWidget : public QListWidget
{
public:
    using QListWidget::QListWidget;
    std::function<void(int row, const QString& path)> onFileDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!droppedFile(event->mimeData()).isEmpty())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (indexAt(event->position().toPoint()).isValid())
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        const int row = indexAt(event->position().toPoint()).row();
        const QString path = droppedFile(event->mimeData());
        if (row < 0 || path.isEmpty())
            return;
        event->acceptProposedAction();
        onFileDropped(row, path);
    }
};

QPushButton* actionButton(QWidget* parent, const QString& caption, const QString& toolTip)
{
    // The games' buttons: Enter presses them as Space does, the focus shows as a dotted frame.
    QPushButton* button = makeButton(parent, caption, ActionFace, QFont(), 0, 0, 0, 0, toolTip);
    button->setMinimumHeight(34);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + 28);
    return button;
}

bool clipboardHoldsPicture()
{
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    if (!copied)
        return false;
    if (!droppedFile(copied).isEmpty())
        return true;
    const QStringList formats = copied->formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString& format) { return format.startsWith(u"image/"); });
}

// Gives entry the games' recording of found, read within the bounds of any recording; a
// recording missing or one the games would skip leaves the entry's voice as it was.
void giveBuiltInRecording(ListEntry& entry, const BuiltInWord& found)
{
    constexpr qint64 RecordingSizeLimit = 16 * 1024 * 1024;
    if (const std::optional<QByteArray> recording = readRegularFile(found.recordingPath, RecordingSizeLimit))
        giveRecording(entry, *recording);
}

// "1 mot", "2 mots": French counts 0 and 1 as one.
QString counted(qsizetype count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count > 1 ? many : one);
}

QIcon thumbnailOf(const QString& picturePath, QSize size)
{
    const QImage picture(picturePath);
    if (picture.isNull())
        return {};
    return QIcon(QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QString duration(const QByteArray& wave)
{
    // 16-bit mono: two bytes a sample after the 44-byte header; other recordings (a list
    // opened from elsewhere) are only said to be there.
    if (wave.size() <= 44 || wave.mid(20, 2) != QByteArray("\x01\x00", 2)
        || wave.mid(22, 2) != QByteArray("\x01\x00", 2))
        return QStringLiteral("Voix enregistrée");
    const quint32 rate =
        quint8(wave[24]) | quint8(wave[25]) << 8 | quint8(wave[26]) << 16 | quint32(quint8(wave[27])) << 24;
    if (rate == 0)
        return QStringLiteral("Voix enregistrée");
    return QStringLiteral("Voix enregistrée (%1 s)")
        .arg(QLocale(QLocale::French).toString(double(wave.size() - 44) / 2 / rate, 'f', 1));
}

// Where a list lies: the folder that holds its own folder, or the folder of a list of loose
// files. The next list is saved or looked for there, not inside this one.
QString placeOfList(const QString& wordFile)
{
    const QFileInfo info(wordFile);
    const QString folder = info.absolutePath();
    const bool ownFolder = QFileInfo(folder).fileName() == info.completeBaseName();
    return ownFolder ? QFileInfo(folder).absolutePath() : folder;
}

// What a list's pictures and voices are, in the terms of the files that hold them: a picture
// given anew or a voice recorded changes it, a crop moved does not.
std::vector<const void*> mediaOf(const WordList& list)
{
    std::vector<const void*> media;
    for (const ListEntry& entry : list) {
        for (const QByteArray* file : {&entry.sourceFile, &entry.recording}) {
            if (!file->isEmpty())
                media.push_back(file->constData());
        }
    }
    return media;
}

} // namespace

// One change to the list that Ctrl+Z takes back. Each keeps whole entries, before and after,
// so that undoing gives back everything an entry holds (its picture as read, its framing, its
// voice), whatever it holds.
class ListCommand : public QUndoCommand
{
public:
    ListCommand(MakerWindow* window, const QString& text) : m_window(window) { setText(text); }

protected:
    void putEntry(int row, const ListEntry& entry) { m_window->putEntry(row, entry); }
    void insertEntries(int at, const WordList& entries) { m_window->insertEntries(at, entries); }
    void removeEntries(int at, int count) { m_window->removeEntries(at, count); }
    void moveEntryTo(int from, int to) { m_window->moveEntryTo(from, to); }

private:
    MakerWindow* m_window;
};

namespace {

class EntryChanged : public ListCommand
{
public:
    EntryChanged(MakerWindow* window, const QString& text, int row, ListEntry before, ListEntry after,
                 EditGesture gesture = EditGesture::None, int session = 0)
        : ListCommand(window, text), m_row(row), m_before(std::move(before)), m_after(std::move(after)),
          m_gesture(gesture), m_session(session)
    {}
    void redo() override { putEntry(m_row, m_after); }
    void undo() override { putEntry(m_row, m_before); }
    int id() const override { return int(m_gesture); }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const EntryChanged*>(other);
        if (next->m_row != m_row || next->m_session != m_session)
            return false;
        m_after = next->m_after;
        return true;
    }

private:
    int m_row;
    ListEntry m_before;
    ListEntry m_after;
    EditGesture m_gesture;
    int m_session;
};

class EntriesInserted : public ListCommand
{
public:
    EntriesInserted(MakerWindow* window, const QString& text, int at, WordList entries)
        : ListCommand(window, text), m_at(at), m_entries(std::move(entries))
    {}
    void redo() override { insertEntries(m_at, m_entries); }
    void undo() override { removeEntries(m_at, int(m_entries.size())); }

private:
    int m_at;
    WordList m_entries;
};

class EntryRemoved : public ListCommand
{
public:
    EntryRemoved(MakerWindow* window, const QString& text, int row, ListEntry entry)
        : ListCommand(window, text), m_row(row), m_entry(std::move(entry))
    {}
    void redo() override { removeEntries(m_row, 1); }
    void undo() override { insertEntries(m_row, {m_entry}); }

private:
    int m_row;
    ListEntry m_entry;
};

class EntryMoved : public ListCommand
{
public:
    EntryMoved(MakerWindow* window, const QString& text, int from, int to)
        : ListCommand(window, text), m_from(from), m_to(to)
    {}
    void redo() override { moveEntryTo(m_from, m_to); }
    void undo() override { moveEntryTo(m_to, m_from); }

private:
    int m_from;
    int m_to;
};

// The word as a command's text names it.
QString named(const ListEntry& entry)
{
    const QString word = entry.word.trimmed();
    return word.isEmpty() ? QStringLiteral("un mot") : QStringLiteral("« %1 »").arg(word);
}

} // namespace

MakerWindow::MakerWindow(const QString& dataFolder, Prompts prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(std::move(prompts)), m_dataFolder(dataFolder), m_builtIn(dataFolder),
      m_lastFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      m_lastPictureFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
      m_undo(new QUndoStack(this))
{
    auto* splitter = new QSplitter(this);
    splitter->addWidget(buildEntryColumn());
    splitter->addWidget(buildEditorColumn());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    setCentralWidget(splitter);
    buildMenus();
    markFocusOfPlainControls(this);

    connect(&m_recorder, &VoiceRecorder::levelChanged, this,
            [this](double level) { voiceLevel->setValue(int(level * 300)); });
    connect(&m_recorder, &VoiceRecorder::ended, this, [this](RecordingEnd why) { finishRecording(why); });
    connect(&m_recorder, &VoiceRecorder::nothingHeard, this, [this] {
        m_nothingHeard = true;
        refreshEditor();
    });

    // A school laptop's screen (1366 x 768) takes the whole window with room for its frame.
    resize(QSize(1240, 720).boundedTo(screen()->availableGeometry().size() - QSize(16, 48)));
    replaceList({}, {});
    connect(&m_recoveryTimer, &Timer::tick, this, [this] {
        if (m_copyDue)
            keepRecoveryCopy();
    });
    m_recoveryTimer.setEnabled(true);
}

MakerWindow::~MakerWindow()
{
    // The undo stack, deleted with the window's children, tells of its clearing: the window it
    // would tell is gone by then.
    m_undo->disconnect(this);
}

void MakerWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    newAction = file->addAction(QStringLiteral("&Nouvelle liste"), this, &MakerWindow::newList);
    newAction->setShortcut(QKeySequence::New);
    openAction = file->addAction(QStringLiteral("&Ouvrir une liste…"), this, &MakerWindow::openList);
    openAction->setShortcut(QKeySequence::Open);
    saveAction = file->addAction(QStringLiteral("&Enregistrer la liste"), this, &MakerWindow::save);
    saveAction->setShortcut(QKeySequence::Save);
    saveAsAction = file->addAction(QStringLiteral("Enregistrer la liste &sous…"), this, &MakerWindow::saveAs);
    saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    file->addSeparator();
    importAction = file->addAction(QStringLiteral("&Importer un fichier de vocabulaire (.kvtml)…"), this,
                                   &MakerWindow::importVocabulary);
    importAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    // Undo takes back changes to the list, the letters of a word typed included: the word's
    // field leaves Ctrl+Z to it.
    QMenu* edit = menuBar()->addMenu(QStringLiteral("É&dition"));
    undoAction = edit->addAction(QStringLiteral("&Annuler"), this, &MakerWindow::undo);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = edit->addAction(QStringLiteral("&Rétablir"), this, &MakerWindow::redo);
    redoAction->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    const auto followStack = [this] {
        undoAction->setEnabled(m_undo->canUndo());
        undoAction->setText(m_undo->canUndo() ? QStringLiteral("&Annuler ") + m_undo->undoText()
                                              : QStringLiteral("&Annuler"));
        redoAction->setEnabled(m_undo->canRedo());
        redoAction->setText(m_undo->canRedo() ? QStringLiteral("&Rétablir ") + m_undo->redoText()
                                              : QStringLiteral("&Rétablir"));
    };
    connect(m_undo, &QUndoStack::indexChanged, this, followStack);
    // The list differs from the one on disk exactly when the stack is away from where it was
    // saved (or opened); a list undone back to it needs no copy against a crash.
    connect(m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean) {
            m_recovery.forget();
            m_copyDue = false;
        }
        refreshTitle();
    });
    // A new picture or voice is copied at once; any other change within the minute. Done once
    // the stack has moved, when it says whether the list differs from the one on disk.
    connect(m_undo, &QUndoStack::indexChanged, this, [this] {
        if (mediaOf(m_list) != m_copiedMedia)
            keepRecoveryCopy();
    });
    followStack();

    QMenu* word = menuBar()->addMenu(QStringLiteral("&Mot"));
    auto mirror = [&](QPushButton* button, const QString& caption, const QString& keys) {
        QAction* action = word->addAction(caption, button, &QPushButton::click);
        action->setShortcut(QKeySequence(keys));
        button->setToolTip(button->toolTip() + QStringLiteral(" (")
                           + action->shortcut().toString(QKeySequence::NativeText) + u')');
        new EnabledMirror(button, action);
        return action;
    };
    mirror(addButton, QStringLiteral("&Ajouter un mot"), QStringLiteral("Ctrl+Shift+A"));
    mirror(removeButton, QStringLiteral("&Supprimer le mot"), QStringLiteral("Ctrl+Del"));
    mirror(upButton, QStringLiteral("&Monter"), QStringLiteral("Alt+Up"));
    mirror(downButton, QStringLiteral("&Descendre"), QStringLiteral("Alt+Down"));
    word->addSeparator();
    mirror(pictureButton, QStringLiteral("Choisir une &image…"), QStringLiteral("Ctrl+P"));
    pasteAction = mirror(pasteButton, QStringLiteral("C&oller une image"), QStringLiteral("Ctrl+V"));
    offerAction = mirror(offerButton, QStringLiteral("Prendre l'image et la voix du &jeu"), QStringLiteral("Ctrl+J"));
    QAction* find = word->addAction(QStringLiteral("&Chercher une image du jeu"), searchEdit, [this] {
        searchEdit->setFocus();
        searchEdit->selectAll();
    });
    find->setShortcut(QKeySequence::Find);
    mirror(recordButton, QStringLiteral("&Enregistrer ma voix ou arrêter"), QStringLiteral("Ctrl+R"));
    mirror(listenButton, QStringLiteral("É&couter"), QStringLiteral("Ctrl+L"));
    mirror(removeVoiceButton, QStringLiteral("Supprimer la &voix"), QStringLiteral("Ctrl+Shift+Del"));
}

QWidget* MakerWindow::buildEntryColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    auto* title = new QLabel(QStringLiteral("Les mots de la liste"), column);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    layout->addWidget(title);

    auto* list = new EntryListWidget(column);
    list->onFileDropped = [this](int row, const QString& path) { usePictureFile(path, row); };
    list->setAcceptDrops(true);
    list->setIconSize(ThumbnailSize);
    list->setSpacing(2);
    list->setUniformItemSizes(false);
    list->setWordWrap(true);
    entries = list;
    title->setBuddy(entries);
    connect(entries, &QListWidget::currentRowChanged, this, [this](int) {
        ++m_gestureSession;
        refreshEditor();
    });
    layout->addWidget(entries, 1);

    auto* buttons = new QGridLayout;
    addButton = actionButton(column, QStringLiteral("+ Ajouter un mot"),
                             QStringLiteral("Un mot de plus, à la fin de la liste"));
    removeButton =
        actionButton(column, QStringLiteral("− Supprimer"), QStringLiteral("Enlever ce mot, son image et sa voix"));
    upButton = actionButton(column, QStringLiteral("▲ Monter"), QStringLiteral("Placer ce mot plus haut"));
    downButton = actionButton(column, QStringLiteral("▼ Descendre"), QStringLiteral("Placer ce mot plus bas"));
    buttons->addWidget(addButton, 0, 0);
    buttons->addWidget(removeButton, 0, 1);
    buttons->addWidget(upButton, 1, 0);
    buttons->addWidget(downButton, 1, 1);
    layout->addLayout(buttons);
    connect(addButton, &QPushButton::clicked, this, &MakerWindow::addEntry);
    connect(removeButton, &QPushButton::clicked, this, &MakerWindow::removeEntry);
    connect(upButton, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveCurrent(+1); });

    // The games' verdict on the list: a box of its own height whatever it says, scrolled when
    // it says more, so that nothing above it moves as problems come and go.
    listVerdict = new QLabel(column);
    listVerdict->setObjectName(QStringLiteral("listVerdict"));
    listVerdict->setWordWrap(true);
    listVerdict->setTextFormat(Qt::PlainText);
    listVerdict->setMargin(6);
    listVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    listVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verdictArea = new QScrollArea(column);
    verdictArea->setWidget(listVerdict);
    verdictArea->setWidgetResizable(true);
    verdictArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verdictArea->setFixedHeight(listVerdict->fontMetrics().lineSpacing() * 6 + 16);
    layout->addWidget(verdictArea);

    saveButton = actionButton(column, QStringLiteral("Enregistrer la liste"),
                              QStringLiteral("Écrire la liste, ses images et ses voix pour les jeux"));
    connect(saveButton, &QPushButton::clicked, this, &MakerWindow::save);
    layout->addWidget(saveButton);
    return column;
}

QWidget* MakerWindow::buildEditorColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);

    auto* wordBox = new QGroupBox(QStringLiteral("Le mot, avec son article"), column);
    auto* wordLayout = new QGridLayout(wordBox);
    wordEdit = new QLineEdit(wordBox);
    wordEdit->setPlaceholderText(QStringLiteral("le chat, la maison, l'arbre…"));
    QFont large = wordEdit->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    wordEdit->setFont(large);
    wordLayout->addWidget(wordEdit, 0, 0);
    // The games' own picture and voice of the word typed, taken with one click or key.
    offerButton = new QPushButton(wordBox);
    offerButton->setIconSize(OfferIconSize);
    offerButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    offerButton->setText(QStringLiteral("Prendre l'image\net la voix du jeu"));
    // Its size with a picture, kept whichever picture it shows.
    QPixmap sizing(OfferIconSize);
    sizing.fill(Qt::transparent);
    offerButton->setIcon(QIcon(sizing));
    offerButton->setFixedSize(offerButton->sizeHint() + QSize(16, 10));
    QSizePolicy offerPolicy = offerButton->sizePolicy();
    offerPolicy.setRetainSizeWhenHidden(true);
    offerButton->setSizePolicy(offerPolicy);
    wordLayout->addWidget(offerButton, 0, 1, 2, 1, Qt::AlignTop);
    // Two lines whatever the entry's verdict says, so that the boxes below stay where they are.
    entryVerdict = new QLabel(wordBox);
    entryVerdict->setTextFormat(Qt::PlainText);
    entryVerdict->setWordWrap(true);
    entryVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    entryVerdict->setFixedHeight(entryVerdict->fontMetrics().lineSpacing() * 2 + 2);
    wordLayout->addWidget(entryVerdict, 1, 0);
    entryHint = new QLabel(wordBox);
    entryHint->setTextFormat(Qt::PlainText);
    entryHint->setFixedHeight(entryHint->fontMetrics().lineSpacing() + 2);
    setTextColour(entryHint, HintColour);
    wordLayout->addWidget(entryHint, 2, 0, 1, 2);
    wordLayout->setColumnStretch(0, 1);
    connect(wordEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = currentEntry();
        if (row < 0)
            return;
        ListEntry after = m_list[std::size_t(row)];
        after.word = text;
        changeEntry(row, std::move(after), QStringLiteral("la saisie du mot"), EditGesture::Typing);
    });
    // The letters typed in one visit to the field are undone together.
    wordEdit->installEventFilter(this);
    // Enter goes on to the next word, once this one has been typed.
    connect(wordEdit, &QLineEdit::returnPressed, this, [this] {
        if (!wordEdit->text().trimmed().isEmpty())
            addEntry();
    });
    connect(offerButton, &QPushButton::clicked, this, &MakerWindow::takeOffer);
    layout->addWidget(wordBox);

    auto* media = new QHBoxLayout;
    auto* pictureBox = new QGroupBox(QStringLiteral("L'image, comme dans les jeux"), column);
    auto* pictureLayout = new QGridLayout(pictureBox);
    preview = new PicturePreview(pictureBox);
    preview->setToolTip(QStringLiteral("Faites glisser l'image (ou utilisez les flèches) pour choisir la partie "
                                       "gardée ; la molette ou + et − l'agrandissent ou la réduisent"));
    pictureLayout->addWidget(preview, 0, 0, 4, 1, Qt::AlignTop);
    fillButton = new QRadioButton(QStringLiteral("Remplir le cadre"), pictureBox);
    fillButton->setToolTip(QStringLiteral("L'image est rognée à la taille du cadre"));
    fitButton = new QRadioButton(QStringLiteral("Image entière"), pictureBox);
    fitButton->setToolTip(QStringLiteral("Toute l'image, avec des marges"));
    auto* framing = new QButtonGroup(pictureBox);
    framing->addButton(fillButton);
    framing->addButton(fitButton);
    pictureLayout->addWidget(fillButton, 0, 1);
    pictureLayout->addWidget(fitButton, 1, 1);
    pictureButton = actionButton(pictureBox, QStringLiteral("Choisir une image…"),
                                 QStringLiteral("Une photo ou un dessin de l'ordinateur"));
    pasteButton = actionButton(pictureBox, QStringLiteral("Coller une image"),
                               QStringLiteral("L'image copiée (ou le fichier d'image copié) devient celle de ce mot"));
    pictureLayout->addWidget(pictureButton, 2, 1, Qt::AlignBottom);
    pictureLayout->addWidget(pasteButton, 3, 1, Qt::AlignTop);
    pictureLayout->setRowStretch(2, 1);
    pictureLayout->setRowStretch(3, 1);
    connect(pictureButton, &QPushButton::clicked, this, &MakerWindow::choosePicture);
    connect(pasteButton, &QPushButton::clicked, this, &MakerWindow::pastePicture);
    connect(preview, &PicturePreview::zoomRequested, this, &MakerWindow::zoomBy);
    connect(preview, &PicturePreview::fileDropped, this,
            [this](const QString& path) { usePictureFile(path, currentEntry()); });
    connect(preview, &PicturePreview::focusMoved, this, [this](QPointF focus) {
        const int row = currentEntry();
        if (row < 0)
            return;
        ListEntry after = m_list[std::size_t(row)];
        reframePicture(after, after.framing, focus);
        changeEntry(row, std::move(after), QStringLiteral("le cadrage"), EditGesture::Cropping);
    });
    auto reframeAs = [this](Framing mode) {
        const int row = currentEntry();
        if (row < 0 || m_list[std::size_t(row)].source.isNull() || m_list[std::size_t(row)].framing == mode)
            return;
        // The crop set before is kept: going back to filling the frame shows it again.
        ListEntry after = m_list[std::size_t(row)];
        reframePicture(after, mode, after.focus);
        changeEntry(row, std::move(after), QStringLiteral("le cadrage"));
    };
    connect(fillButton, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            reframeAs(Framing::Fill);
    });
    connect(fitButton, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            reframeAs(Framing::Fit);
    });
    media->addWidget(pictureBox);

    auto* voiceBox = new QGroupBox(QStringLiteral("La voix"), column);
    auto* voiceLayout = new QVBoxLayout(voiceBox);
    // Two lines whatever it says, and the level bar's room kept while it is hidden: the
    // buttons below stay under the pointer when a recording starts.
    voiceState = new QLabel(voiceBox);
    voiceState->setWordWrap(true);
    voiceState->setTextFormat(Qt::PlainText);
    voiceState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    voiceState->setFixedHeight(voiceState->fontMetrics().lineSpacing() * 2 + 2);
    voiceLayout->addWidget(voiceState);
    voiceLevel = new QProgressBar(voiceBox);
    voiceLevel->setRange(0, 100);
    voiceLevel->setTextVisible(false);
    voiceLevel->setFixedHeight(12);
    voiceLevel->setToolTip(QStringLiteral("Le volume du micro"));
    QSizePolicy levelPolicy = voiceLevel->sizePolicy();
    levelPolicy.setRetainSizeWhenHidden(true);
    voiceLevel->setSizePolicy(levelPolicy);
    voiceLayout->addWidget(voiceLevel);
    recordButton =
        actionButton(voiceBox, QStringLiteral("● Enregistrer ma voix"), QStringLiteral("Dire le mot au micro"));
    listenButton = actionButton(voiceBox, QStringLiteral("▶ Écouter"), QStringLiteral("Entendre la voix de ce mot"));
    removeVoiceButton =
        actionButton(voiceBox, QStringLiteral("Supprimer la voix"), QStringLiteral("Le mot restera muet"));
    voiceLayout->addWidget(recordButton);
    voiceLayout->addWidget(listenButton);
    voiceLayout->addWidget(removeVoiceButton);
    voiceLayout->addStretch();
    connect(recordButton, &QPushButton::clicked, this, &MakerWindow::toggleRecording);
    connect(listenButton, &QPushButton::clicked, this, &MakerWindow::listen);
    connect(removeVoiceButton, &QPushButton::clicked, this, &MakerWindow::removeVoice);
    media->addWidget(voiceBox, 1);
    layout->addLayout(media);

    auto* builtInBox = new QGroupBox(QStringLiteral("Les images et les voix du jeu"), column);
    auto* builtInLayout = new QVBoxLayout(builtInBox);
    auto* searchLine = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("Chercher :"), builtInBox);
    searchEdit = new QLineEdit(builtInBox);
    searchEdit->setPlaceholderText(QStringLiteral("tapez un mot : chat, pomme, vélo…"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->installEventFilter(this);
    searchLabel->setBuddy(searchEdit);
    searchLine->addWidget(searchLabel);
    searchLine->addWidget(searchEdit, 1);
    builtInLayout->addLayout(searchLine);
    searchResults = new QListWidget(builtInBox);
    searchResults->setViewMode(QListView::IconMode);
    searchResults->setIconSize(ThumbnailSize);
    searchResults->setResizeMode(QListView::Adjust);
    searchResults->setMovement(QListView::Static);
    searchResults->setWrapping(false);
    searchResults->setFlow(QListView::LeftToRight);
    searchResults->setGridSize(ThumbnailSize + QSize(30, 40));
    searchResults->setFixedHeight(searchResults->gridSize().height()
                                  + searchResults->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    builtInLayout->addWidget(searchResults);
    searchNote = new QLabel(builtInBox);
    searchNote->setTextFormat(Qt::PlainText);
    searchNote->setAlignment(Qt::AlignCenter);
    auto* takeLine = new QHBoxLayout;
    takeBuiltInButton = actionButton(builtInBox, QStringLiteral("Prendre cette image"),
                                     QStringLiteral("L'image choisie devient celle de ce mot"));
    withRecording = new QCheckBox(QStringLiteral("avec sa voix"), builtInBox);
    withRecording->setChecked(true);
    takeLine->addWidget(takeBuiltInButton);
    takeLine->addWidget(withRecording);
    takeLine->addWidget(searchNote, 1);
    builtInLayout->addLayout(takeLine);
    connect(searchEdit, &QLineEdit::textChanged, this, &MakerWindow::searchBuiltIn);
    connect(searchEdit, &QLineEdit::returnPressed, this, &MakerWindow::takeBuiltIn);
    connect(searchResults, &QListWidget::itemActivated, this, &MakerWindow::takeBuiltIn);
    connect(searchResults, &QListWidget::currentRowChanged, this, [this](int) { refreshEditor(); });
    connect(takeBuiltInButton, &QPushButton::clicked, this, &MakerWindow::takeBuiltIn);
    if (m_builtIn.isEmpty()) {
        builtInBox->setEnabled(false);
        builtInBox->setToolTip(QStringLiteral("Les données du jeu n'ont pas été trouvées"));
    }
    layout->addWidget(builtInBox);
    layout->addStretch();
    return column;
}

int MakerWindow::currentEntry() const
{
    const int row = entries->currentRow();
    return row >= 0 && row < int(m_list.size()) ? row : -1;
}

void MakerWindow::replaceList(WordList list, const QString& path)
{
    if (m_recorder.isRecording()) {
        QString ignored;
        m_recorder.stop(&ignored);
        m_recordingEntry = -1;
    }
    m_list = std::move(list);
    m_path = path;
    m_undo->clear();
    m_recovery.forget();
    m_copyDue = false;
    entries->clear();
    for (std::size_t row = 0; row < m_list.size(); ++row) {
        entries->addItem(QString());
        refreshItem(int(row));
    }
    selectEntry(m_list.empty() ? -1 : 0);
    refreshVerdict();
    refreshTitle();
}

void MakerWindow::changed()
{
    m_copyDue = true;
    const int row = currentEntry();
    if (row >= 0)
        refreshItem(row);
    refreshEditor();
    refreshVerdict();
    refreshTitle();
}

void MakerWindow::refreshItem(int row)
{
    const ListEntry& entry = m_list[std::size_t(row)];
    QListWidgetItem* item = entries->item(row);
    const QString word = entry.word.trimmed().isEmpty() ? QStringLiteral("(sans mot)") : entry.word.trimmed();
    const QStringList problems = entryProblems(entry);
    QString text = QStringLiteral("%1. %2\n%3")
                       .arg(row + 1)
                       .arg(word, entry.hasRecording() ? QStringLiteral("♪ avec voix") : QStringLiteral("sans voix"));
    if (!problems.isEmpty())
        text += QStringLiteral("\n⚠ ") + problems.join(QStringLiteral(" ; "));
    item->setText(text);
    item->setForeground(problems.isEmpty() ? palette().color(QPalette::Text) : ProblemColour);
    QPixmap thumbnail(ThumbnailSize);
    thumbnail.fill(QColor(235, 235, 235));
    if (entry.hasPicture())
        thumbnail =
            QPixmap::fromImage(entry.picture.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    item->setIcon(QIcon(thumbnail));
}

void MakerWindow::refreshEditor()
{
    const int row = currentEntry();
    const bool some = row >= 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{wordEdit, preview, pictureButton, pasteButton, recordButton, removeButton})
        control->setEnabled(some);
    upButton->setEnabled(some && row > 0);
    downButton->setEnabled(some && row + 1 < int(m_list.size()));
    takeBuiltInButton->setEnabled(some && searchResults->currentRow() >= 0);
    const bool recording = m_recorder.isRecording();
    recordButton->setText(recording ? QStringLiteral("■ Arrêter") : QStringLiteral("● Enregistrer ma voix"));
    voiceLevel->setVisible(recording);
    refreshOffer();
    // The search follows the word shown, another entry's or the same one's typed anew: the
    // games' pictures of the word are there at once. A search typed for the same word stays.
    const QString word = some ? m_list[std::size_t(row)].word.simplified() : QString();
    if (row != m_followedRow || word != m_followedWord) {
        m_followedRow = row;
        m_followedWord = word;
        if (some)
            searchEdit->setText(word);
    }
    if (!some) {
        wordEdit->clear();
        entryVerdict->setText(QStringLiteral("Ajoutez un mot pour commencer."));
        setTextColour(entryVerdict, palette().color(QPalette::WindowText));
        entryHint->clear();
        preview->showPicture({}, {}, {});
        fitButton->setEnabled(false);
        fillButton->setEnabled(false);
        voiceState->setText(QString());
        listenButton->setEnabled(false);
        removeVoiceButton->setEnabled(false);
        return;
    }
    const ListEntry& entry = m_list[std::size_t(row)];
    if (wordEdit->text() != entry.word)
        wordEdit->setText(entry.word);
    const QStringList problems = entryProblems(entry);
    entryVerdict->setText(problems.isEmpty() ? QStringLiteral("✔ Ce mot est prêt.")
                                             : QStringLiteral("⚠ ") + problems.join(QStringLiteral(" ; ")) + u'.');
    entryVerdict->setToolTip(entryVerdict->text());
    setTextColour(entryVerdict, problems.isEmpty() ? ReadyColour : ProblemColour);
    entryHint->setText(hintFor(entry));
    entryHint->setToolTip(entryHint->text());
    const bool reframable = !entry.source.isNull();
    fitButton->setEnabled(reframable);
    fillButton->setEnabled(reframable);
    {
        const QSignalBlocker blockFit(fitButton);
        const QSignalBlocker blockFill(fillButton);
        fitButton->setChecked(entry.framing == Framing::Fit);
        fillButton->setChecked(entry.framing == Framing::Fill);
    }
    const bool croppable = reframable && entry.framing == Framing::Fill;
    const QSizeF slack = croppable ? fillSlack(entry.source.size(), entry.zoom) : QSizeF();
    preview->showPicture(entry.picture, slack, entry.focus, croppable);
    if (recording && m_nothingHeard)
        voiceState->setText(QStringLiteral("⚠ Le micro n'entend rien : est-il branché, et son volume levé ?"));
    else if (recording)
        voiceState->setText(QStringLiteral("Parlez maintenant… puis « Arrêter »."));
    else
        voiceState->setText(entry.hasRecording()            ? duration(entry.recording)
                            : entry.keptRecording.isEmpty() ? QStringLiteral("Pas de voix : le mot restera muet.")
                                                            : QStringLiteral("Sa voix « %1 » ne peut pas être jouée : "
                                                                             "le mot restera muet.")
                                                                  .arg(QFileInfo(entry.keptRecording).fileName()));
    listenButton->setEnabled(entry.hasRecording() && !recording);
    removeVoiceButton->setEnabled((entry.hasRecording() || !entry.keptRecording.isEmpty()) && !recording);
}

QString MakerWindow::hintFor(const ListEntry& entry) const
{
    const QString word = entry.word.simplified();
    if (word.isEmpty())
        return {};
    // A voice taken from the games says the games' word, which may not be the word written.
    if (const std::optional<QString> spoken = m_builtIn.wordSpokenBy(entry.recording);
        spoken && foldedForSearch(*spoken) != foldedForSearch(word))
        return QStringLiteral("ℹ La voix dit « %1 » : écrivez le mot de même, ou enregistrez votre voix.").arg(*spoken);
    if (articleOf(word).isEmpty()) {
        const std::optional<BuiltInWord> same = m_builtIn.sameWord(word);
        if (same && !articleOf(same->word).isEmpty())
            return QStringLiteral("ℹ Sans article : les jeux écrivent « %1 ».").arg(same->word);
        if (!same)
            return QStringLiteral("ℹ Sans article (le, la, l', un, une…) : les jeux le montreront ainsi.");
    }
    return {};
}

void MakerWindow::refreshOffer()
{
    const int row = currentEntry();
    m_offer.reset();
    if (row >= 0 && !m_builtIn.isEmpty()) {
        const ListEntry& entry = m_list[std::size_t(row)];
        m_offer = m_builtIn.sameWord(entry.word);
        // Offered until taken.
        if (m_offer && entry.hasPicture() && m_builtIn.wordSpokenBy(entry.recording) == m_offer->word)
            m_offer.reset();
    }
    offerButton->setEnabled(m_offer.has_value());
    offerButton->setVisible(m_offer.has_value());
    if (m_offer) {
        offerButton->setIcon(thumbnailOf(m_offer->picturePath, OfferIconSize));
        offerButton->setToolTip(
            QStringLiteral("« %1 » (%2) : son image et sa voix deviennent celles de ce mot (%3)")
                .arg(m_offer->word, m_offer->topic, offerAction->shortcut().toString(QKeySequence::NativeText)));
    }
}

void MakerWindow::refreshVerdict()
{
    const QStringList problems = allProblems(m_list);
    constexpr int ShownProblems = 6;
    QString text;
    if (problems.isEmpty()) {
        text = QStringLiteral("✔ %1 mots : les jeux prendront cette liste.").arg(m_list.size());
    } else {
        text = counted(qsizetype(m_list.size()), QStringLiteral("mot"), QStringLiteral("mots"))
               + QStringLiteral(". Pour que les jeux prennent cette liste :");
        for (int i = 0; i < std::min<int>(ShownProblems, int(problems.size())); ++i)
            text += QStringLiteral("\n• ") + problems[i];
        if (problems.size() > ShownProblems)
            text +=
                QStringLiteral("\n… et %1.")
                    .arg(counted(problems.size() - ShownProblems, QStringLiteral("autre"), QStringLiteral("autres")));
    }
    listVerdict->setText(text);
    setTextColour(listVerdict, problems.isEmpty() ? ReadyColour : ProblemColour);
}

void MakerWindow::keepRecoveryCopy()
{
    if (!isModified())
        return;
    // A disk too full for the copy leaves the one before: the list in the window is untouched,
    // and saving it says what is wrong.
    if (m_recovery.keep(m_list, m_path)) {
        m_copyDue = false;
        m_copiedMedia = mediaOf(m_list);
    }
}

void MakerWindow::refreshTitle()
{
    QString name = m_path.isEmpty() ? QStringLiteral("Nouvelle liste") : QFileInfo(m_path).fileName();
    if (m_readOnly)
        name += QStringLiteral(" (lecture seule)");
    setWindowTitle(name + QStringLiteral("[*] – ") + MakerTitle);
    setWindowModified(isModified());
}

void MakerWindow::selectEntry(int row)
{
    entries->setCurrentRow(row);
    refreshEditor();
}

void MakerWindow::addEntry()
{
    finishRecording();
    m_undo->push(new EntriesInserted(this, QStringLiteral("l'ajout d'un mot"), int(m_list.size()), {ListEntry{}}));
    wordEdit->setFocus();
}

void MakerWindow::removeEntry()
{
    finishRecording();
    const int row = currentEntry();
    if (row < 0)
        return;
    const ListEntry& entry = m_list[std::size_t(row)];
    if (entry.hasPicture() || entry.hasRecording()) {
        const QString what = entry.hasPicture() && entry.hasRecording() ? QStringLiteral("son image et sa voix")
                             : entry.hasPicture()                       ? QStringLiteral("son image")
                                                                        : QStringLiteral("sa voix");
        const QString question =
            QStringLiteral("Supprimer %1 avec %2 ?\n(Ctrl+Z le remettra.)").arg(named(entry), what);
        if (!m_prompts.confirm(this, question, QStringLiteral("Supprimer le mot"), false))
            return;
    }
    m_undo->push(new EntryRemoved(this, QStringLiteral("la suppression de %1").arg(named(entry)), row, entry));
}

void MakerWindow::moveCurrent(int step)
{
    finishRecording();
    const int row = currentEntry();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= int(m_list.size()))
        return;
    m_undo->push(
        new EntryMoved(this, QStringLiteral("le déplacement de %1").arg(named(m_list[std::size_t(row)])), row, to));
}

void MakerWindow::changeEntry(int row, ListEntry after, const QString& what, EditGesture gesture)
{
    m_undo->push(
        new EntryChanged(this, what, row, m_list[std::size_t(row)], std::move(after), gesture, m_gestureSession));
}

void MakerWindow::putEntry(int row, const ListEntry& entry)
{
    m_list[std::size_t(row)] = entry;
    refreshItem(row);
    selectEntry(row);
    changed();
}

void MakerWindow::insertEntries(int at, const WordList& added)
{
    m_list.insert(m_list.begin() + at, added.begin(), added.end());
    for (int k = 0; k < int(added.size()); ++k)
        entries->insertItem(at + k, QString());
    // The entries after them are numbered anew.
    for (int row = at; row < int(m_list.size()); ++row)
        refreshItem(row);
    selectEntry(at);
    changed();
}

void MakerWindow::removeEntries(int at, int count)
{
    m_list.erase(m_list.begin() + at, m_list.begin() + at + count);
    for (int k = 0; k < count; ++k)
        delete entries->takeItem(at);
    for (int row = at; row < int(m_list.size()); ++row)
        refreshItem(row);
    selectEntry(std::min(at, int(m_list.size()) - 1));
    changed();
}

void MakerWindow::moveEntryTo(int from, int to)
{
    moveEntry(m_list, from, to);
    for (int row = std::min(from, to); row <= std::max(from, to); ++row)
        refreshItem(row);
    selectEntry(to);
    changed();
}

void MakerWindow::undo()
{
    finishRecording();
    m_undo->undo();
}

void MakerWindow::redo()
{
    finishRecording();
    m_undo->redo();
}

bool MakerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == wordEdit && event->type() == QEvent::FocusOut)
        ++m_gestureSession;
    if ((watched == wordEdit || watched == searchEdit) && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Del and Ctrl+Backspace delete a word of text in a text field, as anywhere else;
        // Ctrl+Z and Ctrl+Shift+Z are the list's.
        if (key->matches(QKeySequence::DeleteEndOfWord) || key->matches(QKeySequence::DeleteStartOfWord)) {
            key->accept();
            return true;
        }
        // Ctrl+V pastes text there, unless what was copied is a picture or a picture file.
        if (key->matches(QKeySequence::Paste) && clipboardHoldsPicture()) {
            key->ignore();
            return true;
        }
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || QKeySequence(key->keyCombination()) == QKeySequence(QStringLiteral("Ctrl+Shift+Z"))) {
            key->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MakerWindow::usePictureFile(const QString& path, int entry)
{
    if (entry < 0 || entry >= int(m_list.size()))
        return;
    ReadPicture read = readAnyPicture(path);
    if (read.image.isNull()) {
        m_prompts.tell(this, read.error);
        return;
    }
    m_lastPictureFolder = QFileInfo(path).absolutePath();
    ListEntry after = m_list[std::size_t(entry)];
    givePicture(after, std::move(read.image));
    changeEntry(entry, std::move(after), QStringLiteral("l'image de %1").arg(named(after)));
}

void MakerWindow::choosePicture()
{
    const int row = currentEntry();
    if (row < 0)
        return;
    // A new account may have no pictures folder yet.
    const QString folder = QFileInfo(m_lastPictureFolder).isDir() ? m_lastPictureFolder : QDir::homePath();
    const QString path = m_prompts.pictureToUse(this, folder);
    if (!path.isEmpty())
        usePictureFile(path, row);
}

void MakerWindow::pastePicture()
{
    const int row = currentEntry();
    if (row < 0)
        return;
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    // A picture file copied in a file manager, or a picture copied from a program (its bytes,
    // read as a file would be, within the same bounds).
    if (const QString path = droppedFile(copied); !path.isEmpty()) {
        usePictureFile(path, row);
        return;
    }
    const QStringList formats = copied ? copied->formats() : QStringList();
    const auto picture = std::find_if(formats.begin(), formats.end(),
                                      [](const QString& format) { return format.startsWith(u"image/"); });
    QTemporaryDir folder;
    if (picture == formats.end() || !folder.isValid()) {
        m_prompts.tell(this, QStringLiteral("Il n'y a pas d'image à coller : copiez une image, ou un fichier d'image, "
                                            "puis essayez encore."));
        return;
    }
    const QString path = folder.filePath(QStringLiteral("image collée.") + picture->mid(6));
    QFile file(path);
    const QByteArray bytes = copied->data(*picture);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        m_prompts.tell(this, QStringLiteral("L'image collée n'a pas pu être préparée (le disque est-il plein ?)."));
        return;
    }
    file.close();
    const QString lastPictureFolder = m_lastPictureFolder;
    usePictureFile(path, row);
    m_lastPictureFolder = lastPictureFolder;
}

void MakerWindow::searchBuiltIn()
{
    searchResults->clear();
    m_found = m_builtIn.find(searchEdit->text());
    for (const BuiltInWord& found : m_found) {
        auto* item = new QListWidgetItem(thumbnailOf(found.picturePath, ThumbnailSize), found.word, searchResults);
        item->setToolTip(found.topic);
    }
    if (!m_found.empty())
        searchResults->setCurrentRow(0);
    const QString wanted = searchEdit->text().simplified();
    searchNote->setText(m_found.empty() && !wanted.isEmpty() ? QStringLiteral("aucune image pour « %1 »").arg(wanted)
                                                             : QString());
    refreshEditor();
}

void MakerWindow::takeBuiltIn()
{
    const int chosen = searchResults->currentRow();
    if (chosen < 0 || chosen >= int(m_found.size()))
        return;
    takeBuiltInWord(m_found[std::size_t(chosen)], withRecording->isChecked());
}

void MakerWindow::takeOffer()
{
    if (m_offer)
        takeBuiltInWord(*m_offer, true);
}

void MakerWindow::takeBuiltInWord(const BuiltInWord& found, bool withVoice)
{
    const int row = currentEntry();
    if (row < 0)
        return;
    ReadPicture read = readAnyPicture(found.picturePath);
    if (read.image.isNull()) {
        m_prompts.tell(this, read.error);
        return;
    }
    ListEntry entry = m_list[std::size_t(row)];
    givePicture(entry, std::move(read.image));
    if (withVoice)
        giveBuiltInRecording(entry, found);
    if (entry.word.trimmed().isEmpty())
        entry.word = found.word;
    changeEntry(row, std::move(entry), QStringLiteral("l'image du jeu pour %1").arg(named(entry)));
}

void MakerWindow::zoomBy(int steps)
{
    const int row = currentEntry();
    if (row < 0)
        return;
    const ListEntry& entry = m_list[std::size_t(row)];
    if (entry.source.isNull() || entry.framing != Framing::Fill)
        return;
    const double zoom = std::clamp(entry.zoom * std::pow(ZoomStep, steps), 1.0, MaxZoom);
    if (qFuzzyCompare(zoom, entry.zoom))
        return;
    ListEntry after = entry;
    after.zoom = zoom;
    reframePicture(after, after.framing, after.focus);
    changeEntry(row, std::move(after), QStringLiteral("le cadrage"), EditGesture::Cropping);
}

void MakerWindow::toggleRecording()
{
    if (m_recorder.isRecording()) {
        finishRecording();
        return;
    }
    const int row = currentEntry();
    if (row < 0)
        return;
    QString error;
    if (!m_recorder.start(m_prompts.microphone(), &error)) {
        m_prompts.tell(this, error);
        return;
    }
    m_recordingEntry = row;
    m_nothingHeard = false;
    voiceLevel->setValue(0);
    refreshEditor();
}

void MakerWindow::finishRecording(std::optional<RecordingEnd> why)
{
    if (!m_recorder.isRecording())
        return;
    QString error;
    QByteArray wave = m_recorder.stop(&error);
    const int row = m_recordingEntry;
    m_recordingEntry = -1;
    m_nothingHeard = false;
    ListEntry after = m_list[std::size_t(row)];
    const bool kept = !wave.isEmpty() && giveRecording(after, std::move(wave));
    if (kept) {
        changeEntry(row, std::move(after), QStringLiteral("la voix de %1").arg(named(after)));
    } else {
        refreshEditor();
    }
    if (why == RecordingEnd::Full) {
        m_prompts.tell(this, kept ? QStringLiteral("L'enregistrement s'est arrêté de lui-même au bout de %1 secondes.")
                                        .arg(LongestRecordingSeconds)
                                  : error);
    } else if (why == RecordingEnd::MicrophoneGone) {
        m_prompts.tell(this, kept ? QStringLiteral("Le micro s'est arrêté pendant l'enregistrement (débranché ?) : "
                                                   "ce qui a été dit jusque-là est gardé.")
                                  : QStringLiteral("Le micro s'est arrêté pendant l'enregistrement (débranché ?) avant "
                                                   "d'avoir entendu un mot : la voix du mot n'a pas changé."));
    } else if (!kept) {
        m_prompts.tell(this, error);
    }
}

void MakerWindow::listen()
{
    const int row = currentEntry();
    if (row < 0 || !m_list[std::size_t(row)].hasRecording() || !m_listening.isValid())
        return;
    // A fresh name each time: the sound output may still hold the file it played last.
    static int played = 0;
    const QString path = m_listening.filePath(QStringLiteral("voix%1.wav").arg(++played));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(m_list[std::size_t(row)].recording) != m_list[std::size_t(row)].recording.size()) {
        m_prompts.tell(this,
                       QStringLiteral("La voix n'a pas pu être préparée pour l'écoute (le disque est-il plein ?)."));
        return;
    }
    file.close();
    playSoundFile(path);
}

void MakerWindow::removeVoice()
{
    const int row = currentEntry();
    if (row < 0 || (!m_list[std::size_t(row)].hasRecording() && m_list[std::size_t(row)].keptRecording.isEmpty()))
        return;
    ListEntry after = m_list[std::size_t(row)];
    giveRecording(after, {});
    changeEntry(row, std::move(after), QStringLiteral("la suppression de la voix de %1").arg(named(after)));
}

void MakerWindow::newList()
{
    if (!settleUnsavedChanges())
        return;
    m_lock.unlock();
    m_readOnly = false;
    replaceList({}, {});
}

void MakerWindow::openList()
{
    if (!settleUnsavedChanges())
        return;
    const QString path = m_prompts.listToOpen(this, m_lastFolder);
    if (!path.isEmpty())
        openListAt(path);
}

bool MakerWindow::openListAt(const QString& path)
{
    const QString wordFile = QFileInfo(path).absoluteFilePath();
    // One list, one editor: a list open in another maker is opened read-only or not at all.
    ListLock lock;
    bool readOnly = false;
    if (!(m_lock.isLocked() && m_lock.wordFile() == wordFile)
        && lock.lock(wordFile) == ListLock::Outcome::HeldElsewhere) {
        const QString question =
            QStringLiteral("La liste « %1 » est déjà ouverte dans une autre fenêtre de %2 (%3).\n\nDeux fenêtres qui "
                           "l'enregistreraient chacune de leur côté perdraient le travail l'une de l'autre. Vous "
                           "pouvez l'ouvrir en lecture seule : pour garder vos changements, il faudra alors "
                           "l'enregistrer sous un autre nom.")
                .arg(QFileInfo(wordFile).fileName(), MakerTitle, lock.holder());
        if (!m_prompts.openReadOnly(this, question))
            return false;
        readOnly = true;
    }
    QString error;
    std::optional<OpenedList> opened = ::openList(path, &error);
    if (!opened) {
        m_prompts.tell(this, error);
        return false;
    }
    if (readOnly)
        m_lock.unlock();
    else if (lock.isLocked())
        m_lock = std::move(lock);
    m_readOnly = readOnly;
    m_lastFolder = placeOfList(path);
    replaceList(std::move(opened->entries), wordFile);
    if (!opened->notes.isEmpty())
        m_prompts.tell(this,
                       QStringLiteral("La liste est ouverte, mais :\n• ") + opened->notes.join(QStringLiteral("\n• ")));
    return true;
}

bool MakerWindow::save() { return m_path.isEmpty() || m_readOnly ? saveAs() : saveTo(m_path); }

bool MakerWindow::saveAs()
{
    const QString suggested = m_path.isEmpty() ? QDir(m_lastFolder).filePath(QStringLiteral("ma liste.txt")) : m_path;
    const QString path = m_prompts.listToSaveAs(this, suggested);
    return !path.isEmpty() && saveTo(path);
}

bool MakerWindow::saveTo(const QString& chosen)
{
    if (m_recorder.isRecording())
        finishRecording();
    const QString wordFile = listWordFile(chosen);
    // Another list of that name, in its own folder there, is replaced only when its own word
    // file was chosen (which the file dialog has the teacher confirm), never unasked.
    if (wordFile != m_path && wordFile != QFileInfo(chosen).absoluteFilePath() && QFileInfo::exists(wordFile)) {
        const QFileInfo other(wordFile);
        m_prompts.tell(this,
                       QStringLiteral("Il y a déjà une liste « %1 » à cet endroit, dans son dossier « %2 ». Donnez "
                                      "un autre nom à celle-ci ; ou, pour la remplacer, choisissez « %1 » dans "
                                      "ce dossier.\n\nRien n'a été enregistré.")
                           .arg(other.fileName(), QDir::toNativeSeparators(other.absolutePath())));
        return false;
    }
    // A list open in another maker is not saved over.
    ListLock lock;
    const bool alreadyLocked = m_lock.isLocked() && m_lock.wordFile() == wordFile;
    if (!alreadyLocked && lock.lock(wordFile) == ListLock::Outcome::HeldElsewhere) {
        m_prompts.tell(this, QStringLiteral("La liste « %1 » est ouverte dans une autre fenêtre de %2 (%3) : "
                                            "enregistrez celle-ci sous un autre nom.\n\nRien n'a été enregistré.")
                                 .arg(QFileInfo(wordFile).fileName(), MakerTitle, lock.holder()));
        return false;
    }
    if (const QString failure = saveList(m_list, chosen); !failure.isEmpty()) {
        m_prompts.tell(this, failure);
        return false;
    }
    if (!alreadyLocked) {
        m_lock.unlock();
        if (lock.isLocked())
            m_lock = std::move(lock);
    }
    m_readOnly = false;
    m_recovery.forget();
    m_copyDue = false;
    followKeptFiles(m_list, wordFile);
    const bool movedIntoItsFolder = chosen == m_path && wordFile != m_path;
    m_path = wordFile;
    m_lastFolder = placeOfList(wordFile);
    m_undo->setClean();
    refreshTitle();
    if (movedIntoItsFolder) {
        m_prompts.tell(this, QStringLiteral("La liste a maintenant son propre dossier : « %1 ». C'est là que les jeux "
                                            "l'ouvrent désormais ; les anciens fichiers, à côté, n'ont pas changé.")
                                 .arg(QDir::toNativeSeparators(QFileInfo(wordFile).absolutePath())));
    }
    return true;
}

void MakerWindow::importVocabulary()
{
    const QString path = m_prompts.vocabularyToImport(this, m_lastFolder);
    if (path.isEmpty())
        return;
    QString error;
    std::optional<ImportedWords> imported = importKvtml(path, &error);
    if (!imported) {
        m_prompts.tell(this, error);
        return;
    }
    finishRecording();
    // The words the games know can take the games' pictures and voices, all at once.
    std::vector<std::pair<ListEntry*, BuiltInWord>> known;
    for (ListEntry& entry : imported->entries) {
        if (entry.hasPicture() && entry.hasRecording())
            continue;
        if (std::optional<BuiltInWord> same = m_builtIn.sameWord(entry.word))
            known.emplace_back(&entry, *same);
    }
    const auto count = qsizetype(imported->entries.size());
    if (!known.empty()
        && m_prompts.confirm(
            this,
            QStringLiteral("Les jeux ont l'image et la voix de %1 sur les %2 de ce fichier. Les "
                           "prendre pour ces mots ?\n(Un mot qui a son image dans le fichier la garde.)")
                .arg(counted(qsizetype(known.size()), QStringLiteral("mot"), QStringLiteral("mots")))
                .arg(counted(count, QStringLiteral("mot"), QStringLiteral("mots"))),
            QStringLiteral("Prendre les images et les voix"), true)) {
        for (auto& [entry, same] : known) {
            if (!entry->hasPicture()) {
                if (ReadPicture read = readAnyPicture(same.picturePath); !read.image.isNull())
                    givePicture(*entry, std::move(read.image));
            }
            if (!entry->hasRecording())
                giveBuiltInRecording(*entry, same);
        }
    }
    m_undo->push(new EntriesInserted(this, QStringLiteral("l'import de « %1 »").arg(QFileInfo(path).fileName()),
                                     int(m_list.size()), imported->entries));
    QString report = count > 1 ? QStringLiteral("%1 mots importés à la fin de la liste.").arg(count)
                               : QStringLiteral("1 mot importé à la fin de la liste.");
    if (!imported->notes.isEmpty())
        report += QStringLiteral("\n• ") + imported->notes.join(QStringLiteral("\n• "));
    m_prompts.tell(this, report);
}

bool MakerWindow::offerRecovery()
{
    for (const Recovery::LeftBehind& copy : Recovery::leftBehind()) {
        const QString name =
            copy.listPath.isEmpty() ? QStringLiteral("Nouvelle liste") : QFileInfo(copy.listPath).fileName();
        const QString question =
            QStringLiteral("%1 s'est arrêté avant que la liste « %2 » soit enregistrée. Une copie en a été gardée "
                           "(%3).\n\nLa récupérer ?")
                .arg(MakerTitle, name,
                     QLocale(QLocale::French)
                         .toString(copy.kept.toLocalTime(), QStringLiteral("dddd d MMMM 'à' HH:mm")));
        switch (m_prompts.recoverCopy(this, question)) {
        case LeftBehindCopy::Later: continue;
        case LeftBehindCopy::Discard: Recovery::discard(copy); continue;
        case LeftBehindCopy::Recover: break;
        }
        if (!settleUnsavedChanges())
            return false;
        QString error;
        std::optional<OpenedList> recovered = Recovery::open(copy, &error);
        if (!recovered) {
            m_prompts.tell(this, error);
            continue;
        }
        // Its list, if it was saved, is its own again: the maker that held it is no longer running.
        m_lock.unlock();
        m_readOnly = !copy.listPath.isEmpty() && m_lock.lock(copy.listPath) == ListLock::Outcome::HeldElsewhere;
        replaceList(std::move(recovered->entries), copy.listPath);
        // Its changes are not on disk: no undo brings the window back to a saved list.
        m_undo->resetClean();
        keepRecoveryCopy();
        Recovery::discard(copy);
        if (!recovered->notes.isEmpty())
            m_prompts.tell(this, QStringLiteral("La liste est récupérée, mais :\n• ")
                                     + recovered->notes.join(QStringLiteral("\n• ")));
        return true;
    }
    return false;
}

bool MakerWindow::isModified() const { return !m_undo->isClean(); }

bool MakerWindow::settleUnsavedChanges()
{
    if (!isModified())
        return true;
    switch (m_prompts.unsavedChanges(this)) {
    case UnsavedChanges::Save: return save();
    case UnsavedChanges::Discard: return true;
    case UnsavedChanges::Cancel: break;
    }
    return false;
}

void MakerWindow::closeEvent(QCloseEvent* event)
{
    // Quitting ends a recording as "Arrêter" would: what was said is kept, and saved if the
    // teacher says so.
    finishRecording();
    if (settleUnsavedChanges())
        event->accept();
    else
        event->ignore();
}
