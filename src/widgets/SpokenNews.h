#pragma once
// What a window says to a screen reader without moving the focus: an object of the role Notification
// that shows itself anew for each sentence, which a screen reader speaks as it shows (Orca does; it
// speaks no change of a Qt object's name or description, which Qt's bridge sends without the new
// text). It takes no room and draws nothing. A few take turns, so that a sentence is still there to be
// read when the next one comes.

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

class SpokenNews : public QObject {
    Q_OBJECT
public:
    explicit SpokenNews(QWidget* parent);
    void Say(const QString& sentence);
    // What was said last; empty before the first.
    QString Last() const { return last_; }

private:
    std::vector<QWidget*> voices_;
    std::size_t next_ = 0;
    QString last_;
};
