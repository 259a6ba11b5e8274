#pragma once
// "Pictures" (Game menu): the photo album. The photos of the chosen folders (the XDG Pictures folder
// until the player chose others; kept in the settings) as a grid of thumbnails with their names, read
// in the background with a progress bar while the window stays usable; a photo that cannot be read is
// shown as such, with the reader's sentence in its tooltip. The player plays a photo at once
// (double-click, Enter or "Play"), or ticks "Take the next photo for each new game": every new game then
// takes the album's next photo in its shuffled order (PhotoOrder), which the record of games keeps. The
// thumbnails, the reading and the order are the core's (src/album); the store is read and written on
// the recorder's thread; the window only shows and forwards.

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QRegion>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "album/AlbumReader.h"
#include "album/PhotoOrder.h"
#include "desktop/Desktop.h"

class GameRecorder;
class GameSettings;
class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class RandomGenerator;

// The album's photos as a list model: the name, the thumbnail (a blank one while it is being made, a
// plain "unreadable" one for a photo that cannot be read), and as the tooltip the path or the reader's
// sentence.
class AlbumModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The photo's path (QString), and whether it cannot be read (bool).
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int UnreadableRole = Qt::UserRole + 1;
    static constexpr int IconSide = 128;

    explicit AlbumModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void SetPhotos(const QStringList& paths);
    // Whether the photo was found unreadable by the last reading.
    bool Unreadable(const QString& path) const;
    // A thumbnail made: a null image for a photo that cannot be read, with the reader's sentence.
    void SetThumbnail(int row, const QImage& image, const QString& failure);

private:
    struct Item {
        QString path;
        QString name;
        QPixmap icon;
        QString failure;
        bool done = false;
    };
    std::vector<Item> items_;
    QHash<QString, int> rows_;
    QPixmap pending_;
    QPixmap unreadable_;
};

// The photos' list view, whose repaint is a copy: the items are drawn into a picture of the view kept
// between repaints, and only what changed (a thumbnail come in, the selection, the current item) is
// drawn into it anew; a scroll, a resize, the focus, the pointer over an item or a new layout draws it
// all anew.
class AlbumView : public QListView {
    Q_OBJECT
public:
    explicit AlbumView(QWidget* parent = nullptr);
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void reset() override;

private:
    void Stale(const QModelIndex& index);
    void AllStale();
    void DrawStale();

    QImage drawn_;    // the viewport as last drawn
    QRegion stale_;   // what must be drawn anew before it is shown
};

class TfrmPictures : public QWidget {
    Q_OBJECT
public:
    // `play` plays a chosen photo as a new game.
    TfrmPictures(Desktop& desktop, GameSettings& settings, GameRecorder& recorder, RandomGenerator& random,
                 std::function<void(const QString&)> play, QWidget* parent = nullptr);
    ~TfrmPictures() override;

    // Shows the window, reading the folders when they have not been read yet.
    void ShowWindow();
    // For each new game: the next photo of the order, marked as played, while "Take the next photo for
    // each new game" is ticked; nothing otherwise or while the album has no photos (yet). A photo the
    // album found unreadable is passed over (it counts as played in the round).
    std::optional<QString> TakeNextPhoto();

    // Controls.
    QListWidget* lstFolders;
    QPushButton* btnAddFolder;
    QPushButton* btnRemoveFolder;
    AlbumView* lvPhotos;
    QProgressBar* pbReading;
    QCheckBox* cbTakeNext;
    QPushButton* btnPlay;
    QPushButton* btnClose;

    // Handlers.
    void btnAddFolderClick();
    void btnRemoveFolderClick();
    void btnPlayClick();
    void cbTakeNextClick();
    void lvPhotosActivated(const QModelIndex& index);

    AlbumModel& Model() { return *model_; }
    // Whether the last reading has ended.
    bool Finished() const { return finished_; }
    const PhotoOrder& Order() const { return order_; }
    // Whether the order has been brought together from the record and the folders.
    bool OrderReady() const { return storedRead_ && found_.has_value(); }

private:
    // Reads the stored order, and lists the folders when new games take their photos.
    void StartOrder();
    // Reads the folders anew: with thumbnails for the window, or only the listing for the order.
    void Read(bool thumbnails);
    void ShowFolders();
    void KeepFolders(const QStringList& folders);
    void TakeThumbnails();
    void TakeListing(int reading, const std::vector<std::string>& photos);
    // The stored order and the photos found, brought together once both are known.
    void TakeStoredOrder(std::vector<AlbumPhoto> stored);
    void BringOrderUpToDate();
    void WriteTaken(const PhotoOrder::Taken& taken);

    Desktop& desktop_;
    GameSettings& settings_;
    GameRecorder& recorder_;
    RandomGenerator& random_;
    std::function<void(const QString&)> play_;
    AlbumModel* model_;
    QTimer* drain_;
    QLabel* lblStatus_;

    AlbumReader reader_;
    int reading_ = 0;            // which reading the callbacks belong to
    bool read_ = false;          // the folders' thumbnails were read since the last change
    bool finished_ = false;
    struct Made {
        int reading;
        int row;
        QImage image;
        QString failure;
    };
    std::mutex madeMutex_;
    std::vector<Made> made_;     // thumbnails made on the reader's threads, not yet shown

    PhotoOrder order_;
    bool orderStarted_ = false;
    bool storedRead_ = false;
    std::optional<std::vector<std::string>> found_;
};
