#pragma once
// The solution window: where every block of the picture lies now, one line per picture row. It shows
// what it was last given; later moves on the board do not change it.

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;

class Tfrmsolution : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmsolution(QWidget* parent = nullptr);

    // Replaces the listing and shows the window, bringing it to the front when it is already shown.
    void ShowListing(const std::vector<std::string>& lines);

    QPlainTextEdit* Memo1;
};
