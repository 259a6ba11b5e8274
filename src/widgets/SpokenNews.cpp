/*
 * Speaks sentences by showing invisible child widgets that accessibility sees as notifications.
 * The constructor registers the factory that gives these widgets their role and creates them as
 * children of the parent widget; Say then uses them in rotation.
 */
#include "SpokenNews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// One voice of the news: no room, nothing drawn, its name the sentence it says.
class NewsVoice : public QWidget {
    Q_OBJECT
public:
    explicit NewsVoice(QWidget* parent) : QWidget(parent)
    {
        setObjectName("SpokenNews");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class NewsVoiceAccessible : public QAccessibleWidget {
public:
    explicit NewsVoiceAccessible(QWidget* voice) : QAccessibleWidget(voice, QAccessible::Notification) {}
};

QAccessibleInterface* NewsVoiceFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("NewsVoice") && object && object->isWidgetType())
        return new NewsVoiceAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget* parent) : QObject(parent)
{
    // A function's static is initialised once, so many SpokenNews objects still install a single
    // factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NewsVoiceFactory);
        return true;
    }();
    (void)factoryInstalled;
    for (int i = 0; i < 4; ++i)
        voices_.push_back(new NewsVoice(parent));
}

void SpokenNews::Say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    last_ = sentence;
    QWidget* voice = voices_[next_];
    // The turn wraps around: after voice 3 comes voice 0, whose sentence is the oldest.
    next_ = (next_ + 1) % voices_.size();
    // A widget already visible would send no new show event, so it is hidden first. The name is
    // set in between, to be in place when the voice shows.
    voice->hide();
    voice->setAccessibleName(sentence);
    voice->show();
    voice->lower();
}

#include "SpokenNews.moc"
