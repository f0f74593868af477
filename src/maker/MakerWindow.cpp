// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/MakerWindow.h"

#include "base/Sound.h"
#include "base/Widgets.h"
#include "maker/Kvtml.h"
#include "maker/ListFiles.h"
#include "maker/PicturePreview.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <functional>

namespace {

const QSize ThumbnailSize{100, 72};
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

MakerWindow::MakerWindow(const QString& dataFolder, Prompts prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(std::move(prompts)), m_dataFolder(dataFolder), m_builtIn(dataFolder),
      m_lastFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    auto* splitter = new QSplitter(this);
    splitter->addWidget(buildEntryColumn());
    splitter->addWidget(buildEditorColumn());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    listVerdict = new QLabel(central);
    listVerdict->setObjectName(QStringLiteral("listVerdict"));
    listVerdict->setWordWrap(true);
    listVerdict->setTextFormat(Qt::PlainText);
    listVerdict->setFrameStyle(QFrame::Box | QFrame::Plain);
    listVerdict->setMargin(8);
    listVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(listVerdict);
    setCentralWidget(central);
    buildMenus();
    markFocusOfPlainControls(this);

    connect(&m_recorder, &VoiceRecorder::levelChanged, this,
            [this](double level) { voiceLevel->setValue(int(level * 300)); });
    connect(&m_recorder, &VoiceRecorder::full, this, &MakerWindow::finishRecording);
    connect(&m_recorder, &VoiceRecorder::failed, this, [this](const QString& error) {
        finishRecording();
        m_prompts.tell(this, error);
    });

    resize(1100, 800);
    replaceList({}, {});
    connect(&m_recoveryTimer, &Timer::tick, this, [this] {
        if (m_copyDue)
            keepRecoveryCopy();
    });
    m_recoveryTimer.setEnabled(true);
}

MakerWindow::~MakerWindow() = default;

void MakerWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    newAction = file->addAction(QStringLiteral("&Nouvelle liste"), this, &MakerWindow::newList);
    newAction->setShortcut(QKeySequence::New);
    openAction = file->addAction(QStringLiteral("&Ouvrir une liste…"), this, &MakerWindow::openList);
    openAction->setShortcut(QKeySequence::Open);
    saveAction = file->addAction(QStringLiteral("&Enregistrer"), this, &MakerWindow::save);
    saveAction->setShortcut(QKeySequence::Save);
    saveAsAction = file->addAction(QStringLiteral("Enregistrer &sous…"), this, &MakerWindow::saveAs);
    saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    file->addSeparator();
    importAction = file->addAction(QStringLiteral("&Importer un fichier de vocabulaire (.kvtml)…"), this,
                                   &MakerWindow::importVocabulary);
    importAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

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
    QAction* find = word->addAction(QStringLiteral("&Chercher une image du jeu"), searchEdit, [this] {
        searchEdit->setFocus();
        searchEdit->selectAll();
    });
    find->setShortcut(QKeySequence::Find);
    mirror(recordButton, QStringLiteral("&Enregistrer ou arrêter la voix"), QStringLiteral("Ctrl+R"));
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
    connect(entries, &QListWidget::currentRowChanged, this, [this](int) { refreshEditor(); });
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
    return column;
}

QWidget* MakerWindow::buildEditorColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);

    auto* wordBox = new QGroupBox(QStringLiteral("Le mot, avec son article"), column);
    auto* wordLayout = new QVBoxLayout(wordBox);
    wordEdit = new QLineEdit(wordBox);
    wordEdit->setPlaceholderText(QStringLiteral("le chat, la maison, l'arbre…"));
    QFont large = wordEdit->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    wordEdit->setFont(large);
    wordLayout->addWidget(wordEdit);
    entryVerdict = new QLabel(wordBox);
    entryVerdict->setTextFormat(Qt::PlainText);
    entryVerdict->setWordWrap(true);
    wordLayout->addWidget(entryVerdict);
    connect(wordEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = currentEntry();
        if (row < 0)
            return;
        m_list[std::size_t(row)].word = text;
        changed();
    });
    layout->addWidget(wordBox);

    auto* media = new QHBoxLayout;
    auto* pictureBox = new QGroupBox(QStringLiteral("L'image, comme dans les jeux"), column);
    auto* pictureLayout = new QVBoxLayout(pictureBox);
    preview = new PicturePreview(pictureBox);
    preview->setToolTip(
        QStringLiteral("Faites glisser l'image (ou utilisez les flèches) pour choisir la partie gardée"));
    pictureLayout->addWidget(preview, 0, Qt::AlignHCenter);
    fillButton = new QRadioButton(QStringLiteral("Remplir le cadre (l'image est rognée)"), pictureBox);
    fitButton = new QRadioButton(QStringLiteral("Image entière (avec des marges)"), pictureBox);
    auto* framing = new QButtonGroup(pictureBox);
    framing->addButton(fillButton);
    framing->addButton(fitButton);
    pictureLayout->addWidget(fillButton);
    pictureLayout->addWidget(fitButton);
    pictureButton = actionButton(pictureBox, QStringLiteral("Choisir une image…"),
                                 QStringLiteral("Une photo ou un dessin de l'ordinateur"));
    pictureLayout->addWidget(pictureButton);
    pictureLayout->addStretch();
    connect(pictureButton, &QPushButton::clicked, this, &MakerWindow::choosePicture);
    connect(preview, &PicturePreview::fileDropped, this,
            [this](const QString& path) { usePictureFile(path, currentEntry()); });
    connect(preview, &PicturePreview::focusMoved, this, [this](QPointF focus) {
        const int row = currentEntry();
        if (row < 0)
            return;
        ListEntry& entry = m_list[std::size_t(row)];
        reframePicture(entry, entry.framing, focus);
        changed();
    });
    auto reframeAs = [this](Framing mode) {
        const int row = currentEntry();
        if (row < 0 || m_list[std::size_t(row)].source.isNull() || m_list[std::size_t(row)].framing == mode)
            return;
        // The crop set before is kept: going back to filling the frame shows it again.
        reframePicture(m_list[std::size_t(row)], mode, m_list[std::size_t(row)].focus);
        changed();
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
    voiceState = new QLabel(voiceBox);
    voiceState->setWordWrap(true);
    voiceLayout->addWidget(voiceState);
    voiceLevel = new QProgressBar(voiceBox);
    voiceLevel->setRange(0, 100);
    voiceLevel->setTextVisible(false);
    voiceLevel->setMaximumHeight(12);
    voiceLevel->setToolTip(QStringLiteral("Le volume du micro"));
    voiceLayout->addWidget(voiceLevel);
    recordButton = actionButton(voiceBox, QStringLiteral("● Enregistrer"), QStringLiteral("Dire le mot au micro"));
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
    searchResults->setMinimumHeight(ThumbnailSize.height() + 60);
    searchResults->setGridSize(ThumbnailSize + QSize(30, 44));
    builtInLayout->addWidget(searchResults);
    auto* takeLine = new QHBoxLayout;
    takeBuiltInButton = actionButton(builtInBox, QStringLiteral("Prendre cette image"),
                                     QStringLiteral("L'image choisie devient celle de ce mot"));
    withRecording = new QCheckBox(QStringLiteral("avec sa voix"), builtInBox);
    withRecording->setChecked(true);
    takeLine->addWidget(takeBuiltInButton);
    takeLine->addWidget(withRecording);
    takeLine->addStretch();
    builtInLayout->addLayout(takeLine);
    connect(searchEdit, &QLineEdit::textChanged, this, &MakerWindow::searchBuiltIn);
    connect(searchResults, &QListWidget::itemActivated, this, &MakerWindow::takeBuiltIn);
    connect(searchResults, &QListWidget::currentRowChanged, this, [this](int) { refreshEditor(); });
    connect(takeBuiltInButton, &QPushButton::clicked, this, &MakerWindow::takeBuiltIn);
    if (m_builtIn.isEmpty()) {
        builtInBox->setEnabled(false);
        builtInBox->setToolTip(QStringLiteral("Les données du jeu n'ont pas été trouvées"));
    }
    layout->addWidget(builtInBox, 1);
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
    m_modified = false;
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
    m_modified = true;
    m_copyDue = true;
    // A new picture or voice is copied at once; any other change within the minute.
    if (mediaOf(m_list) != m_copiedMedia)
        keepRecoveryCopy();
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
         std::initializer_list<QWidget*>{wordEdit, preview, pictureButton, recordButton, removeButton})
        control->setEnabled(some);
    upButton->setEnabled(some && row > 0);
    downButton->setEnabled(some && row + 1 < int(m_list.size()));
    takeBuiltInButton->setEnabled(some && searchResults->currentRow() >= 0);
    const bool recording = m_recorder.isRecording();
    recordButton->setText(recording ? QStringLiteral("■ Arrêter") : QStringLiteral("● Enregistrer"));
    voiceLevel->setVisible(recording);
    if (!some) {
        wordEdit->clear();
        entryVerdict->setText(QStringLiteral("Ajoutez un mot pour commencer."));
        setTextColour(entryVerdict, palette().color(QPalette::WindowText));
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
    setTextColour(entryVerdict, problems.isEmpty() ? ReadyColour : ProblemColour);
    const bool reframable = !entry.source.isNull();
    fitButton->setEnabled(reframable);
    fillButton->setEnabled(reframable);
    {
        const QSignalBlocker blockFit(fitButton);
        const QSignalBlocker blockFill(fillButton);
        fitButton->setChecked(entry.framing == Framing::Fit);
        fillButton->setChecked(entry.framing == Framing::Fill);
    }
    const QSizeF slack = reframable && entry.framing == Framing::Fill ? fillSlack(entry.source.size()) : QSizeF();
    preview->showPicture(entry.picture, slack, entry.focus);
    if (recording)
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

void MakerWindow::refreshVerdict()
{
    const QStringList problems = allProblems(m_list);
    constexpr int ShownProblems = 6;
    QString text;
    if (problems.isEmpty()) {
        text = QStringLiteral("✔ %1 mots : les jeux prendront cette liste.").arg(m_list.size());
    } else {
        text = QStringLiteral("%1 mot(s). Pour que les jeux prennent cette liste :").arg(m_list.size());
        for (int i = 0; i < std::min<int>(ShownProblems, int(problems.size())); ++i)
            text += QStringLiteral("\n• ") + problems[i];
        if (problems.size() > ShownProblems)
            text += QStringLiteral("\n… et %1 autre(s).").arg(problems.size() - ShownProblems);
    }
    listVerdict->setText(text);
    setTextColour(listVerdict, problems.isEmpty() ? ReadyColour : ProblemColour);
}

void MakerWindow::keepRecoveryCopy()
{
    if (!m_modified)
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
    setWindowModified(m_modified);
}

void MakerWindow::selectEntry(int row)
{
    entries->setCurrentRow(row);
    refreshEditor();
}

void MakerWindow::addEntry()
{
    m_list.push_back({});
    entries->addItem(QString());
    refreshItem(int(m_list.size()) - 1);
    selectEntry(int(m_list.size()) - 1);
    changed();
    wordEdit->setFocus();
}

void MakerWindow::removeEntry()
{
    const int row = currentEntry();
    if (row < 0)
        return;
    if (m_recordingEntry == row)
        finishRecording();
    m_list.erase(m_list.begin() + row);
    delete entries->takeItem(row);
    for (int later = row; later < int(m_list.size()); ++later)
        refreshItem(later);
    selectEntry(std::min(row, int(m_list.size()) - 1));
    changed();
}

void MakerWindow::moveCurrent(int step)
{
    const int row = currentEntry();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= int(m_list.size()) || m_recorder.isRecording())
        return;
    moveEntry(m_list, row, to);
    refreshItem(row);
    refreshItem(to);
    selectEntry(to);
    changed();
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
    m_lastFolder = QFileInfo(path).absolutePath();
    givePicture(m_list[std::size_t(entry)], std::move(read.image));
    refreshItem(entry);
    selectEntry(entry);
    changed();
}

void MakerWindow::choosePicture()
{
    const int row = currentEntry();
    if (row < 0)
        return;
    const QString path = m_prompts.pictureToUse(this, m_lastFolder);
    if (!path.isEmpty())
        usePictureFile(path, row);
}

void MakerWindow::searchBuiltIn()
{
    searchResults->clear();
    m_found = m_builtIn.find(searchEdit->text());
    for (const BuiltInWord& found : m_found) {
        const QImage picture(found.picturePath);
        auto* item = new QListWidgetItem(found.word, searchResults);
        item->setToolTip(found.topic);
        if (!picture.isNull())
            item->setIcon(QIcon(
                QPixmap::fromImage(picture.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    }
    if (!m_found.empty())
        searchResults->setCurrentRow(0);
    refreshEditor();
}

void MakerWindow::takeBuiltIn()
{
    const int row = currentEntry();
    const int chosen = searchResults->currentRow();
    if (row < 0 || chosen < 0 || chosen >= int(m_found.size()))
        return;
    const BuiltInWord& found = m_found[std::size_t(chosen)];
    ReadPicture read = readAnyPicture(found.picturePath);
    if (read.image.isNull()) {
        m_prompts.tell(this, read.error);
        return;
    }
    ListEntry& entry = m_list[std::size_t(row)];
    givePicture(entry, std::move(read.image));
    if (withRecording->isChecked()) {
        QFile recording(found.recordingPath);
        if (recording.size() < 16 * 1024 * 1024 && recording.open(QIODevice::ReadOnly))
            giveRecording(entry, recording.readAll());
    }
    if (entry.word.trimmed().isEmpty())
        entry.word = found.word;
    changed();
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
    voiceLevel->setValue(0);
    refreshEditor();
}

void MakerWindow::finishRecording()
{
    if (!m_recorder.isRecording())
        return;
    QString error;
    QByteArray wave = m_recorder.stop(&error);
    const int row = m_recordingEntry;
    m_recordingEntry = -1;
    if (wave.isEmpty()) {
        refreshEditor();
        m_prompts.tell(this, error);
        return;
    }
    giveRecording(m_list[std::size_t(row)], std::move(wave));
    refreshItem(row);
    changed();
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
    giveRecording(m_list[std::size_t(row)], {});
    changed();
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
    m_modified = false;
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
    const int first = int(m_list.size());
    for (ListEntry& entry : imported->entries) {
        m_list.push_back(std::move(entry));
        entries->addItem(QString());
        refreshItem(int(m_list.size()) - 1);
    }
    selectEntry(first);
    changed();
    QString report = QStringLiteral("%1 mot(s) importé(s) à la fin de la liste.").arg(imported->entries.size());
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
        m_modified = true;
        refreshTitle();
        keepRecoveryCopy();
        Recovery::discard(copy);
        if (!recovered->notes.isEmpty())
            m_prompts.tell(this, QStringLiteral("La liste est récupérée, mais :\n• ")
                                     + recovered->notes.join(QStringLiteral("\n• ")));
        return true;
    }
    return false;
}

bool MakerWindow::settleUnsavedChanges()
{
    if (!m_modified)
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
    if (settleUnsavedChanges())
        event->accept();
    else
        event->ignore();
}
