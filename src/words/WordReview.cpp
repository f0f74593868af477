// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordReview.h"

#include "words/WordDisplay.h"
#include "words/WordMedia.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

void setStepCaption(QPushButton* button, bool last)
{
    button->setText(last ? QStringLiteral("Finir") : QStringLiteral("Suivant"));
    button->setToolTip(last ? QStringLiteral(" Finish ") : QStringLiteral(" Next "));
}

} // namespace

WordReview::WordReview(ReviewControls controls, QObject* parent) : QObject(parent), m_controls(std::move(controls))
{
    for (QLabel* box : m_controls.replayingWordBoxes)
        box->installEventFilter(this);
    connect(m_controls.stepButton, &QPushButton::clicked, this, &WordReview::step);
    connect(m_controls.againButton, &QPushButton::clicked, this, &WordReview::again);
}

void WordReview::enter(const WordSet& set)
{
    m_set = set;
    m_hidden.clear();
    for (QWidget* control : m_controls.gameControls) {
        if (!control->isHidden()) {
            control->hide();
            m_hidden.append(control);
        }
    }
    for (QWidget* control : m_controls.reviewOnlyControls)
        control->show();
    m_controls.stepButton->show();
    ReviewIndex = -1;
    ReviewMode = true;
    showReviewWord();
}

void WordReview::showReviewWord()
{
    const Word& word = m_set.words[++ReviewIndex];
    showWordIn(m_controls.wordBox, word);
    showPictureIn(m_controls.picture, wordPicture(word), m_controls.pictureFrame);
    playWord(word);
    m_controls.againButton->show();
    setStepCaption(m_controls.stepButton, ReviewIndex + 1 == WordsPerSet);
    m_controls.stepButton->setFocus();
}

void WordReview::step()
{
    if (ReviewIndex + 1 < WordsPerSet) {
        showReviewWord();
        return;
    }
    m_controls.stepButton->hide();
    setStepCaption(m_controls.stepButton, false);
    Q_EMIT finished();
}

void WordReview::again()
{
    if (ReviewIndex >= 0)
        playWord(m_set.words[ReviewIndex]);
}

void WordReview::leave()
{
    ReviewMode = false;
    m_controls.stepButton->hide();
    setStepCaption(m_controls.stepButton, false);
    m_controls.againButton->hide();
    m_controls.picture->clear();
    for (QWidget* control : m_controls.reviewOnlyControls)
        control->hide();
    for (QWidget* control : std::as_const(m_hidden))
        control->show();
    m_hidden.clear();
}

bool WordReview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && ReviewMode
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        again();
    return QObject::eventFilter(watched, event);
}
