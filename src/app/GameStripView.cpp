#include "GameStripView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <cstring>

QString MovesText(int moves)
{
    return GameStripView::tr("%n move(s)", nullptr, moves);
}

QString PeeksText(int peeks)
{
    return GameStripView::tr("%n peek(s)", nullptr, peeks);
}

QString LevelShown(const std::string& name)
{
    // The kinds of level (GameLevelKindName) and the words of a level's details (GameLevel::Name).
    static const char* const kinds[] = {QT_TRANSLATE_NOOP("GameLevel", "Easy"), QT_TRANSLATE_NOOP("GameLevel", "Medium"),
                                        QT_TRANSLATE_NOOP("GameLevel", "Hard"), QT_TRANSLATE_NOOP("GameLevel", "Recall"),
                                        QT_TRANSLATE_NOOP("GameLevel", "Custom")};
    static const char* const details[] = {QT_TRANSLATE_NOOP("GameLevel", ", turns"),
                                          QT_TRANSLATE_NOOP("GameLevel", ", face-down"),
                                          QT_TRANSLATE_NOOP("GameLevel", " s look")};
    QString shown = QString::fromStdString(name);
    for (const char* kind : kinds)
        if (name.starts_with(kind) && (name.size() == std::strlen(kind) || name[std::strlen(kind)] == ' ')) {
            shown.replace(0, int(std::strlen(kind)), QCoreApplication::translate("GameLevel", kind));
            break;
        }
    for (const char* detail : details)
        shown.replace(QLatin1String(detail), QCoreApplication::translate("GameLevel", detail));
    return shown;
}

namespace {

// The strip as the accessibility bus sees it: its name is the strip's sentence as it stands now.
class GameStripAccessible : public QAccessibleWidget {
public:
    explicit GameStripAccessible(GameStripView* strip) : QAccessibleWidget(strip, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<GameStripView*>(widget())->Text() : QAccessibleWidget::text(t);
    }
};

// The status bar of the strip's window, which a screen reader reads on request (Orca's status-bar
// command finds the bar at the bottom first): the game's sentence leads its name while a game is shown.
class WindowStatusAccessible : public QAccessibleWidget {
public:
    WindowStatusAccessible(QWidget* bar, const GameStripView* strip)
        : QAccessibleWidget(bar, QAccessible::StatusBar), strip_(strip)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && strip_ && !strip_->Text().isEmpty())
            return strip_->Text();
        return QAccessibleWidget::text(t);
    }

private:
    QPointer<const GameStripView> strip_;
};

QAccessibleInterface* GameStripAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("GameStripView"))
        return new GameStripAccessible(static_cast<GameStripView*>(object));
    if (className == QLatin1String("QStatusBar")) {
        auto* bar = static_cast<QWidget*>(object);
        if (const auto* strip = bar->window()->findChild<const GameStripView*>())
            return new WindowStatusAccessible(bar, strip);
    }
    return nullptr;
}

}  // namespace

GameStripView::GameStripView(QWidget* parent) : QFrame(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(GameStripAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName("GameStrip");
    setAccessibleDescription(tr("Game"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(12);
    solved_ = AddLabel("GameSolved");
    QFont bold = solved_->font();
    bold.setBold(true);
    solved_->setFont(bold);
    solved_->setStyleSheet("color: rgb(0, 128, 0);");
    level_ = AddLabel("GameLevel");
    level_->setFont(bold);
    moves_ = AddLabel("GameMoves");
    fewest_ = AddLabel("GameFewest");
    time_ = AddLabel("GameTime");
    // A label without a name of its own tells the bus of every new text: the clock's is read in the
    // strip's sentence instead.
    time_->setAccessibleName(tr("Time"));
    peeks_ = AddLabel("GamePeeks");
    row->addStretch(1);
    // One line of the bold read-outs, whether the strip shows a game or not.
    setFixedHeight(QFontMetrics(bold).height() + 2 + 2 * frameWidth());
    Show(GameStrip{});
}

QLabel* GameStripView::AddLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    // Never narrower than its text: the strip is laid out so that every read-out is whole.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    layout()->addWidget(label);
    return label;
}

void GameStripView::Show(const GameStrip& strip)
{
    const QString level = LevelShown(strip.level);
    const QString moves = MovesText(strip.moves);
    const QString fewest = tr("fewest %1").arg(strip.fewest);
    const QString time = QString::fromStdString(FormatGameTime(strip.milliseconds));
    const QString peeks = PeeksText(strip.peeks);
    const bool playing = strip.phase == GamePhase::Playing || strip.phase == GamePhase::Won;
    solved_->setText(strip.phase == GamePhase::Won ? tr("Solved") : QString());
    level_->setText(level);
    moves_->setText(playing ? moves : QString());
    fewest_->setText(playing ? fewest : QString());
    time_->setText(strip.phase == GamePhase::Looking ? tr("Memorise: %1").arg(strip.lookSecondsLeft)
                   : playing                         ? time
                                                     : QString());
    peeks_->setText(strip.phase == GamePhase::None ? QString() : peeks);
    // The look's countdown stands out: it is the one read-out to watch while the picture is shown.
    const QFont timeFont = strip.phase == GamePhase::Looking ? level_->font() : font();
    if (time_->font() != timeFont)
        time_->setFont(timeFont);
    for (QLabel* label : {solved_, level_, moves_, fewest_, time_, peeks_})
        label->setVisible(!label->text().isEmpty());

    // The sentence, and the same without the clock: what is announced.
    QString announced;
    switch (strip.phase) {
    case GamePhase::None: text_.clear(); break;
    case GamePhase::Looking:
        text_ = tr("%1: Memorise: %2").arg(level).arg(strip.lookSecondsLeft);
        announced = tr("%1: Memorise").arg(level);
        break;
    case GamePhase::Playing:
        text_ = tr("%1: %2 (%3)  %4  %5").arg(level, moves, fewest, time, peeks);
        announced = tr("%1: %2 (%3)  %4").arg(level, moves, fewest, peeks);
        break;
    case GamePhase::Won:
        text_ = tr("Solved: %1 (%2) in %3, %4 (%5)").arg(moves, fewest, time, peeks, level);
        announced = text_;
        break;
    }
    if (toolTip() != text_)
        setToolTip(text_);
    if (announced != announced_) {
        announced_ = announced;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        if (Announced)
            Announced();
    }
}

QList<QLabel*> GameStripView::Readouts() const
{
    QList<QLabel*> shown;
    for (QLabel* label : {solved_, level_, moves_, fewest_, time_, peeks_})
        if (!label->text().isEmpty())
            shown << label;
    return shown;
}
