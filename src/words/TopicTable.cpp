// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/TopicTable.h"

#include "base/Random.h"

#include <QStringList>
#include <array>

namespace {

const std::array<TopicLabel, TopicLabelCount>& labels()
{
    // clang-format off
    static const std::array<TopicLabel, TopicLabelCount> table = {{
        {QStringLiteral("Adjectifs (1)"), QStringLiteral(" Adjectives (1) ")}, // 0
        {QStringLiteral("Adjectifs (2)"), QStringLiteral(" Adjectives (2) ")}, // 1
        {QStringLiteral("Adjectifs (3)"), QStringLiteral(" Adjectives (3) ")}, // 2
        {QStringLiteral("Les bébés animaux"), QStringLiteral(" Baby animals ")}, // 3
        {QStringLiteral("La salle de bains"), QStringLiteral(" Bathroom ")}, // 4
        {QStringLiteral("Les oiseaux"), QStringLiteral(" Birds ")}, // 5
        {QStringLiteral("Le corps"), QStringLiteral(" Body ")}, // 6
        {QStringLiteral("La voiture"), QStringLiteral(" Car ")}, // 7
        {QStringLiteral("Les vêtements (1)"), QStringLiteral(" Clothes (1) ")}, // 8
        {QStringLiteral("Les vêtements (2)"), QStringLiteral(" Clothes (2) ")}, // 9
        {QStringLiteral("Les vêtements (3)"), QStringLiteral(" Clothes (3)")}, // 10
        {QStringLiteral("Les accessoires"), QStringLiteral(" Accessories ")}, // 11
        {QStringLiteral("Les couleurs"), QStringLiteral(" Colours ")}, // 12
        {QStringLiteral("L'ordinateur"), QStringLiteral(" Computer ")}, // 13
        {QStringLiteral("Les conteneurs"), QStringLiteral(" Containers ")}, // 14
        {QStringLiteral("Les pays"), QStringLiteral(" Countries ")}, // 15
        {QStringLiteral("L'orientation"), QStringLiteral(" Directions ")}, // 16
        {QStringLiteral("Les boissons"), QStringLiteral(" Drinks ")}, // 17
        {QStringLiteral("La famille"), QStringLiteral(" Family ")}, // 18
        {QStringLiteral("La ferme"), QStringLiteral(" Farm ")}, // 19
        {QStringLiteral("Les fleurs"), QStringLiteral(" Flowers ")}, // 20
        {QStringLiteral("La nourriture"), QStringLiteral(" Food ")}, // 21
        {QStringLiteral("Les fruits (1)"), QStringLiteral(" Fruit (1) ")}, // 22
        {QStringLiteral("Les fruits (2)"), QStringLiteral(" Fruit (2) ")}, // 23
        {QStringLiteral("Les meubles"), QStringLiteral(" Furniture ")}, // 24
        {QStringLiteral("Le jardin"), QStringLiteral(" Garden ")}, // 25
        {QStringLiteral("La tête"), QStringLiteral(" Head ")}, // 26
        {QStringLiteral("l'horreur"), QStringLiteral(" Horror ")}, // 27
        {QStringLiteral("La maison") + QString(16, u' ') + QStringLiteral("(intérieur)"), QStringLiteral(" House (inside) ")}, // 28
        {QStringLiteral("La maison") + QString(15, u' ') + QStringLiteral("(extérieur)"), QStringLiteral(" House (outside) ")}, // 29
        {QStringLiteral("La maison") + QString(12, u' ') + QStringLiteral("(ustensiles 1)"), QStringLiteral(" House (utensils 1) ")}, // 30
        {QStringLiteral("La maison") + QString(12, u' ') + QStringLiteral("(ustensiles 2)"), QStringLiteral(" House (utensils 2) ")}, // 31
        {QStringLiteral("La maladie"), QStringLiteral(" Illness ")}, // 32
        {QStringLiteral("La cuisine"), QStringLiteral(" Kitchen ")}, // 33
        {QStringLiteral("Le paysage"), QStringLiteral(" Landscapes ")}, // 34
        {QStringLiteral("Les loisirs (1)"), QStringLiteral(" Hobbies (1) ")}, // 35
        {QStringLiteral("Les loisirs (2)"), QStringLiteral(" Hobbies (2) ")}, // 36
        {QStringLiteral("Les mois"), QStringLiteral(" Months ")}, // 37
        {QStringLiteral("La musique") + QString(18, u' ') + QStringLiteral("(groupe)"), QStringLiteral(" Music (band) ")}, // 38
        {QStringLiteral("La musique") + QString(14, u' ') + QStringLiteral("(orchestre)"), QStringLiteral(" Music (orchestra) ")}, // 39
        {QStringLiteral("Les nombres de 1 à 9"), QStringLiteral(" Numbers 1-9 ")}, // 40
        {QStringLiteral("Les nombres de 10 à 18"), QStringLiteral(" Numbers 10-19 ")}, // 41
        {QStringLiteral("Les nombres de 20 à 100"), QStringLiteral(" Numbers 20-100 ")}, // 42
        {QStringLiteral("La chambre des") + QString(14, u' ') + QStringLiteral("enfants"), QStringLiteral(" Nursery ")}, // 43
        {QStringLiteral("Les métiers (1)"), QStringLiteral(" Jobs (1) ")}, // 44
        {QStringLiteral("Les métiers (2)"), QStringLiteral(" Jobs (2) ")}, // 45
        {QStringLiteral("Les métiers (3)"), QStringLiteral(" Jobs (3) ")}, // 46
        {QStringLiteral("Les métiers (4)"), QStringLiteral(" Jobs (4) ")}, // 47
        {QStringLiteral("Les métiers (5)"), QStringLiteral(" Jobs (5) ")}, // 48
        {QStringLiteral("Le bureau"), QStringLiteral(" Office ")}, // 49
        {QStringLiteral("Les animaux") + QString(15, u' ') + QStringLiteral("familiers"), QStringLiteral(" Pets ")}, // 50
        {QStringLiteral("Les bâtiments"), QStringLiteral(" Buildings ")}, // 51
        {QStringLiteral("Les positions"), QStringLiteral(" Positions ")}, // 52
        {QStringLiteral("Les effets") + QString(18, u' ') + QStringLiteral("personnels"), QStringLiteral(" Possessions ")}, // 53
        {QStringLiteral("L'école"), QStringLiteral(" School ")}, // 54
        {QStringLiteral("Les matières"), QStringLiteral(" School subjects ")}, // 55
        {QStringLiteral("Les formes"), QStringLiteral(" Shapes ")}, // 56
        {QStringLiteral("Les magasins"), QStringLiteral(" Shops ")}, // 57
        {QStringLiteral("Les encas"), QStringLiteral(" Snacks ")}, // 58
        {QStringLiteral("Les sports (1)"), QStringLiteral(" Sports (1) ")}, // 59
        {QStringLiteral("Les sports (2)"), QStringLiteral(" Sports (2) ")}, // 60
        {QStringLiteral("La table"), QStringLiteral(" Table ")}, // 61
        {QStringLiteral("La journée"), QStringLiteral(" Times of Day ")}, // 62
        {QStringLiteral("L'année"), QStringLiteral(" Times of year ")}, // 63
        {QStringLiteral("Les outils"), QStringLiteral(" Tools ")}, // 64
        {QStringLiteral("Les transports"), QStringLiteral(" Transport ")}, // 65
        {QStringLiteral("Les voyages"), QStringLiteral(" Travel ")}, // 66
        {QStringLiteral("Les légumes (1)"), QStringLiteral(" Vegetables (1) ")}, // 67
        {QStringLiteral("Les légumes (2)"), QStringLiteral(" Vegetables (2) ")}, // 68
        {QStringLiteral("Les véhicules"), QStringLiteral(" Vehicles ")}, // 69
        {QStringLiteral("Les verbes (1)"), QStringLiteral(" Verbs (1) ")}, // 70
        {QStringLiteral("Les verbes (2)"), QStringLiteral(" Verbs (2) ")}, // 71
        {QStringLiteral("Les verbes (3)"), QStringLiteral(" Verbs (3) ")}, // 72
        {QStringLiteral("Les verbes (maison)"), QStringLiteral(" Verbs (Home) ")}, // 73
        {QStringLiteral("Les verbes (jouer)"), QStringLiteral(" Verbs (Play) ")}, // 74
        {QStringLiteral("Le temps"), QStringLiteral(" Weather ")}, // 75
        {QStringLiteral("Le zoo (1)"), QStringLiteral(" Zoo (1) ")}, // 76
        {QStringLiteral("Le zoo (2)"), QStringLiteral(" Zoo (2) ")}, // 77
        {QStringLiteral("Autres"), QStringLiteral(" Other ")}, // 78
    }};
    // clang-format on
    return table;
}

} // namespace

const TopicLabel& topicLabel(int index) { return labels().at(static_cast<std::size_t>(index)); }

QString topicTitleOf(int i)
{
    // The two-line labels break their caption with a run of spaces; the title has one.
    return topicLabel(i).caption.simplified();
}

QString shortTopicTitle(const QString& title)
{
    static const QStringList numberedEndings = {QStringLiteral("(1)"), QStringLiteral("(2)"), QStringLiteral("(3)"),
                                                QStringLiteral("(4)"), QStringLiteral("(5)")};
    const QString ending = title.right(3);
    if (numberedEndings.contains(ending))
        return title.left(title.size() - 4);
    if (ending == QStringLiteral(" 1)") || ending == QStringLiteral(" 2)"))
        return title.left(title.size() - 3) + u')';
    const QString numbers = QStringLiteral("Les nombres");
    if (title.left(11) == numbers)
        return numbers;
    return title;
}

int drawTopic(int lastTopic)
{
    int topic;
    do
        topic = randomInt(BuiltInTopicCount);
    while (topic == lastTopic);
    return topic;
}
